/*
 * Turns a window point into a world-space ray, its origin on the near plane; the shorter overload
 * supplies the camera's current matrices and a freshly built NDC matrix.
 */
#include "world/Picking.h"

#include "engine/Camera.h"
#include "engine/Utilities.h"

namespace ZENDAR
{

PickRay PickRayAt(const glm::mat4& projection, const glm::mat4& view, const glm::mat4& toNdc, float x, float y)
{
    PickRay ray;
    ray.origin = ScreenToWorldNearPoint(projection, view, x, y, toNdc);
    ScreenToWorldRay(ray.direction, projection, view, x, y, toNdc);
    return ray;
}

PickRay PickRayAt(float x, float y)
{
    const Camera& camera = Camera::Instance();
    glm::mat4 toNdc;
    ScreenToNdcMatrix(toNdc);
    return PickRayAt(camera.m_Projection, camera.m_View, toNdc, x, y);
}

} // namespace ZENDAR
