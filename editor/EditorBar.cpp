#include "editor/EditorBar.h"

#include "editor/TweakBarMgr.h"
#include "world/GameObjInst.h"

namespace ZENDAR
{

// The bar itself is built with the level editor; until then the object list has nowhere to go.
void EditorBar::AddObjectButton(GameObjInst*) {}

void EditorBar::RemoveObjectButton(const std::string&) {}

EditorObjectList& EditorObjectList::Instance()
{
    static EditorObjectList list;
    return list;
}

void EditorObjectList::OnObjectAdded(GameObjInst* object)
{
    EditorBar::AddObjectButton(object);
}

void EditorObjectList::OnObjectEnding(GameObjInst* object)
{
    TweakBarMgr::Instance().CloseObjectPanel(object);
}

void EditorObjectList::OnObjectRemoved(GameObjInst* object)
{
    EditorBar::RemoveObjectButton(object->m_GoInstID);
}

} // namespace ZENDAR
