// Game state 1: the team splash, behind which the second interleave list, the level manifest, the models and the
// sounds load. It moves on to the main menu (state 2) once its list is done and either 3 s have passed or the
// player skips.
#pragma once

namespace ZENDAR
{
class TransitionScreen;

void GS_TeamSplash_Load();
void GS_TeamSplash_Init();
void GS_TeamSplash_Update(float dt);
void GS_TeamSplash_Draw();
void GS_TeamSplash_Free();

// The team picture (one static screen, gone at process exit).
TransitionScreen& TeamSplashScreen();
// Seconds of state 1 so far; never reset.
float& TeamSplashTime();
} // namespace ZENDAR
