// The HUD and the journal in the test level, played through the frame driver: the rings about the crosshair as
// the player aims at the crate within reach and steps out of it, and the journal that a trigger opens, whose pages
// turn, which Esc closes and whose last button leads to the next level.
//
// The test level plays here in the first level's place (scenario::Game stages it so), since only the levels of
// the game have journals; its page list and its three pages come from fixtures/level/journal.
#include "scenario/ScenarioTest.h"

#include "engine/Application.h"
#include "engine/AudioMgr.h"
#include "engine/GameStateMgr.h"
#include "engine/TextureMgr.h"
#include "engine/UIElement.h"
#include "flow/hud/Crosshair.h"
#include "flow/hud/HUD.h"
#include "flow/level/LevelManifest.h"
#include "flow/menus/JournalScreen.h"
#include "flow/states/GS_Level.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/LevelNames.h"
#include "world/PHYComponent.h"
#include "world/Player.h"

#include <filesystem>

using namespace ZENDAR;
using scenario::Game;

namespace
{
namespace fs = std::filesystem;

const fs::path kJournalFixtures = fs::path(TOVALINE_FIXTURES_DIR) / "level" / "journal";

// The brightest pixel along the left ring's outer edge, left of the crosshair at the window's middle height: the
// white ring is brighter there than the grey one, and the held ring's refusal is red.
scenario::Pixel LeftRingEdge()
{
    scenario::Pixel brightest;
    for (int x = 645; x <= 672; ++x)
    {
        const scenario::Pixel p = scenario::ShownPixel(x, 450);
        if (p.Brightness() > brightest.Brightness())
            brightest = p;
    }
    return brightest;
}

class HUDAndJournal : public testing::Test
{
protected:
    void SetUp() override
    {
        // The first level's journal is the test level's, and its pages are known to the texture manager.
        std::error_code ec;
        const fs::path journals = m_Game.WorkDir() / "Resources" / "XML" / "JournalFiles";
        fs::create_directories(journals, ec);
        fs::copy_file(kJournalFixtures / "JournalTestLevel.txt", journals / JournalFileNames[0],
                      fs::copy_options::overwrite_existing, ec);
        ASSERT_FALSE(ec) << ec.message();
        for (int page = 1; page <= 3; ++page)
        {
            const std::string file = (kJournalFixtures / ("TestLevelPage" + std::to_string(page) + ".png")).string();
            TextureMgr::Instance().LoadEntry({"TEX_JOURNAL_TESTLEVEL_" + std::to_string(page), file, "png"});
        }
        ASSERT_TRUE(m_Game.StartLevel("1-1")) << m_Game.Error();
        ASSERT_EQ(GameObjMgr::Instance().m_CurrentLevel, 0);
        ASSERT_TRUE(m_Game.PressStart());
        m_Game.Frame(150); // the fade from the title card
    }

    bool AimedAtCrate() const { return Player::PickInteractable() == m_Crate(); }
    float CrateDistance() const
    {
        return glm::length(m_Crate()->m_PHYComponent->m_Position - Player::Instance().m_PHYComponent->m_Position);
    }
    static Interactable* m_Crate() { return GameObjMgr::Instance().m_InteractableMap["Crate"]; }

    driver::FrameDriver& m_Game = Game();
};
} // namespace

TEST_F(HUDAndJournal, TheRingsShowWhatTheMouseWouldDoWithinReachAndRefuseBeyondIt)
{
    HUD& hud = *HUD::Instance();
    const scenario::Pixel nothingAimed = LeftRingEdge();
    EXPECT_FALSE(hud.m_leftWhite.m_isVisible);
    EXPECT_EQ(Crosshair::Instance().GetTexture(), "TEX_CROSSHAIR_NTH") << "the first levels show the plain crosshair";

    // Turn right until the crosshair lies on the crate, 4.7 units away: extract lights the left ring.
    ASSERT_TRUE(m_Game.RunUntil(
        [&] {
            m_Game.MoveMouseBy(10, 0);
            return AimedAtCrate();
        },
        120));
    m_Game.Frame(2);
    ASSERT_TRUE(AimedAtCrate());
    EXPECT_LT(CrateDistance(), 5.0f);
    EXPECT_TRUE(hud.m_canUseLeft);
    EXPECT_TRUE(hud.m_leftWhite.m_isVisible);
    EXPECT_FLOAT_EQ(hud.m_extract.m_element->m_alpha, 1.0f);
    EXPECT_FALSE(hud.m_rightWhite.m_isVisible) << "the crate holds one ability: nothing to cycle";
    const scenario::Pixel inReach = LeftRingEdge();
    EXPECT_GT(inReach.Brightness(), nothingAimed.Brightness() + 150) << "the white ring";

    // Step back until the crate is out of reach, still under the crosshair: the ring goes grey.
    m_Game.KeyDown('s');
    const bool away = m_Game.RunUntil([&] { return CrateDistance() > 5.2f; }, 120);
    m_Game.KeyUp('s');
    ASSERT_TRUE(away);
    m_Game.Frame(2);
    ASSERT_TRUE(AimedAtCrate());
    EXPECT_FALSE(hud.m_canUseLeft);
    EXPECT_FALSE(hud.m_leftWhite.m_isVisible);
    EXPECT_LT(LeftRingEdge().Brightness(), inReach.Brightness() - 150);

    // Holding the left button there glows refused, red; this early level has no too-far sign, so no error sound.
    m_Game.ButtonDown(driver::kLeftButton);
    m_Game.Frame(3);
    EXPECT_EQ(hud.m_leftGlow.m_element->m_textureName, "TEX_LEFTOUTER_GLOWR");
    const scenario::Pixel refused = LeftRingEdge();
    EXPECT_GT(refused.r, refused.g + 60) << refused.r << ", " << refused.g << ", " << refused.b;
    EXPECT_FALSE(AudioMgr::GetInstance()->IsPlaying("SFX_ERROR"));
    m_Game.ButtonUp(driver::kLeftButton);
    m_Game.Frame(2);
    EXPECT_EQ(Player::Instance().m_ActiveAbilities, 0u) << "out of reach the release extracts nothing";
}

TEST_F(HUDAndJournal, ATriggerOpensTheJournalItsPagesTurnAndEscClosesIt)
{
    Application& app = Application::Instance();
    JournalScreen& journal = *JournalScreen::Instance();
    ASSERT_EQ(journal.m_pages.size(), 3u);

    // A step to the left walks into the journal's trigger.
    m_Game.KeyDown('a');
    const bool opened = m_Game.RunUntil([&] { return app.m_IsJournalOpen; }, 180);
    m_Game.KeyUp('a');
    ASSERT_TRUE(opened);
    m_Game.Frame(2);
    EXPECT_EQ(journal.CurrentPageTexture(), "TEX_JOURNAL_TESTLEVEL_1");
    EXPECT_TRUE(journal.m_page.m_isVisible);
    const scenario::Pixel paper = scenario::ShownPixel(720, 620);
    EXPECT_GT(paper.Brightness(), 550) << "the page's paper below its text";

    const glm::ivec2 next = m_Game.ScreenPoint(0.43f, 0.0f), back = m_Game.ScreenPoint(-0.43f, 0.0f);
    const size_t mark = m_Game.LogSize();
    m_Game.ClickAt(next.x, next.y);
    m_Game.ClickAt(next.x, next.y);
    EXPECT_EQ(journal.CurrentPageTexture(), "TEX_JOURNAL_TESTLEVEL_3");
    EXPECT_NE(m_Game.LogSince(mark).find("TEX_JOURNAL_TESTLEVEL_3"), std::string::npos);
    m_Game.Frame(2);
    EXPECT_EQ(journal.m_next.m_element->m_textureName, "TEX_BTN_NEXT_REJECT") << "the last page";
    m_Game.ClickAt(back.x, back.y);
    EXPECT_EQ(journal.CurrentPageTexture(), "TEX_JOURNAL_TESTLEVEL_2");
    EXPECT_TRUE(app.m_IsJournalOpen);

    m_Game.Tap(27);
    m_Game.Frame(2);
    EXPECT_FALSE(app.m_IsJournalOpen);
    EXPECT_FALSE(app.m_IsPaused) << "Esc closes the journal without opening the pause menu";
    EXPECT_FALSE(journal.m_page.m_isVisible);
    EXPECT_LT(scenario::ShownPixel(720, 620).Brightness(), paper.Brightness() - 100) << "the level again";

    // The pause menu works as before.
    m_Game.Tap(27);
    m_Game.Frame(2);
    EXPECT_TRUE(app.m_IsPaused);
    m_Game.Tap(27);
    m_Game.Frame(2);
    EXPECT_FALSE(app.m_IsPaused);
}

TEST_F(HUDAndJournal, NextLevelLeadsOnToTheFollowingLevel)
{
    // The second level is the test level again, so that it can be built here.
    LevelManifest& manifest = LevelManifest::Instance();
    ASSERT_NE(manifest.Find(LevelNames[0]), nullptr);
    manifest.m_Levels[LevelNames[1]] = *manifest.Find(LevelNames[0]);

    m_Game.KeyDown('a');
    const bool opened = m_Game.RunUntil([] { return Application::Instance().m_IsJournalOpen; }, 180);
    m_Game.KeyUp('a');
    ASSERT_TRUE(opened);
    const glm::ivec2 nextLevel = m_Game.ScreenPoint(0.43f, -0.35f);
    m_Game.ClickAt(nextLevel.x, nextLevel.y);
    EXPECT_FALSE(Application::Instance().m_IsJournalOpen);
    EXPECT_EQ(GameObjMgr::Instance().m_CurrentLevel, 1);

    // The level fades to black and builds the next one, which waits at its own title card.
    const LevelState& level = LevelState::Instance();
    ASSERT_TRUE(m_Game.RunUntil([&] { return level.m_LevelBuilt && !level.m_TitleCardPassed; }, 400));
    EXPECT_EQ(m_Game.State(), GS_LEVEL);
    EXPECT_EQ(GameObjMgr::Instance().m_CurrentLevel, 1);
    EXPECT_EQ(manifest.m_ActiveTitle, LevelNames[1]);
}
