/*
 * Connects the lower layers to the code above them by filling tables of callbacks. ConnectLayers
 * assigns the engine's, the world's and the editor's hooks, plus a few static callbacks on Camera,
 * ModelMgr and MarkedLight. The lambdas capture nothing and look up their singleton or the active
 * level when they are called, so they follow the current state and not the state at wiring time.
 * The small functions before ConnectLayers hold the answers that take more than one call.
 */
#include "game/Wiring.h"

#include "editor/EditorBar.h"
#include "editor/EditorHooks.h"
#include "editor/Gizmo.h"
#include "editor/LevelEditor.h"
#include "editor/TweakBarMgr.h"
#include "engine/Camera.h"
#include "engine/EngineHooks.h"
#include "engine/FrameTimer.h"
#include "engine/Light.h"
#include "engine/ModelMgr.h"
#include "flow/hud/Crosshair.h"
#include "flow/level/LevelManifest.h"
#include "flow/menus/ConfirmationScreen.h"
#include "flow/menus/ControlsMenu.h"
#include "flow/menus/JournalScreen.h"
#include "flow/menus/LevelSelectScreen.h"
#include "flow/menus/OptionsMenu.h"
#include "flow/menus/PauseMenu.h"
#include "flow/states/GS_Level.h"
#include "flow/states/LevelLoad.h"
#include "flow/story/ClipPlayer.h"
#include "flow/story/DialogPlayer.h"
#include "flow/story/ScriptFiles.h"
#include "flow/triggers/TriggerFactory.h"
#include "flow/triggers/TriggerSetSave.h"
#include "reflection/PanelBinding.h"
#include "world/GameControls.h"
#include "world/GameObjMgr.h"
#include "world/LightBody.h"
#include "world/ModelVolumes.h"
#include "world/PhysicsMgr.h"
#include "world/Player.h"
#include "world/WorldHooks.h"

namespace ZENDAR
{
namespace
{
// Gives the physics the frame timer's reading at the moment of the pause; HideScreensOverTheLevel
// gives it the reading at the resume, so the two calls work as a pair.
void ShowPauseMenu()
{
    PauseMenu::Instance()->Show();
    PhysicsMgr::Instance().AddTimeSinceLastUpdate(FrameTimer::Instance().GetElapsedTime());
}

// The resume hook does not say which screen is open, so every screen that can lie over the level
// is hidden here.
void HideScreensOverTheLevel()
{
    PauseMenu::Instance()->HideAndEnableButtons();
    LevelSelectScreen::Instance()->Hide();
    OptionsMenu::Instance()->Hide();
    ControlsMenu::Instance()->Hide();
    ConfirmationScreen* confirmation = ConfirmationScreen::Instance();
    confirmation->Hide();
    // The flag is cleared here as well as hiding the screen, so both must stay together.
    confirmation->m_isActive = false;
    PhysicsMgr::Instance().SkipTimeTo(FrameTimer::Instance().GetElapsedTime());
}

// Copies the names in table order, duplicates included. The editor gets its own list and holds no
// reference into the table.
std::vector<std::string> ScriptNamesOf(const ScriptTable& table)
{
    std::vector<std::string> names;
    for (const ScriptEntry& entry : table.entries)
        names.push_back(entry.name);
    return names;
}

void UnlockAllLevels()
{
    LevelSelectScreen* screen = LevelSelectScreen::Instance();
    // The count is only ever raised, and it is saved only when it changed: a second call writes
    // nothing.
    if (screen->m_unlockedCount < LevelSelectScreen::kAllLevelsUnlocked)
    {
        screen->m_unlockedCount = LevelSelectScreen::kAllLevelsUnlocked;
        screen->SaveUnlockedCount();
    }
}
} // namespace

void ConnectLayers()
{
    EngineHooks& engine = g_EngineHooks;
    engine.onPause = ShowPauseMenu;
    engine.onResume = HideScreensOverTheLevel;
    engine.onOpenJournal = [] { JournalScreen::Instance()->Open(); };
    engine.onCloseJournal = [] { JournalScreen::Instance()->Hide(); };
    engine.editorUpdate = [] { LevelEditor::Instance().Update(); };
    engine.specialKey = [](int key) { LevelEditor::Instance().OnSpecialKey(key); };
    // The returned instances are dropped; the calls are made only for what Instance() itself does.
    engine.onReshape = [] {
        LevelEditor::Instance();
        Gizmo::Instance();
    };
    engine.unlockAllLevels = UnlockAllLevels;
    engine.resetPlayerInput = [] { GameControls::GetInstance()->GetPlayerMovementInput()->Reset(); };
    // These callbacks are static members of their classes, not entries of g_EngineHooks, so a
    // search for the hook table does not find them.
    Camera::s_Footstep = [] { Player::Instance().PlayFootstep(); };
    Camera::s_IsPlayerActive = GameControls::IsPlayerActive;
    Camera::s_ClearEye = GameControls::KeepEyeClear;
    ModelMgr::s_FitVolumes = FitModelVolumes;
    MarkedLight::s_MakeBody = MakeLightBody;

    WorldHooks& world = g_WorldHooks;
    world.isCameraClipPlaying = [] { return ClipPlayer::Instance().IsPlaying(); };
    world.stopCameraClip = [] { ClipPlayer::Instance().Stop(); };
    world.isDialogPlaying = [] { return DialogPlayer::Instance().IsPlaying(); };
    world.playDialog = [](const std::string& key) { DialogPlayer::Instance().PlayLine(key); };
    world.buildAIScript = BuildAIScript;
    world.buildCameraScript = BuildCameraScript;
    world.easeCrosshair = [](float share, const glm::vec2& rate) { Crosshair::Instance().EaseTo(share, rate); };
    world.setCrosshairTexture = [](const std::string& texture) { Crosshair::Instance().SetTexture(texture); };

    // The listener is registered by address, so the object list must live as long as the manager
    // may notify it.
    GameObjMgr::Instance().AddListener(&EditorObjectList::Instance());

    EditorHooks& editor = g_EditorHooks;
    editor.levelTitles = [] {
        std::vector<std::string> titles;
        for (const auto& level : LevelManifest::Instance().m_Levels)
            titles.push_back(level.first);
        return titles;
    };
    // The active title is read at each call, so the layout goes to the level that is active then.
    editor.useLayoutFile = [](const std::string& path) { UseLayoutFile(LevelManifest::Instance().m_ActiveTitle, path); };
    editor.restartLevel = RequestLevelRestart;
    // The hook takes a reference and SaveLevelData a pointer, so from here the pointer is never
    // null.
    editor.saveLevel = [](std::vector<std::string>& failed) {
        return SaveLevelData(LevelManifest::Instance().m_ActiveTitle, &failed);
    };
    editor.createCondition = [](const std::string& name) { return TriggerFactory::Instance().CreateCondition(name); };
    editor.createOutcome = [](const std::string& name) { return TriggerFactory::Instance().CreateOutcome(name); };
    editor.knowsOutcome = [](const std::string& name) { return TriggerFactory::Instance().HasOutcome(name); };
    editor.whyNotTriggerFileName = [](const std::string& name, bool conditions) {
        return WhyNotTriggerPartFile(name, conditions);
    };
    editor.saveTriggerSet = [](int level, const std::vector<Trigger*>& triggers) {
        return SaveTriggerSet(level, triggers);
    };
    editor.aiScriptNames = [] { return ScriptNamesOf(AIScriptTable()); };
    editor.cameraScriptNames = [] { return ScriptNamesOf(CameraScriptTable()); };
    // Unlike the lambdas, this fetches the TweakBarMgr instance during the wiring.
    SetPanelBinding(&TweakBarMgr::Instance());
}
} // namespace ZENDAR
