/*
 * Gives a quad its model and texture, and builds its matrix from position, zoom and size; the
 * matrix is stale until UpdateModelMatrix runs after a change.
 */
#include "engine/UIElement.h"

#include "engine/ModelMgr.h"
#include "engine/TextureMgr.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ZENDAR
{
UIElement::UIElement()
{
    m_model = ModelMgr::Instance().GetModel("MODEL_QUAD");
    TextureMgr::Instance().GetTexture(m_textureName);
}

void UIElement::UpdateModelMatrix()
{
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(m_position.x, m_position.y, 0.0f));
    m = glm::scale(m, glm::vec3(m_zoom.x, m_zoom.y, 1.0f));
    // Zoom (2, -2) with size (100, 50) scales by 200 and 100: the two minus signs cancel.
    m_modelMatrix = glm::scale(m, glm::vec3(m_size.x, -m_size.y, 1.0f));
}
} // namespace ZENDAR
