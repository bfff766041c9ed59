// The one way the game opens a file it reads: its data under Resources, a level's files, the save file.
//
// A player who edits or breaks those files must not be able to hang or crash the game with them. So a data file is
// read whole, and only when it is a regular file: a folder, a named pipe, a device or a socket in its place is
// refused without ever blocking on it, and so is a file larger than any the game ships. The refusal names the file
// and the reason on standard output; the caller then goes on as it does for a missing file.
#pragma once

#include <cstddef>
#include <string>

namespace PLATFORM
{
// Far above any file the game ships (the largest are a few hundred kilobytes), far below what would exhaust memory.
constexpr size_t kMaxDataFileBytes = size_t(64) << 20;

enum class DataFileStatus
{
    Ok,
    Missing,    // no such file (not reported here: each reader has its own words for it, or stays silent)
    NotAFile,   // a folder, a pipe, a device or a socket
    TooLarge,   // more than the cap
    Unreadable, // it exists, but opening or reading it failed
};

// Reads the whole file at path (a game path: '\' is taken as '/') into contents. Every status but Ok and Missing is
// reported with the path and the reason; contents is then empty.
DataFileStatus ReadDataFile(const std::string& path, std::string& contents, size_t maxBytes = kMaxDataFileBytes);

// The same test without reading, for a file that a library must open by name itself (a sound): true when path is
// a regular file within the cap. A refusal is reported as above; a missing file is not.
bool IsReadableDataFile(const std::string& path, size_t maxBytes = kMaxDataFileBytes);
} // namespace PLATFORM
