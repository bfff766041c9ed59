// The level-title table, indexed by the game-object manager's level index: the levels "1-1 ..." to "4-3 ..." in the
// order they are played, then "END_OF_LEVEL" and "TEST LEVEL". It sits beside the manager whose index it follows;
// the game flow names each level's files by it.
#pragma once

#include <array>
#include <iterator>
#include <string>

namespace ZENDAR
{

// The levels a player plays, in order. Their number is the game's level count, which everything sized by the
// levels reads from here (the journal's files, the level select's buttons, the progress a save holds, the content
// tools under tools/ that parse this list).
inline constexpr const char* kLevelTitles[] = {
    "1-1 AWAKENING", "1-2 FIRST STEPS", "1-3 THE GARDEN", "1-4 STILL WATERS", "1-5 THE GATE",
    "2-1 NIGHTFALL", "2-2 LANTERNS", "2-3 THE BRIDGE",
    "3-1 DAYBREAK", "3-2 THE TOWER", "3-3 WINDS", "3-4 THE VAULT",
    "4-1 ASCENT", "4-2 THE SUMMIT", "4-3 HOMECOMING",
};
constexpr int kLevelCount = static_cast<int>(std::size(kLevelTitles));

// The levels, then the end of the game (what the last level leads to) and the test level.
constexpr int kLevelNameCount = kLevelCount + 2;
extern const std::array<std::string, kLevelNameCount> LevelNames;

// The text before the first space: the level code that names a level's files.
std::string LevelCode(const std::string& title);

} // namespace ZENDAR
