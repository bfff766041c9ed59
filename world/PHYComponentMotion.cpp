// The body's share of the fixed step: the integration of its forces and its move.
#include "world/PHYComponent.h"

#include "engine/Camera.h"
#include "world/Player.h"

#include <algorithm>
#include <cmath>

namespace ZENDAR
{

namespace
{
constexpr float kGravity = -18.0f;
// Horizontal momentum below this stops: the damped force would otherwise creep on for ever.
constexpr float kMomentumSnap = 0.01f;
constexpr float kApexNudge = 0.025f;
// A horizontal view shorter than this has no direction (the camera looks straight up or down).
constexpr float kMinViewLength = 1e-6f;
} // namespace

void PHYComponent::Integrate(float dt)
{
    if (!m_IsActive)
    {
        m_Momentum = m_Force + m_MovementInput;
        m_ExternalForce = m_MovementInput = glm::vec3(0.0f);
        DropIfNotFinite();
        return;
    }

    for (Impulse& impulse : m_Impulses)
        if (impulse.steps > 0)
        {
            m_Force += impulse.force * dt;
            --impulse.steps;
        }
    // One spent impulse goes per step; the others wait for the next steps.
    const auto spent = std::find_if(m_Impulses.begin(), m_Impulses.end(), [](const Impulse& i) { return i.steps == 0; });
    if (spent != m_Impulses.end())
        m_Impulses.erase(spent);

    if (m_HasGravity)
        m_Force.y += kGravity * dt;
    else
        m_Force.y = m_Momentum.y = 0.0f;
    m_Force += m_ExternalForce;
    m_Force *= 1.0f - m_Damping * dt;

    const float oldRise = m_Momentum.y;
    m_Momentum = m_Force + m_MovementInput;
    if (m_NudgesAtApex && oldRise > 0.0f && m_Momentum.y <= 0.0f)
        NudgeAlongView();

    if (std::fabs(m_Momentum.x) < kMomentumSnap)
        m_Momentum.x = 0.0f;
    if (std::fabs(m_Momentum.z) < kMomentumSnap)
        m_Momentum.z = 0.0f;
    m_ExternalForce = m_MovementInput = glm::vec3(0.0f);
    DropIfNotFinite();
}

void PHYComponent::NudgeAlongView()
{
    const Camera& camera = Camera::Instance();
    const glm::vec3 view(camera.m_Target.x - camera.m_Eye.x, 0.0f, camera.m_Target.z - camera.m_Eye.z);
    const float length = glm::length(view);
    if (!(length > kMinViewLength))
        return;
    SetPosition(m_Position + view / length * kApexNudge);
}

void PHYComponent::DropIfNotFinite()
{
    // A force or momentum that is no number would freeze the body for good (every move refuses it); the body
    // loses its motion instead and goes on.
    if (IsFinite(m_Force) && IsFinite(m_Momentum))
        return;
    m_Force = m_Momentum = glm::vec3(0.0f);
    m_Impulses.clear();
}

void PHYComponent::Move(float dt)
{
    const glm::vec3 velocity = m_Momentum / m_Mass;
    if (!IsFinite(velocity))
        return;
    m_Velocity = velocity;
    const glm::vec3 d = velocity * dt;
    SetPosition(m_Position + d);

    const bool pushesPlayer = glm::dot(m_CarryNormal, velocity) > 0.0f || m_CarryNormal.y > 0.0f;
    if (m_CarriesPlayer && pushesPlayer && d != glm::vec3(0.0f))
    {
        PHYComponent& player = *Player::Instance().m_PHYComponent;
        if (&player != this)
            player.SetPosition(player.m_Position + d);
    }
}

} // namespace ZENDAR
