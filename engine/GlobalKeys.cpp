// The keys that work in every state, and the shared skip test of the splash and intro screens.
#include "engine/Application.h"
#include "engine/AudioMgr.h"
#include "engine/EngineHooks.h"
#include "engine/GameStateMgr.h"
#include "engine/InputResponseSet.h"
#include "engine/InputState.h"
#include "platform/MessageBox.h"

namespace ZENDAR
{
namespace
{
const unsigned char kEscape = 27;
const unsigned char kUnlockAllKey = 'l';
} // namespace

void HandleGlobalKeys()
{
    InputState& input = InputState::Instance();
    // Called from the frame loop and from key presses; the edges of one frame are acted on once, or the player would
    // walk twice per frame whenever a key went down.
    if (input.m_GlobalKeysFrame == input.m_FrameCount)
        return;
    input.m_GlobalKeysFrame = input.m_FrameCount;

    const Application& app = Application::Instance();
    if ((!app.m_IsPaused || app.m_EditorMode) && g_CurrentInputResponseSet)
        g_CurrentInputResponseSet->HandleKeys();
}

void HandleReleasedGlobalKeys()
{
    InputState& input = InputState::Instance();
    // Once per frame from the frame loop, in every state: a release is seen whether or not another key goes down
    // in its frame, and whatever order the frame's events came in, and it is acted on once.
    if (input.m_ReleasedKeysFrame == input.m_FrameCount)
        return;
    input.m_ReleasedKeysFrame = input.m_FrameCount;

    GameStateMgr& states = GameStateMgr::Instance();
    Application& app = Application::Instance();

    if (app.m_EditorMode)
    {
        if (input.IsKeyReleased(kEscape) &&
            MessageBoxA(nullptr, "Are you sure you want to exit?\n Changes will NOT be saved!", "Confirm Quit",
                        MB_YESNOCANCEL) == IDYES)
        {
            input.m_Listeners.clear();
            states.RequestState(GS_QUIT);
        }
    }
    else if (input.IsKeyReleased(kEscape) && states.m_FrameState == GS_LEVEL)
    {
        AudioMgr* audio = AudioMgr::GetInstance();
        if (!app.m_IsPaused)
            audio->m_SavedBGMVolume = audio->m_BGMVolume;
        // With the journal open, Esc belongs to the journal.
        if (!app.m_IsJournalOpen)
        {
            if (app.m_IsPaused)
                app.Resume();
            else
                app.Pause();
        }
    }

    if (input.IsKeyReleased(kUnlockAllKey))
        EngineHooks::Run(g_EngineHooks.unlockAllLevels);
}

bool IsSkipInput()
{
    const InputState& input = InputState::Instance();
    return input.IsKeyPressed(' ') || input.IsKeyPressed(kEscape) || input.IsKeyPressed('\r') || input.m_LeftButton ||
           input.m_RightButton;
}
} // namespace ZENDAR
