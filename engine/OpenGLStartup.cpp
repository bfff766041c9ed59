/*
 * Brings up OpenGL on a context that must already be current: entry points are resolved first,
 * then the version is checked through them, and a failure ends the process instead of returning to
 * the caller.
 */
#include "OpenGLStartup.h"

#include "platform/GLApi.h"
#include "platform/GLProcAddress.h"

#include <cstdlib>
#include <iostream>

namespace ZENDAR
{
namespace
{
const char* const kInitFailed = "Failed to initialize OpenGL";

[[noreturn]] void FailOpenGL(const char* message)
{
    std::cerr << message << std::endl;
    std::exit(-1);
}

const char* GLText(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}
} // namespace

const char* CheckGLVersion(int major, int minor)
{
    if (major < 3)
        return kInitFailed;
    // The minor number counts only for major 3: 3.2 is refused, while 4.0 passes.
    if (major == 3 && minor < 3)
        return "OpenGL 3.3 not supported";
    return nullptr;
}

void InitOpenGL()
{
    // A name that stays unresolved only matters if it is called; the version check below is what refuses a
    // context that cannot run the game.
    GLLoader::LoadGLFunctions();
    if (!GLLoader::HasGetIntegerv())
        FailOpenGL(kInitFailed);

    // Contexts older than 3.0 don't know these two queries and leave the variables unwritten, so
    // the zeros make CheckGLVersion report a failed initialization.
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (const char* error = CheckGLVersion(major, minor))
        FailOpenGL(error);

    std::cout << "OpenGL version: " << GLText(GL_VERSION) << "\n";
    std::cout << "GLSL version  : " << GLText(GL_SHADING_LANGUAGE_VERSION) << "\n";
}

void InitGLState()
{
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);
    // Source alpha 0.25 gives a quarter new colour plus three quarters of what is already there.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    PLATFORM::SetSwapIntervalIfListed(1);
}
} // namespace ZENDAR
