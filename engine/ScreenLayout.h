// The layout rule of the game's 2D screens. Screens are designed for the window size configured in WinConfig.xml:
// their points are pixels from that window's top-left corner, and an image "from texture" shows at its texture's
// pixel size on that window. Both become window fractions, so the screens stretch with the window.
#pragma once

#include <glm/glm.hpp>

namespace ZENDAR
{
class UIBase;

// A reference pixel (from the configured window's top-left corner, y down) in window fractions about the centre.
glm::vec2 ReferencePixelToFraction(float px, float py);

// The image's centre at a reference pixel; its z stays.
void PlaceAtReferencePixel(UIBase& image, float px, float py);

// The image's scale from its current texture: texture size / configured window size, times factor. A texture that
// is missing (or has no pixels) leaves the scale the image was set up with, and the texture's identifier is
// reported; the result says whether the texture sized the image.
bool SizeFromTexture(UIBase& image, const glm::vec2& factor = glm::vec2(1.0f));
} // namespace ZENDAR
