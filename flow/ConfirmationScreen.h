// The yes/no confirmation panel.
#pragma once

namespace ZENDAR
{
class ConfirmationScreen
{
public:
    static ConfirmationScreen* Instance()
    {
        static ConfirmationScreen screen;
        return &screen;
    }

    // Hides its images and buttons.
    void Hide() {}

    bool m_isActive = false;
};
} // namespace ZENDAR
