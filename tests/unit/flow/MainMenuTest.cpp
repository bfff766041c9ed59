// The main menu's fade-in and the panels it opens, driven by the pointer and Esc frame by frame.
#include "support/MenuTestSupport.h"

#include "flow/menus/ConfirmationScreen.h"
#include "flow/menus/ControlsMenu.h"
#include "flow/menus/CreditsMenu.h"
#include "flow/menus/LevelSelectScreen.h"
#include "flow/menus/MainMenu.h"
#include "flow/menus/OptionsMenu.h"
#include "flow/states/GS_MainMenu.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

using namespace ZENDAR;

namespace
{
// The fade tests count in these steps: 30 are half a second, and 61 go just past a full second, so
// rounding in the sum cannot leave the fade unfinished.
const float kFrame = 1.0f / 60.0f;

// The screens as the main-menu state sets them up and runs them, without its particles and music.
class MainMenuTest : public menutest::MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        testing::internal::CaptureStdout(); // the missing textures' lines
        InitMenuScreens();
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        FreeMenuScreens();
        // The confirmation mode is a global, so it is cleared by hand along with the screens.
        ConfirmationMode = kConfirmNone;
        LevelSelectScreen::Instance()->m_unlockedCount = 1;
        MenuTest::TearDown();
    }

    // All six screens are updated in each frame, open or not, so a closed one that reacted to
    // input would be noticed. The main menu comes first: when a panel closes and enables the
    // menu's buttons, the menu has already had its turn in that frame.
    static void Update()
    {
        MainMenu::Instance()->Update(kFrame);
        LevelSelectScreen::Instance()->Update(kFrame);
        OptionsMenu::Instance()->Update(kFrame);
        ControlsMenu::Instance()->Update(kFrame);
        CreditsMenu::Instance()->Update(kFrame);
        ConfirmationScreen::Instance()->Update(kFrame);
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame(Update);
    }
    static UIButton& Button(MainMenu::ButtonIndex index) { return MainMenu::Instance()->m_buttons[index]; }
    // True only if every button is in the given state. With some enabled and some not, both
    // AllButtons(true) and AllButtons(false) are false, so one is not the opposite of the other.
    static bool AllButtons(bool enabled)
    {
        for (const UIButton& button : MainMenu::Instance()->m_buttons)
            if (button.m_isEnabled != enabled)
                return false;
        return true;
    }
    // The highest alpha of the buttons: 0 means that none has begun to show, and a value of at
    // most 1 means that none has gone past full.
    static float MaxAlpha()
    {
        float alpha = 0.0f;
        for (const UIButton& button : MainMenu::Instance()->m_buttons)
            alpha = std::max(alpha, button.m_element->m_alpha);
        return alpha;
    }
    // The order is fixed, since the cases name a panel by its index here: level select 0, options
    // 1, controls 2, credits 3, confirmation 4.
    static std::vector<bool> PanelsOpen()
    {
        return {LevelSelectScreen::Instance()->IsOpen(), OptionsMenu::Instance()->IsOpen(),
                ControlsMenu::Instance()->IsOpen(), CreditsMenu::Instance()->IsOpen(),
                ConfirmationScreen::Instance()->m_isActive};
    }

};
} // namespace

TEST_F(MainMenuTest, ButtonsFadeInOverASecondAndOnlyThenReact)
{
    EXPECT_TRUE(AllButtons(false));
    EXPECT_EQ(MaxAlpha(), 0.0f);
    PointAt(Button(MainMenu::Start));
    Frames(30);
    EXPECT_TRUE(AllButtons(false));
    EXPECT_FALSE(Button(MainMenu::Start).m_isHovered) << "a disabled button does not hover";
    // Together with the 30 frames above this makes 61, just past the end of the fade.
    Frames(31);
    EXPECT_TRUE(AllButtons(true));
    EXPECT_FALSE(MainMenu::Instance()->m_fadingIn);
    EXPECT_EQ(MaxAlpha(), 1.0f);
    // The pointer has been on the button since the start; the hover is checked one frame after the
    // buttons are enabled.
    Frame(Update);
    EXPECT_TRUE(Button(MainMenu::Start).m_isHovered);
}

// Esc during the fade-in skips it; whenever it comes, the alpha stops at 1 and a panel opened afterwards keeps the
// menu's buttons disabled under it for as long as it is open.
TEST_F(MainMenuTest, EscAtAnyPointOfTheFadeEndsItForGood)
{
    // 0 is before the first frame, 1, 20 and 59 fall inside the fade, and 61 and 120 come after
    // its end.
    for (int escapeAt : {0, 1, 20, 59, 61, 120})
    {
        // Each round needs a fade that starts from nothing. Calling the pair in this order keeps
        // every SetUp matched by one TearDown, counting the ones GoogleTest calls around the test.
        TearDown();
        SetUp();
        Frames(escapeAt);
        PressEscape(Update);
        EXPECT_TRUE(AllButtons(true)) << "Esc after " << escapeAt << " frames";
        EXPECT_FALSE(MainMenu::Instance()->m_fadingIn) << escapeAt;
        EXPECT_EQ(MaxAlpha(), 1.0f) << escapeAt;
        EXPECT_FALSE(LevelSelectScreen::Instance()->IsOpen()) << escapeAt;

        Click(Button(MainMenu::Start), Update);
        ASSERT_TRUE(LevelSelectScreen::Instance()->IsOpen()) << escapeAt;
        // Two seconds, twice the length of the fade: one that was still running would have enabled
        // the buttons or pushed the alpha past 1 by then.
        Frames(120);
        EXPECT_TRUE(AllButtons(false)) << "the menu under the level select, Esc after " << escapeAt;
        EXPECT_LE(MaxAlpha(), 1.0f) << escapeAt;
    }
}

// Each button opens its panel over the disabled menu; one Esc release closes exactly that panel and the menu is
// usable again; a further Esc with nothing open changes nothing.
TEST_F(MainMenuTest, EachButtonOpensItsPanelAndOneEscClosesIt)
{
    struct Case
    {
        MainMenu::ButtonIndex button;
        int panel; // index into PanelsOpen()
    };
    const Case cases[] = {{MainMenu::Start, 0},
                          {MainMenu::Options, 1},
                          {MainMenu::Controls, 2},
                          {MainMenu::Credits, 3},
                          {MainMenu::Quit, 4}};
    Frames(61);
    ASSERT_TRUE(AllButtons(true));
    for (const Case& c : cases)
    {
        Click(Button(c.button), Update);
        // Comparing the whole list also proves that no other panel opened with the expected one.
        std::vector<bool> open(5, false);
        open[c.panel] = true;
        EXPECT_EQ(PanelsOpen(), open) << "button " << c.button;
        EXPECT_TRUE(AllButtons(false)) << c.button;

        // Esc is played by hand here. Update is called directly after the release, so the flag can
        // be read before EndFrame closes the frame, which shows whether the panel used the key up.
        InputState& input = InputState::Instance();
        input.OnKeyDown(27);
        Frame(Update);
        input.OnKeyUp(27);
        Update();
        EXPECT_FALSE(input.IsKeyReleased(27)) << "the panel took the Esc, button " << c.button;
        input.EndFrame();
        EXPECT_EQ(PanelsOpen(), std::vector<bool>(5, false)) << c.button;
        EXPECT_TRUE(AllButtons(true)) << c.button;
    }
    EXPECT_EQ(ConfirmationMode, kConfirmNone);

    InputState& input = InputState::Instance();
    input.OnKeyDown(27);
    Frame(Update);
    input.OnKeyUp(27);
    Update();
    EXPECT_TRUE(input.IsKeyReleased(27)) << "with nothing open, nothing takes Esc";
    EXPECT_TRUE(AllButtons(true));
}

TEST_F(MainMenuTest, EachPanelsBackButtonClosesItAndEnablesTheMenu)
{
    struct Case
    {
        MainMenu::ButtonIndex open;
        // These point at buttons inside the screens' shared instances, so they can be taken before
        // any panel is open. For the quit question, the No button is the way back.
        UIButton* back;
    };
    const Case cases[] = {
        {MainMenu::Start, &LevelSelectScreen::Instance()->m_buttons[LevelSelectScreen::kBackButton]},
        {MainMenu::Options, &OptionsMenu::Instance()->m_back},
        {MainMenu::Controls, &ControlsMenu::Instance()->m_back},
        {MainMenu::Credits, &CreditsMenu::Instance()->m_back},
        {MainMenu::Quit, &ConfirmationScreen::Instance()->m_no},
    };
    Frames(61);
    for (const Case& c : cases)
    {
        Click(Button(c.open), Update);
        ASSERT_TRUE(AllButtons(false)) << c.open;
        Click(*c.back, Update);
        EXPECT_EQ(PanelsOpen(), std::vector<bool>(5, false)) << c.open;
        EXPECT_TRUE(AllButtons(true)) << c.open;
    }
}

TEST_F(MainMenuTest, QuitSavesTheUnlockedCountAsTheQuestionOpens)
{
    // 4 differs from the starting count of 1, so the file can only match if the current count was
    // written.
    LevelSelectScreen::Instance()->m_unlockedCount = 4;
    Frames(61);
    Click(Button(MainMenu::Quit), Update);
    EXPECT_EQ(ConfirmationMode, kConfirmQuit);
    const std::string save = m_home->SaveFile();
    std::ifstream in(save);
    std::string text;
    // If the file is missing the text stays empty, and the comparison with "4" fails.
    std::getline(in, text);
    EXPECT_EQ(text, "4");
    Click(ConfirmationScreen::Instance()->m_no, Update);
    EXPECT_EQ(GameStateMgr::Instance().m_NextState, GS_MAINMENU) << "No stays";
    EXPECT_TRUE(std::filesystem::exists(save)) << "and the file stays written";
}
