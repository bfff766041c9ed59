#include "FrameLoop.h"

#include "engine/Application.h"
#include "engine/AudioMgr.h"
#include "engine/Camera.h"
#include "engine/DebugBar.h"
#include "engine/EngineHooks.h"
#include "engine/FramePasses.h"
#include "engine/FrameTimer.h"
#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/InputResponseSet.h"
#include "engine/InputState.h"
#include "engine/MenuCursor.h"
#include "engine/TextRenderer.h"
#include "platform/GLApi.h"
#include "platform/SystemServices.h"
#include "platform/TweakBar.h"

#include <cstdlib>

namespace ZENDAR
{
double g_DeltaTime = 0.0;
double g_FPS = 0.0;
float g_LevelFrameTime = 0.0f;

void ApplyFocus(GameStateMgr& states, bool foreground)
{
    AudioMgr* audio = AudioMgr::GetInstance();
    Application& app = Application::Instance();
    // The focus is lost once: what was held is let go on that frame, not on every frame in the background.
    static bool wasForeground = true;
    if (!foreground && wasForeground)
        InputState::Instance().Reset();
    wasForeground = foreground;
    if (!foreground)
    {
        audio->MuteAll(true);
        if (!app.m_IsPaused)
            audio->m_SavedBGMVolume = audio->m_BGMVolume;
        if (states.m_FrameState == GS_LEVEL)
            app.Pause();
    }
    else if (!Application::m_IsMutedByPlayer)
    {
        audio->MuteAll(false);
    }
}

namespace
{
// TOVALINE_QUIT_AFTER_FRAMES=n asks for the quit state after n frames, the way the game's own quit does, so
// scripted runs (smoke tests, profiling) end through the normal shut-down. Unset or not a positive number: never.
long QuitAfterFrames()
{
    static const long frames = [] {
        const char* text = std::getenv("TOVALINE_QUIT_AFTER_FRAMES");
        if (!text)
            return 0L;
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        return end != text && n > 0 ? n : 0L;
    }();
    return frames;
}

void UpdateFocus(GameStateMgr& states)
{
    ApplyFocus(states, PLATFORM::IsGameWindowForeground());
}

void PlaceMenuCursor()
{
    MenuCursor* cursor = GetMenuCursor();
    if (!cursor->m_sprite)
        return;
    const GLUTWindow& window = GLUTWindow::Instance();
    const InputState& input = InputState::Instance();
    const float w = static_cast<float>(window.m_WinWidth), h = static_cast<float>(window.m_WinHeight);
    cursor->m_sprite->m_screenPosition = glm::vec2((input.m_MouseX + 10.0f) / w, (h - input.m_MouseY - 10.0f) / h);
    cursor->m_sprite->m_isDirty = true;
    cursor->m_sprite->Update(static_cast<float>(g_DeltaTime));
}
} // namespace

void DisplayCallback()
{
    GameStateMgr& states = GameStateMgr::Instance();
    if (!states.RunPendingChanges())
    {
        // GLUT runs the close step when it takes the window down, then ends the main loop.
        static bool destroyed = false;
        if (!destroyed)
        {
            destroyed = true;
            glutDestroyWindow(GLUTWindow::Instance().m_WindowID);
        }
        return;
    }

    UpdateFocus(states);
    states.m_FrameState = states.m_CurrentState;

    EngineHooks::Run(g_EngineHooks.editorUpdate);
    UpdateFMOD();

    states.CallUpdate(Application::Instance().m_EditorMode ? 0.0f : static_cast<float>(g_DeltaTime));
    PlaceMenuCursor();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // The stencil, which nothing draws with, is cleared with the depth it shares each pixel's word with: the
    // software renderer clears the depth alone word by word, keeping the stencil bits, at a tenth of a frame's work.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    states.CallDraw();

    FrameTimer& timer = FrameTimer::Instance();
    timer.Update();
    g_DeltaTime = timer.GetFrameTime();
    g_FPS = timer.GetFrameRate();

    if (states.m_FrameState == GS_LEVEL)
    {
        UpdateDebugBarDisplay(DebugBar::Instance());
        if (DebugBar::Instance().m_Display)
        {
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            TwDraw();
        }
    }
    HandleReleasedGlobalKeys();
    if (states.m_FrameState == GS_LEVEL)
    {
        HandleGlobalKeys();
        if (g_CurrentInputResponseSet)
            g_CurrentInputResponseSet->Update(static_cast<float>(g_DeltaTime));
    }

    glutSwapBuffers();
    EndFramePass(FramePass::Swap);
    InputState::Instance().EndFrame();

    static long frames = 0;
    if (QuitAfterFrames() > 0 && ++frames == QuitAfterFrames())
        states.RequestState(GS_QUIT);
}

void ReshapeCallback(int, int)
{
    const GLUTWindow& window = GLUTWindow::Instance();
    glViewport(0, 0, window.m_WinWidth, window.m_WinHeight);
    Camera& camera = Camera::Instance();
    camera.SetPerspective(window.m_WinWidth, window.m_WinHeight);
    camera.SetOrtho(window.m_WinWidth, window.m_WinHeight);
    TwWindowSize(window.m_WinWidth, window.m_WinHeight);
    // The full-screen switch of the options changes the width in the middle of a level.
    TextRenderer::SetDialogWindowWidth(window.m_WinWidth);
    EngineHooks::Run(g_EngineHooks.onReshape);
}
} // namespace ZENDAR
