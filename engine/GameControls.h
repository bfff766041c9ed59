// The game's input mode (mouse look, camera orbit, clip skipping) and the player's movement input.
#pragma once

#include "engine/InputResponseSet.h"

namespace ZENDAR
{
class PlayerMovementInput
{
public:
    // Clears the movement key state.
    void Reset() {}
};

class GameControls : public InputResponseSet
{
public:
    static GameControls* GetInstance()
    {
        static GameControls controls;
        return &controls;
    }

    PlayerMovementInput* GetPlayerMovementInput() { return &m_PlayerMovementInput; }

    void OnPassiveMouseMove(int, int) override {}
    void OnMouseWheel(int, int, int, int) override {}
    void OnMouseButton(int, int, int, int) override {}
    void OnMouseDrag(int, int) override {}
    void HandleKeys() override {}
    void OnSpecialKey(int, int, int) override {}
    void Leave() override {}
    void Enter() override {}
    void RequestApply() override {}
    void Update(float) override {}

private:
    PlayerMovementInput m_PlayerMovementInput;
};
} // namespace ZENDAR
