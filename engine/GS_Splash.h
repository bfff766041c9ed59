// Game state 0: the logo splash, which also starts the texture demand and interleave lists.
#pragma once

namespace ZENDAR
{
inline void GS_Splash_Load() {}
inline void GS_Splash_Init() {}
inline void GS_Splash_Update(float) {}
inline void GS_Splash_Draw() {}
} // namespace ZENDAR
