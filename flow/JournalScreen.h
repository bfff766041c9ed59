// The journal page viewer.
#pragma once

namespace ZENDAR
{
class JournalScreen
{
public:
    static JournalScreen* Instance()
    {
        static JournalScreen screen;
        return &screen;
    }

    void Open() {}
    // Hides its two images and three buttons.
    void Hide() {}
};
} // namespace ZENDAR
