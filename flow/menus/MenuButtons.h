// The two rules every menu button of the game follows: the hover sound when the pointer comes over it, and the
// click sound its click action begins with.
#pragma once

namespace ZENDAR
{
class UIButton;
class UISlider;

// The hover sound, "SFX_MOUSEOVER", once; for slider knobs too.
void OnButtonHover(UIButton* button);
void OnButtonHover(UISlider* slider);
// The click sound, "SFX_MOUSECLICK", once.
void PlayClickSound();
} // namespace ZENDAR
