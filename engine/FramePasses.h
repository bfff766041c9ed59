// The passes of a level's frame, in the order it runs them, for a benchmark that times them: it sets the hook, and
// each pass reports its end. The game leaves the hook empty, so a report costs no more than a test of a pointer.
#pragma once

namespace ZENDAR
{
enum class FramePass
{
    Update,         // the frame's update up to the particles: the world, the HUD, the camera, the triggers
    ParticleUpdate, // the particles' update (transform feedback)
    Environments,   // the clear, the depth of what is opaque, and the environments
    PropsAndGuide,  // the props, the AI characters and the guide
    Sky,            // after the opaque ones, before what lets it show through (those add to the two above)
    Silhouettes,    // the dark rims round the interactables
    Interactables,  // the interactables and the editor's overlays
    ParticleDraw,   // the light uniforms and the particles
    TwoD,           // the HUD, the crosshair, the subtitles, the fades and the title card, the menus over the level
    Swap,           // what is left of the frame: the frame timer, the keys and the buffer swap
    Count
};

// Plain pointer, so a benchmark can set it before the game starts.
inline void (*g_FramePassEnded)(FramePass pass) = nullptr;

inline void EndFramePass(FramePass pass)
{
    if (g_FramePassEnded)
        g_FramePassEnded(pass);
}
} // namespace ZENDAR
