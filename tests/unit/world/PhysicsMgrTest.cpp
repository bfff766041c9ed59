#include "PhysicsFixture.h"

#include "world/Trigger.h"

using namespace ZENDAR;

namespace
{
using PhysicsMgrTest = phystest::PhysicsTest;

const double kStep = PhysicsMgr::kStep;

TEST_F(PhysicsMgrTest, ClockRunsUpToThreeStepsAFrameAndCapsItsBacklog)
{
    struct Frame
    {
        double length;
        int steps;
        double backlog; // afterwards
    };
    const struct
    {
        const char* name;
        std::vector<Frame> frames;
    } cases[] = {
        {"a frame of exactly one step runs it", {{kStep, 1, 0.0}}},
        {"a short frame waits", {{0.01, 0, 0.01}, {0.01, 1, 0.02 - kStep}}},
        {"a frame of two steps runs both", {{2 * kStep, 2, 0.0}}},
        // The step is the single-precision 1/60, a hair longer than 1/60 s: 1/20 s holds not quite three of them,
        // and the hair it lacks comes from the step left over from the first frame.
        {"frames of 1/20 s run three steps once a step is left over",
         {{0.05, 2, 0.05 - 2 * kStep}, {0.05, 3, 0.1 - 5 * kStep}, {0.05, 3, 0.15 - 8 * kStep}}},
        {"a long frame runs three steps, the rest waits", {{0.1, 3, 0.1 - 3 * kStep}, {0.0, 2, 0.1 - 5 * kStep}}},
        // A stall of a second leaves three steps' worth after its own three, not fifty-seven: the game does not
        // fast-forward afterwards.
        {"a stall keeps only the capped backlog", {{1.0, 3, 3 * kStep}, {0.0, 3, 0.0}, {0.0, 0, 0.0}}},
    };
    PhysicsMgr& mgr = PhysicsMgr::Instance();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        mgr.m_Accumulator = 0.0;
        mgr.m_LastTime = 0.0;
        double now = 0.0;
        for (const Frame& f : c.frames)
        {
            now += f.length;
            const int32_t before = mgr.m_StepCount;
            EXPECT_EQ(mgr.Update(now), f.steps);
            EXPECT_EQ(mgr.m_StepCount - before, f.steps);
            EXPECT_NEAR(mgr.m_Accumulator, f.backlog, 1e-9);
        }
    }
}

// Game time against real time over ten seconds of frames: the same down to 20 frames a second (one step behind,
// the step still to come), three steps a frame below that.
TEST_F(PhysicsMgrTest, TheGameKeepsRealTimeDownToTwentyFramesASecond)
{
    const struct
    {
        int framesPerSecond;
        int stepsPerSecond;
    } cases[] = {{120, 60}, {60, 60}, {30, 60}, {20, 60}, {15, 45}, {10, 30}};
    PhysicsMgr& mgr = PhysicsMgr::Instance();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.framesPerSecond);
        mgr.m_Accumulator = 0.0;
        mgr.m_LastTime = 0.0;
        const int32_t before = mgr.m_StepCount;
        const int frames = 10 * c.framesPerSecond;
        for (int i = 1; i <= frames; ++i)
            mgr.Update(static_cast<double>(i) / c.framesPerSecond);
        EXPECT_NEAR(mgr.m_StepCount - before, 10 * c.stepsPerSecond, 1);
    }
}

// The level's frame as far as the bodies go: the player's update, the clock's steps, the objects' updates, then the
// keys' walk for the coming step (the frame loop reads the movement keys after the level's update).
class SlowFrames : public PhysicsMgrTest
{
protected:
    struct Positions
    {
        glm::vec3 player, prop, patrol;
        int32_t steps;
    };

    // From the same start each time: the player walking along a floor, a prop that waits half a second and then
    // travels, and a block patrolling between two waypoints with a rest at each.
    Positions Play(double frameLength, int frames)
    {
        m_Props.clear();
        m_Interactables.clear();
        m_Environments.clear();
        m_Objects.clear();
        AddFloor(20.0f);
        PlacePlayer({0, 0.52f, 0});
        RunFrames(30); // settled on the floor
        Player& player = Player::Instance();
        Prop* prop = AddProp("Lift", {5, 1, 5}, {0.5f, 0.5f, 0.5f});
        prop->RequestMove(0.5f, 2.0f, glm::vec3(5, 1, -15));
        Interactable* block = AddInteractable("Block", {-5, 1, 0}, {0.5f, 0.5f, 0.5f});
        block->InitStates();
        MotionData& motion = block->m_AbilityData.MD;
        motion.m_WaypointList.clear();
        motion.AddWaypoint(glm::vec3(-5, 1, 0));
        motion.AddWaypoint(glm::vec3(-5, 1, 3));
        motion.m_Waypoint_Speed = 1.0f;
        motion.m_Wait_Limit = 0.25f;
        motion.m_TargetWaypoint = 1;
        motion.m_PatrolTime = 0.0f;
        block->m_StateMachine.SetState("patrol");

        PhysicsMgr& mgr = PhysicsMgr::Instance();
        mgr.m_Accumulator = 0.0;
        mgr.m_LastTime = 0.0;
        const int32_t before = mgr.m_StepCount;
        Walk(glm::vec3(0, 0, -1));
        for (int i = 1; i <= frames; ++i)
        {
            double dt = frameLength;
            player.Update(&dt);
            mgr.Update(i * frameLength);
            for (auto& entry : m_Interactables)
                entry.second->Update(&dt);
            for (auto& entry : m_Props)
                entry.second->Update(&dt);
            Walk(glm::vec3(0, 0, -1));
        }
        return {PlayerBody().m_Position, prop->m_PHYComponent->m_Position, block->m_PHYComponent->m_Position,
                mgr.m_StepCount - before};
    }
};

TEST_F(SlowFrames, TwoOrThreeStepsAFrameTakeTheBodiesWhereFramesOfOneStepDo)
{
    // Four seconds: the walk, the prop's wait and most of its path, the block's leg there (1.5 s), its rest, the leg
    // back, a rest and half a second of its third leg.
    const Positions reference = Play(1.0 / 60.0, 240);
    ASSERT_GT(-reference.player.z, 8.0f) << "the player did not walk";
    ASSERT_LT(reference.prop.z, 0.0f) << "the prop did not travel";
    const struct
    {
        const char* name;
        double frameLength;
        int frames;
    } cases[] = {{"frames of 1/30 s", 1.0 / 30.0, 120}, {"frames of 1/20 s", 1.0 / 20.0, 80}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Positions slow = Play(c.frameLength, c.frames);
        EXPECT_EQ(slow.steps, reference.steps);
        // A frame's timers tick once per frame, so the prop's wait and each of the block's rests end on a frame: up
        // to two steps later than in frames of one step, at 2 units a second.
        const float twoSteps = 2.0f * 2.0f / 60.0f;
        EXPECT_NEAR(glm::length(slow.player - reference.player), 0.0f, 0.01f);
        EXPECT_NEAR(glm::length(slow.prop - reference.prop), 0.0f, twoSteps + 0.01f);
        EXPECT_NEAR(glm::length(slow.patrol - reference.patrol), 0.0f, 2.0f * twoSteps + 0.01f);
    }
}

TEST_F(PhysicsMgrTest, TimeSpentPausedNeverReachesTheClock)
{
    PhysicsMgr& mgr = PhysicsMgr::Instance();
    mgr.m_LastTime = 10.0;
    // What the pause and the resume do to the clock: the pause banks the time not yet counted, the resume sets
    // the last reading to the clock ten seconds later.
    mgr.m_Accumulator += 10.005 - mgr.m_LastTime;
    mgr.m_LastTime = 20.0;
    const int32_t before = mgr.m_StepCount;
    EXPECT_FALSE(mgr.Update(20.01));
    EXPECT_NEAR(mgr.m_Accumulator, 0.015, 1e-9);
    EXPECT_EQ(mgr.m_StepCount, before);
}

TEST_F(PhysicsMgrTest, EmptyLevelStillMovesThePlayer)
{
    PhysicsMgr& mgr = PhysicsMgr::Instance();
    mgr.m_Interactables = nullptr;
    mgr.m_Props = nullptr;
    mgr.m_Environments = nullptr;
    mgr.m_Triggers = nullptr;
    const float start = PlayerBody().m_Position.y;
    RunFrames(10);
    EXPECT_LT(PlayerBody().m_Position.y, start);
    EXPECT_TRUE(Player::Instance().m_IsJumping); // nothing underfoot
}

TEST_F(PhysicsMgrTest, EveryTriggerHearsFromThePlayerAndEachInteractableEveryStep)
{
    std::vector<std::unique_ptr<Trigger>> triggers;
    for (const char* name : {"T0", "T1", "T2"})
    {
        triggers.push_back(std::make_unique<Trigger>());
        m_Triggers[name] = triggers.back().get();
    }
    // Far from everything: the notifications come without any overlap.
    AddInteractable("I", {50, 50, 50}, {0.5f, 0.5f, 0.5f});
    phystest::CollisionLog log;
    PhysicsMgr::Instance().m_Listener = &log;
    PhysicsMgr::Instance().Step();
    ASSERT_EQ(log.pairs.size(), 6u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(log.pairs[i].first, &Player::Instance());
    for (size_t i = 3; i < 6; ++i)
        EXPECT_EQ(log.pairs[i].first, m_Interactables["I"]);
    m_Triggers.clear();
}

TEST_F(PhysicsMgrTest, FallingOutOfTheLevelRaisesTheDeathFlag)
{
    AddEnvironment("Ledge", {0, -0.5f, 0}, {2, 0.5f, 2}); // lowest point y = -1
    PhysicsMgr& mgr = PhysicsMgr::Instance();
    const struct
    {
        const char* name;
        float y;
        bool alive;
        bool dies;
    } cases[] = {
        {"on the ledge", 0.6f, true, false},
        {"below the ledge, not yet out", -8.0f, true, false},
        {"out of the level", -11.5f, true, true},
        {"already dead", -11.5f, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlacePlayer({0, c.y, 0});
        Player::Instance().m_IsAlive = c.alive;
        mgr.Step();
        EXPECT_EQ(mgr.m_DeathFlag, c.dies);
    }
    // A level without environments has no floor to fall from.
    m_Environments.clear();
    PlacePlayer({0, -1000, 0});
    mgr.Step();
    EXPECT_FALSE(mgr.m_DeathFlag);
}

} // namespace
