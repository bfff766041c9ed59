#include "flow/hud/Crosshair.h"

#include "engine/UIElement.h"
#include "world/GameObjMgr.h"

#include <cmath>

namespace ZENDAR
{
namespace
{
const char* const kPlainCrosshair = "TEX_CROSSHAIR_NTH";
const char* const kEmptyIcon = "TEX_INNER_EMPTY";
constexpr float kRestingRate = 0.05f;

// One axis of the easing. Close enough to arrive within this frame (with half a step to spare) it snaps and the
// rate falls back to its resting value, so the next press starts from a known rate.
void EaseAxis(float& size, float target, float& rate, float dt)
{
    if (target == size)
        return;
    const float distance = std::fabs(target - size);
    if (rate * dt * 1.5f > distance)
    {
        size = target;
        rate = kRestingRate;
    }
    else
    {
        size += (target > size ? dt : -dt) * rate;
    }
}
} // namespace

Crosshair& Crosshair::Instance()
{
    static Crosshair crosshair;
    return crosshair;
}

void Crosshair::Init()
{
    m_maxSize = glm::vec2(0.1225f, 0.1633f);
    m_image.Init(glm::vec3(0.0f, 0.0f, 0.5f), m_maxSize, 1.0f, 1.0f, kEmptyIcon);
    m_size = m_targetSize = m_maxSize;
    m_rate = glm::vec2(kRestingRate);
}

void Crosshair::Update(double* dt)
{
    const float step = dt ? static_cast<float>(*dt) : 0.0f;
    const std::string& texture = GetTexture();
    if (GameObjMgr::Instance().m_CurrentLevel < kFirstLevelWithIcons)
    {
        if (texture != kPlainCrosshair)
            SetTexture(kPlainCrosshair);
    }
    else if (texture == kPlainCrosshair)
    {
        SetTexture(kEmptyIcon);
    }

    // Both axes step by their own rate and snap by it; a snap test on the height's size instead of its rate would
    // let a growing crosshair jump to full height long before its width arrives.
    EaseAxis(m_size.x, m_targetSize.x, m_rate.x, step);
    EaseAxis(m_size.y, m_targetSize.y, m_rate.y, step);

    // A release overshoots the full size by up to a frame's step.
    if (m_targetSize.x > m_maxSize.x || m_size.x > m_maxSize.x)
        m_targetSize.x = m_size.x = m_maxSize.x;
    if (m_targetSize.y > m_maxSize.y || m_size.y > m_maxSize.y)
        m_targetSize.y = m_size.y = m_maxSize.y;
    m_image.m_scale = m_size;
    m_image.Update(step);
}

void Crosshair::Free()
{
    m_image.Free();
}

void Crosshair::Draw()
{
    m_image.Draw();
}

void Crosshair::Show()
{
    m_image.Show();
}

void Crosshair::Hide()
{
    m_image.Hide();
}

void Crosshair::EaseTo(float shareOfFullSize, const glm::vec2& rate)
{
    m_rate = rate;
    m_targetSize = m_maxSize * shareOfFullSize;
}

void Crosshair::SetTexture(const std::string& name)
{
    m_image.SetTexture(name);
}

const std::string& Crosshair::GetTexture() const
{
    static const std::string none;
    return m_image.m_element ? m_image.m_element->m_textureName : none;
}
} // namespace ZENDAR
