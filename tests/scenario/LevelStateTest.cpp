// The level state played through the frame driver: the title card and its two ways out, death and respawn with and
// without a checkpoint, the end of a level, the pause and the sound, and a hundred restarts.
#include "scenario/ScenarioTest.h"

#include "driver/ScriptPlayer.h"
#include "engine/Application.h"
#include "engine/AudioMgr.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/LightMgr.h"
#include "engine/ParticleMgr.h"
#include "engine/UIElement.h"
#include "engine/UIRenderer.h"
#include "flow/level/LevelActions.h"
#include "flow/level/LevelManifest.h"
#include "flow/states/GS_Level.h"
#include "platform/Paths.h"
#include "platform/SystemServices.h"
#include "support/TempDir.h"
#include "world/AI.h"
#include "world/Environment.h"
#include "world/GameObjMgr.h"
#include "world/LevelNames.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/Prop.h"

#include <fstream>
#include <set>

using namespace ZENDAR;
using scenario::Game;

namespace
{
const glm::vec3 kStart(0.0f, 0.5f, 6.0f); // where the player stands at the test level's start, on the floor
// What the test level's music trigger logs as its level-start condition holds.
const char* const kLevelStarted = "LevelStartedCondition::Invoke()";

class Level : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Game.Boot()) << m_Game.Error();
        ASSERT_TRUE(m_Game.StartLevel("TEST LEVEL")) << m_Game.Error();
    }
    void TearDown() override
    {
        PLATFORM::SetForegroundOverride(true);
        Application::m_IsMutedByPlayer = false;
    }

    // Strafes right off the floor's edge and falls until the player dies.
    void FallOffTheFloor()
    {
        m_Game.KeyDown('d');
        const bool dying = m_Game.RunUntil([] { return Player::Instance().m_IsDying; }, 600);
        m_Game.KeyUp('d');
        const glm::vec3 p = m_Game.PlayerPosition();
        ASSERT_TRUE(dying) << "the player never fell out of the level; at " << p.x << ", " << p.y << ", " << p.z;
    }

    bool WaitsAtTitleCard() const
    {
        return m_Game.State() == GS_LEVEL && m_Level.m_LevelBuilt && !m_Level.m_TitleCardPassed &&
               Application::Instance().m_IsPaused;
    }

    driver::FrameDriver& m_Game = Game();
    LevelState& m_Level = LevelState::Instance();
    GameObjMgr& m_Objects = GameObjMgr::Instance();
    Player& m_Player = Player::Instance();
};
} // namespace

TEST_F(Level, TheTitleCardHoldsTheLevelUntilStartWhileThePhysicsSettlesIt)
{
    ASSERT_TRUE(WaitsAtTitleCard());
    EXPECT_TRUE(m_Level.m_StartButton.m_isVisible);
    m_Game.Frame(90);
    // Time stands still for the world, not for the physics: the player comes down onto the floor.
    EXPECT_NEAR(m_Game.PlayerPosition().y, kStart.y, 0.05f);
    EXPECT_TRUE(WaitsAtTitleCard());
    EXPECT_FALSE(m_Objects.m_IsLevelStarted) << "the level-start triggers wait for START";
    EXPECT_FALSE(m_Objects.m_IsLevelLoaded);
    EXPECT_EQ(m_Level.m_FadeScreen.m_element->m_alpha, 1.0f) << "the card stays opaque while it waits";

    ASSERT_TRUE(m_Game.PressStart());
    EXPECT_TRUE(m_Objects.m_IsLevelStarted);
    EXPECT_FALSE(m_Level.m_StartButton.m_isVisible);
    m_Game.Frame(130);
    EXPECT_EQ(m_Level.m_FadeScreen.m_element->m_alpha, 0.0f) << "the 2 s fade from black is over";
}

TEST_F(Level, ThePauseKeyAtTheTitleCardStartsTheLevelAsStartDoes)
{
    ASSERT_TRUE(WaitsAtTitleCard());
    m_Game.Frame(5);
    const size_t mark = m_Game.LogSize();
    m_Game.Tap(27);
    m_Game.Frame(2);
    EXPECT_TRUE(m_Level.m_TitleCardPassed);
    EXPECT_FALSE(Application::Instance().m_IsPaused);
    EXPECT_FALSE(m_Level.m_StartButton.m_isVisible);
    EXPECT_NE(m_Game.LogSince(mark).find(kLevelStarted), std::string::npos) << "the level-start trigger ran";
    EXPECT_TRUE(m_Game.RunUntil([] { return AudioMgr::GetInstance()->IsPlaying("BGM_LEVEL"); }, 10))
        << "the test level's music";
}

TEST_F(Level, ADeathFadesToBlackAndBringsTheLevelBackAtItsTitleCard)
{
    ASSERT_TRUE(m_Game.PressStart());
    m_Game.Frame(130);
    FallOffTheFloor();
    m_Game.Frame(2);
    EXPECT_EQ(m_Level.m_FadeScreen.m_fadeType, TransitionScreen::FadeIn) << "the fade to black runs";
    const size_t mark = m_Game.LogSize();
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Game.LogSince(mark).find("Respawning") != std::string::npos; }, 300));
    // Without a checkpoint the level starts over: its title card, the player at the start.
    EXPECT_TRUE(WaitsAtTitleCard());
    EXPECT_FALSE(m_Player.m_IsDying);
    m_Game.Frame(60);
    EXPECT_NEAR(glm::length(m_Game.PlayerPosition() - kStart), 0.0f, 0.1f);
}

TEST_F(Level, ACheckpointRespawnSkipsTheCardStartsTheLevelAndStaysInItsLevel)
{
    ASSERT_TRUE(m_Game.PressStart());
    m_Game.Frame(60); // a key pressed in the air is not taken: on the floor first
    // As the checkpoint outcome leaves the player.
    const glm::vec3 checkpoint(0.0f, 0.6f, 0.0f);
    m_Player.m_HasCheckpoint = true;
    m_Player.m_CheckpointPos = checkpoint;
    FallOffTheFloor();
    const size_t mark = m_Game.LogSize();
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Game.LogSince(mark).find("Respawning") != std::string::npos; }, 300));
    EXPECT_TRUE(m_Level.m_TitleCardPassed);
    EXPECT_FALSE(Application::Instance().m_IsPaused);
    EXPECT_EQ(m_Level.m_FadeScreen.m_fadeType, TransitionScreen::FadeOut);
    m_Game.Frame();
    EXPECT_NE(m_Game.LogSince(mark).find(kLevelStarted), std::string::npos)
        << "the triggers that wait for the start run again after a respawn";
    EXPECT_NEAR(glm::length(m_Game.PlayerPosition() - checkpoint), 0.0f, 0.15f);

    // Back to the menu and into another level: its own title card and its own start, no old checkpoint.
    ASSERT_TRUE(m_Game.StartLevel(LevelNames[0])) << m_Game.Error();
    EXPECT_TRUE(WaitsAtTitleCard());
    EXPECT_FALSE(m_Player.m_HasCheckpoint);
    m_Game.Frame(60);
    EXPECT_NEAR(glm::length(m_Game.PlayerPosition() - kStart), 0.0f, 0.1f);
}

TEST_F(Level, TheEndOfALevelFadesOutAndBuildsTheNextOne)
{
    ASSERT_TRUE(m_Game.PressStart());
    m_Game.Frame(10);
    const size_t mark = m_Game.LogSize();
    GoToLevel(LevelNames[0]);
    m_Game.Frame();
    EXPECT_TRUE(m_Level.m_LevelEnding);
    EXPECT_FALSE(EndOfLevelRequested) << "consumed by the level";
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Game.LogSince(mark).find("GS_Level_Init() success!") != std::string::npos; },
                                200));
    const std::string log = m_Game.LogSince(mark);
    EXPECT_NE(log.find("   ***   freeLevel() : TEST LEVEL   ***   "), std::string::npos) << log;
    EXPECT_NE(log.find("   ***   initLevel() : " + LevelNames[0] + "   ***   "), std::string::npos) << log;
    EXPECT_EQ(m_Objects.m_CurrentLevel, 0);
    EXPECT_FALSE(m_Level.m_LevelEnding);
    EXPECT_TRUE(WaitsAtTitleCard());
}

TEST_F(Level, TheEndOfTheGameLeavesNoRequestForTheNextLevelToFinish)
{
    ASSERT_TRUE(m_Game.PressStart());
    GoToLevel("END_OF_LEVEL");
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Game.State() == GS_CREDITS; }, 10));
    ASSERT_TRUE(m_Game.StartLevel("TEST LEVEL")) << m_Game.Error();
    ASSERT_TRUE(m_Game.PressStart());
    const size_t mark = m_Game.LogSize();
    m_Game.Frame(200);
    EXPECT_FALSE(m_Level.m_LevelEnding);
    EXPECT_EQ(m_Game.LogSince(mark).find("END OF LEVEL"), std::string::npos);
    EXPECT_TRUE(m_Level.m_TitleCardPassed);
}

TEST_F(Level, PausingDucksTheMusicWithoutTouchingMuteOrTheVolumeChosenMeanwhile)
{
    ASSERT_TRUE(m_Game.PressStart());
    AudioMgr* audio = AudioMgr::GetInstance();
    Application::m_IsMutedByPlayer = true; // the options screen's mute
    audio->MuteAll(true);
    m_Game.Tap(27);
    m_Game.Frame(); // Esc acts on its release
    ASSERT_TRUE(Application::Instance().m_IsPaused);
    m_Game.Frame(200);
    EXPECT_NEAR(audio->m_BGMDuck, 0.2f, 0.006f) << "0.005 a frame down to a fifth";
    audio->SetBGMVolume(0.6f); // the pause menu's slider
    PLATFORM::SetForegroundOverride(false);
    m_Game.Frame(20);
    PLATFORM::SetForegroundOverride(true);
    m_Game.Frame(5);
    EXPECT_TRUE(audio->m_BGMMuted) << "back in front, the player's mute holds";
    m_Game.Tap(27);
    m_Game.Frame();
    ASSERT_FALSE(Application::Instance().m_IsPaused);
    m_Game.Frame(200);
    EXPECT_FLOAT_EQ(audio->m_BGMDuck, 1.0f);
    EXPECT_FLOAT_EQ(audio->m_BGMVolume, 0.6f) << "the volume chosen while paused is the one restored";
    EXPECT_TRUE(audio->m_BGMMuted);
    Application::m_IsMutedByPlayer = false;
    m_Game.Frame();
    EXPECT_FALSE(audio->m_BGMMuted);
}

TEST_F(Level, AHundredRestartsLeaveNothingBehind)
{
    const auto count = [] {
        const LightMgr& lights = LightMgr::Instance();
        return std::vector<size_t>{UIRenderer::Instance().m_elements.size(),
                                   GameObjMgr::Instance().m_AllObjects.size(),
                                   ParticleMgr::GetInstance()->m_systems.size(),
                                   lights.m_PointLights.size() + lights.m_SpotLights.size(),
                                   InputState::Instance().m_Listeners.size(),
                                   GetHoverList().size(),
                                   EnvironmentRegistry.size(),
                                   AIRegistry.size()};
    };
    ASSERT_TRUE(m_Game.PressStart());
    RequestLevelRestart();
    m_Game.Frame(3);
    const std::vector<size_t> once = count();
    for (int i = 0; i < 100; ++i)
    {
        RequestLevelRestart();
        m_Game.Frame(2);
    }
    EXPECT_EQ(count(), once) << "UI elements, objects, particle systems, lights, listeners, hovers, registries";
    EXPECT_TRUE(WaitsAtTitleCard());
}

TEST_F(Level, ALevelTheManifestLacksSendsTheGameBackToTheMenu)
{
    LevelManifest& manifest = LevelManifest::Instance();
    const LevelData saved = *manifest.Find("TEST LEVEL");
    manifest.m_Levels.erase("TEST LEVEL");
    const size_t mark = m_Game.LogSize();
    EXPECT_FALSE(m_Game.StartLevel("TEST LEVEL"));
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Game.State() == GS_MAINMENU; }, 10));
    const std::string log = m_Game.LogSince(mark);
    EXPECT_NE(log.find("has no level \"TEST LEVEL\"; back to the main menu."), std::string::npos) << log;
    EXPECT_EQ(log.find("GS_Level_Init() success!"), std::string::npos);
    manifest.m_Levels["TEST LEVEL"] = saved;
    EXPECT_TRUE(m_Game.StartLevel("TEST LEVEL")) << m_Game.Error();
}

TEST_F(Level, ALayoutWithoutAPlayerSendsTheGameBackToTheMenu)
{
    // Without its Player the level's exit would fire at once and lead on to the next level.
    LevelData& level = *LevelManifest::Instance().Find("TEST LEVEL");
    const std::string saved = level.levelLayoutFilePath;
    const std::string layout = ReadWholeFile(PLATFORM::NativePath(saved));
    const size_t player = layout.find("<Player ");
    ASSERT_NE(player, std::string::npos);
    const std::string path = "Resources/XML/Levels/TestLevelWithoutPlayer.xml";
    std::ofstream(path, std::ios::binary) << layout.substr(0, player) + layout.substr(layout.find('\n', player) + 1);
    level.levelLayoutFilePath = path;
    const size_t mark = m_Game.LogSize();
    EXPECT_FALSE(m_Game.StartLevel("TEST LEVEL"));
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Game.State() == GS_MAINMENU; }, 10));
    const std::string log = m_Game.LogSince(mark);
    EXPECT_NE(log.find(path + " places no object of the ClassName \"Player\"; level \"TEST LEVEL\" cannot be "
                              "played; back to the main menu."),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("GS_Level_Init() success!"), std::string::npos);
    EXPECT_EQ(GameObjMgr::Instance().m_AllObjects.size(), 0u) << "what the layout made went with the refusal";
    level.levelLayoutFilePath = saved;
    EXPECT_TRUE(m_Game.StartLevel("TEST LEVEL")) << m_Game.Error();
}

TEST_F(Level, TheFirstLevelIsEnteredThroughTheIntroAndTheLoadingScreen)
{
    std::vector<int> states;
    m_Game.SetFrameObserver([&] {
        if (states.empty() || states.back() != m_Game.State())
            states.push_back(m_Game.State());
    });
    ASSERT_TRUE(m_Game.StartLevel(LevelNames[0])) << m_Game.Error();
    m_Game.SetFrameObserver(nullptr);
    EXPECT_EQ(states, (std::vector<int>{GS_MAINMENU, GS_INTRO, GS_LOADING, GS_LEVEL}));
    EXPECT_TRUE(WaitsAtTitleCard());
}

TEST_F(Level, TheLitSceneShowsOnceTheTitleCardHasFaded)
{
    // Up and left of the centre, where the menu cursor and the HUD are not: the sky over the floor.
    const glm::ivec2 sky = m_Game.ScreenPoint(-0.3f, 0.3f);
    const glm::ivec2 floor = m_Game.ScreenPoint(0.0f, -0.3f);
    m_Game.Frame(2);
    EXPECT_LT(scenario::ShownPixel(sky.x, sky.y).Brightness(), 20) << "the black card covers the level";
    EXPECT_LT(scenario::ShownPixel(floor.x, floor.y).Brightness(), 20);
    ASSERT_TRUE(m_Game.PressStart());
    m_Game.Frame(130);
    EXPECT_GT(scenario::ShownPixel(sky.x, sky.y).Brightness(), 300) << "the day sky";
    EXPECT_GT(scenario::ShownPixel(floor.x, floor.y).Brightness(), 60) << "the lit floor";
}

TEST(Playthrough, TheSameScriptGivesTheSameRun)
{
    driver::FrameDriver& game = Game();
    const std::string script = std::string(TOVALINE_SOURCE_DIR) + "/tests/playthroughs/TestLevel.txt";
    std::vector<std::string> first, second;
    const driver::PlayResult a = driver::PlayScriptFile(script, &first);
    ASSERT_TRUE(a.passed) << a.report;
    const driver::PlayResult b = driver::PlayScriptFile(script, &second);
    ASSERT_TRUE(b.passed) << b.report;
    // From the level's first frame on (before it the player still stands where the last run left it), without the
    // frame numbers: the second run starts in the level the first one left, one frame further from its start.
    const auto fromTheLevel = [](std::vector<std::string>& trace) {
        while (!trace.empty() && trace.front().find(" 5 ") == std::string::npos)
            trace.erase(trace.begin());
        for (std::string& line : trace)
            line = line.substr(line.find(' ') + 1);
    };
    fromTheLevel(first);
    fromTheLevel(second);
    ASSERT_GT(first.size(), 300u);
    EXPECT_EQ(first, second);
    (void)game;
}

// A machine that draws only 30 or 20 frames a second plays the level at its pace: the player walks as far in a
// game second as in frames of 1/60 s, and the door the pad raises rises as fast.
TEST(SlowFrames, TheLevelKeepsItsPaceAtThirtyAndTwentyFramesASecond)
{
    driver::FrameDriver& game = Game();
    struct Run
    {
        glm::vec3 player[2], door[2]; // after 1 s and after 1.3 s of walking
    };
    // Half a second on the floor after START, then 1.3 s of walking: onto the pad at about 0.8 s, so the door is
    // on its way up (3.1 units at 4 a second) at both times.
    const auto play = [&game](int framesPerSecond) {
        game.SetFrameTime(1.0 / framesPerSecond);
        Run run{};
        EXPECT_TRUE(game.StartLevel("TEST LEVEL")) << game.Error();
        EXPECT_TRUE(game.PressStart());
        game.Frame(framesPerSecond / 2);
        game.KeyDown('w');
        const int frames[2] = {framesPerSecond, framesPerSecond * 3 / 10};
        for (int i = 0; i < 2; ++i)
        {
            game.Frame(frames[i]);
            run.player[i] = game.PlayerPosition();
            if (const Prop* door = GameObjMgr::Find(GameObjMgr::Instance().m_PropMap, "Door"))
                run.door[i] = door->m_PHYComponent->m_Position;
        }
        game.KeyUp('w');
        return run;
    };
    const Run reference = play(60);
    const struct
    {
        int framesPerSecond;
        const char* name;
    } cases[] = {{30, "30 frames a second"}, {20, "20 frames a second"}};
    std::vector<Run> runs;
    for (const auto& c : cases)
        runs.push_back(play(c.framesPerSecond));
    game.SetFrameTime(1.0 / 60.0);
    const auto walked = [](const Run& r) { return r.player[0].z - r.player[1].z; };
    const auto rose = [](const Run& r) { return r.door[1].y - r.door[0].y; };
    ASSERT_NEAR(walked(reference), 0.3f * 2.5f, 0.05f) << "the player did not walk";
    ASSERT_GT(reference.door[0].y, 1.6f) << "the door did not rise";
    ASSERT_LT(reference.door[1].y, 4.5f) << "the door is already up";
    for (size_t i = 0; i < runs.size(); ++i)
    {
        SCOPED_TRACE(cases[i].name);
        EXPECT_NEAR(walked(runs[i]), walked(reference), 0.01f);
        EXPECT_NEAR(rose(runs[i]), rose(reference), 0.01f);
        // The keys and the pad are seen once a frame: a key pressed walks from the second frame after it, and the
        // pad's trigger fires at the end of the frame the player reached it in. At 20 frames a second the walk
        // starts up to four steps later than at 60 and the door up to two more.
        EXPECT_NEAR(runs[i].player[1].z, reference.player[1].z, 4.0f * 2.5f / 60.0f + 0.01f);
        EXPECT_NEAR(runs[i].player[1].x, reference.player[1].x, 0.01f);
        EXPECT_NEAR(runs[i].door[1].y, reference.door[1].y, 6.0f * 4.0f / 60.0f + 0.01f);
    }
}
