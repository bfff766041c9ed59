// Game state 4: the intro before the first level, a fading picture with rain and a short sound, ending in the
// loading screen. StopAllSounds is the Unload it shares with the credits.
#pragma once

namespace ZENDAR
{
class TransitionScreen;

void GS_Intro_Init();
void GS_Intro_Update(float dt);
void GS_Intro_Draw();
void GS_Intro_Free();
void GS_Intro_StartRain();
// Stops every sound the audio manager knows.
void StopAllSounds();

// The intro's picture: fade in 1 s, hold 5 s, fade out 1 s.
TransitionScreen& IntroScreen();
} // namespace ZENDAR
