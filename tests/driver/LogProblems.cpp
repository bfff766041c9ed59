#include "driver/LogProblems.h"

#include <regex>
#include <sstream>

namespace driver
{
std::vector<std::string> ProblemLines(const std::string& log)
{
    // The game's own words for what it could not use (see the readers' messages); a message about a line of a file
    // names it as "file:line:" or "file line n".
    static const char* const kWords[] = {
        " is kept",          "can't find texture", "Not in demand list", "names no loaded model", "no model \"",
        "Unable to",         "Failed to open",     "Unknown boolean",    "not found",             "no dialog line",
        "Layout line",       "no level \"",        "no texture \"",      "is already loaded",     "cannot load",
        "UNKNOWN",           "names no image",     "is not a .tga",      "has the type",          "not an effect list",
        "cut short",         "the file is empty",  "holds no",           "cannot be read",        "the shader holds",
        "not UTF-8",
    };
    static const std::regex kFileLine(R"(\.(txt|xml)(:\d+:| line \d+))");
    // The player's transfer effects share one particle system, made with no effect and filled at each transfer:
    // the manager says so when it is made, on the first transfer of a run, and nothing is missing.
    static const std::string kPlayersBlankSystem = "Particle Effect \"\" not found!";
    std::vector<std::string> problems;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line))
    {
        // A missing attribute prints "DIE" on a line of its own, unless something left its line open before it.
        const bool die = line.size() >= 3 && line.compare(line.size() - 3, 3, "DIE") == 0;
        bool problem = die || std::regex_search(line, kFileLine);
        for (const char* word : kWords)
            problem = problem || line.find(word) != std::string::npos;
        if (problem && line != kPlayersBlankSystem)
            problems.push_back(line);
    }
    return problems;
}
} // namespace driver
