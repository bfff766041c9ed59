// The walking keys of the player: w and s walk along the camera's view, a and d step aside, space jumps. It also
// drives the camera's walking bob and strafing sway.
#pragma once

namespace ZENDAR
{
class PlayerMovementInput
{
public:
    // Reads the keys of this frame; nothing while the player's input is switched off. After frames in which it read
    // nothing (she was in the air, the journal or the pause menu was open, a camera shot ran, her input was off),
    // the walking keys down now are the ones she obeys: a press or release in those frames is not lost.
    void Update();
    // Lands the player (the jump state as after a respawn) and forgets the movement keys.
    void Reset();

    bool m_KeyW = false; // went down and not released yet; the camera's idle nod reads them as activity
    bool m_KeyS = false;
    bool m_KeyA = false;
    bool m_KeyD = false;
    float m_WalkTime = 0.0f; // seconds w or s has been held
    bool m_Enabled = true;
    unsigned long m_ReadFrame = ~0ul; // the input frame the keys were last read in
};
} // namespace ZENDAR
