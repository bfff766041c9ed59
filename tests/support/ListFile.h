// Reading the game's list files in tests: the rest of the line after an identifier and its space.
#pragma once

#include "engine/Utilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fixture
{
// The identifier's line in a list file without the identifier, or empty when the list has none.
inline std::string ListEntry(const char* list, const std::string& identifier)
{
    std::vector<std::string> lines;
    EXPECT_TRUE(ZENDAR::ReadFileLines(list, lines)) << list;
    for (const std::string& line : lines)
        if (line.compare(0, identifier.size() + 1, identifier + " ") == 0)
            return line.substr(identifier.size() + 1);
    return std::string();
}
} // namespace fixture
