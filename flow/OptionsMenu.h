// The options screen: volumes, mute and full screen.
#pragma once

namespace ZENDAR
{
class OptionsMenu
{
public:
    static OptionsMenu* Instance()
    {
        static OptionsMenu menu;
        return &menu;
    }

    void Hide() {}

    bool m_isMuted = false; // the player's mute choice
};
} // namespace ZENDAR
