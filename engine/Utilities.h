// Small helpers shared across the game: the save folder, number and case conversion, list files, and the
// pixel-to-device mapping of the editor's picking.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace ZENDAR
{
// The folder that holds the save file, "<documents>/Morvane/Tovaline/saves/" with its trailing separator; each
// folder is created when missing. Empty (after saying so) when it can neither be found nor made.
std::string GetSaveDirectory();

// The decimal text of n ("-12", "0", "345").
std::string IntToString(int n);

// A copy with 'a'-'z' made upper case (every byte through toupper in the default locale).
std::string ToUpper(const std::string& text);

// Appends every line of a text file to lines, without line ends (a trailing '\r' is dropped too); false, with
// lines untouched, when the file cannot be opened.
bool ReadFileLines(const char* path, std::vector<std::string>& lines);

// Fills out with the matrix that maps window pixels (origin top left, y down) to normalised device coordinates
// for the current window size.
void ScreenToNdcMatrix(glm::mat4& out);

// The same for a given size, for callers that hold their own.
glm::mat4 ScreenToNdcMatrix(float width, float height);
} // namespace ZENDAR
