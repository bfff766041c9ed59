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
// Opens the panel if typeID is T's own id and returns whether it did, which lets OpenObjectPanel
// chain the calls.
template <typename T>
bool OpenIfOf(GameObjInst* object, int typeID)
{
    if (typeID != TypeID<T>)
        return false;
    // The id comparison above is what makes this unchecked downcast valid.
    TweakBarMgr::Instance().BuildObjectPanel(static_cast<T*>(object), object->GetClassName());
    return true;
}
} // namespace

void OpenObjectPanel(GameObjInst* object)
{
    if (object == nullptr)
        return;
    const int id = object->GetTypeID();
    // The || chain stops at the first match, so at most one panel is opened; an object of a class
    // not listed here gets none.
    OpenIfOf<Player>(object, id) || OpenIfOf<Companion>(object, id) || OpenIfOf<Interactable>(object, id) ||
        OpenIfOf<Environment>(object, id) || OpenIfOf<Prop>(object, id) || OpenIfOf<Trigger>(object, id) ||
        OpenIfOf<AI>(object, id) || OpenIfOf<Baka>(object, id) || OpenIfOf<AIWaypoint>(object, id);
}
} // namespace ZENDAR
