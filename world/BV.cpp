#include "world/BV.h"

#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace ZENDAR
{

void BV::Reset()
{
    // Swapping with empties releases the storage, which clear() would keep.
    std::vector<Vertex>().swap(m_DebugVertices);
    std::vector<uint32_t>().swap(m_DebugIndices);
    m_BVType = BVTYPE_NONE;
}

void BV::SetDebugMesh(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices,
                      uint32_t vertexCount, uint32_t faceCount, uint32_t indexCount, uint32_t vao, uint32_t vbo,
                      uint32_t ibo)
{
    m_DebugVertices = vertices;
    m_DebugIndices = indices;
    m_DebugVertexCount = vertexCount;
    m_DebugFaceCount = faceCount;
    m_DebugIndexCount = indexCount;
    m_DebugVAO = vao;
    m_DebugVBO = vbo;
    m_DebugIBO = ibo;
}

void BS::Reset()
{
    BV::Reset();
    m_Radius = 0.0f;
}

namespace
{
// Rotation times scale, the linear part of an object's transform.
glm::mat3 LinearPart(const glm::vec3& scale, const glm::vec3& rotation)
{
    return glm::mat3(MakeRotationMatrix(rotation.x, rotation.y, rotation.z) * MakeScaleMatrix(scale));
}
} // namespace

void BS::Update(const glm::vec3& scale, const glm::vec3& position, const glm::vec3& rotation, const BS& source)
{
    m_Center = position + LinearPart(scale, rotation) * source.m_Center;
    // Signed comparison: a mirrored axis does not count as the largest.
    m_Radius = source.m_Radius * std::max(scale.x, std::max(scale.y, scale.z));
}

void AABB::Update(const glm::vec3& scale, const glm::vec3& position, const glm::vec3& rotation, const AABB& source)
{
    const glm::mat3 m = LinearPart(scale, rotation);
    for (int i = 0; i < 3; ++i)
    {
        float c = position[i];
        float h = 0.0f;
        for (int j = 0; j < 3; ++j)
        {
            // glm: m[column][row]; the row-i, column-j entry.
            c += m[j][i] * source.m_Center[j];
            h += std::fabs(m[j][i]) * source.m_HalfExtents[j];
        }
        m_Center[i] = c;
        m_HalfExtents[i] = h;
    }
}

OBB::OBB()
{
    m_BVType = BVTYPE_OBB;
}

void OBB::Update(const glm::vec3& scale, const glm::vec3& position, const glm::vec3& rotation)
{
    const glm::mat3 r(MakeRotationMatrix(rotation.x, rotation.y, rotation.z));
    const glm::mat3 s(MakeScaleMatrix(scale));

    m_ModelHalfExtents = glm::abs(m_ModelHalfExtents);

    // The scaled model box is a parallelepiped whose edges are S * a_j * h_j; re-boxed along the model axes a_k it
    // needs sum_j h_j * |a_k . S a_j| on axis k. For the identity frame this is |h_k * s_k|, and for a uniform
    // scale it is exact whatever the frame, so fitted boxes keep their tight fit.
    for (int k = 0; k < 3; ++k)
    {
        float h = 0.0f;
        for (int j = 0; j < 3; ++j)
            h += m_ModelHalfExtents[j] * std::fabs(glm::dot(m_ModelAxes[k], s * m_ModelAxes[j]));
        m_HalfExtents[k] = h;
    }

    m_WorldCenter = position + r * (s * m_Center);
    for (int k = 0; k < 3; ++k)
        m_Axes[k] = r * m_ModelAxes[k];
}

void OBB::UpdateDebugMatrix()
{
    for (int k = 0; k < 3; ++k)
        m_DebugMatrix[k] = glm::vec4(m_Axes[k] * (2.0f * m_HalfExtents[k]), 0.0f);
    m_DebugMatrix[3] = glm::vec4(m_WorldCenter, 1.0f);
}

void OBB::GetCorners(glm::vec3 (&corners)[8], const glm::vec3& centre) const
{
    static const float kSigns[8][3] = {{1, 1, 1},   {1, 1, -1},   {1, -1, -1},  {1, -1, 1},
                                       {-1, 1, 1},  {-1, 1, -1},  {-1, -1, -1}, {-1, -1, 1}};
    const glm::vec3 e0 = m_Axes[0] * m_HalfExtents[0];
    const glm::vec3 e1 = m_Axes[1] * m_HalfExtents[1];
    const glm::vec3 e2 = m_Axes[2] * m_HalfExtents[2];
    for (int c = 0; c < 8; ++c)
        corners[c] = centre + kSigns[c][0] * e0 + kSigns[c][1] * e1 + kSigns[c][2] * e2;
}

void OBB::GetCorners(std::vector<glm::vec3>& corners, const glm::vec3& centre) const
{
    glm::vec3 fixed[8];
    GetCorners(fixed, centre);
    corners.assign(fixed, fixed + 8);
}

} // namespace ZENDAR
