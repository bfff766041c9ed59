// The AI's script actions and their runner: timing, end points, curves, the height and the hover bobbing, the
// dialog lines they start, and the guide's idle flight.
#include "support/StoryTestSupport.h"

#include "world/AI.h"
#include "world/PHYComponent.h"
#include "world/ScriptRunner.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ZENDAR;
using storytest::DeCasteljau;
using storytest::ExpectNear;

namespace
{
std::vector<std::string> g_Lines;

// An AI standing at height 7 that bobs beside a reference, with the dialog lines it starts recorded.
class ScriptRunnerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_Saved = g_WorldHooks;
        g_WorldHooks = WorldHooks();
        g_WorldHooks.playDialog = [](const std::string& key) { g_Lines.push_back(key); };
        g_Lines.clear();
        m_AI->m_PHYComponent->SetPosition(glm::vec3(0, 7, 0));
        AddHover(GetHoverList(), m_AI.get(), m_Reference.get(), 0.15f, 2.0f);
    }
    void TearDown() override
    {
        RemoveHovers(GetHoverList(), m_AI.get());
        g_WorldHooks = m_Saved;
    }

    glm::vec3 Position() const { return m_AI->m_PHYComponent->m_Position; }
    HoverEntry& Hover()
    {
        for (HoverEntry& entry : GetHoverList())
            if (entry.hovering == m_AI.get())
                return entry;
        throw std::logic_error("no hover entry");
    }
    bool Step(float dt) { return m_AI->m_ActionQueue.Update(dt, m_AI.get()); }

    std::unique_ptr<AI> m_AI = std::make_unique<AI>();
    std::unique_ptr<AI> m_Reference = std::make_unique<AI>();
    WorldHooks m_Saved;
};

TEST_F(ScriptRunnerTest, AMoveStartsThenCountsItsTimeAndEndsOnItsPoint)
{
    ScriptRunner& queue = m_AI->m_ActionQueue;
    queue.AddMoveTime(glm::vec3(0, 0, 0), glm::vec3(10, 5, 0), 1.0f);
    m_AI->m_Velocity = glm::vec3(1, 1, 1);
    EXPECT_FALSE(Step(0.25f)); // the start counts no time
    EXPECT_EQ(m_AI->m_Velocity, glm::vec3(0.0f));
    EXPECT_EQ(Position(), glm::vec3(0, 7, 0));
    EXPECT_FALSE(Step(0.25f));
    EXPECT_FALSE(Step(0.25f));
    ExpectNear(Position(), glm::vec3(5, 7, 0)); // the height is the bobbing's, not the path's
    EXPECT_FALSE(Step(0.25f));
    EXPECT_TRUE(Step(0.25f));
    EXPECT_EQ(Position(), glm::vec3(10, 7, 0));
    EXPECT_TRUE(queue.Empty());

    // Driving the height, the path's y is used and the bobbing waits.
    queue.AddMoveTime(glm::vec3(0, 0, 0), glm::vec3(10, 5, 0), 1.0f);
    queue.SetAllHeightFromPath();
    Step(0.5f);
    EXPECT_FALSE(Hover().active);
    Step(0.5f);
    ExpectNear(Position(), glm::vec3(5, 2.5f, 0));
    Hover().angle = 1.0f;
    EXPECT_TRUE(Step(0.5f));
    EXPECT_TRUE(Hover().active);
    EXPECT_EQ(Hover().angle, 0.0f);
    EXPECT_EQ(Hover().baseHeight, 5.0f);
}

TEST_F(ScriptRunnerTest, ACurveMoveIsTheBezierCurveOfItsPoints)
{
    const glm::vec3 p0(0, 0, 0), p1(0, 4, 8), p2(6, 2, 8), p3(8, 0, 0);
    ScriptRunner& queue = m_AI->m_ActionQueue;
    queue.AddMoveSplineTime(p0, p1, p2, p3, 2.0f)->m_HeightFromPath = true;
    Step(0.0f);
    for (float u : {0.25f, 0.5f, 0.75f})
    {
        Step(0.5f);
        ExpectNear(Position(), DeCasteljau(p0, p1, p2, p3, u));
    }
    EXPECT_TRUE(Step(0.5f));
    EXPECT_EQ(Position(), p3);
}

TEST_F(ScriptRunnerTest, SpeedsGiveDurationsAndNoMoveLastsForever)
{
    ScriptRunner& queue = m_AI->m_ActionQueue;
    EXPECT_FLOAT_EQ(queue.AddMoveSpeed(glm::vec3(0), glm::vec3(3, 4, 0), 2.0f)->m_Duration, 2.5f);
    EXPECT_FLOAT_EQ(queue.AddMoveSplineSpeed(glm::vec3(0), glm::vec3(3, 4, 0), glm::vec3(3, 4, 6), glm::vec3(3, 4, 7),
                                             4.0f)->m_Duration,
                    3.0f); // a control polygon of 5 + 6 + 1 at 4 a second
    queue.Clear();

    struct Case
    {
        const char* what;
        glm::vec3 from, to;
        float speed;
    };
    const std::vector<Case> cases = {
        {"speed 0", {0, 7, 0}, {4, 7, 0}, 0.0f},
        {"speed 0, no length", {2, 7, 2}, {2, 7, 2}, 0.0f},
        {"no length", {2, 7, 2}, {2, 7, 2}, 3.0f},
        {"a speed below 0", {0, 7, 0}, {4, 7, 0}, -1.0f},
        {"a speed too small for a float", {0, 7, 0}, {1e30f, 7, 0}, 1e-30f},
    };
    for (const Case& c : cases)
    {
        for (bool curve : {false, true})
        {
            if (curve)
                queue.AddMoveSplineSpeed(c.from, c.from, c.to, c.to, c.speed);
            else
                queue.AddMoveSpeed(c.from, c.to, c.speed);
            EXPECT_FALSE(Step(0.0f)) << c.what;
            EXPECT_TRUE(Step(0.0f)) << c.what << (curve ? " (curve)" : ""); // the first counted update ends it
            EXPECT_EQ(Position(), c.to) << c.what;
        }
    }
}

TEST_F(ScriptRunnerTest, OneActionEndsPerUpdateAndTheScriptNameGoesWhenTheQueueIsEmpty)
{
    ScriptRunner& queue = m_AI->m_ActionQueue;
    m_AI->QueueScript("First");
    m_AI->QueueScript("Second");
    queue.AddIdle(0.0f);
    queue.AddIdle(0.0f);
    EXPECT_FALSE(Step(0.1f)); // starts the first
    EXPECT_FALSE(Step(0.1f)); // ends it
    EXPECT_EQ(queue.Size(), 1u);
    EXPECT_FALSE(Step(0.1f)); // starts the second
    EXPECT_EQ(m_AI->m_ScriptQueue.size(), 2u);
    EXPECT_TRUE(Step(0.1f));
    EXPECT_EQ(m_AI->m_ScriptQueue, std::deque<std::string>{"Second"});
    EXPECT_TRUE(Step(0.1f)); // an empty queue drops a name every call
    EXPECT_TRUE(m_AI->m_ScriptQueue.empty());

    // Clearing destroys actions without ending them: a height-driving one leaves the bobbing off.
    queue.AddIdle(1.0f)->m_HeightFromPath = true;
    Step(0.1f);
    m_AI->ClearActions();
    EXPECT_FALSE(Hover().active);
}

TEST_F(ScriptRunnerTest, ActionsPlayTheirDialogOnceAfterItsDelay)
{
    ScriptRunner& queue = m_AI->m_ActionQueue;
    AI_Script::Move* move = queue.AddMoveTime(glm::vec3(0), glm::vec3(1, 0, 0), 1.0f);
    move->m_DialogKey = "Now";
    Step(0.25f);
    EXPECT_TRUE(g_Lines.empty());
    Step(0.25f); // delay 0: the first counted update plays it
    EXPECT_EQ(g_Lines, std::vector<std::string>{"Now"});
    while (!Step(0.25f))
    {
    }
    EXPECT_EQ(g_Lines.size(), 1u);

    // A move that ends before its delay runs out never plays its line.
    g_Lines.clear();
    move = queue.AddMoveTime(glm::vec3(0), glm::vec3(1, 0, 0), 0.5f);
    move->m_DialogKey = "Late";
    move->m_DialogDelay = 1.0f;
    while (!Step(0.25f))
    {
    }
    EXPECT_TRUE(g_Lines.empty());

    // A pause whose delay is at least its length plays the line as it ends, not never.
    AI_Script::Idle* idle = queue.AddIdle(0.5f);
    idle->m_DialogKey = "AtTheEnd";
    idle->m_DialogDelay = 3.0f;
    EXPECT_FALSE(Step(0.25f));
    EXPECT_FLOAT_EQ(idle->m_DialogDelay, 0.5f);
    EXPECT_FALSE(Step(0.25f));
    EXPECT_TRUE(g_Lines.empty());
    EXPECT_TRUE(Step(0.25f));
    EXPECT_EQ(g_Lines, std::vector<std::string>{"AtTheEnd"});
}

TEST_F(ScriptRunnerTest, TheIdleFlightRisesAndComesBackWhereItStarted)
{
    m_AI->m_PHYComponent->SetPosition(glm::vec3(1, 2, 3));
    m_AI->BuildSpiralScript();
    ScriptRunner& queue = m_AI->m_ActionQueue;
    ASSERT_EQ(queue.Size(), 8u);
    float seconds = 0.0f;
    for (const auto& action : queue.m_Actions)
    {
        EXPECT_TRUE(action->m_HeightFromPath);
        if (auto* curve = dynamic_cast<AI_Script::MoveSpline*>(action.get()))
            seconds += curve->m_Duration;
        else if (auto* pause = dynamic_cast<AI_Script::Idle*>(action.get()))
            seconds += pause->m_Remaining;
    }
    EXPECT_NEAR(seconds, 13.2f, 1e-5f);

    float highest = 0.0f;
    int frames = 0;
    while (!Step(1.0f / 60.0f) && frames < 10000)
    {
        ++frames;
        highest = std::max(highest, Position().y);
        if (frames == 100)
        {
            EXPECT_FALSE(Hover().active);
        }
    }
    EXPECT_NEAR(highest, 2.0f + 1.5f, 0.01f);
    ExpectNear(Position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(Hover().active);
    EXPECT_NEAR(frames, 13.2f * 60 + 8, 8);
}

TEST_F(ScriptRunnerTest, AClearedFlightStartsOverFromTheCurrentPoint)
{
    m_AI->BuildSpiralScript();
    m_AI->m_PHYComponent->SetPosition(glm::vec3(5, 5, 5));
    m_AI->BuildSpiralScript();
    auto* first = dynamic_cast<AI_Script::MoveSpline*>(m_AI->m_ActionQueue.m_Actions.front().get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_P0, glm::vec3(5, 5, 5));
    EXPECT_EQ(m_AI->m_ActionQueue.Size(), 8u);
}
} // namespace
