#include "world/EditedObject.h"

namespace ZENDAR
{
bool EditedObjectPosition(glm::vec3& out)
{
    (void)out;
    return false;
}
} // namespace ZENDAR
