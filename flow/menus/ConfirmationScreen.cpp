#include "flow/menus/ConfirmationScreen.h"

#include "engine/Application.h"
#include "engine/GameStateMgr.h"
#include "flow/level/LevelRequests.h"
#include "flow/menus/MainMenu.h"
#include "flow/menus/PauseMenu.h"

#include <iostream>

namespace ZENDAR
{
namespace
{
// Both answers leave the game as the menus below expect it: both menus usable, the panel gone.
void FinishAnswer()
{
    ConfirmationMode = kConfirmNone;
    PauseMenu::Instance()->EnableButtons();
    MainMenu::Instance()->EnableButtons();
    ConfirmationScreen::Instance()->Close();
}
} // namespace

ConfirmationScreen* ConfirmationScreen::Instance()
{
    static ConfirmationScreen screen;
    return &screen;
}

Widgets ConfirmationScreen::AllWidgets()
{
    return {&m_back, &m_title, &m_yes, &m_no};
}

void ConfirmationScreen::Init()
{
    FreeWidgets(AllWidgets());
    m_back.Init(glm::vec3(0.0f, 0.0f, 0.8f), glm::vec2(0.4f, 0.3f), 1.0f, 1.0f, "TEX_CONFIRMATION_BACK");
    m_title.Init(glm::vec3(0.0f, 0.05f, 0.9f), glm::vec2(0.3f, 0.15f), 1.0f, 1.0f, "TEX_CONFIRMATION_TITLE");
    const glm::vec2 buttonScale(0.08375f, 0.125f);
    SetupMenuButton(m_yes, buttonScale, "TEX_BTN_YES_OFF", "TEX_BTN_YES_ON", OnConfirmYes);
    SetupMenuButton(m_no, buttonScale, "TEX_BTN_NO_OFF", "TEX_BTN_NO_ON", OnConfirmNo);
    Close();
    CentreFromTexture(m_back);
    PlaceFromTexture(m_title, 720.0f, 318.0f);
    PlaceFromTexture(m_yes, 544.0f, 526.0f);
    PlaceFromTexture(m_no, 898.0f, 526.0f);
}

void ConfirmationScreen::Update(float dt)
{
    if (!m_isActive)
        return;
    UpdateWidgets(AllWidgets(), dt);
    ShowHoverTexture(m_yes);
    ShowHoverTexture(m_no);
    // A button may have closed the panel; Esc answers only a question still open.
    if (m_isActive && IsEscapeReleased())
    {
        OnConfirmNo(&m_no);
        TakeEscape();
    }
}

void ConfirmationScreen::Draw()
{
    if (m_isActive)
        DrawWidgets(AllWidgets());
}

void ConfirmationScreen::Open(int mode)
{
    ConfirmationMode = mode;
    ShowWidgets(AllWidgets());
    m_isActive = true;
}

void ConfirmationScreen::Close()
{
    Hide();
    m_isActive = false;
}

void ConfirmationScreen::Hide()
{
    HideWidgets(AllWidgets());
}

void ConfirmationScreen::Free()
{
    FreeWidgets(AllWidgets());
    m_isActive = false;
}

void OnConfirmYes(UIButton*)
{
    PlayClickSound();
    switch (ConfirmationMode)
    {
    case kConfirmRestart:
        ConfirmRestartLevel();
        break;
    case kConfirmMainMenu:
        ConfirmGoToMainMenu();
        break;
    case kConfirmQuit:
        ConfirmQuitGame();
        break;
    default:
        break;
    }
    FinishAnswer();
}

void OnConfirmNo(UIButton*)
{
    PlayClickSound();
    FinishAnswer();
}

void ConfirmRestartLevel()
{
    std::cout << "BTN RR GAME" << std::endl;
    RequestLevelRestart();
}

void ConfirmGoToMainMenu()
{
    PlayClickSound();
    ConfirmationScreen::Instance()->Close();
    // The menu is not a paused level: left paused, the game would carry the pause into the menu and the next
    // level. The rest of a resume (pointer to the centre, cursor hidden) is not wanted on the way to the menu.
    Application::Instance().m_IsPaused = false;
    GameStateMgr::Instance().RequestState(GS_MAINMENU);
}

void ConfirmQuitGame()
{
    PlayClickSound();
    ConfirmationScreen::Instance()->Close();
    GameStateMgr::Instance().RequestState(GS_QUIT);
}
} // namespace ZENDAR
