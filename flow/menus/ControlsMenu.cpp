/*
 * Supplies the pictures, placement and back action that turn an InfoPanel into the controls panel.
 */
#include "flow/menus/ControlsMenu.h"

#include "flow/menus/MainMenu.h"
#include "flow/menus/PauseMenu.h"

namespace ZENDAR
{
namespace
{
// InfoPanel keeps a reference to this look, not a copy, so it must live as long as the menu does.
const InfoPanelLook kControlsLook = {0.9f,
                                     "TEX_CONTROLSMENU_TITLE",
                                     0.7f,
                                     glm::vec2(718.0f, 232.0f),
                                     "TEX_CONTROLSMENU_WORDS",
                                     0.008f,
                                     glm::vec2(1.0f),
                                     glm::vec2(683.0f, 505.0f),
                                     OnControlsBack};
} // namespace

ControlsMenu::ControlsMenu() : InfoPanel(kControlsLook) {}

ControlsMenu* ControlsMenu::Instance()
{
    static ControlsMenu menu;
    return &menu;
}

void OnControlsBack(UIButton*)
{
    PlayClickSound();
    ControlsMenu::Instance()->Hide();
    // The panel keeps no record of which menu opened it, so both get their buttons back.
    MainMenu::Instance()->EnableButtons();
    PauseMenu::Instance()->EnableButtons();
}
} // namespace ZENDAR
