// Opening an object's property panel, by the object's class.
#include "editor/EditorControls.h"
#include "editor/TweakBarMgr.h"
#include "reflection/TypeID.h"
#include "world/AI.h"
#include "world/AIWaypoint.h"
#include "world/Baka.h"
#include "world/Companion.h"
#include "world/Environment.h"
#include "world/Interactable.h"
#include "world/Player.h"
#include "world/Prop.h"
#include "world/Trigger.h"

namespace ZENDAR
{
namespace
{
// The object panel of one class: its close button, its own entry (by which an ending object finds its panel) and
// the reflected members. The panel builders of the object panels add the rest (Refresh, Delete, the choice lists)
// and take this place.
template <typename T>
void BuildObjectPanel(GameObjInst* object, const std::string& name)
{
    TweakBarMgr& manager = TweakBarMgr::Instance();
    manager.Clear();
    manager.m_OpenBar = manager.NewBar(name);
    if (manager.m_OpenBar == nullptr)
        return;
    manager.m_Object = object;
    manager.m_Name = name;
    manager.m_FillPanel = &TweakBarMgr::FillObjectPanel<T>;
    manager.AddCloseButton(&manager.m_OpenBar, name);
    manager.AddPanelEntry(object, nullptr, nullptr, manager.m_OpenBar, name);
    (manager.*manager.m_FillPanel)(manager.m_OpenBar, static_cast<T*>(object));
}

template <typename T>
bool OpenIfOf(GameObjInst* object, int typeID)
{
    if (typeID != TypeID<T>)
        return false;
    BuildObjectPanel<T>(object, object->GetClassName());
    return true;
}
} // namespace

void OpenObjectPanel(GameObjInst* object)
{
    if (object == nullptr)
        return;
    const int id = object->GetTypeID();
    OpenIfOf<Player>(object, id) || OpenIfOf<Companion>(object, id) || OpenIfOf<Interactable>(object, id) ||
        OpenIfOf<Environment>(object, id) || OpenIfOf<Prop>(object, id) || OpenIfOf<Trigger>(object, id) ||
        OpenIfOf<AI>(object, id) || OpenIfOf<Baka>(object, id) || OpenIfOf<AIWaypoint>(object, id);
}
} // namespace ZENDAR
