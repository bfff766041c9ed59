// A panel of three pictures (background, title, words) and a back button that opens over a menu: the shape of the
// controls and the credits panels, which differ only in their pictures and placement.
#pragma once

#include "engine/UIBase.h"
#include "engine/UIButton.h"
#include "flow/menus/MenuWidgets.h"

namespace ZENDAR
{
// Where a panel's pictures go. The set-up values count only while a texture is missing; the layout replaces them.
struct InfoPanelLook
{
    float backgroundZ;
    const char* title;
    float titleZ;
    glm::vec2 titlePixel;
    const char* words;
    float wordsBelowTitle; // the words' set-up y, in window fractions under the title's
    glm::vec2 wordsScale;
    glm::vec2 wordsPixel;
    void (*onBack)(UIButton*);
};

class InfoPanel
{
public:
    InfoPanel(const InfoPanel&) = delete;
    InfoPanel& operator=(const InfoPanel&) = delete;

    // Builds and lays the panel out, hidden.
    void Init();
    // Images, then the back button; Esc while open is Back.
    void Update(float dt);
    void Draw();
    void Show();
    void Hide();
    void Free();
    // The panel is on screen (its background is shown).
    bool IsOpen() const { return m_background.m_isVisible; }
    Widgets AllWidgets();

    UIBase m_background;
    UIBase m_title;
    UIBase m_words;
    UIButton m_back;

protected:
    explicit InfoPanel(const InfoPanelLook& look) : m_look(look) {}

private:
    const InfoPanelLook& m_look;
};
} // namespace ZENDAR
