// Rewriting a file without ever losing the old one: the new contents go to a file beside it, which then replaces
// it in one rename. A failed or interrupted save leaves the old file as it was.
#pragma once

#include <string>

namespace PLATFORM
{
// Writes `contents` to `path` (a native path). False, with `error` saying why, when the new file could not be
// written completely or could not take the old one's place; the old file is then untouched.
bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error);
} // namespace PLATFORM
