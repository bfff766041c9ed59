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
glm::vec2 ConfiguredSize()
{
    const GLUTWindow& window = GLUTWindow::Instance();
    return glm::vec2(static_cast<float>(window.m_InitialWidth), static_cast<float>(window.m_InitialHeight));
}

void ReportMissing(const std::string& identifier)
{
    std::cout << "UI: no texture \"" << identifier << "\" to size an image by; it keeps its set-up size" << std::endl;
}
} // namespace

glm::vec2 ReferencePixelToFraction(float px, float py)
{
    const glm::vec2 size = ConfiguredSize();
    // Before the window is configured there is nothing to measure against: the centre.
    if (size.x <= 0.0f || size.y <= 0.0f)
        return glm::vec2(0.0f);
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
    const glm::vec2 configured = ConfiguredSize();
    if (!texture || texture->m_Width <= 0 || texture->m_Height <= 0 || configured.x <= 0.0f || configured.y <= 0.0f)
    {
        ReportMissing(image.m_element ? identifier : std::string("(an image that was never set up)"));
        return false;
    }
    image.m_scale = glm::vec2(static_cast<float>(texture->m_Width), static_cast<float>(texture->m_Height)) /
                    configured * factor;
    return true;
}
} // namespace ZENDAR
