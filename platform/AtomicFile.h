// Rewriting a file without ever losing the old one: the new contents go to a file beside it, which then replaces
// it in one rename. A failed or interrupted save leaves the old file as it was.
#pragma once

#include <string>

namespace PLATFORM
{
// Writes `contents` to `path` (a native path). False, with `error` saying why, when the new file could not be
// written completely or could not take the old one's place; the old file is then untouched. What earlier saves of
// the same file left behind when they were killed before their rename ("<name>.tmp<process id>" beside it) is
// removed first; nothing else in the folder is touched.
bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error);

// Whether `candidate` is the name of such a leftover of the file named `fileName` (names without folders).
bool IsLeftoverOfAtomicWrite(const std::string& fileName, const std::string& candidate);
} // namespace PLATFORM
