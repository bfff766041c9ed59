// The animated pointer drawn in place of the system cursor on the menus, the pause menu and the journal.
#pragma once

#include "engine/Sprite.h"

namespace ZENDAR
{
struct MenuCursor
{
    AnimatedSprite* m_sprite = nullptr; // owned
    bool m_isCreated = false;

    // The first call makes the sprite: cells 0 to 24 of "TEX_MENUCURSOR" at 20 a second, 0.3 of a cell's size,
    // a pause of 0.1 s on the last cell; later calls change nothing.
    void Create();
};

// The one cursor; null until first needed, deleted by the close step.
inline MenuCursor* g_MenuCursor = nullptr;

// Every user gets the cursor through this: made on first use.
inline MenuCursor* GetMenuCursor()
{
    if (!g_MenuCursor)
    {
        g_MenuCursor = new MenuCursor();
        g_MenuCursor->Create();
    }
    return g_MenuCursor;
}

// Draws the cursor where the frame loop last placed it.
inline void DrawMenuCursor()
{
    MenuCursor* cursor = GetMenuCursor();
    if (cursor->m_sprite)
        cursor->m_sprite->Draw();
}
} // namespace ZENDAR
