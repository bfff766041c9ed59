#include <gtest/gtest.h>

#include "engine/DebugBar.h"
#include "engine/InputState.h"

using namespace ZENDAR;

// The panels' key acts on its release, once: held or pressed it changes nothing.
TEST(DebugBarKey, ReleaseFlipsTheDisplayFlag)
{
    DebugBar bar;
    InputState& input = InputState::Instance();
    struct Case
    {
        bool now, before, displayAfter;
    };
    const Case steps[] = {
        {true, false, false},  // pressed
        {true, true, false},   // held
        {false, true, true},   // released: shown
        {false, false, true},  // up
        {false, true, false},  // released again: hidden
    };
    for (const Case& step : steps)
    {
        input.m_Keys[DEBUG_BAR_KEY] = step.now;
        input.m_PrevKeys[DEBUG_BAR_KEY] = step.before;
        UpdateDebugBarDisplay(bar);
        EXPECT_EQ(bar.m_Display, step.displayAfter);
    }
    input.m_Keys[DEBUG_BAR_KEY] = input.m_PrevKeys[DEBUG_BAR_KEY] = false;
}
