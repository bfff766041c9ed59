// Bringing one level into memory and out again, and saving what the editor changed of it. The level state builds a
// level with initLevel and frees it with freeLevel; the editor's save runs SaveLevelData.
#pragma once

#include <string>
#include <vector>

namespace ZENDAR
{
struct LevelData;

// The level's lights, its background (by the current level index), its objects and its triggers, in that order.
void initLevel(LevelData* level);

// Frees what initLevel made: the level's trigger-factory objects (by the title of the previous level index, which
// after a level change names the level being left), particle systems, objects and lights, and stops every sound.
void freeLevel();

// Writes the layout and lights of the level with that title, then the manifest, which names the other two, last:
// each is replaced whole, so an interrupted save leaves every file whole, the ones before the interruption new.
// A title the manifest does not know saves nothing, and neither does a level whose layout or lights file is there
// but did not load when it was built, or loaded with entries its loader reported and skipped: the level holds
// nothing of that file, or not all of it, and the save would put only what it holds in its place. False when
// something was not saved (each reason reported); what was not saved, and why, is added to `failed` when it is
// given, so the editor can say so.
bool SaveLevelData(const std::string& title, std::vector<std::string>* failed = nullptr);

// The layout file a level is loaded from and saved to for the rest of the run, chosen in the editor (Open, Save
// As). The level's manifest record keeps naming the level's own file, and so does every manifest saved; an empty
// path gives the level its record's file again. A file chosen is one the editor has written or loaded whole, so
// saving over it is never refused.
void UseLayoutFile(const std::string& title, const std::string& path);
// The layout file of the level with that title and record: the one chosen for it, else the record's.
const std::string& LayoutFileOf(const std::string& title, const LevelData& level);

// The title of a level index, or "" for an index outside the level-name table.
const std::string& LevelTitleAt(int index);
} // namespace ZENDAR
