/*
 * Holds one pointer per entry of GLFunctions.inc, null until LoadGLFunctions looks it up by name;
 * the list is included once to define the pointers and once to fill them.
 */
#include "GLApi.h"

#include "platform/GLProcAddress.h"

#define TOV_GL_FUNCTION(name, type) type tov_##name = nullptr;
#include "GLFunctions.inc"
#undef TOV_GL_FUNCTION

namespace GLLoader
{
int LoadGLFunctions()
{
    // Counted afresh on each call, since every pointer is looked up again and overwritten.
    int missing = 0;
#define TOV_GL_FUNCTION(name, type)                                                                                \
    tov_##name = reinterpret_cast<type>(PLATFORM::GetGLProcAddress(#name));                                        \
    if (!tov_##name)                                                                                               \
        ++missing;
#include "GLFunctions.inc"
#undef TOV_GL_FUNCTION
    return missing;
}

bool HasGetIntegerv()
{
    return PLATFORM::GetGLProcAddress("glGetIntegerv") != nullptr;
}
} // namespace GLLoader
