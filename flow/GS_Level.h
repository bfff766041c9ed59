// Game state 5: a playable level.
#pragma once

namespace ZENDAR
{
inline void GS_Level_Load() {}
inline void GS_Level_Init() {}
inline void GS_Level_Update(float) {}
inline void GS_Level_Draw() {}
inline void GS_Level_Free() {}
inline void GS_Level_Unload() {}
} // namespace ZENDAR
