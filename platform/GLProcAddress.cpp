/*
 * Looks up OpenGL functions by name and uses that lookup to set the swap interval.
 * GetGLProcAddress asks the library handle kept by LibGL first and GLX second.
 * SetSwapIntervalIfListed needs a current GLX display and drawable, and lets ExtensionListed
 * decide which function may be fetched.
 */
#include "GLProcAddress.h"

#include <GL/glx.h>
#include <cstring>
#include <dlfcn.h>

namespace PLATFORM
{
namespace
{
// A failed open is kept too: later calls get the same null without another try.
void* LibGL()
{
    // Opened once and kept: the handle must outlive every resolved pointer.
    static void* handle = dlopen("libGL.so.1", RTLD_NOW | RTLD_GLOBAL);
    return handle;
}
} // namespace

void* GetGLProcAddress(const char* name)
{
    void* lib = LibGL();
    if (!lib)
        return nullptr;
    if (void* p = dlsym(lib, name))
        return p;
    return reinterpret_cast<void*>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

bool ExtensionListed(const char* list, const char* name)
{
    // An empty name would match everywhere with length 0, and the loop below would never advance.
    if (!list || !name || !*name)
        return false;
    const size_t length = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length)
    {
        // In "GLX_EXT_swap_control_tear GLX_EXT_swap_control" the first hit for the shorter name
        // is followed by '_' and is passed over; the second ends at the terminator and counts.
        const bool startsWord = p == list || p[-1] == ' ';
        const bool endsWord = p[length] == ' ' || p[length] == '\0';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

bool SetSwapIntervalIfListed(int interval)
{
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable)
        return false;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (ExtensionListed(extensions, "GLX_EXT_swap_control"))
    {
        typedef void (*SwapIntervalEXT)(Display*, GLXDrawable, int);
        if (auto fn = reinterpret_cast<SwapIntervalEXT>(GetGLProcAddress("glXSwapIntervalEXT")))
        {
            fn(display, drawable, interval);
            return true;
        }
    }
    if (ExtensionListed(extensions, "GLX_MESA_swap_control"))
    {
        typedef int (*SwapIntervalMESA)(unsigned int);
        if (auto fn = reinterpret_cast<SwapIntervalMESA>(GetGLProcAddress("glXSwapIntervalMESA")))
            return fn(static_cast<unsigned int>(interval)) == 0;
    }
    return false;
}
} // namespace PLATFORM
