// Plays a recorded playthrough on the frame driver and says whether it held.
#pragma once

#include "driver/InputScript.h"

#include <filesystem>
#include <functional>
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
// trace, one line per frame: the frame, the state and the player's position. `onFrame`, when given, is called after
// every frame too (the driver's own frame observer is the player's while it plays).
PlayResult PlayScript(const std::vector<ScriptCommand>& commands, std::vector<std::string>* trace = nullptr,
                      std::function<void()> onFrame = {});

// Where "screenshot" lines write their pictures (made when missing); without a folder they write nothing.
void SetPictureFolder(const std::filesystem::path& folder);

// Reads and plays a script file; a script that does not read fails with its errors.
PlayResult PlayScriptFile(const std::string& path, std::vector<std::string>* trace = nullptr,
                          std::function<void()> onFrame = {});
} // namespace driver
