/*
 * Binds live engine variables to rows of a tweak panel and flips the panel's display flag on a key
 * release. The panel keeps the addresses it is given, so the bound globals and the DebugBar must
 * outlive its use of them.
 */
#include "DebugBar.h"

#include "engine/FrameLoop.h"
#include "engine/InputState.h"

namespace ZENDAR
{
bool g_Wireframe = false;

DebugBar& DebugBar::Instance()
{
    static DebugBar bar;
    return bar;
}

void CreateDebugBar(DebugBar& bar)
{
    bar.m_Bar = TwNewBar("Debug");
    if (!bar.m_Bar)
        return;
    TwDefine(" Debug refresh = 0.5 size='250 160' position = '10 5'");
    AddInGameDataGroup(bar);
}

void AddInGameDataGroup(DebugBar& bar)
{
    const char* group = "group='In-game Data'";
    // Bound read-write, so an edit in the panel changes the engine's own variable.
    TwAddVarRW(bar.m_Bar, "Delta time:", TW_TYPE_DOUBLE, &g_DeltaTime, group);
    TwAddVarRW(bar.m_Bar, "FPS:", TW_TYPE_DOUBLE, &g_FPS, group);
    TwAddVarRW(bar.m_Bar, "<F2> Wireframe:", TW_TYPE_BOOL8, &g_Wireframe, group);
    TwAddVarRW(bar.m_Bar, "<F4> BV:", TW_TYPE_BOOL8, &bar.m_ShowBV, group);
    TwAddVarRW(bar.m_Bar, "<2>  AABB:", TW_TYPE_BOOL8, &bar.m_ShowAABB, group);
    TwAddVarRW(bar.m_Bar, "<3>  BS:", TW_TYPE_BOOL8, &bar.m_ShowBS, group);
    TwAddVarRW(bar.m_Bar, "<4>  OBB:", TW_TYPE_BOOL8, &bar.m_ShowOBB, group);
}

void UpdateDebugBarDisplay(DebugBar& bar)
{
    const InputState& input = InputState::Instance();
    // Up now but down last frame: holding the key flips nothing until it is let go.
    if (!input.m_Keys[DEBUG_BAR_KEY] && input.m_PrevKeys[DEBUG_BAR_KEY])
        bar.m_Display = !bar.m_Display;
}
} // namespace ZENDAR
