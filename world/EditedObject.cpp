/*
 * Lets world code read the position of the object whose editor panel is open, through one shared
 * pointer.
 */
#include "world/EditedObject.h"

#include "world/GameObjInst.h"
#include "world/PHYComponent.h"

namespace ZENDAR
{
GameObjInst* g_EditedObject = nullptr;

bool EditedObjectPosition(glm::vec3& out)
{
    const GameObjInst* object = g_EditedObject;
    if (object == nullptr)
        return false;
    out = object->m_PHYComponent->m_Position;
    return true;
}
} // namespace ZENDAR
