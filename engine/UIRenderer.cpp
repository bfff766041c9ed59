#include "engine/UIRenderer.h"

#include "engine/Camera.h"
#include "engine/GLStateGuard.h"
#include "engine/Model.h"
#include "engine/ShaderMgr.h"
#include "engine/TextureMgr.h"
#include "engine/UIElement.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace ZENDAR
{
UIRenderer& UIRenderer::Instance()
{
    static UIRenderer renderer;
    return renderer;
}

UIRenderer::~UIRenderer()
{
    Clear();
}

void UIRenderer::Init()
{
    m_program = ShaderMgr::Instance().GetProgram(ShaderMgr::UI);
    const GLuint program = m_program ? m_program->program : 0;
    auto at = [&](const char* name) { return program ? glGetUniformLocation(program, name) : -1; };
    m_modelWorldMatLoc = at("modelWorldMat");
    m_projMatLoc = at("projMat");
    m_alphaBlendingValLoc = at("alphaBlendingVal");
    m_samplerLoc = at("gSampler");
}

UIElement* UIRenderer::AddElement()
{
    m_elements.push_back(new UIElement());
    return m_elements.back();
}

void UIRenderer::RemoveElement(UIElement* element)
{
    const auto found = std::find(m_elements.begin(), m_elements.end(), element);
    if (element == nullptr || found == m_elements.end())
        return;
    m_elements.erase(found);
    delete element;
}

void UIRenderer::Clear()
{
    for (UIElement* element : m_elements)
        delete element;
    m_elements.clear();
}

bool UIRenderer::Contains(const UIElement* element) const
{
    return std::find(m_elements.begin(), m_elements.end(), element) != m_elements.end();
}

void UIRenderer::Begin()
{
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(m_program ? m_program->program : 0);
}

void UIRenderer::DrawElement(const UIElement& element, const glm::mat4& projection)
{
    glUniformMatrix4fv(m_projMatLoc, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1f(m_alphaBlendingValLoc, element.m_alpha);
    const Texture* texture = TextureMgr::Instance().GetTexture(element.m_textureName);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->m_Name : 0);
    glUniformMatrix4fv(m_modelWorldMatLoc, 1, GL_FALSE, glm::value_ptr(element.m_modelMatrix));
    glUniform1i(m_samplerLoc, 0);
    if (element.m_model == nullptr || element.m_model->m_VAO == 0)
        return; // without the quad model there is nothing to draw with
    glBindVertexArray(element.m_model->m_VAO);
    glDrawElements(GL_TRIANGLES, element.m_model->m_IndexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void UIRenderer::DrawWithState(const UIElement& element)
{
    // Blended at no opacity, an element changes no pixel; a faded-out screen covers the whole window and would
    // cost as much as a lit one.
    if (!(element.m_alpha > 0.0f))
        return;
    GLStateGuard saved;
    Begin();
    const glm::mat4 projection = Camera::Instance().m_Ortho;
    DrawElement(element, projection);
}
} // namespace ZENDAR
