/*
 * Keeps a value and the knob's place in step: while a drag lasts Update turns the mouse into a
 * value, and KnobX turns the value back into a position. The bar is the slider's own UIBase and
 * the knob a second one inside it, so calls such as Draw, Show and Free are passed on to both.
 */
#include "engine/UISlider.h"

#include "engine/GLUTWindow.h"
#include "engine/InputState.h"
#include "engine/ScreenLayout.h"
#include "engine/UIElement.h"

#include <algorithm>

namespace ZENDAR
{
UISlider::~UISlider() = default;

void UISlider::Setup(const glm::vec3& position, const glm::vec2& barScale, float barAlpha,
                     const std::string& barTexture, const glm::vec2& knobScale, float knobAlpha,
                     const std::string& knobTexture, float value, Callback onHover, Callback onChange)
{
    UIBase::Init(position, barScale, 1.0f, barAlpha, barTexture);
    m_knob.Init(position, knobScale, 1.0f, knobAlpha, knobTexture);
    m_value = std::clamp(value, 0.0f, 1.0f);
    m_onHover = onHover;
    m_onChange = onChange;
    m_isGrabbed = false;
    m_isDragging = false;
    // Needs the value and the bar's position and scale, so it comes after them.
    m_knob.m_position.x = KnobX();
    m_knobScale = knobScale;
}

void UISlider::Free()
{
    m_onHover = nullptr;
    m_onChange = nullptr;
    m_knob.Free();
    UIBase::Free();
    m_isGrabbed = m_isDragging = false;
}

float UISlider::KnobX() const
{
    // A bar 200 wide at x 50 puts the knob at -50 for value 0, 50 for 0.5 and 150 for 1.
    return (m_value - 0.5f) * m_scale.x + m_position.x;
}

void UISlider::Update(float dt)
{
    if (!m_isVisible || m_element == nullptr)
        return;
    const InputState& input = InputState::Instance();
    const bool over = m_knob.IsMouseOver();
    // Ended before the hover test, so a release away from the knob restores its normal texture in
    // the same frame.
    if (m_isDragging && !input.m_LeftButton)
        m_isDragging = false;
    if (!m_isDragging)
    {
        if (!m_isGrabbed && over)
        {
            m_isGrabbed = true;
            m_knob.SetTexture(m_knobTextureOn);
            if (m_onHover)
                m_onHover(this);
        }
        else if (m_isGrabbed && !over)
        {
            m_isGrabbed = false;
            m_knob.SetTexture(m_knobTextureOff);
        }
        // Only a press that starts on the knob takes it: a button already held when the mouse arrives does not.
        m_isDragging = m_isGrabbed && input.m_LeftButton && !input.m_PrevLeftButton;
    }
    if (m_isDragging)
    {
        // The mouse may leave the knob while the button is held.
        const GLUTWindow& window = GLUTWindow::Instance();
        // Measured from the window centre like the elements: mouse x 500 in a window 800 wide
        // gives 100.
        const float px = input.m_MouseX - static_cast<float>(window.m_WinWidth / 2);
        const float width = m_element->m_size.x;
        // KnobX solved for the value: with the bar 200 wide at 50, px 100 gives 50 / 200 + 0.5 =
        // 0.75. A bar of no width keeps its value.
        const float v = width != 0.0f ? (px - m_element->m_position.x) / width + 0.5f : m_value;
        if (v != m_value)
        {
            m_value = std::clamp(v, 0.0f, 1.0f);
            m_knob.m_position.x = KnobX();
            if (m_onChange)
                m_onChange(this);
        }
    }
    UIBase::Update(dt);
    m_knob.Update(dt);
}

void UISlider::Draw()
{
    UIBase::Draw();
    m_knob.Draw();
}

void UISlider::Show()
{
    UIBase::Show();
    m_knob.Show();
}

void UISlider::Hide()
{
    UIBase::Hide();
    m_knob.Hide();
}

void UISlider::FitToTextures()
{
    SizeFromTexture(*this);
    SizeFromTexture(m_knob);
}
} // namespace ZENDAR
