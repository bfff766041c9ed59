// Starting a level from outside the level: the level select's buttons, the command line and the test driver all
// go the same way, through the intro (the first level) or the loading screen.
#pragma once

#include <string>

namespace ZENDAR
{
// The index in LevelNames of a full level title, or of a level code ("1-1", "TEST"); -1 when none has it.
int FindLevelIndex(const std::string& titleOrCode);

// Makes the level with that index current, stops the menu music and asks for the intro (index 0) or the loading
// screen. An index outside the table is refused (reported) and changes nothing.
bool RequestLevelStart(int index);

// The level named by the environment variable TOVALINE_START_LEVEL (a title or a level code), started once per
// run as the main menu is first entered. False when it is unset, already used, or names no level (reported).
bool StartLevelFromEnvironment();
} // namespace ZENDAR
