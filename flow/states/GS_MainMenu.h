// Game state 2, the main menu: it sets up, runs, draws and frees the menu screens (main menu, level select,
// options, controls, credits, confirmation), plays the menu music and shows two particle effects.
#pragma once

namespace ZENDAR
{
// The menu's textures, particle program and effect list are loaded; Load works only while this is false.
inline bool MenuResourcesLoaded = false;

void GS_MainMenu_Load();
void GS_MainMenu_Init();
void GS_MainMenu_Update(float dt);
void GS_MainMenu_Draw();
void GS_MainMenu_Free();
// The menu screens laid out anew, in layering order (main menu, level select, options, controls, credits,
// confirmation), and freed again: the state's share of Init and Free.
void InitMenuScreens();
void FreeMenuScreens();
// Starts "Smoke" and "Stars", each emitting on its first update.
void GS_MainMenu_StartParticles();
} // namespace ZENDAR
