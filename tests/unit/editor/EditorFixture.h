// A level in editor mode without a window: a fresh editor and its input mode, objects with cube models, a camera
// looking down -z from (0, 0, 10) into an 800 x 600 window, the mouse and keys driven as GLUT delivers them, and
// message boxes and file dialogs answered by the test.
#pragma once

#include "editor/CameraControlPanel.h"
#include "editor/EditorControls.h"
#include "editor/Gizmo.h"
#include "editor/LevelEditor.h"
#include "PanelManagerState.h"
#include "editor/TweakBarMgr.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/DebugBar.h"
#include "engine/FrameLoop.h"
#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "game/RegisterAllMetaClasses.h"
#include "platform/GLApi.h"
#include "platform/MessageBox.h"
#include "platform/ModalDialog.h"
#include "platform/TweakBarModel.h"
#include "unit/world/GeometryFixtures.h"
#include "unit/world/WorldFixture.h"
#include "world/GFXComponent.h"
#include "world/GameControls.h"
#include "world/GameObjInst.h"
#include "world/ObjectFactory.h"
#include "world/PHYComponent.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace editortest
{
// What the test answers, and what was asked.
struct Answers
{
    struct Box
    {
        std::string text;
        std::string caption;
        // The Win32 style bits: the low four choose the set of buttons, the higher ones the icon
        // and other options.
        unsigned int type;
    };
    std::vector<Box> boxes;
    std::deque<int> replies;       // given in turn; when none is left, Cancel (OK for a notice)
    std::deque<std::string> files; // chosen in turn; when none is left, the dialog is cancelled
    std::vector<PLATFORM::FileDialogOptions> fileDialogs;
    // The getModifiers hook reports this value; the key and mouse helpers overwrite it before each
    // event they send.
    int modifiers = 0;
    // While set, the keyboard hook returns 1 for every key, which means that a panel took it.
    // Mouse events are not affected.
    bool panelTakesKeys = false;

    // The handlers that SetUp installs capture nothing and reach the answers through this one
    // instance. It outlives a test, so SetUp assigns a fresh Answers to drop old records and
    // unused replies.
    static Answers& Get()
    {
        static Answers answers;
        return answers;
    }
};

// SetUp puts the shared singletons into a known state and replaces whatever would need a window or
// a user. A test then queues replies, sends input through the GLUT callbacks and calls Frame to
// have it acted on. TearDown puts back the saved window size, frame state and input mode.
class EditorTest : public worldtest::WorldTest
{
protected:
    void SetUp() override
    {
        worldtest::WorldTest::SetUp();
        using namespace ZENDAR;
        RegisterAllMetaClasses();
        Answers::Get() = Answers();
        PLATFORM::SetMessageBoxHandler([](const char* text, const char* caption, unsigned int type) {
            Answers& a = Answers::Get();
            a.boxes.push_back({text, caption, type});
            // The mask removes the icon bits before the button set is compared. MB_OK with an
            // error icon is 0x10, which masks to 0 and gives IDOK; MB_YESNO with a question icon
            // is 0x24, which masks to 4 and gives IDCANCEL.
            if (a.replies.empty())
                return (type & 0xF) == MB_OK ? int(IDOK) : int(IDCANCEL);
            const int reply = a.replies.front();
            a.replies.pop_front();
            return reply;
        });
        PLATFORM::SetFileDialogResponder([](const PLATFORM::FileDialogOptions& options, std::string& path) {
            Answers& a = Answers::Get();
            // Recorded before the queue is looked at, so a dialog that ends up cancelled is still
            // counted.
            a.fileDialogs.push_back(options);
            if (a.files.empty())
                return false;
            path = a.files.front();
            a.files.pop_front();
            return true;
        });

        InputState& input = InputState::Instance();
        // Starts from the default hooks and replaces those that would ask the keyboard or the
        // tweak bars. A panel hook that returns 0 leaves the event to the editor.
        InputHooks hooks = DefaultInputHooks();
        hooks.getModifiers = [] { return Answers::Get().modifiers; };
        hooks.panelKeyboard = [](unsigned char, int, int) { return Answers::Get().panelTakesKeys ? 1 : 0; };
        hooks.panelMouseButton = [](int, int, int, int) { return 0; };
        hooks.panelMouseMotion = [](int, int) { return 0; };
        hooks.capsLockOn = [] { return false; };
        hooks.panelSpecial = [](int, int, int) { return 0; };
        input.m_Hooks = hooks;
        input.Init();
        input.Reset();
        input.m_Shift = input.m_Ctrl = input.m_Alt = false;
        input.EndFrame();

        EditorControls::s_ShowCursor = [] {};
        EditorControls::s_WarpPointer = [](int, int) {};
        LevelEditor::s_HideCursor = [] {};
        m_SavedWarp = GameControls::s_WarpPointer;
        GameControls::s_WarpPointer = [](int, int) {};

        TweakBarModel::Instance().DeleteAllBars();
        ResetPanels();
        for (CameraControlPanel* panel : {&GetEditorCameraControlPanel(), &GetGameCameraControlPanel()})
        {
            // The bars have just been deleted, so the pointer is cleared to keep a panel from
            // using a bar of an earlier test.
            panel->m_Bar = nullptr;
            panel->m_X = panel->m_Y = 0;
            panel->m_UseGameCamera = false;
        }
        Gizmo& gizmo = Gizmo::Instance();
        gizmo.Release();
        gizmo.m_Snap = true;
        gizmo.m_Step = 0.5f;
        gizmo.m_Mode = Gizmo::kTranslate;
        LevelEditor::Reset();
        EditorControls::Reset();
        Application::m_EditorMode = false;
        Application::Instance().m_IsPaused = false;
        DebugBar::Instance().m_Display = false;

        GLUTWindow& window = GLUTWindow::Instance();
        m_SavedSize = {window.m_WinWidth, window.m_WinHeight};
        SetWindow(800, 600);
        Camera& camera = Camera::Instance();
        camera.m_Target = glm::vec3(0.0f, 0.0f, 0.0f);
        camera.m_Radius = 10.0f;
        // Each angle and its target get the same value, so there is no difference between them
        // left to work off in later frames.
        camera.alpha = camera.m_TargetAlpha = 0.0f;
        camera.beta = camera.m_TargetBeta = 0.0f;
        camera.m_AlphaOffset = camera.m_BetaOffset = 0.0f;
        // Has to follow the fields above, because ScreenOf projects with the view they lead to.
        camera.UpdateView();
        // A fixed frame time makes movement predictable: a key that flies at speed 5 moves the
        // camera 0.5 per frame.
        g_DeltaTime = 0.1;

        GameStateMgr& states = GameStateMgr::Instance();
        m_SavedFrameState = states.m_FrameState;
        // F5 enters editor mode only in a level that is not paused, so EnterEditorMode depends on
        // this state.
        states.m_FrameState = GS_LEVEL;
        states.m_RestartLevel = false;
        m_SavedMode = g_CurrentInputResponseSet;
        g_CurrentInputResponseSet = GameControls::GetInstance();
        // The result is dropped. The call stands last so that the fixture first asks for the
        // editor when window, camera, level state and input mode are set.
        LevelEditor::Instance();
    }

    void TearDown() override
    {
        using namespace ZENDAR;
        worldtest::WorldTest::TearDown();
        Application::m_EditorMode = false;
        g_CurrentInputResponseSet = m_SavedMode;
        LevelEditor::Reset();
        EditorControls::Reset();
        ResetPanels();
        TweakBarModel::Instance().DeleteAllBars();
        GameStateMgr& states = GameStateMgr::Instance();
        states.m_FrameState = m_SavedFrameState;
        states.m_RestartLevel = false;
        GameControls::s_WarpPointer = m_SavedWarp;
        GLUTWindow::Instance().m_WinWidth = m_SavedSize.first;
        GLUTWindow::Instance().m_WinHeight = m_SavedSize.second;
        InputState& input = InputState::Instance();
        input.Init();
        input.Reset();
        input.m_Hooks = DefaultInputHooks();
        PLATFORM::SetMessageBoxHandler(nullptr);
        PLATFORM::SetFileDialogResponder(nullptr);
    }

    static void ResetPanels() { ForgetPanelState(); }

    // The window's size, with a 60-degree projection of its shape.
    static void SetWindow(int width, int height)
    {
        ZENDAR::GLUTWindow& window = ZENDAR::GLUTWindow::Instance();
        window.m_WinWidth = width;
        window.m_WinHeight = height;
        // The projection is kept in step with the two sizes because ScreenOf uses both. A test
        // that changes one by hand would get wrong window points.
        ZENDAR::Camera::Instance().m_Projection =
            glm::perspective(glm::radians(60.0f), float(width) / float(height), 0.1f, 1000.0f);
    }

    // An object of the class with a unit cube model at the position, listed in the level.
    ZENDAR::GameObjInst* Add(const std::string& className, const glm::vec3& position,
                             const std::string& name = std::string())
    {
        using namespace ZENDAR;
        // EXPECT_NE is used because the ASSERT macros need a function that returns void. The class
        // name must be one the factory can create.
        GameObjInst* object = ObjectFactory::Instance().Create(className);
        EXPECT_NE(object, nullptr) << className;
        if (!name.empty())
            object->m_GoInstID = name;
        object->m_IsAlive = true;
        object->m_GFXComponent->m_Model = Cube();
        object->m_PHYComponent->SetPosition(position);
        // Comes after SetPosition so that the transform is worked out from the new position before
        // the object is listed.
        object->UpdateTransform();
        GameObjMgr::Instance().AddObject(className, object);
        return object;
    }

    static ZENDAR::Model* Cube()
    {
        // Built on the first call and kept until the program ends. All objects from Add share this
        // one model, so a change to it shows in each of them, and callers must not delete it.
        static std::unique_ptr<ZENDAR::Model> cube = geomtest::CubeModel();
        return cube.get();
    }

    // The window point where a world point is seen.
    static glm::vec2 ScreenOf(const glm::vec3& point)
    {
        const ZENDAR::Camera& camera = ZENDAR::Camera::Instance();
        const ZENDAR::GLUTWindow& window = ZENDAR::GLUTWindow::Instance();
        const glm::vec4 clip = camera.m_Projection * camera.m_View * glm::vec4(point, 1.0f);
        // The point must lie in front of the camera: w is its depth along the view, and at zero or
        // below the result is no visible place.
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        // Window y grows downward while ndc y grows upward, hence the flip. With the starting
        // camera and window the origin lands at (400, 300), and (0, 1, 0) has ndc y of about 0.173
        // and lands near (400, 248).
        return {(ndc.x + 1.0f) * 0.5f * window.m_WinWidth, (1.0f - ndc.y) * 0.5f * window.m_WinHeight};
    }
    static glm::vec3 PositionOf(const ZENDAR::GameObjInst* object) { return object->m_PHYComponent->m_Position; }

    // F5 and the frame that carries it out.
    void PressModeKey()
    {
        ZENDAR::SpecialCallback(GLUT_KEY_F5, 0, 0);
        Frame();
    }
    void EnterEditorMode()
    {
        // The key also leaves editor mode, so call this only while the mode is off. A failed
        // ASSERT_TRUE returns from this helper, not from the calling test.
        PressModeKey();
        ASSERT_TRUE(ZENDAR::Application::m_EditorMode);
    }

    // One frame as the frame loop runs it in a level: the editor's step, the keys, and the end of the frame.
    static void Frame()
    {
        ZENDAR::LevelEditor::Instance().Update();
        ZENDAR::HandleGlobalKeys();
        // Must come last: it closes the frame's input, so a key that counts as pressed in this
        // frame counts as held in the next.
        ZENDAR::InputState::Instance().EndFrame();
    }

    static void KeyDown(unsigned char key, int modifiers = 0)
    {
        // Set before the callback, since the hook may be asked for the modifiers while the event
        // is handled.
        Answers::Get().modifiers = modifiers;
        ZENDAR::KeyboardCallback(key, 0, 0);
    }
    static void KeyUp(unsigned char key, int modifiers = 0)
    {
        Answers::Get().modifiers = modifiers;
        ZENDAR::KeyboardUpCallback(key, 0, 0);
    }
    // A key pressed in one frame and released in the next, the release acted on in the frame after.
    static void Tap(unsigned char key, int modifiers = 0)
    {
        KeyDown(key, modifiers);
        Frame();
        KeyUp(key, modifiers);
        Frame();
    }

    static void Button(int button, int state, glm::vec2 at, int modifiers = 0)
    {
        Answers::Get().modifiers = modifiers;
        // The cast drops the fraction, so a point from ScreenOf at 451.96 is sent as pixel 451.
        ZENDAR::MouseCallback(button, state, int(at.x), int(at.y));
    }
    // A left click at the point, with the modifiers held.
    static void Click(glm::vec2 at, int modifiers = 0)
    {
        // The pointer is moved there first, so the press does not arrive with an old pointer
        // position. Press and release get a frame each, so the editor can act on one before the
        // other comes.
        ZENDAR::PassiveMotionCallback(int(at.x), int(at.y));
        Button(GLUT_LEFT_BUTTON, GLUT_DOWN, at, modifiers);
        Frame();
        Button(GLUT_LEFT_BUTTON, GLUT_UP, at, modifiers);
        Frame();
    }

    // These accessors look the object up on each call, so none of them holds on to an instance
    // from before a Reset.
    static ZENDAR::LevelEditor& Editor() { return ZENDAR::LevelEditor::Instance(); }
    static ZENDAR::EditorControls& Controls() { return *ZENDAR::EditorControls::GetInstance(); }
    static ZENDAR::TweakBarMgr& Panels() { return ZENDAR::TweakBarMgr::Instance(); }
    static Answers& Asked() { return Answers::Get(); }
    // Gives null when no bar has the name, which tests use to check that a bar is gone.
    static TwBarModel* Bar(const std::string& name) { return TweakBarModel::Instance().FindBar(name); }

private:
    // Values found by SetUp before it overwrites them, for TearDown to put back.
    ZENDAR::InputResponseSet* m_SavedMode = nullptr;
    int m_SavedFrameState = 0;
    std::pair<int, int> m_SavedSize;
    ZENDAR::GameControls::WarpFn m_SavedWarp = nullptr;
};
} // namespace editortest
