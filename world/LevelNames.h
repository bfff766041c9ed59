// The level-title table, indexed by the game-object manager's level index: the fifteen levels "1-1 ..." to
// "4-3 ...", then "END_OF_LEVEL" and "TEST LEVEL". It sits beside the manager whose index it follows; the game flow
// names each level's files by it.
#pragma once

#include <string>

namespace ZENDAR
{

constexpr int kLevelNameCount = 17;
extern const std::string LevelNames[kLevelNameCount];

// The text before the first space: the level code that names a level's files.
std::string LevelCode(const std::string& title);

} // namespace ZENDAR
