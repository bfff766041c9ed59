// The controls screen.
#pragma once

namespace ZENDAR
{
class ControlsMenu
{
public:
    static ControlsMenu* Instance()
    {
        static ControlsMenu menu;
        return &menu;
    }

    // Hides its images and back button.
    void Hide() {}
};
} // namespace ZENDAR
