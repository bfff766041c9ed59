/*
 * Fills in an InfoPanel with the credits pictures and a back action that gives the main menu its
 * buttons back.
 */
#include "flow/menus/CreditsMenu.h"

#include "flow/menus/MainMenu.h"

namespace ZENDAR
{
namespace
{
// Held by reference in InfoPanel, so it must outlive the menu.
const InfoPanelLook kCreditsLook = {0.6f,
                                    "TEX_CREDITSMENU_TITLE",
                                    0.7f,
                                    glm::vec2(720.0f, 178.0f),
                                    "TEX_CREDITSMENU_WORDS",
                                    0.00533f,
                                    glm::vec2(0.9f),
                                    glm::vec2(720.0f, 524.0f),
                                    OnCreditsBack};
} // namespace

CreditsMenu::CreditsMenu() : InfoPanel(kCreditsLook) {}

CreditsMenu* CreditsMenu::Instance()
{
    static CreditsMenu menu;
    return &menu;
}

// Runs for the back button and, through the look's onBack, for Esc in InfoPanel::Update.
void OnCreditsBack(UIButton*)
{
    PlayClickSound();
    CreditsMenu::Instance()->Hide();
    MainMenu::Instance()->EnableButtons();
}
} // namespace ZENDAR
