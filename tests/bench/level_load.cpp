// Building and freeing a level as a restart does (the level state's Free, then its Init: layout, lights, triggers,
// backgrounds, title card), in the real game: the test level, and one of shipped size with 200 more objects.
// The goal is under 100 ms for either.
#include <benchmark/benchmark.h>

#include "driver/FrameDriver.h"
#include "flow/level/LevelManifest.h"
#include "flow/states/GS_Level.h"
#include "support/BenchLayout.h"

#include <fstream>
#include <iterator>
#include <sstream>

using namespace ZENDAR;

namespace
{
driver::FrameDriver& LevelRunning()
{
    driver::FrameDriver& game = driver::FrameDriver::Instance();
    if (!game.Boot() || !game.StartLevel("TEST LEVEL"))
        std::abort();
    return game;
}

void Restart(benchmark::State& state)
{
    driver::FrameDriver& game = LevelRunning();
    for (auto _ : state)
        game.Quietly([] {
            GS_Level_Free();
            GS_Level_Init();
        });
    game.Frame();
}

void BM_RestartTheTestLevel(benchmark::State& state)
{
    Restart(state);
}
BENCHMARK(BM_RestartTheTestLevel)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RestartALevelOf200Objects(benchmark::State& state)
{
    driver::FrameDriver& game = LevelRunning();
    LevelData* level = LevelManifest::Instance().Find("TEST LEVEL");
    const std::string layout = "Resources/XML/Levels/Bench200.xml";
    std::ifstream base(game.WorkDir() / "Resources/XML/Levels/TestLevel.xml");
    std::ofstream(game.WorkDir() / layout) << std::string(std::istreambuf_iterator<char>(base), {})
                                           << bench::LayoutOfObjects(200);
    const std::string saved = level->levelLayoutFilePath;
    level->levelLayoutFilePath = layout;
    Restart(state);
    level->levelLayoutFilePath = saved;
}
BENCHMARK(BM_RestartALevelOf200Objects)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    driver::FrameDriver::Instance().Shutdown();
    return 0;
}
