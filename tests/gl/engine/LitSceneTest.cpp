#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/DataSite.h"
#include "engine/LightMgr.h"
#include "engine/Skybox.h"
#include "engine/Transform.h"
#include "support/RenderScene.h"
#include "support/TGAFixture.h"
#include "world/GFXComponent.h"

#include <array>

using namespace ZENDAR;

namespace
{
constexpr int kWidth = 640;
constexpr int kHeight = 480;

std::array<int, 3> Pixel(int x, int y)
{
    unsigned char rgba[4] = {0, 0, 0, 0};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

int Brightness(const std::array<int, 3>& p)
{
    return p[0] + p[1] + p[2];
}

// The camera 4 units in front of the origin on +z, looking at it.
void PlaceCamera()
{
    Camera& camera = Camera::Instance();
    camera = Camera();
    camera.m_FOV = 60.0f;
    camera.m_Near = 0.1f;
    camera.m_Far = 2500.0f;
    camera.m_Radius = 4.0f;
    camera.UpdateView();
    camera.SetPerspective(kWidth, kHeight);
}

class LitSceneTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture::LoadGameRenderResources());
        fixture::InSourceDir here;
        LoadSkyboxFileList("Resources\\Config\\SkyboxFileList.txt");
        testing::internal::CaptureStderr();
        sky.LoadCubeMap(GetSkyboxFaces("LEVEL_DAY"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        sky.Init();
        glViewport(0, 0, kWidth, kHeight);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glEnable(GL_DEPTH_TEST);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    void TearDown() override
    {
        sky.Release();
        glDisable(GL_CULL_FACE);
        LightMgr::Instance() = LightMgr();
        g_PointLightCount = g_SpotLightCount = 0;
    }
    Skybox sky;
};
} // namespace

TEST_F(LitSceneTest, LitSideOfATexturedCubeIsBrighterThanItsShadedSideInFrontOfTheSky)
{
    TempDir dir;
    // A sun shining from +x (toward -x) and little ambient: the cube's +x side is lit, its -x side is not.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(LightMgr::Instance().LoadLightsFromFile(dir.Write("sun.xml", std::string(
        "<Global_Ambient AmbientX=\"0.1\" AmbientY=\"0.1\" AmbientZ=\"0.1\"/>\n"
        "<Sun LightType=\"2\" LightID=\"Sun\" LightColorX=\"1\" LightColorY=\"1\" LightColorZ=\"1\" "
        "LightDirectionX=\"-1\" LightDirectionY=\"0\" LightDirectionZ=\"0\" AmbientIntensity=\"0\" "
        "DiffuseIntensity=\"0.9\" SpecularIntensity=\"0\"/>\n"))));
    GFXComponent cube;
    cube.SetModelAndTexture("MODEL_CUBE", "TEX_WHITE");
    testing::internal::GetCapturedStdout();
    ASSERT_NE(cube.m_Model, nullptr);
    ASSERT_NE(cube.m_Texture, nullptr);
    glm::mat4 model(1.0f);
    BuildModelMatrix(model, glm::vec3(0.0f), glm::vec3(0.0f, 45.0f, 0.0f), glm::vec3(1.5f));

    PlaceCamera();
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f); // a colour neither the sky nor the cube has
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    sky.Draw();
    ShaderMgr::Instance().UseMainProgram();
    LightMgr::Instance().Update(Camera::Instance().m_Target);
    cube.Draw(model, 1.0f, false);
    glFinish();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // Turned 45 degrees about y, the +x side faces the right half of the picture and the -x side the left.
    const auto lit = Pixel(kWidth / 2 + 40, kHeight / 2);
    const auto shaded = Pixel(kWidth / 2 - 40, kHeight / 2);
    EXPECT_GT(Brightness(lit), Brightness(shaded) + 200) << lit[0] << " vs " << shaded[0];
    EXPECT_GT(Brightness(shaded), 0); // the ambient still shows it
    // Every corner shows the day sky: blue above the horizon, never the clear colour.
    for (const auto& corner : {Pixel(2, 2), Pixel(kWidth - 3, 2), Pixel(2, kHeight - 3), Pixel(kWidth - 3, kHeight - 3)})
    {
        EXPECT_FALSE(corner[0] == 255 && corner[1] == 0 && corner[2] == 255);
        EXPECT_GT(Brightness(corner), 100);
    }
    const auto topCorner = Pixel(2, kHeight - 3);
    EXPECT_GT(topCorner[2], topCorner[0]);
}

TEST_F(LitSceneTest, SkyDrawLeavesTheStateItFoundAndReportsMissingFaces)
{
    PlaceCamera();
    glCullFace(GL_BACK);
    glDepthFunc(GL_LESS);
    sky.Draw();
    GLint cull = 0, depth = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &cull);
    glGetIntegerv(GL_DEPTH_FUNC, &depth);
    EXPECT_EQ(cull, GL_BACK);
    EXPECT_EQ(depth, GL_LESS);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

    // One face missing and one of another size: both reported, the cube map still complete.
    TempDir dir;
    fixture::InSourceDir here;
    const std::string day = "Resources\\Textures\\Skybox\\day_";
    Skybox broken;
    testing::internal::CaptureStderr();
    {
        // The level's background says which sky it builds; the face names its file and that sky.
        const ScopedDataSite site(DescribeSky("LEVEL_DAY"));
        broken.LoadCubeMap(day + "right.png " + dir.Path("missing.png") + " " + day + "top.png " + day +
                           "bottom.png " + day + "front.png Resources\\Textures\\White.png");
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("left.png error! \"" + dir.Path("missing.png") + "\" cannot be read (asked for by sky "
                          "\"LEVEL_DAY\" of Resources/Config/SkyboxFileList.txt line 1)"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("White.png is not a 128 x 128 square"), std::string::npos);
    EXPECT_NE(broken.m_CubeTexture, 0u);
    GLint width = 0;
    glBindTexture(GL_TEXTURE_CUBE_MAP, broken.m_CubeTexture);
    glGetTexLevelParameteriv(GL_TEXTURE_CUBE_MAP_NEGATIVE_X, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 128);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    broken.Release();
    EXPECT_EQ(broken.m_CubeTexture, 0u);
}
