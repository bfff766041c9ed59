// The vertex of every model's vertex buffer: 72 bytes, the layout the shaders' five attributes are pointed at.
#pragma once

#include <glm/glm.hpp>

namespace ZENDAR
{

// Position and the three frame vectors carry a fourth component (1 for the position, 0 for the directions) so
// that each attribute is one vec4 in the shader.
struct Vertex
{
    glm::vec4 position{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 normal{0.0f};
    glm::vec4 tangent{0.0f};
    glm::vec4 bitangent{0.0f};
    glm::vec2 texCoord{0.0f};
};

static_assert(sizeof(Vertex) == 72, "the vertex buffer layout is 72 bytes per vertex");

} // namespace ZENDAR
