/*
 * Checks the picking geometry: a ray against an oriented box, the closest point on a box, and the
 * ray under a window pixel. The first two run tables of cases with results worked out by hand. The
 * last goes both ways, turning pixels into rays and projecting a point on the ray back to its
 * pixel.
 */
#include "GeometryFixtures.h"

#include "world/RayCast.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace ZENDAR;
using geomtest::MakeOBB;

TEST(RayCast, RayAgainstOrientedBox)
{
    const OBB box = MakeOBB({0, 0, -5}, glm::vec3(1.0f), {0, 0, 0});
    const OBB turned = MakeOBB({0, 0, -5}, glm::vec3(1.0f), {0, 45, 0});
    const struct
    {
        const char* name;
        // A reference is enough even for the box built inside the table: brace initialisation of
        // an aggregate keeps that temporary alive as long as the table.
        const OBB& box;
        glm::vec3 origin, direction;
        bool hit;
        float distance;
    } cases[] = {
        {"from outside at the centre", box, {0, 0, 0}, {0, 0, -1}, true, 4.0f},
        {"from inside: the exit", box, {0, 0, -5.5f}, {0, 0, -1}, true, 0.5f},
        {"half-length direction doubles the distance", box, {0, 0, 0}, {0, 0, -0.5f}, true, 8.0f},
        {"pointing away", box, {0, 0, 0}, {0, 0, 1}, false, 0},
        {"wholly behind the origin", box, {0, 0, -10}, {0, 0, -1}, false, 0},
        {"parallel, between the faces", box, {0.5f, 3, -5}, {0, -1, 0}, true, 2.0f},
        {"parallel, outside the faces", box, {1.5f, 3, -5}, {0, -1, 0}, false, 0},
        {"beyond the range", MakeOBB({0, 0, -1200}, glm::vec3(1.0f), {0, 0, 0}), {0, 0, 0}, {0, 0, -1}, false, 0},
        {"turned box meets at its corner", turned, {0, 0, 0}, {0, 0, -1}, true, 5.0f - std::sqrt(2.0f)},
    };
    // Distance is counted in lengths of the direction vector, not in world units: the near face at
    // z = -4 is 4 away for a unit direction and 8 for one of length 0.5. From inside, at z = -5.5,
    // the far face at -6 gives 0.5. The box turned by 45 degrees points an edge at the origin,
    // which brings it closer by 1.41 instead of 1.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        float distance = 0.0f;
        glm::vec3 point(42.0f);
        ASSERT_EQ(RayIntersectsOBB(c.origin, c.direction, c.box, distance, point), c.hit);
        if (!c.hit)
        {
            // A miss must leave the output point as the caller set it.
            EXPECT_EQ(point, glm::vec3(42.0f));
            continue;
        }
        EXPECT_NEAR(distance, c.distance, 1e-4f);
        const glm::vec3 expected = c.origin + c.direction * c.distance;
        EXPECT_NEAR(glm::length(point - expected), 0.0f, 1e-4f);
    }
}

TEST(RayCast, ClosestPointOnBox)
{
    // The half extents are 1, 2 and 3. A point inside comes back unchanged; outside, the offset
    // along each box axis is clamped on its own, so 9 along the second axis becomes 2 and -9 along
    // the third becomes -3.
    const OBB box = MakeOBB({1, 2, 3}, {1, 2, 3}, {0, 30, 0});
    const struct
    {
        glm::vec3 p, expected;
    } cases[] = {
        {{1, 2, 3}, {1, 2, 3}},
        {{1.2f, 2.5f, 3.1f}, {1.2f, 2.5f, 3.1f}},
        {box.m_WorldCenter + 3.0f * box.m_Axes[0], box.m_WorldCenter + box.m_Axes[0]},
        {box.m_WorldCenter + 9.0f * box.m_Axes[1] - 9.0f * box.m_Axes[2],
         box.m_WorldCenter + 2.0f * box.m_Axes[1] - 3.0f * box.m_Axes[2]},
    };
    for (const auto& c : cases)
    {
        glm::vec3 out;
        ClosestPointOnOBB(c.p, box, out);
        EXPECT_NEAR(glm::length(out - c.expected), 0.0f, 1e-5f);
    }
}

TEST(RayCast, ScreenPointToWorldRay)
{
    // 60 degrees of vertical field, 4:3, near 0.1, far 100.
    const float top = 0.1f * std::tan(glm::radians(30.0f)), right = top * 4.0f / 3.0f;
    // Half of the 60 degree field gives the near plane its top, 0.1 * tan(30) = 0.058, and 4:3
    // widens that to 0.077 on the right.
    const glm::mat4 projection = glm::frustum(-right, right, -top, top, 0.1f, 100.0f);
    // Window pixels (origin bottom left here) to normalised device coordinates for a 640 x 480 window.
    const glm::mat4 toNdc = glm::translate(glm::mat4(1.0f), glm::vec3(-1, -1, 0)) *
                            glm::scale(glm::mat4(1.0f), glm::vec3(2.0f / 640, 2.0f / 480, 1));

    glm::vec3 dir;
    ScreenToWorldRay(dir, projection, glm::mat4(1.0f), 320, 240, toNdc);
    EXPECT_NEAR(glm::length(dir - glm::vec3(0, 0, -1)), 0.0f, 1e-5f);

    // A turned and moved camera: the ray from the near point along the direction passes through the point the
    // camera sees at the screen centre.
    const glm::mat4 view = glm::lookAt(glm::vec3(3, 4, 5), glm::vec3(0, 1, 0), glm::vec3(0, 1, 0));
    ScreenToWorldRay(dir, projection, view, 320, 240, toNdc);
    EXPECT_NEAR(glm::length(dir - glm::normalize(glm::vec3(-3, -3, -5))), 0.0f, 1e-5f);
    const glm::vec3 origin = ScreenToWorldNearPoint(projection, view, 320, 240, toNdc);
    // The near plane is 0.1 in front of the eye, so at the screen centre the near point is the eye
    // moved 0.1 along the ray.
    EXPECT_NEAR(glm::length(origin - (glm::vec3(3, 4, 5) + 0.1f * dir)), 0.0f, 1e-4f);

    // Off centre, the ray still runs through the point the projection puts under that pixel.
    ScreenToWorldRay(dir, projection, view, 100, 400, toNdc);
    const glm::vec3 near = ScreenToWorldNearPoint(projection, view, 100, 400, toNdc);
    // How far along the ray does not matter, as every point on it projects to the same pixel; 20
    // lies well inside the near and far planes.
    const glm::vec3 far = near + 20.0f * dir;
    const glm::vec4 clip = projection * view * glm::vec4(far, 1.0f);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // Undoes toNdc: pixel x = 100 is -0.6875 in device coordinates, and (-0.6875 + 1) * 320 is 100
    // again.
    EXPECT_NEAR((ndc.x + 1) * 320, 100.0f, 1e-2f);
    EXPECT_NEAR((ndc.y + 1) * 240, 400.0f, 1e-2f);
}
