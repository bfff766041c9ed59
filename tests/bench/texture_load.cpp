// What the team splash's texture list (the menus' pictures) costs, picture by picture, on each side of the texture
// decoder: making the pictures ready (SOIL's decode and the mip chain, on the decoder's worker in the game) and
// handing them to the GL (the upload, the one part left to the splash frame), and the whole list loaded one call at
// a time as the splash state does, without its drawing. Needs a display (Xvfb will do); the game's Resources are
// found through the source tree. The end-to-end figure, launch to main menu, is tests/bench/startup_time.py.
#include <benchmark/benchmark.h>

#include "engine/GLUTWindow.h"
#include "engine/TextureImage.h"
#include "engine/TextureMgr.h"
#include "engine/Utilities.h"
#include "platform/GLApi.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{
const char* const kList = "Resources\\Config\\Texture2DFileList2.txt";

std::vector<std::string> ListPaths()
{
    std::vector<std::string> lines;
    ReadFileLines(kList, lines);
    std::vector<std::string> paths;
    for (const TextureEntry& entry : TextureMgr::ParseList(lines, kList))
        if (entry.extension == "png")
            paths.push_back(entry.path);
    return paths;
}

void BM_MakeListReady(benchmark::State& state)
{
    const std::vector<std::string> paths = ListPaths();
    for (auto _ : state)
        for (const std::string& path : paths)
            benchmark::DoNotOptimize(ReadTextureImage(path));
    state.counters["pictures"] = double(paths.size());
}
BENCHMARK(BM_MakeListReady)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UploadReadyList(benchmark::State& state)
{
    std::vector<TextureImage> images;
    for (const std::string& path : ListPaths())
        images.push_back(ReadTextureImage(path));
    for (auto _ : state)
    {
        std::vector<Texture> textures(images.size());
        for (size_t i = 0; i < images.size(); ++i)
            textures[i].Upload(images[i]);
        glFinish();
        state.PauseTiming();
        for (Texture& texture : textures)
            texture.Release();
        state.ResumeTiming();
    }
    state.counters["pictures"] = double(images.size());
}
BENCHMARK(BM_UploadReadyList)->Unit(benchmark::kMillisecond)->UseRealTime();

// The worker decodes ahead while this thread loads one entry a call, as the splash frames do (without the frames'
// drawing, so the worker has less time to keep ahead than in the game).
void BM_LoadListOneACall(benchmark::State& state)
{
    TextureMgr& textures = TextureMgr::Instance();
    const int sink = open("/dev/null", O_WRONLY);
    const int saved = dup(STDOUT_FILENO);
    for (auto _ : state)
    {
        // Its one line of log would go between the figures.
        std::fflush(stdout);
        dup2(sink, STDOUT_FILENO);
        textures.setInterweaveList(kList);
        std::fflush(stdout);
        dup2(saved, STDOUT_FILENO);
        while (!textures.IsInterweaveListEmpty())
            textures.LoadNextInterweaveTexture();
        glFinish();
        state.PauseTiming();
        textures.ReleaseAll();
        state.ResumeTiming();
    }
    close(saved);
    close(sink);
}
BENCHMARK(BM_LoadListOneACall)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    glutInit(&argc, argv);
    GLUTWindow::RequestContext(); // the game's own context
    glutInitWindowSize(1440, 900);
    glutCreateWindow("Tovaline texture benchmark");
    GLLoader::LoadGLFunctions();
    if (chdir(TOVALINE_SOURCE_DIR) != 0)
    {
        std::fprintf(stderr, "no source tree at %s\n", TOVALINE_SOURCE_DIR);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
