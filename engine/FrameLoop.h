// The per-frame GLUT callback and the reshape callback.
#pragma once

namespace ZENDAR
{
// The frame time in seconds and the frame rate, copied from the frame timer after every Draw; a frame's Update
// receives the previous frame's time.
extern double g_DeltaTime;
extern double g_FPS;

// GLUT's display and idle callback: one whole frame.
void DisplayCallback();

// Keeps the viewport, the camera projections and the panels at the stored window size (GLUT's arguments are
// not used: a window dragged to another size keeps drawing at the configured one).
void ReshapeCallback(int width, int height);
} // namespace ZENDAR
