/*
 * Answers the trigger conditions from the volumes held by the objects' physics components, or from
 * the level's start flag. Interactables are tested by a plain overlap of axis-aligned boxes where
 * they stand; the player and props are swept as oriented boxes, so a contact made partway through
 * the frame counts too. The two level-start conditions share m_IsLevelStarted: one reads it, the
 * other clears it, so the order in which they are asked changes their answers.
 */
#include "flow/triggers/TriggerConditions.h"

#include "engine/FrameTimer.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/Prop.h"
#include "world/Sweep.h"
#include "world/Trigger.h"

#include <cmath>
#include <iostream>

namespace ZENDAR
{

namespace
{
// The object must have both a physics component and a volume set, since neither pointer is tested
// here.
const BVSet& Volumes(const GameObjInst& object)
{
    return *object.m_PHYComponent->m_BVSet;
}

bool BoxesOverlap(const GameObjInst& a, const GameObjInst& b)
{
    return BV::TestIntersection(Volumes(a).m_AABB, Volumes(b).m_AABB);
}

// The mover's box travelling with its velocity over this frame against the standing trigger box.
bool SweepMeetsTrigger(const GameObjInst& mover, const Trigger& trigger)
{
    float time = 0.0f;
    const float dt = static_cast<float>(FrameTimer::Instance().GetFrameTime());
    // The trigger's velocity is passed as zero, so the mover alone travels: at velocity 10 with dt
    // 0.02 its box covers 0.2 units. The value left in time is not used.
    return SweepOBBvsOBB(Volumes(mover).m_OBB, Volumes(trigger).m_OBB, mover.m_PHYComponent->m_Velocity,
                         glm::vec3(0.0f), dt, time);
}
} // namespace

bool InteractableCollidesWithTriggerCondition::Invoke()
{
    const GameObjMgr& level = GameObjMgr::Instance();
    const Trigger* trigger = GameObjMgr::Find(level.m_TriggerMap, m_Name);
    const Interactable* interactable = GameObjMgr::Find(level.m_InteractableMap, m_InteractableName);
    return trigger != nullptr && interactable != nullptr && BoxesOverlap(*interactable, *trigger);
}

bool PlayerCollidesWithTriggerCondition::Invoke()
{
    const Trigger* trigger = GameObjMgr::Find(GameObjMgr::Instance().m_TriggerMap, m_Name);
    if (trigger == nullptr)
        return false;
    const Player& player = Player::Instance();
    // NaN makes ordered comparisons false, so the sweep's answer would mean nothing for such a
    // position; the condition is false instead.
    if (std::isnan(Volumes(player).m_OBB.m_WorldCenter.x))
        return false;
    return SweepMeetsTrigger(player, *trigger);
}

bool InteractableUncollidesWithTriggerCondition::Invoke()
{
    const GameObjMgr& level = GameObjMgr::Instance();
    const Trigger* trigger = GameObjMgr::Find(level.m_TriggerMap, m_TriggerName);
    const Interactable* interactable = GameObjMgr::Find(level.m_InteractableMap, m_InteractableName);
    // Not the plain negation of the collides test: when either name is missing, both conditions
    // are false.
    return trigger != nullptr && interactable != nullptr && !BoxesOverlap(*interactable, *trigger);
}

bool PropCollidesWithTriggerCondition::Invoke()
{
    const GameObjMgr& level = GameObjMgr::Instance();
    const Trigger* trigger = GameObjMgr::Find(level.m_TriggerMap, m_TriggerName);
    const Prop* prop = GameObjMgr::Find(level.m_PropMap, m_PropName);
    return trigger != nullptr && prop != nullptr && SweepMeetsTrigger(*prop, *trigger);
}

bool LevelLoadedTriggerCondition::Invoke()
{
    if (!GameObjMgr::Instance().m_IsLevelStarted)
        return false;
    std::cout << "LevelStartedTriggerCondition::Invoke()" << std::endl;
    return true;
}

bool LevelStartedCondition::Invoke()
{
    GameObjMgr& level = GameObjMgr::Instance();
    if (!level.m_IsLevelStarted)
        return false;
    // Cleared before returning, so a LevelLoadedTriggerCondition asked after this one is false as
    // well, until the flag is set again.
    level.m_IsLevelStarted = false;
    std::cout << "LevelStartedCondition::Invoke()" << std::endl;
    return true;
}

} // namespace ZENDAR
