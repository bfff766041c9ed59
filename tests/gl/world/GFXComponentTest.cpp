#include <gtest/gtest.h>

#include "engine/Model.h"
#include "engine/ModelMgr.h"
#include "support/RenderScene.h"
#include "world/GFXComponent.h"

#include <glm/glm.hpp>

using namespace ZENDAR;

// The game's own models as their files give them: the box every wall and floor is made of is closed, the quad is
// not, and a matrix that mirrors the box turns its winding round.
TEST(GFXComponent, TheBoxShowsOnlyItsFrontFacesUnlessMirrored)
{
    ASSERT_TRUE(fixture::LoadGameRenderResources());
    const Model* cube = ModelMgr::Instance().GetModel("MODEL_CUBE");
    const Model* quad = ModelMgr::Instance().GetModel("MODEL_QUAD");
    ASSERT_TRUE(cube != nullptr && quad != nullptr);
    EXPECT_TRUE(IsClosedAndOutward(cube->m_Vertices, cube->m_Indices));
    EXPECT_FALSE(IsClosedAndOutward(quad->m_Vertices, quad->m_Indices));

    GFXComponent box;
    box.m_Model = ModelMgr::Instance().GetModel("MODEL_CUBE");
    EXPECT_TRUE(box.ShowsOnlyFrontFaces(glm::mat4(1.0f)));
    EXPECT_TRUE(box.ShowsOnlyFrontFaces(glm::mat4(glm::vec4(3, 0, 0, 0), glm::vec4(0, 0.5f, 0, 0),
                                                  glm::vec4(0, 0, 2, 0), glm::vec4(1, 2, 3, 1))));
    EXPECT_FALSE(box.ShowsOnlyFrontFaces(glm::mat4(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0),
                                                   glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1))));
    GFXComponent flat;
    flat.m_Model = ModelMgr::Instance().GetModel("MODEL_QUAD");
    EXPECT_FALSE(flat.ShowsOnlyFrontFaces(glm::mat4(1.0f)));
}
