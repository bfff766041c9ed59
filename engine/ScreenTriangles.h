// Window-pixel triangles with texture coordinates, kept in two buffers: what the text boxes and the sprites draw.
#pragma once

#include "platform/GLApi.h"

#include <glm/vec2.hpp>

#include <vector>

namespace ZENDAR
{
struct ShaderProgram;

// The text program and its handles, which text boxes and sprites both draw their triangles with.
struct ScreenProgram
{
    // Looks the text program and its handles up; without the program every handle is -1.
    void Find();
    // Both attributes exist: there is a program to draw with.
    bool CanDraw() const { return m_vertexLoc >= 0 && m_vertexTextureLoc >= 0; }
    // Depth test on, the program in use with the window's size, texture unit 0 active for the caller's texture. The
    // caller's GLStateGuard puts the state back.
    void Use() const;
    // Draws count vertices of the two buffers with the attributes of this program.
    void Draw(GLuint positionBuffer, GLuint uvBuffer, int count) const;

    ShaderProgram* m_program = nullptr;
    GLint m_fontTextureLoc = -1;
    GLint m_windowSizeLoc = -1;
    GLint m_vertexLoc = -1;
    GLint m_vertexTextureLoc = -1;
};

// Makes each buffer on first use and fills it with its array.
void UploadScreenTriangles(GLuint& positionBuffer, const std::vector<glm::vec2>& positions, GLuint& uvBuffer,
                           const std::vector<glm::vec2>& uvs);
// Draws count vertices with the current program, texture and blend state, feeding the two attributes.
void DrawScreenTriangles(GLuint positionBuffer, GLuint uvBuffer, GLuint vertexLoc, GLuint uvLoc, int count);
// Gives both buffers back; each is 0 afterwards.
void ReleaseScreenTriangles(GLuint& positionBuffer, GLuint& uvBuffer);
} // namespace ZENDAR
