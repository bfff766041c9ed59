// The trigger editor's "Save and Serialize": the triggers of a level written out as XML, one trigger-set file for
// the level with each trigger's reflected block, and per trigger its condition file and its outcome file, where each
// of its conditions and outcomes writes its own block. The game never reads these files back: a level's trigger
// logic comes from its trigger text file.
#pragma once

#include <string>
#include <vector>

namespace ZENDAR
{
class Trigger;

// The folder every file of a trigger set lies in; names from the editor never lead out of it.
constexpr const char* kTriggerSetFolder = "Resources\\XML\\";

// Writes "TriggerSet" + level index + ".xml" and the condition and outcome files the triggers name, all in `folder`.
// Each file keeps what it held apart from the blocks an earlier save wrote, which this save's replace, so saving
// again writes each trigger once. A file that does not exist yet gets a root element; a file that is not readable
// XML, a name WhyNotTriggerPartFile refuses and a file that holds the other kind of part are reported and left
// alone; a trigger that names no file has those parts written nowhere. Every file is written whole or not at all.
// True when every file was written; each file written or not is reported on its own line.
bool SaveTriggerSet(int levelIndex, const std::vector<Trigger*>& triggers,
                    const std::string& folder = kTriggerSetFolder);

// Why `name` (the editor adds ".xml") cannot be a trigger's condition file (or outcome file) in the folder, or ""
// when it can: a name is a plain file name (not empty, no folder separators, no "..", no control characters), not
// a level's trigger set, and not a file there of any other kind (the manifest, the window file, a layout, the
// other kind of part). A file that is not there yet, or is empty, is free.
std::string WhyNotTriggerPartFile(const std::string& name, bool conditions,
                                  const std::string& folder = kTriggerSetFolder);
} // namespace ZENDAR
