/*
 * Moves one flying follower through a three-state machine that Update runs once per call before it
 * rebuilds the transform. FlyToObj travels at constant speed and, on arrival, picks PlayerIdle or
 * ObjIdle by what the target is. Both idle states spin and close any gap through
 * MoveTowardsTarget; only ObjIdle leads back to FlyToObj. They share m_target, which is read
 * through Target() so that a pointer to a destroyed object is replaced before use.
 */
#include "world/Companion.h"

#include "world/GFXComponent.h"
#include "world/PHYComponent.h"
#include "world/Player.h"

#include <algorithm>
#include <cmath>

namespace ZENDAR
{

const std::string Companion::kClassName = "Companion";

Companion& Companion::Instance()
{
    static Companion companion;
    return companion;
}

// The machine is bound to this object because the state functions cast their owner back to
// Companion.
Companion::Companion() : m_stateMachine(this)
{
    m_ClassName = kClassName;
}

void Companion::LoadClassFromXML(tinyxml2::XMLElement* element)
{
    GameObjInst::LoadFromXML(element);
    InitStates();
}

void Companion::InitStates()
{
    m_stateMachine.AddState("PlayerIdle", nullptr, &Companion::PlayerIdle, nullptr);
    m_stateMachine.AddState("FlyToObj", nullptr, &Companion::FlyToObj, nullptr);
    m_stateMachine.AddState("ObjIdle", nullptr, &Companion::ObjIdle, &Companion::ObjIdleExit);
    m_target = &Player::Instance();
    m_stateMachine.SetStateSilently("FlyToObj");
}

void Companion::Update(double* dt)
{
    if (!m_IsAlive)
        return;
    m_stateMachine.Update(dt);
    UpdateTransform();
    if (m_GFXComponent->m_Model != nullptr)
        m_PHYComponent->m_BVSet->m_OBB.m_HalfExtents += glm::vec3(0.02f);
}

// The stored pointer is only compared with the live list, not followed, until it is known to be
// there. A lost target falls back to the player for good, not just for this call.
GameObjInst& Companion::Target()
{
    // A target other than the player belongs to the level, which destroys its objects when it ends.
    if (m_target != nullptr && m_target != &Player::Instance() &&
        std::find(GameObjInstList.begin(), GameObjInstList.end(), m_target) == GameObjInstList.end())
        m_target = nullptr;
    if (m_target == nullptr)
        m_target = &Player::Instance();
    return *m_target;
}

// A target of scale (1, 1, 1) has a scale length of about 1.73, so with the default orbit range of
// 1 this gives about 1.87.
float Companion::ArrivalDistance()
{
    return 0.5f * glm::length(Target().m_ScaleVec) + m_orbitRange;
}

void Companion::MoveTowardsTarget(float t)
{
    GameObjInst& target = Target();
    PHYComponent& body = *m_PHYComponent;
    const glm::vec3 goal = target.m_PHYComponent->m_Position;
    const float reach = ArrivalDistance();
    if (glm::length(goal - body.m_Position) <= reach)
        return;
    // At another object it keeps to the player's side of it.
    const glm::vec3 player = Player::Instance().m_PHYComponent->m_Position;
    const glm::vec3 aim = &target == &Player::Instance() ? goal : goal + (player - goal) * reach;
    // The speed shrinks with the gap: at fly speed 4, an aim 3 units away gives 12 units per
    // second, and 1 unit away gives 4.
    body.SetVelocity((aim - body.m_Position) * m_flySpeed);
    body.SetPosition(body.m_Position + body.m_Velocity * t);
}

void Companion::Spin(float t)
{
    // Kept within (0, 360] once past a full turn. Reduced by the remainder, not by repeated subtraction, so that a
    // huge angle from a layout cannot stall the frame.
    m_RotVec.y += t * m_rotateSpeed;
    if (m_RotVec.y > 360.0f)
    {
        m_RotVec.y = std::fmod(m_RotVec.y, 360.0f);
        // An exact multiple such as 720 leaves a remainder of 0, which lies outside the range and
        // becomes 360; 725 simply becomes 5.
        if (m_RotVec.y == 0.0f)
            m_RotVec.y = 360.0f;
    }
}

void Companion::PlayerIdle(GameObjInst* owner, double* dt)
{
    Companion& self = *static_cast<Companion*>(owner);
    const float t = static_cast<float>(*dt);
    self.Spin(t);
    self.MoveTowardsTarget(t);
}

void Companion::FlyToObj(GameObjInst* owner, double* dt)
{
    Companion& self = *static_cast<Companion*>(owner);
    const float t = static_cast<float>(*dt);
    PHYComponent& body = *self.m_PHYComponent;
    GameObjInst& target = self.Target();
    const glm::vec3 d = target.m_PHYComponent->m_Position - body.m_Position;
    const float length = glm::length(d);
    // When both positions coincide, d is already zero and is used as it is, since dividing by its
    // length would put NaN into the position.
    body.SetVelocity((length > 0.0f ? d / length : d) * self.m_flySpeed);
    body.SetPosition(body.m_Position + body.m_Velocity * t);
    // The distance is measured again after the move, so arrival is noticed in the same update.
    if (glm::length(target.m_PHYComponent->m_Position - body.m_Position) <= self.ArrivalDistance())
        self.m_stateMachine.SetState(&target == &Player::Instance() ? "PlayerIdle" : "ObjIdle");
}

void Companion::ObjIdle(GameObjInst* owner, double* dt)
{
    Companion& self = *static_cast<Companion*>(owner);
    const float t = static_cast<float>(*dt);
    self.MoveTowardsTarget(t);
    self.Spin(t);
    const glm::vec3 player = Player::Instance().m_PHYComponent->m_Position;
    // Measured from the companion, not from the object it idles at.
    if (glm::length(player - self.m_PHYComponent->m_Position) >= self.m_scanRange)
        self.m_stateMachine.SetState("FlyToObj");
}

// Runs on leaving ObjIdle, so the FlyToObj that follows heads for the player instead of the object
// just left.
void Companion::ObjIdleExit(GameObjInst* owner)
{
    static_cast<Companion*>(owner)->m_target = &Player::Instance();
}

} // namespace ZENDAR
