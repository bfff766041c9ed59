// A horizontal bar with a knob that the mouse drags, holding a value from 0 (left end) to 1 (right end).
#pragma once

#include "engine/UIBase.h"

namespace ZENDAR
{
class UISlider : public UIBase
{
public:
    using Callback = void (*)(UISlider* slider);

    ~UISlider() override;

    // Bar and knob made at position (zoom 1); the value clamped to [0, 1] and the knob put at its place on the bar.
    virtual void Setup(const glm::vec3& position, const glm::vec2& barScale, float barAlpha,
                       const std::string& barTexture, const glm::vec2& knobScale, float knobAlpha,
                       const std::string& knobTexture, float value, Callback onHover, Callback onChange);
    void Free() override;
    // While visible: the knob shows its hover texture while the mouse is over it; a left-button press on the knob
    // grabs it, and while the button stays down the value follows the mouse along the bar (clamped), calling
    // m_onChange on every change. Then bar and knob are laid out.
    void Update(float dt) override;
    void Draw() override;
    void Show() override;
    void Hide() override;

    // Bar and knob at their textures' pixel sizes on the configured window size; a missing texture keeps its scale.
    void FitToTextures();

    // The knob's x for the current value: the bar's left end at 0, its right end at 1.
    float KnobX() const;

    UIBase m_knob;
    float m_value = 0.5f;
    glm::vec2 m_knobScale{0.0f};
    bool m_isGrabbed = false; // the knob is under the mouse or being dragged
    Callback m_onHover = nullptr;
    Callback m_onChange = nullptr;
    std::string m_knobTextureOff;
    std::string m_knobTextureOn;

private:
    bool m_isDragging = false; // grabbed by a press on the knob, until the button comes up
};
} // namespace ZENDAR
