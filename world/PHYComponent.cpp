/*
 * Holds the state side of a physics body: construction, whole copies, resets and checked setters;
 * the stepping itself is done by Integrate and Move. The fields are public, so the finite check
 * guards only writes that go through SetPosition and SetVelocity.
 */
#include "world/PHYComponent.h"

#include <cmath>
#include <iostream>

namespace ZENDAR
{

BVSet::BVSet()
{
    m_AABB.m_BVType = BVTYPE_AABB;
    m_BS.m_BVType = BVTYPE_SPHERE;
}

PHYComponent::PHYComponent() : m_BVSet(std::make_unique<BVSet>()) {}

// Members start at their defaults with m_BVSet null; the assignment then fills them and allocates
// the copy's own set.
PHYComponent::PHYComponent(const PHYComponent& other)
{
    *this = other;
}

PHYComponent& PHYComponent::operator=(const PHYComponent& other)
{
    if (this == &other)
        return *this;
    m_Position = other.m_Position;
    m_Velocity = other.m_Velocity;
    m_Force = other.m_Force;
    m_Momentum = other.m_Momentum;
    m_ExternalForce = other.m_ExternalForce;
    m_MovementInput = other.m_MovementInput;
    m_Mass = other.m_Mass;
    m_CarryNormal = other.m_CarryNormal;
    // A source without a set yields a fresh BVSet rather than null, because code such as
    // PhysicsMgr::LowestEnvironmentPoint dereferences m_BVSet unchecked.
    m_BVSet = std::make_unique<BVSet>(other.m_BVSet ? *other.m_BVSet : BVSet());
    m_Damping = other.m_Damping;
    m_IsDilated = other.m_IsDilated;
    m_HasGravity = other.m_HasGravity;
    m_IsActive = other.m_IsActive;
    m_IsCollidable = other.m_IsCollidable;
    m_CarriesPlayer = other.m_CarriesPlayer;
    m_IsResizing = other.m_IsResizing;
    m_NudgesAtApex = other.m_NudgesAtApex;
    for (int i = 0; i < 6; ++i)
        m_FaceContacts[i] = other.m_FaceContacts[i];
    m_Impulses = other.m_Impulses;
    m_HitTime = other.m_HitTime;
    // A bare pointer, like otherBox in the contacts: both bodies then refer to the same object.
    m_HitObject = other.m_HitObject;
    m_Response = other.m_Response;
    return *this;
}

void PHYComponent::Reset()
{
    m_Velocity = m_Force = m_Momentum = m_MovementInput = glm::vec3(0.0f);
    m_Impulses.clear();
}

void PHYComponent::ResetDynamicForces()
{
    m_Force = glm::vec3(0.0f);
    m_Impulses.clear();
    std::cout << "reset dynamic forces" << std::endl;
}

void PHYComponent::ClearContacts()
{
    for (FaceContact& c : m_FaceContacts)
        c = FaceContact();
}

bool PHYComponent::IsFinite(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void PHYComponent::SetPosition(const glm::vec3& position)
{
    if (IsFinite(position))
        m_Position = position;
}

void PHYComponent::SetVelocity(const glm::vec3& velocity)
{
    if (IsFinite(velocity))
        m_Velocity = velocity;
}

void PHYComponent::SetHasGravity(bool on)
{
    m_HasGravity = on;
    // Integrate takes an inactive body's force as it is, so a leftover vertical force would go on
    // moving it.
    if (!on)
        m_Force.y = 0.0f;
}

} // namespace ZENDAR
