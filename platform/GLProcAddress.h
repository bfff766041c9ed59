// Resolving OpenGL entry points by name, the Linux way.
#pragma once

namespace PLATFORM
{
// The address of an OpenGL function: libGL's own export first, then glXGetProcAddressARB. The GLX call answers
// non-null even for names no driver knows, so it is only the fallback, never the test of whether a name exists.
// Returns null when libGL cannot be opened or neither source knows the name.
void* GetGLProcAddress(const char* name);
} // namespace PLATFORM
