/*
 * Carries out straight-line moves of scenery through a two-state machine that rests in "NotMoving"
 * until RequestMove switches it to "Moving". The constructor enters the prop in the list the
 * physics step walks, and the destructor takes it out again. Both update paths refit the volumes
 * before the motion state runs, so the motion works with boxes at the body's present place.
 */
#include "world/Prop.h"

#include "engine/FrameTimer.h"
#include "reflection/TypeID.h"
#include "world/ClassRegistry.h"
#include "world/ContactResponse.h"
#include "world/GFXComponent.h"
#include "world/MotionStates.h"
#include "world/PHYComponent.h"

namespace ZENDAR
{

std::vector<Prop*> MovingPropList;
std::unordered_map<std::string, Prop*> PropRegistry;

const std::string Prop::kClassName = "Prop";

Prop::Prop() : m_StateMachine(this)
{
    MovingPropList.push_back(this);
    m_PHYComponent->SetHasGravity(false);
    m_StateMachine.AddState("Moving", nullptr, PropMovingUpdate, nullptr);
    m_StateMachine.AddState("NotMoving", nullptr, PropNotMovingUpdate, nullptr);
    m_StateMachine.SetStateSilently("NotMoving");
}

Prop::~Prop()
{
    EraseFirst(MovingPropList, this);
    EraseRegistryEntry(PropRegistry, m_GoInstID, this);
}

void Prop::Update(double* dt)
{
    RefitBodyVolumes(this);
    OBB& box = m_PHYComponent->m_BVSet->m_OBB;
    box.UpdateDebugMatrix();
    m_GFXComponent->m_OBB = &box;
    m_StateMachine.Update(dt);
    m_PHYComponent->SetHasGravity(false);
}

void Prop::UpdateBetweenSteps()
{
    RefitBodyVolumes(this);
    // Zero rather than a null pointer: the machine skips its update on null, while zero runs it
    // and adds nothing to the time in state.
    double still = 0.0;
    m_StateMachine.Update(&still);
}

void Prop::LoadClassFromXML(tinyxml2::XMLElement* element)
{
    // Must come first, as the registry entry is made under the name this reads.
    GameObjInst::LoadFromXML(element);
    RegisterReplacingEarlier(PropRegistry, MovingPropList, this);
}

void Prop::RequestMove(float delay, float speed, const glm::vec3& target)
{
    m_MoveTimer = 0.0f;
    m_MoveDelay = delay;
    m_MoveSpeed = speed;
    m_MoveTarget = target;
    m_MoveStart = m_PHYComponent->m_Position;
    m_MoveStartTime = FrameTimer::Instance().GetElapsedTime();
    m_StateMachine.SetState("Moving");
}

} // namespace ZENDAR
