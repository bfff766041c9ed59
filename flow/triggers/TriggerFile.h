// A level's trigger text file: it names the triggers the layout placed and gives each its delay, loop flag,
// particle effect, conditions and actions. The file creates no trigger; docs/triggers.md is its reference for
// level designers.
//
// A line is tokens separated by blanks, commas or tabs; a line whose first token sorts at or before "//" is a
// comment. Every other line starts with a label ("Trigger:", "TriggerLoop:", "Delay:", "Particle:", "Condition:",
// "Action:"). A line that cannot be used (an unknown label or keyword, too few arguments, a number that is none, no
// trigger to apply it to) is reported as "file:line: message" and skipped; the rest of the file loads. Names of
// objects, textures, sounds, effects and levels that the running game does not know are reported with their line
// too; what names them is kept, and does nothing while the name stays unknown.
#pragma once

#include <string>
#include <vector>

namespace ZENDAR
{

// Reads "Resources\XML\triggers\" + name + ".txt" into the triggers of the level just loaded; once per level load,
// after the layout.
void setupTriggersInLevel(const std::string& triggerFileName);

// The same for the file at a game path; false (reported) when it could not be read.
bool LoadTriggerFile(const std::string& path);

// The reader itself, on text as a file holds it; `fileName` is what the messages call it.
void ParseTriggerText(const std::string& text, const std::string& fileName);

// The tokens of one line: maximal runs of characters other than space, comma, tab and line feed.
std::vector<std::string> SplitTriggerLine(const std::string& line);

// Whether a line with this first token is a comment: its first two characters sort at or before "//" (so "//",
// "#", "-", "*", "/" alone and "/" followed by such a character all start comments; "/a" does not).
bool IsTriggerComment(const std::string& firstToken);

// The longest numeric prefix (0 when there is none), as the standard atof and atoi read numbers.
float ParseFloat(const std::string& token);
int ParseInt(const std::string& token);
// Exactly "true" or "false"; anything else is reported ("Unknown boolean input: ") and reads as false.
bool ParseBool(const std::string& token);

// Starts a message about a line of a trigger file: "file:line: "; the message completes the line.
void PrintLineError(const std::string& fileName, unsigned lineNumber);

} // namespace ZENDAR
