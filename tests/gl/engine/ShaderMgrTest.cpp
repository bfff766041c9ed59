/*
 * Loads shader lists through the shared ShaderMgr and checks which programs result, what is
 * reported on stderr and whether the main program can be used. The first test takes the game's own
 * list and looks up, in the linked programs, the uniform and attribute names the drawing code
 * depends on. The second runs a table of faulty lists, releasing everything before each one
 * because programs stay in the shared instance. In both, LoadShaders comes before
 * InitMainUniforms, which needs the main program that loading made.
 */
#include <gtest/gtest.h>

#include "engine/ShaderMgr.h"
#include "support/SourceDir.h"
#include "support/TGAFixture.h"

#include <string>
#include <vector>

using ZENDAR::ShaderMgr;
using ZENDAR::ShaderProgram;

namespace
{
// OpenGL returns -1 for a uniform that is declared but does not affect the output, as well as for
// an unknown name. A pass therefore means the linked program really uses the name.
void ExpectActiveUniforms(GLuint program, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        EXPECT_NE(glGetUniformLocation(program, name.c_str()), -1) << name;
}

std::vector<std::string> MainProgramUniforms()
{
    std::vector<std::string> names = {"modelWorldMat", "projMat", "viewMat", "texColor", "alphaBlendingVal",
                                      "silhouetteShader", "SilhouetteCol", "SilhouetteSize", "camPos", "ambient",
                                      "numPointLights", "numSpotLights"};
    // The first and the last element of each light array: a light table of any size up to the array finds them.
    for (int i : {0, 15})
    {
        // Members of a struct array have no common location, so each one is looked up by its full
        // path, for example "pointLight[15].lightPos".
        const std::string p = "pointLight[" + std::to_string(i) + "].";
        for (const char* m : {"lightPos", "specularShininess", "specular", "diffuse", "lightColor", "lightType"})
            names.push_back(p + m);
        const std::string s = "spotLight[" + std::to_string(i) + "].";
        for (const char* m : {"lightPos", "lightColor", "lightType", "ambientIntensity", "diffuseIntensity",
                              "specularIntensity", "spotDirection", "cutOff", "Atten.constant", "Atten.linear",
                              "Atten.exp"})
            names.push_back(s + m);
    }
    for (const char* m : {"lightColor", "lightType", "lightDirection", "ambientIntensity", "diffuseIntensity",
                          "specularIntensity"})
        names.push_back(std::string("directionalLight.") + m);
    return names;
}
} // namespace

TEST(ShaderMgr, EveryGameProgramLinksWithTheUniformsItsUsersLookUp)
{
    fixture::InSourceDir here;
    ASSERT_TRUE(here.Ok());
    // The whole of stderr has to stay empty, so even a complaint that does not stop the linking
    // fails the test.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(ShaderMgr::Instance().LoadShaders("Resources\\Config\\ShaderFileList.txt"));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "");
    ShaderMgr::Instance().InitMainUniforms();

    for (int key = 0; key < 4; ++key)
    {
        ShaderProgram* p = ShaderMgr::Instance().GetProgram(key);
        ASSERT_NE(p, nullptr) << key;
        EXPECT_TRUE(p->linked) << key;
    }
    EXPECT_EQ(ShaderMgr::Instance().GetProgram(4), nullptr);
    EXPECT_EQ(ShaderMgr::Instance().GetMainProgram(), ShaderMgr::Instance().GetProgram(0));

    ExpectActiveUniforms(ShaderMgr::Instance().GetProgram(ShaderMgr::MAIN)->program, MainProgramUniforms());
    ExpectActiveUniforms(ShaderMgr::Instance().GetProgram(ShaderMgr::SKYBOX)->program, {"modelMat", "viewMat", "projMat"});
    ExpectActiveUniforms(ShaderMgr::Instance().GetProgram(ShaderMgr::UI)->program,
                         {"modelWorldMat", "projMat", "alphaBlendingVal", "gSampler"});
    const GLuint text = ShaderMgr::Instance().GetProgram(ShaderMgr::TEXT)->program;
    ExpectActiveUniforms(text, {"fontTexture", "WindowSize"});
    // Attributes follow the same rule as uniforms: -1 if the vertex shader does not use them.
    EXPECT_NE(glGetAttribLocation(text, "vertex"), -1);
    EXPECT_NE(glGetAttribLocation(text, "vertexTexture"), -1);

    for (GLint loc : {ShaderMgr::Instance().m_ModelWorldMatLoc, ShaderMgr::Instance().m_ProjMatLoc, ShaderMgr::Instance().m_ViewMatLoc,
                      ShaderMgr::Instance().m_TexColorLoc, ShaderMgr::Instance().m_AlphaBlendingValLoc, ShaderMgr::Instance().m_SilhouetteShaderLoc,
                      ShaderMgr::Instance().m_SilhouetteColLoc, ShaderMgr::Instance().m_SilhouetteSizeLoc})
        EXPECT_NE(loc, -1);
}

TEST(ShaderMgr, BadListsAndSourcesAreReportedAndLeaveNoMainProgram)
{
    TempDir dir;
    const std::string vert = dir.Write("ok.vert", std::string("#version 330\nvoid main() { gl_Position = vec4(0.0); }\n"));
    const std::string frag = dir.Write("ok.frag", std::string("#version 330\nout vec4 c; void main() { c = vec4(1.0); }\n"));
    const std::string broken = dir.Write("broken.frag", std::string("#version 330\nvoid main() { nonsense; }\n"));

    // One faulty list and its expected outcome. The programs field counts the keys that exist
    // afterwards, from 0 up, and includes entries that failed to build: the odd list has three
    // lines and gives two, the pair that links as main and one for the leftover line.
    struct Case
    {
        const char* name;
        std::string list; // empty name: no list file at all
        bool listReads;
        int programs;
        bool mainLinked;
        const char* errorText;
    } cases[] = {
        {"missing list", "", false, 0, false, "unable to read the shader list"},
        {"empty list", "\n", true, 1, false, "Vertex/Fragment Shader File not found"},
        {"odd list", vert + "\n" + frag + "\n" + vert + "\n", true, 2, true, "odd number of lines"},
        {"missing source", dir.Path("none.vert") + "\n" + frag + "\n", true, 1, false,
         "Vertex/Fragment Shader File not found"},
        {"compile error", vert + "\r\n" + broken + "\r\n", true, 1, false, "did not compile"},
        // Each file is built as the stage its kind names, so two lines swapped still make the program.
        {"swapped lines", frag + "\n" + vert + "\n", true, 1, true, ""},
        {"a line missing: two of one stage", vert + "\n" + vert + "\n", true, 1, false, "out of step"},
        {"a file of no stage", vert + "\n" + dir.Write("notes.txt", std::string("x")) + "\n", true, 1, false,
         "out of step"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this, programs of the previous case would still answer to their keys and hide a
        // failed load.
        ShaderMgr::Instance().ReleaseAll();
        const std::string listPath = c.list.empty() ? dir.Path("absent.txt") : dir.Write("list.txt", c.list);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        // The result tells only whether the list could be read; a list whose programs all fail
        // still gives true.
        EXPECT_EQ(ShaderMgr::Instance().LoadShaders(listPath), c.listReads);
        ShaderMgr::Instance().InitMainUniforms();
        ShaderMgr::Instance().UseMainProgram(); // must be harmless without a usable main program
        const std::string errors = testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        EXPECT_NE(errors.find(c.errorText), std::string::npos) << errors;
        for (int key = 0; key < c.programs; ++key)
            EXPECT_NE(ShaderMgr::Instance().GetProgram(key), nullptr);
        EXPECT_EQ(ShaderMgr::Instance().GetProgram(c.programs), nullptr);
        ShaderProgram* main = ShaderMgr::Instance().GetMainProgram();
        // The null test comes first because a list that cannot be read leaves no main program at
        // all.
        EXPECT_EQ(main != nullptr && main->linked, c.mainLinked);
        // A program that is left out is not made at all: nothing half-built is linked or kept.
        EXPECT_EQ(main != nullptr && main->program != 0, c.mainLinked);
        if (!c.mainLinked)
        {
            // Looking up uniforms in, or using, a program that was not made must not leave an
            // OpenGL error behind for later code to trip over.
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        }
    }
    ShaderMgr::Instance().ReleaseAll();
    // A deleted program lives on while it is current, so unbinding lets it go and leaves later
    // tests without a program in use.
    glUseProgram(0);
}
