/*
 * Builds the matrix of a light's marker, keeps its picking body in step with the light and draws
 * the marker as lines. The body comes from s_MakeBody at construction, so a light made before a
 * maker is set stays without one and the calls to it are skipped.
 */
#include "engine/Light.h"

#include "engine/ModelMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/TextureMgr.h"
#include "engine/Transform.h"

#include <glm/gtc/type_ptr.hpp>

namespace ZENDAR
{
MarkedLight::MarkedLight()
    : m_Model(ModelMgr::Instance().GetModel("MODEL_BALL")), m_Body(s_MakeBody ? s_MakeBody() : nullptr),
      m_Texture(TextureMgr::Instance().GetTexture("TEX_WHITE"))
{
}

MarkedLight::~MarkedLight() = default;

void MarkedLight::UpdateTransform()
{
    BuildModelMatrix(m_Transform, m_Position, m_Rotation, m_Scale);
    if (m_Body && m_Model)
        m_Body->Follow(*this);
}

void MarkedLight::RefreshBV()
{
    if (m_Body)
        m_Body->Place(*this);
}

void MarkedLight::DrawDebug() const
{
    ShaderMgr& shaders = ShaderMgr::Instance();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Texture ? m_Texture->m_Name : 0);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(shaders.MainProgramName());
    // Without a model only the draw is skipped; the texture, depth test and program set above stay
    // set.
    if (!m_Model)
        return;
    glUniformMatrix4fv(shaders.m_ModelWorldMatLoc, 1, GL_FALSE, glm::value_ptr(m_Transform));
    glUniform1i(shaders.m_TexColorLoc, 0);
    glBindVertexArray(m_Model->m_VAO);
    glDrawElements(GL_LINES, m_Model->m_IndexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}
} // namespace ZENDAR
