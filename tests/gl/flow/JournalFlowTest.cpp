// The journal in a real window: the application opens and closes it, Esc closes it without pausing, the pause
// menu works again afterwards, the next-level button leads on, and a page without a texture draws nothing.
#include "support/Content2D.h"
#include "support/InputTestSupport.h"
#include "support/SourceDir.h"

#include "engine/Application.h"
#include "engine/UIRenderer.h"
#include "flow/menus/JournalScreen.h"
#include "flow/states/GS_Level.h"
#include "world/GameObjMgr.h"

#include "support/TempDir.h"

#include <functional>
#include <vector>

using namespace ZENDAR;
using namespace inputtest;

namespace
{
// The window is made at this size and CentreRed reads its middle pixel, (320, 240), so both have
// to use the same numbers.
constexpr int kWidth = 640, kHeight = 480;

// Runs the journal on the real singletons. They outlive each test, so SetUp saves or resets what
// the tests change and TearDown puts it back, even when a test stopped half way with the journal
// open.
class JournalFlowTest : public InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        ASSERT_TRUE(m_Dir.Ok());
        fixture::Load2DContent();
        fixture::Use2DWindow(kWidth, kHeight);
        m_SavedLevel = GameObjMgr::Instance().m_CurrentLevel;
        EndOfLevelRequested = false;

        JournalScreen& journal = *JournalScreen::Instance();
        journal.Init();
        // The first page has a texture and the second names one that does not exist, so a single
        // NextPage leads to the page without a picture.
        journal.LoadPages(m_Pages.Write("Journal.txt", "TEX_WHITE TEX_NO_SUCH_PAGE\n"));
    }
    void TearDown() override
    {
        Application& app = Application::Instance();
        // The journal is closed first, then a pause that is still in force is ended, so the next
        // test starts with the game running.
        if (app.m_IsJournalOpen)
            app.CloseJournal();
        if (app.m_IsPaused)
            app.Resume();
        JournalScreen::Instance()->Free();
        GameObjMgr::Instance().m_CurrentLevel = m_SavedLevel;
        GameStateMgr& states = GameStateMgr::Instance();
        // A request for the credits made by the next-level button would otherwise still be waiting
        // in the next test.
        states.m_NextState = states.m_CurrentState;
        EndOfLevelRequested = false;
        UIRenderer::Instance().Clear();
        InputTest::TearDown();
    }

    // One level frame: its events, the journal while it is open (the level's update), the frame loop's global
    // keys, the frame's end.
    static void Frame(const std::function<void()>& events)
    {
        events();
        // The journal gets its update before the global keys are handled, so it is the first to
        // see Esc. In the other order the pause handling would meet the key while the journal is
        // still open.
        if (Application::Instance().m_IsJournalOpen)
        {
            double dt = 1.0 / 60.0;
            JournalScreen::Instance()->Update(&dt);
        }
        HandleReleasedGlobalKeys();
        HandleGlobalKeys();
        EndFrame();
    }
    // Press and release fall into separate frames, as they do for a player; 27 is the ASCII code
    // of Esc.
    static void TapEsc()
    {
        Frame([] { KeyDown(27); });
        Frame([] { KeyUp(27); });
    }
    // The journal drawn over a white window; the red of the window's centre pixel.
    static int CentreRed()
    {
        // White behind the journal makes dimming measurable: the centre would read 255 with
        // nothing drawn over it and 0 under a black square.
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // A step of zero updates the journal without letting any time pass.
        double dt = 0.0;
        JournalScreen::Instance()->Update(&dt);
        JournalScreen::Instance()->Draw();
        glFinish();
        unsigned char rgba[4] = {};
        glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return rgba[0];
    }

    fixture::InSourceDir m_Dir;
    TempDir m_Pages;
    int m_SavedLevel = 0;
};

TEST_F(JournalFlowTest, EscClosesTheJournalAndThePauseMenuWorksAgainAfterwards)
{
    Application& app = Application::Instance();
    JournalScreen& journal = *JournalScreen::Instance();
    app.OpenJournal();
    // Opening the journal pauses the game as well, so both flags are set.
    EXPECT_TRUE(app.m_IsPaused && app.m_IsJournalOpen);
    EXPECT_TRUE(journal.m_backdrop.m_isVisible && journal.m_page.m_isVisible);

    TapEsc();
    EXPECT_FALSE(app.m_IsJournalOpen);
    EXPECT_FALSE(app.m_IsPaused) << "the Esc that closes the journal does not also pause";
    EXPECT_FALSE(journal.m_backdrop.m_isVisible || journal.m_page.m_isVisible || journal.m_next.m_isVisible);

    // With the journal closed, the same key now pauses the game, which shows that the first Esc
    // left nothing blocking it.
    TapEsc();
    EXPECT_TRUE(app.m_IsPaused);
    EXPECT_FALSE(app.m_IsJournalOpen);
    app.Resume(); // RESUME
    EXPECT_FALSE(app.m_IsPaused);
}

TEST_F(JournalFlowTest, APageWithoutATextureDrawsNothingOverTheBackdrop)
{
    Application::Instance().OpenJournal();
    EXPECT_GT(CentreRed(), 200) << "the white page";
    // The missing texture is reported while the page is turned, so the capture surrounds that
    // call.
    testing::internal::CaptureStdout();
    JournalScreen::Instance()->NextPage();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("no texture \"TEX_NO_SUCH_PAGE\""), std::string::npos) << log;
    // The white page read above 200. A value between 40 and 120 is the white window seen through
    // the backdrop alone, with no page drawn on top.
    const int dimmed = CentreRed();
    EXPECT_GT(dimmed, 40) << "not a black square";
    EXPECT_LT(dimmed, 120) << "the dimmed level under the backdrop";
}

TEST_F(JournalFlowTest, NextLevelLeadsToTheFollowingLevelAndClosesTheJournal)
{
    const struct
    {
        // Levels count from 0, so kLevelCount - 1 is the last one. Going on from it raises the
        // level to kLevelCount, requests the end of the level and leads to the credits.
        int level;
        int levelAfter;
        bool requested;  // the level state is asked to fade out and build it
        bool toCredits;  // the last level leads to the credits
        bool closed;
    } cases[] = {
        {0, 1, true, false, true},
        {7, 8, true, false, true},
        {kLevelCount - 1, kLevelCount, true, true, true},
        {kLevelCount + 1, kLevelCount + 1, false, false, false}, // the test level: nothing follows it
    };
    Application& app = Application::Instance();
    GameStateMgr& states = GameStateMgr::Instance();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.level);
        GameObjMgr::Instance().m_CurrentLevel = c.level;
        EndOfLevelRequested = false;
        // Both states are set for each row, so the credits requested by the third row cannot be
        // mistaken for a result of the fourth.
        states.m_NextState = states.m_CurrentState = GS_LEVEL;
        app.OpenJournal();
        testing::internal::CaptureStdout();
        // The button's handler is called directly, so the row does not depend on where the button
        // is or on mouse input.
        OnJournalNextLevel(&JournalScreen::Instance()->m_nextLevel);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(GameObjMgr::Instance().m_CurrentLevel, c.levelAfter);
        EXPECT_EQ(EndOfLevelRequested, c.requested);
        // An ordinary next level stays in the level state; only the step after the last level
        // changes the state.
        EXPECT_EQ(states.m_NextState, c.toCredits ? GS_CREDITS : GS_LEVEL);
        EXPECT_EQ(!app.m_IsJournalOpen, c.closed);
        // The test level's row leaves the journal open, as nothing follows it.
        if (app.m_IsJournalOpen)
            app.CloseJournal();
    }
}
} // namespace
