// The kinds' tables both ways: the factory makes each kind's class by its class name, in its own family only, and a
// trigger file line of each kind's keyword with its arguments reads into a new object of that class, named as the
// kind says; a line one argument short is refused with the kind's own message.
#include "TriggerFixture.h"

#include "flow/triggers/TriggerConditions.h"
#include "flow/triggers/TriggerFile.h"
#include "flow/triggers/TriggerKinds.h"
#include "world/TriggerParts.h"

#include <memory>
#include <set>

using namespace triggertest;

namespace
{
// The class the factory makes under the kind's name, as its type id; 0 when it makes none.
int ClassOf(const ConditionKind& kind)
{
    const std::unique_ptr<ICondition> made(TriggerFactory::Instance().CreateCondition(kind.className));
    return made ? made->GetTypeID() : 0;
}

int ClassOf(const OutcomeKind& kind)
{
    const std::unique_ptr<IOutcome> made(TriggerFactory::Instance().CreateOutcome(kind.className));
    return made ? made->GetTypeID() : 0;
}

// "<label> <keyword>" and the kind's arguments, each "7" (a number, an integer and a name alike), or one fewer.
std::string KindLine(const char* label, const char* keyword, size_t arguments)
{
    std::string line = std::string(label) + " " + keyword;
    for (size_t i = 0; i < arguments; ++i)
        line += " 7";
    return line;
}

template <typename Kind>
void ExpectDistinctRows(const std::vector<Kind>& kinds)
{
    std::set<std::string> keywords, classNames;
    std::set<int> classes;
    for (const Kind& kind : kinds)
    {
        EXPECT_TRUE(keywords.insert(kind.keyword).second) << kind.keyword;
        EXPECT_TRUE(classNames.insert(kind.className).second) << kind.className;
        EXPECT_TRUE(classes.insert(ClassOf(kind)).second) << kind.className << " makes another row's class";
    }
}

TEST(TriggerFactory, EveryKindIsMadeByItsClassNameInItsOwnFamilyOnly)
{
    TriggerFactory::RegisterAll();
    TriggerFactory::RegisterAll(); // a second registration replaces the first
    const TriggerFactory& factory = TriggerFactory::Instance();
    for (const ConditionKind& kind : ConditionKinds())
    {
        std::unique_ptr<ICondition> first(factory.CreateCondition(kind.className));
        std::unique_ptr<ICondition> second(factory.CreateCondition(kind.className));
        const std::unique_ptr<ICondition> plain(kind.create());
        ASSERT_NE(first, nullptr) << kind.className;
        EXPECT_EQ(first->GetTypeID(), plain->GetTypeID()) << kind.className;
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(first->GetName(), "");
        EXPECT_EQ(std::unique_ptr<IOutcome>(factory.CreateOutcome(kind.className)), nullptr) << kind.className;
    }
    for (const OutcomeKind& kind : OutcomeKinds())
    {
        std::unique_ptr<IOutcome> outcome(factory.CreateOutcome(kind.className));
        const std::unique_ptr<IOutcome> plain(kind.create());
        ASSERT_NE(outcome, nullptr) << kind.className;
        EXPECT_EQ(outcome->GetTypeID(), plain->GetTypeID()) << kind.className;
        EXPECT_EQ(outcome->m_Name, "");
        EXPECT_EQ(std::unique_ptr<ICondition>(factory.CreateCondition(kind.className)), nullptr) << kind.className;
    }
    ExpectDistinctRows(ConditionKinds());
    ExpectDistinctRows(OutcomeKinds());

    // The level-started kind goes by a name of its own, not its class's; names are exact, case included.
    std::unique_ptr<ICondition> started(factory.CreateCondition("LevelStartedTriggerCondition"));
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->GetTypeID(), TypeID<LevelStartedCondition>);
    for (const char* unknown : {"LevelStartedCondition", "levelloadedtriggercondition", "PlaySfxOutcome", ""})
    {
        EXPECT_EQ(std::unique_ptr<ICondition>(factory.CreateCondition(unknown)), nullptr) << unknown;
        EXPECT_EQ(std::unique_ptr<IOutcome>(factory.CreateOutcome(unknown)), nullptr) << unknown;
    }
}

class TriggerKinds : public TriggerLevel
{
protected:
    void SetUp() override
    {
        TriggerLevel::SetUp();
        m_Pad = AddTrigger("Pad", glm::vec3(0.0f));
    }

    // What reading the kind's line into Pad printed.
    std::string Read(const std::string& kindLine)
    {
        return Output([&] { ParseTriggerText("Trigger: Pad\n" + kindLine, "kinds.txt"); });
    }

    Trigger* m_Pad = nullptr;
};

TEST_F(TriggerKinds, EveryConditionKeywordReadsIntoItsClass)
{
    for (const ConditionKind& kind : ConditionKinds())
    {
        const size_t before = m_Pad->m_Conditions.size();
        Read(KindLine("Condition:", kind.keyword, kind.arguments));
        ASSERT_EQ(m_Pad->m_Conditions.size(), before + 1) << kind.keyword;
        EXPECT_EQ(m_Pad->m_Conditions.back()->GetTypeID(), ClassOf(kind)) << kind.keyword;
        if (kind.arguments == 0)
            continue;
        const std::string out = Read(KindLine("Condition:", kind.keyword, kind.arguments - 1));
        EXPECT_EQ(m_Pad->m_Conditions.size(), before + 1) << kind.keyword;
        EXPECT_NE(out.find(std::string(kind.keyword) + " needs " + std::to_string(kind.arguments)),
                  std::string::npos)
            << out;
    }
}

TEST_F(TriggerKinds, EveryActionKeywordReadsIntoItsClassUnderItsName)
{
    for (const OutcomeKind& kind : OutcomeKinds())
    {
        const size_t before = m_Pad->m_Outcomes.size();
        Read(KindLine("Action:", kind.keyword, kind.arguments));
        ASSERT_EQ(m_Pad->m_Outcomes.size(), before + 1) << kind.keyword;
        const IOutcome* outcome = m_Pad->m_Outcomes.back();
        EXPECT_EQ(outcome->GetTypeID(), ClassOf(kind)) << kind.keyword;
        EXPECT_EQ(outcome->m_Name, std::string(kind.keyword) + (kind.namedByArgument ? "7" : "")) << kind.keyword;
        if (kind.arguments == 0)
            continue;
        const std::string out = Read(KindLine("Action:", kind.keyword, kind.arguments - 1));
        EXPECT_EQ(m_Pad->m_Outcomes.size(), before + 1) << kind.keyword;
        EXPECT_NE(out.find(std::string(kind.keyword) + " needs " + std::to_string(kind.arguments) + " argument" +
                           (kind.arguments == 1 ? "" : "s") + " (" + kind.argumentNames + ")"),
                  std::string::npos)
            << out;
    }
}
} // namespace
