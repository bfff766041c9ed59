// Builds the game's GLSL programs from the shader list and hands them out by key: the key of a program is the index
// of its pair of lines in the list (0 main, 1 skybox, 2 UI, 3 text and sprites). It also keeps the uniform locations
// of the main program, which draws every lit 3D object.
#pragma once

#include "engine/ShaderProgram.h"
#include "platform/GLApi.h"

#include <map>
#include <memory>
#include <string>

namespace ZENDAR
{
class ShaderMgr
{
public:
    enum Key
    {
        MAIN = 0,
        SKYBOX = 1,
        UI = 2,
        TEXT = 3,
    };

    static ShaderMgr& Instance()
    {
        static ShaderMgr mgr;
        return mgr;
    }

    // Reads the list (vertex path, fragment path, ... one per line) and builds one program per pair of lines.
    // Gives false, after a message, when the list cannot be read.
    bool LoadShaders(const std::string& path);
    // Takes key 0 as the main program and looks up its uniforms; every location is -1 without one.
    void InitMainUniforms();
    // The program of a key, or null when the list did not fill it.
    ShaderProgram* GetProgram(int key);
    ShaderProgram* GetMainProgram() const { return m_MainProgram; }
    // The main program's GL name, 0 when there is none or it did not link.
    GLuint MainProgramName() const;
    // Depth test on, the main program current, and the camera's matrices uploaded when they changed (or when the
    // program was built again since the last upload).
    void UseMainProgram();
    // Builds the main program's fragment stage again for these light counts (POINT_LIGHTS and SPOT_LIGHTS in
    // Main.frag), unless it was last asked for the same: the light loops then have a fixed length, which the
    // software renderer runs far faster. The program keeps its name; its uniforms lose their values and are looked
    // up again (the matrices go up at the next UseMainProgram, the caller uploads the lights). Gives whether the
    // uniforms were reset, which an attempt that failed does too (it says so, the program keeps the fragment stage
    // it had, and the same lights are not tried again). Without a main program it does nothing.
    // With shininessSquarings k >= 0 every point light shines at 2^k (POINT_SHININESS_SQUARINGS in Main.frag),
    // and their highlights are raised by k squarings instead of a pow over the uniform.
    // fixedLights, when not empty, is FIXED_LIGHTS in Main.frag: GLSL declarations of the lights as constants,
    // which then have no uniforms.
    bool FitMainProgramToLights(int pointLights, int spotLights, int shininessSquarings = -1,
                                const std::string& fixedLights = std::string());
    // The squarings that raise to this shininess (one of at most 1 raises to 1: none), or -1 when it is not a power
    // of two up to 2^16.
    static int ShininessSquarings(float shininess);
    // The program of the interactables' dark rims: the main program's vertex stage (the same enlarged vertices)
    // with a fragment stage that writes one colour and lights nothing, which the main program's own rim branch
    // cannot spare the software renderer (it runs both sides of a branch for every block of pixels). Makes it
    // current with the camera's matrices and gives true; false when there is none, and the caller draws the rims
    // with the main program as before. The locations below are the rim program's.
    bool UseRimProgram();
    GLint m_RimModelWorldMatLoc = -1;
    GLint m_RimSizeLoc = -1;
    GLint m_RimColLoc = -1;
    GLint m_RimAlphaLoc = -1;

    // Deletes every program while the context still exists; the close step calls it, so the destructor at
    // process exit has no GL work left.
    void ReleaseAll();

    GLint m_ModelWorldMatLoc = -1;
    GLint m_ProjMatLoc = -1;
    GLint m_ViewMatLoc = -1;
    GLint m_TexColorLoc = -1;
    GLint m_AlphaBlendingValLoc = -1;
    GLint m_SilhouetteShaderLoc = -1;
    GLint m_SilhouetteColLoc = -1;
    GLint m_SilhouetteSizeLoc = -1;

    // The UI program's vertex stage with a fragment stage that writes one colour (uniform "colour", RGBA) at its
    // opacity times "alphaBlendingVal", as the UI program draws an image whose every texel is that colour, without
    // the texture's filtering; built with the list, 0 when there is none.
    GLuint OneColourUIProgram() const { return m_OneColourUIProgram; }

private:
    void BuildOneColourUIProgram();
    GLuint m_OneColourUIProgram = 0;
    // Builds the rim program against the main program's vertex stage (again after every InitMainUniforms, so it
    // follows a main program built anew); it stays 0 when that fails.
    void BuildRimProgram();
    void ReleaseRimProgram();

    GLuint m_RimProgram = 0;
    GLint m_RimProjMatLoc = -1;
    GLint m_RimViewMatLoc = -1;
    std::map<int, std::unique_ptr<ShaderProgram>> m_Programs;
    ShaderProgram* m_MainProgram = nullptr;
    // What the main program's fragment stage was last built for; -1 while it is the one from the list.
    int m_FittedPointLights = -1;
    int m_FittedSpotLights = -1;
    int m_FittedShininessSquarings = -1;
    std::string m_FittedLights;
    bool m_MatricesLost = false;
};
} // namespace ZENDAR
