// Resolving OpenGL entry points by name, the Linux way.
#pragma once

namespace PLATFORM
{
// The address of an OpenGL function: libGL's own export first, then glXGetProcAddressARB. The GLX call answers
// non-null even for names no driver knows, so it is only the fallback, never the test of whether a name exists.
// Returns null when libGL cannot be opened or neither source knows the name.
void* GetGLProcAddress(const char* name);
} // namespace PLATFORM

namespace PLATFORM
{
// True when name is one of the blank-separated words of an extension list (a longer name that starts with it
// does not count). A null list lists nothing.
bool ExtensionListed(const char* list, const char* name);

// Sets the swap interval of the current GLX drawable through GLX_EXT_swap_control or GLX_MESA_swap_control, but
// only when the display lists the extension: calling either blindly crashes where it is missing (Xvfb has
// neither). Returns whether an interval was set.
bool SetSwapIntervalIfListed(int interval);
} // namespace PLATFORM
