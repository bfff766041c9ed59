// What in the game's log reports a problem with its content: a missing attribute ("DIE"), a bad value kept, an
// identifier no list knows, a file that does not load, a line of a list, layout, trigger or script file that was
// refused. A level whose load or playthrough logs none of these uses only what exists.
#pragma once

#include <string>
#include <vector>

namespace driver
{
// The lines of the log that report a problem, in order.
std::vector<std::string> ProblemLines(const std::string& log);
} // namespace driver
