#include "engine/ScreenLayout.h"

#include "engine/GLUTWindow.h"
#include "engine/TextureMgr.h"
#include "engine/UIBase.h"
#include "engine/UIElement.h"

#include <iostream>
#include <string>

namespace ZENDAR
{
namespace
{
// The screens' points and pictures were made for a window of the reference size. Measured against the configured
// size instead, any other WinConfig.xml would push the layout off centre (at 1024 pixels wide the CREDITS button
// lies beyond the right edge) and blow the pictures up against it; measured against the reference, every window
// shows the one layout, stretched.
glm::vec2 DesignSize()
{
    return glm::vec2(static_cast<float>(GLUTWindow::kReferenceWidth), static_cast<float>(GLUTWindow::kReferenceHeight));
}

void ReportMissing(const std::string& identifier)
{
    std::cout << "UI: no texture \"" << identifier << "\" to size an image by; it keeps its set-up size" << std::endl;
}
} // namespace

glm::vec2 ReferencePixelToFraction(float px, float py)
{
    const glm::vec2 size = DesignSize();
    return glm::vec2(px / size.x - 0.5f, 0.5f - py / size.y);
}

void PlaceAtReferencePixel(UIBase& image, float px, float py)
{
    const glm::vec2 at = ReferencePixelToFraction(px, py);
    image.m_position.x = at.x;
    image.m_position.y = at.y;
}

bool SizeFromTexture(UIBase& image, const glm::vec2& factor)
{
    const std::string identifier = image.m_element ? image.m_element->m_textureName : std::string();
    const Texture* texture = image.m_element ? TextureMgr::Instance().GetTexture(identifier) : nullptr;
    if (!texture || texture->m_Width <= 0 || texture->m_Height <= 0)
    {
        ReportMissing(image.m_element ? identifier : std::string("(an image that was never set up)"));
        return false;
    }
    image.m_scale =
        glm::vec2(static_cast<float>(texture->m_Width), static_cast<float>(texture->m_Height)) / DesignSize() * factor;
    return true;
}
} // namespace ZENDAR
