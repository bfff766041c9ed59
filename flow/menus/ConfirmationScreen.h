// The yes/no panel that asks before a drastic step: restarting the level, leaving it for the main menu, or quitting
// the game. What YES does is the mode the opening button chose.
#pragma once

#include "engine/UIBase.h"
#include "engine/UIButton.h"
#include "flow/menus/MenuWidgets.h"

namespace ZENDAR
{
// The values of ConfirmationMode.
enum ConfirmationModeValue
{
    kConfirmNone = 0,
    kConfirmRestart = 1,  // RESTART of the pause menu
    kConfirmMainMenu = 2, // MAINMENU of the pause menu
    kConfirmQuit = 3,     // QUIT of the main menu and of the pause menu
};

// What YES does; both answers set it back to none after acting.
inline int ConfirmationMode = kConfirmNone;

class ConfirmationScreen
{
public:
    static ConfirmationScreen* Instance();

    // Builds and lays the panel out, hidden and inactive.
    void Init();
    // Only while active: the widgets, their hover textures, and Esc, which answers NO.
    void Update(float dt);
    // Only while active: images, then buttons.
    void Draw();
    // Sets the mode, shows the panel and makes it active.
    void Open(int mode);
    // Hides the panel and makes it inactive.
    void Close();
    // Hides its images and buttons (the panel stays active or not as it was).
    void Hide();
    void Free();
    Widgets AllWidgets();

    bool m_isActive = false;
    UIBase m_back;
    UIBase m_title;
    UIButton m_yes;
    UIButton m_no;
};

void OnConfirmYes(UIButton* button);
void OnConfirmNo(UIButton* button);
// The three actions of YES.
void ConfirmRestartLevel();
void ConfirmGoToMainMenu();
void ConfirmQuitGame();
} // namespace ZENDAR
