#include "GLProcAddress.h"

#include <GL/glx.h>
#include <dlfcn.h>

namespace PLATFORM
{
namespace
{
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
} // namespace PLATFORM
