// The calls the world makes into the game flow above it, which it cannot name: the camera clips and dialog lines
// that hold the guide back, the scripts it builds by name, the lines its script actions start, and the HUD's
// crosshair that answers the player's mouse. The composition root fills them at start-up (game/Wiring.cpp); one
// left empty answers as if nothing played and does nothing, so the world runs, and is tested, on its own.
#pragma once

#include <glm/glm.hpp>

#include <string>

namespace ZENDAR
{
class AI;

struct WorldHooks
{
    // Camera clips: one other than a skip clip plays, so the camera belongs to it; and the skip that ends it.
    bool (*isCameraClipPlaying)() = nullptr;
    void (*stopCameraClip)() = nullptr;
    // Dialog: a line is shown or waited for; and the line of a key starts, replacing the one playing.
    bool (*isDialogPlaying)() = nullptr;
    void (*playDialog)(const std::string& key) = nullptr;
    // The level's script files: the AI's action queue filled from the named AI script (left as it is when there
    // is no such script), and the named camera script built and started.
    void (*buildAIScript)(AI* ai, const std::string& name) = nullptr;
    void (*buildCameraScript)(const std::string& name) = nullptr;
    // The crosshair eases towards a share of its full size at a rate in window fractions per second, and shows a
    // texture at its centre.
    void (*easeCrosshair)(float shareOfFullSize, const glm::vec2& rate) = nullptr;
    void (*setCrosshairTexture)(const std::string& textureId) = nullptr;

    bool IsCameraClipPlaying() const { return isCameraClipPlaying && isCameraClipPlaying(); }
    bool IsDialogPlaying() const { return isDialogPlaying && isDialogPlaying(); }
};

// Plain pointers, so the table is filled before any static object could call through it.
inline WorldHooks g_WorldHooks;
} // namespace ZENDAR
