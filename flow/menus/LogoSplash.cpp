/*
 * Holds two images in one function-local array and fills them by index, the logo with the higher z
 * value.
 */
#include "flow/menus/LogoSplash.h"

namespace ZENDAR
{
UIBase* LogoSplash::Images()
{
    static UIBase images[2];
    return images;
}

void LogoSplash::Init()
{
    UIBase* images = Images();
    images[0].Init(glm::vec3(0.0f, 0.0f, 0.6f), glm::vec2(1.0f, 1.0f), 1.0f, 1.0f, "TEX_WHITE");
    images[1].Init(glm::vec3(0.0f, -0.00533f, 0.7f), glm::vec2(0.7f, 0.4f), 1.0f, 1.0f, "TEX_MV_LOGO");
}
} // namespace ZENDAR
