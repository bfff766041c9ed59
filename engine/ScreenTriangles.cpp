/*
 * Uploads 2D triangles as separate position and texture coordinate buffers and draws them with the
 * shared TEXT shader program. ScreenProgram must run Find once the program is available, then Use
 * before Draw, because Draw neither selects a program nor sets uniforms. The caller owns the
 * buffer names and frees them through ReleaseScreenTriangles.
 */
#include "engine/ScreenTriangles.h"

#include "engine/GLUTWindow.h"
#include "engine/ShaderMgr.h"

namespace ZENDAR
{
namespace
{
void Fill(GLuint& buffer, const std::vector<glm::vec2>& data)
{
    // 0 means not created yet; later calls keep the name and replace the whole contents.
    if (buffer == 0)
        glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(glm::vec2)), data.data(), GL_STATIC_DRAW);
}
} // namespace

void UploadScreenTriangles(GLuint& positionBuffer, const std::vector<glm::vec2>& positions, GLuint& uvBuffer,
                           const std::vector<glm::vec2>& uvs)
{
    Fill(positionBuffer, positions);
    Fill(uvBuffer, uvs);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// The count is in vertices, so a quad of two triangles takes 6, and both buffers must hold at
// least that many entries.
void DrawScreenTriangles(GLuint positionBuffer, GLuint uvBuffer, GLuint vertexLoc, GLuint uvLoc, int count)
{
    glEnableVertexAttribArray(vertexLoc);
    glBindBuffer(GL_ARRAY_BUFFER, positionBuffer);
    // The pointer takes the buffer bound at this moment, so each bind must directly precede its
    // own pointer call.
    glVertexAttribPointer(vertexLoc, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(uvLoc);
    glBindBuffer(GL_ARRAY_BUFFER, uvBuffer);
    glVertexAttribPointer(uvLoc, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, count);
    glDisableVertexAttribArray(vertexLoc);
    glDisableVertexAttribArray(uvLoc);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void ScreenProgram::Find()
{
    m_program = ShaderMgr::Instance().GetProgram(ShaderMgr::TEXT);
    // Without a program every location becomes -1.
    const GLuint program = m_program ? m_program->program : 0;
    m_fontTextureLoc = program ? glGetUniformLocation(program, "fontTexture") : -1;
    m_windowSizeLoc = program ? glGetUniformLocation(program, "WindowSize") : -1;
    m_vertexLoc = program ? glGetAttribLocation(program, "vertex") : -1;
    m_vertexTextureLoc = program ? glGetAttribLocation(program, "vertexTexture") : -1;
}

void ScreenProgram::Use() const
{
    glEnable(GL_DEPTH_TEST);
    // Needs a program found by Find, as m_program is dereferenced unchecked.
    glUseProgram(m_program->program);
    const GLUTWindow& window = GLUTWindow::Instance();
    // Sent on every use, so a resized window takes effect at the next draw.
    glUniform2f(m_windowSizeLoc, static_cast<float>(window.m_WinWidth), static_cast<float>(window.m_WinHeight));
    glActiveTexture(GL_TEXTURE0);
}

void ScreenProgram::Draw(GLuint positionBuffer, GLuint uvBuffer, int count) const
{
    DrawScreenTriangles(positionBuffer, uvBuffer, static_cast<GLuint>(m_vertexLoc),
                        static_cast<GLuint>(m_vertexTextureLoc), count);
}

void ReleaseScreenTriangles(GLuint& positionBuffer, GLuint& uvBuffer)
{
    if (positionBuffer)
        glDeleteBuffers(1, &positionBuffer);
    if (uvBuffer)
        glDeleteBuffers(1, &uvBuffer);
    // Zero makes a repeated release harmless and lets the next upload create new buffers.
    positionBuffer = uvBuffer = 0;
}
} // namespace ZENDAR
