/*
 * Compiles the GLSL programs named in a list, keeps them in a map by pair index and rebuilds the
 * main one to suit the lights. LoadShaders fills the map; InitMainUniforms then picks key 0, looks
 * up its locations and derives the rim program from its vertex stage, so both must run before
 * anything is drawn with the main program. FitMainProgramToLights relinks that program and runs
 * InitMainUniforms again, which keeps the locations and the rim program in step. The map owns the
 * ShaderProgram objects, and m_MainProgram only points into it. ReleaseAll needs the GL context as
 * much as the building does.
 */
#include "engine/ShaderMgr.h"

#include "engine/Camera.h"
#include "engine/Utilities.h"

#include <glm/gtc/type_ptr.hpp>

#include <iostream>
#include <vector>

namespace ZENDAR
{
namespace
{
// The rim's colour and opacity as the main program's rim branch writes them.
const char* const kRimFragmentSource = R"(#version 330
uniform vec3 SilhouetteCol;
uniform float alphaBlendingVal;
out vec4 fragColor;
void main()
{
    fragColor = vec4(SilhouetteCol, alphaBlendingVal);
}
)";
// A 2D image of one colour as the UI program draws it: that colour at the image's opacity times the fade value.
const char* const kOneColourUIFragmentSource = R"(#version 330
uniform vec4 colour;
uniform float alphaBlendingVal;
out vec4 fragColor;
void main()
{
    fragColor = vec4(colour.rgb, colour.a * alphaBlendingVal);
}
)";

// A program of the vertex stage of `base` (the very vertices it places) and a fragment stage from source; 0, after
// a message naming `what`, when it cannot be built.
GLuint BuildOnVertexStage(const ShaderProgram& base, const char* fragmentSource, const char* what)
{
    const GLuint fragment = glCreateShader(GL_FRAGMENT_SHADER);
    const GLuint program = glCreateProgram();
    // The base's compiled vertex shader is attached as it is, so it must still exist here. It
    // stays the property of the base and is not deleted below.
    glAttachShader(program, base.vertexShader);
    glAttachShader(program, fragment);
    const bool built = CompileShaderStage(fragment, fragmentSource) && LinkShaderProgram(program);
    // Detaching leaves a linked program intact. It lets glDeleteShader free the fragment shader at
    // once and keeps this program from holding on to the base's vertex shader.
    glDetachShader(program, base.vertexShader);
    glDetachShader(program, fragment);
    glDeleteShader(fragment);
    if (built)
        return program;
    glDeleteProgram(program);
    std::cerr << "ShaderMgr: " << what << std::endl;
    return 0;
}
} // namespace

bool ShaderMgr::LoadShaders(const std::string& path)
{
    std::vector<std::string> lines;
    if (!ReadFileLines(path.c_str(), lines))
    {
        std::cerr << "ShaderMgr: unable to read the shader list " << path << std::endl;
        return false;
    }
    if (lines.size() % 2 != 0)
        std::cerr << "ShaderMgr: " << path << " has an odd number of lines; its last program has no fragment shader"
                  << std::endl;
    for (size_t k = 0; 2 * k < lines.size(); ++k)
    {
        auto program = std::make_unique<ShaderProgram>();
        const std::string fragment = 2 * k + 1 < lines.size() ? lines[2 * k + 1] : std::string();
        program->Compile(lines[2 * k], fragment);
        // The count test comes first because operator[] would insert a null entry for a new key,
        // which would then compare equal to a null m_MainProgram.
        if (m_Programs.count(int(k)) && m_Programs[int(k)].get() == m_MainProgram)
        {
            m_MainProgram = nullptr;
            // No real light count equals -1, so the next FitMainProgramToLights cannot mistake the
            // new program for one already fitted.
            m_FittedPointLights = m_FittedSpotLights = m_FittedShininessSquarings = -1;
        }
        // Stored even when Compile failed, so the keys keep matching the positions in the list. A
        // non-null GetProgram therefore says nothing about success: users check linked or program
        // as well.
        m_Programs[int(k)] = std::move(program);
    }
    BuildOneColourUIProgram();
    return true;
}

void ShaderMgr::BuildOneColourUIProgram()
{
    if (m_OneColourUIProgram != 0)
        glDeleteProgram(m_OneColourUIProgram);
    // Zeroed before the early return, so that a missing UI program does not leave a deleted name
    // behind.
    m_OneColourUIProgram = 0;
    const ShaderProgram* ui = GetProgram(UI);
    if (ui == nullptr || !ui->linked)
        return;
    m_OneColourUIProgram = BuildOnVertexStage(
        *ui, kOneColourUIFragmentSource, "the program for images of one colour could not be built; the UI program draws them");
}

ShaderProgram* ShaderMgr::GetProgram(int key)
{
    const auto found = m_Programs.find(key);
    return found == m_Programs.end() ? nullptr : found->second.get();
}

GLuint ShaderMgr::MainProgramName() const
{
    // A program that did not link cannot be made current; GL would raise an error on every draw of every frame.
    return m_MainProgram && m_MainProgram->linked ? m_MainProgram->program : 0;
}

void ShaderMgr::InitMainUniforms()
{
    m_MainProgram = GetProgram(MAIN);
    const GLuint program = MainProgramName();
    if (program == 0)
    {
        std::cerr << "ShaderMgr: there is no main program; 3D objects will not be drawn" << std::endl;
        // GL silently ignores uploads to location -1, so code that still sets these uniforms does
        // no harm.
        m_ModelWorldMatLoc = m_ProjMatLoc = m_ViewMatLoc = m_TexColorLoc = m_AlphaBlendingValLoc = -1;
        m_SilhouetteShaderLoc = m_SilhouetteColLoc = m_SilhouetteSizeLoc = -1;
        ReleaseRimProgram();
        return;
    }
    m_ModelWorldMatLoc = glGetUniformLocation(program, "modelWorldMat");
    m_ProjMatLoc = glGetUniformLocation(program, "projMat");
    m_ViewMatLoc = glGetUniformLocation(program, "viewMat");
    m_TexColorLoc = glGetUniformLocation(program, "texColor");
    m_AlphaBlendingValLoc = glGetUniformLocation(program, "alphaBlendingVal");
    m_SilhouetteShaderLoc = glGetUniformLocation(program, "silhouetteShader");
    m_SilhouetteColLoc = glGetUniformLocation(program, "SilhouetteCol");
    m_SilhouetteSizeLoc = glGetUniformLocation(program, "SilhouetteSize");
    BuildRimProgram();
}

void ShaderMgr::BuildRimProgram()
{
    // InitMainUniforms comes here again after each relink, so the previous rim program has to go
    // first. This also puts every rim location back to -1 in case the build fails.
    ReleaseRimProgram();
    const GLuint program = BuildOnVertexStage(*m_MainProgram, kRimFragmentSource,
                                              "the rims' own program could not be built; the main program draws them");
    if (program == 0)
        return;
    m_RimProgram = program;
    m_RimModelWorldMatLoc = glGetUniformLocation(program, "modelWorldMat");
    m_RimProjMatLoc = glGetUniformLocation(program, "projMat");
    m_RimViewMatLoc = glGetUniformLocation(program, "viewMat");
    m_RimSizeLoc = glGetUniformLocation(program, "SilhouetteSize");
    m_RimColLoc = glGetUniformLocation(program, "SilhouetteCol");
    m_RimAlphaLoc = glGetUniformLocation(program, "alphaBlendingVal");
    // The vertex stage's enlarging branch is the only way this program takes.
    GLint current = 0;
    // glUniform writes to the current program, so this one is made current for a moment and the
    // caller's is put back. The value belongs to the program and lasts until it is linked again,
    // so setting it once is enough.
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "silhouetteShader"), 1);
    glUseProgram(GLuint(current));
}

void ShaderMgr::ReleaseRimProgram()
{
    if (m_RimProgram != 0)
        glDeleteProgram(m_RimProgram);
    m_RimProgram = 0;
    m_RimModelWorldMatLoc = m_RimProjMatLoc = m_RimViewMatLoc = m_RimSizeLoc = m_RimColLoc = m_RimAlphaLoc = -1;
}

bool ShaderMgr::UseRimProgram()
{
    if (m_RimProgram == 0)
        return false;
    // Both matrices go up on every call, since the camera's change flags are consulted for the
    // main program alone. The rim program stays current afterwards, and the main one must be made
    // current again before its next draw.
    const Camera& camera = Camera::Instance();
    glUseProgram(m_RimProgram);
    glUniformMatrix4fv(m_RimProjMatLoc, 1, GL_FALSE, glm::value_ptr(camera.m_Projection));
    glUniformMatrix4fv(m_RimViewMatLoc, 1, GL_FALSE, glm::value_ptr(camera.m_View));
    return true;
}

void ShaderMgr::UseMainProgram()
{
    glEnable(GL_DEPTH_TEST);
    const GLuint program = MainProgramName();
    glUseProgram(program);
    if (program == 0)
        return;
    Camera& camera = Camera::Instance();
    // Uniforms persist in the program between frames, so an unchanged matrix can be skipped.
    // Linking resets them, which m_MatricesLost records.
    if (camera.m_ProjectionChanged || m_MatricesLost)
        glUniformMatrix4fv(m_ProjMatLoc, 1, GL_FALSE, glm::value_ptr(camera.m_Projection));
    if (camera.m_ViewChanged || m_MatricesLost)
        glUniformMatrix4fv(m_ViewMatLoc, 1, GL_FALSE, glm::value_ptr(camera.m_View));
    m_MatricesLost = false;
}

bool ShaderMgr::FitMainProgramToLights(int pointLights, int spotLights, int shininessSquarings,
                                       const std::string& fixedLights)
{
    // All four values must match for the build to be skipped. Giving false tells the caller that
    // the light uniforms it uploaded earlier still hold.
    if (MainProgramName() == 0 ||
        (pointLights == m_FittedPointLights && spotLights == m_FittedSpotLights &&
         shininessSquarings == m_FittedShininessSquarings && fixedLights == m_FittedLights))
        return false;
    std::string defines = "#define POINT_LIGHTS " + std::to_string(pointLights) + "\n#define SPOT_LIGHTS " +
                          std::to_string(spotLights) + "\n";
    if (shininessSquarings >= 0)
        defines += "#define POINT_SHININESS_SQUARINGS " + std::to_string(shininessSquarings) + "\n";
    // The declarations become the body of a macro, so they have to stay on one line: a bare
    // newline would end the macro early.
    if (!fixedLights.empty())
        defines += "#define FIXED_LIGHTS " + fixedLights + "\n";
    // The rims' program is built on the vertex stage, which stays: while it exists, the main program never draws
    // a rim and needs no branch for one.
    const bool rimsApart = m_RimProgram != 0;
    if (!m_MainProgram->RebuildFragmentStage(defines + (rimsApart ? "#define RIMS_APART\n" : "")))
        std::cerr << "ShaderMgr: the main program could not be built for " << pointLights << " point and "
                  << spotLights << " spot lights" << (fixedLights.empty() ? "" : " as constants")
                  << "; it goes on with the fragment stage it had" << std::endl;
    // Asked once for these lights, built or not: the light manager asks every frame, and a build that failed would
    // fail again.
    m_FittedPointLights = pointLights;
    m_FittedSpotLights = spotLights;
    m_FittedShininessSquarings = shininessSquarings;
    m_FittedLights = fixedLights;
    // The program may have been linked again either way: its uniforms are looked up afresh.
    InitMainUniforms();
    // InitMainUniforms has just built the rim program anew. If that failed, the main program must
    // draw the rims after all, so it is built once more without RIMS_APART, and its locations are
    // looked up a second time.
    if (rimsApart && m_RimProgram == 0 && m_MainProgram->RebuildFragmentStage(defines))
        InitMainUniforms();
    m_MatricesLost = true;
    return true;
}

int ShaderMgr::ShininessSquarings(float shininess)
{
    // The shader raises to max(shininess, 1).
    if (shininess <= 1.0f)
        return 0;
    float power = 1.0f;
    // Doubles until the value is met: for 8 the power goes 2, 4, 8 and k = 3 is returned, while 10
    // matches nothing and gives -1. Powers of two are exact in a float, so comparing with == is
    // sound.
    for (int k = 1; k <= 16; ++k)
    {
        power *= 2.0f;
        if (shininess == power)
            return k;
    }
    return -1;
}

void ShaderMgr::ReleaseAll()
{
    for (auto& pair : m_Programs)
    {
        ShaderProgram& p = *pair.second;
        // A program whose shaders did not compile has stages but no program name. The stages are
        // still deleted below, and glDeleteShader ignores a 0.
        if (p.program != 0)
        {
            glDetachShader(p.program, p.fragmentShader);
            glDetachShader(p.program, p.vertexShader);
        }
        glDeleteShader(p.fragmentShader);
        glDeleteShader(p.vertexShader);
        if (p.program != 0)
            glDeleteProgram(p.program);
    }
    // This destroys the object m_MainProgram points to, so that pointer must be cleared before
    // anyone asks for the main program again.
    m_Programs.clear();
    ReleaseRimProgram();
    if (m_OneColourUIProgram != 0)
        glDeleteProgram(m_OneColourUIProgram);
    m_OneColourUIProgram = 0;
    m_MainProgram = nullptr;
    m_FittedPointLights = m_FittedSpotLights = m_FittedShininessSquarings = -1;
    m_FittedLights.clear();
}
} // namespace ZENDAR
