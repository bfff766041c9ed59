/*
 * Checks the order in which the state manager calls a state's six callbacks when the state
 * changes, restarts or quits. Recording callbacks append their id and name to one shared list,
 * which is then compared with the expected sequence. A state is requested first, and the change
 * happens only in RunPendingChanges, whose answer says whether the game goes on. The later tests
 * cover unknown ids, repeated registration and a manager with no state installed.
 */
#include <gtest/gtest.h>

#include "engine/GameStateMgr.h"
#include "game/RegisterGameStates.h"

#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{
// Shared by all recording callbacks, so it must be cleared before a sequence is compared; Prepare
// does that last.
std::vector<std::string> g_Calls;

// The id is a template argument because the callbacks take no state parameter: each instance is a
// function of its own that knows its id.
template <int Id>
void RecordLoad() { g_Calls.push_back(std::to_string(Id) + " Load"); }
template <int Id>
void RecordInit() { g_Calls.push_back(std::to_string(Id) + " Init"); }
template <int Id>
void RecordUpdate(float) { g_Calls.push_back(std::to_string(Id) + " Update"); }
template <int Id>
void RecordDraw() { g_Calls.push_back(std::to_string(Id) + " Draw"); }
template <int Id>
void RecordFree() { g_Calls.push_back(std::to_string(Id) + " Free"); }
template <int Id>
void RecordUnload() { g_Calls.push_back(std::to_string(Id) + " Unload"); }

template <int Id>
void AddRecordingState(GameStateMgr& mgr)
{
    mgr.AddState(RecordLoad<Id>, RecordInit<Id>, RecordUpdate<Id>, RecordDraw<Id>, RecordFree<Id>, RecordUnload<Id>);
}

// Eight recording states, with state `current` installed as the start-up installs state 0.
void Prepare(GameStateMgr& mgr, int current)
{
    mgr.Reserve();
    AddRecordingState<0>(mgr);
    AddRecordingState<1>(mgr);
    AddRecordingState<2>(mgr);
    AddRecordingState<3>(mgr);
    AddRecordingState<4>(mgr);
    AddRecordingState<5>(mgr);
    AddRecordingState<6>(mgr);
    AddRecordingState<7>(mgr);
    // All three ids are equal, so no change is pending until a test requests one. The frame state
    // has to match as well, since a restart is acted on only in a level.
    mgr.m_PreviousState = mgr.m_NextState = mgr.m_CurrentState = current;
    mgr.m_FrameState = current;
    ASSERT_TRUE(mgr.ApplyState());
    g_Calls.clear();
}

struct TransitionCase
{
    const char* name;
    int current;
    int next;
    bool restart;
    bool keepsRunning; // RunPendingChanges' answer: false = quit
    int currentAfter;
    // Unload and Load appear only when the state really changes; a restart keeps what is loaded
    // and runs just Free and Init.
    std::vector<std::string> calls;
};

class Transitions : public ::testing::TestWithParam<TransitionCase>
{
};

TEST_P(Transitions, RunInOrder)
{
    const TransitionCase& c = GetParam();
    GameStateMgr mgr;
    Prepare(mgr, c.current);
    mgr.m_RestartLevel = c.restart;
    mgr.RequestState(c.next);

    EXPECT_EQ(mgr.RunPendingChanges(), c.keepsRunning);
    EXPECT_EQ(g_Calls, c.calls);
    EXPECT_EQ(mgr.m_CurrentState, c.currentAfter);
    EXPECT_EQ(mgr.m_PreviousState, c.current);

    // Whatever happened, the installed callbacks are those of the state now current.
    if (c.keepsRunning)
    {
        // Calling one callback shows which state is installed, which the id alone would not prove.
        // After a quit nothing is installed anew, so the check is skipped.
        g_Calls.clear();
        mgr.CallUpdate(0.0f);
        ASSERT_EQ(g_Calls.size(), 1u);
        EXPECT_EQ(g_Calls[0], std::to_string(c.currentAfter) + " Update");
    }
}

// With a restart and a change in one frame, state 5 is freed and set up again before it is freed
// and unloaded for 6. Quitting skips even a pending restart. The table holds ids 0 to 7, so 8 is
// the first one past its end.
INSTANTIATE_TEST_SUITE_P(
    GameStateMgr, Transitions,
    ::testing::Values(
        TransitionCase{"SameStateDoesNothing", 2, 2, false, true, 2, {}},
        TransitionCase{"Change", 2, 3, false, true, 3, {"2 Free", "2 Unload", "3 Load", "3 Init"}},
        TransitionCase{"RestartAlone", 5, 5, true, true, 5, {"5 Free", "5 Init"}},
        TransitionCase{"RestartThenChangeInOneFrame", 5, 6, true, true, 6,
                       {"5 Free", "5 Init", "5 Free", "5 Unload", "6 Load", "6 Init"}},
        TransitionCase{"RestartOutsideALevelIsIgnored", 2, 2, true, true, 2, {}},
        TransitionCase{"QuitRunsNothing", 5, GS_QUIT, true, false, 5, {}},
        TransitionCase{"IdPastTheTableKeepsTheState", 2, 8, false, true, 2, {}},
        TransitionCase{"NegativeIdKeepsTheState", 2, -7, false, true, 2, {}}),
    [](const ::testing::TestParamInfo<TransitionCase>& info) { return std::string(info.param.name); });

TEST(GameStateMgr, BadIdIsDroppedAfterOneReport)
{
    GameStateMgr mgr;
    Prepare(mgr, 2);
    mgr.RequestState(42);
    ::testing::internal::CaptureStdout();
    mgr.RunPendingChanges();
    mgr.RunPendingChanges();
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Needed before the next check, which would also pass if the number did not appear at all:
    // both searches would then return npos.
    EXPECT_NE(out.find("42"), std::string::npos) << out;
    EXPECT_EQ(out.find("42"), out.rfind("42")) << "reported once, then forgotten: " << out;
    EXPECT_EQ(mgr.m_NextState, 2);
}

TEST(GameStateMgr, ApplyStateRefusesAnUnknownIdAndKeepsTheInstalledState)
{
    GameStateMgr mgr;
    Prepare(mgr, 3);
    // Written straight into the field, so the bad id reaches ApplyState without passing through
    // RequestState and RunPendingChanges.
    mgr.m_CurrentState = 12;
    EXPECT_FALSE(mgr.ApplyState());
    mgr.CallDraw();
    EXPECT_EQ(g_Calls, std::vector<std::string>{"3 Draw"});
}

TEST(GameStateMgr, RegisteringTwiceAddsTheEightStatesOnce)
{
    GameStateMgr mgr;
    mgr.Reserve();
    RegisterGameStates(mgr);
    RegisterGameStates(mgr);
    EXPECT_EQ(mgr.m_StateCount, 8);
    // The six tables are indexed by the same state id, so they must grow together; a shorter one
    // would shift or lose callbacks.
    for (const size_t size : {mgr.m_LoadTable.size(), mgr.m_InitTable.size(), mgr.m_UpdateTable.size(),
                              mgr.m_DrawTable.size(), mgr.m_FreeTable.size(), mgr.m_UnloadTable.size()})
        EXPECT_EQ(size, 8u);
    // The slots a state leaves out hold the shared empty callbacks, never null.
    for (int id = 0; id < 8; ++id)
    {
        EXPECT_NE(mgr.m_LoadTable[id], nullptr);
        EXPECT_NE(mgr.m_UnloadTable[id], nullptr);
    }
    EXPECT_EQ(mgr.m_FreeTable[GS_SPLASH], &GameStateMgr::EmptyCallback);
    EXPECT_EQ(mgr.m_LoadTable[GS_INTRO], &GameStateMgr::EmptyCallback);
    EXPECT_EQ(mgr.m_UnloadTable[GS_INTRO], mgr.m_UnloadTable[GS_CREDITS]);
}

TEST(GameStateMgr, CallbacksAreCallableBeforeAnyStateIsInstalled)
{
    // There is nothing to compare: the test passes if every call returns, which a null callback
    // would prevent.
    GameStateMgr mgr;
    mgr.CallLoad();
    mgr.CallInit();
    mgr.CallUpdate(0.5f);
    mgr.CallDraw();
    mgr.CallFree();
    mgr.CallUnload();
}
} // namespace
