#include "world/PhysicsMgr.h"

#include "engine/FrameTimer.h"
#include "engine/Notification.h"
#include "reflection/TypeID.h"
#include "world/Companion.h"
#include "world/ContactResponse.h"
#include "world/Environment.h"
#include "world/Interactable.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/Prop.h"
#include "world/Trigger.h"

#include <cfloat>
#include <cmath>
#include <string>

namespace ZENDAR
{

bool PlayerGroundedThisStep = false;

namespace
{
void ClearHit(PHYComponent& body)
{
    body.m_HitObject = nullptr;
    body.m_HitTime = FLT_MAX;
    body.m_Response = nullptr;
}

// What every moving body starts a step with: no hit, no contacts, no player on it; then its integration.
void BeginStep(GameObjInst* object, float dt)
{
    PHYComponent& body = *object->m_PHYComponent;
    ClearHit(body);
    body.ClearContacts();
    body.m_CarriesPlayer = false;
    body.m_CarryNormal = glm::vec3(0.0f);
    body.Integrate(dt);
}

// The earliest hit's response, then the move (which carries the player off a mover it touched).
void Resolve(GameObjInst* object, float dt)
{
    PHYComponent& body = *object->m_PHYComponent;
    if (body.m_HitObject && body.m_Response)
        body.m_Response(object, PhysicsMgr::kStepLength);
    body.Move(dt);
    ClearHit(body);
}
} // namespace

PhysicsMgr& PhysicsMgr::Instance()
{
    static PhysicsMgr mgr;
    return mgr;
}

void PhysicsMgr::Update()
{
    Update(FrameTimer::Instance().GetElapsedTime());
}

int PhysicsMgr::Update(double now)
{
    PlayerGroundedThisStep = false;
    m_Accumulator += now - m_LastTime;
    m_LastTime = now;
    int steps = 0;
    for (; steps < kMaxStepsPerFrame && m_Accumulator >= kStep; ++steps)
    {
        if (steps > 0)
            PrepareFurtherStep();
        Step();
    }
    // Capped after the steps, not before: a frame of exactly 1/20 s holds a hair less than three steps (the step is
    // the single-precision 1/60, a little longer than the double one), and a cap before them would throw that
    // remainder away every other frame.
    if (m_Accumulator > kMaxBacklog)
        m_Accumulator = kMaxBacklog;
    return steps;
}

void PhysicsMgr::PrepareFurtherStep()
{
    // Between two frames the movers look at their paths and push once for the coming step, the keys give the
    // player's walk and the player's box follows the body. Within one frame no time passes for any of them (the
    // frame's updates keep the clocks: a mover's delay, a leg's time-out, a wait), so each does again what it
    // decides from where the bodies now are, in the frame's order.
    if (m_Interactables)
        for (auto& entry : *m_Interactables)
            entry.second->UpdateBetweenSteps();
    if (m_Props)
        for (auto& entry : *m_Props)
            entry.second->UpdateBetweenSteps();
    Player& player = Player::Instance();
    player.RepeatWalk();
    if (player.m_IsAlive)
        RefitBodyVolumes(&player);
}

void PhysicsMgr::Step()
{
    m_Accumulator -= kStep;
    m_StepLength = kStepLength;
    PlayerGroundedThisStep = false;

    IntegrateBodies();
    CollideBodies();
    ResolveHits();
    PostTriggerCollisions();
    Player::Instance().SetIsJumping(!PlayerGroundedThisStep);
    DecideDeath();
    ++m_StepCount;
}

void PhysicsMgr::IntegrateBodies()
{
    const float dt = m_StepLength;
    if (m_Interactables)
        for (auto& entry : *m_Interactables)
            BeginStep(entry.second, dt);
    if (m_Props)
        for (auto& entry : *m_Props)
            BeginStep(entry.second, dt);
    BeginStep(&Player::Instance(), dt);
    BeginStep(&Companion::Instance(), dt);
}

void PhysicsMgr::CollideBodies()
{
    const float dt = m_StepLength;
    Player* player = &Player::Instance();
    if (m_Environments)
        for (auto& entry : *m_Environments)
            CollidePlayerWithEnvironment(player, entry.second, dt);
    if (m_Interactables && m_Props)
        for (auto& a : *m_Interactables)
            for (auto& b : *m_Props)
                CollideInteractableWithProp(a.second, b.second, dt);
    if (m_Interactables)
        for (auto a = m_Interactables->begin(); a != m_Interactables->end(); ++a)
            for (auto b = std::next(a); b != m_Interactables->end(); ++b)
                StopInteractablePair(a->second, b->second);
    if (m_Props)
        for (auto& entry : *m_Props)
            CollidePlayerWithProp(player, entry.second, dt);
    if (m_Interactables)
        for (auto& entry : *m_Interactables)
            CollidePlayerWithInteractable(player, entry.second, dt);
}

void PhysicsMgr::ResolveHits()
{
    const float dt = m_StepLength;
    Resolve(&Player::Instance(), dt);
    Resolve(&Companion::Instance(), dt);
    for (size_t i = 0; i < MovingPropList.size(); ++i)
        Resolve(MovingPropList[i], dt);
    for (size_t i = 0; i < InteractableList.size(); ++i)
        Resolve(InteractableList[i], dt);
}

void PhysicsMgr::PostTriggerCollisions()
{
    if (!m_Triggers)
        return;
    Player* player = &Player::Instance();
    for (auto& trigger : *m_Triggers)
        PostCollision(player, trigger.second, TypeID<Player>, TypeID<Trigger>);
    if (!m_Interactables)
        return;
    for (auto& interactable : *m_Interactables)
        for (auto& trigger : *m_Triggers)
            PostCollision(interactable.second, trigger.second, TypeID<Interactable>, TypeID<Trigger>);
}

void PhysicsMgr::PostCollision(GameObjInst* a, GameObjInst* b, int typeA, int typeB)
{
    // An object hears of a collision only through its own listeners (what it does with a notification is pass it
    // on); one without listeners is not called, which spares the hundreds of trigger pairs of every step.
    const bool toA = !a->m_Listeners.empty(), toB = !b->m_Listeners.empty();
    if (!toA && !toB && !m_Listener)
        return;
    static const std::string kName = "OnCollision";
    Notification first;
    first.SetName(kName);
    first.SetSource(b);
    first.SetSourceTypeId(typeB);
    first.SetSender(a);
    first.SetSenderTypeId(typeA);
    Notification second;
    second.SetName(kName);
    second.SetSource(a);
    second.SetSourceTypeId(typeA);
    second.SetSender(b);
    second.SetSenderTypeId(typeB);
    if (toA)
        a->OnNotify(&first);
    if (toB)
        b->OnNotify(&second);
    if (m_Listener)
        m_Listener->OnNotify(&first);
}

void PhysicsMgr::PostCollision(GameObjInst* a, GameObjInst* b)
{
    PostCollision(a, b, TypeID<GameObjInst>, TypeID<GameObjInst>);
}

bool PhysicsMgr::LowestEnvironmentPoint(float& lowest) const
{
    if (!m_Environments || m_Environments->empty())
        return false;
    lowest = FLT_MAX;
    for (auto& entry : *m_Environments)
    {
        const OBB& box = entry.second->m_PHYComponent->m_BVSet->m_OBB;
        float reach = 0.0f;
        for (int i = 0; i < 3; ++i)
            reach += std::fabs(box.m_Axes[i].y) * box.m_HalfExtents[i];
        lowest = std::fmin(lowest, box.m_WorldCenter.y - reach);
    }
    return lowest < FLT_MAX;
}

void PhysicsMgr::DecideDeath()
{
    const Player& player = Player::Instance();
    float lowest = 0.0f;
    m_DeathFlag = player.m_IsAlive && LowestEnvironmentPoint(lowest) &&
                  player.m_PHYComponent->m_Position.y < lowest - kFallOutDepth;
}

} // namespace ZENDAR
