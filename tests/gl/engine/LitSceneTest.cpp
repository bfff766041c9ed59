#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/DataSite.h"
#include "engine/LightMgr.h"
#include "engine/Skybox.h"
#include "engine/Transform.h"
#include "support/RenderScene.h"
#include "support/TGAFixture.h"
#include "world/GFXComponent.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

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

// The largest difference of a colour channel between two RGBA pictures of the same size.
int LargestDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    int largest = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            largest = std::max(largest, std::abs(int(a[i + c]) - int(b[i + c])));
    return largest;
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
        Application::m_EditorMode = false;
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

// The main program is built for the level's lights, so its loops have a fixed length, and while the level plays it
// holds the lights as constants: the picture must be the one the program that loops over the uniforms draws, every
// light of each kind included, the program must keep its name, its uniforms and the camera's matrices, and a light
// the editor adds or changes must show at once.
TEST_F(LitSceneTest, AProgramBuiltForTheLevelsLightsLightsTheSceneAsTheOneThatLoopsOverThem)
{
    TempDir dir;
    const std::string lights = dir.Write("lights.xml", std::string(
        "<Global_Ambient AmbientX=\"0.1\" AmbientY=\"0.1\" AmbientZ=\"0.12\"/>\n"
        "<Sun LightType=\"2\" LightID=\"Sun\" LightColorX=\"1\" LightColorY=\"0.9\" LightColorZ=\"0.8\" "
        "LightDirectionX=\"-0.3\" LightDirectionY=\"-0.8\" LightDirectionZ=\"-0.4\" AmbientIntensity=\"0.05\" "
        "DiffuseIntensity=\"0.4\" SpecularIntensity=\"0.3\"/>\n"
        "<P0 LightType=\"0\" LightID=\"Red\" LightColorX=\"1\" SpecularX=\"0.5\" SpecularY=\"0.5\" SpecularZ=\"0.5\" "
        "DiffuseX=\"0.8\" DiffuseY=\"0.8\" DiffuseZ=\"0.8\" SpecularPower=\"16\" PosX=\"2\" PosY=\"1\" PosZ=\"2\"/>\n"
        "<P1 LightType=\"0\" LightID=\"Green\" LightColorY=\"1\" DiffuseX=\"1\" DiffuseY=\"1\" DiffuseZ=\"1\" "
        "SpecularPower=\"8\" PosX=\"-2\" PosY=\"0\" PosZ=\"2\"/>\n"
        "<P2 LightType=\"0\" LightID=\"Blue\" LightColorZ=\"1\" DiffuseX=\"1\" DiffuseY=\"1\" DiffuseZ=\"1\" "
        "SpecularX=\"1\" SpecularY=\"1\" SpecularZ=\"1\" SpecularPower=\"32\" PosX=\"0\" PosY=\"-2\" PosZ=\"3\"/>\n"
        "<S0 LightType=\"1\" LightID=\"Spot\" LightColorX=\"1\" LightColorY=\"1\" LightDirectionX=\"0\" "
        "LightDirectionY=\"-1\" LightDirectionZ=\"-0.2\" CutoffAngle=\"0.9\" AmbientIntensity=\"0.1\" "
        "DiffuseIntensity=\"1\" SpecularIntensity=\"0.5\" AttenuationConstant=\"1\" AttenuationLinear=\"0.1\" "
        "AttenuationExp=\"0.01\" PosX=\"0\" PosY=\"3\" PosZ=\"1\"/>\n"));
    GFXComponent cube;
    testing::internal::CaptureStdout();
    cube.SetModelAndTexture("MODEL_CUBE", "TEX_WHITE");
    testing::internal::GetCapturedStdout();
    ASSERT_NE(cube.m_Model, nullptr);
    glm::mat4 model(1.0f);
    BuildModelMatrix(model, glm::vec3(0.0f), glm::vec3(20.0f, 35.0f, 0.0f), glm::vec3(1.8f));

    ShaderMgr& shaders = ShaderMgr::Instance();
    LightMgr& mgr = LightMgr::Instance();
    const auto draw = [&] {
        PlaceCamera();
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        shaders.UseMainProgram();
        mgr.Update(Camera::Instance().m_Target);
        cube.Draw(model, 1.0f, false);
        std::vector<unsigned char> pixels(size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };

    // The lights as loaded, held as constants of a program built for three point lights and one spot light.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(mgr.LoadLightsFromFile(lights));
    testing::internal::GetCapturedStdout();
    const GLuint name = shaders.MainProgramName();
    ASSERT_NE(name, 0u);
    EXPECT_EQ(glGetUniformLocation(name, "pointLight[0].lightPos"), -1) << "the lights are not constants";
    const std::vector<unsigned char> fixed = draw();

    // The same built for the counts with the lights as uniforms, as in the editor.
    Application::m_EditorMode = true;
    mgr.Update(Camera::Instance().m_Target);
    EXPECT_NE(glGetUniformLocation(name, "pointLight[2].lightPos"), -1);
    EXPECT_FALSE(shaders.FitMainProgramToLights(3, 1, -1)) << "built for these lights already";
    const std::vector<unsigned char> fitted = draw();

    // The same with the program's fragment stage as the shader list gives it, looping over the counts.
    ASSERT_TRUE(shaders.GetMainProgram()->RebuildFragmentStage(""));
    EXPECT_EQ(shaders.MainProgramName(), name);
    shaders.InitMainUniforms();
    mgr.GetUniformLocations();
    const std::vector<unsigned char> looped = draw();

    int lit = 0;
    for (size_t i = 0; i < looped.size(); i += 4)
        lit += looped[i] + looped[i + 1] + looped[i + 2] > 60 ? 1 : 0;
    EXPECT_GT(lit, kWidth * kHeight / 20) << "the cube is not lit";
    EXPECT_LE(LargestDifference(looped, fitted), 1);
    EXPECT_LE(LargestDifference(looped, fixed), 1);

    // A point light the editor adds lights the cube at once, and it lights it as it does once the level plays.
    mgr.CreatePointLight(glm::vec3(0.0f, 0.0f, 3.0f), glm::vec3(1.0f), glm::vec3(0.0f), glm::vec3(1.0f), 8.0f,
                         "Added_");
    const std::vector<unsigned char> added = draw();
    EXPECT_GT(LargestDifference(added, looped), 40);
    Application::m_EditorMode = false;
    EXPECT_LE(LargestDifference(draw(), added), 1);
    // And one it dims shows dimmed while the level plays.
    mgr.m_PointLights.back()->m_Color = glm::vec3(0.0f);
    EXPECT_LE(LargestDifference(draw(), looped), 1);
    EXPECT_EQ(shaders.MainProgramName(), name);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Point lights that share a shininess of a power of two have their highlights raised by squarings in a program built
// for it: the picture must be the one the pow over the uniform draws (lights a hair off the power of two), and a
// shininess the editor changes must show at once as it shows when loaded.
TEST_F(LitSceneTest, PointLightsSharingAPowerOfTwoShininessShineAsThePowOverTheUniformDraws)
{
    TempDir dir;
    const auto lightsAt = [&dir](float near, float side) {
        return dir.Write("lights.xml", std::string(
            "<Global_Ambient AmbientX=\"0.05\" AmbientY=\"0.05\" AmbientZ=\"0.05\"/>\n"
            "<P0 LightType=\"0\" LightID=\"Near\" LightColorX=\"1\" LightColorY=\"1\" LightColorZ=\"1\" "
            "SpecularX=\"1\" SpecularY=\"1\" SpecularZ=\"1\" DiffuseX=\"0.3\" DiffuseY=\"0.3\" DiffuseZ=\"0.3\" "
            "SpecularPower=\"") + std::to_string(near) + "\" PosX=\"0.2\" PosY=\"0.1\" PosZ=\"3\"/>\n"
            "<P1 LightType=\"0\" LightID=\"Side\" LightColorX=\"0.4\" LightColorY=\"0.6\" LightColorZ=\"1\" "
            "SpecularX=\"1\" SpecularY=\"1\" SpecularZ=\"1\" DiffuseX=\"0.3\" DiffuseY=\"0.3\" DiffuseZ=\"0.3\" "
            "SpecularPower=\"" + std::to_string(side) + "\" PosX=\"-2\" PosY=\"0.5\" PosZ=\"2\"/>\n");
    };
    GFXComponent cube;
    testing::internal::CaptureStdout();
    cube.SetModelAndTexture("MODEL_CUBE", "TEX_WHITE");
    testing::internal::GetCapturedStdout();
    ASSERT_NE(cube.m_Model, nullptr);
    glm::mat4 model(1.0f);
    BuildModelMatrix(model, glm::vec3(0.0f), glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(1.8f));

    LightMgr& mgr = LightMgr::Instance();
    const auto draw = [&] {
        PlaceCamera();
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ShaderMgr::Instance().UseMainProgram();
        mgr.Update(glm::vec3(0.0f, 0.0f, 4.0f)); // the highlights seen from the camera
        cube.Draw(model, 1.0f, false);
        std::vector<unsigned char> pixels(size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    const auto loadAndDraw = [&](float near, float side) {
        mgr = LightMgr();
        g_PointLightCount = g_SpotLightCount = 0;
        testing::internal::CaptureStdout();
        EXPECT_TRUE(mgr.LoadLightsFromFile(lightsAt(near, side)));
        testing::internal::GetCapturedStdout();
        return draw();
    };
    const auto highlighted = [](const std::vector<unsigned char>& pixels) {
        int n = 0;
        for (size_t i = 0; i < pixels.size(); i += 4)
            n += pixels[i] + pixels[i + 1] + pixels[i + 2] > 600 ? 1 : 0;
        return n;
    };

    // Shared powers of two, none (0 and 1 both raise to 1), and two that differ (each keeps its own).
    const std::vector<std::array<float, 2>> cases = {{16, 16}, {64, 64}, {2, 2}, {1, 1}, {0, 0}, {8, 8}, {16, 64}};
    for (const std::array<float, 2>& shininess : cases)
    {
        SCOPED_TRACE(testing::Message() << shininess[0] << ", " << shininess[1]);
        const std::vector<unsigned char> exact = loadAndDraw(shininess[0], shininess[1]);
        const std::vector<unsigned char> nearly =
            loadAndDraw(std::max(shininess[0], 1.0f) * 1.0001f, std::max(shininess[1], 1.0f) * 1.0001f);
        EXPECT_GT(highlighted(nearly), 20) << "no highlight to compare";
        EXPECT_LE(LargestDifference(exact, nearly), 1);
    }

    // The editor sharpens both highlights of a level loaded at 16.
    const std::vector<unsigned char> sharp = loadAndDraw(64, 64);
    const std::vector<unsigned char> soft = loadAndDraw(16, 16);
    for (const auto& light : mgr.m_PointLights)
        light->m_SpecularPower = 64.0f;
    const std::vector<unsigned char> edited = draw();
    EXPECT_LT(highlighted(sharp), highlighted(soft));
    EXPECT_LE(LargestDifference(edited, sharp), 1);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The level draws the sky after what hides whatever lies behind it and before what lets it show through: the
// picture must be the one the sky drawn first gives, opaque cube, sky around it and a half-transparent cube in front.
TEST_F(LitSceneTest, TheSkyDrawnBehindTheOpaqueSceneShowsWhatTheSkyDrawnFirstShows)
{
    TempDir dir;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(LightMgr::Instance().LoadLightsFromFile(dir.Write("sun.xml", std::string(
        "<Global_Ambient AmbientX=\"0.3\" AmbientY=\"0.3\" AmbientZ=\"0.3\"/>\n"
        "<Sun LightType=\"2\" LightID=\"Sun\" LightColorX=\"1\" LightColorY=\"1\" LightColorZ=\"1\" "
        "LightDirectionX=\"-1\" LightDirectionY=\"-0.5\" LightDirectionZ=\"0\" AmbientIntensity=\"0\" "
        "DiffuseIntensity=\"0.7\" SpecularIntensity=\"0.2\"/>\n"))));
    GFXComponent cube;
    cube.SetModelAndTexture("MODEL_CUBE", "TEX_WHITE");
    testing::internal::GetCapturedStdout();
    ASSERT_NE(cube.m_Model, nullptr);
    glm::mat4 back(1.0f), front(1.0f);
    BuildModelMatrix(back, glm::vec3(0.5f, 0.0f, -1.0f), glm::vec3(0.0f, 30.0f, 0.0f), glm::vec3(1.5f));
    BuildModelMatrix(front, glm::vec3(-0.6f, 0.2f, 1.2f), glm::vec3(10.0f, 20.0f, 0.0f), glm::vec3(0.8f));
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    const auto draw = [&](bool skyFirst) {
        PlaceCamera();
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDepthFunc(GL_LEQUAL);
        if (skyFirst)
            sky.Draw();
        ShaderMgr::Instance().UseMainProgram();
        LightMgr::Instance().Update(Camera::Instance().m_Target);
        cube.Draw(back, 1.0f, false);
        if (!skyFirst)
        {
            sky.DrawBehindScene();
            ShaderMgr::Instance().UseMainProgram();
        }
        cube.Draw(front, 0.5f, false);
        std::vector<unsigned char> pixels(size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    draw(true); // the lights' uniforms go up after the first draw, as in a level's first frame
    const std::vector<unsigned char> first = draw(true);
    const std::vector<unsigned char> behind = draw(false);
    size_t differing = 0, magenta = 0;
    for (size_t i = 0; i < first.size(); i += 4)
    {
        differing += first[i] != behind[i] || first[i + 1] != behind[i + 1] || first[i + 2] != behind[i + 2];
        magenta += behind[i] == 255 && behind[i + 1] == 0 && behind[i + 2] == 255;
    }
    EXPECT_EQ(differing, 0u);
    EXPECT_EQ(magenta, 0u) << "the clear colour shows where the sky should";
    glDisable(GL_BLEND);
    glDepthFunc(GL_LESS);
}
