/*
 * Builds the main menu, runs its fade-in and turns each button click into opening one other
 * screen. Init leaves the buttons disabled and transparent; Update raises their alpha until
 * EnableButtons ends the fade. A click callback opens its screen and then disables the menu's
 * buttons, which stay that way until something calls EnableButtons, as the level-select and
 * options screens do when they go back.
 */
#include "flow/menus/MainMenu.h"

#include "engine/UIElement.h"
#include "flow/menus/ConfirmationScreen.h"
#include "flow/menus/ControlsMenu.h"
#include "flow/menus/CreditsMenu.h"
#include "flow/menus/LevelSelectScreen.h"
#include "flow/menus/OptionsMenu.h"

#include <algorithm>

namespace ZENDAR
{
namespace
{
const glm::vec2 kBig(0.1675f, 0.25f);
// Exactly half of kBig both ways, matching the factor 0.5 in QUIT's row below.
const glm::vec2 kSmall(0.08375f, 0.125f);
// In member order; on screen the big four form one row, QUIT is half size at the lower right.
const ButtonLook kButtons[MainMenu::kButtonCount] = {
    {"TEX_BTN_START_OFF", "TEX_BTN_START_ON", OnMainMenuStart, kBig, {340.0f, 519.0f}, 1.0f},
    {"TEX_BTN_OPTIONS_OFF", "TEX_BTN_OPTIONS_ON", OnMainMenuOptions, kBig, {848.0f, 519.0f}, 1.0f},
    {"TEX_BTN_CREDITS_OFF", "TEX_BTN_CREDITS_ON", OnMainMenuCredits, kBig, {1106.0f, 519.0f}, 1.0f},
    {"TEX_BTN_CONTROLS_OFF", "TEX_BTN_CONTROLS_ON", OnMainMenuControls, kBig, {594.0f, 519.0f}, 1.0f},
    {"TEX_BTN_QUIT_OFF", "TEX_BTN_QUIT_ON", OnMainMenuQuit, kSmall, {1296.0f, 738.0f}, 0.5f},
};

void SetButtonAlpha(UIButton& button, float alpha)
{
    if (button.m_element)
        button.m_element->m_alpha = alpha;
}

// A button without an element counts as opaque, so a missing START element ends the fade at the
// next Update instead of holding it up for good.
float ButtonAlpha(const UIButton& button)
{
    return button.m_element ? button.m_element->m_alpha : 1.0f;
}
} // namespace

MainMenu* MainMenu::Instance()
{
    static MainMenu menu;
    return &menu;
}

void MainMenu::Init()
{
    FreeWidgets(AllWidgets());
    m_background.Init(glm::vec3(0.0f, 0.0f, 0.6f), glm::vec2(1.0f), 1.0f, 1.0f, "TEX_MAINMENU");
    m_title.Init(glm::vec3(0.0f, 0.25f, 0.9f), glm::vec2(1.0f), 1.0f, 1.0f, "TEX_MAINMENU_TITLE");
    SetupButtons(kButtons);
    CentreFromTexture(m_background);
    PlaceFromTexture(m_title, 720.0f, 200.0f);
    PlaceButtons(kButtons);
    // The alpha is written to a button's element and skipped without one, so this loop has to
    // follow the set-up.
    for (UIButton& button : m_buttons)
    {
        button.m_isEnabled = false;
        SetButtonAlpha(button, 0.0f);
    }
    m_fadingIn = true;
}

void MainMenu::Update(float dt)
{
    m_background.Update(dt);
    m_title.Update(dt);
    // Esc skips the fade-in; with nothing open over the menu there is nothing else for it to close.
    if (m_fadingIn && IsEscapeReleased())
    {
        // This clears m_fadingIn, so the fade step below is skipped in the same update.
        EnableButtons();
        TakeEscape();
    }
    if (m_fadingIn)
    {
        // The buttons become usable the moment they are fully opaque; the alpha never passes 1.
        for (UIButton& button : m_buttons)
            SetButtonAlpha(button, std::min(1.0f, ButtonAlpha(button) + dt));
        // START stands for all five: they begin at 0 and gain the same dt. With dt 0.25 the alpha
        // goes 0.25, 0.5, 0.75, 1, and the fourth update enables them.
        if (ButtonAlpha(m_buttons[Start]) >= 1.0f)
            EnableButtons();
    }
    for (UIButton& button : m_buttons)
        button.Update(dt);
}

void MainMenu::EnableButtons()
{
    SetButtonsEnabled(m_buttons, kButtonCount, true);
    if (!m_fadingIn)
        return;
    // Esc can end the fade early, say at alpha 0.4; with the flag down Update no longer raises the
    // alpha, so it is set to 1 here.
    m_fadingIn = false;
    for (UIButton& button : m_buttons)
        SetButtonAlpha(button, 1.0f);
}

void MainMenu::DisableButtons()
{
    // Only the enabled flags change; the alpha and m_fadingIn stay as they are.
    SetButtonsEnabled(m_buttons, kButtonCount, false);
}

void OnMainMenuStart(UIButton*)
{
    PlayClickSound();
    LevelSelectScreen::Instance()->Show();
    // The menu is not hidden, so its buttons stay in view behind the panel and must be disabled to
    // keep them from being clicked through it.
    MainMenu::Instance()->DisableButtons();
}

void OnMainMenuControls(UIButton*)
{
    PlayClickSound();
    ControlsMenu::Instance()->Show();
    MainMenu::Instance()->DisableButtons();
}

void OnMainMenuOptions(UIButton*)
{
    PlayClickSound();
    OptionsMenu::Instance()->Show();
    MainMenu::Instance()->DisableButtons();
}

void OnMainMenuCredits(UIButton*)
{
    PlayClickSound();
    CreditsMenu::Instance()->Show();
    MainMenu::Instance()->DisableButtons();
}

// The result of the save is not looked at, so a failed save does not stop the question from
// opening.
void OnMainMenuQuit(UIButton*)
{
    PlayClickSound();
    ConfirmationScreen::Instance()->Open(kConfirmQuit);
    MainMenu::Instance()->DisableButtons();
    // Saved as the question opens, whatever the answer.
    LevelSelectScreen::Instance()->SaveUnlockedCount();
}
} // namespace ZENDAR
