// The story in a running level: a waypoint of the test level hands the guide a script and starts a camera shot;
// the guide flies and speaks, the shot takes the camera, the space bar cuts it short without making her jump, and
// the player gets the camera back at the angle they had. The guide's states go to the log as they change.
#include "scenario/ScenarioTest.h"
#include "support/StoryTestSupport.h"

#include "engine/Camera.h"
#include "engine/TextRenderer.h"
#include "flow/hud/Crosshair.h"
#include "flow/level/LevelManifest.h"
#include "flow/states/GS_Level.h"
#include "flow/story/ClipPlayer.h"
#include "flow/story/DialogPlayer.h"
#include "world/Baka.h"
#include "world/PHYComponent.h"
#include "world/Player.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

using namespace ZENDAR;
using scenario::Game;

namespace
{
namespace fs = std::filesystem;

const glm::vec3 kGuideGoal(-1.0f, 2.0f, 1.0f);
const char* const kLine = "Welcome back";

void Write(const fs::path& path, const std::string& text, std::ios::openmode mode = std::ios::trunc)
{
    std::ofstream(path, std::ios::binary | std::ios::out | mode) << text;
}

// The test level's story files in the game's working copy of Resources: a waypoint two units ahead of the player,
// the guide's script and the camera shot it names, and the dialog file of the line the guide says.
void StageStory(const fs::path& resources)
{
    const fs::path xml = resources / "XML";
    Write(xml / "Levels" / "TestLevel.xml",
          "\n<Gate ClassName=\"AIWaypoint\" GO_ID=\"Gate\" Model_ID=\"MODEL_CUBE\" Tex_ID=\"TEX_WHITE\" IsAlive=\"1\" "
          "AlphaVal=\"1\" ScaleVecX=\"0.2\" ScaleVecY=\"0.2\" ScaleVecZ=\"0.2\" RotVecX=\"0\" RotVecY=\"0\" "
          "RotVecZ=\"0\" Grav_On=\"0\" PosX=\"0\" PosY=\"1\" PosZ=\"4\" VelX=\"0\" VelY=\"0\" VelZ=\"0\" "
          "Distance=\"1.5\" AIScript=\"Greet\" CAMScript=\"Look\"/>\n",
          std::ios::app);
    Write(xml / "ScriptAITEST.txt", "Script: Greet\nMoveTime: AI | -1, 2, 1 | 1\nDialog: DialogTEST1_1\nIdle: 3\n");
    Write(xml / "ScriptCamTEST.txt", "Script: Look\nMoveLookTarget: Baka | 4, 3, 6 | 4, 3, 0 | 20\n");
    Write(xml / "DialogTEST.txt", std::string("Zyla: ") + kLine + " time: 2\n<end>\n");
    ASSERT_TRUE(storytest::RunQuillet(xml, "DialogTEST.txt"));
}

// Into the test level with its story staged, walking until the waypoint's shot holds the camera.
void WalkIntoTheShot(driver::FrameDriver& game)
{
    StageStory(game.WorkDir() / "Resources");
    ASSERT_TRUE(game.StartLevel("TEST LEVEL")) << game.Error();
    ASSERT_TRUE(game.PressStart());
    game.Frame(30); // the player settles on the floor
    game.KeyDown('w');
    const bool fired = game.RunUntil([] { return ClipPlayer::Instance().IsPlaying(); }, 300);
    game.KeyUp('w');
    ASSERT_TRUE(fired) << "the waypoint never fired; the player is at z = " << game.PlayerPosition().z;
}
} // namespace

TEST(Story, AWaypointStartsTheGuidesFlightAndLineAndACameraShotThatSpaceCutsShort)
{
    driver::FrameDriver& game = Game();
    ClipPlayer& clips = ClipPlayer::Instance();
    Camera& camera = Camera::Instance();
    float playerAlpha = camera.alpha, playerBeta = camera.beta, playerRadius = camera.m_Radius;
    game.SetFrameObserver([&] {
        if (!clips.m_CameraTaken)
        {
            playerAlpha = camera.alpha;
            playerBeta = camera.beta;
            playerRadius = camera.m_Radius;
        }
    });

    WalkIntoTheShot(game);
    game.SetFrameObserver(nullptr);
    if (HasFatalFailure())
        return;
    EXPECT_NEAR(clips.m_SavedAlpha, playerAlpha, 0.02f);
    EXPECT_FLOAT_EQ(camera.m_Radius, 1.0f);
    EXPECT_FALSE(Crosshair::Instance().m_image.m_isVisible);

    // The guide flies to its goal and says its line on the upper area, in the heroine's font, while the camera
    // runs along its shot looking at it.
    Baka& baka = Baka::Instance();
    DialogTextBoxes& boxes = DialogTextBoxes::Instance();
    // The converter keeps the blank before "time:"; the area adds one on each side.
    const std::string shown = std::string(" ") + kLine + "  ";
    ASSERT_TRUE(game.RunUntil([&] { return DialogPlayer::Instance().IsPlaying() && boxes.m_first.m_vertexCount ==
                                                                                     int(6 * shown.size()); },
                              60))
        << "the guide's line never showed";
    EXPECT_EQ(boxes.m_first.m_fontIndex, 2);
    game.Frame(70);
    const glm::vec3 guide = baka.m_PHYComponent->m_Position;
    EXPECT_NEAR(guide.x, kGuideGoal.x, 0.05f);
    EXPECT_NEAR(guide.z, kGuideGoal.z, 0.05f);
    EXPECT_TRUE(clips.IsPlaying());
    EXPECT_NEAR(camera.m_Eye.x, 4.0f, 0.05f);
    EXPECT_LT(camera.m_Eye.z, 6.0f) << "the shot moves the camera";
    const glm::vec3 toGuide = glm::normalize(guide - camera.m_Eye);
    EXPECT_GT(glm::dot(toGuide, glm::normalize(camera.m_Target - camera.m_Eye)), 0.99f) << "it looks at the guide";

    // Space cuts the shot short: the player's camera comes back as it was.
    game.Tap(' ');
    EXPECT_FALSE(clips.IsPlaying());
    EXPECT_FALSE(clips.m_CameraTaken);
    EXPECT_NEAR(camera.alpha, playerAlpha, 0.02f);
    EXPECT_NEAR(camera.beta, playerBeta, 0.02f);
    EXPECT_FLOAT_EQ(camera.m_Radius, playerRadius);
    EXPECT_TRUE(Crosshair::Instance().m_image.m_isVisible);
}

TEST(Story, ARestartDuringAShotStartsTheLevelAtItsOwnFacingAngle)
{
    driver::FrameDriver& game = Game();
    WalkIntoTheShot(game);
    if (HasFatalFailure())
        return;
    ClipPlayer& clips = ClipPlayer::Instance();
    clips.m_SavedAlpha = 1.0f; // the angle the player had turned to: the restart must not bring it back
    RequestLevelRestart();
    ASSERT_TRUE(game.RunUntil([] { return LevelState::Instance().m_LevelBuilt; }, 30));
    game.Frame();
    const Camera& camera = Camera::Instance();
    EXPECT_EQ(clips.m_CurrentList, nullptr);
    EXPECT_TRUE(clips.m_Lists.empty());
    EXPECT_FALSE(clips.m_CameraTaken);
    EXPECT_NEAR(camera.alpha, LevelManifest::Instance().Find("TEST LEVEL")->facingAngle, 1e-3f);
    EXPECT_NE(camera.m_Radius, 1.0f) << "the level's own orbit, not the shot's";
}

TEST(Story, TheSpaceThatCutsAShotShortIsSpentOnItAndMakesNoJump)
{
    driver::FrameDriver& game = Game();
    WalkIntoTheShot(game);
    if (HasFatalFailure())
        return;
    game.Frame(20);
    Player& player = Player::Instance();
    ASSERT_FALSE(player.m_IsJumping);
    const float standing = game.PlayerPosition().y;

    game.Tap(' ');
    ASSERT_FALSE(ClipPlayer::Instance().IsPlaying());
    float highest = standing;
    for (int frame = 0; frame < 40; ++frame)
    {
        game.Frame();
        highest = std::max(highest, game.PlayerPosition().y);
        EXPECT_FALSE(player.m_IsJumping) << "frame " << frame;
    }
    EXPECT_LT(highest, standing + 0.01f) << "she stays on the ground";

    // The next press is hers: she jumps.
    game.Tap(' ');
    game.Frame(15);
    EXPECT_GT(game.PlayerPosition().y, standing + 0.3f);
}

TEST(Story, TheGuideLogsEachStateAsItEntersItAndNoLineEveryFrame)
{
    driver::FrameDriver& game = Game();
    const size_t mark = game.LogSize();
    const long first = game.FrameCount();
    WalkIntoTheShot(game);
    if (HasFatalFailure())
        return;
    game.Frame(300); // the flight, the line and the shot, then the guide idles by the player
    const long frames = game.FrameCount() - first;
    std::map<std::string, long> counts;
    std::istringstream log(game.LogSince(mark));
    for (std::string line; std::getline(log, line);)
        ++counts[line];
    for (const auto& [line, count] : counts)
        EXPECT_LT(count, frames / 10) << "\"" << line << "\" comes " << count << " times in " << frames << " frames";
    EXPECT_GE(counts["Baka_PlayingScript"], 1) << "the guide's change to its script is logged";
    EXPECT_EQ(game.LogSince(mark).find("idletimer"), std::string::npos);
}
