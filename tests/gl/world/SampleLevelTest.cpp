// The sample level in a real context: it loads with its models, draws, and a pick at the screen centre finds the
// object placed there.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GLUTWindow.h"
#include "engine/ModelMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/Skybox.h"
#include "engine/TextureMgr.h"
#include "platform/GLApi.h"
#include "support/SourceDir.h"
#include "world/Background.h"
#include "world/Environment.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/ObjectFactory.h"
#include "world/PHYComponent.h"
#include "world/Picking.h"
#include "world/RegisterObjectCreators.h"

#include "engine/Texture.h"
#include "engine/TransitionScreen.h"
#include "engine/UIElement.h"
#include "engine/UIRenderer.h"
#include "world/GFXComponent.h"

#include <glm/gtc/matrix_transform.hpp>

#include <memory>

using namespace ZENDAR;

namespace
{
constexpr int kWidth = 640, kHeight = 480;

class SampleLevel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Here.Ok());
        testing::internal::CaptureStdout();
        ASSERT_TRUE(ShaderMgr::Instance().LoadShaders("Resources\\Config\\ShaderFileList.txt"));
        ShaderMgr::Instance().InitMainUniforms();
        TextureMgr::Instance().LoadTextureList("Resources\\Config\\StartupTextureFileList.txt");
        TextureMgr::Instance().setDemandList("Resources\\Config\\TextureDemandList.txt");
        ASSERT_TRUE(ModelMgr::Instance().LoadModels("Resources\\Config\\ModelFileList_Primitives.txt"));
        LoadSkyboxFileList("Resources\\Config\\SkyboxFileList.txt");
        RegisterObjectCreators();
        GameObjMgr::Instance().m_CurrentLevel = 7;
        GameObjMgr::Instance().LoadBackgrounds();
        GameObjMgr::Instance().CreateAndInitGameObjects("Resources\\XML\\Levels\\SampleLevel.xml");
        m_Log = testing::internal::GetCapturedStdout();

        GLUTWindow::Instance().m_WinWidth = kWidth;
        GLUTWindow::Instance().m_WinHeight = kHeight;
        glViewport(0, 0, kWidth, kHeight);
        // Looking along -z at the crate from four units in front of it.
        Camera& camera = Camera::Instance();
        camera.m_Eye = glm::vec3(0, 1, 4);
        camera.m_Target = glm::vec3(0, 1, 0);
        camera.m_Up = glm::vec3(0, 1, 0);
        camera.m_View = glm::lookAt(camera.m_Eye, camera.m_Target, camera.m_Up);
        camera.m_Projection = glm::perspectiveFov(glm::radians(60.0f), float(kWidth), float(kHeight), 0.1f, 500.0f);
        camera.m_ViewChanged = camera.m_ProjectionChanged = true;
    }

    void TearDown() override { GameObjMgr::Instance().DeleteAll(); }

    fixture::InSourceDir m_Here;
    std::string m_Log;
};

glm::vec4 PixelAt(int x, int y)
{
    unsigned char rgba[4] = {0, 0, 0, 0};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return glm::vec4(rgba[0], rgba[1], rgba[2], rgba[3]);
}
} // namespace

TEST_F(SampleLevel, LoadsDrawsAndPicksTheObjectAtTheCentre)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    EXPECT_NE(m_Log.find("Objects init successfully."), std::string::npos);
    EXPECT_EQ(m_Log.find("names no loaded model"), std::string::npos) << m_Log;
    ASSERT_EQ(mgr.m_InteractableMap.count("Crate"), 1u);
    ASSERT_EQ(mgr.m_EnvironmentMap.count("Floor"), 1u);

    // The floor's box was fitted to its scaled model in world space.
    const OBB& floor = mgr.m_EnvironmentMap.at("Floor")->m_PHYComponent->m_BVSet->m_OBB;
    EXPECT_NEAR(floor.m_WorldCenter.y, -0.5f, 1e-4f);
    EXPECT_NEAR(floor.m_HalfExtents.x * floor.m_HalfExtents.y * floor.m_HalfExtents.z, 10.02f * 0.52f * 10.02f, 1e-2f);

    float dt = 0.0f;
    mgr.Update(&dt);
    const glm::vec4 clear(255, 0, 255, 255);
    const auto drawFrame = [&](bool sky) {
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (sky && BackgroundSettings.m_IsSkyboxOn)
            BackgroundSettings.m_Skybox.Draw();
        ShaderMgr::Instance().UseMainProgram();
        mgr.Draw();
        glFinish();
    };

    // As the level draws: the level's sky first, then the objects.
    ASSERT_EQ(mgr.m_Backgrounds.size(), 1u);
    BackgroundSettings = *mgr.m_Backgrounds[0];
    drawFrame(true);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    const glm::vec4 centre = PixelAt(kWidth / 2, kHeight / 2);
    EXPECT_NE(centre, clear);
    EXPECT_NE(PixelAt(2, kHeight - 3), clear) << "the sky fills the top corner";

    // Without the sky the top corner shows the clear colour above the floor's far edge; the crate is unchanged.
    BackgroundSettings.m_IsSkyboxOn = false;
    drawFrame(true);
    EXPECT_EQ(PixelAt(2, kHeight - 3), clear);
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2), centre);
    BackgroundSettings.m_IsSkyboxOn = true;

    EXPECT_EQ(PickObject(kWidth / 2.0f, kHeight / 2.0f, mgr.m_AllObjects), mgr.m_InteractableMap.at("Crate"));
    GameObjInst* picked = nullptr;
    PickObjectAtScreenPoint(mgr.m_InteractableMap, picked, kWidth / 2.0f, kHeight / 2.0f);
    EXPECT_EQ(picked, mgr.m_InteractableMap.at("Crate"));
    // Off to the left, above the floor, nothing.
    EXPECT_EQ(PickObject(5.0f, 5.0f, mgr.m_AllObjects), nullptr);

    // The level's end releases the sky it built, once; the program-wide copy only shared it.
    const GLuint texture = BackgroundSettings.m_Skybox.m_CubeTexture;
    EXPECT_TRUE(glIsTexture(texture));
    mgr.DeleteAll();
    EXPECT_FALSE(glIsTexture(texture));
    EXPECT_TRUE(mgr.m_Backgrounds.empty());
}

// An object made in the editor stands one unit in front of the eye, as a brushed-metal cube.
TEST_F(SampleLevel, EditorObjectStartsInFrontOfTheCamera)
{
    std::unique_ptr<GameObjInst> prop(ObjectFactory::Instance().Create("Prop"));
    testing::internal::CaptureStdout();
    prop->Init();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(prop->m_IsAlive);
    EXPECT_NEAR(glm::length(prop->m_PHYComponent->m_Position - glm::vec3(0, 1, 3)), 0.0f, 1e-5f);
    ASSERT_NE(prop->m_GFXComponent->m_Model, nullptr);
    ASSERT_NE(prop->m_GFXComponent->m_Texture, nullptr);
    EXPECT_NE(prop->m_GFXComponent->m_Texture->m_Name, 0u);
    EXPECT_NEAR(prop->m_PHYComponent->m_BVSet->m_OBB.m_HalfExtents.x, 0.02f, 1e-6f);
}

// Overlays fade in over their duration, are replaced when shown again under the same name, and leave (image and
// all) at the end of the update in which their fade-out ends.
TEST_F(SampleLevel, OverlaysFadeInAndOut)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    UIRenderer& ui = UIRenderer::Instance();
    const size_t elements = ui.m_elements.size();
    testing::internal::CaptureStdout();
    mgr.ShowOverlay("Hint", "TEX_CHECKER", 2.0f, 160, 120);
    mgr.ShowOverlay("Hint", "TEX_CHECKER", 2.0f, 320, 240);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(mgr.m_Overlays.size(), 1u);
    EXPECT_EQ(ui.m_elements.size(), elements + 1);
    TransitionScreen& overlay = *mgr.m_Overlays.at("Hint");
    EXPECT_EQ(overlay.m_position, glm::vec3(0.0f));
    const Texture& checker = *TextureMgr::Instance().GetTexture("TEX_CHECKER");
    EXPECT_FLOAT_EQ(overlay.m_scale.x, checker.m_Width / float(kWidth));

    float second = 1.0f;
    EXPECT_EQ(overlay.m_element->m_alpha, 0.0f);
    mgr.Update(&second);
    EXPECT_FLOAT_EQ(overlay.m_element->m_alpha, 0.5f);
    mgr.Update(&second);
    EXPECT_FLOAT_EQ(overlay.m_element->m_alpha, 1.0f);

    mgr.HideOverlay("Hint");
    mgr.Update(&second);
    ASSERT_EQ(mgr.m_Overlays.count("Hint"), 1u);
    EXPECT_FLOAT_EQ(overlay.m_element->m_alpha, 0.5f);
    mgr.Update(&second);
    EXPECT_EQ(mgr.m_Overlays.count("Hint"), 0u);
    EXPECT_EQ(ui.m_elements.size(), elements);

    // The level's end takes every overlay, whatever its fade.
    testing::internal::CaptureStdout();
    mgr.ShowOverlay("Left", "TEX_CHECKER", 1.0f, 0, 0);
    testing::internal::GetCapturedStdout();
    mgr.DeleteAll();
    EXPECT_TRUE(mgr.m_Overlays.empty());
    EXPECT_EQ(ui.m_elements.size(), elements);
}
