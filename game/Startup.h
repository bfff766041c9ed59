// The program's build order: the window, OpenGL, the shaders, the panels, sound, the clock, the trigger parts, the
// start-up resources, the reflected types, the object creators and the game states, then the first state
// installed. Only the composition root knows every layer, so only it can say in what order they come up.
#pragma once

namespace ZENDAR
{
// Everything before GLUT's main loop: the layers wired, the whole build, the first state's Load and Init, the fixed
// GL state and the GLUT callbacks. The game's entry point and the test driver both start the game with it.
void StartGame(int argc, char** argv);

// The whole build, from the window to the installed first state (the application's Init).
void InitApplication(int argc, char** argv);

// The two halves of the early build.
void InitCoreSystems(int argc, char** argv);
void LoadStartupResources();
} // namespace ZENDAR
