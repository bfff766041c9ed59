// The per-frame GLUT callback and the reshape callback.
#pragma once

namespace ZENDAR
{
// The frame time in seconds and the frame rate, copied from the frame timer after every Draw; a frame's Update
// receives the previous frame's time.
extern double g_DeltaTime;
extern double g_FPS;
// The level's frame time: the level state's Update sets it every unpaused frame, and the characters' states step
// by it.
extern float g_LevelFrameTime;

class GameStateMgr;

// The frame's focus step: in the background all sound is muted and a level pauses; back in front the sound comes
// back unless the player muted it. Keys and buttons held when the window loses the focus are let go, since their
// releases go to another window and would otherwise stay down.
void ApplyFocus(GameStateMgr& states, bool foreground);

// GLUT's display and idle callback: one whole frame.
void DisplayCallback();

// Keeps the viewport, the camera projections and the panels at the stored window size (GLUT's arguments are
// not used: a window dragged to another size keeps drawing at the configured one).
void ReshapeCallback(int width, int height);
} // namespace ZENDAR
