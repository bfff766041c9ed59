#include <gtest/gtest.h>

#include "editor/LevelEditor.h"
#include "engine/Application.h"
#include "engine/FrameTimer.h"
#include "platform/SystemServices.h"
#include "world/PhysicsMgr.h"

using namespace ZENDAR;

namespace
{
class Pausing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_App.m_IsPaused = m_App.m_IsJournalOpen = false;
        LevelEditor::Instance().m_EditorMode = false;
        // The clock stands at the last timer reading; the physics last looked 3 s before it.
        m_Physics.m_Accumulator = 0.0;
        m_Physics.m_LastTime = FrameTimer::Instance().GetElapsedTime() - 3.0;
    }
    void TearDown() override { LevelEditor::Instance().m_EditorMode = false; }

    Application m_App;
    PhysicsMgr& m_Physics = PhysicsMgr::Instance();
};

TEST_F(Pausing, AddsTheUnsimulatedTimeOnceHoweverOftenItIsAsked)
{
    // The frame loop asks on every frame the window spends in the background.
    for (int frame = 0; frame < 5; ++frame)
        m_App.Pause();
    EXPECT_TRUE(m_App.m_IsPaused);
    EXPECT_DOUBLE_EQ(m_Physics.m_Accumulator, 3.0);
}

TEST_F(Pausing, ResumeKeepsThePausedTimeOutOfTheBacklog)
{
    m_App.Pause();
    m_App.Resume();
    EXPECT_FALSE(m_App.m_IsPaused);
    EXPECT_DOUBLE_EQ(m_Physics.m_LastTime, FrameTimer::Instance().GetElapsedTime());
    m_App.Pause();
    EXPECT_DOUBLE_EQ(m_Physics.m_Accumulator, 3.0);
}

TEST_F(Pausing, EditorModeNeitherPausesNorOpensTheJournalButStillClears)
{
    LevelEditor::Instance().m_EditorMode = true;
    m_App.Pause();
    m_App.OpenJournal();
    EXPECT_FALSE(m_App.m_IsPaused);
    EXPECT_FALSE(m_App.m_IsJournalOpen);
    EXPECT_DOUBLE_EQ(m_Physics.m_Accumulator, 0.0);

    m_App.m_IsPaused = m_App.m_IsJournalOpen = true;
    m_App.CloseJournal();
    EXPECT_FALSE(m_App.m_IsPaused);
    EXPECT_FALSE(m_App.m_IsJournalOpen);
    m_App.m_IsPaused = true;
    m_App.Resume();
    EXPECT_FALSE(m_App.m_IsPaused);
}

TEST_F(Pausing, AJournalOpenedFromThePauseClosesIntoTheRunningGame)
{
    m_App.Pause();
    m_App.OpenJournal();
    EXPECT_TRUE(m_App.m_IsPaused);
    EXPECT_TRUE(m_App.m_IsJournalOpen);
    m_App.CloseJournal();
    EXPECT_FALSE(m_App.m_IsPaused);
    EXPECT_FALSE(m_App.m_IsJournalOpen);
}

// Under an X server without a window manager the keys follow the pointer: the window counts as in front exactly
// while the pointer is over it.
TEST(Foreground, FollowsThePointerWhenTheServerHasNoFocusOfItsOwn)
{
    if (!PLATFORM::KeyboardFollowsPointer())
        GTEST_SKIP() << "a window manager keeps the focus on this display";
    glutWarpPointer(20, 20);
    EXPECT_TRUE(PLATFORM::IsGameWindowForeground());
    glutWarpPointer(700, 20); // right of the 640-pixel window, still on the screen
    EXPECT_FALSE(PLATFORM::IsGameWindowForeground());
    glutWarpPointer(20, 20);
    EXPECT_TRUE(PLATFORM::IsGameWindowForeground());
}
} // namespace
