// The editor's "Edit Existing Objects" bar: one button per object of the level, which opens its property panel.
#pragma once

#include "world/GameObjMgr.h"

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

// Keeps the object list and the open property panel in step with the level's lists; the game subscribes it to
// GameObjMgr at start-up. An object that ends takes its panel with it, and every object that leaves the lists its
// button.
class EditorObjectList : public IObjectListener
{
public:
    static EditorObjectList& Instance();

    void OnObjectAdded(GameObjInst* object) override;
    void OnObjectEnding(GameObjInst* object) override;
    void OnObjectRemoved(GameObjInst* object) override;
};

} // namespace ZENDAR
