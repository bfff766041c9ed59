#include "engine/Light.h"

#include "engine/ModelMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/TextureMgr.h"
#include "engine/Transform.h"
#include "world/PHYComponent.h"

#include <glm/gtc/type_ptr.hpp>

namespace ZENDAR
{
namespace
{
// The marker's picking box is a little larger than the ball, so a click on its outline still finds it.
constexpr float kPickMargin = 0.02f;
} // namespace

MarkedLight::MarkedLight()
    : m_Model(ModelMgr::Instance().GetModel("MODEL_BALL")), m_Body(std::make_unique<PHYComponent>()),
      m_Texture(TextureMgr::Instance().GetTexture("TEX_WHITE"))
{
}

MarkedLight::~MarkedLight() = default;

void MarkedLight::UpdateTransform()
{
    BuildModelMatrix(m_Transform, m_Position, m_Rotation, m_Scale);
    if (!m_Body || !m_Model)
        return;
    BVSet& set = *m_Body->m_BVSet;
    set.m_BS.Update(m_Scale, m_Body->m_Position, m_Rotation, m_Model->m_BS);
    set.m_AABB.Update(m_Scale, m_Body->m_Position, m_Rotation, m_Model->m_AABB);
    // Only the model-space part of the box is taken: copying the whole volume would copy its outline mesh every
    // frame.
    set.m_OBB.m_Center = m_Model->m_OBB.m_Center;
    set.m_OBB.m_ModelHalfExtents = m_Model->m_OBB.m_ModelHalfExtents;
    for (int k = 0; k < 3; ++k)
        set.m_OBB.m_ModelAxes[k] = m_Model->m_OBB.m_ModelAxes[k];
    set.m_OBB.Update(m_Scale, m_Body->m_Position, m_Rotation);
    set.m_OBB.m_HalfExtents += glm::vec3(kPickMargin);
}

void MarkedLight::RefreshBV()
{
    if (!m_Body)
        return;
    m_Body->SetPosition(m_Position);
    m_Body->SetVelocity(glm::vec3(0.0f));
    if (!m_Model)
        return;
    BVSet& set = *m_Body->m_BVSet;
    set.m_BS = m_Model->m_BS;
    set.m_AABB = m_Model->m_AABB;
    set.m_OBB = m_Model->m_OBB;
    set.m_OBB.m_HalfExtents += glm::vec3(kPickMargin);
}

void MarkedLight::DrawDebug() const
{
    ShaderMgr& shaders = ShaderMgr::Instance();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Texture ? m_Texture->m_Name : 0);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(shaders.MainProgramName());
    if (!m_Model)
        return;
    glUniformMatrix4fv(shaders.m_ModelWorldMatLoc, 1, GL_FALSE, glm::value_ptr(m_Transform));
    glUniform1i(shaders.m_TexColorLoc, 0);
    glBindVertexArray(m_Model->m_VAO);
    glDrawElements(GL_LINES, m_Model->m_IndexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}
} // namespace ZENDAR
