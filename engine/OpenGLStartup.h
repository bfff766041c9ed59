// The OpenGL start-up: entry points, the version the game needs, and the fixed pipeline state.
#pragma once

namespace ZENDAR
{
// The game needs OpenGL 3.3. Returns null when the context's version will do, else the message that ends the
// program: "Failed to initialize OpenGL" below 3.0, "OpenGL 3.3 not supported" for 3.0 to 3.2.
const char* CheckGLVersion(int major, int minor);

// Resolves the entry points and checks the version; on failure writes the message to standard error and ends
// the program with status -1. On success logs the OpenGL and GLSL versions.
void InitOpenGL();

// Back faces culled, depth test, alpha blending, and vertical sync where the display offers it.
void InitGLState();
} // namespace ZENDAR
