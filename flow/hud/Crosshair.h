// The centre image of the HUD: it shrinks while the left button is held, eases back on the release, and shows the
// held ability's icon (a fixed crosshair picture in the first five levels, which teach without icons).
#pragma once

#include "engine/UIBase.h"

#include <glm/glm.hpp>

#include <string>

namespace ZENDAR
{
class Crosshair
{
public:
    static Crosshair& Instance();

    // Every level start: a new image at the screen centre, full size, "TEX_INNER_EMPTY".
    void Init();
    // Every level frame: the texture rule of the level index, then the eased size, clamped to the full size.
    void Update(double* dt);
    // The level's free step: the image leaves the 2D renderer; only Init may follow.
    void Free();
    void Draw();
    // Camera clips take the crosshair away for their shot and give it back.
    void Show();
    void Hide();

    // Eases from the size it has towards a share of the full size, at a rate in window fractions per second (what
    // the player's left press and release ask for).
    void EaseTo(float shareOfFullSize, const glm::vec2& rate);

    // The texture of the centre image; nothing before Init has made the image.
    void SetTexture(const std::string& name);
    // The texture the image shows now, or empty without an image.
    const std::string& GetTexture() const;

    UIBase m_image;
    glm::vec2 m_maxSize{0.1225f, 0.1633f};
    glm::vec2 m_size{0.1225f, 0.1633f};
    glm::vec2 m_targetSize{0.1225f, 0.1633f};
    glm::vec2 m_rate{0.05f, 0.05f}; // window fractions per second

private:
    Crosshair() = default;
    Crosshair(const Crosshair&) = delete;
    Crosshair& operator=(const Crosshair&) = delete;
};

// Levels with an index below this (1-1 to 1-5) show the plain crosshair and neither the cross nor the too-far sign.
constexpr int kFirstLevelWithIcons = 5;
} // namespace ZENDAR
