// An image that changes texture while the mouse is over it and reports hover and click through callbacks.
#pragma once

#include "engine/UIBase.h"

namespace ZENDAR
{
class UIButton : public UIBase
{
public:
    using Callback = void (*)(UIButton* button);

    ~UIButton() override;

    // UIBase::Init with the first five; both texture names set to texture (screens then assign the hover name to
    // m_textureOn); the callbacks stored; not hovered.
    virtual void Setup(const glm::vec3& position, const glm::vec2& scale, float zoom, float alpha,
                       const std::string& texture, Callback onHover, Callback onClick);
    void Free() override;
    // While visible and enabled: the hover texture and callback when the mouse comes over it, the click callback
    // when the left button is released over it, the normal texture when the mouse leaves. Then the layout.
    void Update(float dt) override;
    void Draw() override;

    glm::vec2 m_baseScale{0.0f};
    bool m_isHovered = false;
    bool m_isEnabled = true;
    Callback m_onHover = nullptr;
    Callback m_onClick = nullptr;
    std::string m_textureOff;
    std::string m_textureOn;
};
} // namespace ZENDAR
