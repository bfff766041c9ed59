// The editor's "Edit Existing Objects" bar: one button per object of the level, which opens its property panel.
#pragma once

#include <string>

namespace ZENDAR
{

class GameObjInst;

class EditorBar
{
public:
    // Adds a button named by the object's unique name, grouped by its class (the Player and the Companion
    // stand ungrouped).
    static void AddObjectButton(GameObjInst* object);
    // Removes the button of that unique name; nothing when there is none.
    static void RemoveObjectButton(const std::string& uniqueName);
};

} // namespace ZENDAR
