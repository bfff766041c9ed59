// The one header through which the game reaches OpenGL and GLUT.
//
// Entry points of OpenGL 1.4 and later are not exported by every libGL, so they are resolved by name when the
// context exists (LoadGLFunctions) and every call goes through those pointers. Functions up to 1.3 belong to the
// Linux OpenGL ABI and are called directly. Include this header instead of GL/gl.h or GL/freeglut.h.
#pragma once

#include <GL/freeglut.h>
#include <GL/glext.h>

#define TOV_GL_FUNCTION(name, type) extern type tov_##name;
#include "GLFunctions.inc"
#undef TOV_GL_FUNCTION

#include "GLFunctionNames.h"

namespace GLLoader
{
// Resolves every pointer of GLFunctions.inc for the current context; returns how many stayed unresolved.
// Must run after the context is made current. A name that stays null is only fatal if it is called.
int LoadGLFunctions();

// True when the program's first GL call can be made at all (the version query).
bool HasGetIntegerv();
} // namespace GLLoader
