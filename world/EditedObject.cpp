#include "world/EditedObject.h"

#include "editor/TweakBarMgr.h"
#include "world/GameObjInst.h"
#include "world/PHYComponent.h"

namespace ZENDAR
{
bool EditedObjectPosition(glm::vec3& out)
{
    const GameObjInst* object = TweakBarMgr::Instance().m_SelectedObject;
    if (object == nullptr)
        return false;
    out = object->m_PHYComponent->m_Position;
    return true;
}
} // namespace ZENDAR
