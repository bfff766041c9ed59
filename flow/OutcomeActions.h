// The actions that trigger outcomes run, and that other screens share with them.
#pragma once

#include <string>

namespace ZENDAR
{
// The checkpoint goes, the named level becomes current ("END_OF_LEVEL": the credits), and the level state is asked
// to fade out and build it.
void GoToLevel(const std::string& levelName);
} // namespace ZENDAR
