// The menu of a paused level: a panel, a title and six buttons (RESUME, RESTART, CONTROLS, OPTIONS, MAINMENU,
// QUIT). For the level it also runs the confirmation, controls and options panels, which open over it.
#pragma once

#include "flow/menus/ButtonScreen.h"

namespace ZENDAR
{
class PauseMenu : public ButtonScreen<6>
{
public:
    // The buttons in member order: two rows of three.
    enum ButtonIndex
    {
        Resume,
        Restart,
        Controls,
        Options,
        MainMenuButton,
        Quit,
    };

    static PauseMenu* Instance();

    // Layout, then the confirmation, controls and options panels; run at every level start and restart.
    void Init();
    // Builds and lays out the menu's own widgets, hidden.
    void Layout();
    // While paused: the widgets and the three panels; Esc closes the panel that is open.
    void Update(float dt);
    // The menu, the open panel over it, then the menu cursor.
    void Draw();
    // Shows the menu when the game is paused; the key or click that paused cannot act on it.
    void Show();
    // Hides the menu's own widgets and makes its buttons usable (the game resumes).
    void HideAndEnableButtons();
    // Free (of ButtonScreen) frees the menu's own widgets, not the shared panels, which the next Init lays out
    // again.

    void EnableButtons();
    void DisableButtons();
};

void OnPauseResume(UIButton* button);
void OnPauseRestart(UIButton* button);
void OnPauseControls(UIButton* button);
void OnPauseOptions(UIButton* button);
void OnPauseMainMenu(UIButton* button);
void OnPauseQuit(UIButton* button);
} // namespace ZENDAR
