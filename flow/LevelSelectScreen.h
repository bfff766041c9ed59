// The level-select screen and the number of unlocked levels.
#pragma once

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
};
} // namespace ZENDAR
