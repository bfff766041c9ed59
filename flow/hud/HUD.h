// What the mouse would do, drawn about the crosshair: the left ring (give or extract) and the right ring (cycle)
// turn white with a word while their action applies to the interactable under the crosshair within reach, and glow
// while their button is held, in a refused variant with the too-far sign and the error sound when it does not.
//
// One per level: made on first use by the level's update or draw (or a crosshair outcome), deleted by its free
// step, so every level starts with glowing rings that fade and with the HUD shown.
#pragma once

#include "engine/UIBase.h"

namespace ZENDAR
{
class Interactable;

class HUD
{
public:
    // The HUD of this level, made when there is none.
    static HUD* Instance();
    // The level's free step: the images leave the 2D renderer and the next Instance makes a new HUD.
    static void DeleteInstance();
    // Whether this level has made its HUD yet.
    static bool Exists();

    // The level's world step (which skips it while a camera clip holds the camera). Nothing while the journal is
    // open; otherwise the prompts for the interactable under the crosshair.
    void Update(double* dt);
    // The same rules for a given target (null: nothing under the crosshair), as Update runs them after its pick.
    void UpdatePrompts(float dt, Interactable* target);
    // After the 3D scene, while the HUD is shown (the level skips it while a camera clip holds the camera).
    void Draw();

    UIBase m_leftGlow;
    UIBase m_leftGray;
    UIBase m_leftWhite;
    UIBase m_rightGlow;
    UIBase m_rightGray;
    UIBase m_rightWhite;
    UIBase m_give;
    UIBase m_extract;
    UIBase m_cycle;
    UIBase m_cross;
    UIBase m_tooFar;
    bool m_canUseLeft = true;  // the left action applies this frame
    bool m_canUseRight = true; // the right action applies this frame
    bool m_IsCrosshairShown = true; // cleared by the HideCrosshair outcome: the whole HUD goes, crosshair included

private:
    HUD();
    ~HUD();
    HUD(const HUD&) = delete;
    HUD& operator=(const HUD&) = delete;

    // A held button: its ring glows, refused when its action does not apply.
    void HoldButton(UIBase& glow, bool canUse, const char* texture, const char* refusedTexture);

    static HUD* s_Instance;
};
} // namespace ZENDAR
