// The program's build order: the window, OpenGL, the shaders, the panels, sound, the clock, the trigger parts, the
// start-up resources, the reflected types, the object creators and the game states, then the first state
// installed. Only the composition root knows every layer, so only it can say in what order they come up.
#pragma once

namespace ZENDAR
{
// The whole build, from the window to the installed first state (the application's Init).
void InitApplication(int argc, char** argv);

// The two halves of the early build.
void InitCoreSystems(int argc, char** argv);
void LoadStartupResources();
} // namespace ZENDAR
