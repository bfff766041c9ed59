#include <gtest/gtest.h>

#include "platform/GLApi.h"

// The context the game's window asks for (GLUTWindow::RequestContext, which the GL tests' window is made with) must
// be the compatibility kind of at least 3.3: a core context, which the forward-compatible flag gives on Mesa,
// would have no vertex array 0 and no extension string, and SOIL's loader depends on both.
TEST(GLContext, IsCompatibility33OrLaterWithEveryEntryPoint)
{
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    EXPECT_TRUE(major > 3 || (major == 3 && minor >= 3)) << major << "." << minor;

    GLint mask = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &mask);
    EXPECT_FALSE(mask & GL_CONTEXT_CORE_PROFILE_BIT);
    EXPECT_NE(glGetString(GL_EXTENSIONS), nullptr);

    EXPECT_EQ(GLLoader::LoadGLFunctions(), 0);
    EXPECT_TRUE(GLLoader::HasGetIntegerv());
}
