// The cubic Bezier curve of four control points, evaluated in Hermite form from its end points and its end
// tangents. The guide's flights, its script moves and the camera clips all store the tangents p1 - p0 and p3 - p2
// once and evaluate through this, so the three agree on every point of a curve.
#pragma once

#include <glm/glm.hpp>

namespace ZENDAR
{
// The point at u in [0, 1]; the tangents are p1 - p0 and p3 - p2 (scaled by 3 here, which makes the Hermite curve
// the Bezier curve of p0..p3).
inline glm::vec3 HermiteBezier(const glm::vec3& p0, const glm::vec3& p3, const glm::vec3& startTangent,
                               const glm::vec3& endTangent, float u)
{
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    const float h01 = 3.0f * u2 - 2.0f * u3;
    const float h10 = u3 - 2.0f * u2 + u;
    const float h11 = u3 - u2;
    return h00 * p0 + h01 * p3 + 3.0f * h10 * startTangent + 3.0f * h11 * endTangent;
}
} // namespace ZENDAR
