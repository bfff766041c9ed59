// The first screen of the main-menu state: a background, the game's title and five buttons (START, OPTIONS,
// CREDITS, CONTROLS, QUIT) that fade in each time the state is entered and open the other menu screens.
#pragma once

#include "flow/menus/ButtonScreen.h"

namespace ZENDAR
{
class MainMenu : public ButtonScreen<5>
{
public:
    // The buttons in member order; on screen the big four stand START, CONTROLS, OPTIONS, CREDITS from the left.
    enum ButtonIndex
    {
        Start,
        Options,
        Credits,
        Controls,
        Quit,
    };

    static MainMenu* Instance();

    // Lays the screen out anew, its buttons disabled and transparent, and starts the fade-in.
    void Init();
    // The fade-in, then the widgets (hover, click, layout).
    void Update(float dt);
    // Every main-menu button usable again. During the fade-in this ends the fade at full opacity, so the fade can
    // never enable the buttons later under a panel opened meanwhile.
    void EnableButtons();
    void DisableButtons();

    bool m_fadingIn = false;
};

// The click callbacks of the five buttons.
void OnMainMenuStart(UIButton* button);
void OnMainMenuOptions(UIButton* button);
void OnMainMenuCredits(UIButton* button);
void OnMainMenuControls(UIButton* button);
void OnMainMenuQuit(UIButton* button);
} // namespace ZENDAR
