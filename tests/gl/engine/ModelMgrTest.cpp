#include <gtest/gtest.h>

#include "engine/ModelMgr.h"
#include "support/SourceDir.h"
#include "support/TGAFixture.h"
#include "world/ModelVolumes.h"

#include <glm/gtc/matrix_access.hpp>

using ZENDAR::Model;
using ZENDAR::ModelMgr;

namespace
{
const std::string kFixtures = std::string(TOVALINE_FIXTURES_DIR) + "/render/";

// Every vertex lies in all three fitted volumes (with a little room for rounding).
void ExpectVolumesHoldEveryVertex(const Model& model)
{
    const ZENDAR::ModelVolumes& m = ZENDAR::VolumesOf(model);
    const float eps = 1e-4f;
    for (const ZENDAR::Vertex& v : model.m_Vertices)
    {
        const glm::vec3 p(v.position);
        EXPECT_LE(glm::distance(p, m.m_BS.m_Center), m.m_BS.m_Radius + eps);
        const glm::vec3 d = glm::abs(p - m.m_AABB.m_Center);
        EXPECT_TRUE(glm::all(glm::lessThanEqual(d, m.m_AABB.m_HalfExtents + eps)));
        for (int k = 0; k < 3; ++k)
            EXPECT_LE(std::fabs(glm::dot(p - m.m_OBB.m_Center, m.m_OBB.m_ModelAxes[k])),
                      m.m_OBB.m_ModelHalfExtents[k] + eps);
    }
}

void ExpectHalfExtents(const glm::vec3& got, const glm::vec3& want)
{
    // Order free: a fitted frame may list its axes in any order.
    glm::vec3 g = got, w = want;
    std::sort(&g[0], &g[0] + 3);
    std::sort(&w[0], &w[0] + 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(g[i], w[i], 1e-3f);
}
} // namespace

TEST(ModelMgr, PrimitivesLoadWithFittedVolumesAndOutlineMeshes)
{
    fixture::InSourceDir here;
    ASSERT_TRUE(here.Ok());
    ModelMgr& models = ModelMgr::Instance();
    models.ClearModels(); // a fresh start, whatever other tests loaded
    testing::internal::CaptureStdout();
    ASSERT_TRUE(models.LoadModels("Resources\\Config\\ModelFileList_Primitives.txt"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Models loaded successfully.\n");

    for (const char* id : {"MODEL_DSPHERE", "MODEL_DCUBE", "MODEL_BALL", "MODEL_CUBE", "MODEL_QUAD"})
    {
        SCOPED_TRACE(id);
        Model* m = models.GetModel(id);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->m_Loaded);
        EXPECT_GT(m->m_VertexCount, 0);
        EXPECT_EQ(m->m_IndexCount, 3 * m->m_FaceCount);
        EXPECT_NE(m->m_VAO, 0u);
        const bool outline = std::string(id) == "MODEL_DSPHERE" || std::string(id) == "MODEL_DCUBE";
        EXPECT_EQ(models.GetSelectableModels().count(id), outline ? 0u : 1u);
        if (!outline)
        {
            ExpectVolumesHoldEveryVertex(*m);
            const ZENDAR::ModelVolumes& volumes = ZENDAR::VolumesOf(*m);
            EXPECT_EQ(volumes.m_BS.m_DebugVAO, models.GetModel("MODEL_DSPHERE")->m_VAO);
            EXPECT_EQ(volumes.m_AABB.m_DebugVAO, models.GetModel("MODEL_DCUBE")->m_VAO);
            EXPECT_EQ(volumes.m_OBB.m_DebugIndexCount, uint32_t(models.GetModel("MODEL_DCUBE")->m_IndexCount));
        }
    }
    // The unit cube's boxes are the cube itself; the quad is two triangles with its own normal and upright texture.
    const Model& cube = *models.GetModel("MODEL_CUBE");
    EXPECT_EQ(cube.m_VertexCount, 24);
    const ZENDAR::ModelVolumes& cubeVolumes = ZENDAR::VolumesOf(cube);
    ExpectHalfExtents(cubeVolumes.m_AABB.m_HalfExtents, glm::vec3(0.5f));
    ExpectHalfExtents(cubeVolumes.m_OBB.m_ModelHalfExtents, glm::vec3(0.5f));
    // Ritter's sphere is close to, not at, the smallest one (radius sqrt(0.75)).
    EXPECT_GE(cubeVolumes.m_BS.m_Radius, std::sqrt(0.75f) - 1e-4f);
    EXPECT_LE(cubeVolumes.m_BS.m_Radius, 1.25f * std::sqrt(0.75f));
    const Model& quad = *models.GetModel("MODEL_QUAD");
    EXPECT_EQ(quad.m_IndexCount, 6);
    for (const ZENDAR::Vertex& v : quad.m_Vertices)
    {
        EXPECT_EQ(v.normal, glm::vec4(0, 0, 1, 0));
        EXPECT_FLOAT_EQ(v.texCoord.y, v.position.y > 0 ? 0.0f : 1.0f);
    }
}

TEST(ModelMgr, RotatedCubeGetsATightOrientedBox)
{
    ModelMgr& models = ModelMgr::Instance();
    TempDir dir;
    testing::internal::CaptureStdout();
    models.LoadModels(dir.Write("list.txt", "MODEL_TEST_ROTATED " + kFixtures + "RotatedCube.obj\n"));
    testing::internal::GetCapturedStdout();
    const Model* m = models.GetModel("MODEL_TEST_ROTATED");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_VertexCount, 8);
    ExpectVolumesHoldEveryVertex(*m);
    // The oriented box finds the cube's own frame; the axis-aligned box of a turned cube is larger.
    const ZENDAR::ModelVolumes& volumes = ZENDAR::VolumesOf(*m);
    ExpectHalfExtents(volumes.m_OBB.m_ModelHalfExtents, glm::vec3(0.5f));
    EXPECT_NEAR(volumes.m_OBB.m_Center.x, 2.0f, 1e-3f);
    EXPECT_NEAR(volumes.m_OBB.m_Center.y, -1.0f, 1e-3f);
    EXPECT_NEAR(volumes.m_OBB.m_Center.z, 0.5f, 1e-3f);
    EXPECT_GT(volumes.m_AABB.m_HalfExtents.x, 0.55f);
}

TEST(ModelMgr, BadFilesMissingStreamsAndDuplicatesAreReported)
{
    ModelMgr& models = ModelMgr::Instance();
    TempDir dir;
    const std::string list = dir.Write("list.txt", "MODEL_TEST_QUAD " + kFixtures + "QuadNoNormals.obj\r\n" +
                                                       "MODEL_TEST_BAD " + kFixtures + "NotAModel.obj\r\n" +
                                                       "MODEL_TEST_MISSING " + dir.Path("none.obj") + "\n" +
                                                       "MODEL_TEST_QUAD " + kFixtures + "RotatedCube.obj\n");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(models.LoadModels(list));
    EXPECT_FALSE(models.LoadModels(dir.Path("no-list.txt")));
    const std::string out = testing::internal::GetCapturedStdout();
    // The game's words, then why: the importer's own for a file it cannot read.
    EXPECT_NE(out.find("Model: Unable to load " + kFixtures + "NotAModel.obj! ("), std::string::npos) << out;
    EXPECT_NE(out.find("Model: Unable to load " + dir.Path("none.obj") + "! (no such file)\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("MODEL_TEST_QUAD is already loaded"), std::string::npos);

    // A quad without normals or texture coordinates: two triangles, the missing streams zero, and the first
    // model of the identifier kept.
    const Model* quad = models.GetModel("MODEL_TEST_QUAD");
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->m_IndexCount, 6);
    EXPECT_EQ(quad->m_VertexCount, 4);
    for (const ZENDAR::Vertex& v : quad->m_Vertices)
    {
        EXPECT_EQ(v.normal, glm::vec4(0.0f));
        EXPECT_EQ(v.texCoord, glm::vec2(0.0f));
    }
    // Models that failed are stored empty, with nothing fitted, and are safe to draw (nothing to draw).
    for (const char* id : {"MODEL_TEST_BAD", "MODEL_TEST_MISSING"})
    {
        const Model* m = models.GetModel(id);
        ASSERT_NE(m, nullptr) << id;
        EXPECT_FALSE(m->m_Loaded);
        EXPECT_EQ(m->m_IndexCount, 0);
        EXPECT_EQ(ZENDAR::VolumesOf(*m).m_BS.m_Radius, 0.0f);
        EXPECT_EQ(ZENDAR::VolumesOf(*m).m_AABB.m_HalfExtents, glm::vec3(0.0f));
    }
    EXPECT_EQ(models.GetModel("MODEL_NEVER_LISTED"), nullptr);
}
