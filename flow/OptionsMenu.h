// The options screen: volumes, mute and full screen.
#pragma once

#include "engine/Application.h"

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

    // The player's mute choice; the engine keeps it, since the frame loop reads it when the focus comes back.
    bool& m_isMuted = Application::m_IsMutedByPlayer;
};
} // namespace ZENDAR
