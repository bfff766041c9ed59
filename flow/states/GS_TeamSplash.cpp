#include "flow/states/GS_TeamSplash.h"

#include "engine/AudioMgr.h"
#include "engine/Camera.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/ModelMgr.h"
#include "engine/ScreenLayout.h"
#include "engine/TextureMgr.h"
#include "engine/TransitionScreen.h"
#include "engine/UIElement.h"
#include "engine/UIRenderer.h"
#include "flow/level/LevelManifest.h"

#include <iostream>

namespace ZENDAR
{
namespace
{
constexpr float kFadeStart = 1.5f; // seconds into the state when the picture starts fading out
constexpr float kMinimumTime = 3.0f;
// The splash waits out its minimum time after the list has loaded: the loading time is logged once, not every
// frame of that wait.
bool g_LoadingTimeLogged = false;
} // namespace

TransitionScreen& TeamSplashScreen()
{
    static TransitionScreen screen;
    return screen;
}

float& TeamSplashTime()
{
    static float seconds = 0.0f;
    return seconds;
}

void GS_TeamSplash_Load()
{
    TextureMgr::Instance().setInterweaveList("Resources\\Config\\Texture2DFileList2.txt");
    if (LevelManifest::Instance().Load(LevelManifest::kPath))
        std::cout << "Levels manifest loaded successfully." << std::endl;
    // The dialog files load level by level: nothing to load here, so nothing to report.
    ModelMgr::Instance().LoadModels("Resources\\Config\\ModelFileList_NonPrimitives.txt");
    AudioMgr* audio = AudioMgr::GetInstance();
    audio->m_BGMVolume = audio->m_SFXVolume = 1.0f;
    audio->m_BGMMuted = audio->m_SFXMuted = false;
    if (audio->Init())
        std::cout << "Audios loaded successfully." << std::endl;
}

void GS_TeamSplash_Init()
{
    Camera::Instance().Reset();
    g_LoadingTimeLogged = false;
    TransitionScreen& screen = TeamSplashScreen();
    screen.InitStill("TEX_BLACK", 1.5f);
    screen.SetTexture("TEX_TEAMSPLASH");
    // At the picture's own pixel size on the configured window; without the picture the scale stays (1, 1).
    SizeFromTexture(screen);
}

void GS_TeamSplash_Update(float dt)
{
    float& elapsed = TeamSplashTime();
    elapsed += dt;
    TextureMgr& textures = TextureMgr::Instance();
    bool leaving = false;
    if (textures.IsInterweaveListEmpty())
    {
        if (!g_LoadingTimeLogged)
            std::cout << "Interweave loading time: " << textures.m_InterweaveTime << std::endl;
        g_LoadingTimeLogged = true;
        leaving = elapsed >= kMinimumTime || IsSkipInput();
        if (leaving)
            GameStateMgr::Instance().RequestState(GS_MAINMENU);
    }
    else
        textures.LoadNextInterweaveTexture();

    TransitionScreen& screen = TeamSplashScreen();
    screen.UpdateFade(dt);
    // While loading goes on, the fade-out starts over each time it ends. Not in the last frame, though: the
    // picture would flash back at full opacity just before the menu.
    if (!leaving && elapsed >= kFadeStart && screen.m_fadeType == TransitionScreen::None)
        screen.StartFade(TransitionScreen::FadeOut);
}

void GS_TeamSplash_Draw()
{
    TeamSplashScreen().Draw();
}

void GS_TeamSplash_Free()
{
    TransitionScreen& screen = TeamSplashScreen();
    screen.Free();
}
} // namespace ZENDAR
