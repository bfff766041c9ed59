// Entry point of the GL tests: one window with the context the game asks for, made current before any test runs,
// and the layers wired as the game wires them.
#include <gtest/gtest.h>

#include "game/Wiring.h"
#include "platform/GLApi.h"

#include <cstdio>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ZENDAR::ConnectLayers();
    // ctest lists the tests without a display; only running them needs the window.
    if (!::testing::GTEST_FLAG(list_tests))
    {
        glutInit(&argc, argv);
        glutInitContextVersion(3, 3);
        glutInitContextProfile(GLUT_COMPATIBILITY_PROFILE);
        glutInitDisplayMode(GLUT_RGBA | GLUT_DEPTH | GLUT_DOUBLE);
        glutInitWindowSize(640, 480);
        glutCreateWindow("Tovaline GL tests");
        const int missing = GLLoader::LoadGLFunctions();
        if (missing > 0)
            std::fprintf(stderr, "%d OpenGL entry points are not available\n", missing);
    }
    return RUN_ALL_TESTS();
}
