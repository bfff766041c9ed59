// AI scripts built from their text into the guide's action queue: each keyword with its value counts, and where
// the dialog lines go.
#include "flow/story/ScriptFiles.h"
#include "world/Baka.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/ScriptRunner.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace ZENDAR;

namespace
{
using AI_Script::IAction;
using AI_Script::Idle;
using AI_Script::Move;
using AI_Script::MoveSpline;

class AIScriptTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Baka& baka = Baka::Instance();
        baka.ClearActions();
        baka.m_MaxMovementSpeed = 5.0f;
        Player::Instance().m_PHYComponent->SetPosition(glm::vec3(1, 2, 3));
    }
    void TearDown() override
    {
        Baka::Instance().ClearActions();
        AIScriptTable() = ScriptTable();
    }

    // The guide's queue after building the script "S" of these lines.
    ScriptRunner& Build(const std::string& lines)
    {
        std::istringstream in("Script: S\n" + lines + "\n");
        ReadScriptTable(in, AIScriptTable());
        Baka& baka = Baka::Instance();
        baka.ClearActions();
        testing::internal::CaptureStdout();
        BuildAIScript(&baka, "S");
        m_Output = testing::internal::GetCapturedStdout();
        return baka.m_ActionQueue;
    }

    template <typename T>
    static T* At(ScriptRunner& queue, size_t i)
    {
        return i < queue.Size() ? dynamic_cast<T*>(queue.m_Actions[i].get()) : nullptr;
    }

    std::string m_Output;
};

TEST_F(AIScriptTest, EachKeywordNeedsExactlyItsValues)
{
    struct Case
    {
        std::string line;
        bool builds;
    };
    const std::vector<Case> cases = {
        {"Idle: 2", true},
        {"Idle: | 2", true}, // the first field that is not empty
        {"Idle:", false},
        {"Move: 0,0,0 | 1,2,3", true},
        {"Move: 0,0,0 | 1,2,3 | 4", false},
        {"Move: 0,0,0 | 1,2", false},
        {"MoveSpeed: 0,0,0 | 1,2,3 | 4", true},
        {"MoveSpeed: 0,0,0 | 1,2,3", false},
        {"MoveTime: 0,0,0 | PLAYER | 3", true},
        {"MoveTime: 0,0,0 | 1,2,3 | 3,4", false},
        {"MoveSpline: 0,0,0 | 1,0,0 | 2,0,0 | 3,0,0", true},
        {"MoveSpline: 0,0,0 | 1,0,0 | 2,0,0 | 3,0,0 | 1", false},
        {"MoveSplineSpeed: 0,0,0 | 1,0,0 | 2,0,0 | 3,0,0 | 1", true},
        {"MoveSplineSpeed: 0,0,0 | 1,0,0 | 2,0,0 | 3,0,0", false},
        {"MoveSplineTime: 0,0,0 | 1,0,0 | 2,0,0 | 3,0,0 | 1", true},
        {"MoveSplineTime: 0,0,0,1,0,0 | 2,0,0,3,0,0 | 1", true}, // only the total count matters
        {"MoveTime: 0,a,0 | 1,2,3 | 3", false},
        {"MoveTime: 0,,0 | 1,2,3 | 3", false},
        {"Walk: 1,2,3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Build(c.line).Size(), c.builds ? 1u : 0u) << c.line;
}

TEST_F(AIScriptTest, ActionsGetTheirPointsTimesAndSpeeds)
{
    ScriptRunner& queue = Build("Move: 0,0,0 | 3,4,0\nMoveSpeed: 0,0,0 | 3,4,0 | 2\nMoveTime: 0,0,0 | PLAYER | 3\n"
                                "MoveSpline: 0,0,0 | 3,4,0 | 3,4,6 | 3,4,7\nMoveSplineTime: 0,0,0|1,0,0|2,0,0|3,0,0|4\n"
                                "Idle: 1.5");
    ASSERT_EQ(queue.Size(), 6u);
    EXPECT_FLOAT_EQ(At<Move>(queue, 0)->m_Duration, 1.0f); // 5 units at the guide's 5 a second
    EXPECT_FLOAT_EQ(At<Move>(queue, 1)->m_Duration, 2.5f);
    EXPECT_EQ(At<Move>(queue, 2)->m_To, glm::vec3(1, 2, 3)); // where the player stood when it was built
    EXPECT_FLOAT_EQ(At<Move>(queue, 2)->m_Duration, 3.0f);
    EXPECT_FLOAT_EQ(At<MoveSpline>(queue, 3)->m_Duration, 12.0f / 5.0f);
    EXPECT_EQ(At<MoveSpline>(queue, 4)->m_P3, glm::vec3(3, 0, 0));
    EXPECT_FLOAT_EQ(At<Idle>(queue, 5)->m_Remaining, 1.5f);
}

TEST_F(AIScriptTest, DialogLinesGoToTheActionBeforeThemOrToAPauseOfTheirOwn)
{
    ScriptRunner& queue = Build("Dialog: Hello There\nMove: 0,0,0 | 1,0,0\nDialog: L1_Intro | 2\nDialog: Second\n"
                                "Idle: 1\nDialog: A | 1 | 2\nDialog: Kept");
    ASSERT_EQ(queue.Size(), 4u);
    // Before any action: a pause of a millionth of a second carries the line.
    ASSERT_NE(At<Idle>(queue, 0), nullptr);
    EXPECT_FLOAT_EQ(At<Idle>(queue, 0)->m_Remaining, 0.000001f);
    EXPECT_EQ(At<IAction>(queue, 0)->m_DialogKey, "HelloThere");
    // Right after a move: the move carries it, with its delay.
    EXPECT_EQ(At<Move>(queue, 1)->m_DialogKey, "L1_Intro");
    EXPECT_FLOAT_EQ(At<Move>(queue, 1)->m_DialogDelay, 2.0f);
    // A second line in a row gets its own pause.
    EXPECT_EQ(At<Idle>(queue, 2)->m_DialogKey, "Second");
    // Three fields do nothing and the idle stays waiting for the next line.
    EXPECT_EQ(At<Idle>(queue, 3)->m_DialogKey, "Kept");
}

TEST_F(AIScriptTest, ADelayedLineOnItsOwnPauseIsStillPlayed)
{
    std::vector<std::string> played;
    static std::vector<std::string>* s_Played = nullptr;
    s_Played = &played;
    const WorldHooks saved = g_WorldHooks;
    g_WorldHooks.playDialog = [](const std::string& key) { s_Played->push_back(key); };

    ScriptRunner& queue = Build("Dialog: Later | 1");
    ASSERT_EQ(queue.Size(), 1u);
    EXPECT_FLOAT_EQ(At<Idle>(queue, 0)->m_Remaining, 1.0f); // the pause lasts as long as the delay
    Baka& baka = Baka::Instance();
    int frames = 0;
    while (!queue.Update(0.25f, &baka) && frames < 100)
        ++frames;
    EXPECT_EQ(played, std::vector<std::string>{"Later"});
    EXPECT_EQ(frames, 4); // a start, then 1 s of frames
    g_WorldHooks = saved;
}

TEST_F(AIScriptTest, UnknownNamesLeaveTheQueueAndBadLinesAreReported)
{
    Baka& baka = Baka::Instance();
    baka.m_ActionQueue.AddIdle(5.0f);
    BuildAIScript(&baka, "Nothing");
    BuildAIScript(&baka, "");
    BuildAIScript(nullptr, "S");
    EXPECT_EQ(baka.m_ActionQueue.Size(), 1u);

    Build("Idle: 1\nMove: 0,0,0 | 1,x,3\nDialog: Key | soon");
    EXPECT_EQ(Baka::Instance().m_ActionQueue.Size(), 1u);
    EXPECT_NE(m_Output.find(":3: script \"S\", \"x\" is not a number"), std::string::npos) << m_Output;
    EXPECT_NE(m_Output.find(":4: script \"S\", \"soon\" is not a number"), std::string::npos) << m_Output;
    EXPECT_EQ(At<Idle>(Baka::Instance().m_ActionQueue, 0)->m_DialogKey, ""); // the bad delay attached nothing
}
} // namespace
