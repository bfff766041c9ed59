/*
 * Plays one of two fixed sounds by name through the audio manager; button and slider hovers share
 * one.
 */
#include "flow/menus/MenuButtons.h"

#include "engine/AudioMgr.h"

namespace ZENDAR
{
void OnButtonHover(UIButton*)
{
    AudioMgr::GetInstance()->Play("SFX_MOUSEOVER", 0);
}

void OnButtonHover(UISlider*)
{
    AudioMgr::GetInstance()->Play("SFX_MOUSEOVER", 0);
}

void PlayClickSound()
{
    AudioMgr::GetInstance()->Play("SFX_MOUSECLICK", 0);
}
} // namespace ZENDAR
