/*
 * Builds, updates and draws the pause menu's own widgets and drives the three panels that open
 * over it. Init lays everything out hidden, Show reveals the menu once the game is paused, and
 * Update and Draw then serve the widgets first and the panels after. Clicks arrive in the OnPause
 * functions: one resumes the game, the others disable the menu's buttons and open a panel.
 */
#include "flow/menus/PauseMenu.h"

#include "engine/Application.h"
#include "engine/InputState.h"
#include "flow/menus/ConfirmationScreen.h"
#include "flow/menus/ControlsMenu.h"
#include "flow/menus/LevelSelectScreen.h"
#include "flow/menus/OptionsMenu.h"

#include <iostream>

namespace ZENDAR
{
namespace
{
const glm::vec2 kButtonScale(0.1675f, 0.25f);
// In member order: two rows of three.
const ButtonLook kButtons[PauseMenu::kButtonCount] = {
    {"TEX_BTN_RESUME_OFF", "TEX_BTN_RESUME_ON", OnPauseResume, kButtonScale, {465.0f, 450.0f}, 1.0f},
    {"TEX_BTN_RESTART_OFF", "TEX_BTN_RESTART_ON", OnPauseRestart, kButtonScale, {720.0f, 450.0f}, 1.0f},
    {"TEX_BTN_CONTROLS_OFF", "TEX_BTN_CONTROLS_ON", OnPauseControls, kButtonScale, {976.0f, 450.0f}, 1.0f},
    {"TEX_BTN_OPTIONS_OFF", "TEX_BTN_OPTIONS_ON", OnPauseOptions, kButtonScale, {465.0f, 730.0f}, 1.0f},
    {"TEX_BTN_MAINMENU_OFF", "TEX_BTN_MAINMENU_ON", OnPauseMainMenu, kButtonScale, {720.0f, 730.0f}, 1.0f},
    {"TEX_BTN_QUIT_OFF", "TEX_BTN_QUIT_ON", OnPauseQuit, kButtonScale, {976.0f, 730.0f}, 1.0f},
};

// Disables the menu's buttons so that a click on the question cannot also press a button beneath
// it. EnableButtons or HideAndEnableButtons makes them usable again.
void AskFirst(int mode)
{
    PlayClickSound();
    PauseMenu::Instance()->DisableButtons();
    ConfirmationScreen::Instance()->Open(mode);
}
} // namespace

PauseMenu* PauseMenu::Instance()
{
    static PauseMenu menu;
    return &menu;
}

void PauseMenu::Init()
{
    Layout();
    // GS_Level_Free frees these shared panels with the level, so each Init has to lay them out
    // again.
    ConfirmationScreen::Instance()->Init();
    ControlsMenu::Instance()->Init();
    OptionsMenu::Instance()->Init();
}

void PauseMenu::Layout()
{
    // Frees what an earlier Layout left, so a repeated call replaces the widgets' resources
    // instead of adding to them.
    FreeWidgets(AllWidgets());
    m_background.Init(glm::vec3(0.0f), glm::vec2(0.85f), 1.0f, 1.0f, "TEX_PAUSEMENU");
    m_title.Init(glm::vec3(0.0f, 0.1f, 0.0f), glm::vec2(0.7f), 1.0f, 1.0f, "TEX_PAUSEMENU_TITLE");
    std::cout << "HELLO BACKGROUND" << std::endl;
    std::cout << "t_TitlePos.Z pos: " << m_title.m_position.z << std::endl;
    std::cout << "t_BtnZ pos: " << m_title.m_position.z << std::endl;
    SetupButtons(kButtons);
    HideWidgets(AllWidgets());
    // Placement reads the textures, so it follows the Init and SetupButtons calls that name them.
    CentreFromTexture(m_background);
    PlaceFromTexture(m_title, 720.0f, 200.0f);
    PlaceButtons(kButtons);
}

void PauseMenu::Update(float dt)
{
    UpdateWidgets(AllWidgets(), dt);
    // Each panel answers Esc only while it is open and takes it, so the release that closes a panel neither
    // closes another nor resumes the game.
    ConfirmationScreen::Instance()->Update(dt);
    ControlsMenu::Instance()->Update(dt);
    OptionsMenu::Instance()->Update(dt);
    for (UIButton& button : m_buttons)
        ShowHoverTexture(button);
}

void PauseMenu::Draw()
{
    // The level draws its 2D screens with the depth test off, so the call order alone decides what
    // covers what.
    ButtonScreen::Draw();
    ConfirmationScreen::Instance()->Draw();
    ControlsMenu::Instance()->Draw();
    OptionsMenu::Instance()->Draw();
    DrawMenuCursor();
}

void PauseMenu::Show()
{
    // The pause flag has to be set before this call, or the menu stays hidden.
    if (!Application::Instance().m_IsPaused)
        return;
    InputState::Instance().Reset();
    ShowWidgets(AllWidgets());
}

// Undoes the DisableButtons of an opened panel, so the next pause finds the buttons usable.
void PauseMenu::HideAndEnableButtons()
{
    HideWidgets(AllWidgets());
    EnableButtons();
}

void PauseMenu::EnableButtons()
{
    SetButtonsEnabled(m_buttons, kButtonCount, true);
}

void PauseMenu::DisableButtons()
{
    SetButtonsEnabled(m_buttons, kButtonCount, false);
}

void OnPauseResume(UIButton*)
{
    // The journal owns the pause while it is open.
    if (Application::Instance().m_IsJournalOpen)
        return;
    PlayClickSound();
    Application::Instance().Resume();
    HideWidgets(PauseMenu::Instance()->AllWidgets());
}

void OnPauseRestart(UIButton*)
{
    AskFirst(kConfirmRestart);
}

void OnPauseControls(UIButton*)
{
    PlayClickSound();
    ControlsMenu::Instance()->Show();
    PauseMenu::Instance()->DisableButtons();
}

void OnPauseOptions(UIButton*)
{
    PlayClickSound();
    PauseMenu::Instance()->DisableButtons();
    OptionsMenu::Instance()->Show();
}

void OnPauseMainMenu(UIButton*)
{
    AskFirst(kConfirmMainMenu);
}

void OnPauseQuit(UIButton*)
{
    AskFirst(kConfirmQuit);
    // Saved as the question opens, whatever the answer.
    LevelSelectScreen::Instance()->SaveUnlockedCount();
}
} // namespace ZENDAR
