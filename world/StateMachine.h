// The small behaviour engine that props, interactables and the companion embed: named states of three plain
// functions (enter, update, exit) that receive the owning object, and the current state's copies of them.
//
// The machine never runs a state's update by itself; the owner calls Update once a frame.
#pragma once

#include <map>
#include <string>

namespace ZENDAR
{

class GameObjInst;

using StateFn = void (*)(GameObjInst* owner);
using StateUpdateFn = void (*)(GameObjInst* owner, double* dt);

// The explicit no-op for a state that wants one.
void EmptyCallback(GameObjInst* owner);

struct State
{
    StateFn enter = nullptr;
    StateUpdateFn update = nullptr;
    StateFn exit = nullptr;
    std::string name;
    double startTime = 0.0; // the time in state on entering it
};

class StateMachine
{
public:
    explicit StateMachine(GameObjInst* owner) : m_Owner(owner) {}

    // A name already registered keeps its first state; the current state does not change.
    void AddState(const std::string& name, const State& state);
    void AddState(const std::string& name, StateFn enter, StateUpdateFn update, StateFn exit);

    // Leaves the current state (its exit), enters the named one (its enter) and restarts the time in state. A
    // name never added leaves the machine without a state: nothing runs until the next SetState, and the name is
    // not registered, so a later AddState under it still takes effect. Nothing at all without an owner.
    void SetState(const std::string& name);

    // Makes a state current without running any exit or enter function; false, changing nothing, for a name
    // never added.
    bool SetStateSilently(const std::string& name);

    std::string GetStateName() const { return m_StateName; }
    bool HasState(const std::string& name) const { return m_States.count(name) != 0; }

    // The owner's per-frame duty: the current update (when there is one), then the time in state advances.
    void Update(double* dt);

    GameObjInst* m_Owner = nullptr;
    std::map<std::string, State> m_States;
    StateFn m_Enter = nullptr;
    StateUpdateFn m_Update = nullptr;
    StateFn m_Exit = nullptr;
    std::string m_StateName;
    double m_StateTime = 0.0;

private:
    void MakeCurrent(const State& state);
};

} // namespace ZENDAR
