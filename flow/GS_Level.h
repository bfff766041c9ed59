// Game state 5: a playable level.
#pragma once

namespace ZENDAR
{
// Raised by GoToLevel: the level fades to black and restarts with the level made current.
inline bool EndOfLevelRequested = false;

inline void GS_Level_Load() {}
inline void GS_Level_Init() {}
inline void GS_Level_Update(float) {}
inline void GS_Level_Draw() {}
inline void GS_Level_Free() {}
inline void GS_Level_Unload() {}
} // namespace ZENDAR
