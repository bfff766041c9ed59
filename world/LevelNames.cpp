/*
 * Fills the title table once during static initialisation, so other static initialisers must not
 * rely on it, and cuts titles down to level codes.
 */
#include "world/LevelNames.h"

namespace ZENDAR
{

const std::array<std::string, kLevelNameCount> LevelNames = [] {
    std::array<std::string, kLevelNameCount> names;
    for (int i = 0; i < kLevelCount; ++i)
        names[i] = kLevelTitles[i];
    names[kLevelCount] = "END_OF_LEVEL";
    names[kLevelCount + 1] = "TEST LEVEL";
    return names;
}();

std::string LevelCode(const std::string& title)
{
    // "1-3 THE GARDEN" gives "1-3"; "END_OF_LEVEL" has no space and comes back whole.
    const size_t space = title.find(' ');
    return space == std::string::npos ? title : title.substr(0, space);
}

} // namespace ZENDAR
