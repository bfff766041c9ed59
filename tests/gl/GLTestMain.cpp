// Entry point of the GL tests: one window with the context the game asks for, made current before any test runs,
// and the layers wired as the game wires them.
#include <gtest/gtest.h>

#include "engine/GLUTWindow.h"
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
        // The game's own request, so that the context test below checks the context the game's window gets.
        ZENDAR::GLUTWindow::RequestContext();
        glutInitWindowSize(640, 480);
        glutCreateWindow("Tovaline GL tests");
        const int missing = GLLoader::LoadGLFunctions();
        if (missing > 0)
            std::fprintf(stderr, "%d OpenGL entry points are not available\n", missing);
    }
    return RUN_ALL_TESTS();
}
