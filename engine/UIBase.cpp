/*
 * Turns a widget's window fractions into the pixel position and size of an element that the
 * UIRenderer holds. Init obtains the element, Update lays it out again so that it follows a
 * resized window, and Draw hands it to the renderer. Free sets the pointer to null, which the
 * other methods check before touching the element.
 */
#include "engine/UIBase.h"

#include "engine/GLUTWindow.h"
#include "engine/InputState.h"
#include "engine/TextureMgr.h"
#include "engine/UIElement.h"
#include "engine/UIRenderer.h"

namespace ZENDAR
{
UIBase::~UIBase() = default;

void UIBase::Init(const glm::vec3& position, const glm::vec2& scale, float zoom, float alpha,
                  const std::string& texture)
{
    // The element comes first because SetTexture and Layout do nothing without one. Its model
    // matrix waits for the first Update.
    m_element = UIRenderer::Instance().AddElement();
    m_position = position;
    m_scale = scale;
    m_element->m_zoom = glm::vec2(zoom, -zoom);
    m_element->m_alpha = alpha;
    SetTexture(texture);
    Layout();
    m_isVisible = true;
    m_element->m_isVisible = true;
}

void UIBase::Free()
{
    // Hide writes to the element, so it has to run before the renderer removes it.
    Hide();
    UIRenderer::Instance().RemoveElement(m_element);
    m_element = nullptr;
}

void UIBase::Update(float)
{
    if (!m_isVisible || m_element == nullptr)
        return;
    Layout();
    m_element->UpdateModelMatrix();
}

void UIBase::Draw()
{
    // After Free there is nothing to draw.
    if (m_element == nullptr || !m_element->m_isVisible)
        return;
    UIRenderer::Instance().DrawWithState(*m_element);
}

void UIBase::Show()
{
    m_isVisible = true;
    if (m_element)
        m_element->m_isVisible = true;
}

void UIBase::Hide()
{
    m_isVisible = false;
    if (m_element)
        m_element->m_isVisible = false;
}

void UIBase::SetTexture(const std::string& name)
{
    if (m_element == nullptr)
        return;
    m_element->m_textureName = name;
    TextureMgr::Instance().GetTexture(name);
}

void UIBase::Layout()
{
    if (m_element == nullptr)
        return;
    const GLUTWindow& window = GLUTWindow::Instance();
    const float w = static_cast<float>(window.m_WinWidth), h = static_cast<float>(window.m_WinHeight);
    // In an 800 x 600 window, position (0.5, 0.5) becomes (400, 300) and scale (1, 1) becomes 800
    // x 600; z passes through unscaled.
    m_element->m_position = glm::vec3(w * m_position.x, h * m_position.y, m_position.z);
    m_element->m_size = glm::vec2(w * m_scale.x, h * m_scale.y);
}

bool UIBase::IsMouseOver() const
{
    return m_element != nullptr && IsMouseOverElement(*m_element);
}

bool IsMouseOverElement(const UIElement& element)
{
    const GLUTWindow& window = GLUTWindow::Instance();
    const InputState& input = InputState::Instance();
    // Moves the pointer from a top-left origin with y down to the window centre with y up: at 800
    // x 600, mouse (500, 100) becomes (100, 200).
    const float px = input.m_MouseX - static_cast<float>(window.m_WinWidth / 2);
    const float py = static_cast<float>(window.m_WinHeight / 2) - input.m_MouseY;
    const glm::vec3& p = element.m_position;
    const glm::vec2 half = element.m_size * 0.5f;
    return p.x - half.x <= px && px <= p.x + half.x && p.y - half.y <= py && py <= p.y + half.y;
}
} // namespace ZENDAR
