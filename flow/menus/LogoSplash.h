// The first picture the game shows: a white background filling the window and the maker's logo over it, shown by
// the logo splash state while the start-up textures load.
#pragma once

#include "engine/UIBase.h"

namespace ZENDAR
{
class LogoSplash
{
public:
    // The two images, background first; made on first use, gone at process exit.
    static UIBase* Images();
    // Sets both images up: "TEX_WHITE" over the whole window, "TEX_MV_LOGO" at 70 % of its width and 40 % of its
    // height, centred and very slightly below the centre.
    static void Init();
};
} // namespace ZENDAR
