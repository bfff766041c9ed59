#include "PhysicsFixture.h"

#include "world/Trigger.h"

using namespace ZENDAR;

namespace
{
using PhysicsMgrTest = phystest::PhysicsTest;

const double kStep = PhysicsMgr::kStep;

TEST_F(PhysicsMgrTest, ClockRunsAtMostOneStepAFrameAndCapsItsBacklog)
{
    struct Frame
    {
        double length;
        bool steps;
        double backlog; // afterwards
    };
    const struct
    {
        const char* name;
        std::vector<Frame> frames;
    } cases[] = {
        {"a frame of exactly one step runs it", {{kStep, true, 0.0}}},
        {"a short frame waits", {{0.01, false, 0.01}, {0.01, true, 0.02 - kStep}}},
        {"a long frame runs one step, the rest waits", {{0.05, true, 0.05 - kStep}, {0.0, true, 0.05 - 2 * kStep}}},
        // A stall of a second leaves three steps' worth, not sixty: the game does not fast-forward afterwards.
        {"a stall keeps only the capped backlog",
         {{1.0, true, 2 * kStep}, {0.0, true, kStep}, {0.0, true, 0.0}, {0.0, false, 0.0}}},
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
            EXPECT_EQ(mgr.m_StepCount - before, f.steps ? 1 : 0);
            EXPECT_NEAR(mgr.m_Accumulator, f.backlog, 1e-9);
        }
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
