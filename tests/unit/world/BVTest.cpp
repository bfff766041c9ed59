#include "GeometryFixtures.h"

#include <gtest/gtest.h>

#include <random>

using namespace ZENDAR;

namespace
{
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tol = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
} // namespace

TEST(BV, UpdatesUnderTransform)
{
    AABB modelBox;
    modelBox.m_BVType = BVTYPE_AABB;
    modelBox.m_Center = {1, 0, 0};
    modelBox.m_HalfExtents = {1, 2, 3};
    BS modelSphere;
    modelSphere.m_Center = {1, 0, 0};
    modelSphere.m_Radius = 2.0f;

    const struct
    {
        glm::vec3 scale, position, rotation;
        glm::vec3 aabbCentre, aabbHalf;
        float radius;
    } cases[] = {
        // No rotation: the centre and the half extents scale per axis, mirrored axes counting positive; the
        // sphere takes the largest signed scale.
        {{2, 3, 1}, {5, 5, 5}, {0, 0, 0}, {7, 5, 5}, {2, 6, 3}, 6.0f},
        {{-4, 1, 1}, {0, 0, 0}, {0, 0, 0}, {-4, 0, 0}, {4, 2, 3}, 2.0f},
        // A quarter turn about z swaps x and y and carries the off-centre model centre onto y.
        {{1, 1, 1}, {0, 0, 0}, {0, 0, 90}, {0, 1, 0}, {2, 1, 3}, 2.0f},
        {{1, 1, 1}, {0, 0, 0}, {90, 0, 0}, {1, 0, 0}, {1, 3, 2}, 2.0f},
    };
    for (const auto& c : cases)
    {
        AABB box;
        box.m_BVType = BVTYPE_AABB;
        box.Update(c.scale, c.position, c.rotation, modelBox);
        ExpectNear(box.m_Center, c.aabbCentre);
        ExpectNear(box.m_HalfExtents, c.aabbHalf);
        EXPECT_EQ(box.m_BVType, BVTYPE_AABB);

        BS sphere;
        sphere.Update(c.scale, c.position, c.rotation, modelSphere);
        EXPECT_NEAR(sphere.m_Radius, c.radius, 1e-6f);
        ExpectNear(sphere.m_Center, c.aabbCentre);
    }
}

TEST(BV, OrientedBoxUpdate)
{
    // Negative model half extents are stored positive; a zero scale flattens the box on that axis.
    OBB box = geomtest::MakeOBB({0, 0, 0}, {-1, 2, -3}, {0, 0, 0});
    EXPECT_EQ(box.m_ModelHalfExtents, glm::vec3(1, 2, 3));
    EXPECT_EQ(box.m_HalfExtents, glm::vec3(1, 2, 3));
    box.Update({2, 0, -1}, {1, 2, 3}, {0, 90, 0});
    ExpectNear(box.m_HalfExtents, {2, 0, 3});
    ExpectNear(box.m_WorldCenter, {1, 2, 3});
    ExpectNear(box.m_Axes[0], {0, 0, -1});
    ExpectNear(box.m_Axes[2], {1, 0, 0});

    // The outline matrix carries the unit cube's corners onto the box's own corners.
    box = geomtest::MakeOBB({1, -1, 2}, {0.5f, 1, 2}, {10, 20, 30});
    box.UpdateDebugMatrix();
    std::vector<glm::vec3> corners;
    box.GetCorners(corners, box.m_WorldCenter);
    ASSERT_EQ(corners.size(), 8u);
    const glm::vec3 signs[8] = {{1, 1, 1},  {1, 1, -1},  {1, -1, -1},  {1, -1, 1},
                                {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}, {-1, -1, 1}};
    for (int c = 0; c < 8; ++c)
        ExpectNear(glm::vec3(box.m_DebugMatrix * glm::vec4(signs[c] * 0.5f, 1.0f)), corners[c]);
}

// A fitted, turned box under any scale, rotation and position encloses the model's vertices moved the same way.
TEST(BV, OrientedWorldBoxEnclosesTransformedModel)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const std::vector<glm::vec3> model = geomtest::Rotated(geomtest::CubeMesh24(0.5f), {25, 40, 5});
    OBB box;
    glm::vec3 centre;
    box.FitToVertices(geomtest::ToVertices(model), centre);
    for (int trial = 0; trial < 50; ++trial)
    {
        const glm::vec3 scale(0.2f + 2.0f * std::fabs(unit(rng)), -2.0f * unit(rng), 0.5f + unit(rng));
        const glm::vec3 rotation(180 * unit(rng), 180 * unit(rng), 180 * unit(rng));
        const glm::vec3 position(10 * unit(rng), 10 * unit(rng), 10 * unit(rng));
        box.Update(scale, position, rotation);
        glm::mat4 m;
        BuildModelMatrix(m, position, rotation, scale);
        for (const glm::vec3& p : model)
            EXPECT_TRUE(geomtest::InsideOBB(box, glm::vec3(m * glm::vec4(p, 1.0f)), 1e-4f)) << "trial " << trial;
    }
}

TEST(BV, ResetAndCopy)
{
    BS sphere;
    sphere.m_BVType = BVTYPE_SPHERE;
    sphere.m_Radius = 3.0f;
    sphere.SetDebugMesh(std::vector<Vertex>(3), {0, 1, 2}, 3, 1, 3, 7, 8, 9);

    // Copies are deep: resetting one leaves the other's mesh in place.
    BS copy = sphere;
    sphere.Reset();
    EXPECT_TRUE(sphere.m_DebugVertices.empty());
    EXPECT_TRUE(sphere.m_DebugIndices.empty());
    EXPECT_EQ(sphere.m_BVType, BVTYPE_NONE);
    EXPECT_EQ(sphere.m_Radius, 0.0f);
    EXPECT_EQ(copy.m_DebugVertices.size(), 3u);
    EXPECT_EQ(copy.m_DebugVAO, 7u);
    EXPECT_EQ(copy.m_Radius, 3.0f);

    EXPECT_EQ(OBB().m_BVType, BVTYPE_OBB);
    EXPECT_EQ(AABB().m_BVType, BVTYPE_NONE);
}
