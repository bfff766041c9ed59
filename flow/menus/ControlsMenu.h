// The controls panel: a picture of the game's keys and buttons and a back button, shared by the main menu and the
// pause menu.
#pragma once

#include "flow/menus/InfoPanel.h"

namespace ZENDAR
{
class ControlsMenu : public InfoPanel
{
public:
    static ControlsMenu* Instance();

private:
    ControlsMenu();
};

// Back: hides the panel and makes the main-menu and pause-menu buttons usable again.
void OnControlsBack(UIButton* button);
} // namespace ZENDAR
