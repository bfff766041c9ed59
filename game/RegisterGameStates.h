// The eight game states of the program, registered with the engine's state manager.
#pragma once

namespace ZENDAR
{
class GameStateMgr;

// Adds the eight states in id order; a state is added only when the count equals its id, so a second call adds
// nothing.
void RegisterGameStates();
void RegisterGameStates(GameStateMgr& mgr);
} // namespace ZENDAR
