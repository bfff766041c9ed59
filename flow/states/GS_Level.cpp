// The level state's way in and out: Load and Unload make and remove its three screens, Init builds a level and Free
// takes it down again. The frame's work is in GS_LevelUpdate.cpp.
#include "flow/states/GS_Level.h"

#include "engine/Application.h"
#include "engine/AudioMgr.h"
#include "engine/Camera.h"
#include "engine/FrameTimer.h"
#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/MenuCursor.h"
#include "engine/ParticleMgr.h"
#include "engine/ScreenLayout.h"
#include "engine/TextRenderer.h"
#include "engine/UIElement.h"
#include "flow/hud/Crosshair.h"
#include "flow/hud/HUD.h"
#include "flow/level/LevelData.h"
#include "flow/level/LevelManifest.h"
#include "flow/menus/ConfirmationScreen.h"
#include "flow/menus/ControlsMenu.h"
#include "flow/menus/JournalScreen.h"
#include "flow/menus/LevelSelectScreen.h"
#include "flow/menus/MenuButtons.h"
#include "flow/menus/OptionsMenu.h"
#include "flow/menus/PauseMenu.h"
#include "flow/states/LevelLoad.h"
#include "flow/story/ClipPlayer.h"
#include "flow/story/LevelDialogAndScripts.h"
#include "platform/GLApi.h"
#include "world/Background.h"
#include "world/Baka.h"
#include "world/Environment.h"
#include "world/GameControls.h"
#include "world/LevelNames.h"
#include "world/PHYComponent.h"
#include "world/PhysicsMgr.h"
#include "world/Player.h"

#include <iostream>

namespace ZENDAR
{

namespace
{
constexpr float kFadeSeconds = 2.0f;

void LogVector(const char* label, const glm::vec3& v)
{
    std::cout << label << "(" << v.x << ", " << v.y << ", " << v.z << ")" << std::endl;
}

// The level is running from here on, as a click on START makes it: the button goes and the level-start triggers
// may fire.
void LeaveTitleCard()
{
    LevelState& state = LevelState::Instance();
    state.m_TitleCardPassed = true;
    state.m_StartButton.Hide();
    GameObjMgr::Instance().m_IsLevelStarted = true;
}
} // namespace

LevelState& LevelState::Instance()
{
    static LevelState state;
    return state;
}

void LevelMapCopies::Refresh()
{
    const GameObjMgr& objects = GameObjMgr::Instance();
    m_Environments = objects.m_EnvironmentMap;
    m_Interactables = objects.m_InteractableMap;
    m_Props = objects.m_PropMap;
    m_Triggers = objects.m_TriggerMap;
}

void LevelMapCopies::Clear()
{
    m_Environments.clear();
    m_Interactables.clear();
    m_Props.clear();
    m_Triggers.clear();
}

std::string TitleCardTexture(const std::string& title)
{
    if (title == "TEST LEVEL" || title == "END_OF_LEVEL")
        return "TEX_BLACK";
    return "TEX_" + LevelCode(title);
}

void GS_Level_Load()
{
    ParticleMgr::GetInstance()->LoadEffects();
    LevelState& state = LevelState::Instance();
    state.m_FadeScreen.InitStill("TEX_BLACK", kFadeSeconds);
    state.m_FadeScreen.SetTexture("TEX_FSBLACK");
    state.m_TitleCardScreen.InitStill("TEX_BLACK", kFadeSeconds);
    state.m_StartButton.Setup(glm::vec3(0.43f, -0.35f, 0.0f), glm::vec2(0.08375f, 0.125f), 1.0f, 1.0f,
                              "TEX_BTN_START_OFF", OnButtonHover, GS_Level_OnStart);
    state.m_StartButton.m_textureOff = "TEX_BTN_START_OFF";
    state.m_StartButton.m_textureOn = "TEX_BTN_START_ON";
    // A checkpoint belongs to the level it was taken in: kept past a return to the menu, it would start the next
    // level at the old level's checkpoint, without its title card, under the black card screen.
    Player::Instance().m_HasCheckpoint = false;
}

void GS_Level_ShowTitleCard(const std::string& title)
{
    LevelState& state = LevelState::Instance();
    const std::string texture = TitleCardTexture(title);
    state.m_TitleCardScreen.SetTexture(texture);
    SizeFromTexture(state.m_TitleCardScreen);
    state.m_TitleCardPassed = false;
    state.m_TitleCardScreen.StartFade(TransitionScreen::FadeOut);
    state.m_FadeScreen.StartFade(TransitionScreen::FadeOut);
    state.m_StartButton.Show();
    Application::Instance().Pause();
    AudioMgr::GetInstance()->Play("SFX_BELL", 0);
}

void GS_Level_OnStart(UIButton*)
{
    LeaveTitleCard();
    Application::Instance().Resume();
}

void GS_Level_Init()
{
    std::cout << "\n\n" << "   ***   GS_Level_Init()   ***   " << std::endl;
    LevelState& state = LevelState::Instance();
    GameStateMgr& states = GameStateMgr::Instance();
    GameObjMgr& objects = GameObjMgr::Instance();
    Player& player = Player::Instance();
    Camera& camera = Camera::Instance();
    const GLUTWindow& window = GLUTWindow::Instance();
    const bool editing = Application::m_EditorMode;

    glutSetCursor(GLUT_CURSOR_NONE);
    if (MenuCursor* cursor = GetMenuCursor(); cursor->m_sprite)
        cursor->m_sprite->m_isVisible = false;
    LevelSelectScreen::Instance()->Layout();
    PauseMenu::Instance()->Init();
    Crosshair::Instance().Init();
    Application::Instance().Resume();
    JournalScreen::Instance()->Init();
    states.m_RestartLevel = false;
    state.m_LevelEnding = false;
    // A level change to the credits raises the request too, and leaves the level before it is consumed; the next
    // level entered would otherwise start fading out as soon as it ran.
    EndOfLevelRequested = false;
    camera.Reset();
    GLUTWindow::WarpPointerToCentre();
    player.Reset();

    const std::string& title = LevelTitleAt(objects.m_CurrentLevel);
    LevelManifest& manifest = LevelManifest::Instance();
    LevelData* level = manifest.Find(title);
    if (level == nullptr)
    {
        std::cout << "GS_Level_Init(): the level manifest " << LevelManifest::kPath << " has no level \"" << title
                  << "\"; back to the main menu." << std::endl;
        state.m_LevelBuilt = false;
        RespawnPending = false;
        states.RequestState(GS_MAINMENU);
        return;
    }
    manifest.m_ActiveTitle = title;
    manifest.m_ActiveLevel = level;
    initLevel(level);
    if (objects.m_LayoutLacksPlayer)
    {
        // Without its Player the level would run its triggers around nobody, its exit first among them. A layout
        // that did not load at all still starts (empty, to be built in the editor); this one says it is complete.
        std::cout << "GS_Level_Init(): " << LayoutFileOf(title, *level) << " places no object of the ClassName \""
                  << Player::kClassName << "\"; level \"" << title << "\" cannot be played; back to the main menu."
                  << std::endl;
        state.m_LevelBuilt = false;
        RespawnPending = false;
        states.RequestState(GS_MAINMENU);
        return;
    }

    PhysicsMgr& physics = PhysicsMgr::Instance();
    physics.m_Interactables = &state.m_Maps.m_Interactables;
    physics.m_Props = &state.m_Maps.m_Props;
    physics.m_Environments = &state.m_Maps.m_Environments;
    physics.m_Triggers = &state.m_Maps.m_Triggers;
    physics.m_Accumulator = 0.0;
    physics.m_LastTime = FrameTimer::Instance().GetElapsedTime();

    if (!objects.m_Backgrounds.empty() && objects.m_Backgrounds.front())
    {
        BackgroundSettings = *objects.m_Backgrounds.front();
        state.m_SkyboxShown = BackgroundSettings.m_IsSkyboxOn;
    }
    player.Reset();
    InputState::Instance().AddListener(&player);
    GameControls::GetInstance()->LookAtPoint(player.m_PHYComponent->m_Position + glm::vec3(0.0f, 0.0f, 1.0f));
    if (RespawnPending)
    {
        std::cout << "Respawning" << std::endl;
        player.Respawn();
        RespawnPending = false;
    }
    else
        std::cout << "Not respawning" << std::endl;
    camera.alpha = camera.m_TargetAlpha = level->facingAngle;
    LogVector("Player's position: ", player.m_PHYComponent->m_Position);
    LogVector("Player's lookAt: ", player.m_LookAt);

    DialogTextBoxes& boxes = DialogTextBoxes::Instance();
    boxes.m_first.Init();
    boxes.m_second.Init();
    boxes.m_windowWidth = window.m_WinWidth;
    ClipPlayer::Instance().ResetForLevel();
    Baka::Instance().Reset();
    LoadLevelDialogAndScripts();

    if (player.m_HasCheckpoint)
    {
        state.m_FadeScreen.StartFade(TransitionScreen::FadeOut);
        // A respawn starts the level as START does; without the level-started flag the triggers that wait for the
        // start (its music, its set-up) would never run again in this level.
        LeaveTitleCard();
    }
    else
        GS_Level_ShowTitleCard(title);
    Environment::SetAutoUpdate(!editing);
    std::cout << "setIsLevelLoaded(" << 1 << ")" << std::endl;
    objects.setIsLevelLoaded(true);
    const int index = objects.m_CurrentLevel;
    JournalScreen::Instance()->LoadPages(JournalFilePath(index));
    // Only the game's levels open levels: the test level would otherwise open every one of them.
    LevelSelectScreen* progress = LevelSelectScreen::Instance();
    if (index >= 0 && index < kLevelCount && progress->m_unlockedCount < static_cast<unsigned int>(index + 1))
    {
        progress->m_unlockedCount = static_cast<unsigned int>(index + 1);
        progress->SaveUnlockedCount();
    }
    // From the first frame on the physics walks this level's objects, never the deleted ones of the level before.
    state.m_Maps.Refresh();
    state.m_LevelBuilt = true;
    std::cout << "GS_Level_Init() success!" << "\n" << std::endl;
}

void GS_Level_Free()
{
    std::cout << "\n\n" << "   ***   GS_Level_Free()   ***   " << std::endl;
    HUD::DeleteInstance();
    AudioMgr::GetInstance()->Stop("BGM_LEVEL");
    // Everything Init laid out goes again, or each restart (every death) would leave a level's worth of images.
    PauseMenu::Instance()->Free();
    Crosshair::Instance().Free();
    JournalScreen::Instance()->Free();
    LevelSelectScreen::Instance()->Free();
    ConfirmationScreen::Instance()->Free();
    ControlsMenu::Instance()->Free();
    OptionsMenu::Instance()->Free();
    Player::Instance().ClearListeners();
    PhysicsMgr& physics = PhysicsMgr::Instance();
    physics.m_Listener = nullptr;
    physics.m_Accumulator += FrameTimer::Instance().GetElapsedTime() - physics.m_LastTime;
    LevelState& state = LevelState::Instance();
    state.m_Maps.Clear();
    freeLevel();
    state.m_LevelBuilt = false;
    std::cout << "   ***   GS_Level_Free()end   ***   " << std::endl;
}

void GS_Level_Unload()
{
    LevelState& state = LevelState::Instance();
    state.m_StartButton.Free();
    state.m_TitleCardScreen.Free();
    state.m_FadeScreen.Free();
}
} // namespace ZENDAR
