// Game state 5: a playable level.
#pragma once

#include "engine/GameStateMgr.h"
#include "world/Player.h"

namespace ZENDAR
{
// Raised by GoToLevel: the level fades to black and restarts with the level made current.
inline bool EndOfLevelRequested = false;

// The level starts over from its beginning at the start of the next frame (not from a checkpoint).
inline void RequestLevelRestart()
{
    Player::Instance().m_HasCheckpoint = false;
    GameStateMgr::Instance().m_RestartLevel = true;
}

inline void GS_Level_Load() {}
inline void GS_Level_Init() {}
inline void GS_Level_Update(float) {}
inline void GS_Level_Draw() {}
inline void GS_Level_Free() {}
inline void GS_Level_Unload() {}
} // namespace ZENDAR
