// A screen of a background, a title and a set of buttons, each button described by one line of a table: the shape
// of the main menu and of the pause menu.
#pragma once

#include "engine/UIBase.h"
#include "engine/UIButton.h"
#include "flow/menus/MenuWidgets.h"

namespace ZENDAR
{
// One button of such a screen.
struct ButtonLook
{
    const char* normal;
    const char* hover;
    void (*onClick)(UIButton*);
    glm::vec2 scale; // the set-up scale, which stays while the texture is missing
    glm::vec2 pixel; // where its centre goes on the reference window
    float factor;    // of its size from texture
};

template <int N>
class ButtonScreen
{
public:
    static constexpr int kButtonCount = N;

    Widgets AllWidgets()
    {
        Widgets widgets{&m_background, &m_title};
        for (UIButton& button : m_buttons)
            widgets.push_back(&button);
        return widgets;
    }
    // Images, then buttons.
    void Draw() { DrawWidgets(AllWidgets()); }
    void Free() { FreeWidgets(AllWidgets()); }

    UIBase m_background;
    UIBase m_title;
    UIButton m_buttons[N];

protected:
    ButtonScreen() = default;
    ButtonScreen(const ButtonScreen&) = delete;
    ButtonScreen& operator=(const ButtonScreen&) = delete;

    void SetupButtons(const ButtonLook (&looks)[N])
    {
        for (int i = 0; i < N; ++i)
            SetupMenuButton(m_buttons[i], looks[i].scale, looks[i].normal, looks[i].hover, looks[i].onClick);
    }
    void PlaceButtons(const ButtonLook (&looks)[N])
    {
        for (int i = 0; i < N; ++i)
            PlaceFromTexture(m_buttons[i], looks[i].pixel.x, looks[i].pixel.y, glm::vec2(looks[i].factor));
    }
};
} // namespace ZENDAR
