// The centre image of the HUD: it shrinks while the left button is held and shows the held ability's icon.
#pragma once

#include <glm/glm.hpp>

#include <string>

namespace ZENDAR
{
class Crosshair
{
public:
    static Crosshair& Instance()
    {
        static Crosshair crosshair;
        return crosshair;
    }

    // The texture of the centre image.
    void SetTexture(const std::string&) {}

    glm::vec2 m_maxSize{0.1225f, 0.1633f};
    glm::vec2 m_size{0.1225f, 0.1633f};
    glm::vec2 m_targetSize{0.1225f, 0.1633f};
    glm::vec2 m_rate{0.05f, 0.05f};
};
} // namespace ZENDAR
