/*
 * These tests fit a sphere, an axis-aligned box and an oriented box to small meshes and check the
 * results against hand-worked values. Most meshes go through one helper that turns points into
 * vertices, fits the three volumes and moves the oriented box to world space with an identity
 * transform. The checks cover containment, tightness on cubes, input with no spread or no
 * vertices, and the sphere's seed-and-grow steps. Exact comparisons are kept for results that need
 * no rounding; the others allow a small slack.
 */
#include "GeometryFixtures.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <random>

using namespace ZENDAR;
using geomtest::ToVertices;

namespace
{

struct FittedVolumes
{
    BS sphere;
    AABB aabb;
    // Left updated with the identity transform, so its world-space fields describe the same box as
    // its model-space ones.
    OBB obb;
};

FittedVolumes FitAll(const std::vector<glm::vec3>& points)
{
    FittedVolumes f;
    const std::vector<Vertex> v = ToVertices(points);
    f.sphere.GrowToContain(v, v.size());
    f.aabb.FitToVertices(v);
    glm::vec3 centre;
    f.obb.FitToVertices(v, centre);
    // The fit reports the centre twice, through the out parameter and in the box; the two must be
    // identical, not merely close.
    EXPECT_EQ(centre, f.obb.m_Center);
    // Unit scale, no offset and no turn: this fills the world-space fields, so the box can be
    // tested directly against the untransformed points.
    f.obb.Update(glm::vec3(1.0f), glm::vec3(0.0f), glm::vec3(0.0f));
    return f;
}

// The scaling gives x within 3, y within 0.9 and z within 6, so the cloud spreads differently
// along each axis. A fixed seed makes a failure repeatable.
std::vector<glm::vec3> RandomCloud(unsigned seed, size_t n)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> coord(-3.0f, 3.0f);
    std::vector<glm::vec3> out;
    for (size_t i = 0; i < n; ++i)
        out.emplace_back(coord(rng), coord(rng) * 0.3f, coord(rng) * 2.0f);
    return out;
}

void ExpectFrameOrthonormal(const OBB& box)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(glm::length(box.m_ModelAxes[k]), 1.0f, 1e-5f) << "axis " << k;
    EXPECT_NEAR(glm::dot(box.m_ModelAxes[0], box.m_ModelAxes[1]), 0.0f, 1e-5f);
    // Comparing with the cross product also proves axis 2 perpendicular to the other two and the
    // frame right-handed: a flipped axis 2 would give a difference of length 2.
    const glm::vec3 z = glm::cross(box.m_ModelAxes[0], box.m_ModelAxes[1]);
    EXPECT_NEAR(glm::length(z - box.m_ModelAxes[2]), 0.0f, 1e-5f) << "axis 2 = axis 0 x axis 1";
}

} // namespace

// Every vertex inside each of the three volumes, for meshes of every shape the fit branches on.
TEST(BVFitting, EveryVertexLiesInsideEachVolume)
{
    const struct
    {
        const char* name;
        std::vector<glm::vec3> points;
    } cases[] = {
        {"cube corners", geomtest::BoxCorners(glm::vec3(0.0f), glm::vec3(0.5f))},
        {"24-vertex cube", geomtest::CubeMesh24(0.5f)},
        {"rotated offset box", geomtest::Rotated(geomtest::BoxCorners({1, 2, 3}, {2, 0.5f, 1}), {30, 45, 10})},
        {"rotated 24-vertex cube", geomtest::Rotated(geomtest::CubeMesh24(1.0f), {20, 35, 0})},
        {"flat quad", {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}},
        {"tetrahedron", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {"random cloud", RandomCloud(7, 200)},
        {"collinear", {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}}},
        {"single point", {{4, -2, 1}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const FittedVolumes f = FitAll(c.points);
        ExpectFrameOrthonormal(f.obb);
        for (const glm::vec3& p : c.points)
        {
            // The relative slack vanishes when the radius is zero, as for a single point, so an
            // absolute 1e-5 is added.
            EXPECT_LE(glm::length(p - f.sphere.m_Center), f.sphere.m_Radius * (1.0f + 1e-5f) + 1e-5f);
            EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(p - f.aabb.m_Center),
                                                    f.aabb.m_HalfExtents + glm::vec3(1e-5f))));
            EXPECT_TRUE(geomtest::InsideOBB(f.obb, p, 1e-4f)) << p.x << " " << p.y << " " << p.z;
        }
    }
}

// A cube is its own best box: the box fits keep the identity frame and the cube's half sizes, and a rotated
// cube gets a box no larger than the cube itself.
TEST(BVFitting, CubeBoxesAreNoLargerThanNeeded)
{
    for (const auto& points : {geomtest::BoxCorners(glm::vec3(0.0f), glm::vec3(0.5f)), geomtest::CubeMesh24(0.5f)})
    {
        const FittedVolumes f = FitAll(points);
        EXPECT_EQ(f.obb.m_ModelAxes[0], glm::vec3(1, 0, 0));
        EXPECT_EQ(f.obb.m_ModelAxes[1], glm::vec3(0, 1, 0));
        EXPECT_EQ(f.obb.m_ModelAxes[2], glm::vec3(0, 0, 1));
        EXPECT_EQ(f.obb.m_ModelHalfExtents, glm::vec3(0.5f));
        EXPECT_EQ(f.aabb.m_HalfExtents, glm::vec3(0.5f));
    }

    // A cube's three half sizes are equal, so each can be compared with 0.5 whatever order or
    // direction the fitted axes take.
    for (const glm::vec3 rotation : {glm::vec3(0, 30, 0), glm::vec3(20, 35, 0), glm::vec3(45, 45, 45)})
        for (const auto& cube : {geomtest::BoxCorners(glm::vec3(0.0f), glm::vec3(0.5f)), geomtest::CubeMesh24(0.5f)})
        {
            // The sums 30, 55 and 135 differ, so the trace identifies the rotation.
            SCOPED_TRACE(rotation.x + rotation.y + rotation.z);
            const FittedVolumes f = FitAll(geomtest::Rotated(cube, rotation));
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(f.obb.m_ModelHalfExtents[k], 0.5f, 1e-4f) << "axis " << k;
            EXPECT_NEAR(glm::length(f.obb.m_Center), 0.0f, 1e-5f);
        }
}

TEST(BVFitting, DegenerateMeshes)
{
    // No vertices: the box of nothing, and a zero oriented box in the identity frame.
    {
        const std::vector<Vertex> none;
        AABB aabb;
        aabb.FitToVertices(none);
        EXPECT_EQ(aabb.m_Center, glm::vec3(0.0f));
        // Negative half extents make |p - centre| <= half fail for every point; zero extents would
        // still contain the origin.
        EXPECT_EQ(aabb.m_HalfExtents, glm::vec3(-FLT_MAX));
        OBB obb;
        // Starts away from zero to prove that the fit writes the centre even without vertices.
        glm::vec3 centre(9.0f);
        obb.FitToVertices(none, centre);
        EXPECT_EQ(centre, glm::vec3(0.0f));
        EXPECT_EQ(obb.m_ModelHalfExtents, glm::vec3(0.0f));
        EXPECT_EQ(obb.m_ModelAxes[1], glm::vec3(0, 1, 0));
        BS sphere;
        // A stale radius shows that the call starts afresh instead of growing the old sphere.
        sphere.m_Radius = 5.0f;
        sphere.GrowToContain(none, 0);
        EXPECT_EQ(sphere.m_Radius, 0.0f);
    }
    // All vertices equal: a point box in the identity frame.
    {
        const FittedVolumes f = FitAll({{4, -2, 1}, {4, -2, 1}, {4, -2, 1}});
        EXPECT_EQ(f.obb.m_Center, glm::vec3(4, -2, 1));
        EXPECT_EQ(f.obb.m_ModelHalfExtents, glm::vec3(0.0f));
        EXPECT_EQ(f.obb.m_ModelAxes[0], glm::vec3(1, 0, 0));
    }
    // Collinear: the first axis runs along the line, the box has no thickness across it.
    {
        // The end points are 2 * sqrt(2) apart, hence a half length of sqrt(2) about (1, 1, 0).
        // The inner points must not shift that centre.
        const FittedVolumes f = FitAll({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {0.5f, 0.5f, 0}, {1.5f, 1.5f, 0}});
        const glm::vec3 along = glm::normalize(glm::vec3(1, 1, 0));
        // The axis may run either way along the line, so only the size of the dot product counts.
        EXPECT_NEAR(std::fabs(glm::dot(f.obb.m_ModelAxes[0], along)), 1.0f, 1e-5f);
        EXPECT_NEAR(f.obb.m_ModelHalfExtents[0], std::sqrt(2.0f), 1e-5f);
        EXPECT_NEAR(f.obb.m_ModelHalfExtents[1], 0.0f, 1e-5f);
        EXPECT_NEAR(f.obb.m_ModelHalfExtents[2], 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(f.obb.m_Center - glm::vec3(1, 1, 0)), 0.0f, 1e-5f);
    }
}

TEST(BVFitting, RitterSphere)
{
    // In the second case the seed has centre (1, 0, 0) and radius 1, and the third vertex is 1.5
    // away: the radius becomes (1 + 1.5) / 2 = 1.25 and the centre moves 0.25 towards it. In the
    // third, the z pair is 6 apart and the x pair about 3.16.
    const struct
    {
        std::vector<glm::vec3> points;
        glm::vec3 centre;
        float radius;
    } cases[] = {
        {{{0, 0, 0}, {2, 0, 0}}, {1, 0, 0}, 1.0f},
        // The x pair seeds the sphere; the third vertex grows it.
        {{{0, 0, 0}, {2, 0, 0}, {1, 0, 1.5f}}, {1, 0, 0.25f}, 1.25f},
        // The z pair is farther apart than the x pair and wins.
        {{{0, 0, -3}, {1, 0, 0}, {0, 0, 3}}, {0, 0, 0}, 3.0f},
    };
    for (const auto& c : cases)
    {
        BS s;
        const std::vector<Vertex> v = ToVertices(c.points);
        s.GrowToContain(v, v.size());
        EXPECT_NEAR(glm::length(s.m_Center - c.centre), 0.0f, 1e-6f);
        EXPECT_NEAR(s.m_Radius, c.radius, 1e-6f);
    }
}
