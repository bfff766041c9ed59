// Every texture identifier the menu screens name, collected from the screens themselves once they are laid out:
// each widget's texture, each button's normal and hover names, each knob's, the level pictures and the toggles'
// eight states.
#pragma once

#include "engine/UIButton.h"
#include "engine/UIElement.h"
#include "engine/UISlider.h"
#include "flow/menus/ConfirmationScreen.h"
#include "flow/menus/ControlsMenu.h"
#include "flow/menus/CreditsMenu.h"
#include "flow/menus/LevelSelectScreen.h"
#include "flow/menus/MainMenu.h"
#include "flow/menus/OptionsMenu.h"
#include "flow/menus/PauseMenu.h"
#include "flow/states/GS_MainMenu.h"

#include <set>
#include <string>

namespace menutest
{
// Lays every menu screen out (as the main-menu state and a level start do), collects the names and frees the
// screens again.
inline std::set<std::string> MenuTextureNames()
{
    using namespace ZENDAR;
    InitMenuScreens();
    PauseMenu::Instance()->Layout();

    std::set<std::string> names;
    for (const Widgets& widgets :
         {MainMenu::Instance()->AllWidgets(), LevelSelectScreen::Instance()->AllWidgets(),
          OptionsMenu::Instance()->AllWidgets(), ControlsMenu::Instance()->AllWidgets(),
          CreditsMenu::Instance()->AllWidgets(), ConfirmationScreen::Instance()->AllWidgets(),
          PauseMenu::Instance()->AllWidgets()})
    {
        for (UIBase* widget : widgets)
        {
            names.insert(widget->m_element->m_textureName);
            if (auto* button = dynamic_cast<UIButton*>(widget))
            {
                names.insert(button->m_textureOff);
                names.insert(button->m_textureOn);
            }
            if (auto* slider = dynamic_cast<UISlider*>(widget))
            {
                names.insert(slider->m_knob.m_element->m_textureName);
                names.insert(slider->m_knobTextureOff);
                names.insert(slider->m_knobTextureOn);
            }
        }
    }
    for (const char* picture : LevelThumbnailTextures)
        names.insert(picture);
    for (const char* what : {"FULLSCREEN", "MUTE"})
        for (bool on : {false, true})
            for (bool hovered : {false, true})
                names.insert(ToggleTexture(what, on, hovered));

    FreeMenuScreens();
    PauseMenu::Instance()->Free();
    return names;
}
} // namespace menutest
