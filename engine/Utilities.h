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
// lines untouched, when the file cannot be opened (missing, or refused by the data-file guard).
bool ReadFileLines(const char* path, std::vector<std::string>& lines);

// The lines of a text in memory, as ReadFileLines gives a file's.
std::vector<std::string> SplitLines(const std::string& text);

// One line of a list file, "<identifier> <rest>": the identifier is the text before the first space, the rest
// everything after it (further spaces belong to it). Without a space the whole line is the identifier and
// hasRest is false.
struct ListLine
{
    std::string identifier;
    std::string rest;
    bool hasRest = false;
};
ListLine SplitListLine(const std::string& line);

// Fills out with the matrix that maps window pixels (origin top left, y down) to normalised device coordinates
// for the current window size.
void ScreenToNdcMatrix(glm::mat4& out);

// The same for a given size, for callers that hold their own.
glm::mat4 ScreenToNdcMatrix(float width, float height);
} // namespace ZENDAR
