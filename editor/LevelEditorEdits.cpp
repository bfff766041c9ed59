// LevelEditor: deleting, copying and pasting objects, and letting go of objects that end.
#include "editor/EditorControls.h"
#include "editor/Gizmo.h"
#include "editor/LevelEditor.h"
#include "editor/LightEditor.h"
#include "editor/TweakBarMgr.h"
#include "platform/MessageBox.h"
#include "reflection/TypeID.h"
#include "world/AI.h"
#include "world/AIWaypoint.h"
#include "world/Environment.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/ObjectFactory.h"
#include "world/PHYComponent.h"
#include "world/Prop.h"
#include "world/Trigger.h"

#include <algorithm>
#include <iostream>

namespace ZENDAR
{
namespace
{
// Looks the object up by name in its class map; when it is there, ends it and takes it out of the map.
template <typename T>
bool DeleteFromMap(GameObjMgr::ObjectMap<T>& map, const std::string& name)
{
    const auto found = map.find(name);
    if (found == map.end())
        return false;
    GameObjMgr::Instance().DeleteObject(found->second);
    map.erase(name);
    return true;
}

const glm::vec3 kPasteOffset(0.5f, 0.5f, 0.5f);
} // namespace

bool LevelEditor::CanDelete(const GameObjInst* object)
{
    if (object == nullptr)
        return false;
    const int id = object->GetTypeID();
    return id == TypeID<Environment> || id == TypeID<Interactable> || id == TypeID<Trigger> || id == TypeID<Prop> ||
           id == TypeID<AI> || id == TypeID<AIWaypoint>;
}

void LevelEditor::DeleteObject(GameObjInst* object)
{
    if (object == nullptr)
        return;
    const int id = object->GetTypeID();
    const std::string name = object->m_GoInstID;
    GameObjMgr& objects = GameObjMgr::Instance();
    if (id == TypeID<Environment>)
        DeleteFromMap(objects.m_EnvironmentMap, name);
    else if (id == TypeID<Interactable>)
        DeleteFromMap(objects.m_InteractableMap, name);
    else if (id == TypeID<Trigger>)
        DeleteFromMap(objects.m_TriggerMap, name);
    else if (id == TypeID<Prop>)
        DeleteFromMap(objects.m_PropMap, name);
    else if (id == TypeID<AI>)
        DeleteFromMap(objects.m_AIMap, name);
    else if (id == TypeID<AIWaypoint>)
        DeleteFromMap(objects.m_AIWaypointMap, name);
    TweakBarMgr::Instance().Clear();
    const auto found = std::find(m_Selection.begin(), m_Selection.end(), object);
    if (found != m_Selection.end())
        m_Selection.erase(found);
}

void LevelEditor::CopyObjects(const ObjectList& list)
{
    // The list may be the selection itself: copy before emptying.
    const ObjectList copy = list;
    ClearObjectList(m_CopyBuffer);
    for (GameObjInst* object : copy)
        m_CopyBuffer.push_back(object);
}

namespace
{
// One clone, half a unit from its source, listed and selected; null (and why in `refused`) when the class cannot
// have another object.
GameObjInst* PasteObject(GameObjInst* source, std::string& refused)
{
    const std::string& className = source->GetClassName();
    const std::string why = WhyNotCreatable(className);
    GameObjInst* clone = why.empty() ? ObjectFactory::Instance().Clone(source) : nullptr;
    if (clone == nullptr)
    {
        refused += "'" + source->m_GoInstID + "' is not pasted. " +
                   (why.empty() ? "No " + className + " could be made." : why) + "\n";
        return nullptr;
    }
    PlaceObject(clone, clone->m_PHYComponent->m_Position + kPasteOffset);
    GameObjMgr::Instance().AddObject(className, clone);
    ToggleInSelection(LevelEditor::Instance().m_Selection, clone);
    EditorControls::GetInstance()->SelectObject(clone);
    return clone;
}
} // namespace

void LevelEditor::Paste()
{
    ClearObjectList(m_Selection);
    // Selecting a clone opens its panel, which may not touch the buffer being walked.
    const ObjectList sources = m_CopyBuffer;
    std::string refused;
    for (GameObjInst* source : sources)
        PasteObject(source, refused);
    if (!refused.empty())
    {
        std::cout << refused;
        MessageBoxA(nullptr, refused.c_str(), "Paste", MB_OK);
    }
}

void LevelEditor::Forget(GameObjInst* object)
{
    RemoveFromList(m_Selection, object);
    RemoveFromList(m_CopyBuffer, object);
    EditorControls::GetInstance()->Forget(object);
    Gizmo& gizmo = Gizmo::Instance();
    if (gizmo.m_Target == object)
        gizmo.Release();
}

void LevelEditor::OnLevelCleared()
{
    ClearObjectList(m_Selection);
    ClearObjectList(m_CopyBuffer);
    EditorControls::GetInstance()->OnLevelCleared();
    Gizmo::Instance().Release();
    TweakBarMgr::Instance().Clear();
    // The level's lights go with it; the next editor frame builds the bar from the lights of the level that
    // follows.
    LightEditor::Instance().DeleteBar();
}
} // namespace ZENDAR
