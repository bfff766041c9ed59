#include "GeometryFixtures.h"
#include "WorldFixture.h"

#include "engine/Model.h"
#include "world/Environment.h"
#include "world/GFXComponent.h"
#include "world/PHYComponent.h"

#include <algorithm>
#include <memory>

using namespace ZENDAR;

namespace
{
using EnvironmentTest = worldtest::WorldTest;

void Place(Environment& e, Model& model, const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& scale)
{
    e.m_GFXComponent->m_Model = &model;
    e.m_PHYComponent->m_Position = position;
    e.m_RotVec = rotation;
    e.m_ScaleVec = scale;
}
} // namespace

TEST_F(EnvironmentTest, ListFollowsConstructionAndLoading)
{
    auto a = std::make_unique<Environment>();
    auto b = std::make_unique<Environment>();
    auto c = std::make_unique<Environment>();
    a.reset();
    EXPECT_EQ(EnvironmentList, (std::vector<Environment*>{b.get(), c.get()}));

    // A later load under a name a live environment holds takes the earlier one out of the list.
    tinyxml2::XMLDocument doc;
    doc.Parse("<E ClassName=\"Environment\" GO_ID=\"Same\"/>");
    testing::internal::CaptureStdout();
    b->LoadClassFromXML(doc.FirstChildElement());
    c->LoadClassFromXML(doc.FirstChildElement());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(EnvironmentList, std::vector<Environment*>{c.get()});
    EXPECT_EQ(EnvironmentRegistry.at("Same"), c.get());
    c.reset();
    EXPECT_EQ(EnvironmentRegistry.count("Same"), 0u);
}

// The collision box is fitted to the model's vertices in world space: it follows a turned and scaled model,
// 0.02 larger than the tight fit, and is rebuilt per frame only while automatic update is on.
TEST_F(EnvironmentTest, BoxFollowsTheWorldVertices)
{
    const std::unique_ptr<Model> cube = geomtest::CubeModel();
    Environment e;
    Place(e, *cube, {1, 2, 3}, {0, 45, 0}, {2, 1, 4});
    e.RebuildCollision();
    const OBB& box = e.m_PHYComponent->m_BVSet->m_OBB;
    EXPECT_NEAR(glm::length(box.m_WorldCenter - glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    glm::vec3 sorted = box.m_HalfExtents;
    std::sort(&sorted[0], &sorted[0] + 3);
    EXPECT_NEAR(sorted[0], 0.52f, 1e-4f);
    EXPECT_NEAR(sorted[1], 1.02f, 1e-4f);
    EXPECT_NEAR(sorted[2], 2.02f, 1e-4f);
    EXPECT_EQ(e.m_GFXComponent->m_OBB, &box);
    for (const glm::vec3& p : geomtest::CubeMesh24(0.5f))
        EXPECT_TRUE(geomtest::InsideOBB(box, glm::vec3(e.m_ModelMatrix * glm::vec4(p, 1.0f)), 1e-4f));

    double dt = 1.0 / 60.0;
    Environment::SetAutoUpdate(false);
    e.m_PHYComponent->m_Position = glm::vec3(10, 0, 0);
    e.Update(&dt);
    EXPECT_NEAR(box.m_WorldCenter.x, 1.0f, 1e-5f);
    Environment::SetAutoUpdate(true);
    e.Update(&dt);
    EXPECT_NEAR(box.m_WorldCenter.x, 10.0f, 1e-5f);
    e.m_GFXComponent->m_Model = nullptr;
}
