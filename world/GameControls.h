// The game's input mode: mouse look and drag orbit of the camera around the player, skipping camera clips, and
// walking and jumping through the player's movement input.
#pragma once

#include "engine/InputResponseSet.h"
#include "world/PlayerMovementInput.h"

#include <glm/glm.hpp>

#include <memory>

namespace ZENDAR
{
class GameControls : public InputResponseSet
{
public:
    static GameControls* GetInstance()
    {
        static GameControls controls;
        return &controls;
    }

    // The one movement input, made on first use; the controls own it and free it once, at exit.
    PlayerMovementInput* GetPlayerMovementInput();

    void OnPassiveMouseMove(int x, int y) override;
    void OnMouseWheel(int, int, int, int) override {}
    void OnMouseButton(int, int, int, int) override {}
    void OnMouseDrag(int x, int y) override;
    void HandleKeys() override;
    void OnSpecialKey(int, int, int) override {}
    void Leave() override {}
    void Enter() override {}
    void RequestApply() override {}
    void Update(float) override {}

    // The camera's target follows the player: above it, and ahead of it away from the camera.
    void UpdateFollowCamera();
    // Turns the camera around the player to look at the point.
    void LookAtPoint(const glm::vec3& point);
    // Turns the target angles by the pointer's distance from the window centre and puts the pointer back there.
    void MouseLook(float sensitivity, int x, int y);

    // The player walks (a walking key is down) or jumps: what keeps the camera's idle nod away.
    static bool IsPlayerActive();

    // The follow camera's eye for the orbit's point. Where the line from the target out to that point meets one of
    // the level's solid blocks (an environment, a prop, an interactable that is not passable), the eye comes in to
    // kEyeClearance before the block (half way to its surface at least, when the target is nearer to it than
    // that), so it never looks from inside the surface she stands on or a wall behind her. The orbit's point as it
    // is where nothing is in the way, in a camera shot, in editor mode and outside a level. A block the target
    // itself is in is no block here: no pull-in would get out of it.
    static glm::vec3 KeepEyeClear(const glm::vec3& target, const glm::vec3& orbitEye);
    // Beyond the near plane (0.1), so no corner of the view reaches into the block.
    static constexpr float kEyeClearance = 0.25f;

    // Puts the pointer back at the window centre (GLUT's warp; replaceable where no window exists).
    using WarpFn = void (*)(int x, int y);
    static WarpFn s_WarpPointer;

    float m_FollowAhead = 0.0f;
    float m_FollowHeight = 0.7f;
    float m_MouseSensitivity = 0.1f;

private:
    // The window centre in pixels; false when (x, y) is already there.
    static bool AwayFromCentre(int x, int y, int& cx, int& cy);
    std::unique_ptr<PlayerMovementInput> m_PlayerMovementInput;
};
} // namespace ZENDAR
