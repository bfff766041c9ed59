// Game state 5: a playable level.
#pragma once

namespace ZENDAR
{
// The level's frame time, set by the level state's Update every unpaused frame; the characters' states step by it.
inline float g_LevelFrameTime = 0.0f;

inline void GS_Level_Load() {}
inline void GS_Level_Init() {}
inline void GS_Level_Update(float) {}
inline void GS_Level_Draw() {}
inline void GS_Level_Free() {}
inline void GS_Level_Unload() {}
} // namespace ZENDAR
