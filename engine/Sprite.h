// One cell of a sprite sheet drawn as a screen-aligned quad, and its animated kind.
#pragma once

#include <glm/glm.hpp>

namespace ZENDAR
{
class Sprite
{
public:
    virtual ~Sprite() = default;

    bool m_isDirty = true;
    bool m_isVisible = true;
    glm::vec2 m_screenPosition = glm::vec2(0.0f); // window fractions from the bottom left
};

class AnimatedSprite : public Sprite
{
public:
    void Update(float) {}
};
} // namespace ZENDAR
