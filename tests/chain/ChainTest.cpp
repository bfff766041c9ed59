// The whole game in one run, from a fresh save: start-up, the main menu, the level select, the first level through
// the intro, every level's exit into the next, the last one's into the credits, and the credits back to the menu,
// with every level unlocked in the save. Each level's own playthrough proves it can be played; here the heroine is
// put on each exit, found by what the level holds (its trigger that goes to the next level), so the chain keeps
// holding whatever the levels become.
//
// Its own program: the scenario tests play the test level in the first level's place, this one the shipped game.
#include "driver/FrameDriver.h"

#include "engine/Application.h"
#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/Texture.h"
#include "engine/TextureMgr.h"
#include "flow/level/LevelActions.h"
#include "flow/menus/LevelSelectScreen.h"
#include "flow/menus/MainMenu.h"
#include "flow/states/GS_Credits.h"
#include "flow/states/GS_Level.h"
#include "flow/triggers/TriggerOutcomes.h"
#include "world/GameObjMgr.h"
#include "world/LevelNames.h"
#include "world/PHYComponent.h"
#include "world/Trigger.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace ZENDAR;

namespace
{
// The game goes while the test program still holds everything its close step frees.
class ShutDownTheGame : public testing::Environment
{
public:
    void TearDown() override { driver::FrameDriver::Instance().Shutdown(); }
};
testing::Environment* const g_ShutDown = testing::AddGlobalTestEnvironment(new ShutDownTheGame);

std::string SavedUnlockCount()
{
    std::ifstream in(LevelSelectScreen::Instance()->m_saveDir + "LevelLocking.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ClickButton(driver::FrameDriver& game, const UIButton& button)
{
    const glm::ivec2 at = game.ScreenPoint(button.m_position.x, button.m_position.y);
    game.ClickAt(at.x, at.y);
}

// The level of that index is built and waits at its title card.
bool AtTitleCard(int index)
{
    const LevelState& level = LevelState::Instance();
    return GameStateMgr::Instance().m_CurrentState == GS_LEVEL && level.m_LevelBuilt && !level.m_TitleCardPassed &&
           !level.m_LevelEnding && !EndOfLevelRequested && GameObjMgr::Instance().m_CurrentLevel == index;
}

// Where the running level's way on lies: the trigger that goes to `next` (a level code or "END_OF_LEVEL").
const Trigger* ExitTo(const std::string& next)
{
    for (const auto& [name, trigger] : TriggerNameMap)
        for (const IOutcome* outcome : trigger->m_Outcomes)
            if (const auto* goTo = dynamic_cast<const EndOfLevelOutcome*>(outcome))
                if (goTo->m_LevelName == next || LevelCode(goTo->m_LevelName) == next)
                    return trigger;
    return nullptr;
}
} // namespace

TEST(Chain, FromAFreshSaveEveryLevelLeadsToTheNextAndTheLastToTheCreditsAndBackToTheMenu)
{
    driver::FrameDriver& game = driver::FrameDriver::Instance();
    driver::Options options;
    options.windowWidth = 480;
    options.windowHeight = 300;
    ASSERT_TRUE(game.Boot(options)) << game.Error();
    GameStateMgr& states = GameStateMgr::Instance();
    LevelSelectScreen& select = *LevelSelectScreen::Instance();
    ASSERT_EQ(states.m_CurrentState, GS_MAINMENU);
    EXPECT_EQ(select.OpenLevelCount(), 1) << "a fresh save opens the first level only";

    // The main menu's START opens the level select, whose first button goes through the intro into 1-1.
    MainMenu& menu = *MainMenu::Instance();
    ASSERT_TRUE(game.RunUntil([&] { return !menu.m_fadingIn; }, 300)) << "the menu never finished fading in";
    ClickButton(game, menu.m_buttons[MainMenu::Start]);
    ASSERT_TRUE(select.IsOpen()) << "START did not open the level select";
    ClickButton(game, select.m_buttons[0]);
    ASSERT_TRUE(game.RunUntil([&] { return states.m_CurrentState == GS_INTRO; }, 60)) << "no intro before 1-1";
    // The intro ends by itself, with its sound.
    ASSERT_TRUE(game.RunUntil([&] { return states.m_CurrentState != GS_INTRO; }, 1200)) << "the intro never ended";

    for (int index = 0; index < kLevelCount; ++index)
    {
        const std::string code = LevelCode(LevelNames[index]);
        const std::string next = index + 1 < kLevelCount ? LevelCode(LevelNames[index + 1]) : "END_OF_LEVEL";
        SCOPED_TRACE("level " + code);
        ASSERT_TRUE(game.RunUntil([&] { return AtTitleCard(index); }, 900))
            << "did not reach its title card: state " << states.m_CurrentState << ", level "
            << GameObjMgr::Instance().m_CurrentLevel;
        EXPECT_GE(select.m_unlockedCount, static_cast<unsigned>(index + 1)) << "entering a level unlocks it";
        ASSERT_TRUE(game.PressStart()) << "START did not start it";

        const Trigger* exit = ExitTo(next);
        ASSERT_NE(exit, nullptr) << "it has no trigger that goes to " << next;
        const glm::vec3 at = exit->m_PHYComponent->m_Position;
        game.Quietly([at] { PlacePlayerAtRest(at); });
        const bool left = game.RunUntil(
            [&] { return index + 1 < kLevelCount ? AtTitleCard(index + 1) : states.m_CurrentState == GS_CREDITS; }, 900);
        ASSERT_TRUE(left) << "standing on its exit " << exit->m_GoInstID << " did not lead to " << next;
    }

    // The credits run by themselves: three pages of 4 s, then the image scrolls from its top edge at the window's
    // top until its bottom edge is at the bottom, a tenth of the window a second, and the menu comes back.
    const Texture* scroll = TextureMgr::Instance().GetTexture("TEX_SCROLLING_CREDIT");
    ASSERT_NE(scroll, nullptr);
    const float travel = static_cast<float>(scroll->m_Height - GLUTWindow::kReferenceHeight) /
                         GLUTWindow::kReferenceHeight;
    const int expected = 3 * 240 + static_cast<int>(travel / 0.1f * 60.0f);
    int frames = 0;
    bool scrolled = false;
    const bool back = game.RunUntil(
        [&] {
            ++frames;
            scrolled = scrolled || Credits().m_PageIndex == 3;
            return states.m_CurrentState == GS_MAINMENU;
        },
        expected + 300);
    ASSERT_TRUE(back) << "the credits did not return to the main menu within " << expected + 300 << " frames";
    EXPECT_TRUE(scrolled) << "the credits' image never scrolled";
    EXPECT_NEAR(frames, expected, 60) << "the credits run their pages and one scroll of the image";

    // Every level is open now, in the save file and in the level select.
    EXPECT_GE(std::stoi("0" + SavedUnlockCount()), kLevelCount) << "the save holds \"" << SavedUnlockCount() << "\"";
    ASSERT_TRUE(game.RunUntil([&] { return !menu.m_fadingIn; }, 300));
    ClickButton(game, menu.m_buttons[MainMenu::Start]);
    ASSERT_TRUE(select.IsOpen());
    EXPECT_EQ(select.OpenLevelCount(), kLevelCount);
    for (int i = 0; i < kLevelCount; ++i)
        EXPECT_TRUE(select.m_buttons[i].m_isVisible) << "the button of " << LevelNames[i];
}
