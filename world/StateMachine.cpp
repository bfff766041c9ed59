/*
 * Keeps a table of named states and copies the chosen one into the current fields, so running it
 * needs no lookup. SetState goes through exit, copy and enter in that order, while the silent
 * variant only copies.
 */
#include "world/StateMachine.h"

namespace ZENDAR
{

void EmptyCallback(GameObjInst*) {}

void StateMachine::AddState(const std::string& name, const State& state)
{
    m_States.emplace(name, state);
}

void StateMachine::AddState(const std::string& name, StateFn enter, StateUpdateFn update, StateFn exit)
{
    State state;
    state.enter = enter;
    state.update = update;
    state.exit = exit;
    state.name = name;
    AddState(name, state);
}

void StateMachine::MakeCurrent(const State& state)
{
    m_Enter = state.enter;
    m_Update = state.update;
    m_Exit = state.exit;
    m_StateName = state.name;
    m_StateTime = state.startTime;
}

void StateMachine::SetState(const std::string& name)
{
    if (!m_Owner)
        return;
    // Runs before the fields change, so the exit function still finds the old state's name and
    // time.
    if (m_Exit)
        m_Exit(m_Owner);
    m_StateTime = 0.0;
    const auto it = m_States.find(name);
    MakeCurrent(it != m_States.end() ? it->second : State());
    if (m_Enter)
        m_Enter(m_Owner);
}

bool StateMachine::SetStateSilently(const std::string& name)
{
    const auto it = m_States.find(name);
    if (it == m_States.end())
        return false;
    MakeCurrent(it->second);
    return true;
}

void StateMachine::Update(double* dt)
{
    if (!m_Owner || !dt)
        return;
    if (m_Update)
        m_Update(m_Owner, dt);
    // Added after the update, so a state entered during it already counts this frame: with start
    // time 0 and a step of 0.02 it stands at 0.02.
    m_StateTime += *dt;
}

} // namespace ZENDAR
