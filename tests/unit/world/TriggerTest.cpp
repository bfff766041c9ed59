// The trigger's logic with scripted conditions and counting outcomes: arming, the delay, firing once or in a loop,
// the order of the tests, editor mode, and what a kill or a second trigger of the same name does to what it owns.
#include "GeometryFixtures.h"

#include "engine/Application.h"
#include "engine/Model.h"
#include "world/GFXComponent.h"
#include "world/PHYComponent.h"
#include "world/Trigger.h"
#include "world/TriggerParts.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <memory>
#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{
// What the parts of one test did, in order.
struct Log
{
    std::vector<std::string> events;
    int deleted = 0;
};

class ScriptedCondition : public ICondition
{
public:
    ScriptedCondition(Log& log, std::string name, bool holds) : m_Log(log), m_Holds(holds) { m_Name = std::move(name); }
    ~ScriptedCondition() override { ++m_Log.deleted; }
    int GetTypeID() const override { return 0; }
    bool Invoke() override
    {
        m_Log.events.push_back("test " + m_Name);
        return m_Holds;
    }
    void LoadFromXML(const TiXmlElement*) override {}
    void SaveToXML(TiXmlNode*) const override {}

    Log& m_Log;
    bool m_Holds;
};

class CountingOutcome : public IOutcome
{
public:
    CountingOutcome(Log& log, std::string name) : m_Log(log) { m_Name = std::move(name); }
    ~CountingOutcome() override { ++m_Log.deleted; }
    int GetTypeID() const override { return 0; }
    void Invoke() override { m_Log.events.push_back("run " + m_Name); }
    void LoadFromXML(const TiXmlElement*) override {}
    void SaveToXML(TiXmlNode*) const override {}

    Log& m_Log;
};

class TriggerLogic : public ::testing::Test
{
protected:
    void TearDown() override { Application::m_EditorMode = false; }

    ScriptedCondition* Condition(const std::string& name, bool holds)
    {
        auto* condition = new ScriptedCondition(m_Log, name, holds);
        m_Trigger.m_Conditions.push_back(condition);
        return condition;
    }
    void Outcome(const std::string& name) { m_Trigger.AddOutcome(new CountingOutcome(m_Log, name)); }

    // The updates (1-based) in which the outcome "go" ran.
    std::vector<int> Run(int updates, double dt)
    {
        std::vector<int> fired;
        for (int i = 1; i <= updates; ++i)
        {
            m_Log.events.clear();
            m_Trigger.Update(&dt);
            for (const std::string& event : m_Log.events)
                if (event == "run go")
                    fired.push_back(i);
        }
        return fired;
    }

    Log m_Log;
    Trigger m_Trigger;
};

TEST_F(TriggerLogic, ArmsInOneUpdateAndFiresOnceItsDelayHasPassed)
{
    struct Case
    {
        float delay;
        double dt;
        std::vector<int> fired;
    };
    // The arming update never fires; an elapsed time exactly equal to the delay does.
    const Case cases[] = {
        {0.0f, 0.25, {2}},
        {0.5f, 0.25, {3}},
        {0.6f, 0.25, {4}},
        {1.0f, 0.5, {3}},
        {0.5f, 0.0, {}},
    };
    for (const Case& c : cases)
    {
        m_Trigger.DeleteConditions();
        m_Trigger.DeleteOutcomes();
        m_Trigger.m_IsActive = true;
        m_Trigger.m_IsFired = false;
        m_Trigger.m_Delay = c.delay;
        Condition("near", true);
        Outcome("go");
        EXPECT_EQ(Run(6, c.dt), c.fired) << "delay " << c.delay << ", frame " << c.dt;
    }
}

TEST_F(TriggerLogic, FiresOnceUnlessItLoops)
{
    Condition("near", true);
    Outcome("go");
    EXPECT_EQ(Run(8, 1.0 / 60.0), std::vector<int>{2});
    EXPECT_FALSE(m_Trigger.m_IsActive);

    // A looping trigger spends one update re-arming between firings.
    m_Trigger.m_IsActive = true;
    m_Trigger.m_IsLooping = true;
    EXPECT_EQ(Run(8, 1.0 / 60.0), (std::vector<int>{2, 4, 6, 8}));
    EXPECT_TRUE(m_Trigger.m_IsActive);
}

TEST_F(TriggerLogic, TestsInOrderUpToTheFirstThatFails)
{
    Condition("a", true);
    Condition("b", false);
    Condition("c", true);
    Outcome("go");
    EXPECT_EQ(Run(3, 0.1), std::vector<int>{});
    EXPECT_EQ(m_Log.events, (std::vector<std::string>{"test a", "test b"}));

    // Without conditions nothing holds.
    Trigger empty;
    empty.AddOutcome(new CountingOutcome(m_Log, "go"));
    double dt = 0.1;
    m_Log.events.clear();
    for (int i = 0; i < 5; ++i)
        empty.Update(&dt);
    EXPECT_TRUE(m_Log.events.empty());
}

TEST_F(TriggerLogic, AnArmedTriggerFiresAfterItsConditionsStopHoldingAndRunsItsOutcomesInOrder)
{
    ScriptedCondition* near = Condition("near", true);
    Outcome("first");
    Outcome("go");
    m_Trigger.m_Delay = 0.2f;
    double dt = 0.1;
    m_Trigger.Update(&dt);
    ASSERT_TRUE(m_Trigger.m_IsFired);
    near->m_Holds = false;
    m_Log.events.clear();
    m_Trigger.Update(&dt);
    m_Trigger.Update(&dt);
    EXPECT_EQ(m_Log.events, (std::vector<std::string>{"run first", "run go"}));
}

TEST_F(TriggerLogic, EditorModeFreezesTheCountdownAndKeepsTheBoxOnTheObject)
{
    const std::unique_ptr<Model> cube = geomtest::CubeModel();
    m_Trigger.m_GFXComponent->m_Model = cube.get();
    m_Trigger.m_ScaleVec = glm::vec3(2.0f, 4.0f, 6.0f);
    Condition("near", true);
    Outcome("go");
    m_Trigger.m_Delay = 0.375f;
    double dt = 0.125;
    m_Trigger.Update(&dt);
    m_Trigger.Update(&dt);

    Application::m_EditorMode = true;
    m_Trigger.m_PHYComponent->m_Position = glm::vec3(5.0f, 0.0f, 0.0f);
    EXPECT_TRUE(Run(20, 0.125).empty());
    EXPECT_EQ(m_Trigger.m_Elapsed, 0.125f);
    const OBB& box = m_Trigger.m_PHYComponent->m_BVSet->m_OBB;
    EXPECT_NEAR(box.m_WorldCenter.x, 5.0f, 1e-5f);
    EXPECT_NEAR(box.m_HalfExtents.x, 1.02f, 1e-5f);
    EXPECT_NEAR(box.m_HalfExtents.z, 3.02f, 1e-5f);
    m_Trigger.m_GFXComponent->m_Model = nullptr;

    Application::m_EditorMode = false;
    EXPECT_EQ(Run(3, 0.125), std::vector<int>{2});
}

TEST_F(TriggerLogic, KillDeletesWhatTheTriggerOwnsOnce)
{
    Condition("a", true);
    Condition("b", true);
    Outcome("go");
    m_Trigger.m_IsAlive = true;
    m_Trigger.Kill();
    EXPECT_EQ(m_Log.deleted, 3);
    EXPECT_TRUE(m_Trigger.m_Conditions.empty());
    EXPECT_TRUE(m_Trigger.m_Outcomes.empty());
    EXPECT_FALSE(m_Trigger.m_IsAlive);
    m_Trigger.Kill();
    EXPECT_EQ(m_Log.deleted, 3);

    // A trigger destroyed without a kill gives its parts back as well.
    {
        Trigger other;
        other.AddOutcome(new CountingOutcome(m_Log, "go"));
    }
    EXPECT_EQ(m_Log.deleted, 4);
}

// A second trigger loaded under a name takes the registry entry; the first lives on (the object manager lists and
// ends it), and whatever still points at it can use it.
TEST_F(TriggerLogic, ALaterTriggerOfTheSameNameNeverDeletesTheEarlierOne)
{
    tinyxml2::XMLDocument document;
    document.Parse("<Gate ClassName=\"Trigger\" GO_ID=\"Gate\" PosX=\"1\"/>");
    auto first = std::make_unique<Trigger>();
    auto second = std::make_unique<Trigger>();
    first->LoadClassFromXML(document.FirstChildElement());
    second->LoadClassFromXML(document.FirstChildElement());
    EXPECT_EQ(TriggerNameMap.at("Gate"), second.get());

    first->m_Conditions.push_back(new ScriptedCondition(m_Log, "near", true));
    double dt = 0.1;
    first->Update(&dt);
    EXPECT_TRUE(first->m_IsFired);

    second.reset();
    EXPECT_EQ(TriggerNameMap.count("Gate"), 0u);
    first.reset();
    EXPECT_EQ(m_Log.deleted, 1);
}

} // namespace
