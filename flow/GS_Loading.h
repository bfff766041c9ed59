// Game state 3: the loading screen shown while a level loads.
#pragma once

namespace ZENDAR
{
inline void GS_Loading_Load() {}
inline void GS_Loading_Init() {}
inline void GS_Loading_Update(float) {}
inline void GS_Loading_Draw() {}
inline void GS_Loading_Free() {}
} // namespace ZENDAR
