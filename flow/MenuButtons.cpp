/*
 * Answers a hover with one fixed sound, whichever button it is.
 */
#include "flow/MenuButtons.h"

#include "engine/AudioMgr.h"

namespace ZENDAR
{
void OnButtonHover(UIButton*)
{
    AudioMgr::GetInstance()->Play("SFX_MOUSEOVER", 0);
}
} // namespace ZENDAR
