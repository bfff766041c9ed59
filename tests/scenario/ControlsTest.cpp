// The keys and the follow camera in the running test level, played through the frame driver: a walk key pressed in
// the air walks her once she lands, the journal holds her still and hands her the keys held when it closes (also
// when a delayed camera shot starts under it), and the camera tilted up or turned against a block keeps its eye out
// of the level's blocks.
#include "scenario/ScenarioTest.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "flow/story/ClipPlayer.h"
#include "world/GameObjMgr.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/Prop.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

using namespace ZENDAR;
using scenario::Game;

namespace
{
namespace fs = std::filesystem;

float Horizontal(const glm::vec3& a, const glm::vec3& b)
{
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// A file of the game's working copy of Resources, given other contents for one test and put back as it was after.
class StagedFile
{
public:
    StagedFile(const fs::path& path, const std::string& contents, bool append) : m_Path(path)
    {
        std::ifstream in(path, std::ios::binary);
        if (in)
            m_Kept = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::ofstream(path, std::ios::binary) << (append && m_Kept ? *m_Kept : std::string()) << contents;
    }
    ~StagedFile()
    {
        std::error_code ec;
        if (m_Kept)
            std::ofstream(m_Path, std::ios::binary) << *m_Kept;
        else
            fs::remove(m_Path, ec);
    }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

private:
    fs::path m_Path;
    std::optional<std::string> m_Kept;
};

class Controls : public testing::Test
{
protected:
    // The test level from its start, the player settled on the floor at (0, 0.5, 6), facing -z.
    void Start()
    {
        ASSERT_TRUE(m_Game.StartLevel("TEST LEVEL")) << m_Game.Error();
        ASSERT_TRUE(m_Game.PressStart());
        m_Game.Frame(60);
        ASSERT_FALSE(m_Player.m_IsJumping);
    }
    void TearDown() override
    {
        for (unsigned char key : {'w', 'a', 's', 'd', ' '})
            m_Game.KeyUp(key);
        m_Game.Frame();
    }

    // Steps left with 'a' until the test level's journal trigger opens the journal.
    void StepLeftIntoTheJournal()
    {
        m_Game.KeyDown('a');
        ASSERT_TRUE(m_Game.RunUntil([&] { return m_App.m_IsJournalOpen; }, 180)) << "the journal never opened";
    }

    driver::FrameDriver& m_Game = Game();
    Player& m_Player = Player::Instance();
    Application& m_App = Application::Instance();
};
} // namespace

TEST_F(Controls, AWalkKeyPressedInTheAirWalksHerFromTheFrameSheLandsAndTheJumpKeepsItsCourse)
{
    struct Case
    {
        const char* name;
        int releaseAt; // frames after the jump at which 'w' goes up again; 0 keeps it down
        bool walksOn;
    } const cases[] = {
        {"pressed in the air and held", 0, true},
        {"pressed and let go in the air", 20, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Start();
        if (HasFatalFailure())
            return;
        const glm::vec3 jumpedFrom = m_Game.PlayerPosition();
        m_Game.Tap(' ');
        m_Game.Frame(5);
        m_Game.KeyDown('w'); // six frames after the jump
        int frame = 6;
        float drift = 0.0f;
        std::optional<glm::vec3> landed;
        int landedAt = 0;
        for (; frame < 106; ++frame)
        {
            if (frame == c.releaseAt)
                m_Game.KeyUp('w');
            m_Game.Frame();
            if (m_Player.m_IsJumping)
                drift = std::max(drift, Horizontal(m_Game.PlayerPosition(), jumpedFrom));
            else if (!landed)
            {
                landed = m_Game.PlayerPosition();
                landedAt = frame;
            }
        }
        m_Game.KeyUp('w');
        ASSERT_TRUE(landed) << "she never landed";
        // A jump from a standstill goes up and comes down where it left (the apex nudge aside).
        EXPECT_LT(drift, 0.05f);
        const glm::vec3 end = m_Game.PlayerPosition();
        if (c.walksOn)
        {
            // Walking at 2.5 units a second from the frame she landed, toward -z.
            const float walked = (frame - landedAt) / 60.0f * Player::kWalkSpeed;
            EXPECT_NEAR(landed->z - end.z, walked, 0.25f);
            EXPECT_LT(end.z, jumpedFrom.z - 1.5f);
        }
        else
        {
            EXPECT_LT(Horizontal(end, *landed), 0.02f) << "the key let go in the air walks nothing";
        }
    }
}

TEST_F(Controls, WhileTheJournalIsOpenSheStandsAndOnceItClosesTheKeysHeldThenAreObeyed)
{
    struct Case
    {
        const char* name;
        bool letGoOfA; // 'a' walked her into the journal's trigger
        bool pressW;
        glm::vec2 step; // the sign of her move in x and z after the journal closes; 0 for none
    } const cases[] = {
        {"a held on: she steps on left", false, false, {-1, 0}},
        {"a let go: she stands", true, false, {0, 0}},
        {"a let go and w pressed: she walks ahead", true, true, {0, -1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Start();
        StepLeftIntoTheJournal();
        if (HasFatalFailure())
            return;
        const glm::vec3 opened = m_Game.PlayerPosition();
        m_Game.Frame(20);
        if (c.letGoOfA)
            m_Game.KeyUp('a');
        if (c.pressW)
            m_Game.KeyDown('w');
        m_Game.Frame(20);
        EXPECT_LT(Horizontal(m_Game.PlayerPosition(), opened), 1e-3f) << "she does not move under the journal";

        m_Game.Tap(27);
        m_Game.Frame(); // the journal closes as Esc comes up
        ASSERT_FALSE(m_App.m_IsJournalOpen);
        m_Game.Frame(30);
        const glm::vec3 moved = m_Game.PlayerPosition() - opened;
        for (int axis : {0, 1})
        {
            const float along = axis == 0 ? moved.x : moved.z;
            const float sign = c.step[axis];
            if (sign == 0.0f)
                EXPECT_NEAR(along, 0.0f, 0.05f) << "axis " << axis;
            else
                EXPECT_GT(along * sign, 0.8f) << "axis " << axis;
        }
        m_Game.KeyUp('a');
        m_Game.KeyUp('w');
    }
}

// On the way to the journal a waypoint starts a camera shot that waits before it takes the camera; it takes it while
// the journal is open, and it still holds it when the journal closes. Keys let go and pressed in all that time are
// the keys she obeys once the shot ends.
TEST_F(Controls, KeysChangedUnderTheJournalAndADelayedShotAreObeyedOnceTheShotEnds)
{
    const fs::path xml = m_Game.WorkDir() / "Resources" / "XML";
    const StagedFile layout(xml / "Levels" / "TestLevel.xml",
                            "\n<Lookout ClassName=\"AIWaypoint\" GO_ID=\"Lookout\" Model_ID=\"MODEL_CUBE\" "
                            "Tex_ID=\"TEX_WHITE\" IsAlive=\"1\" AlphaVal=\"1\" ScaleVecX=\"0.2\" ScaleVecY=\"0.2\" "
                            "ScaleVecZ=\"0.2\" RotVecX=\"0\" RotVecY=\"0\" RotVecZ=\"0\" Grav_On=\"0\" PosX=\"-1.8\" "
                            "PosY=\"1\" PosZ=\"6\" VelX=\"0\" VelY=\"0\" VelZ=\"0\" Distance=\"1\" AIScript=\"\" "
                            "CAMScript=\"Watch\"/>\n",
                            true);
    const StagedFile script(xml / "ScriptCamTEST.txt",
                            "Script: Watch\nDelay: 0.75\nMoveLookTarget: Baka | CAMERA | 4, 3, 0 | 1\n", false);
    Start();
    if (HasFatalFailure())
        return;
    ClipPlayer& clips = ClipPlayer::Instance();

    StepLeftIntoTheJournal();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(clips.m_PendingName, "Watch") << "the waypoint's shot waits out its delay";
    const glm::vec3 opened = m_Game.PlayerPosition();
    ASSERT_TRUE(m_Game.RunUntil([&] { return clips.IsPlaying(); }, 60)) << "the shot never started";
    EXPECT_TRUE(m_App.m_IsJournalOpen) << "the shot starts under the journal";
    m_Game.KeyUp('a');
    m_Game.Frame(5);
    m_Game.KeyDown('w');
    m_Game.Frame(5);
    m_Game.Tap(27);
    m_Game.Frame();
    ASSERT_FALSE(m_App.m_IsJournalOpen);
    EXPECT_TRUE(clips.IsPlaying()) << "the shot outlasts the journal";
    ASSERT_TRUE(m_Game.RunUntil([&] { return !clips.IsPlaying(); }, 120)) << "the shot never ended";
    EXPECT_LT(Horizontal(m_Game.PlayerPosition(), opened), 1e-3f) << "nothing moved her meanwhile";

    // 'w', pressed under the journal and held, walks her ahead; 'a', let go there, steps her no further.
    m_Game.Frame(30);
    const glm::vec3 moved = m_Game.PlayerPosition() - opened;
    EXPECT_LT(moved.z, -0.8f);
    EXPECT_NEAR(moved.x, 0.0f, 0.05f);
}

TEST_F(Controls, TiltedUpTheEyeStaysAboveTheFloorAndUnhinderedItKeepsTheOrbitsDistance)
{
    Start();
    if (HasFatalFailure())
        return;
    const Camera& camera = Camera::Instance();
    const auto distance = [&] { return glm::length(camera.m_Eye - camera.m_Target); };
    EXPECT_NEAR(distance(), camera.m_Radius, 1e-3f) << "nothing between her and the eye";

    // The mouse pushed up until the camera looks up as far as it can: the orbit would put the eye under the floor.
    for (int i = 0; i < 40; ++i)
    {
        m_Game.MoveMouseBy(0, -40);
        m_Game.Frame();
    }
    m_Game.Frame(20);
    ASSERT_LT(camera.beta, -0.8f);
    const glm::vec3 orbitEye = camera.ComputeEye();
    ASSERT_LT(orbitEye.y, 0.0f) << "the orbit's own point lies under the floor's top";
    EXPECT_GE(camera.m_Eye.y, 0.2f) << "the eye stays above the floor she stands on";
    EXPECT_LT(distance(), camera.m_Radius);
    const glm::vec3 seen = glm::normalize(camera.m_Eye - camera.m_Target);
    EXPECT_GT(glm::dot(seen, glm::normalize(orbitEye - camera.m_Target)), 0.9999f) << "she is seen the same way";
    EXPECT_GT(scenario::ShownPixel(720, 650).b, 150) << "the sky, not the floor's inside";

    // Tilted back down, the orbit is the orbit again.
    for (int i = 0; i < 40; ++i)
    {
        m_Game.MoveMouseBy(0, 40);
        m_Game.Frame();
    }
    m_Game.Frame(20);
    ASSERT_GT(camera.beta, 0.0f);
    EXPECT_NEAR(distance(), camera.m_Radius, 1e-3f);
}

TEST_F(Controls, TurnedWithTheDoorBehindHerTheEyeComesInFrontOfIt)
{
    Start();
    if (HasFatalFailure())
        return;
    // Left of the pad, so the door stays down, then ahead until the door stops her.
    m_Game.KeyDown('a');
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Game.PlayerPosition().x < -1.5f; }, 120));
    m_Game.KeyUp('a');
    const Prop* door = GameObjMgr::Instance().m_PropMap["Door"];
    ASSERT_NE(door, nullptr);
    const OBB& box = door->m_PHYComponent->m_BVSet->m_OBB;
    float reachAlongZ = 0.0f; // the box's half depth along the floor, whichever of its axes lies that way
    for (int i = 0; i < 3; ++i)
        reachAlongZ += std::fabs(box.m_Axes[i].z * box.m_HalfExtents[i]);
    const float doorFront = box.m_WorldCenter.z + reachAlongZ;
    m_Game.KeyDown('w');
    const bool atTheDoor = m_Game.RunUntil([&] { return m_Game.PlayerPosition().z < doorFront + 0.4f; }, 300);
    m_Game.Frame(10);
    m_Game.KeyUp('w');
    ASSERT_TRUE(atTheDoor) << "she never reached the door; z = " << m_Game.PlayerPosition().z;

    // Half a turn of the mouse: she faces back along the floor, and the orbit's eye lies beyond the door.
    for (int i = 0; i < 32; ++i)
    {
        m_Game.MoveMouseBy(100, 0);
        m_Game.Frame();
    }
    m_Game.Frame(30);
    const Camera& camera = Camera::Instance();
    ASSERT_LT(camera.ComputeEye().z, box.m_WorldCenter.z) << "the orbit's own point is behind the door";
    EXPECT_GT(camera.m_Eye.z, doorFront + 0.05f) << "the eye is in front of the door, not inside it";
    EXPECT_GT(glm::length(camera.m_Eye - camera.m_Target), 0.05f);
}
