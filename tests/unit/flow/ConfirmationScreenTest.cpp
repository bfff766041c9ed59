// The yes/no panel: what YES does in each mode, and that NO, Esc and an unknown mode leave the game as it was.
#include "support/MenuTestSupport.h"

#include "engine/Application.h"
#include "flow/menus/ConfirmationScreen.h"
#include "flow/menus/MainMenu.h"
#include "flow/menus/PauseMenu.h"
#include "world/Player.h"

using namespace ZENDAR;

namespace
{
const float kFrame = 1.0f / 60.0f;

class ConfirmationScreenTest : public menutest::MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // What Init prints is captured and thrown away. The capture has to be closed again right
        // here, since gtest allows only one at a time and a test may open its own around the
        // click.
        testing::internal::CaptureStdout();
        ConfirmationScreen::Instance()->Init();
        testing::internal::GetCapturedStdout();
        GameStateMgr& states = GameStateMgr::Instance();
        // With all three states on GS_LEVEL no change is pending, so any other value in
        // m_NextState must come from the answer given.
        states.m_CurrentState = states.m_NextState = states.m_PreviousState = GS_LEVEL;
    }
    void TearDown() override
    {
        // The panel, the mode, the pause flag and the checkpoint are shared by the whole program,
        // so they are put back before the base class cleans up.
        ConfirmationScreen::Instance()->Free();
        ConfirmationMode = kConfirmNone;
        Application::Instance().m_IsPaused = false;
        Player::Instance().m_HasCheckpoint = false;
        MenuTest::TearDown();
    }
    static void Update() { ConfirmationScreen::Instance()->Update(kFrame); }

    // As the pause menu opens it: its buttons and the main menu's disabled, a checkpoint reached, the game paused.
    static void Open(int mode)
    {
        // Disabling the buttons first is what makes the later checks mean something: finding them
        // enabled shows that the panel's answer did it.
        PauseMenu::Instance()->DisableButtons();
        MainMenu::Instance()->DisableButtons();
        Player::Instance().m_HasCheckpoint = true;
        Application::Instance().m_IsPaused = true;
        ConfirmationScreen::Instance()->Open(mode);
    }
};

// The game after an answer. Open leaves a checkpoint and a pause behind in GS_LEVEL, so {GS_LEVEL,
// false, true, true} means that nothing changed.
struct Outcome
{
    int nextState;
    bool restart;
    bool checkpoint;
    bool paused;
};
} // namespace

TEST_F(ConfirmationScreenTest, YesDoesWhatTheModeSays)
{
    struct Case
    {
        const char* name;
        int mode;
        Outcome after;
    };
    const Case cases[] = {
        {"restart starts the level over, from its beginning", kConfirmRestart, {GS_LEVEL, true, false, true}},
        {"main menu leaves the level and the pause", kConfirmMainMenu, {GS_MAINMENU, false, true, false}},
        {"quit ends the game", kConfirmQuit, {GS_QUIT, false, true, true}},
        {"none acts like No", kConfirmNone, {GS_LEVEL, false, true, true}},
        {"a mode outside 1 to 3 acts like No", 7, {GS_LEVEL, false, true, true}},
    };
    for (const Case& c : cases)
    {
        // gtest has already run SetUp for the test, so each row first tears that down and then
        // starts fresh. The restart flag set by the first row, for example, must be gone when the
        // second row expects it off.
        TearDown();
        SetUp();
        Open(c.mode);
        testing::internal::CaptureStdout();
        Click(ConfirmationScreen::Instance()->m_yes, Update);
        const std::string log = testing::internal::GetCapturedStdout();
        GameStateMgr& states = GameStateMgr::Instance();
        EXPECT_EQ(states.m_NextState, c.after.nextState) << c.name;
        EXPECT_EQ(states.m_RestartLevel, c.after.restart) << c.name;
        EXPECT_EQ(Player::Instance().m_HasCheckpoint, c.after.checkpoint) << c.name;
        EXPECT_EQ(Application::Instance().m_IsPaused, c.after.paused) << c.name;
        // The log line has to appear for a restart and be absent for the other modes; the
        // comparison of two conditions checks both.
        EXPECT_EQ(log.find("BTN RR GAME") != std::string::npos, c.mode == kConfirmRestart) << c.name;
        EXPECT_EQ(ConfirmationMode, kConfirmNone) << c.name;
        EXPECT_FALSE(ConfirmationScreen::Instance()->m_isActive) << c.name;
        EXPECT_FALSE(ConfirmationScreen::Instance()->m_yes.m_isVisible) << c.name;
        EXPECT_TRUE(PauseMenu::Instance()->m_buttons[0].m_isEnabled) << c.name;
        EXPECT_TRUE(MainMenu::Instance()->m_buttons[0].m_isEnabled) << c.name;
    }
}

TEST_F(ConfirmationScreenTest, NoAndEscLeaveTheGameAsItWas)
{
    for (bool useEscape : {false, true})
    {
        for (int mode : {kConfirmRestart, kConfirmMainMenu, kConfirmQuit})
        {
            // Open renews the buttons, the checkpoint and the pause, but not the next state or the
            // restart flag. A change to either of those would therefore stay visible through the
            // remaining runs of the six.
            Open(mode);
            if (useEscape)
                PressEscape(Update);
            else
                Click(ConfirmationScreen::Instance()->m_no, Update);
            const std::string how = useEscape ? "Esc, mode " : "No, mode ";
            EXPECT_EQ(GameStateMgr::Instance().m_NextState, GS_LEVEL) << how << mode;
            EXPECT_FALSE(GameStateMgr::Instance().m_RestartLevel) << how << mode;
            EXPECT_TRUE(Player::Instance().m_HasCheckpoint) << how << mode;
            EXPECT_TRUE(Application::Instance().m_IsPaused) << how << mode;
            EXPECT_EQ(ConfirmationMode, kConfirmNone) << how << mode;
            EXPECT_FALSE(ConfirmationScreen::Instance()->m_isActive) << how << mode;
            EXPECT_TRUE(PauseMenu::Instance()->m_buttons[0].m_isEnabled) << how << mode;
        }
    }
}

TEST_F(ConfirmationScreenTest, ClosedPanelIgnoresEscAndThePointer)
{
    // The disabled buttons serve as a tell-tale: an answer enables them, so they stay disabled
    // only if neither the key nor the click reached the closed panel.
    PauseMenu::Instance()->DisableButtons();
    PressEscape(Update);
    Click(ConfirmationScreen::Instance()->m_yes, Update);
    EXPECT_FALSE(PauseMenu::Instance()->m_buttons[0].m_isEnabled) << "no answer ran";
    PauseMenu::Instance()->EnableButtons();
}
