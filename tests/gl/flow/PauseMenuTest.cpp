// The pause menu of a level, frame by frame as the level runs it while paused, with the frame loop's global keys
// after it: each button does what it says, and one Esc closes the open panel or, with none open, resumes.
#include "support/MenuTestSupport.h"

#include "engine/Application.h"
#include "flow/menus/ConfirmationScreen.h"
#include "flow/menus/ControlsMenu.h"
#include "flow/menus/LevelSelectScreen.h"
#include "flow/menus/OptionsMenu.h"
#include "flow/menus/PauseMenu.h"
#include "world/Player.h"

#include <filesystem>
#include <fstream>
#include <memory>

using namespace ZENDAR;

namespace
{
const float kFrame = 1.0f / 60.0f;

// Starts each test in a paused level with the pause menu up. The menus, the player and the
// application are singletons, so TearDown frees or resets each one the tests touch.
class PauseMenuTest : public menutest::MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        GameStateMgr& states = GameStateMgr::Instance();
        // All four state fields agree at the start, so a later difference in m_NextState comes
        // from the button under test.
        states.m_CurrentState = states.m_NextState = states.m_PreviousState = states.m_FrameState = GS_LEVEL;
        testing::internal::CaptureStdout();
        PauseMenu::Instance()->Init();
        Application::Instance().Pause();
        // One frame runs so that the menu has taken in the pause before a test looks at its
        // buttons.
        Frame(LevelFrame);
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        Application& app = Application::Instance();
        // One test sets this flag by hand without opening the journal, so it is taken back by hand
        // too.
        app.m_IsJournalOpen = false;
        // Some tests end paused, for example after a confirmed restart or quit.
        if (app.m_IsPaused)
            app.Resume();
        PauseMenu::Instance()->Free();
        ConfirmationScreen::Instance()->Free();
        ControlsMenu::Instance()->Free();
        OptionsMenu::Instance()->Free();
        ConfirmationMode = kConfirmNone;
        Player::Instance().m_HasCheckpoint = false;
        GameStateMgr::Instance().m_FrameState = 0;
        MenuTest::TearDown();
    }
    // A paused level's frame: the menu's update, then the global keys of the frame loop.
    static void LevelFrame()
    {
        // The menu comes before the global keys, so an open panel gets Esc first. The pause flag
        // is read anew each frame, so the menu stops updating once the game has resumed.
        if (Application::Instance().m_IsPaused)
            PauseMenu::Instance()->Update(kFrame);
        HandleReleasedGlobalKeys();
        HandleGlobalKeys();
    }
    // Returns the live button, so a test sees changes to it after a click or a frame.
    static UIButton& Button(PauseMenu::ButtonIndex index) { return PauseMenu::Instance()->m_buttons[index]; }
    // True only if every button is in the given state. With some enabled and some not, it is false
    // for both arguments, so the tests ask for the state they expect instead of negating the
    // other.
    static bool ButtonsEnabled(bool enabled)
    {
        for (const UIButton& button : PauseMenu::Instance()->m_buttons)
            if (button.m_isEnabled != enabled)
                return false;
        return true;
    }

};
} // namespace

TEST_F(PauseMenuTest, ShowsOnlyWhilePaused)
{
    EXPECT_TRUE(Button(PauseMenu::Resume).m_isVisible);
    Click(Button(PauseMenu::Resume), LevelFrame);
    EXPECT_FALSE(Application::Instance().m_IsPaused);
    EXPECT_FALSE(Button(PauseMenu::Resume).m_isVisible);
    // Asking the menu to show itself has to do nothing while the game runs.
    PauseMenu::Instance()->Show();
    EXPECT_FALSE(Button(PauseMenu::Resume).m_isVisible) << "not paused, nothing to show";
}

TEST_F(PauseMenuTest, ResumeDoesNothingWhileTheJournalIsOpen)
{
    // Only the flag is set, so the test covers the button's own check and not the journal's
    // screen.
    Application::Instance().m_IsJournalOpen = true;
    Click(Button(PauseMenu::Resume), LevelFrame);
    EXPECT_TRUE(Application::Instance().m_IsPaused);
    EXPECT_TRUE(Button(PauseMenu::Resume).m_isVisible);
}

TEST_F(PauseMenuTest, OneEscClosesTheOpenPanelAndTheNextResumes)
{
    // Pairs the button that opens a panel with the question whether that panel is open. Three of
    // the buttons share the confirmation screen, so their rows ask the same question.
    struct Case
    {
        PauseMenu::ButtonIndex open;
        std::function<bool()> isOpen;
    };
    const Case cases[] = {
        {PauseMenu::Controls, [] { return ControlsMenu::Instance()->IsOpen(); }},
        {PauseMenu::Options, [] { return OptionsMenu::Instance()->IsOpen(); }},
        {PauseMenu::Restart, [] { return ConfirmationScreen::Instance()->m_isActive; }},
        {PauseMenu::MainMenuButton, [] { return ConfirmationScreen::Instance()->m_isActive; }},
        {PauseMenu::Quit, [] { return ConfirmationScreen::Instance()->m_isActive; }},
    };
    for (const Case& c : cases)
    {
        // Each row starts from a fresh menu. The framework has already run SetUp once, so TearDown
        // comes first and the calls stay paired.
        TearDown();
        SetUp();
        Click(Button(c.open), LevelFrame);
        ASSERT_TRUE(c.isOpen()) << "button " << c.open;
        // The buttons beneath an open panel stay visible but cannot be clicked.
        EXPECT_TRUE(ButtonsEnabled(false)) << c.open;
        EXPECT_TRUE(Button(PauseMenu::Resume).m_isVisible) << "the menu stays beneath, button " << c.open;

        PressEscape(LevelFrame);
        EXPECT_FALSE(c.isOpen()) << c.open;
        EXPECT_TRUE(Application::Instance().m_IsPaused) << "the Esc that closed the panel did not resume, " << c.open;
        EXPECT_TRUE(ButtonsEnabled(true)) << c.open;
        // Leaving the confirmation with Esc counts as a no: neither the state nor the restart flag
        // may change.
        EXPECT_EQ(GameStateMgr::Instance().m_NextState, GS_LEVEL) << c.open;
        EXPECT_FALSE(GameStateMgr::Instance().m_RestartLevel) << c.open;

        PressEscape(LevelFrame);
        EXPECT_FALSE(Application::Instance().m_IsPaused) << "with nothing open, Esc resumes, " << c.open;
    }
}

TEST_F(PauseMenuTest, EachConfirmedButtonDoesWhatItSays)
{
    // What holds after YES: the state asked for, whether the level restarts, and whether the game
    // is still paused. Only going to the main menu ends the pause.
    struct Case
    {
        PauseMenu::ButtonIndex button;
        int nextState;
        bool restart;
        bool paused;
    };
    const Case cases[] = {
        {PauseMenu::Restart, GS_LEVEL, true, true},
        {PauseMenu::MainMenuButton, GS_MAINMENU, false, false},
        {PauseMenu::Quit, GS_QUIT, false, true},
    };
    for (const Case& c : cases)
    {
        TearDown();
        SetUp();
        // Set beforehand so that the restart has a checkpoint to drop; the other two buttons have
        // to leave it alone.
        Player::Instance().m_HasCheckpoint = true;
        LevelSelectScreen::Instance()->m_unlockedCount = 6;
        LevelSelectScreen::Instance()->m_saveDir.clear(); // the folder of this test's home
        // The first click only opens the confirmation; the action follows from the click on YES
        // below.
        Click(Button(c.button), LevelFrame);
        testing::internal::CaptureStdout();
        Click(ConfirmationScreen::Instance()->m_yes, LevelFrame);
        testing::internal::GetCapturedStdout();
        GameStateMgr& states = GameStateMgr::Instance();
        EXPECT_EQ(states.m_NextState, c.nextState) << c.button;
        EXPECT_EQ(states.m_RestartLevel, c.restart) << c.button;
        EXPECT_EQ(Player::Instance().m_HasCheckpoint, !c.restart) << "a restart starts from the level's beginning";
        EXPECT_EQ(Application::Instance().m_IsPaused, c.paused) << c.button;
        EXPECT_FALSE(ConfirmationScreen::Instance()->m_isActive) << c.button;
        const std::string save = m_home->SaveFile();
        // Quit is the last row, so its save file cannot be the one the earlier rows find.
        EXPECT_EQ(std::filesystem::exists(save), c.button == PauseMenu::Quit) << "QUIT saves the count";
        // The fixture's own TearDown does not put back the count or the restart flag, so each row
        // does it itself.
        LevelSelectScreen::Instance()->m_unlockedCount = 1;
        states.m_RestartLevel = false;
    }
}
