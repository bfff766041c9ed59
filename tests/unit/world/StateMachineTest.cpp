/*
 * Pins down the order in which StateMachine calls its enter, update and exit functions and how its
 * state clock runs. The callbacks write to a shared log, which the tests compare as a whole, so a
 * missing, extra or misplaced call fails. The fixture empties that log before each test and points
 * g_Machine at its own machine, for the callback that switches state from inside an update.
 */
#include "world/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZENDAR
{
namespace
{

std::vector<std::string> g_Calls;
// Callbacks receive just the owner, so one that wants to switch state needs this way to the
// machine.
StateMachine* g_Machine = nullptr;

void EnterA(GameObjInst*) { g_Calls.push_back("enter A"); }
void ExitA(GameObjInst*) { g_Calls.push_back("exit A"); }
void EnterB(GameObjInst*) { g_Calls.push_back("enter B"); }
void UpdateA(GameObjInst*, double*) { g_Calls.push_back("update A"); }
// Logs the clock right after the switch, while the update of A is still running, to show that
// SetState has done all its work by the time it returns.
void UpdateSwitchesToB(GameObjInst*, double*)
{
    g_Calls.push_back("update A");
    g_Machine->SetState("B");
    g_Calls.push_back("time " + std::to_string(g_Machine->m_StateTime));
}

class StateMachineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Calls.clear();
        g_Machine = &m_Machine;
    }

    // Stands in for the owner by its address alone. Callbacks used with this fixture must not look
    // inside the GameObjInst they are given.
    int m_Token = 0;
    // The machine only hands its owner to the callbacks, so any address will do.
    StateMachine m_Machine{reinterpret_cast<GameObjInst*>(&m_Token)};
};

TEST_F(StateMachineTest, SwitchRunsExitThenEnterAndRestartsTheClock)
{
    m_Machine.AddState("A", EnterA, UpdateA, ExitA);
    m_Machine.AddState("B", EnterB, nullptr, nullptr);
    m_Machine.SetState("A");
    double dt = 0.25;
    m_Machine.Update(&dt);
    m_Machine.Update(&dt);
    EXPECT_DOUBLE_EQ(m_Machine.m_StateTime, 0.5);
    m_Machine.SetState("B");
    EXPECT_EQ(m_Machine.GetStateName(), "B");
    EXPECT_DOUBLE_EQ(m_Machine.m_StateTime, 0.0);
    m_Machine.Update(&dt); // no update function: the time still runs
    EXPECT_DOUBLE_EQ(m_Machine.m_StateTime, 0.25);
    // The first entry is "enter A" with no exit before it, since the machine had no state to
    // leave.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"enter A", "update A", "update A", "exit A", "enter B"}));
}

// Naming the current state is a full restart, not a no-op: exit and enter run again and the clock
// drops from 1.0 to 0.
TEST_F(StateMachineTest, SettingTheCurrentStateAgainRerunsItsExitAndEnter)
{
    m_Machine.AddState("A", EnterA, UpdateA, ExitA);
    m_Machine.SetState("A");
    double dt = 1.0;
    m_Machine.Update(&dt);
    m_Machine.SetState("A");
    EXPECT_DOUBLE_EQ(m_Machine.m_StateTime, 0.0);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"enter A", "update A", "exit A", "enter A"}));
}

TEST_F(StateMachineTest, SwitchFromInsideAnUpdateTakesEffectAtOnce)
{
    m_Machine.AddState("A", nullptr, UpdateSwitchesToB, ExitA);
    m_Machine.AddState("B", EnterB, nullptr, nullptr);
    m_Machine.SetState("A");
    double dt = 0.5;
    m_Machine.Update(&dt);
    EXPECT_EQ(m_Machine.GetStateName(), "B");
    // The exit and enter calls fall between the two entries of the running update, and the clock
    // reads 0 there, not the 0.5 of this update.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"update A", "exit A", "enter B", "time 0.000000"}));
}

// The first set of callbacks stays in force; "enter B" in the log would mean that the second had
// replaced it.
TEST_F(StateMachineTest, SecondAdditionUnderANameIsDropped)
{
    m_Machine.AddState("Moving", EnterA, nullptr, nullptr);
    m_Machine.AddState("Moving", EnterB, nullptr, nullptr);
    m_Machine.SetState("Moving");
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"enter A"}));
}

TEST_F(StateMachineTest, UnknownNameLeavesNoStateAndDoesNotBlockALaterAddition)
{
    m_Machine.AddState("A", EnterA, UpdateA, ExitA);
    m_Machine.SetState("A");
    m_Machine.SetState("patrol");
    EXPECT_EQ(m_Machine.GetStateName(), "");
    // A is left for good, its update function included; otherwise the next Update would still run
    // it.
    EXPECT_EQ(m_Machine.m_Update, nullptr);
    double dt = 0.5;
    m_Machine.Update(&dt); // nothing to run, and nothing breaks
    // Asking for an unknown name must not create an entry for it. Since a second addition under a
    // name is dropped, such an entry would make the AddState below do nothing.
    EXPECT_FALSE(m_Machine.HasState("patrol"));

    m_Machine.AddState("patrol", EnterB, nullptr, nullptr);
    m_Machine.SetState("patrol");
    EXPECT_EQ(m_Machine.GetStateName(), "patrol");
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"enter A", "exit A", "enter B"}));
}

TEST_F(StateMachineTest, WithoutAStateOrAnOwnerNothingRuns)
{
    double dt = 0.5;
    m_Machine.Update(&dt); // fresh machine: no state at all
    EXPECT_EQ(m_Machine.GetStateName(), "");

    StateMachine orphan(nullptr);
    orphan.AddState("A", EnterA, UpdateA, ExitA);
    orphan.SetState("A");
    orphan.Update(&dt);
    EXPECT_EQ(orphan.GetStateName(), "");
    // Without an owner the clock stands still too, unlike a state that merely has no update
    // function.
    EXPECT_DOUBLE_EQ(orphan.m_StateTime, 0.0);
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(StateMachineTest, SilentSwitchRunsNoCallbacks)
{
    m_Machine.AddState("A", EnterA, UpdateA, ExitA);
    m_Machine.AddState("B", EnterB, nullptr, nullptr);
    EXPECT_TRUE(m_Machine.SetStateSilently("A"));
    EXPECT_TRUE(m_Machine.SetStateSilently("B"));
    // An unknown name is refused and B stays current, whereas SetState would leave the machine
    // with no state.
    EXPECT_FALSE(m_Machine.SetStateSilently("C"));
    EXPECT_EQ(m_Machine.GetStateName(), "B");
    EXPECT_TRUE(g_Calls.empty());
}

} // namespace
} // namespace ZENDAR
