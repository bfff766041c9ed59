// Game state 4: the intro before the first level. StopAllSounds is the Unload it shares with the credits.
#pragma once

namespace ZENDAR
{
inline void GS_Intro_Init() {}
inline void GS_Intro_Update(float) {}
inline void GS_Intro_Draw() {}
inline void GS_Intro_Free() {}
inline void StopAllSounds() {}
} // namespace ZENDAR
