// The level select: which levels it offers for each save file, which level the pointer makes current, where a
// click leads, and that laying the screens out again and again does not grow the renderer's list.
#include "support/MenuTestSupport.h"

#include "flow/menus/ConfirmationScreen.h"
#include "flow/menus/ControlsMenu.h"
#include "flow/menus/LevelSelectScreen.h"
#include "flow/menus/MainMenu.h"
#include "flow/menus/OptionsMenu.h"
#include "flow/menus/PauseMenu.h"
#include "world/GameObjMgr.h"

#include <memory>

using namespace ZENDAR;

namespace
{
// Each Update gets the same step of a sixtieth of a second, so a result depends on the number of
// frames run and not on the speed of the machine.
const float kFrame = 1.0f / 60.0f;

// The screens and managers are single shared instances, so whatever a test changes in them would
// reach the next one unless SetUp and TearDown put it back. A test writes a save file, lays the
// screen out, moves the pointer and runs frames, then reads the instances' fields directly.
class LevelSelectScreenTest : public menutest::MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        GameObjMgr::Instance().m_CurrentLevel = GameObjMgr::Instance().m_PreviousLevel = 0;
    }
    void TearDown() override
    {
        LevelSelectScreen::Instance()->Free();
        // A load without a usable count leaves the number as it was, so a count left here would
        // change what a later test starts from.
        LevelSelectScreen::Instance()->m_unlockedCount = 1;
        GameObjMgr::Instance().m_CurrentLevel = GameObjMgr::Instance().m_PreviousLevel = 0;
        MenuTest::TearDown();
    }
    void WriteSave(const std::string& text) { m_home->WriteSave(text); }
    // As the main menu's START opens it.
    static void LayOutAndShow()
    {
        // The capture keeps the layout's output out of the test log. GoogleTest allows one capture
        // of stdout at a time, so this helper must not be called while another is running.
        testing::internal::CaptureStdout();
        LevelSelectScreen::Instance()->Layout();
        LevelSelectScreen::Instance()->Show();
        Frame(Update);
        testing::internal::GetCapturedStdout();
    }
    static void Update() { LevelSelectScreen::Instance()->Update(kFrame); }
    static int VisibleLevelButtons()
    {
        int n = 0;
        for (int i = 0; i < kLevelCount; ++i)
            n += LevelSelectScreen::Instance()->m_buttons[i].m_isVisible ? 1 : 0;
        return n;
    }
    static UIButton& Back() { return LevelSelectScreen::Instance()->m_buttons[LevelSelectScreen::kBackButton]; }

};
} // namespace

TEST_F(LevelSelectScreenTest, TheSaveFileDecidesTheLevelsOnOffer)
{
    struct Case
    {
        // A bare pointer that owns nothing: the text it points to has to live as long as the
        // table.
        const char* save; // null: no file
        unsigned int count;
        int buttons;
    };
    // Every level, and the unlock-all key's count, which opens every level too.
    const unsigned int all = LevelSelectScreen::kAllLevelsUnlocked;
    // These strings are named variables because the cases keep their c_str() pointers; a temporary
    // would be gone before the loop reads it.
    const std::string levels = std::to_string(kLevelCount), unlockAll = std::to_string(all);
    // Of several numbers the last counts: "2 9 5" gives 5, neither the first nor the largest. Text
    // after a number is ignored, so "4 junk" gives 4, while 0 and text without a count leave the
    // first level open. Numbers that are too large, even past the integer range, end at the
    // unlock-all count.
    const Case cases[] = {
        {nullptr, 1, 1},
        {"1", 1, 1},
        {"3", 3, 3},
        {"3\n", 3, 3},
        {levels.c_str(), kLevelCount, kLevelCount},
        {unlockAll.c_str(), all, kLevelCount},
        {"0", 1, 1},
        {"", 1, 1},
        {"2 9 5", 5, 5},
        {"250", all, kLevelCount},
        {"99999999999999999999999", all, kLevelCount},
        {"abc", 1, 1},
        {"-1", 1, 1},
        {"4 junk", 4, 4},
    };
    for (const Case& c : cases)
    {
        // The row without a file writes nothing and removes nothing, so it has to stay ahead of
        // the rows that write one.
        if (c.save)
            WriteSave(c.save);
        LayOutAndShow();
        const std::string name = c.save ? std::string("save \"") + c.save + "\"" : "no save file";
        EXPECT_EQ(LevelSelectScreen::Instance()->m_unlockedCount, c.count) << name;
        EXPECT_EQ(VisibleLevelButtons(), c.buttons) << name;
        EXPECT_TRUE(LevelSelectScreen::Instance()->m_buttons[0].m_isVisible) << name << ": the first level is there";
        EXPECT_TRUE(Back().m_isVisible) << name;
        // Rows such as "abc" expect the count to stay as it was. Without this reset, "abc" would
        // start from the unlock-all count that the row before it left.
        LevelSelectScreen::Instance()->m_unlockedCount = 1;
    }
}

TEST_F(LevelSelectScreenTest, OnlyALevelButtonUnderThePointerChoosesALevel)
{
    WriteSave(std::to_string(LevelSelectScreen::kAllLevelsUnlocked));
    LayOutAndShow();
    LevelSelectScreen* screen = LevelSelectScreen::Instance();
    PointAt(screen->m_buttons[6]);
    Frame(Update);
    // The current level is the button's index, counted from 0.
    EXPECT_EQ(GameObjMgr::Instance().m_CurrentLevel, 6);
    EXPECT_TRUE(screen->m_picture.m_isVisible);
    EXPECT_EQ(screen->m_picture.m_element->m_textureName, "TEX_L_TWO_TWO");

    // The current level is still 6 from the hover above, so a Back button treated as one more
    // level would show up as a different number.
    PointAt(Back());
    for (int i = 0; i < 3; ++i)
        Frame(Update);
    EXPECT_TRUE(Back().m_isHovered);
    EXPECT_EQ(GameObjMgr::Instance().m_CurrentLevel, 6) << "Back chooses no level, even with all of them open";
    EXPECT_FALSE(screen->m_picture.m_isVisible);

    PointAtPixel(5.0f, 5.0f);
    Frame(Update);
    EXPECT_FALSE(screen->m_picture.m_isVisible) << "no picture over empty space";
}

TEST_F(LevelSelectScreenTest, TheFirstLevelStartsWithTheIntroTheOthersWithTheLoadingScreen)
{
    WriteSave("4");
    // With a save of 4 the open levels have the indexes 0 to 3, so this takes the first, the
    // second and the last one open.
    for (int level : {0, 1, 3})
    {
        LayOutAndShow();
        // The click has to disable the main menu's buttons itself; enabling them first keeps the
        // check below from passing on the state left by the round before.
        MainMenu::Instance()->EnableButtons();
        Click(LevelSelectScreen::Instance()->m_buttons[level], Update);
        EXPECT_EQ(GameObjMgr::Instance().m_CurrentLevel, level);
        EXPECT_EQ(GameStateMgr::Instance().m_NextState, level == 0 ? GS_INTRO : GS_LOADING) << level;
        EXPECT_FALSE(LevelSelectScreen::Instance()->IsOpen()) << level;
        EXPECT_FALSE(MainMenu::Instance()->m_buttons[MainMenu::Start].m_isEnabled) << level;
    }
    MainMenu::Instance()->EnableButtons();
}

TEST_F(LevelSelectScreenTest, AClosedScreenChoosesNothingAndShowsNoPicture)
{
    WriteSave("5");
    LayOutAndShow();
    LevelSelectScreen* screen = LevelSelectScreen::Instance();
    PointAt(screen->m_buttons[3]);
    Frame(Update);
    ASSERT_EQ(GameObjMgr::Instance().m_CurrentLevel, 3);
    PressEscape(Update);
    ASSERT_FALSE(screen->IsOpen());
    // The button kept its hover flag when it was hidden; the pointer now goes over the main menu.
    GameObjMgr::Instance().m_CurrentLevel = 0;
    // Button 4 is the last one that a save of 5 opens, so only the closed screen can keep it from
    // being chosen.
    PointAt(screen->m_buttons[4]);
    for (int i = 0; i < 3; ++i)
        Frame(Update);
    EXPECT_EQ(GameObjMgr::Instance().m_CurrentLevel, 0);
    EXPECT_FALSE(screen->m_picture.m_isVisible);
}

// The level state lays the level select, the pause menu and its panels out at every level start and restart.
TEST_F(LevelSelectScreenTest, LayingTheScreensOutAgainKeepsTheRendererListTheSameSize)
{
    auto levelStart = [] {
        LevelSelectScreen::Instance()->Layout();
        PauseMenu::Instance()->Init();
    };
    testing::internal::CaptureStdout();
    levelStart();
    // The size is taken after the first layout, which may add elements; the hundred after it must
    // add none.
    const size_t once = UIRenderer::Instance().m_elements.size();
    for (int i = 0; i < 100; ++i)
        levelStart();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(UIRenderer::Instance().m_elements.size(), once);
    // TearDown frees the level select alone, so the screens that the pause menu's Init set up are
    // freed here.
    PauseMenu::Instance()->Free();
    ConfirmationScreen::Instance()->Free();
    ControlsMenu::Instance()->Free();
    OptionsMenu::Instance()->Free();
}
