/*
 * Runs a panel of three pictures and a back button from the InfoPanelLook its subclass passes in.
 * Init builds the widgets hidden, Show and Hide switch them, and both Esc and the button lead to
 * the look's onBack.
 */
#include "flow/menus/InfoPanel.h"

namespace ZENDAR
{
Widgets InfoPanel::AllWidgets()
{
    return {&m_background, &m_title, &m_words, &m_back};
}

void InfoPanel::Init()
{
    FreeWidgets(AllWidgets());
    m_background.Init(glm::vec3(0.0f, 0.0f, m_look.backgroundZ), glm::vec2(0.95f), 1.0f, 1.0f, "TEX_PAUSEMENU");
    m_title.Init(glm::vec3(0.0f, 0.0f, m_look.titleZ), glm::vec2(1.0f), 1.0f, 1.0f, m_look.title);
    // Reads the title's y, so the title must be set up first: 0.0 with a wordsBelowTitle of 0.008
    // gives -0.008.
    m_words.Init(glm::vec3(0.0f, m_title.m_position.y - m_look.wordsBelowTitle, 0.7f), m_look.wordsScale, 1.0f, 1.0f,
                 m_look.words);
    SetupMenuButton(m_back, glm::vec2(0.08375f, 0.125f), "TEX_BTN_MAINMENU_OFF", "TEX_BTN_MAINMENU_ON",
                    m_look.onBack);
    Hide();
    CentreFromTexture(m_background);
    PlaceFromTexture(m_title, m_look.titlePixel.x, m_look.titlePixel.y);
    PlaceFromTexture(m_words, m_look.wordsPixel.x, m_look.wordsPixel.y);
    PlaceFromTexture(m_back, 1296.0f, 738.0f, glm::vec2(0.5f));
}

void InfoPanel::Update(float dt)
{
    UpdateWidgets(AllWidgets(), dt);
    // Checked after the widgets, so when a click has just closed the panel, Esc does not run Back
    // again.
    if (IsOpen() && IsEscapeReleased())
    {
        m_look.onBack(&m_back);
        TakeEscape();
    }
}

void InfoPanel::Draw()
{
    DrawWidgets(AllWidgets());
}

void InfoPanel::Show()
{
    ShowWidgets(AllWidgets());
}

void InfoPanel::Hide()
{
    HideWidgets(AllWidgets());
}

void InfoPanel::Free()
{
    FreeWidgets(AllWidgets());
}
} // namespace ZENDAR
