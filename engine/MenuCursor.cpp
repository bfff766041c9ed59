/*
 * Makes the pointer's sprite once; the m_isCreated guard keeps a repeat call from allocating
 * another.
 */
#include "engine/MenuCursor.h"

namespace ZENDAR
{
void MenuCursor::Create()
{
    if (m_isCreated)
        return;
    m_sprite = new AnimatedSprite(0.0f, 0.0f, 0, 0, 24, 0.05f, 0.3f, 0.3f, 0.1f, "TEX_MENUCURSOR");
    m_sprite->m_isPlaying = true;
    m_isCreated = true;
}
} // namespace ZENDAR
