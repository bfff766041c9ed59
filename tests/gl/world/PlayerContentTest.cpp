// The player's model and texture as the game loads them: one mesh the size of the player's box, and a texture.
#include "engine/Model.h"
#include "engine/ModelMgr.h"
#include "engine/Texture.h"
#include "engine/TextureMgr.h"
#include "support/SourceDir.h"
#include "world/ModelVolumes.h"

#include <gtest/gtest.h>

using namespace ZENDAR;

namespace
{

// Loads the player's model and texture through the same managers and list files as the game, and
// checks that the mesh fits a box of 0.5 by 1 by 0.5 centred on the origin and that the texture
// exists in OpenGL.
TEST(PlayerContent, ModelIsOneMeshTheSizeOfThePlayersBoxAndItsTextureLoads)
{
    // Comes first because the list files are given by relative paths.
    fixture::InSourceDir root;
    ASSERT_TRUE(root.Ok());
    testing::internal::CaptureStdout();
    ModelMgr& models = ModelMgr::Instance();
    ASSERT_TRUE(models.LoadModels("Resources\\Config\\ModelFileList_NonPrimitives.txt"));
    TextureMgr& textures = TextureMgr::Instance();
    textures.LoadTextureList("Resources\\Config\\TextureDemandList.txt");
    testing::internal::GetCapturedStdout();
    const Model* model = models.GetModel("MODEL_PLAYER");
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->m_Loaded);
    EXPECT_GT(model->m_VertexCount, 100);
    const AABB& box = VolumesOf(*model).m_AABB;
    // Half extents, so 0.25 stands for a full width of 0.5.
    EXPECT_NEAR(box.m_HalfExtents.x, 0.25f, 0.01f);
    EXPECT_NEAR(box.m_HalfExtents.y, 0.5f, 0.01f);
    EXPECT_NEAR(box.m_HalfExtents.z, 0.25f, 0.01f);
    EXPECT_NEAR(glm::length(box.m_Center), 0.0f, 0.01f);
    const Texture* texture = textures.GetTexture("TEX_PLAYER");
    ASSERT_NE(texture, nullptr);
    // OpenGL never hands out 0 as a generated texture name, so a nonzero value shows one was
    // created.
    EXPECT_NE(texture->m_Name, 0u);
}

} // namespace
