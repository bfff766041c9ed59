// For scripted runs that click panels and dialogs (the end-to-end tests): with TOVALINE_TRACE_PANELS=1 the log
// says where each panel row and each dialog button was drawn, in window pixels from the top left, as
// "panel row <bar>|<row> x y w h" and "dialog button <label> x y w h"; likewise a group's header as
// "panel group <bar>|<group> ..." and, while a choice row's list is open, each item shown as
// "panel item <bar>|<row>|<label> ...". A line is written when the place is new.
#pragma once

#include "TweakBarView.h"

#include <string>

namespace PLATFORM
{
bool PanelTraceOn();
// A row drawn at the rectangle this frame; written when it was drawn elsewhere (or not at all) before.
void TracePanelRow(int rowId, const std::string& bar, const std::string& row, const TwRect& rect);
// Any other place, named by the whole text before its rectangle; written when it was drawn elsewhere before.
void TracePanelPlace(const std::string& what, const TwRect& rect);
// One frame's buttons of the dialog on screen; written when they differ from the last frame's of this dialog.
void TraceDialogButtons(const std::string& text);
// A dialog closed: the next one's buttons are written even where they stand at the same places.
void EndTracedDialog();
}  // namespace PLATFORM
