// The levels the performance goals are measured on: each shipped level's recorded playthrough, played by the frame
// driver at 1440 x 900, with the wall time of every frame taken. The game's own clock still advances by a fixed
// 1/60 s a frame, so each level plays exactly as in its test; what is measured is what a frame costs.
//   bench_level_playthrough [--window WxH] [--cpu-time] [--slowest N] [SCRIPT...]
//                                              (default: tests/playthroughs/<code>.txt for every level)
// Prints, per level: the level's load (the frame in which its Init ran, in ms), and the frame rate along the
// playthrough while the level runs: the median and the worst 1% (the 99th percentile of frame times). By default
// the table has a row for each of the fifteen levels, so one without a playthrough yet shows as such instead of
// dropping out; the exit status is 1 when a playthrough did not reach its exit.
// Beside it, a second table says what a running frame costs by pass (engine/FramePasses.h), in ms on average: every
// fifth running frame the renderer is made to finish each pass before the next begins (glFinish, so what the
// rasterizer threads do is counted where it is asked for), and its time is split at the passes' ends. Those
// frames are left out of the frame rates.
// --slowest N lists under the tables each level's N slowest running frames (those not timed by pass): the frame's
// number since the level began to run, its wall time and the game thread's CPU time in it, so a slow moment can be
// found in the playthrough and told apart from a frame the renderer's threads were slow with.
#include "driver/FrameDriver.h"
#include "driver/ScriptPlayer.h"
#include "engine/FramePasses.h"
#include "engine/GameStateMgr.h"
#include "flow/states/GS_Level.h"
#include "platform/GLApi.h"
#include "world/LevelNames.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

using namespace ZENDAR;
namespace fs = std::filesystem;

namespace
{
using Clock = std::chrono::steady_clock;
constexpr size_t kPasses = static_cast<size_t>(FramePass::Count);
const char* const kPassNames[kPasses] = {"update",        "particle update", "environments", "props + guide",
                                         "sky",           "silhouettes",     "interactables", "particle draw",
                                         "2D",            "swap"};
// One running frame in this many has its passes timed.
constexpr long kPassSampling = 5;
// --cpu-time: the passes are timed by the CPU time of the whole process (every rasterizer thread's work), which
// a busy machine inflates far less than the wall time.
bool g_PassCpuTime = false;
// --slowest: how many of each level's slowest frames to list.
int g_Slowest = 0;

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double PassClockMs()
{
    if (!g_PassCpuTime)
        return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Measure
{
    std::string name;
    bool scripted = true; // false: the level has no playthrough to measure
    bool passed = false;
    double loadMs = 0.0;
    std::vector<double> frameMs; // frames in which the level ran, the timed ones left out
    struct Frame
    {
        long number = 0; // running frames before it
        double ms = 0.0, gameCpuMs = 0.0;
    };
    std::vector<Frame> frames; // the same frames, for --slowest
    std::array<double, kPasses> passMs{}; // summed over the timed frames
    long timedFrames = 0;
};

// The frame being timed pass by pass: where the last pass ended, and the sums it adds to.
struct PassClock
{
    double last = 0.0;
    std::array<double, kPasses> ms{};
    bool reported = false;
};
PassClock g_PassClock;

void OnPassEnded(FramePass pass)
{
    glFinish();
    const double now = PassClockMs();
    g_PassClock.ms[static_cast<size_t>(pass)] += now - g_PassClock.last;
    g_PassClock.last = now;
    g_PassClock.reported = true;
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5));
    return values[at];
}

// The playthrough of every level in the game's order; an empty path where a level has none.
std::vector<std::string> ShippedScripts()
{
    std::vector<std::string> scripts;
    const fs::path folder = fs::path(TOVALINE_SOURCE_DIR) / "tests" / "playthroughs";
    for (int i = 0; i < kLevelCount; ++i)
    {
        const fs::path script = folder / (LevelCode(LevelNames[i]) + ".txt");
        scripts.push_back(fs::is_regular_file(script) ? script.string() : std::string());
    }
    return scripts;
}
} // namespace

int main(int argc, char** argv)
{
    driver::Options options;
    options.windowWidth = 1440;
    options.windowHeight = 900;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &options.windowWidth, &options.windowHeight);
        else if (std::strcmp(argv[i], "--cpu-time") == 0)
            g_PassCpuTime = true;
        else if (std::strcmp(argv[i], "--slowest") == 0 && i + 1 < argc)
            g_Slowest = std::atoi(argv[++i]);
        else
            scripts.push_back(fs::absolute(argv[i]).string());
    }
    if (scripts.empty())
        scripts = ShippedScripts();

    driver::FrameDriver& game = driver::FrameDriver::Instance();
    if (!game.Boot(options))
    {
        std::printf("the game did not start: %s\n", game.Error().c_str());
        return 1;
    }
    std::vector<Measure> results;
    for (size_t i = 0; i < scripts.size(); ++i)
    {
        const std::string& script = scripts[i];
        Measure m;
        if (script.empty())
        {
            m.name = LevelCode(LevelNames[i]);
            m.scripted = false;
            results.push_back(m);
            continue;
        }
        m.name = fs::path(script).stem().string();
        Clock::time_point last = Clock::now();
        double lastCpu = ThreadCpuMs();
        bool built = LevelState::Instance().m_LevelBuilt;
        long running = 0;
        bool timing = false;
        // Called after each frame: the time since the last call is that frame's cost. It also decides whether the
        // next frame is timed by pass.
        auto onFrame = [&] {
            const Clock::time_point now = Clock::now();
            const double ms = std::chrono::duration<double, std::milli>(now - last).count();
            last = now;
            const double cpu = ThreadCpuMs();
            const double cpuMs = cpu - lastCpu;
            const LevelState& level = LevelState::Instance();
            const bool runs = level.m_LevelBuilt && level.m_TitleCardPassed && !level.m_LevelEnding &&
                              GameStateMgr::Instance().m_CurrentState == GS_LEVEL;
            if (level.m_LevelBuilt && !built && m.loadMs == 0.0)
                m.loadMs = ms;
            else if (runs && timing && g_PassClock.reported)
            {
                for (size_t p = 0; p < kPasses; ++p)
                    m.passMs[p] += g_PassClock.ms[p];
                ++m.timedFrames;
            }
            else if (runs && !timing)
            {
                m.frameMs.push_back(ms);
                m.frames.push_back({running, ms, cpuMs});
            }
            built = level.m_LevelBuilt;
            running += runs ? 1 : 0;
            timing = runs && running % kPassSampling == 0;
            g_FramePassEnded = timing ? &OnPassEnded : nullptr;
            g_PassClock = PassClock{};
            g_PassClock.last = PassClockMs();
            last = Clock::now();
            lastCpu = ThreadCpuMs();
        };
        const driver::PlayResult result = driver::PlayScriptFile(script, nullptr, onFrame);
        g_FramePassEnded = nullptr;
        m.passed = result.passed;
        results.push_back(m);
    }
    game.Shutdown();

    std::printf("\nLevels at %d x %d (frame times from wall time; the game clock steps 1/60 s a frame)\n\n",
                options.windowWidth, options.windowHeight);
    std::printf("| level | played | load (ms) | frames | median fps | worst 1%% fps |\n");
    std::printf("|---|---|---|---|---|---|\n");
    bool allPassed = true;
    for (const Measure& m : results)
    {
        if (!m.scripted)
        {
            std::printf("| %s | no playthrough | | | | |\n", m.name.c_str());
            continue;
        }
        allPassed = allPassed && m.passed;
        const double median = Percentile(m.frameMs, 0.5), worst = Percentile(m.frameMs, 0.99);
        std::printf("| %s | %s | %.0f | %zu | %.1f | %.1f |\n", m.name.c_str(), m.passed ? "to its exit" : "FAILED",
                    m.loadMs, m.frameMs.size(), median > 0 ? 1000.0 / median : 0.0, worst > 0 ? 1000.0 / worst : 0.0);
    }

    std::printf("\nWhat a running frame costs by pass (%s ms on average over the frames timed pass by pass)\n\n",
                g_PassCpuTime ? "CPU" : "wall");
    std::printf("| level | timed frames |");
    for (const char* name : kPassNames)
        std::printf(" %s |", name);
    std::printf(" sum |\n|---|---|");
    for (size_t p = 0; p <= kPasses; ++p)
        std::printf("---|");
    std::printf("\n");
    for (const Measure& m : results)
    {
        if (!m.scripted || m.timedFrames == 0)
            continue;
        double sum = 0.0;
        std::printf("| %s | %ld |", m.name.c_str(), m.timedFrames);
        for (size_t p = 0; p < kPasses; ++p)
        {
            const double ms = m.passMs[p] / static_cast<double>(m.timedFrames);
            sum += ms;
            std::printf(" %.2f |", ms);
        }
        std::printf(" %.2f |\n", sum);
    }
    for (const Measure& m : results)
    {
        if (g_Slowest <= 0 || m.frames.empty())
            continue;
        std::vector<Measure::Frame> slowest = m.frames;
        const size_t n = std::min(slowest.size(), static_cast<size_t>(g_Slowest));
        std::partial_sort(slowest.begin(), slowest.begin() + long(n), slowest.end(),
                          [](const Measure::Frame& a, const Measure::Frame& b) { return a.ms > b.ms; });
        std::printf("\n%s: the %zu slowest running frames (frame: wall ms / game thread CPU ms)\n", m.name.c_str(), n);
        for (size_t i = 0; i < n; ++i)
            std::printf("  %ld: %.1f / %.1f\n", slowest[i].number, slowest[i].ms, slowest[i].gameCpuMs);
    }
    return allPassed ? 0 : 1;
}
