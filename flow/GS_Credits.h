// Game state 6: the credits after the last level. Its Unload is StopAllSounds (GS_Intro.h).
#pragma once

#include "flow/GS_Intro.h"

namespace ZENDAR
{
inline void GS_Credits_Init() {}
inline void GS_Credits_Update(float) {}
inline void GS_Credits_Draw() {}
inline void GS_Credits_Free() {}
} // namespace ZENDAR
