// Plays recorded playthroughs on the real game:
//   tovaline_playthrough [--trace FILE] [--echo] [--window WxH] [--pictures DIR] [--compare DIR] SCRIPT...
// Each script starts its level and plays its inputs frame by frame (the format: tests/README.md). Prints PASS or
// FAIL per script, with the failed line and the end of the game's log; exits 0 only when every script passed.
// --window plays in a window of that size (the screens scale with it); --pictures is where "screenshot" lines
// write (playthrough-pictures in the current folder when not given). --compare holds every PNG in that folder
// against the picture of the same name the scripts wrote (driver/PictureCompare.h); a picture too far off fails.
#include "driver/FrameDriver.h"
#include "driver/PictureCompare.h"
#include "driver/ScriptPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    driver::Options options;
    std::string tracePath;
    std::filesystem::path pictures = std::filesystem::absolute("playthrough-pictures");
    std::filesystem::path references;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--trace") == 0 && i + 1 < argc)
            tracePath = std::filesystem::absolute(argv[++i]).string();
        else if (std::strcmp(argv[i], "--echo") == 0)
            options.echoLog = true;
        else if (std::strcmp(argv[i], "--pictures") == 0 && i + 1 < argc)
            pictures = std::filesystem::absolute(argv[++i]);
        else if (std::strcmp(argv[i], "--compare") == 0 && i + 1 < argc)
            references = std::filesystem::absolute(argv[++i]);
        else if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc)
        {
            if (std::sscanf(argv[++i], "%dx%d", &options.windowWidth, &options.windowHeight) != 2 ||
                options.windowWidth < 64 || options.windowHeight < 64 || options.windowWidth > 8192 ||
                options.windowHeight > 8192)
            {
                std::fprintf(stderr, "--window takes a size such as 480x300, not %s\n", argv[i]);
                return 2;
            }
        }
        else // the game runs in a working directory of its own
            scripts.push_back(std::filesystem::absolute(argv[i]).string());
    }
    if (scripts.empty())
    {
        std::fprintf(stderr,
                     "usage: %s [--trace FILE] [--echo] [--window WxH] [--pictures DIR] [--compare DIR] SCRIPT...\n",
                     argv[0]);
        return 2;
    }
    driver::SetPictureFolder(pictures);
    driver::FrameDriver& game = driver::FrameDriver::Instance();
    if (!game.Boot(options))
    {
        std::printf("FAIL: the game did not start: %s\n", game.Error().c_str());
        game.Shutdown();
        return 1;
    }
    bool all = true;
    std::vector<std::string> trace;
    for (const std::string& script : scripts)
    {
        const driver::PlayResult result = driver::PlayScriptFile(script, tracePath.empty() ? nullptr : &trace);
        std::printf("%s %s: %s\n", result.passed ? "PASS" : "FAIL", script.c_str(), result.report.c_str());
        all = all && result.passed;
    }
    if (!tracePath.empty())
    {
        std::ofstream out(tracePath);
        for (const std::string& line : trace)
            out << line << "\n";
    }
    game.Shutdown();
    if (all && !references.empty())
    {
        std::vector<std::string> report;
        all = driver::CompareWithReferences(references, pictures, driver::PictureTolerance{}, report);
        for (const std::string& line : report)
            std::printf("%s\n", line.c_str());
    }
    return all ? 0 : 1;
}
