// The level-select screen and the number of unlocked levels.
#pragma once

#include <string>

namespace ZENDAR
{
class LevelSelectScreen
{
public:
    static LevelSelectScreen* Instance()
    {
        static LevelSelectScreen screen;
        return &screen;
    }

    // Hides its images and buttons.
    void Hide() {}

    // Writes the count to "LevelLocking.txt" in the save folder: unsigned decimal digits, nothing else. The old file
    // stays whole until the new one is complete; a failed save is reported and changes nothing.
    bool SaveUnlockedCount();

    std::string m_saveDir;            // the save folder, with its trailing separator
    unsigned int m_unlockedCount = 1; // levels with an index below it are open
};
} // namespace ZENDAR
