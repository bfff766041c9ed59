#include "world/GFXComponent.h"

#include "engine/DataSite.h"
#include "engine/DebugBar.h"
#include "engine/ModelMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/TextureMgr.h"
#include "engine/Transform.h"
#include "world/ModelVolumes.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstdio>

namespace ZENDAR
{
namespace
{
void DrawOutline(const ShaderMgr& shaders, const BV& volume, const glm::mat4& matrix)
{
    glUniformMatrix4fv(shaders.m_ModelWorldMatLoc, 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform1i(shaders.m_TexColorLoc, 0);
    glBindVertexArray(volume.m_DebugVAO);
    glDrawElements(GL_LINES, GLsizei(volume.m_DebugIndexCount), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}
} // namespace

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

void GFXComponent::DrawShape(const glm::mat4& modelMatrix) const
{
    if (m_Model == nullptr)
        return;
    glUniformMatrix4fv(ShaderMgr::Instance().m_ModelWorldMatLoc, 1, GL_FALSE, glm::value_ptr(modelMatrix));
    glBindVertexArray(m_Model->m_VAO);
    glDrawElements(GL_TRIANGLES, m_Model->m_IndexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void GFXComponent::Draw(const glm::mat4& modelMatrix, float alpha, bool wireframe) const
{
    if (m_Model == nullptr)
        return;
    const ShaderMgr& shaders = ShaderMgr::Instance();
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Texture ? m_Texture->m_Name : 0);
    glUniform1f(shaders.m_AlphaBlendingValLoc, alpha);
    glUniformMatrix4fv(shaders.m_ModelWorldMatLoc, 1, GL_FALSE, glm::value_ptr(modelMatrix));
    glUniform1i(shaders.m_TexColorLoc, 0);
    glBindVertexArray(m_Model->m_VAO);
    glDrawElements(wireframe ? GL_LINES : GL_TRIANGLES, m_Model->m_IndexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);

    const DebugBar& debug = DebugBar::Instance();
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
