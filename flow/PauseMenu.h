// The in-level pause menu.
#pragma once

namespace ZENDAR
{
class PauseMenu
{
public:
    static PauseMenu* Instance()
    {
        static PauseMenu menu;
        return &menu;
    }

    void Show() {}
    // Hides its images and buttons and marks the six buttons enabled.
    void HideAndEnableButtons() {}
};
} // namespace ZENDAR
