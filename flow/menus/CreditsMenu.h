// The credits panel of the main menu: a picture of the credits and a back button.
#pragma once

#include "flow/menus/InfoPanel.h"

namespace ZENDAR
{
class CreditsMenu : public InfoPanel
{
public:
    static CreditsMenu* Instance();

private:
    CreditsMenu();
};

// Back: hides the panel and makes the main-menu buttons usable again.
void OnCreditsBack(UIButton* button);
} // namespace ZENDAR
