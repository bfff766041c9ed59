// Runs the menu screens without a window: a 1440 x 900 reference window, the pointer and the keys driven frame by
// frame through the input state, and the audio manager over the silent sound layer with a few real sounds.
#pragma once

#include "engine/AudioMgr.h"
#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/UIBase.h"
#include "engine/UIElement.h"
#include "engine/UIRenderer.h"
#include "flow/menus/LevelSelectScreen.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace menutest
{
class MenuTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZENDAR::GLUTWindow& window = ZENDAR::GLUTWindow::Instance();
        m_saved[0] = window.m_WinWidth;
        m_saved[1] = window.m_WinHeight;
        m_saved[2] = window.m_InitialWidth;
        m_saved[3] = window.m_InitialHeight;
        window.m_WinWidth = window.m_InitialWidth = 1440;
        window.m_WinHeight = window.m_InitialHeight = 900;
        ZENDAR::InputState::Instance().Reset();
        ZENDAR::GameStateMgr& states = ZENDAR::GameStateMgr::Instance();
        states.m_CurrentState = states.m_NextState = states.m_PreviousState = ZENDAR::GS_MAINMENU;
        states.m_RestartLevel = false;
        UseHome(std::make_unique<TempHome>());
    }
    void TearDown() override
    {
        UseHome(nullptr);
        ZENDAR::GLUTWindow& window = ZENDAR::GLUTWindow::Instance();
        window.m_WinWidth = m_saved[0];
        window.m_WinHeight = m_saved[1];
        window.m_InitialWidth = m_saved[2];
        window.m_InitialHeight = m_saved[3];
        ZENDAR::InputState::Instance().Reset();
        ZENDAR::GameStateMgr& states = ZENDAR::GameStateMgr::Instance();
        states.m_CurrentState = states.m_NextState = states.m_PreviousState = 0;
        states.m_RestartLevel = false;
        StopAudio();
    }

    // The silent sound layer on a clock of the test's own, with the fixture sounds and the menus' two sounds in the
    // one audio manager the screens use, at the start-up volumes.
    void StartAudio()
    {
        FMOD::System* system = nullptr;
        FMOD_System_Create(&system);
        system->setOutput(FMOD_OUTPUTTYPE_NOSOUND);
        system->setClock([this] { return m_now; });
        ASSERT_EQ(system->init(32, FMOD_INIT_NORMAL, nullptr), FMOD_OK);
        ZENDAR::g_FMODSystem = system;
        ZENDAR::AudioMgr* audio = ZENDAR::AudioMgr::GetInstance();
        audio->m_BGMVolume = audio->m_SFXVolume = 1.0f;
        audio->m_BGMMuted = audio->m_SFXMuted = false;
        const std::string fixtures = std::string(TOVALINE_FIXTURES_DIR) + "/audio/";
        testing::internal::CaptureStdout();
        audio->LoadSoundList(fixtures + "AudioFileList.xml", fixtures);
        testing::internal::GetCapturedStdout();
    }
    void StopAudio()
    {
        ZENDAR::AudioMgr* audio = ZENDAR::AudioMgr::GetInstance();
        // The records die with the sound layer: nothing may reach them afterwards.
        audio->m_Sounds.clear();
        audio->m_BGMMuted = audio->m_SFXMuted = false;
        ZENDAR::ReleaseFMOD();
    }
    // The volume the channel of id's last play has, or -1 without a live channel.
    static float ChannelVolume(const char* id)
    {
        const ZENDAR::SoundEntry* entry = ZENDAR::AudioMgr::GetInstance()->FindSound(id);
        float volume = -1.0f;
        if (!entry || !entry->record->channel || entry->record->channel->getVolume(&volume) != FMOD_OK)
            return -1.0f;
        return volume;
    }

    // One frame: the callback (the screens' updates), then the frame's end as the frame loop does it.
    static void Frame(const std::function<void()>& update)
    {
        update();
        ZENDAR::InputState::Instance().EndFrame();
    }
    // The pointer over the centre of a widget (where its element goes at the widget's next layout).
    static void PointAt(const ZENDAR::UIBase& widget)
    {
        const ZENDAR::GLUTWindow& window = ZENDAR::GLUTWindow::Instance();
        ZENDAR::InputState& input = ZENDAR::InputState::Instance();
        input.m_MouseX = widget.m_position.x * window.m_WinWidth + static_cast<float>(window.m_WinWidth / 2);
        input.m_MouseY = static_cast<float>(window.m_WinHeight / 2) - widget.m_position.y * window.m_WinHeight;
    }
    static void PointAtPixel(float x, float y)
    {
        ZENDAR::InputState::Instance().m_MouseX = x;
        ZENDAR::InputState::Instance().m_MouseY = y;
    }
    // A player's click: the pointer comes over the widget, the left button goes down and comes up, a frame each.
    static void Click(const ZENDAR::UIBase& widget, const std::function<void()>& update)
    {
        PointAt(widget);
        Frame(update);
        ZENDAR::InputState::Instance().m_LeftButton = true;
        Frame(update);
        ZENDAR::InputState::Instance().m_LeftButton = false;
        Frame(update);
    }
    // Esc pressed in one frame and released in the next.
    static void PressEscape(const std::function<void()>& update)
    {
        ZENDAR::InputState::Instance().OnKeyDown(27);
        Frame(update);
        ZENDAR::InputState::Instance().OnKeyUp(27);
        Frame(update);
    }

    // Every menu test reads and writes the save file in a home of its own, never among the user's saves. The screen
    // keeps the save folder it found, so it looks again in each new home.
    void UseHome(std::unique_ptr<TempHome> home)
    {
        m_home = std::move(home);
        ZENDAR::LevelSelectScreen::Instance()->m_saveDir.clear();
    }

    std::unique_ptr<TempHome> m_home;
    double m_now = 10.0;
    int m_saved[4] = {};
};
} // namespace menutest
