// The animated pointer drawn in place of the system cursor on the menus, the pause menu and the journal.
#pragma once

#include "engine/Sprite.h"

namespace ZENDAR
{
struct MenuCursor
{
    AnimatedSprite* m_sprite = nullptr; // owned
    bool m_isCreated = false;

    void Create() { m_isCreated = true; }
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
} // namespace ZENDAR
