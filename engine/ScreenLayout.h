// The layout rule of the game's 2D screens. Screens are designed on a window of the reference size (1440 x 900, the
// size WinConfig.xml ships with): their points are pixels from that window's top-left corner, and an image "from
// texture" shows at its texture's pixel size on that window. Both become window fractions, so the screens stretch
// with the window, whatever size it is configured to or made full screen at.
#pragma once

#include <glm/glm.hpp>

namespace ZENDAR
{
class UIBase;

// A reference pixel (from the reference window's top-left corner, y down) in window fractions about the centre.
glm::vec2 ReferencePixelToFraction(float px, float py);

// The image's centre at a reference pixel; its z stays.
void PlaceAtReferencePixel(UIBase& image, float px, float py);

// The image's scale from its current texture: texture size / reference window size, times factor. A texture that
// is missing (or has no pixels) leaves the scale the image was set up with, and the texture's identifier is
// reported; the result says whether the texture sized the image.
bool SizeFromTexture(UIBase& image, const glm::vec2& factor = glm::vec2(1.0f));
} // namespace ZENDAR
