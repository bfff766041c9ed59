// A level's trigger text file: it names the triggers the layout placed and gives each its delay, loop flag,
// particle effect, conditions and actions. The file creates no trigger; docs/triggers.md is its reference for
// level designers.
//
// A line is tokens separated by blanks, commas or tabs; a line whose first token sorts at or before "//" is a
// comment. Every other line starts with a label ("Trigger:", "TriggerLoop:", "Delay:", "Particle:", "Condition:",
// "Action:"); a condition or action line names one of the kinds of TriggerKinds.h. A line that cannot be used (an
// unknown label or keyword, too few arguments, a number that is none, no trigger to apply it to) is reported as
// "file:line: message" and skipped; the rest of the file loads. Names of objects, textures, sounds, effects and
// levels that the running game does not know are reported with their line too; what names them is kept, and does
// nothing while the name stays unknown.
#pragma once

#include "flow/triggers/TriggerLine.h"

#include <string>

namespace ZENDAR
{

// Reads "Resources\XML\triggers\" + name + ".txt" into the triggers of the level just loaded; once per level load,
// after the layout.
void setupTriggersInLevel(const std::string& triggerFileName);

// The same for the file at a game path; false (reported) when it could not be read.
bool LoadTriggerFile(const std::string& path);

// The reader itself, on text as a file holds it; `fileName` is what the messages call it.
void ParseTriggerText(const std::string& text, const std::string& fileName);

} // namespace ZENDAR
