#include "engine/TransitionScreen.h"

#include "engine/UIElement.h"

#include <algorithm>

namespace ZENDAR
{
namespace
{
// How far the fade has come: a fade without duration is over at once (rather than 0 / 0).
float Progress(float t, float d)
{
    return d > 0.0f ? t / d : 1.0f;
}
} // namespace

void TransitionScreen::InitStill(const std::string& texture, float fadeDuration, float holdDuration)
{
    Init(glm::vec3(0.0f), glm::vec2(1.0f), 1.0f, 1.0f, texture);
    m_fadeType = None;
    m_mode = 0;
    m_timer = m_holdTimer = 0.0f;
    m_duration = fadeDuration;
    m_holdDuration = holdDuration;
}

void TransitionScreen::StartFade(int fadeType)
{
    m_fadeType = fadeType;
    m_timer = 0.0f;
    if (m_element)
        m_element->m_alpha = fadeType == FadeIn ? 0.0f : 1.0f;
}

void TransitionScreen::StartSequence()
{
    m_mode = kAutomatic;
    m_holdTimer = 0.0f;
    StartFade(FadeIn);
}

bool TransitionScreen::SequenceOver() const
{
    return m_fadeType == None && m_mode == kAutomatic && m_holdTimer >= m_holdDuration;
}

void TransitionScreen::UpdateFade(double dt)
{
    float& t = m_timer;
    const float d = m_duration;
    const float step = static_cast<float>(dt);
    if (m_fadeType != None)
        t = std::min(t + step, d);

    float alpha = -1.0f; // below 0: the alpha stays as it is
    if (m_mode == kAutomatic)
    {
        if (m_fadeType == FadeIn)
            alpha = Progress(t, d);
        else if (m_fadeType == FadeOut)
            alpha = 1.0f - Progress(t, d);
        else if (m_holdTimer < m_holdDuration)
        {
            m_holdTimer += step;
            if (m_holdTimer >= m_holdDuration)
            {
                m_fadeType = FadeOut;
                t = 0.0f;
            }
        }
        else
            t = 0.0f;
        // Only a fade that ran in this update can end in it: a fade-out that the hold just started runs first.
        if (alpha >= 0.0f && t >= d)
        {
            // A fade-in whose hold is already complete (a hold of 0) goes straight on to the fade-out; otherwise
            // the image would stay on screen for good.
            const bool fadeOutNext = m_fadeType == FadeIn && m_holdTimer >= m_holdDuration;
            t = 0.0f;
            m_fadeType = fadeOutNext ? FadeOut : None;
        }
    }
    else
    {
        if (m_fadeType == FadeIn)
            alpha = Progress(t, d);
        else if (m_fadeType == FadeOut)
            alpha = 1.0f - Progress(t, d);
        if (m_fadeType != None && t >= d)
        {
            m_mode = m_fadeType;
            t = 0.0f;
            m_fadeType = None;
        }
    }
    if (alpha >= 0.0f && m_element)
        m_element->m_alpha = alpha;
    UIBase::Update(step);
}
} // namespace ZENDAR
