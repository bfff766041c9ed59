/*
 * Looks up a model and texture by identifier, draws them with the main program's uniforms, and
 * decides whether a model's back faces can be left out. SetModelAndTexture comes first: until a
 * model is set, Draw does nothing and ShowsOnlyFrontFaces answers false. The mesh test behind that
 * answer walks every triangle, so its result is remembered per model and shared by all components.
 */
#include "world/GFXComponent.h"

#include "engine/DataSite.h"
#include "engine/DebugBar.h"
#include "engine/ModelMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/TextureMgr.h"
#include "engine/Transform.h"
#include "world/ModelVolumes.h"

#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <cstdio>
#include <map>
#include <unordered_map>

namespace ZENDAR
{
namespace
{
// Overwrites the model matrix uniform, so it must run after the model itself is drawn. The alpha
// and texture that Draw set stay in force.
void DrawOutline(const ShaderMgr& shaders, const BV& volume, const glm::mat4& matrix)
{
    glUniformMatrix4fv(shaders.m_ModelWorldMatLoc, 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform1i(shaders.m_TexColorLoc, 0);
    glBindVertexArray(volume.m_DebugVAO);
    glDrawElements(GL_LINES, GLsizei(volume.m_DebugIndexCount), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}
} // namespace

bool IsClosedAndOutward(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices)
{
    // A count that is not a multiple of 3 would make the last triangle read past the end of the
    // indices.
    if (indices.empty() || indices.size() % 3 != 0)
        return false;
    // Split vertices (one per face for its normal and texture place) meet at the same position: edges join
    // positions, not indices.
    std::map<std::array<float, 3>, uint32_t> places;
    std::vector<uint32_t> place(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
    {
        const glm::vec4& p = vertices[i].position;
        // emplace keeps an existing entry, so a repeated position gets its first number again:
        // positions A, B, A become places 0, 1, 0. The match is exact; corners that differ by a
        // rounding error count as separate places and leave the mesh open.
        place[i] = places.emplace(std::array<float, 3>{p.x, p.y, p.z}, uint32_t(places.size())).first->second;
    }
    std::unordered_map<uint64_t, int> edges; // from place << 32 | to place, how often a triangle runs along it
    double volume = 0.0;
    for (size_t t = 0; t < indices.size(); t += 3)
    {
        uint32_t corner[3];
        for (size_t k = 0; k < 3; ++k)
        {
            if (indices[t + k] >= vertices.size())
                return false;
            corner[k] = place[indices[t + k]];
        }
        for (size_t k = 0; k < 3; ++k)
        {
            const uint32_t from = corner[k], to = corner[(k + 1) % 3];
            // Fails on a triangle with two corners in one place, and on an edge run twice in the
            // same direction, which means a neighbour wound the other way or more than two
            // triangles on that edge.
            if (from == to || ++edges[uint64_t(from) << 32 | to] > 1)
                return false;
        }
        const glm::dvec3 a(vertices[indices[t]].position), b(vertices[indices[t + 1]].position),
            c(vertices[indices[t + 2]].position);
        // Adds six times the signed volume of the tetrahedron from the origin to this triangle;
        // only the sign of the sum matters. The corners (1,0,0), (0,1,0), (0,0,1),
        // counter-clockwise seen from outside, add +1, and the reverse order adds -1.
        volume += glm::dot(a, glm::cross(b, c));
    }
    for (const auto& edge : edges)
        if (edges.count(edge.first >> 32 | edge.first << 32) == 0)
            return false;
    return volume > 0.0;
}

void GFXComponent::SetModelAndTexture(const std::string& modelID, const std::string& textureID)
{
    m_TextureID = textureID;
    m_Texture = TextureMgr::Instance().GetTexture(textureID);
    m_ModelID = modelID;
    m_Model = ModelMgr::Instance().GetModel(modelID);
    m_OBB = m_Model ? &EditVolumesOf(*m_Model).m_OBB : nullptr;
    if (m_Model == nullptr)
        std::printf("GFXComponent: no model %s%s\n", modelID.c_str(), AskedBy().c_str());
}

bool GFXComponent::ShowsOnlyFrontFaces(const glm::mat4& modelMatrix) const
{
    if (m_Model == nullptr)
        return false;
    // Found once a model, as loaded (a model reloaded in place has another vertex count or buffer).
    struct Known
    {
        size_t vertices = 0;
        GLuint buffer = 0;
        bool closed = false;
    };
    static std::unordered_map<const Model*, Known> known;
    const auto found = known.find(m_Model);
    if (found == known.end() || found->second.vertices != m_Model->m_Vertices.size() ||
        found->second.buffer != m_Model->m_VBO)
        known[m_Model] = Known{m_Model->m_Vertices.size(), m_Model->m_VBO,
                               IsClosedAndOutward(m_Model->m_Vertices, m_Model->m_Indices)};
    // A mirroring matrix reverses the winding: scale (-1,1,1) has determinant -1 and fails, while
    // (-1,-1,1) has +1 and passes. A scale of zero on an axis gives 0 and fails too.
    return known[m_Model].closed && glm::determinant(glm::mat3(modelMatrix)) > 0.0f;
}

void GFXComponent::Draw(const glm::mat4& modelMatrix, float alpha, bool wireframe) const
{
    if (m_Model == nullptr)
        return;
    const ShaderMgr& shaders = ShaderMgr::Instance();
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    // Binding name 0 keeps the texture of the previously drawn object from showing on one that has
    // none.
    glBindTexture(GL_TEXTURE_2D, m_Texture ? m_Texture->m_Name : 0);
    glUniform1f(shaders.m_AlphaBlendingValLoc, alpha);
    glUniformMatrix4fv(shaders.m_ModelWorldMatLoc, 1, GL_FALSE, glm::value_ptr(modelMatrix));
    glUniform1i(shaders.m_TexColorLoc, 0);
    glBindVertexArray(m_Model->m_VAO);
    glDrawElements(wireframe ? GL_LINES : GL_TRIANGLES, m_Model->m_IndexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);

    const DebugBar& debug = DebugBar::Instance();
    // The sphere and axis-aligned outlines take only the translation from the matrix, so they do
    // not turn with the object.
    const glm::vec3 position(modelMatrix[3]);
    const ModelVolumes& volumes = VolumesOf(*m_Model);
    if (debug.m_ShowBS)
    {
        const float r = volumes.m_BS.m_Radius;
        DrawOutline(shaders, volumes.m_BS, MakeTranslationMatrix(position) * MakeScaleMatrix(glm::vec3(r)));
    }
    // The outline mesh is the unit cube (side 1), so the box's full size is twice its half extents.
    if (debug.m_ShowAABB)
        DrawOutline(shaders, volumes.m_AABB,
                    MakeTranslationMatrix(position) * MakeScaleMatrix(2.0f * volumes.m_AABB.m_HalfExtents));
    if (debug.m_ShowOBB)
        DrawOutline(shaders, volumes.m_OBB, volumes.m_OBB.m_DebugMatrix);
    glDisable(GL_BLEND);
}
} // namespace ZENDAR
