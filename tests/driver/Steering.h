// Steering for recorded playthroughs: walking to a point, turning to face one, aiming the crosshair at an
// interactable. Each works as a person at the keyboard does, and only so: every frame it moves the mouse (the game's
// mouse look turns the camera) and holds or lets go of the walking key, then runs the frame. It reads the game's
// state only to decide which input comes next, so a playthrough made of them is as deterministic as one of raw key
// holds, and it fails where a person could not get through either.
#pragma once

#include <string>

namespace driver
{
class FrameDriver;

// Turns towards (x, z) and walks until the player is within radius of it (on the ground plane), then lets go of the
// walking key. False, with the reason, when that takes more than maxFrames. The walking key goes down only while the
// player stands: pressed in the air, the game would ignore it until it is pressed again.
bool WalkTo(FrameDriver& game, float x, float z, float radius, int maxFrames, std::string& why);

// Turns the camera (and so the walking direction) towards (x, z) without walking.
bool Face(FrameDriver& game, float x, float z, int maxFrames, std::string& why);

// Turns and tilts the camera until the crosshair picks the named interactable, as a click would. The player stays
// where it is; whether the interactable is within reach is the script's affair.
bool Aim(FrameDriver& game, const std::string& name, int maxFrames, std::string& why);
} // namespace driver
