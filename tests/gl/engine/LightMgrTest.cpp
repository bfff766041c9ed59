/*
 * Drives LightMgr with small XML files and a real GL context: lights are loaded, saved, created
 * and removed, then sent to the main shader program, and the results are read back from the
 * manager, the written file or the program itself. The manager and the two light counts are
 * global, so the fixture resets both around each test. Load must run before the lights can be
 * uploaded. Editor mode then decides the form they take: uniforms that can be queried, or
 * constants whose uniform names no longer exist in the program.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/LightMgr.h"
#include "support/RenderScene.h"
#include "support/TGAFixture.h"
#include "world/LightBody.h"
#include "world/PHYComponent.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace ZENDAR;

namespace
{
class LightMgrTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs without the
        // shaders and models it draws on.
        ASSERT_TRUE(fixture::LoadGameRenderResources());
        LightMgr::Instance() = LightMgr();
        // The counts are globals outside the LightMgr object, so they are cleared by hand wherever
        // the manager is replaced.
        g_PointLightCount = g_SpotLightCount = 0;
    }
    void TearDown() override
    {
        LightMgr::Instance() = LightMgr();
        g_PointLightCount = g_SpotLightCount = 0;
        Application::m_EditorMode = false;
    }

    // Loads quietly and gives what was printed.
    std::string Load(const std::string& path)
    {
        testing::internal::CaptureStdout();
        // The result goes into a member because the return value is the printed text; callers
        // check loaded right after the call, before another Load overwrites it.
        loaded = LightMgr::Instance().LoadLightsFromFile(path);
        return testing::internal::GetCapturedStdout();
    }

    GLint Uniform(const char* name) const
    {
        // If the program has no such uniform, the location is -1 and glGetUniformiv raises a GL
        // error without writing. The odd start value then comes back and cannot pass for a light
        // count or type.
        GLint value = -12345;
        const GLuint main = ShaderMgr::Instance().MainProgramName();
        glGetUniformiv(main, glGetUniformLocation(main, name), &value);
        return value;
    }

    glm::vec3 UniformVec(const char* name) const
    {
        // As in Uniform, a missing name leaves the start value, here (-1, -1, -1), so no expected
        // vector in these tests may equal it. GL writes the three floats through the address of x.
        glm::vec3 v(-1.0f);
        const GLuint main = ShaderMgr::Instance().MainProgramName();
        glGetUniformfv(main, glGetUniformLocation(main, name), &v.x);
        return v;
    }

    TempDir dir;
    bool loaded = false;
};

// Each line covers one case: two lights share the name "Lamp" but differ in every value, so it
// shows which one was kept; "Second lamp" and "1st spot" cannot be element names; type 3 makes no
// light. What should remain is two point lights, one spot light and one directional light.
const char* kTwoLevelsOfLights = R"(<Global_Ambient AmbientX="0.1" AmbientY="0.2" AmbientZ="0.3"/>
<A LightType="0" LightID="Lamp" LightColorX="1" LightColorY="0.5" LightColorZ="0.25" SpecularX="0.5" SpecularY="0.5" SpecularZ="0.5" DiffuseX="1" DiffuseY="1" DiffuseZ="1" SpecularPower="8" PosX="1" PosY="2" PosZ="3"/>
<B LightType="0" LightID="Lamp" LightColorX="9" LightColorY="9" LightColorZ="9" SpecularX="0" SpecularY="0" SpecularZ="0" DiffuseX="0" DiffuseY="0" DiffuseZ="0" SpecularPower="0" PosX="0" PosY="0" PosZ="0"/>
<C LightType="0" LightID="Second lamp" LightColorX="0" LightColorY="1" LightColorZ="0" SpecularX="0" SpecularY="0" SpecularZ="0" DiffuseX="1" DiffuseY="1" DiffuseZ="1" SpecularPower="4" PosX="-1" PosY="0" PosZ="0"/>
<D LightType="1" LightID="1st spot" LightColorX="0.5" LightColorY="0.5" LightColorZ="1" LightDirectionX="0" LightDirectionY="-1" LightDirectionZ="0" CutoffAngle="0.5" AmbientIntensity="0.1" DiffuseIntensity="0.9" SpecularIntensity="0.3" AttenuationConstant="1" AttenuationLinear="0.1" AttenuationExp="0.01" PosX="0" PosY="4" PosZ="0"/>
<E LightType="3" LightID="Nothing"/>
<F LightType="2" LightID="Sun" LightColorX="1" LightColorY="1" LightColorZ="0.9" LightDirectionX="0" LightDirectionY="-1" LightDirectionZ="0.5" AmbientIntensity="0.05" DiffuseIntensity="0.8" SpecularIntensity="0.1"/>
)";
} // namespace

TEST_F(LightMgrTest, FileRoundTripKeepsEveryLightAndValue)
{
    const std::string first = dir.Write("lights.xml", std::string(kTwoLevelsOfLights));
    const std::string out = Load(first);
    ASSERT_TRUE(loaded);
    EXPECT_NE(out.find("Lights loaded successfully."), std::string::npos);
    EXPECT_NE(out.find("\"Lamp\" is already loaded"), std::string::npos);
    LightMgr& lights = LightMgr::Instance();
    ASSERT_EQ(lights.m_PointLights.size(), 2u); // the later "Lamp" is skipped, the count follows what is stored
    EXPECT_EQ(g_PointLightCount, 2);
    ASSERT_EQ(lights.m_SpotLights.size(), 1u);
    ASSERT_TRUE(lights.m_DirectionalLight);

    // Names that are not XML names ("Second lamp", "1st spot") still save as a file that reads back.
    const std::string second = dir.Path("saved.xml");
    ASSERT_TRUE(lights.SaveLightsToFile(second));
    // Moving the manager out keeps the first set of lights alive for comparison. The fresh one
    // below starts empty, so names from the saved file do not meet lights already loaded.
    LightMgr before = std::move(lights);
    lights = LightMgr();
    g_PointLightCount = g_SpotLightCount = 0;
    Load(second);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(lights.m_GlobalAmbient, glm::vec3(0.1f, 0.2f, 0.3f));
    ASSERT_EQ(lights.m_PointLights.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        const PointLight& a = *before.m_PointLights[i];
        const PointLight& b = *lights.m_PointLights[i];
        EXPECT_EQ(a.m_Name, b.m_Name);
        // Values are compared exactly, not nearly: the text written for a float has to read back
        // as the same float, or each save in the editor would shift the lights a little.
        EXPECT_EQ(a.m_Color, b.m_Color);
        EXPECT_EQ(a.m_Specular, b.m_Specular);
        EXPECT_EQ(a.m_Diffuse, b.m_Diffuse);
        EXPECT_EQ(a.m_SpecularPower, b.m_SpecularPower);
        EXPECT_EQ(a.m_Position, b.m_Position);
        ASSERT_NE(BodyOf(b), nullptr);
        // The light and its physics body each store a position, and loading has to set both to the
        // same place.
        EXPECT_EQ(BodyOf(b)->m_Position, b.m_Position);
    }
    ASSERT_EQ(lights.m_SpotLights.size(), 1u);
    const SpotLight& s = *lights.m_SpotLights[0];
    EXPECT_EQ(s.m_Name, "1st spot");
    EXPECT_EQ(s.m_CutOff, 0.5f);
    EXPECT_EQ(s.m_AttenExp, 0.01f);
    EXPECT_EQ(s.m_Direction, glm::vec3(0, -1, 0));
    EXPECT_EQ(lights.m_DirectionalLight->m_Name, "Sun");
    EXPECT_EQ(lights.m_DirectionalLight->m_Direction, glm::vec3(0, -1, 0.5f));
    EXPECT_EQ(lights.m_DirectionalLight->m_SpecularIntensity, 0.1f);

    // The written file: the ambient first, then point, spot and directional elements, type and name first.
    std::ifstream in(second);
    std::stringstream text;
    text << in.rdbuf();
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // file begins with the ambient element.
    EXPECT_EQ(text.str().rfind("<Global_Ambient AmbientX=\"0.1\"", 0), 0u) << text.str();
    // The element was <A in the source file; on saving, the tag is taken from the light's name
    // instead.
    EXPECT_NE(text.str().find("<Lamp LightType=\"0\" LightID=\"Lamp\" LightColorX=\"1\""), std::string::npos);
    EXPECT_NE(text.str().find("CutoffAngle=\"0.5\""), std::string::npos);
}

TEST_F(LightMgrTest, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    LightMgr& lights = LightMgr::Instance();
    Load(dir.Write("lights.xml", std::string(kTwoLevelsOfLights)));
    const std::string target = dir.Write("level.xml", std::string("<Global_Ambient AmbientX=\"1\"/>"));
    // The new file cannot be made beside the old one: a folder holds its name.
    const std::string partial = target + ".tmp" + std::to_string(getpid());
    ASSERT_EQ(mkdir(partial.c_str(), 0755), 0);
    // A folder inside the blocking folder keeps it from being empty, so it cannot simply be
    // removed or replaced by a file.
    ASSERT_EQ(mkdir((partial + "/x").c_str(), 0755), 0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(lights.SaveLightsToFile(target));
    // The second failure is of another kind: the parent folder does not exist, so there is nowhere
    // to write at all.
    EXPECT_FALSE(lights.SaveLightsToFile(dir.Path("no/such/folder/lights.xml")));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unable to save"), std::string::npos);
    std::ifstream in(target);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "<Global_Ambient AmbientX=\"1\"/>");
}

// In the editor the lights go up as uniforms every frame.
TEST_F(LightMgrTest, UniformsGoToTheMainProgramAndNoPhantomLightSurvives)
{
    Application::m_EditorMode = true;
    LightMgr& lights = LightMgr::Instance();
    Load(dir.Write("lights.xml", std::string(kTwoLevelsOfLights)));
    // Another program is current when the lights are uploaded: they still reach the main program.
    const GLuint sky = ShaderMgr::Instance().GetProgram(ShaderMgr::SKYBOX)->program;
    glUseProgram(sky);
    lights.UploadLights(glm::vec3(5, 6, 7));
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    // UploadLights has to leave the caller's program current, otherwise the next sky draw would
    // run with the wrong shader.
    EXPECT_EQ(GLuint(current), sky);
    EXPECT_EQ(Uniform("numPointLights"), 2);
    EXPECT_EQ(Uniform("numSpotLights"), 1);
    EXPECT_EQ(Uniform("directionalLight.lightType"), 2);
    EXPECT_EQ(UniformVec("camPos"), glm::vec3(5, 6, 7));
    EXPECT_EQ(UniformVec("pointLight[0].lightPos"), glm::vec3(1, 2, 3));
    EXPECT_EQ(UniformVec("spotLight[0].lightPos"), glm::vec3(0, 4, 0));

    // The next level has one point light and no spot light: the counts follow what is stored.
    lights.DeleteAllLight();
    EXPECT_EQ(g_PointLightCount, 0);
    EXPECT_EQ(g_SpotLightCount, 0);
    // Uniforms keep their values until they are written again, so an update with no lights still
    // has to send the zeros; otherwise the 2 and 1 from the previous level would go on lighting
    // the scene.
    lights.Update(glm::vec3(0));
    EXPECT_EQ(Uniform("numPointLights"), 0);
    EXPECT_EQ(Uniform("numSpotLights"), 0);
    Load(dir.Write("next.xml", std::string("<Ambient AmbientX=\"0\" AmbientY=\"0\" AmbientZ=\"0\"/>\n"
                                           "<P LightType=\"0\" LightID=\"Only\" PosX=\"9\" PosY=\"9\" PosZ=\"9\"/>\n")));
    lights.Update(glm::vec3(0));
    EXPECT_EQ(Uniform("numPointLights"), 1);
    EXPECT_EQ(UniformVec("pointLight[0].lightPos"), glm::vec3(9, 9, 9));
    EXPECT_EQ(Uniform("numSpotLights"), 0);
    // The current program is GL state shared with later tests, so none is left bound.
    glUseProgram(0);
}

TEST_F(LightMgrTest, MoreLightsThanTheShaderHoldsAreNotAnnounced)
{
    Application::m_EditorMode = true;
    std::string file = "<Ambient AmbientX=\"0\" AmbientY=\"0\" AmbientZ=\"0\"/>\n";
    // Names P0 to P19 are all different, so none is skipped as a duplicate and all 20 are stored.
    for (int i = 0; i < 20; ++i)
        file += "<P LightType=\"0\" LightID=\"P" + std::to_string(i) + "\"/>\n";
    Load(dir.Write("many.xml", file));
    LightMgr::Instance().Update(glm::vec3(0));
    EXPECT_EQ(LightMgr::Instance().m_PointLights.size(), 20u);
    // The manager keeps all 20 lights but announces 16; a larger count would send the shader's
    // loop past the end of its light array.
    EXPECT_EQ(Uniform("numPointLights"), 16);
}

// While the level plays, the program holds the lights as constants and only the viewer goes up; a value GLSL cannot
// write (NaN) has them go up as uniforms instead, and the editor takes the uniforms back.
TEST_F(LightMgrTest, OutsideTheEditorTheProgramHoldsTheLightsUnlessAValueHasNoLiteral)
{
    LightMgr& lights = LightMgr::Instance();
    Load(dir.Write("lights.xml", std::string(kTwoLevelsOfLights)));
    const GLuint main = ShaderMgr::Instance().MainProgramName();
    // A light written into the shader as a constant is no longer an active uniform, so its
    // location is -1. Asking for the location raises no GL error, unlike reading a missing
    // uniform, which matters for the glGetError check at the end.
    const auto has = [main](const char* name) { return glGetUniformLocation(main, name) != -1; };
    lights.Update(glm::vec3(5, 6, 7));
    EXPECT_EQ(UniformVec("camPos"), glm::vec3(5, 6, 7));
    for (const char* name : {"numPointLights", "pointLight[0].lightPos", "spotLight[0].cutOff",
                             "directionalLight.lightType", "ambient"})
        EXPECT_FALSE(has(name)) << name;

    // One bad component in the second light is enough to switch all the lights to uniforms, the
    // first one included.
    lights.m_PointLights[1]->m_Color.y = std::nanf("");
    lights.Update(glm::vec3(0));
    EXPECT_EQ(Uniform("numPointLights"), 2);
    EXPECT_EQ(UniformVec("pointLight[0].lightPos"), glm::vec3(1, 2, 3));

    // With a finite value back, the next Update returns to constants without a reload.
    lights.m_PointLights[1]->m_Color.y = 1.0f;
    lights.Update(glm::vec3(0));
    EXPECT_FALSE(has("pointLight[0].lightPos"));
    Application::m_EditorMode = true;
    lights.Update(glm::vec3(0));
    EXPECT_EQ(UniformVec("pointLight[0].lightPos"), glm::vec3(1, 2, 3));
    // The program is rebuilt several times here but keeps its GL name, which is why main, fetched
    // at the start, stays valid for the queries above.
    EXPECT_EQ(ShaderMgr::Instance().MainProgramName(), main);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(LightMgrTest, CreatedLightsGetFreeNamesAndRemovalKeepsTheLastOne)
{
    LightMgr& lights = LightMgr::Instance();
    Load(dir.Write("lights.xml", std::string("<Ambient/>\n<P LightType=\"0\" LightID=\"PointLight_1\"/>\n")));
    testing::internal::CaptureStdout();
    PointLight* made = lights.CreatePointLight({1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, 8.0f, "PointLight_");
    SpotLight* spot = lights.CreateSpotLight({0, 3, 0}, {1, 1, 1}, {0, -1, 0}, 60.0f, 0, 1, 0, 1, 0, 0, "SpotLight_");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Created new Point Light!\nCreated new Spot Light!\n");
    ASSERT_NE(made, nullptr);
    // Numbers do not fill the lowest gap: 0 is unused here, yet the new light gets 2.
    EXPECT_EQ(made->m_Name, "PointLight_2"); // "PointLight_1" is taken
    EXPECT_EQ(lights.FindPointLight("PointLight_2"), made);
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->m_Name, "SpotLight_0");
    // The angle is given in degrees and stored as its cosine: cos 60 = 0.5. CutoffAngle in the
    // files already holds the stored value, so 0.5 there loads as 0.5.
    EXPECT_NEAR(spot->m_CutOff, 0.5f, 1e-6f);

    lights.RemovePointLight("PointLight_1");
    EXPECT_EQ(lights.m_PointLights.size(), 1u);
    lights.RemovePointLight("PointLight_2"); // the only one left stays
    // The last spot light is kept just as the last point light is, and a name nobody has is
    // ignored.
    lights.RemoveSpotLight("SpotLight_0");
    lights.RemovePointLight("nobody");
    EXPECT_EQ(lights.m_PointLights.size(), 1u);
    EXPECT_EQ(lights.m_SpotLights.size(), 1u);
    EXPECT_EQ(g_PointLightCount, 1);
}

TEST_F(LightMgrTest, MissingOrBrokenFilesChangeNothing)
{
    // One path does not exist and the other holds a tag that is cut off; both have to fail with
    // the same message.
    for (const std::string& path : {dir.Path("missing.xml"), dir.Write("broken.xml", std::string("<Global"))})
    {
        const std::string out = Load(path);
        EXPECT_FALSE(loaded);
        EXPECT_NE(out.find("LightMgr: Unable to load XML file."), std::string::npos);
    }
    EXPECT_FALSE(LightMgr::Instance().m_LightsLoaded);
    LightMgr::Instance().Update(glm::vec3(0)); // nothing loaded: nothing uploaded, nothing drawn
}

// A value that cannot be a number is said, with its file, line and light, and reads as 0; the light still loads.
TEST_F(LightMgrTest, BadNumbersAreReportedAndReadAsZero)
{
    const std::string path = dir.Write("lights.xml", std::string(R"(<Global_Ambient AmbientX="0.1" AmbientY="dim" AmbientZ="0.3"/>
<A LightType="0" LightID="Lamp" LightColorX="1" LightColorY="1e99" LightColorZ="1" SpecularX="0" SpecularY="0" SpecularZ="0" DiffuseX="1" DiffuseY="1" DiffuseZ="1" SpecularPower="nan" PosX="1" PosY="2" PosZ="3"/>
<B LightType="spot" LightID="Typed"/>
)"));
    const std::string out = Load(path);
    ASSERT_TRUE(loaded);
    LightMgr& lights = LightMgr::Instance();
    // Only the unreadable component becomes 0; its neighbours 0.1 and 0.3 keep their values.
    EXPECT_EQ(lights.m_GlobalAmbient, glm::vec3(0.1f, 0.0f, 0.3f));
    EXPECT_NE(out.find("lights.xml line 1: <Global_Ambient> AmbientY=\"dim\" is not a number; 0 is kept."),
              std::string::npos)
        << out;
    ASSERT_EQ(lights.m_PointLights.size(), 2u); // "spot" is no type number: 0, a point light
    const PointLight& lamp = *lights.m_PointLights[0];
    // 1e99 is a well-formed number but beyond the range of a float, about 3.4e38, so it is
    // reported and read as 0 instead of becoming infinity.
    EXPECT_EQ(lamp.m_Color, glm::vec3(1.0f, 0.0f, 1.0f));
    // Number parsers commonly accept "nan", so it needs its own check; let through, it would reach
    // the lighting sums and spoil every pixel the light touches.
    EXPECT_EQ(lamp.m_SpecularPower, 0.0f);
    EXPECT_EQ(lamp.m_Position, glm::vec3(1, 2, 3));
    for (const char* said : {"line 2: <A> LightColorY=\"1e99\" is too large a number",
                             "line 2: <A> SpecularPower=\"nan\" is not a finite number",
                             "line 3: <B> LightType=\"spot\" is not a number"})
        EXPECT_NE(out.find(said), std::string::npos) << said << "\n" << out;
}
