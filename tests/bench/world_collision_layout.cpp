// The collision and layout costs of a level: one physics step's swept pair tests over a level of 200 bodies,
// and reading a layout file of 200 objects (and ending them again).

#include "world/BV.h"
#include "world/GameObjMgr.h"
#include "world/RegisterObjectCreators.h"
#include "world/Sweep.h"

#include <benchmark/benchmark.h>

#include "support/BenchLayout.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{

constexpr int kBodies = 200;
constexpr float kStep = 1.0f / 60.0f;

struct Body
{
    OBB box;
    BS sphere;
    glm::vec3 velocity;
};

// A level's worth of boxes of mixed sizes and turns, a quarter of them moving, packed so that neighbours meet.
std::vector<Body> MakeLevel()
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<Body> bodies(kBodies);
    for (int i = 0; i < kBodies; ++i)
    {
        Body& b = bodies[i];
        const glm::vec3 half(0.3f + std::fabs(unit(rng)), 0.3f + std::fabs(unit(rng)), 0.3f + std::fabs(unit(rng)));
        b.box.m_ModelAxes[0] = {1, 0, 0};
        b.box.m_ModelAxes[1] = {0, 1, 0};
        b.box.m_ModelAxes[2] = {0, 0, 1};
        b.box.m_ModelHalfExtents = half;
        const glm::vec3 position(12 * unit(rng), 3 * unit(rng), 12 * unit(rng));
        b.box.Update(glm::vec3(1.0f), position, glm::vec3(0, 90 * unit(rng), 0));
        b.sphere.m_Center = position;
        b.sphere.m_Radius = glm::length(half);
        b.velocity = i % 4 == 0 ? glm::vec3(6 * unit(rng), 6 * unit(rng), 6 * unit(rng)) : glm::vec3(0.0f);
    }
    return bodies;
}

// Every pair once, as a step that tests every body against every other does: the sphere pre-test, then the box
// sweep with the moving side's velocity.
void BM_SweepAllPairsOfALevel(benchmark::State& state)
{
    const std::vector<Body> bodies = MakeLevel();
    int hits = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < kBodies; ++i)
            for (int j = i + 1; j < kBodies; ++j)
            {
                float time;
                SweepBSvsBS(bodies[i].sphere, bodies[j].sphere, bodies[i].velocity, bodies[j].velocity, kStep, time);
                if (SweepOBBvsOBB(bodies[i].box, bodies[j].box, bodies[i].velocity, bodies[j].velocity, kStep, time))
                    ++hits;
            }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["pairs per step"] = kBodies * (kBodies - 1) / 2;
}
BENCHMARK(BM_SweepAllPairsOfALevel)->Unit(benchmark::kMicrosecond);

// The player's pass: one moving box swept with contact against every body of the level.
void BM_SweepPlayerAgainstALevel(benchmark::State& state)
{
    const std::vector<Body> bodies = MakeLevel();
    const Body& player = bodies[0];
    for (auto _ : state)
    {
        int hits = 0;
        for (int j = 1; j < kBodies; ++j)
        {
            float time, depth;
            glm::vec3 normal;
            hits += SweepOBBvsOBBWithContact(player.box, bodies[j].box, glm::vec3(8, -3, 2), glm::vec3(0.0f), kStep,
                                             time, normal, depth);
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_SweepPlayerAgainstALevel)->Unit(benchmark::kMicrosecond);

std::string MakeLayoutFile()
{
    const std::string path = (std::filesystem::temp_directory_path() / "tovaline_bench_layout.xml").string();
    std::ofstream(path) << bench::LayoutOfObjects(kBodies);
    return path;
}

// Reading 200 objects of every class and ending them again, as a level start and a level end do. No models are
// loaded here, so every object's model lookup misses (and says so, to a closed output).
void BM_LoadLayoutOf200Objects(benchmark::State& state)
{
    RegisterObjectCreators();
    const std::string path = MakeLayoutFile();
    std::fflush(stdout);
    const int saved = dup(1);
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    for (auto _ : state)
    {
        GameObjMgr::Instance().CreateAndInitGameObjects(path);
        GameObjMgr::Instance().DeleteAll();
    }
    std::fflush(stdout);
    dup2(saved, 1);
    close(devnull);
    close(saved);
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadLayoutOf200Objects)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
