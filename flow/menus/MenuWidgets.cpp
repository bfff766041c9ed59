/*
 * Does the widget work the menu screens have in common: button set-up, sizing and placing from
 * textures, loops over a widget list, and the Esc key. A screen sets a widget up first and places
 * it afterwards, because the set-up puts buttons at the centre. The list functions follow every
 * pointer without a null check.
 */
#include "flow/menus/MenuWidgets.h"

#include "engine/InputState.h"
#include "engine/MenuCursor.h"
#include "engine/UIButton.h"

namespace ZENDAR
{
namespace
{
const unsigned char kEscape = 27;
} // namespace

void SetupMenuButton(UIButton& button, const glm::vec2& scale, const std::string& normal, const std::string& hover,
                     void (*onClick)(UIButton*))
{
    button.Setup(glm::vec3(0.0f), scale, 1.0f, 1.0f, normal, OnButtonHover, onClick);
    button.m_textureOn = hover;
}

void ShowHoverTexture(UIButton& button)
{
    button.SetTexture(button.m_isHovered ? button.m_textureOn : button.m_textureOff);
}

void PlaceFromTexture(UIBase& image, float px, float py, const glm::vec2& factor)
{
    SizeFromTexture(image, factor);
    PlaceAtReferencePixel(image, px, py);
}

void CentreFromTexture(UIBase& image, const glm::vec2& factor)
{
    SizeFromTexture(image, factor);
    // Only x and y are reset; z keeps the depth given at set-up.
    image.m_position.x = image.m_position.y = 0.0f;
}

void ShowWidgets(const Widgets& widgets)
{
    for (UIBase* widget : widgets)
        widget->Show();
}

void HideWidgets(const Widgets& widgets)
{
    for (UIBase* widget : widgets)
        widget->Hide();
}

void UpdateWidgets(const Widgets& widgets, float dt)
{
    for (UIBase* widget : widgets)
        widget->Update(dt);
}

void DrawWidgets(const Widgets& widgets)
{
    for (UIBase* widget : widgets)
        widget->Draw();
}

void FreeWidgets(const Widgets& widgets)
{
    // The check lets a screen's first Init call this before its widgets hold any element.
    for (UIBase* widget : widgets)
        if (widget->m_element)
            widget->Free();
}

void SetButtonsEnabled(UIButton* buttons, int count, bool enabled)
{
    // Visibility and the hover flag are left alone.
    for (int i = 0; i < count; ++i)
        buttons[i].m_isEnabled = enabled;
}

bool IsEscapeReleased()
{
    return InputState::Instance().IsKeyReleased(kEscape);
}

void TakeEscape()
{
    InputState::Instance().TakeKey(kEscape);
}
} // namespace ZENDAR
