// EditorControls: the per-frame key run (flying, the editor's keys, the panels' places).
#include "editor/CameraControlPanel.h"
#include "editor/EditorControls.h"
#include "editor/LevelEditor.h"
#include "editor/LightEditor.h"
#include "editor/TweakBarMgr.h"
#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/GLUTWindow.h"
#include "engine/InputState.h"
#include "platform/MessageBox.h"
#include "platform/TweakBar.h"
#include "world/GameObjInst.h"
#include "world/GameObjMgr.h"
#include "world/PHYComponent.h"
#include "world/WorldHooks.h"

#include <cmath>
#include <string>

namespace ZENDAR
{
namespace
{
// GLUT's codes for the keys as the input state records them: with Ctrl held a letter arrives as its control code.
constexpr unsigned char kCtrlC = 3;
// A control code is the letter's place in the alphabet: C is 3, S is 19 and V is 22.
constexpr unsigned char kCtrlS = 19;
constexpr unsigned char kCtrlV = 22;
constexpr unsigned char kDelete = 127;
constexpr unsigned char kTab = 9;
constexpr unsigned char kEnter = 13;
} // namespace

// A playing camera clip or the game camera ends the run early, so picking, flying and the editor's
// keys work only under the editor camera. The pick is dropped before FlyCamera runs, which would
// otherwise carry an object after the left button was let go.
void EditorControls::HandleKeys()
{
    InputState& input = InputState::Instance();
    if (g_WorldHooks.IsCameraClipPlaying())
    {
        if ((input.IsKeyPressed(' ') || input.IsKeyPressed(kEnter) || input.m_LeftButton || input.m_RightButton) &&
            g_WorldHooks.stopCameraClip)
            g_WorldHooks.stopCameraClip();
        // Asked again because the clip may have just been stopped, in which case the editor
        // carries on in the same run. With no stop hook set, the clip plays on and the run ends
        // here.
        if (g_WorldHooks.IsCameraClipPlaying())
            return;
    }
    s_ShowCursor();
    if (UpdateCameraMode())
        return;

    // Copied afresh each run, so picking follows objects that were added or removed since the last
    // one.
    m_PickState->pickMap = GameObjMgr::Instance().m_AllObjects;
    RefreshLightMap();
    if (!input.m_LeftButton)
        m_PickState->picked = nullptr;
    if (!input.m_RightButton)
        m_LookStart = true;

    // What is typed into a panel's text field is text, not editor commands.
    if (!TwIsTextEditing())
    {
        FlyCamera();
        HandleEditorKeys();
    }
    // Outside the text test, so the panels keep their places while a field is being edited.
    PlacePanels();
}

// Sums the held keys into one direction and moves eye and target by the same step, which keeps the
// view direction and distance. The axes come from the view: looking along (0,0,-1) with up
// (0,1,0), s is (1,0,0), so 'd' moves towards +x.
void EditorControls::FlyCamera()
{
    const InputState& input = InputState::Instance();
    Camera& camera = Camera::Instance();
    const glm::vec3 toTarget = m_EditorCamTarget - camera.m_Eye;
    // With eye and target at one point there is no view direction, and normalising would divide by
    // zero.
    if (glm::dot(toTarget, toTarget) <= 0.0f)
        return;
    const glm::vec3 f = glm::normalize(toTarget);
    const glm::vec3 u = camera.m_Up;
    // Not normalised: s shrinks as the view tilts towards up or down, and is zero when looking
    // straight along u, where 'a' and 'd' alone do nothing.
    const glm::vec3 s = glm::cross(f, u);
    glm::vec3 move(0.0f);
    if (input.IsKeyHeld('w'))
        move += f;
    if (input.IsKeyHeld('s'))
        move -= f;
    if (input.IsKeyHeld('a'))
        move -= s;
    if (input.IsKeyHeld('d'))
        move += s;
    if (input.IsKeyHeld('q'))
        move += u;
    if (input.IsKeyHeld('e'))
        move -= u;
    // Opposite keys such as 'w' and 's' cancel to zero, which cannot be normalised.
    if (glm::dot(move, move) <= 1e-12f)
        return;

    const float speed = input.IsKeyHeld(kTab) ? m_FastMoveSpeed : m_MoveSpeed;
    // Normalising makes 'w' with 'd' as fast as 'w' alone. At the default speeds and a g_DeltaTime
    // of 0.02, the step is 0.1 long, or 0.2 with Tab.
    const glm::vec3 step = glm::normalize(move) * speed * static_cast<float>(g_DeltaTime);
    // A NaN or infinity from the camera or the frame time must not reach eye and target, where it
    // would stay for later runs.
    if (!std::isfinite(step.x) || !std::isfinite(step.y) || !std::isfinite(step.z))
        return;
    camera.m_Eye += step;
    m_EditorCamTarget += step;
    camera.m_Target = m_EditorCamTarget;
    camera.UpdateView();

    // A held object rides along with the camera.
    GameObjInst* picked = m_PickState->picked;
    if (picked == nullptr)
        return;
    // A group of two or more moves as a whole; otherwise the picked object moves, whatever a
    // one-entry selection holds. The drag track is not told, so its next Unsnapped call sees a
    // changed position and restarts the sum from there.
    const ObjectList& selection = LevelEditor::Instance().m_Selection;
    if (selection.size() > 1)
        for (GameObjInst* object : selection)
            PlaceObject(object, object->m_PHYComponent->m_Position + step);
    else
        PlaceObject(picked, picked->m_PHYComponent->m_Position + step);
}

void EditorControls::HandleEditorKeys()
{
    InputState& input = InputState::Instance();
    LevelEditor& editor = LevelEditor::Instance();
    TweakBarMgr& panels = TweakBarMgr::Instance();

    if (input.IsKeyReleased('i'))
    {
        editor.m_ShowInstructions = !editor.m_ShowInstructions;
        TwDefine(editor.m_ShowInstructions ? "'Editor Instructions' visible=true "
                                           : "'Editor Instructions' visible=false ");
        // These three are shown on every release of 'i', whether the instructions were just opened
        // or closed.
        TwDefine("'Edit Existing Objects' visible=true ");
        TwDefine("'Create New Objects' visible=true ");
        TwDefine("'Level Selection' visible=true ");
    }
    // Acts when the letter is released, so Ctrl must still be down at that moment.
    if (input.IsKeyReleased(kCtrlS) && input.m_Ctrl && editor.m_EditorMode)
        editor.Save();
    // Repeats on every run while Shift is down, and comes after FlyCamera, so the focus decides
    // where the camera ends up.
    if (input.m_Shift && panels.m_SelectedObject != nullptr)
        FocusCameraOn(panels.m_SelectedObject->m_PHYComponent->m_Position);
    if (input.IsKeyReleased(kDelete))
        DeleteSelected();
    if (input.m_Ctrl)
    {
        if (input.IsKeyReleased(kCtrlC))
            CopySelected();
        if (input.IsKeyReleased(kCtrlV))
            editor.Paste();
    }
}

// Two or more selected objects are handled as a group; otherwise the object of the open panel is
// meant, not the selection's single entry.
void EditorControls::DeleteSelected()
{
    LevelEditor& editor = LevelEditor::Instance();
    ObjectList& selection = editor.m_Selection;
    if (selection.size() > 1)
    {
        // Only what can go is counted: the Player, the Companion and the Baka stay whatever is answered.
        std::size_t deletable = 0;
        for (const GameObjInst* object : selection)
            deletable += LevelEditor::CanDelete(object) ? 1 : 0;
        if (deletable == 0)
        {
            MessageBoxA(nullptr, "None of the selected objects can be deleted.", "Delete Multiple Objects", MB_OK);
            return;
        }
        // With three selected, one of them the Player, the question names 2 objects.
        const std::string text = "Confirm delete " + std::to_string(deletable) + " objects ?";
        if (MessageBoxA(nullptr, text.c_str(), "Delete Multiple Objects", MB_YESNOCANCEL) != IDYES)
            return;
        // The selection is the editor's own list and shrinks during the loop, so the front is read
        // anew each time. The loop ends only if DeleteObject takes its object off the list, even
        // one that cannot be deleted.
        while (!selection.empty())
            editor.DeleteObject(selection.front());
        return;
    }
    GameObjInst* selected = TweakBarMgr::Instance().m_SelectedObject;
    if (selected == nullptr)
        return;
    if (!LevelEditor::CanDelete(selected))
    {
        const std::string text = "'" + selected->m_GoInstID + "' cannot be deleted: a level always has its " +
                                 selected->GetClassName() + ".";
        MessageBoxA(nullptr, text.c_str(), "Delete Single Object", MB_OK);
        return;
    }
    const std::string text = "Confirm delete object: '" + selected->m_GoInstID + "' ?";
    if (MessageBoxA(nullptr, text.c_str(), "Delete Single Object", MB_YESNOCANCEL) == IDYES)
        editor.DeleteObject(selected);
}

void EditorControls::CopySelected()
{
    LevelEditor& editor = LevelEditor::Instance();
    if (editor.m_Selection.size() > 1)
    {
        editor.CopyObjects(editor.m_Selection);
        return;
    }
    // The same choice between group and panel object as in DeleteSelected. With neither,
    // CopyObjects is not called.
    GameObjInst* selected = TweakBarMgr::Instance().m_SelectedObject;
    if (selected != nullptr)
        editor.CopyObjects(ObjectList{selected});
}

void EditorControls::PlacePanels()
{
    const int width = GLUTWindow::Instance().m_WinWidth;
    CameraControlPanel& editorPanel = GetEditorCameraControlPanel();
    // The panel belongs 10 pixels from the right edge: in a 1280 wide window, a 250 wide panel has
    // x = 1020. Comparing first means the layout is applied only when the panel is out of place,
    // for example after a resize.
    if (editorPanel.m_X != width - editorPanel.m_Width - 10 || editorPanel.m_Y != 10)
        editorPanel.ApplyLayout();
    LightEditor::Instance().Update();
    CameraControlPanel& gamePanel = GetGameCameraControlPanel();
    if (gamePanel.m_X != width - gamePanel.m_Width - 240 || gamePanel.m_Y != 10)
        gamePanel.ApplyGamePanelLayout();
}
} // namespace ZENDAR
