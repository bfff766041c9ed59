#include "engine/ScreenTriangles.h"

namespace ZENDAR
{
namespace
{
void Fill(GLuint& buffer, const std::vector<glm::vec2>& data)
{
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

void DrawScreenTriangles(GLuint positionBuffer, GLuint uvBuffer, GLuint vertexLoc, GLuint uvLoc, int count)
{
    glEnableVertexAttribArray(vertexLoc);
    glBindBuffer(GL_ARRAY_BUFFER, positionBuffer);
    glVertexAttribPointer(vertexLoc, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(uvLoc);
    glBindBuffer(GL_ARRAY_BUFFER, uvBuffer);
    glVertexAttribPointer(uvLoc, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, count);
    glDisableVertexAttribArray(vertexLoc);
    glDisableVertexAttribArray(uvLoc);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void ReleaseScreenTriangles(GLuint& positionBuffer, GLuint& uvBuffer)
{
    if (positionBuffer)
        glDeleteBuffers(1, &positionBuffer);
    if (uvBuffer)
        glDeleteBuffers(1, &uvBuffer);
    positionBuffer = uvBuffer = 0;
}
} // namespace ZENDAR
