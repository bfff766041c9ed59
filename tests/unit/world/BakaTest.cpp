#include "WorldFixture.h"

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/ParticleMgr.h"
#include "world/Baka.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/ScriptRunner.h"
#include "world/WorldHooks.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{

// Whether the game flow's dialog player would say a line is playing.
bool g_DialogPlaying = false;

// An action that runs until told to stop.
struct EndlessAction : AI_Script::IAction
{
    void Start(AI*, float) override {}
    bool Update(AI*, float) override { return false; }
    void End(AI*, float) override {}
};

class BakaTest : public worldtest::WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        Baka& baka = Baka::Instance();
        baka.Reset();
        baka.m_Phase = 0;
        baka.m_IsAlive = true;
        baka.m_Velocity = glm::vec3(0.0f);
        baka.m_PathDuration = baka.m_PathTime = 0.0f;
        baka.m_StateHistory.assign(5, nullptr);
        baka.m_PHYComponent->SetPosition(glm::vec3(0, 1, 0));
        g_BakaIdleTime = 0.0f;
        g_BakaAsideTimer = 2.0f;
        g_BakaTalkTimer = 0.0f;
        g_BakaIdleAnimDone = false;
        g_DialogPlaying = false;
        m_SavedHooks = g_WorldHooks;
        g_WorldHooks = WorldHooks();
        g_WorldHooks.isDialogPlaying = [] { return g_DialogPlaying; };
        PHYComponent& player = *Player::Instance().m_PHYComponent;
        player.SetPosition(glm::vec3(0, 1, 0));
        player.m_Velocity = player.m_Force = glm::vec3(0.0f);
        Camera& camera = Camera::Instance();
        camera.m_Eye = glm::vec3(0, 2, 10);
        camera.m_Target = glm::vec3(0, 2, 0);
    }

    void TearDown() override
    {
        Baka::Instance().Reset();
        g_DialogPlaying = false;
        g_WorldHooks = m_SavedHooks;
        Player::Instance().m_PHYComponent->m_Velocity = glm::vec3(0.0f);
        WorldTest::TearDown();
    }

    WorldHooks m_SavedHooks;

    // The guide entered this state a frame ago and is in its update phase.
    void StartIn(AIStateFn state)
    {
        Baka& baka = Baka::Instance();
        baka.m_CurrentState = state;
        baka.m_Phase = 1;
    }

    static void Frame(double dt = 0.001)
    {
        g_LevelFrameTime = static_cast<float>(dt);
        testing::internal::CaptureStdout(); // the guide traces its state every frame
        Baka::Instance().Update(&dt);
        testing::internal::GetCapturedStdout();
    }

    static void PlacePlayer(const glm::vec3& p) { Player::Instance().m_PHYComponent->SetPosition(p); }
    static void MovePlayer() { Player::Instance().m_PHYComponent->m_Velocity = glm::vec3(2.5f, 0, 0); }
};

TEST_F(BakaTest, StartsIdleWithItsTable)
{
    const Baka& baka = Baka::Instance();
    EXPECT_EQ(baka.m_CurrentState, &Baka_Idle);
    EXPECT_EQ(baka.m_MinMovementSpeed, 3.0f);
    EXPECT_EQ(baka.m_MaxMovementSpeed, 5.0f);
    EXPECT_TRUE(baka.m_FreeMove);
    EXPECT_FALSE(baka.m_PHYComponent->m_IsCollidable);
    size_t transitions = 0;
    for (const auto& entry : baka.m_Transitions)
        transitions += entry.second.size();
    EXPECT_EQ(transitions, 12u);
    EXPECT_EQ(baka.m_Transitions.count(&Baka_RevertState), 0u); // it never waits on a transition

    Baka::Instance().InitStates(); // a second build is the same table
    size_t again = 0;
    for (const auto& entry : baka.m_Transitions)
        again += entry.second.size();
    EXPECT_EQ(again, 12u);
    const auto& hovers = GetHoverList();
    EXPECT_EQ(std::count_if(hovers.begin(), hovers.end(), [&](const HoverEntry& e) { return e.hovering == &baka; }), 1);
}

// The player comes within 1.5 while the guide follows: the transition fires in that frame, the follow state exits
// in the next and the idle state enters in the frame after.
TEST_F(BakaTest, FollowingEndsNearThePlayerInThreeFrames)
{
    Baka& baka = Baka::Instance();
    StartIn(&Baka_FollowPlayer);
    PlacePlayer(glm::vec3(1.4f, 1, 0));
    Frame(0.0);
    EXPECT_EQ(baka.m_NextState, &Baka_Idle);
    EXPECT_EQ(baka.m_Phase, 2);
    Frame(0.0);
    EXPECT_EQ(baka.m_CurrentState, &Baka_Idle);
    EXPECT_EQ(baka.m_Phase, 0);
    EXPECT_EQ(baka.m_StateHistory.front(), &Baka_FollowPlayer);
    Frame(0.0);
    EXPECT_EQ(baka.m_Phase, 1);
    EXPECT_EQ(g_BakaAsideTimer, 2.0f);
}

TEST_F(BakaTest, FollowsAPlayerWhoWalksOff)
{
    Baka& baka = Baka::Instance();
    StartIn(&Baka_Idle);
    PlacePlayer(glm::vec3(10, 1, 0));
    for (int i = 0; i < 4; ++i)
        Frame(0.0);
    ASSERT_EQ(baka.m_CurrentState, &Baka_FollowPlayer);
    for (int i = 0; i < 200 && baka.m_CurrentState == &Baka_FollowPlayer; ++i)
        Frame(1.0 / 60.0);
    EXPECT_LE(glm::length(Player::Instance().m_PHYComponent->m_Position - baka.m_PHYComponent->m_Position), 1.5f + 0.1f);
}

TEST_F(BakaTest, IdleFlightGoesOnUnlessThePlayerIsVeryFar)
{
    Baka& baka = Baka::Instance();
    StartIn(&Baka_PlayIdleAnimation);
    baka.m_ActionQueue.Add(std::make_unique<EndlessAction>());
    PlacePlayer(glm::vec3(3.5f, 1, 0));
    Frame();
    EXPECT_EQ(baka.m_NextState, nullptr);
    EXPECT_EQ(baka.m_Phase, 1);
    PlacePlayer(glm::vec3(4.5f, 1, 0));
    Frame();
    EXPECT_EQ(baka.m_NextState, &Baka_FollowPlayer);
}

TEST_F(BakaTest, AQueuedScriptWinsOverTheEndOfATalk)
{
    Baka& baka = Baka::Instance();
    StartIn(&Baka_TalkingToPlayer);
    g_BakaTalkTimer = 2.0f;
    baka.QueueScript("Greeting");
    g_DialogPlaying = false; // the line ended in this frame
    Frame();
    EXPECT_EQ(baka.m_NextState, &Baka_PlayingScript);
}

TEST_F(BakaTest, LongIdleWithADialogTalksOnlyToAStillPlayer)
{
    struct Case
    {
        bool moving;
        AIStateFn next;
    } cases[] = {{false, &Baka_TalkingToPlayer}, {true, nullptr}};
    for (const Case& c : cases)
    {
        SetUp();
        Baka& baka = Baka::Instance();
        StartIn(&Baka_Idle);
        baka.m_PHYComponent->SetPosition(glm::vec3(0, 2, 12)); // behind the camera, so it need not move aside
        PlacePlayer(glm::vec3(0, 2, 11));
        g_BakaIdleTime = 5.0f;
        g_DialogPlaying = true;
        if (c.moving)
            MovePlayer();
        Frame();
        EXPECT_EQ(baka.m_NextState, c.next) << (c.moving ? "moving" : "still");
    }
}

TEST_F(BakaTest, TalkingAtItsGoalStartsNoCurve)
{
    Baka& baka = Baka::Instance();
    StartIn(&Baka_TalkingToPlayer);
    g_DialogPlaying = true;
    baka.m_PHYComponent->SetPosition(glm::vec3(0, 2, 8.5f)); // 1.5 in front of the eye
    g_BakaTalkTimer = 0.0f;
    Frame();
    EXPECT_EQ(baka.m_PathDuration, 0.0f);
    EXPECT_EQ(g_BakaTalkTimer, 2.0f);

    // Away from the goal it comes there along a three-second curve.
    baka.m_PHYComponent->SetPosition(glm::vec3(3, 2, 5));
    g_BakaTalkTimer = 0.0f;
    Frame();
    EXPECT_EQ(baka.m_PathDuration, 3.0f);
    EXPECT_EQ(baka.m_PathEnd, glm::vec3(0, 2, 8.5f));
}

// While the player walks the guide keeps out of the view: behind the camera it stays put, in front of it it waits
// out the aside timer and then glides round the camera's side.
TEST_F(BakaTest, MovesAsideOnlyWhenInFrontOfTheCamera)
{
    Baka& baka = Baka::Instance();
    StartIn(&Baka_Idle);
    PlacePlayer(glm::vec3(0, 2, 11));
    MovePlayer();
    baka.m_PHYComponent->SetPosition(glm::vec3(0, 2, 12));
    Frame(0.5);
    EXPECT_EQ(g_BakaAsideTimer, 2.0f);
    EXPECT_EQ(baka.m_PathDuration, 0.0f);

    baka.m_PHYComponent->SetPosition(glm::vec3(0, 2, 7));
    PlacePlayer(glm::vec3(0, 2, 8));
    for (int i = 0; i < 4; ++i)
    {
        Frame(0.5);
        EXPECT_EQ(baka.m_PathDuration, 0.0f) << i;
    }
    Frame(0.5); // the timer runs out
    EXPECT_GT(baka.m_PathDuration, 0.0f);
    EXPECT_EQ(g_BakaAsideTimer, 2.0f);
    EXPECT_NEAR(baka.m_PathEnd.z, 11.0f, 1e-5f); // just behind the eye
}

// Two names queued: the first plays, the second is dropped once the first's actions have run out, and the guide
// goes back to the state it came from.
TEST_F(BakaTest, ScriptsPlayAndTheGuideReverts)
{
    Baka& baka = Baka::Instance();
    StartIn(&Baka_Idle);
    baka.m_PHYComponent->SetPosition(glm::vec3(0, 2, 12));
    baka.QueueScript("One");
    baka.QueueScript("Two");
    std::vector<AIStateFn> states;
    for (int i = 0; i < 8; ++i)
    {
        Frame();
        states.push_back(baka.m_CurrentState);
    }
    EXPECT_EQ(states, (std::vector<AIStateFn>{&Baka_Idle, &Baka_PlayingScript, &Baka_PlayingScript,
                                              &Baka_PlayingScript, &Baka_PlayingScript, &Baka_RevertState,
                                              &Baka_Idle, &Baka_Idle}));
    EXPECT_TRUE(baka.m_ScriptQueue.empty());
    EXPECT_EQ(baka.m_Phase, 1);
}

// A level that ended with the player far below (a fall) must not leave the guide's bob down there for the next.
TEST_F(BakaTest, ResetPutsTheBobBackAtThePlayersHeight)
{
    Baka& baka = Baka::Instance();
    PlacePlayer(glm::vec3(0, -100, 0));
    for (int i = 0; i < 600; ++i)
        UpdateHovers(GetHoverList(), 1.0f / 60.0f);
    PlacePlayer(glm::vec3(0, 2, 0));
    baka.Reset();
    UpdateHovers(GetHoverList(), 1.0f / 60.0f);
    EXPECT_NEAR(baka.m_PHYComponent->m_Position.y, 2.0f, 0.2f);
}

// The guide's particle system: made by each layout load, handed back when the level ends, never written through
// once gone, and a level without the guide never reaches one.
TEST_F(BakaTest, ParticleSystemNeverDangles)
{
    Baka& baka = Baka::Instance();
    ParticleMgr& particles = *ParticleMgr::GetInstance();
    GameObjInitData data;
    data.name = "Baka";
    data.isAlive = true;
    data.scale = glm::vec3(0.5f);
    testing::internal::CaptureStdout();
    baka.ApplyInitData(data);
    baka.ApplyInitData(data); // a second guide element replaces the first one's system
    testing::internal::GetCapturedStdout();
    ASSERT_NE(baka.m_Particle, nullptr);
    EXPECT_TRUE(baka.m_Particle->m_isActive);
    EXPECT_EQ(baka.m_Particle->m_effect.spawnMax, glm::vec3(0.5f));
    EXPECT_EQ(std::count(particles.m_systems.begin(), particles.m_systems.end(), baka.m_Particle), 1);
    const size_t systems = particles.m_systems.size();

    baka.SetShown(false);
    EXPECT_FALSE(baka.m_IsAlive);
    EXPECT_FALSE(baka.m_Particle->m_isActive);
    baka.SetShown(true);

    // The level's end: the manager kills the guide, then every system goes.
    GameObjMgr::Instance().DeleteAll();
    EXPECT_EQ(baka.m_Particle, nullptr);
    EXPECT_EQ(particles.m_systems.size(), systems - 1);
    testing::internal::CaptureStdout();
    particles.destroyAllParticleSystem();
    testing::internal::GetCapturedStdout();

    // The next level has no guide: updates, shows and hides touch no system.
    Frame();
    baka.SetShown(true);
    baka.SetShown(false);
    Frame();
    EXPECT_EQ(baka.m_Particle, nullptr);
}

} // namespace
