/*
 * Keeps one table for each kind of callback, indexed by state id, and runs the current state
 * through a set of installed pointers. AddState fills the tables, ApplyState copies one state's
 * entries into the pointers, and the Call methods go through those. RunPendingChanges lets the old
 * state free and unload while its callbacks are still installed, then installs, loads and
 * initialises the new one.
 */
#include "GameStateMgr.h"

#include "engine/EngineHooks.h"
#include "engine/InputState.h"

#include <cstdlib>
#include <iostream>

namespace ZENDAR
{
namespace
{
const int kStateCount = 8;
} // namespace

GameStateMgr& GameStateMgr::Instance()
{
    static GameStateMgr mgr;
    return mgr;
}

GameStateMgr::GameStateMgr()
{
    const char* trace = std::getenv("TOVALINE_TRACE_STATES");
    // The first character decides: "1" and "yes" turn tracing on; "0", "01", an empty value or no
    // variable leave it off.
    m_Trace = trace && *trace && *trace != '0';
}

void GameStateMgr::EmptyCallback()
{
}

void GameStateMgr::EmptyUpdate(float)
{
}

void GameStateMgr::Reserve()
{
    m_LoadTable.reserve(kStateCount);
    m_InitTable.reserve(kStateCount);
    m_UpdateTable.reserve(kStateCount);
    m_DrawTable.reserve(kStateCount);
    m_FreeTable.reserve(kStateCount);
    m_UnloadTable.reserve(kStateCount);
}

void GameStateMgr::AddState(StateCallback load, StateCallback init, StateUpdateCallback update, StateCallback draw,
                            StateCallback free, StateCallback unload)
{
    // The count and the six tables must grow together, since IsValidState checks only the count
    // before an id indexes them all.
    ++m_StateCount;
    m_LoadTable.push_back(load ? load : EmptyCallback);
    m_InitTable.push_back(init ? init : EmptyCallback);
    m_UpdateTable.push_back(update ? update : EmptyUpdate);
    m_DrawTable.push_back(draw ? draw : EmptyCallback);
    m_FreeTable.push_back(free ? free : EmptyCallback);
    m_UnloadTable.push_back(unload ? unload : EmptyCallback);
}

bool GameStateMgr::ApplyState()
{
    InputState::Instance().Reset();
    EngineHooks::Run(g_EngineHooks.resetPlayerInput);
    // Quitting has no table entries: the input is reset, but the installed callbacks stay.
    if (m_CurrentState == GS_QUIT)
        return true;
    if (!IsValidState(m_CurrentState))
    {
        std::cout << "GameStateMgr::ApplyState(): there is no game state " << m_CurrentState << "\n";
        return false;
    }
    const size_t i = static_cast<size_t>(m_CurrentState);
    m_Load = m_LoadTable[i];
    m_Init = m_InitTable[i];
    m_Update = m_UpdateTable[i];
    m_Draw = m_DrawTable[i];
    m_Free = m_FreeTable[i];
    m_Unload = m_UnloadTable[i];
    return true;
}

bool GameStateMgr::RunPendingChanges()
{
    if (m_NextState == GS_QUIT)
        return false;
    // A restart skips Unload and Load. If a change of state is pending too, the level restarts
    // first and is then freed again.
    if (m_RestartLevel && m_FrameState == GS_LEVEL)
    {
        CallFree();
        CallInit();
    }
    if (m_CurrentState != m_NextState)
    {
        if (!IsValidState(m_NextState))
        {
            // Leaving the running state for one that does not exist would leave nothing to run.
            std::cout << "GameStateMgr: there is no game state " << m_NextState << "; staying in state "
                      << m_CurrentState << "\n";
            m_NextState = m_CurrentState;
        }
        else
        {
            CallFree();
            CallUnload();
            // Must be set before ApplyState, which looks up the callbacks by this id.
            m_CurrentState = m_NextState;
            ApplyState();
            CallLoad();
            CallInit();
        }
    }
    return true;
}

void GameStateMgr::Trace(const char* callback) const
{
    // std::endl flushes, so the line is out before the callback runs, even if that callback
    // crashes.
    if (m_Trace)
        std::cout << "GameStateMgr: state " << m_CurrentState << " " << callback << std::endl;
}

void GameStateMgr::CallLoad()
{
    Trace("Load");
    m_Load();
}

void GameStateMgr::CallInit()
{
    Trace("Init");
    m_Init();
}

void GameStateMgr::CallUpdate(float dt)
{
    m_Update(dt);
}

void GameStateMgr::CallDraw()
{
    m_Draw();
}

void GameStateMgr::CallFree()
{
    Trace("Free");
    m_Free();
}

void GameStateMgr::CallUnload()
{
    Trace("Unload");
    m_Unload();
}
} // namespace ZENDAR
