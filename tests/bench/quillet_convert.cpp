// How long a long dialog script takes to convert: in memory, and as the program does it, through files.

#include "DialogScriptConverter.h"
#include "QuilletCommand.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace
{

constexpr int kScriptLines = 100000;

// A writer's mix: tagged and timed lines, exchanges, comments, end marks and runs of empty lines.
std::string MakeScript(int lines)
{
    static const char* const kPattern[] = {
        "comment: the gate opens",
        "Zyla: Did you hear that? time: 2.5",
        "",
        "Mary: Over here, quickly!",
        "Zyla: Coming, coming. time: 3",
        "",
        "",
        "The wind carries a low hum across the stones.",
        "<end>",
        "",
    };
    constexpr int kPatternSize = sizeof kPattern / sizeof kPattern[0];
    std::string script;
    for (int i = 0; i < lines; ++i)
    {
        script += kPattern[i % kPatternSize];
        script += '\n';
    }
    return script;
}

// Counts what it is given and keeps none of it, so only the conversion is measured.
class NullBuffer : public std::streambuf
{
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

void BM_ConvertInMemory(benchmark::State& state)
{
    const std::string script = MakeScript(kScriptLines);
    NullBuffer sink;
    std::ostream out(&sink);
    for (auto _ : state)
    {
        std::istringstream in(script);
        benchmark::DoNotOptimize(QUILLET::ConvertDialogScript(in, "Dialog2-3", out));
    }
    state.SetLabel(std::to_string(kScriptLines) + " lines");
}
BENCHMARK(BM_ConvertInMemory)->Unit(benchmark::kMillisecond);

void BM_RunQuilletOnFiles(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path previous = fs::current_path();
    const fs::path folder = fs::temp_directory_path() / "quillet-bench";
    fs::create_directories(folder);
    fs::current_path(folder);
    std::ofstream("Dialog2-3.txt", std::ios::binary) << MakeScript(kScriptLines);
    std::ostringstream err;
    for (auto _ : state)
        benchmark::DoNotOptimize(QUILLET::RunQuillet({"Dialog2-3.txt"}, err));
    state.counters["output MB"] = static_cast<double>(fs::file_size("Dialog2-3.xml")) / 1e6;
    fs::current_path(previous);
    fs::remove_all(folder);
}
BENCHMARK(BM_RunQuilletOnFiles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
