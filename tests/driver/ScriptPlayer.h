// Plays a recorded playthrough on the frame driver and says whether it held.
#pragma once

#include "driver/InputScript.h"

#include <string>
#include <vector>

namespace driver
{
struct PlayResult
{
    bool passed = false;
    std::string report; // the failed line and what the game was doing, or a one-line summary
    long frames = 0;    // frames the script ran
};

// Runs the commands in order on the booted driver, stopping at the first wait or expect that does not hold. With a
// trace, one line per frame: the frame, the state and the player's position.
PlayResult PlayScript(const std::vector<ScriptCommand>& commands, std::vector<std::string>* trace = nullptr);

// Reads and plays a script file; a script that does not read fails with its errors.
PlayResult PlayScriptFile(const std::string& path, std::vector<std::string>* trace = nullptr);
} // namespace driver
