// EditorControls: the instance, entering and leaving editor mode, and the mouse.
#include "editor/EditorControls.h"

#include "editor/CameraControlPanel.h"
#include "editor/Gizmo.h"
#include "editor/LevelEditor.h"
#include "editor/TweakBarMgr.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GLUTWindow.h"
#include "engine/InputState.h"
#include "engine/LightMgr.h"
#include "platform/GLApi.h"
#include "platform/TweakBar.h"
#include "world/GameControls.h"
#include "world/GameObjInst.h"
#include "world/GameObjMgr.h"
#include "world/LevelNames.h"
#include "world/Picking.h"
#include "world/WorldHooks.h"

#include <algorithm>
#include <iostream>

namespace ZENDAR
{
namespace
{
// GetInstance and Reset share this one pointer, so that after a Reset the next GetInstance builds
// a new instance.
EditorControls*& Slot()
{
    static EditorControls* controls = nullptr;
    return controls;
}

void WarpWithGlut(int x, int y)
{
    glutWarpPointer(x, y);
}

// These match GLUT's values for the left button, a press and a release.
constexpr int kLeftButton = 0;
constexpr int kButtonDown = 0;
constexpr int kButtonUp = 1;
} // namespace

// Held as function pointers so that the cursor and warp routines can be exchanged without touching
// the mouse code, which warps only through s_WarpPointer.
void (*EditorControls::s_ShowCursor)() = ShowMenuCursor;
void (*EditorControls::s_WarpPointer)(int x, int y) = WarpWithGlut;

EditorControls* EditorControls::GetInstance()
{
    EditorControls*& controls = Slot();
    if (controls == nullptr)
        controls = new EditorControls();
    return controls;
}

void EditorControls::Reset()
{
    EditorControls*& controls = Slot();
    // The current input set may be this very instance; it is cleared before the delete so that it
    // does not point at freed memory.
    if (g_CurrentInputResponseSet == controls)
        g_CurrentInputResponseSet = nullptr;
    delete controls;
    controls = nullptr;
}

// The pick state belongs to this object, which frees it in its destructor.
EditorControls::EditorControls() : m_PickState(new EditorPickState()) {}

EditorControls::~EditorControls()
{
    delete m_PickState;
}

void EditorControls::RequestApply()
{
    // Nothing is applied here; this only raises a flag, which ExitEditorMode lowers again.
    LevelEditor::Instance().m_PanelMode = true;
}

void EditorControls::EnterEditorMode()
{
    LevelEditor& editor = LevelEditor::Instance();
    editor.m_EditorMode = true;
    editor.m_ShowInstructions = true;
    editor.m_LevelSelection.AddLevelButtons();
    Gizmo::Instance();
    TwDefine("'Editor Instructions' visible=true ");
    // The editor starts with its own free camera, so its keys work from the first frame; the bar's switch puts the
    // game's follow camera back for a look.
    CameraControlPanel& panel = GetEditorCameraControlPanel();
    // Does nothing when the bar is there already, so entering the mode again adds no second one.
    // With the switch cleared below, UpdateCameraMode brings in the free camera at its next call
    // if the game camera is still active.
    panel.CreateSwitchBar();
    panel.m_UseGameCamera = false;
}

void EditorControls::ExitEditorMode()
{
    // The picks and the drag are dropped whether or not editor mode was on; the bars and the level
    // choice are touched only when it was.
    m_PickState->picked = nullptr;
    m_PickState->pickedLight = nullptr;
    m_DragTrack.Clear();
    LevelEditor& editor = LevelEditor::Instance();
    if (editor.m_EditorMode)
    {
        editor.HideBars();
        GameObjMgr& objects = GameObjMgr::Instance();
        // The current level is chosen again by its own name; the credits' entry is no level to choose.
        const int level = objects.m_CurrentLevel;
        // The range is tested first, so LevelNames is only indexed from 0 to kLevelNameCount - 1.
        if (level >= 0 && level < kLevelNameCount && LevelNames[level] != "END_OF_LEVEL")
            objects.SetLevel(LevelNames[level]);
    }
    editor.m_PanelMode = false;
}

void EditorControls::Forget(const GameObjInst* object)
{
    if (m_PickState->picked == object)
        m_PickState->picked = nullptr;
    // The whole map is searched by value, since the caller has no key. erase gives the next
    // position, because an erased iterator cannot be advanced.
    for (auto it = m_PickState->pickMap.begin(); it != m_PickState->pickMap.end();)
        it = it->second == object ? m_PickState->pickMap.erase(it) : std::next(it);
    m_DragTrack.Forget(object);
}

void EditorControls::OnLevelCleared()
{
    // Picked object, light and both maps go without a search, as no pointer into the old level may
    // stay.
    m_PickState->picked = nullptr;
    m_PickState->pickMap.clear();
    m_PickState->pickedLight = nullptr;
    m_PickState->lightMap.clear();
    m_DragTrack.Clear();
    m_GizmoDrag = false;
    // The level's start has put the game camera in place: that is what the camera holds now, and the editor
    // camera of the level before means nothing in this one.
    m_GameCamActive = true;
    // With this false, the next RestoreCameraState derives the free camera from the game camera's
    // eye instead of loading the stored place.
    m_EditorCamSet = false;
}

void EditorControls::RefreshLightMap()
{
    std::unordered_map<std::string, MarkedLight*>& lights = m_PickState->lightMap;
    // Rebuilt from nothing, so a light that is gone does not linger. emplace keeps the first entry
    // for a name, and point lights go in before spot lights.
    lights.clear();
    const LightMgr& mgr = LightMgr::Instance();
    for (const auto& light : mgr.m_PointLights)
        lights.emplace(light->m_Name, light.get());
    for (const auto& light : mgr.m_SpotLights)
        lights.emplace(light->m_Name, light.get());
    // The picked light may be destroyed already, so it is only compared by address with the lights
    // that exist and is not read.
    if (m_PickState->pickedLight != nullptr)
    {
        bool present = false;
        for (const auto& entry : lights)
            present = present || entry.second == m_PickState->pickedLight;
        if (!present)
            m_PickState->pickedLight = nullptr;
    }
}

void EditorControls::SelectObject(GameObjInst* object)
{
    m_PickState->picked = object;
    OpenObjectPanel(object);
    Gizmo& gizmo = Gizmo::Instance();
    // Selecting the same object again leaves the gizmo as it is.
    if (gizmo.m_Target != object)
        gizmo.Target(object);
}

// ---- Mouse ----------------------------------------------------------------------------------------------------

void EditorControls::OnPassiveMouseMove(int x, int y)
{
    // With the left button up no drag is under way, so the pick ends. The position is stored in
    // either case, for the next drag step is measured from it.
    if (!InputState::Instance().m_LeftButton)
        m_PickState->picked = nullptr;
    m_PickState->lastX = x;
    m_PickState->lastY = y;
}

void EditorControls::OnMouseWheel(int, int direction, int, int)
{
    if (g_WorldHooks.IsCameraClipPlaying())
        return;
    Camera& camera = Camera::Instance();
    // One step out from 0.01, the free camera's radius, gives 0.04, if m_ZoomLimit lies above
    // 0.01. A step that a limit stops returns early, without updating the view.
    if (direction == -1 && camera.m_Radius < m_ZoomLimit)
        camera.m_Radius += 0.03f;
    else if (direction == 1 && camera.m_Radius > 0.01f)
        camera.m_Radius -= 0.03f;
    else
        return;
    camera.UpdateView();
}

void EditorControls::OnMouseButton(int button, int state, int x, int y)
{
    if (g_WorldHooks.IsCameraClipPlaying())
        return;
    const InputState& input = InputState::Instance();
    // Each press and release starts a new drag: what the last one added up is done with.
    if (button == kLeftButton)
        m_DragTrack.Clear();
    // A left press drops a gizmo drag still marked and goes on to pick anew. During a gizmo drag
    // the other buttons are swallowed, and the left release ends it.
    if (button == kLeftButton && state == kButtonDown)
        m_GizmoDrag = false;
    else if (m_GizmoDrag)
    {
        if (button == kLeftButton && state == kButtonUp)
        {
            m_GizmoDrag = false;
            Gizmo& gizmo = Gizmo::Instance();
            if (gizmo.m_Active)
                gizmo.m_LastPoint = glm::vec3(0.0f);
        }
        if (m_GizmoDrag)
            return;
    }
    // InputState must have taken in the press before this runs; while it shows the left button up,
    // as after a release, nothing is picked.
    if (!input.m_LeftButton)
        return;

    ObjectList& selection = LevelEditor::Instance().m_Selection;
    EditorPickState& pick = *m_PickState;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (!input.m_Ctrl)
    {
        GameObjInst* hit = PickObject(fx, fy, pick.pickMap);
        pick.picked = hit;
        if (hit == nullptr)
        {
            Gizmo::Instance().Release();
            ClearObjectList(selection);
            return;
        }
        SelectObject(hit);
        // With A and B grouped, a click on B keeps the group and a click on C empties it.
        if (std::find(selection.begin(), selection.end(), hit) == selection.end())
            ClearObjectList(selection);
        return;
    }
    // With Ctrl held the group is not cleared: the picked object joins it, or leaves it when it is
    // in it already.
    PickObjectAtScreenPoint(pick.pickMap, pick.picked, fx, fy);
    if (pick.picked != nullptr)
    {
        SelectObject(pick.picked);
        ToggleInSelection(selection, pick.picked);
    }
    // Lights are tried whether or not an object was hit, among those RefreshLightMap listed last.
    pick.pickedLight = PickLight(fx, fy, pick.lightMap);
    if (pick.pickedLight != nullptr)
        std::cout << "Show " << pick.pickedLight->m_Name << " panel here...!" << std::endl;
}

void EditorControls::OnMouseDrag(int x, int y)
{
    if (g_WorldHooks.IsCameraClipPlaying())
        return;
    EditorPickState& pick = *m_PickState;
    // The step since the stored position: with lastX 200 and x 207, dx is 7. It is worked out
    // before the branches below overwrite lastX and lastY.
    const int dx = x - pick.lastX, dy = y - pick.lastY;
    if (m_GizmoDrag)
    {
        // The gizmo gets the pointer's position and not the step, and the stored position stays as
        // it is.
        Gizmo::Instance().Drag(x, y);
        return;
    }
    const InputState& input = InputState::Instance();
    if (input.m_RightButton && !input.m_LeftButton)
    {
        const GLUTWindow& window = GLUTWindow::Instance();
        const int cx = static_cast<int>(window.m_WinWidth * 0.5f);
        const int cy = static_cast<int>(window.m_WinHeight * 0.5f);
        Camera& camera = Camera::Instance();
        if (GetEditorCameraControlPanel().m_UseGameCamera)
        {
            // The game camera turns by the offset from the window's centre, and the pointer goes
            // back there. An event at the centre, such as a warp can cause, has no offset and is
            // ignored.
            if (x != cx || y != cy)
            {
                s_WarpPointer(cx, cy);
                camera.OrbitScaled(x - cx, y - cy, GameControls::GetInstance()->m_MouseSensitivity);
            }
        }
        else if (m_LookStart)
        {
            // The first event of a look only stores the position; otherwise the view would jump by
            // the way the pointer went before.
            pick.lastX = x;
            pick.lastY = y;
            m_LookStart = false;
        }
        else if (x == cx && y == cy)
        {
            // Turning here would undo the last step, as the warp back to the centre can arrive as
            // a movement of its own.
            pick.lastX = x;
            pick.lastY = y;
        }
        else
        {
            // In a window of 800 by 600 the centre is (400,300). A move from there to (410,300)
            // gives dx 10; the pointer and the stored position return to 400, and the camera still
            // turns by 10.
            s_WarpPointer(cx, cy);
            pick.lastX = cx;
            pick.lastY = cy;
            camera.Orbit(dx, dy);
        }
    }
    else if (input.m_LeftButton && !input.m_RightButton)
    {
        // The drag uses the step first, then the position moves on, so that no distance is counted
        // twice. With both buttons down neither branch runs.
        DragSelectedObject(pick.pickMap, pick.picked, x, y, dx, dy);
        pick.lastX = x;
        pick.lastY = y;
    }
}
} // namespace ZENDAR
