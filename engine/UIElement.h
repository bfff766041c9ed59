// The textured quad behind every 2D image of the game's screens: its centre and size in window pixels about the
// window centre, its fade value and its texture, drawn by UIRenderer with the UI shader.
#pragma once

#include <glm/glm.hpp>

#include <string>

namespace ZENDAR
{
class Model;

class UIElement
{
public:
    // Visible, alpha 1, at the centre, 1 x 1 pixel, zoom (1, 1), "MODEL_QUAD", "TEX_WHITE".
    UIElement();

    // translate(x, y) x scale(zoom) x scale(width, -height): with the widgets' zoom pair (z, -z) the quad is upright
    // and z times its size; with the constructor's (1, 1) it is mirrored in y.
    void UpdateModelMatrix();

    bool m_isVisible = true;
    float m_alpha = 1.0f;
    glm::vec3 m_position{0.0f}; // z is carried, not drawn
    glm::vec2 m_size{1.0f};
    glm::vec2 m_zoom{1.0f};
    Model* m_model = nullptr;   // not owned; null when the primitive models did not load
    std::string m_textureName = "TEX_WHITE";
    glm::mat4 m_modelMatrix{1.0f};
};
} // namespace ZENDAR
