// The level's AI and camera script files: scripts built by name into an AI's action queue or into a camera clip
// list that plays at once.
#pragma once

#include <string>

namespace ZENDAR
{
class AI;

// Empties the AI's action queue and fills it with the actions of the named AI script; a name that names no
// script leaves it empty.
void BuildAIScript(AI* ai, const std::string& scriptName);

// Builds the named camera clip list (once) and starts playing it; a name that names no script plays nothing.
void BuildCameraScript(const std::string& scriptName);
} // namespace ZENDAR
