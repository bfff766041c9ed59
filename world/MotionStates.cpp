#include "world/MotionStates.h"

#include <cmath>

#include "world/Interactable.h"
#include "world/PHYComponent.h"
#include "world/PhysicsMgr.h"
#include "world/Player.h"
#include "world/Prop.h"

namespace ZENDAR
{
bool LegFraction(const glm::vec3& from, const glm::vec3& to, const glm::vec3& position, float& fraction)
{
    const glm::vec3 leg = to - from;
    const float lengthSquared = glm::dot(leg, leg);
    if (!(lengthSquared > 0.0f) || !std::isfinite(lengthSquared))
        return false;
    fraction = glm::dot(position - from, leg) / lengthSquared;
    return std::isfinite(fraction);
}

void PushOncePerStep(PHYComponent& body, const glm::vec3& push, int32_t& lastStep)
{
    const int32_t step = PhysicsMgr::Instance().m_StepCount;
    if (lastStep == step || !PHYComponent::IsFinite(push))
        return;
    body.m_MovementInput += push;
    lastStep = step;
}

void SnapOnto(PHYComponent& body, const glm::vec3& goal)
{
    if (!PHYComponent::IsFinite(goal))
        return;
    const glm::vec3 delta = goal - body.m_Position;
    if (body.m_CarriesPlayer)
    {
        PHYComponent& player = *Player::Instance().m_PHYComponent;
        player.SetPosition(player.m_Position + delta);
    }
    body.SetPosition(goal);
}

namespace
{
// The leg counts as travelled once the square root of its fraction reaches this.
constexpr float kArrivalProgress = 0.999f;
// A prop's path counts as travelled once this share of it is behind it.
constexpr float kPropArrival = 0.9999f;
} // namespace

void PropNotMovingUpdate(GameObjInst* owner, double*)
{
    Prop& prop = *static_cast<Prop*>(owner);
    prop.m_MoveStart = prop.m_PHYComponent->m_Position;
}

void PropMovingUpdate(GameObjInst* owner, double* dt)
{
    Prop& prop = *static_cast<Prop*>(owner);
    if (prop.m_MoveTimer < prop.m_MoveDelay)
    {
        prop.m_MoveTimer += static_cast<float>(*dt);
        return;
    }
    PHYComponent& body = *prop.m_PHYComponent;
    float fraction = 0.0f;
    if (LegFraction(prop.m_MoveStart, prop.m_MoveTarget, body.m_Position, fraction) && fraction < kPropArrival)
    {
        const glm::vec3 path = prop.m_MoveTarget - prop.m_MoveStart;
        PushOncePerStep(body, glm::normalize(path) * prop.m_MoveSpeed, prop.m_LastMoveStep);
        return;
    }
    SnapOnto(body, prop.m_MoveTarget);
    prop.m_StateMachine.SetState("NotMoving");
}

void PatrolUpdate(GameObjInst* owner, double* dt)
{
    Interactable& object = *static_cast<Interactable*>(owner);
    MotionData& motion = object.m_AbilityData.MD;
    const int count = static_cast<int>(motion.m_WaypointList.size());
    // The editor can take waypoints away under a patrolling object: with none there is nowhere to go, and a
    // target beyond the list starts again from the first.
    if (count == 0)
        return;
    if (motion.m_TargetWaypoint < 0 || motion.m_TargetWaypoint >= count)
        motion.m_TargetWaypoint = 0;
    const int target = motion.m_TargetWaypoint;
    const int previous = target == 0 ? count - 1 : target - 1;
    motion.m_PreviousWaypoint = previous;

    PHYComponent& body = *object.m_PHYComponent;
    const glm::vec3 from = motion.m_WaypointList[previous].Waypt;
    const glm::vec3 to = motion.m_WaypointList[target].Waypt;
    const glm::vec3 position = body.m_Position;
    const float legLength = glm::length(to - from);

    motion.m_PatrolTime += static_cast<float>(*dt);
    // A leg of no length (one waypoint, or two at one place) is over at once.
    const float legTime = legLength > 0.0f ? legLength / motion.m_Waypoint_Speed : 0.0f;

    // Behind the start of the leg the fraction is negative: the object has not arrived and keeps coming.
    float fraction = 0.0f;
    const bool arrived = LegFraction(from, to, position, fraction) && fraction > 0.0f &&
                         std::sqrt(fraction) >= kArrivalProgress;
    const bool timedOut = motion.m_PatrolTime >= legTime;
    if (!arrived && !timedOut)
    {
        const glm::vec3 toGoal = to - position;
        const float distance = glm::length(toGoal);
        if (distance > 0.0f)
            PushOncePerStep(body, toGoal / distance * (motion.m_Waypoint_Speed * 2.0f), object.m_LastPhysicsStep);
        return;
    }

    body.m_Velocity = glm::vec3(0.0f);
    body.Reset();
    // A leg that ran out of time ends where the object was stopped; only a real arrival snaps onto the waypoint.
    if (arrived)
        SnapOnto(body, to);
    object.m_StateMachine.SetState("wait");
    motion.m_PatrolTime = 0.0f;
}

void PatrolExit(GameObjInst* owner)
{
    MotionData& motion = static_cast<Interactable*>(owner)->m_AbilityData.MD;
    motion.m_TargetWaypoint += 1;
    if (motion.m_TargetWaypoint >= static_cast<int>(motion.m_WaypointList.size()))
        motion.m_TargetWaypoint = 0;
}

void WaitUpdate(GameObjInst* owner, double*)
{
    Interactable& object = *static_cast<Interactable*>(owner);
    if (object.m_StateMachine.m_StateTime >= object.m_AbilityData.MD.m_Wait_Limit)
        object.m_StateMachine.SetState("patrol");
}
} // namespace ZENDAR
