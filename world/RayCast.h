// Rays against oriented boxes, the ray under a screen point, and the point of a box nearest to a point.
#pragma once

#include "world/BV.h"

namespace ZENDAR
{

// Slab test on the world box. The ray parameter is limited to [-1000, 1000] and measured in units of the
// direction's length. On a hit gives the entry distance, or the exit distance when the origin lies inside, and
// the point origin + direction * distance. A box wholly behind the origin is no hit.
bool RayIntersectsOBB(const glm::vec3& origin, const glm::vec3& direction, const OBB& box, float& distance,
                      glm::vec3& point);

// The world direction of the ray through the screen point (x, y), where `toNdc` maps the point into normalised
// device coordinates. Unit length when the view is a rigid transform.
void ScreenToWorldRay(glm::vec3& direction, const glm::mat4& projection, const glm::mat4& view, float x, float y,
                      const glm::mat4& toNdc);

// The point on the near plane under the screen point, in world space: where a pick ray starts.
glm::vec3 ScreenToWorldNearPoint(const glm::mat4& projection, const glm::mat4& view, float x, float y,
                                 const glm::mat4& toNdc);

// The point of the box (surface or inside) closest to p.
void ClosestPointOnOBB(const glm::vec3& p, const OBB& box, glm::vec3& out);

} // namespace ZENDAR
