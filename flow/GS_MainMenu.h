// Game state 2: the main menu with level selection, options, controls and credits.
#pragma once

namespace ZENDAR
{
inline void GS_MainMenu_Load() {}
inline void GS_MainMenu_Init() {}
inline void GS_MainMenu_Update(float) {}
inline void GS_MainMenu_Draw() {}
inline void GS_MainMenu_Free() {}
} // namespace ZENDAR
