// Drives the GLUT input callbacks as X11 delivers events, with the modifiers, the panels and the current input mode
// under the test's control.
#pragma once

#include "engine/GameStateMgr.h"
#include "engine/InputResponseSet.h"
#include "engine/InputState.h"
#include "engine/Notification.h"
#include "platform/GLApi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace inputtest
{
// What GLUT reports as the modifiers of the event being delivered, and whether a panel takes events.
struct World
{
    int modifiers = 0;
    bool panelTakesKeys = false;
    bool panelTakesButtons = false;
    bool panelTakesMotion = false;
    bool panelTakesWheel = false;
};
inline World& TheWorld()
{
    static World world;
    return world;
}

// Records what reaches the input mode.
class RecordingMode : public ZENDAR::InputResponseSet
{
public:
    void OnPassiveMouseMove(int, int) override { ++passiveMoves; }
    void OnMouseWheel(int, int, int, int) override { ++wheels; }
    void OnMouseButton(int, int, int, int) override { ++buttons; }
    void OnMouseDrag(int, int) override { ++drags; }
    void HandleKeys() override { ++handleKeys; }
    void OnSpecialKey(int, int, int) override {}
    void Leave() override {}
    void Enter() override {}
    void RequestApply() override {}
    void Update(float) override {}
    int passiveMoves = 0, wheels = 0, buttons = 0, drags = 0, handleKeys = 0;
};

// Records the names of the notifications it gets, and where they came from.
class RecordingListener : public ZENDAR::IListener
{
public:
    void OnNotify(ZENDAR::INotification* n) override
    {
        names.push_back(n->GetName());
        sources.push_back(n->GetSource());
    }
    std::vector<std::string> names;
    std::vector<void*> sources;
};

// Puts the input state, the input mode and the frame state in a known place for each test, and back afterwards.
class InputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TheWorld() = World();
        ZENDAR::InputState& input = ZENDAR::InputState::Instance();
        ZENDAR::InputHooks hooks = ZENDAR::DefaultInputHooks();
        hooks.getModifiers = [] { return TheWorld().modifiers; };
        hooks.panelKeyboard = [](unsigned char, int, int) { return TheWorld().panelTakesKeys ? 1 : 0; };
        hooks.panelMouseButton = [](int, int, int, int) { return TheWorld().panelTakesButtons ? 1 : 0; };
        hooks.panelMouseMotion = [](int, int) { return TheWorld().panelTakesMotion ? 1 : 0; };
        hooks.panelMouseWheel = [](int, int, int, int) { return TheWorld().panelTakesWheel ? 1 : 0; };
        hooks.capsLockOn = [] { return false; };
        input.m_Hooks = hooks;
        input.Init();
        input.Reset();
        input.m_Shift = input.m_Ctrl = input.m_Alt = input.m_CapsLock = false;
        input.m_MouseX = input.m_MouseY = 0.0f;
        for (bool& b : input.m_PanelHasButton)
            b = false;
        input.EndFrame();
        m_Mode = RecordingMode();
        m_SavedMode = ZENDAR::g_CurrentInputResponseSet;
        ZENDAR::g_CurrentInputResponseSet = &m_Mode;
        ZENDAR::GameStateMgr& states = ZENDAR::GameStateMgr::Instance();
        m_SavedFrameState = states.m_FrameState;
        // In a level the key callbacks leave the global keys to the frame loop, so key tests see keys alone.
        states.m_FrameState = ZENDAR::GS_LEVEL;
    }
    void TearDown() override
    {
        ZENDAR::g_CurrentInputResponseSet = m_SavedMode;
        ZENDAR::GameStateMgr::Instance().m_FrameState = m_SavedFrameState;
        ZENDAR::InputState& input = ZENDAR::InputState::Instance();
        input.Init();
        input.Reset();
        input.m_Hooks = ZENDAR::DefaultInputHooks();
    }

    static ZENDAR::InputState& Input() { return ZENDAR::InputState::Instance(); }
    static void KeyDown(unsigned char key, int modifiers = 0)
    {
        TheWorld().modifiers = modifiers;
        ZENDAR::KeyboardCallback(key, 10, 10);
    }
    static void KeyUp(unsigned char key, int modifiers = 0)
    {
        TheWorld().modifiers = modifiers;
        ZENDAR::KeyboardUpCallback(key, 10, 10);
    }
    static void Special(int key, int modifiers = 0)
    {
        TheWorld().modifiers = modifiers;
        ZENDAR::SpecialCallback(key, 10, 10);
    }
    static void Button(int button, int state, int x = 50, int y = 60)
    {
        TheWorld().modifiers = 0;
        ZENDAR::MouseCallback(button, state, x, y);
    }
    static void EndFrame() { Input().EndFrame(); }

    RecordingMode m_Mode;

private:
    ZENDAR::InputResponseSet* m_SavedMode = nullptr;
    int m_SavedFrameState = 0;
};
} // namespace inputtest
