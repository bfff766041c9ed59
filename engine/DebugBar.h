// The "Debug" panel: frame time and rate, and the debug-drawing switches for wireframe and bounding volumes.
#pragma once

#include "platform/TweakBar.h"

namespace ZENDAR
{
struct DebugBar
{
    static DebugBar& Instance();

    // Only forgets the bar: the panel layer outlives it.
    ~DebugBar() { m_Bar = nullptr; }

    TwBar* m_Bar = nullptr; // null when the panel layer refused the bar
    bool m_Display = false; // draw the panels at the end of every level frame
    bool m_ShowBV = false;
    bool m_ShowBS = false;
    bool m_ShowAABB = false;
    bool m_ShowOBB = false;
};

// The wireframe switch bound to the bar.
extern bool g_Wireframe;

// Creates the "Debug" bar; when the panel layer gives one, lays it out and fills its "In-game Data" group.
void CreateDebugBar(DebugBar& bar);

// The seven rows of the "In-game Data" group.
void AddInGameDataGroup(DebugBar& bar);

// The key that shows and hides the panels in a level: the backquote, left of 1, acting on its release.
constexpr unsigned char DEBUG_BAR_KEY = '`';

// Flips the display flag when the key was released this frame; run once per level frame.
void UpdateDebugBarDisplay(DebugBar& bar);
} // namespace ZENDAR
