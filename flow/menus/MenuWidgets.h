// What every menu screen of the game shares besides its buttons' sounds: the set-up and layout of buttons and images
// on the reference window, and show, hide, update, draw and free over a screen's widgets at once.
#pragma once

#include "engine/MenuCursor.h"
#include "engine/ScreenLayout.h"
#include "flow/menus/MenuButtons.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace ZENDAR
{
class UIBase;
class UIButton;

// Setup at the centre with the set-up scale, zoom 1 and alpha 1, the normal texture, OnButtonHover and the click
// callback; then the hover texture's name. The layout moves and sizes it afterwards.
void SetupMenuButton(UIButton& button, const glm::vec2& scale, const std::string& normal, const std::string& hover,
                     void (*onClick)(UIButton*));
// The button's texture by its hover flag. A disabled button keeps its hover flag, so a screen that wants the
// texture to follow the flag sets it itself.
void ShowHoverTexture(UIButton& button);

// Sized from its texture (times factor) and centred on a reference pixel of the configured window.
void PlaceFromTexture(UIBase& image, float px, float py, const glm::vec2& factor = glm::vec2(1.0f));
// Sized from its texture (times factor) at the window centre.
void CentreFromTexture(UIBase& image, const glm::vec2& factor = glm::vec2(1.0f));

// A screen's widgets in drawing order; the operations below go through the widgets' own virtual calls.
using Widgets = std::vector<UIBase*>;
void ShowWidgets(const Widgets& widgets);
void HideWidgets(const Widgets& widgets);
void UpdateWidgets(const Widgets& widgets, float dt);
void DrawWidgets(const Widgets& widgets);
// Frees every widget that holds an element. A screen set up again frees its old elements first, so laying a screen
// out at every level start never grows the renderer's list.
void FreeWidgets(const Widgets& widgets);
void SetButtonsEnabled(UIButton* buttons, int count, bool enabled);

// Esc (key code 27) went up this frame.
bool IsEscapeReleased();
// The Esc release of this frame has been acted on: nothing later in the frame sees it.
void TakeEscape();
} // namespace ZENDAR
