// The level state's frame: the title-card wait, the fades, the pause and the journal, the camera, the world step in
// its fixed order, the death and end-of-level checks, and the drawing of the scene and its 2D screens.
#include "flow/states/GS_Level.h"

#include "engine/Application.h"
#include "engine/AudioMgr.h"
#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/FramePasses.h"
#include "engine/FrameTimer.h"
#include "engine/GameStateMgr.h"
#include "engine/LightMgr.h"
#include "engine/MenuCursor.h"
#include "engine/ParticleMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/TextRenderer.h"
#include "engine/UIElement.h"
#include "flow/hud/Crosshair.h"
#include "flow/hud/HUD.h"
#include "flow/menus/JournalScreen.h"
#include "flow/menus/PauseMenu.h"
#include "flow/story/ClipPlayer.h"
#include "flow/story/DialogPlayer.h"
#include "platform/GLApi.h"
#include "world/AI.h"
#include "world/Background.h"
#include "world/Companion.h"
#include "world/GameControls.h"
#include "world/PhysicsMgr.h"
#include "world/Player.h"

#include <iostream>

namespace ZENDAR
{
namespace
{
constexpr float kDuckFloor = 0.2f;
constexpr float kDuckStep = 0.005f;

// A camera clip other than a skip clip owns the screen: the HUD neither updates nor draws.
bool ClipAllowsHUD()
{
    return !ClipPlayer::Instance().IsPlaying();
}

void UpdateLightTransforms()
{
    LightMgr& lights = LightMgr::Instance();
    for (auto& light : lights.m_PointLights)
        light->UpdateTransform();
    for (auto& light : lights.m_SpotLights)
        light->UpdateTransform();
}

void TickDialog()
{
    // The lines are timed by the frame timer itself, so they keep their pace whatever the level passes as dt.
    DialogPlayer::Instance().Update(FrameTimer::Instance().GetFrameTime());
}

// What runs of the world both while it plays and while the title card waits: the camera follows the player, the
// player moves, a death and the end of the level are seen to, the companion moves, the physics steps, the hovering
// objects bob.
void UpdateWorldStep(float dt)
{
    double step = dt;
    GameControls::GetInstance()->UpdateFollowCamera();
    Player::Instance().Update(&step);
    GS_Level_CheckDeath();
    GS_Level_CheckEndOfLevel();
    Companion::Instance().Update(&step);
    PhysicsMgr::Instance().Update();
    UpdateHovers(GetHoverList(), dt);
    g_LevelFrameTime = dt;
}

void UpdateCamera(float dt, bool journalOpen)
{
    // While a clip holds the camera, it runs alone; otherwise a skip clip and a pending list get their turn first.
    if (!ClipPlayer::Instance().UpdateFrame())
        return;
    Camera& camera = Camera::Instance();
    if (!journalOpen)
        camera.UpdateIdleSway();
    camera.UpdateSmoothOrbit(dt);
    if (camera.m_ViewChanged)
        camera.UpdateView();
}
} // namespace

void GS_Level_DuckMusic()
{
    AudioMgr* audio = AudioMgr::GetInstance();
    if (audio->m_BGMDuck > kDuckFloor)
        audio->SetBGMDuck(audio->m_BGMDuck - kDuckStep);
}

void GS_Level_RestoreMusic()
{
    AudioMgr* audio = AudioMgr::GetInstance();
    if (audio->m_BGMDuck < 1.0f)
        audio->SetBGMDuck(audio->m_BGMDuck + kDuckStep);
}

void GS_Level_CheckDeath()
{
    Player& player = Player::Instance();
    if (PhysicsMgr::Instance().m_DeathFlag && !player.m_IsDead)
        player.Die();
    if (player.m_IsJustDying && player.m_IsDying)
        LevelState::Instance().m_FadeScreen.StartFade(TransitionScreen::FadeIn);
    if (player.m_IsDying && player.m_DeathTimer >= player.m_DeathDuration)
    {
        RespawnPending = true;
        GameStateMgr::Instance().m_RestartLevel = true;
    }
}

void GS_Level_CheckEndOfLevel()
{
    if (!EndOfLevelRequested)
        return;
    std::cout << "   ***   END OF LEVEL   ***   " << std::endl;
    LevelState& state = LevelState::Instance();
    state.m_LevelEnding = true;
    state.m_TitleCardScreen.SetTexture("TEX_BLACK");
    state.m_FadeScreen.StartFade(TransitionScreen::FadeIn);
    EndOfLevelRequested = false;
}

void GS_Level_UpdateWaiting(float dt)
{
    LevelState& state = LevelState::Instance();
    BackgroundSettings.m_IsSkyboxOn = state.m_SkyboxShown;
    state.m_Maps.Refresh();
    if (!Application::m_EditorMode)
    {
        UpdateWorldStep(dt);
        TickDialog();
    }
    UpdateLightTransforms();
    double step = dt;
    Crosshair::Instance().Update(&step);
    GameObjMgr& objects = GameObjMgr::Instance();
    if (objects.m_IsLevelLoaded)
    {
        std::cout << "setIsLevelLoaded(" << 0 << ")" << std::endl;
        objects.setIsLevelLoaded(false);
        objects.m_IsLevelStarted = false;
    }
}

void GS_Level_Update(float dt)
{
    LevelState& state = LevelState::Instance();
    if (!state.m_LevelBuilt)
        return;
    Application& app = Application::Instance();
    const bool editing = Application::m_EditorMode;
    double step = dt;

    if (!state.m_TitleCardPassed)
    {
        if (app.m_IsPaused)
        {
            state.m_FadeScreen.UpdateFade(0.0);
            state.m_TitleCardScreen.UpdateFade(0.0);
            state.m_StartButton.Update(0.0f);
            GS_Level_UpdateWaiting(0.0f);
            return;
        }
        // Resumed some other way, such as the pause key: that starts the level as START does.
        GS_Level_OnStart(&state.m_StartButton);
    }
    if (!editing)
    {
        state.m_FadeScreen.UpdateFade(step);
        state.m_TitleCardScreen.UpdateFade(step);
        state.m_StartButton.Update(dt);
    }
    if (state.m_LevelEnding)
    {
        const TransitionScreen& fade = state.m_FadeScreen;
        if (fade.m_fadeType == TransitionScreen::None && fade.m_mode == TransitionScreen::FadeIn)
            RequestLevelRestart();
        return;
    }

    const bool journalOpen = app.m_IsJournalOpen;
    if (journalOpen)
        JournalScreen::Instance()->Update(&step);
    else if (app.m_IsPaused)
    {
        GS_Level_DuckMusic();
        if (state.m_TitleCardPassed && !editing)
            PauseMenu::Instance()->Update(dt);
        return;
    }
    else
        GS_Level_RestoreMusic();

    UpdateCamera(dt, journalOpen);
    BackgroundSettings.m_IsSkyboxOn = state.m_SkyboxShown;
    state.m_Maps.Refresh();
    if (!editing)
    {
        UpdateWorldStep(dt);
        if (ClipAllowsHUD())
            HUD::Instance()->Update(&step);
        TickDialog();
    }
    float frame = dt;
    GameObjMgr::Instance().Update(&frame);
    UpdateLightTransforms();
    Crosshair::Instance().Update(&step);
    EndFramePass(FramePass::Update);
    ParticleMgr::GetInstance()->Update(dt);
    EndFramePass(FramePass::ParticleUpdate);
}

void GS_Level_Draw()
{
    LevelState& state = LevelState::Instance();
    if (!state.m_LevelBuilt)
        return;
    Camera& camera = Camera::Instance();
    // The objects draw the sky (BackgroundSettings) behind the opaque scene.
    ShaderMgr::Instance().UseMainProgram();
    GameObjMgr::Instance().Draw();
    LightMgr::Instance().Update(camera.m_Target);
    ParticleMgr::GetInstance()->Draw();
    EndFramePass(FramePass::ParticleDraw);
    if (ClipAllowsHUD())
        HUD::Instance()->Draw();
    DialogTextBoxes& boxes = DialogTextBoxes::Instance();
    boxes.m_first.DrawCallback();
    boxes.m_second.DrawCallback();

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE);
    if (!Application::m_EditorMode)
    {
        const Application& app = Application::Instance();
        state.m_FadeScreen.Draw();
        state.m_TitleCardScreen.Draw();
        if (app.m_IsJournalOpen)
            JournalScreen::Instance()->Draw();
        else if (app.m_IsPaused)
            PauseMenu::Instance()->Draw();
        // START goes over the pause menu that the title card's pause shows, or the menu would hide the one button
        // that leaves the card.
        state.m_StartButton.Draw();
    }
    if (MenuCursor* cursor = GetMenuCursor(); cursor->m_sprite)
        cursor->m_sprite->Draw();
    glDepthMask(GL_TRUE);
    camera.m_ViewChanged = camera.m_ProjectionChanged = false;
    EndFramePass(FramePass::TwoD);
}
} // namespace ZENDAR
