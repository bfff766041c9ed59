// The rule every menu button of the game follows when the pointer comes over it.
#pragma once

namespace ZENDAR
{
class UIButton;

// The hover sound, "SFX_MOUSEOVER", once.
void OnButtonHover(UIButton* button);
} // namespace ZENDAR
