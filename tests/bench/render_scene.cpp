// One frame of a lit, textured scene of 500 objects in front of the sky at 1440 x 900, against an empty frame (clear
// and swap) in the same run; and the loading of the primitive model list. Needs a display (Xvfb will do); run from
// anywhere, the game's Resources are found through the source tree.
#include <benchmark/benchmark.h>

#include "engine/GLUTWindow.h"
#include "platform/GLApi.h"
#include "support/DemoScene.h"

#include <unistd.h>

#include <cstdio>

using namespace ZENDAR;

namespace
{
constexpr int kWidth = 1440;
constexpr int kHeight = 900;

fixture::DemoScene& GetScene()
{
    static fixture::DemoScene scene;
    return scene;
}

// Sends standard output to /dev/null while it lives: the loaders' progress lines would bury the figures.
class QuietStdout
{
public:
    QuietStdout()
    {
        std::fflush(stdout);
        m_Saved = dup(STDOUT_FILENO);
        m_Sink = std::fopen("/dev/null", "w");
        if (m_Sink)
            dup2(fileno(m_Sink), STDOUT_FILENO);
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        dup2(m_Saved, STDOUT_FILENO);
        close(m_Saved);
        if (m_Sink)
            std::fclose(m_Sink);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int m_Saved = -1;
    std::FILE* m_Sink = nullptr;
};

// Every figure is wall time (UseRealTime): llvmpipe draws on threads of its own, so the main thread's CPU time is
// not what a frame costs, and a minimum time counted in it runs many times longer than asked.
void FinishFrame()
{
    glutSwapBuffers();
    glFinish();
}

void BM_EmptyFrame(benchmark::State& state)
{
    for (auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        FinishFrame();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_LitScene500Objects(benchmark::State& state)
{
    fixture::DemoScene& scene = GetScene();
    for (auto _ : state)
    {
        scene.Draw();
        FinishFrame();
    }
}
BENCHMARK(BM_LitScene500Objects)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_LoadPrimitiveModelList(benchmark::State& state)
{
    ModelMgr& models = ModelMgr::Instance();
    size_t count = 0;
    QuietStdout quiet;
    for (auto _ : state)
    {
        state.PauseTiming();
        models.ClearModels();
        state.ResumeTiming();
        models.LoadModels("Resources\\Config\\ModelFileList_Primitives.txt");
        count = models.GetModels().size();
    }
    // Time per model = the time of one iteration divided by this.
    state.counters["models"] = double(count);
}
BENCHMARK(BM_LoadPrimitiveModelList)->Unit(benchmark::kMillisecond)->UseRealTime();

bool SetUpScene()
{
    if (chdir(TOVALINE_SOURCE_DIR) != 0)
        return false;
    fixture::DemoScene& scene = GetScene();
    if (!scene.Load(kWidth, kHeight, 30.0f))
        return false;
    Camera& camera = Camera::Instance();
    camera.beta = camera.m_TargetBeta = 0.5f; // looking down on the grid
    camera.UpdateView();
    // 500 objects on a 25 x 20 grid, cubes and balls, white and checkered.
    for (int i = 0; i < 500; ++i)
        scene.Add(i % 2 ? "MODEL_BALL" : "MODEL_CUBE", i % 3 ? "TEX_CHECKER" : "TEX_WHITE",
                  glm::vec3((i % 25) * 1.6f - 20.0f, 0.0f, (i / 25) * 1.6f - 16.0f),
                  glm::vec3(0.0f, float(i * 7 % 360), 0.0f), glm::vec3(1.0f));
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    glutInit(&argc, argv);
    ZENDAR::GLUTWindow::RequestContext(); // the game's own context
    glutInitWindowSize(kWidth, kHeight);
    glutCreateWindow("Tovaline render benchmark");
    GLLoader::LoadGLFunctions();
    bool ready = false;
    {
        QuietStdout quiet;
        ready = SetUpScene();
    }
    if (!ready)
    {
        std::fprintf(stderr, "the scene could not be set up\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
