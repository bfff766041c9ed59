// What a level start reads of the story: the level's dialog file, then its camera and AI script files.
#pragma once

namespace ZENDAR
{
// Loads "Resources\XML\Dialog<code>.xml" into the dialog database, clears both text areas with the clearing line
// every dialog file starts with, reads the level's camera and AI scripts, and shows the guide.
void LoadLevelDialogAndScripts();
} // namespace ZENDAR
