/*
 * Takes screen points back through the inverse projection and view into world space, and measures
 * world rays and points against an oriented box one box axis at a time. A pick combines the two:
 * near point and direction, made with the same matrices, become the origin and direction of the
 * box test. The functions share no state.
 */
#include "world/RayCast.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ZENDAR
{

namespace
{
constexpr float kParallel = 1.1920929e-7f;
constexpr float kRayLimit = 1000.0f;
} // namespace

bool RayIntersectsOBB(const glm::vec3& origin, const glm::vec3& direction, const OBB& box, float& distance,
                      glm::vec3& point)
{
    // An alias: distance serves as the running entry value, so a miss overwrites it too, while
    // point is written only on a hit.
    float& tMin = distance;
    tMin = -kRayLimit;
    float tMax = kRayLimit;
    const glm::vec3 toCentre = box.m_WorldCenter - origin;
    for (int i = 0; i < 3; ++i)
    {
        const float f = glm::dot(box.m_Axes[i], toCentre);
        const float g = glm::dot(box.m_Axes[i], direction);
        const float h = std::fabs(box.m_HalfExtents[i]);
        if (std::fabs(g) > kParallel)
        {
            // A box centred 5 ahead with half extent 1 and g = 1 gives 6 and 4, swapped to entry 4
            // and exit 6. From the box's centre the pair is -1 and 1, and the exit 1 becomes the
            // distance.
            float t1 = (f + h) / g;
            float t2 = (f - h) / g;
            if (t1 > t2)
                std::swap(t1, t2);
            tMin = std::max(tMin, t1);
            tMax = std::min(tMax, t2);
            if (tMax < tMin || tMax < 0.0f)
                return false;
        }
        else if (-f - h > 0.0f || h - f < 0.0f)
        {
            // Parallel to this pair of faces and outside them.
            return false;
        }
    }
    // Behind-the-origin boxes end in the loop (tMax < 0), so the distance here is never negative.
    distance = tMin > 0.0f ? tMin : tMax;
    point = origin + direction * distance;
    return true;
}

void ScreenToWorldRay(glm::vec3& direction, const glm::mat4& projection, const glm::mat4& view, float x, float y,
                      const glm::mat4& toNdc)
{
    const glm::vec4 q = toNdc * glm::vec4(x, y, -1.0f, 1.0f);
    const glm::vec4 r = glm::inverse(projection) * glm::vec4(q.x, q.y, -1.0f, 1.0f);
    const glm::vec3 eye = glm::normalize(glm::vec3(r) / r.w);
    // The w of 0 keeps the camera's translation out of a direction; the near point below uses 1
    // because it needs it.
    direction = glm::vec3(glm::inverse(view) * glm::vec4(eye, 0.0f));
}

glm::vec3 ScreenToWorldNearPoint(const glm::mat4& projection, const glm::mat4& view, float x, float y,
                                 const glm::mat4& toNdc)
{
    const glm::vec4 n = toNdc * glm::vec4(x, y, 1.0f, 1.0f);
    glm::vec4 e = glm::inverse(projection) * glm::vec4(n.x, n.y, -1.0f, 1.0f);
    e /= e.w;
    return glm::vec3(glm::inverse(view) * glm::vec4(glm::vec3(e), 1.0f));
}

void ClosestPointOnOBB(const glm::vec3& p, const OBB& box, glm::vec3& out)
{
    glm::vec3 result = box.m_WorldCenter;
    const glm::vec3 d = p - box.m_WorldCenter;
    for (int i = 0; i < 3; ++i)
    {
        float dist = glm::dot(d, box.m_Axes[i]);
        // With a half extent of 2, an offset of 5 is cut to 2 and one of 1 stays, so a point
        // inside the box comes back as itself.
        dist = std::min(dist, box.m_HalfExtents[i]);
        dist = std::max(dist, -box.m_HalfExtents[i]);
        result += dist * box.m_Axes[i];
    }
    out = result;
}

} // namespace ZENDAR
