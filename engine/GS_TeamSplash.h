// Game state 1: the second splash screen, behind which most resources load.
#pragma once

namespace ZENDAR
{
inline void GS_TeamSplash_Load() {}
inline void GS_TeamSplash_Init() {}
inline void GS_TeamSplash_Update(float) {}
inline void GS_TeamSplash_Draw() {}
inline void GS_TeamSplash_Free() {}
} // namespace ZENDAR
