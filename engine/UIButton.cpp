/*
 * Turns the mouse position and left button into hover and click events. Update compares this
 * frame's mouse test with m_isHovered from the frame before, so the texture swap and hover
 * callback happen once per entry, not every frame. Setup has to run first, since it stores the
 * callbacks and texture names Update uses.
 */
#include "engine/UIButton.h"

#include "engine/InputState.h"

namespace ZENDAR
{
UIButton::~UIButton() = default;

void UIButton::Setup(const glm::vec3& position, const glm::vec2& scale, float zoom, float alpha,
                     const std::string& texture, Callback onHover, Callback onClick)
{
    UIBase::Init(position, scale, zoom, alpha, texture);
    m_baseScale = scale;
    m_onHover = onHover;
    m_onClick = onClick;
    m_isHovered = false;
    m_textureOff = texture;
    m_textureOn = texture;
}

void UIButton::Free()
{
    m_onHover = nullptr;
    m_onClick = nullptr;
    UIBase::Free();
}

void UIButton::Update(float dt)
{
    if (!m_isVisible || m_element == nullptr)
        return;
    // A disabled button keeps its last texture and hover state, and is still laid out below.
    if (m_isEnabled)
    {
        const InputState& input = InputState::Instance();
        const bool over = IsMouseOver();
        if (!m_isHovered)
        {
            if (over)
            {
                // Set before the callback runs, so the callback already finds the button hovered.
                m_isHovered = true;
                SetTexture(m_textureOn);
                if (m_onHover)
                    m_onHover(this);
            }
        }
        else if (over)
        {
            // Only a button hovered when the frame began sees the release.
            if (!input.m_LeftButton && input.m_PrevLeftButton && m_onClick)
                m_onClick(this);
        }
        else
        {
            m_isHovered = false;
            SetTexture(m_textureOff);
        }
    }
    UIBase::Update(dt);
}

void UIButton::Draw()
{
    UIBase::Draw();
}
} // namespace ZENDAR
