// LevelEditor: construction, the per-frame step, entering and leaving editor mode, and hiding the bars.
#include "editor/LevelEditor.h"

#include "editor/CameraControlPanel.h"
#include "editor/ChoiceLists.h"
#include "editor/EditorControls.h"
#include "editor/Gizmo.h"
#include "editor/LightEditor.h"
#include "editor/TriggerEditor.h"
#include "editor/TweakBarMgr.h"
#include "engine/DebugBar.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "platform/GLApi.h"
#include "platform/TweakBar.h"
#include "reflection/TypeID.h"
#include "world/AIWaypoint.h"
#include "world/GameControls.h"
#include "world/GameObjMgr.h"

#include <iostream>

namespace ZENDAR
{
namespace
{
// The one editor pointer, returned by reference so that Instance can fill it and Reset can null
// it.
LevelEditor*& Slot()
{
    static LevelEditor* editor = nullptr;
    return editor;
}

void HideCursorWithGlut()
{
    glutSetCursor(GLUT_CURSOR_NONE);
}
} // namespace

void (*LevelEditor::s_HideCursor)() = HideCursorWithGlut;

LevelEditor& LevelEditor::Instance()
{
    LevelEditor*& editor = Slot();
    if (editor == nullptr)
        editor = new LevelEditor();
    return *editor;
}

void LevelEditor::Reset()
{
    LevelEditor*& editor = Slot();
    delete editor;
    editor = nullptr;
}

// Instance stores the pointer after this constructor returns, so nothing called from here may call
// Instance: it would find the slot still null and start building another editor. The bars are made
// first because the TwDefine calls, here and in HideBars, address them by name.
LevelEditor::LevelEditor()
{
    m_ObjectList.m_Bar = TwNewBar("Edit Existing Objects");
    TwDefine("'Edit Existing Objects' refresh = 0.5 size='250 400' position='10 420'");
    m_InstructionsBar.m_Bar = TwNewBar("Editor Instructions");
    if (m_InstructionsBar.m_Bar == nullptr)
        std::cout << "Unable to create panel!" << std::endl;
    TwDefine("'Editor Instructions' color='255 255 255' alpha=255 text=dark refresh = 0.5 size = '500 500' "
             "position = '130 10'");
    m_InstructionsBar.AddInstructions();
    m_Selection.reserve(16);
    // This is a reference to Application::m_EditorMode, so the assignment switches the engine's
    // flag as well.
    m_EditorMode = false;
    m_LevelFilePath = kDefaultLevelFile;
    m_CreatePanel.AddControls();
    HideBars();
    m_PanelMode = false;
}

LevelEditor::~LevelEditor() = default;

// Leaves m_PanelMode, the input response set and the "Debug" bar's display flag as they are; the
// last two are given back by LeaveEditorControls.
void LevelEditor::HideBars()
{
    m_EditorMode = false;
    m_ShowInstructions = false;
    TwDefine("'Edit Existing Objects' visible=false ");
    TwDefine("'Create New Objects' visible=false ");
    TwDefine("'Editor Instructions' visible=false ");
    TwDefine("'Level Selection' visible=false ");
    EditorControls::GetInstance()->SaveCameraState();
    GetEditorCameraControlPanel().DeleteBar();
    LightEditor::Instance().DeleteBar();
    TriggerEditor::Instance().HideBars();
    GetGameCameraControlPanel().DeleteBar();
    TweakBarMgr::Instance().Clear();
    ClearObjectList(m_Selection);
    ClearObjectList(m_CopyBuffer);
}

// The order matters: a requested switch comes first, so the rest of the frame already sees the new
// mode. Next comes the check that the level is still the current state, then the early return, and
// after it the work on keys and panels.
void LevelEditor::Update()
{
    if (m_ModeSwitchRequested)
    {
        // Cleared before the switch, so several requests within one frame make one switch, and a
        // request that SwitchMode refuses is dropped instead of being tried again every frame.
        m_ModeSwitchRequested = false;
        SwitchMode();
    }
    // Editor mode belongs to a level: a level that gave way to another state takes it along.
    if (m_EditorMode && GameStateMgr::Instance().m_FrameState != GS_LEVEL)
        LeaveEditorControls();
    if (!m_EditorMode && !m_PanelMode)
        return;

    TweakBarMgr& panels = TweakBarMgr::Instance();
    if (m_PanelMode && panels.m_EditedEffect != nullptr)
        ApplyParticleTextureSelection(panels.m_EditedEffect);
    // The file commands work on the level; keys typed into a panel's field are text.
    const InputState& input = InputState::Instance();
    if (m_EditorMode && !TwIsTextEditing())
    {
        if (input.IsKeyReleased('o'))
            OpenLevelFile();
        if (input.IsKeyReleased('p'))
            SaveLevelFileAs();
    }
    Gizmo::Instance().HandleKeys();
    if (panels.m_RefreshRequested)
    {
        // Cleared before the rebuild, so a request made during it stands for the next frame. The
        // request is used up even when there is no panel or object to refresh. Either way the
        // frame ends here, and the panel's choices are not applied until a frame without a
        // refresh.
        panels.m_RefreshRequested = false;
        if (panels.m_RefreshPanel != nullptr && panels.m_Object != nullptr)
            (panels.*panels.m_RefreshPanel)();
        return;
    }
    ApplyPanelChoices();
}

// Carries the model and texture choices over to the selected object each frame. The script choice
// is applied just to objects whose type ID is that of AIWaypoint.
void LevelEditor::ApplyPanelChoices()
{
    GameObjInst* object = TweakBarMgr::Instance().m_SelectedObject;
    if (object == nullptr)
        return;
    ApplyModelSelection(object);
    ApplyTextureSelection(object);
    if (object->GetTypeID() == TypeID<AIWaypoint>)
        ApplyScriptSelection(object);
}

void LevelEditor::OnSpecialKey(int key)
{
    // The header spells both keys as plain numbers; these checks stop the build if they ever
    // differ from GLUT's constants.
    static_assert(kModeKey == GLUT_KEY_F5, "the mode key is F5");
    static_assert(kParticleEditorKey == GLUT_KEY_F6, "the particle editor's key is F6");
    if (key == kModeKey)
        RequestModeSwitch();
    if (key != kParticleEditorKey)
        return;
    // The current state decides the direction; in any state other than these two the key does
    // nothing.
    GameStateMgr& states = GameStateMgr::Instance();
    if (states.m_FrameState == GS_MAINMENU)
        states.RequestState(GS_PARTICLEEDITOR);
    else if (states.m_FrameState == GS_PARTICLEEDITOR)
        states.RequestState(GS_MAINMENU);
}

// Leaving has no condition, while entering needs a level that is the current state and not paused.
void LevelEditor::SwitchMode()
{
    if (m_EditorMode)
    {
        LeaveEditorControls();
        return;
    }
    const GameStateMgr& states = GameStateMgr::Instance();
    // A paused level (its title card, the pause menu, the journal) has a screen over it that wants the input.
    if (states.m_FrameState != GS_LEVEL || Application::Instance().m_IsPaused)
    {
        std::cout << "Editor mode is entered from a level that is playing." << std::endl;
        return;
    }
    EnterEditorControls();
}

void LevelEditor::EnterEditorControls()
{
    std::cout << "   ***   Editor mode on   ***   " << std::endl;
    // The player lets go of whatever it was walking with; the editor's keys are the editor's now.
    GameControls::GetInstance()->GetPlayerMovementInput()->Reset();
    DebugBar& panels = DebugBar::Instance();
    // Read before the flag is overwritten below, or leaving would keep the panels on for a player
    // who had them hidden. SwitchMode enters only from outside editor mode, so the saved value is
    // not replaced by the editor's own.
    m_PanelsShownBefore = panels.m_Display;
    panels.m_Display = true;
    EditorControls* controls = EditorControls::GetInstance();
    g_CurrentInputResponseSet = controls;
    controls->Enter();
    TriggerEditor::Instance().BuildBar();
}

// Reached from the mode key and from Update when the level has given way to another state, so it
// cannot count on a level still being played. It hands input back to the game's controls and
// restores the display flag saved on entering.
void LevelEditor::LeaveEditorControls()
{
    std::cout << "   ***   Editor mode off   ***   " << std::endl;
    EditorControls::GetInstance()->Leave();
    g_CurrentInputResponseSet = GameControls::GetInstance();
    DebugBar::Instance().m_Display = m_PanelsShownBefore;
    s_HideCursor();
}
} // namespace ZENDAR
