// Window-pixel triangles with texture coordinates, kept in two buffers: what the text boxes and the sprites draw.
#pragma once

#include "platform/GLApi.h"

#include <glm/vec2.hpp>

#include <vector>

namespace ZENDAR
{
// Makes each buffer on first use and fills it with its array.
void UploadScreenTriangles(GLuint& positionBuffer, const std::vector<glm::vec2>& positions, GLuint& uvBuffer,
                           const std::vector<glm::vec2>& uvs);
// Draws count vertices with the current program, texture and blend state, feeding the two attributes.
void DrawScreenTriangles(GLuint positionBuffer, GLuint uvBuffer, GLuint vertexLoc, GLuint uvLoc, int count);
// Gives both buffers back; each is 0 afterwards.
void ReleaseScreenTriangles(GLuint& positionBuffer, GLuint& uvBuffer);
} // namespace ZENDAR
