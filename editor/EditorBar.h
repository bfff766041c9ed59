// The editor's plain bars: the "Edit Existing Objects" list (one button per object of the level, which opens its
// property panel) and the "Editor Instructions" help text.
#pragma once

#include "platform/TweakBar.h"
#include "world/GameObjMgr.h"

#include <string>

namespace ZENDAR
{

class GameObjInst;

class EditorBar
{
public:
    EditorBar() = default;
    ~EditorBar();
    EditorBar(const EditorBar&) = delete;
    EditorBar& operator=(const EditorBar&) = delete;

    // Adds to the object list a button named by the object's unique name, grouped by its class (the Player and
    // the Companion stand ungrouped).
    static void AddObjectButton(GameObjInst* object);
    // Removes the object list's button of that unique name; nothing when there is none.
    static void RemoveObjectButton(const std::string& uniqueName);
    // The help rows of the editor's keys; nothing on a missing bar.
    void AddInstructions();

    // Button callback of the object list (client data: the object): opens the object's panel.
    static void TW_CALL OnSelectObjectButton(void* object);

    TwBar* m_Bar = nullptr;
};

// Keeps the object list, the open property panel and every pointer the editor holds in step with the level's
// lists; the game subscribes it to GameObjMgr at start-up. An object that ends takes its panel with it and leaves
// the selection, the copy buffer and the picks; every object that leaves the lists takes its button, and a level
// that is cleared leaves the editor holding nothing of it.
class EditorObjectList : public IObjectListener
{
public:
    static EditorObjectList& Instance();

    void OnObjectAdded(GameObjInst* object) override;
    void OnObjectEnding(GameObjInst* object) override;
    void OnObjectRemoved(GameObjInst* object) override;
    void OnLevelCleared() override;
};

} // namespace ZENDAR
