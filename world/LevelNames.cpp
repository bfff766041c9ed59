#include "world/LevelNames.h"

namespace ZENDAR
{

const std::string LevelNames[kLevelNameCount] = {
    "1-1 AWAKENING", "1-2 FIRST STEPS", "1-3 THE GARDEN", "1-4 STILL WATERS", "1-5 THE GATE",
    "2-1 NIGHTFALL", "2-2 LANTERNS", "2-3 THE BRIDGE",
    "3-1 DAYBREAK", "3-2 THE TOWER", "3-3 WINDS", "3-4 THE VAULT",
    "4-1 ASCENT", "4-2 THE SUMMIT", "4-3 HOMECOMING",
    "END_OF_LEVEL", "TEST LEVEL",
};

std::string LevelCode(const std::string& title)
{
    const size_t space = title.find(' ');
    return space == std::string::npos ? title : title.substr(0, space);
}

} // namespace ZENDAR
