// Opens a game window of the game's kind and keeps drawing a lit, textured cube in front of the day sky from the
// Resources of the working directory, so that an end-to-end test can take a picture of it. Says "Scene drawn" once
// the picture stands; ends by itself after a minute.
#include "engine/GLUTWindow.h"
#include "platform/GLApi.h"
#include "support/DemoScene.h"

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int kWidth = 800;
constexpr int kHeight = 600;
fixture::DemoScene* g_Scene = nullptr;
int g_Frames = 0;

void Display()
{
    g_Scene->Draw();
    glutSwapBuffers();
    if (++g_Frames == 5)
    {
        std::printf("Scene drawn\n");
        std::fflush(stdout);
    }
}

void Timeout(int)
{
    std::exit(0);
}
} // namespace

int main(int argc, char** argv)
{
    glutInit(&argc, argv);
    ZENDAR::GLUTWindow::RequestContext(); // the game's own context
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(kWidth, kHeight);
    glutCreateWindow("Tovaline scene");
    if (GLLoader::LoadGLFunctions() > 0)
        std::fprintf(stderr, "some OpenGL entry points are missing\n");
    static fixture::DemoScene scene;
    if (!scene.Load(kWidth, kHeight, 4.0f))
    {
        std::fprintf(stderr, "no main program: the scene cannot be drawn\n");
        return 1;
    }
    // Turned 45 degrees about y, the cube shows its sunlit side on the right and its shaded side on the left.
    scene.Add("MODEL_CUBE", "TEX_CHECKER", glm::vec3(0.0f), glm::vec3(0.0f, 45.0f, 0.0f), glm::vec3(1.5f));
    g_Scene = &scene;
    glutDisplayFunc(Display);
    glutIdleFunc(glutPostRedisplay);
    glutTimerFunc(60000, Timeout, 0);
    glutMainLoop();
    return 0;
}
