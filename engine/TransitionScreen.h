// An image whose opacity fades: in (to 1), out (to 0), or the automatic sequence of fading in, holding and fading
// out. Used for screen transitions, splash pictures and level overlays.
#pragma once

#include "engine/UIBase.h"

namespace ZENDAR
{
class TransitionScreen : public UIBase
{
public:
    enum FadeType
    {
        None = 0,
        FadeIn = 1,
        FadeOut = 2,
    };
    static constexpr int kAutomatic = 3; // m_mode: fade in, hold, fade out

    // Advances the running fade by dt seconds and sets the element's alpha; at its end, outside the automatic
    // sequence, m_mode records the fade that finished. Lays the element out while visible.
    void UpdateFade(double dt);

    // Init over the whole window (the centre, scale (1, 1), zoom 1, alpha 1) with the texture, no fade running and
    // every timer at 0, with these fade and hold durations: how every screen of the game starts out.
    void InitStill(const std::string& texture, float fadeDuration = 0.0f, float holdDuration = 0.0f);
    // Starts a fade from its beginning: FadeIn from transparent, FadeOut from opaque.
    void StartFade(int fadeType);
    // Starts the automatic sequence: fade in, hold, fade out.
    void StartSequence();
    // The automatic sequence has run to its end.
    bool SequenceOver() const;

    int m_fadeType = None;
    int m_mode = 0;
    float m_timer = 0.0f;
    float m_duration = 0.0f;
    float m_holdTimer = 0.0f;
    float m_holdDuration = 0.0f;
};
} // namespace ZENDAR
