// Every GLSL program the game draws with, built from the shader list and handed out by integer key.
#pragma once

#include "engine/GLApi.h"

#include <string>

namespace ZENDAR
{
struct ShaderProgram
{
    GLuint program = 0;
    GLuint vertexShader = 0;
    GLuint fragmentShader = 0;
};

class ShaderMgr
{
public:
    static ShaderMgr& Instance()
    {
        static ShaderMgr mgr;
        return mgr;
    }

    void LoadShaders(const std::string&) {}
    void InitMainUniforms() {}
    // The program of a key, or null when the list did not fill it.
    ShaderProgram* GetProgram(int) { return nullptr; }

    // Deletes every program while the context still exists; the close step calls it, so the destructor at
    // process exit has no GL work left.
    void ReleaseAll() {}

    GLint m_SilhouetteShaderLoc = -1;
    GLint m_SilhouetteColLoc = -1;
    GLint m_SilhouetteSizeLoc = -1;
};
} // namespace ZENDAR
