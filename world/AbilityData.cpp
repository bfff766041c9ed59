/*
 * Keeps the ability values within their limits, edits the patrol's waypoint list, computes the
 * frame-by-frame scaling of an object and describes the data classes to the reflection system. A
 * value set through reflection or the property panel passes through a callback to a small store
 * function, which calls the guarded setter where the field has one. ScaleStep leaves the
 * arithmetic to StepUniformScale and then applies the result to the player. Each RegisterMeta
 * builds its records as function-local statics, so calling it again adds nothing twice.
 */
#include "world/AbilityData.h"

#include <cmath>
#include <utility>

#include "reflection/MetaClass.h"
#include "reflection/MetaMethod.h"
#include "reflection/MetaProperty.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"
#include "world/EditedObject.h"
#include "world/GameObjInst.h"
#include "world/PHYComponent.h"
#include "world/Player.h"

namespace ZENDAR
{
const std::string g_WaypointNamePrefix = "Waypoint";

// These overrides return the id of the object's real class, so a call through a CommonAbilityData
// reference still identifies the part.
int CommonAbilityData::GetTypeID() const { return TypeID<CommonAbilityData>; }
int ScaleData::GetTypeID() const { return TypeID<ScaleData>; }
int RadianceData::GetTypeID() const { return TypeID<RadianceData>; }
int EtherealData::GetTypeID() const { return TypeID<EtherealData>; }
int AntiGravityData::GetTypeID() const { return TypeID<AntiGravityData>; }
int MotionData::GetTypeID() const { return TypeID<MotionData>; }
int Waypoint::GetTypeID() const { return TypeID<Waypoint>; }

// Written as "greater than" so that a value that is not a number falls to the floor as well.
void CommonAbilityData::SetAbilityDelay(float delay) { m_abilityDelay = delay > 0.0f ? delay : 0.0f; }

// A value out of order is refused, not clamped: with a maximum of 3, 3 is taken and 4 leaves the
// old minimum. Order matters when both limits change: from 0 and 0, a range of 1 to 3 needs the
// maximum set first. A value that is not a number fails the comparison and is refused too.
void ScaleData::SetMinScale(float scale)
{
    if (scale <= m_maxScale)
        m_minScale = scale;
}

// The mirror case of SetMinScale: to go from a range of 2 to 5 down to 0 to 1, the minimum must be
// set first.
void ScaleData::SetMaxScale(float scale)
{
    if (scale >= m_minScale)
        m_maxScale = scale;
}

// The comparison is written so that zero, negative values and a value that is not a number all end
// at the floor.
void ScaleData::SetScaleFactor(float factor) { m_scaleFactor = factor > kMinScaleFactor ? factor : kMinScaleFactor; }

void MotionData::AddWaypoint(const glm::vec3& position)
{
    // Removing a waypoint does not lower the counter, so a generated number is not handed out
    // again: after adding two and removing the second, the next is Waypoint3.
    ++m_NameCounter;
    Waypoint waypoint;
    waypoint.Name = g_WaypointNamePrefix + std::to_string(m_NameCounter);
    waypoint.Waypt = position;
    m_WaypointList.push_back(std::move(waypoint));
}

void MotionData::AddWaypointAtEditedObject()
{
    glm::vec3 position(0.0f);
    if (EditedObjectPosition(position))
        AddWaypoint(position);
}

void MotionData::RemoveWaypoint(int index)
{
    // The size is cast to int so that a negative index is compared as negative; against the
    // unsigned size it would turn into a huge number.
    if (index >= 0 && index < static_cast<int>(m_WaypointList.size()))
        m_WaypointList.erase(m_WaypointList.begin() + index);
}

bool MotionData::MoveWaypointDown(int index)
{
    // Comparing index + 1 refuses the last waypoint and also covers an empty list. With three
    // waypoints, index 1 swaps with 2, and index 2 returns false.
    if (index < 0 || index + 1 >= static_cast<int>(m_WaypointList.size()))
        return false;
    std::swap(m_WaypointList[index], m_WaypointList[index + 1]);
    return true;
}

bool MotionData::MoveWaypointUp(int index)
{
    // Index 0 is refused because it has no predecessor; the swap below would otherwise read
    // element -1.
    if (index <= 0 || index >= static_cast<int>(m_WaypointList.size()))
        return false;
    std::swap(m_WaypointList[index], m_WaypointList[index - 1]);
    return true;
}

ScaleStepResult StepUniformScale(glm::vec3& scale, float dt, float factor, float current, float limit, bool grow)
{
    const float d = dt * factor;
    const float s = current;
    ScaleStepResult result;
    float reached;
    if (grow)
    {
        // A full step is taken only while it stays below the limit. Otherwise the remaining
        // difference is added, so the x component lands on the limit instead of passing it: from
        // 2.9 with a step of 0.2 and limit 3, only 0.1 is added.
        if (limit > s + d)
            scale += glm::vec3(d);
        else
            scale += glm::vec3(limit - s);
        // The carried player is lifted a little more than the object grows, so that it stays on top of the
        // surface instead of sinking into it before the next physics step.
        reached = s + d;
        result.ratio = reached / s * 1.1f;
        // The extra factor of 1.1 applies even to a step of zero, so without this test a frame
        // with no elapsed time would still push the player away from the centre.
        result.carry = d != 0.0f;
    }
    else
    {
        // Shrinking from 1.1 by 0.2 toward 1 would reach 0.9, so the scale stops at 1 and the
        // ratio becomes 1 / 1.1, about 0.91.
        if (s - d > limit)
            scale -= glm::vec3(d);
        else
            scale += glm::vec3(limit - s);
        // The ratio follows the scale actually reached: on the last step of a shrink s - d can be below the
        // limit or even below zero, which would pull the player inside the object or through it.
        reached = s - d > limit ? s - d : limit;
        result.ratio = reached / s;
        // No test for a zero step is needed here: above the limit it gives a ratio of exactly 1,
        // which leaves the player in place.
        result.carry = true;
    }
    // About a centre of no size there is nothing to scale by, and a negative ratio would throw the player through
    // the object: the player then stays where it stands.
    if (!(s > 0.0f) || !(reached >= 0.0f) || !std::isfinite(result.ratio))
        result.carry = false;
    return result;
}

void ScaleStep(GameObjInst* object, float dt, float factor, float current, float limit, bool grow)
{
    // The scale is changed here, before the early return below, so the object grows or shrinks
    // whether or not it carries the player.
    const ScaleStepResult step = StepUniformScale(object->m_ScaleVec, dt, factor, current, limit, grow);
    const PHYComponent& body = *object->m_PHYComponent;
    if (!step.carry || !body.m_CarriesPlayer)
        return;
    PHYComponent& player = *Player::Instance().m_PHYComponent;
    // The whole offset from the object's centre is scaled, sideways as well as upward. A player 2
    // units above the centre with a ratio of 1.32 ends 2.64 above it.
    player.SetPosition(body.m_Position + (player.m_Position - body.m_Position) * step.ratio);
}

// ---- Registration ------------------------------------------------------------------------------------------------
namespace
{
// Every float accessor has the same four callbacks; only the field and the store rule differ. The panel's set
// callback applies the same rule as the reflection setter.
template <typename Owner, float Owner::*Field, void (*Store)(Owner*, float)>
void FillFloatAccessor(MetaMethod<Owner, float>& property)
{
    // The getter hands out the address of the field itself, so a write through that pointer would
    // bypass the store rule. Field and Store are template arguments, which is why these lambdas
    // need no captures.
    property.m_getter = [](Owner* o) { return &(o->*Field); };
    property.m_setter = [](Owner* o, const float* v) { Store(o, *v); };
    // The client pointer must have been made from an Owner pointer, because a cast from void*
    // neither checks the type nor adjusts the address.
    property.m_twGetCallback = [](void* value, void* client) {
        *static_cast<float*>(value) = static_cast<Owner*>(client)->*Field;
    };
    property.m_twSetCallback = [](const void* value, void* client) {
        Store(static_cast<Owner*>(client), *static_cast<const float*>(value));
    };
}

// Free functions of one signature, as the Store template parameter requires. The delay, scale
// limits and scale factor go through their setters; the current delay, wait limit and waypoint
// speed are stored unchecked.
void StoreDelay(CommonAbilityData* o, float v) { o->SetAbilityDelay(v); }
void StoreDelayCurrent(CommonAbilityData* o, float v) { o->m_abilityDelayCurrent = v; }
void StoreMinScale(ScaleData* o, float v) { o->SetMinScale(v); }
void StoreMaxScale(ScaleData* o, float v) { o->SetMaxScale(v); }
void StoreScaleFactor(ScaleData* o, float v) { o->SetScaleFactor(v); }
void StoreWaitLimit(MotionData* o, float v) { o->m_Wait_Limit = v; }
void StoreWaypointSpeed(MotionData* o, float v) { o->m_Waypoint_Speed = v; }
} // namespace

void Waypoint::RegisterMeta()
{
    static MetaClass record("Waypoint", sizeof(Waypoint), TypeID<Waypoint>, 0, 0, 0);
    static MetaProperty<Waypoint, std::string> name("Name", &Waypoint::Name);
    static MetaProperty<Waypoint, glm::vec3> position("Waypt", &Waypoint::Waypt);
    // The comma expression adds the properties and then yields true, which ties the call to the
    // one-time initialisation of the static. The properties are static too, since the record is
    // given their addresses.
    static const bool filled = (record.AddProperties({&name, &position}), true);
    (void)filled;
}

void CommonAbilityData::RegisterMeta()
{
    static MetaClass record("CommonAbilityData", sizeof(CommonAbilityData), TypeID<CommonAbilityData>, 0, 0, 0);
    static MetaMethod<CommonAbilityData, float> delay("m_abilityDelay");
    static MetaMethod<CommonAbilityData, float> current("m_abilityDelayCurrent");
    // The lambda runs once, when this static is initialised. It can use the accessors and the
    // record without capturing them because they are static.
    static const bool filled = [] {
        FillFloatAccessor<CommonAbilityData, &CommonAbilityData::m_abilityDelay, StoreDelay>(delay);
        FillFloatAccessor<CommonAbilityData, &CommonAbilityData::m_abilityDelayCurrent, StoreDelayCurrent>(current);
        record.AddProperties({&delay, &current});
        return true;
    }();
    (void)filled;
}

void ScaleData::RegisterMeta()
{
    // The record names CommonAbilityData as its base and supplies the cast to it, so the delay
    // fields are not listed again among the properties below.
    static MetaClass record("ScaleData", sizeof(ScaleData), TypeID<ScaleData>, TypeID<CommonAbilityData>, 0, 0,
                            MakeBaseCast<ScaleData, CommonAbilityData>());
    static MetaMethod<ScaleData, float> minScale("m_minScale");
    static MetaMethod<ScaleData, float> maxScale("m_maxScale");
    static MetaMethod<ScaleData, float> factor("m_scaleFactor");
    static const bool filled = [] {
        FillFloatAccessor<ScaleData, &ScaleData::m_minScale, StoreMinScale>(minScale);
        FillFloatAccessor<ScaleData, &ScaleData::m_maxScale, StoreMaxScale>(maxScale);
        FillFloatAccessor<ScaleData, &ScaleData::m_scaleFactor, StoreScaleFactor>(factor);
        record.AddProperties({&minScale, &maxScale, &factor});
        return true;
    }();
    (void)filled;
}

void EtherealData::RegisterMeta()
{
    static MetaClass record("EtherealData", sizeof(EtherealData), TypeID<EtherealData>, TypeID<CommonAbilityData>, 0,
                            0, MakeBaseCast<EtherealData, CommonAbilityData>());
    static MetaMethod<EtherealData, bool> collidable("m_IsCollidable");
    // The four callbacks are written out because FillFloatAccessor handles only float fields. A
    // bool has no range to guard, so the value is stored directly.
    static const bool filled = [] {
        collidable.m_getter = [](EtherealData* o) { return &o->m_IsCollidable; };
        collidable.m_setter = [](EtherealData* o, const bool* v) { o->m_IsCollidable = *v; };
        collidable.m_twGetCallback = [](void* value, void* client) {
            *static_cast<bool*>(value) = static_cast<EtherealData*>(client)->m_IsCollidable;
        };
        collidable.m_twSetCallback = [](const void* value, void* client) {
            static_cast<EtherealData*>(client)->m_IsCollidable = *static_cast<const bool*>(value);
        };
        record.AddProperty(&collidable);
        return true;
    }();
    (void)filled;
}

void MotionData::RegisterMeta()
{
    static MetaClass record("MotionData", sizeof(MotionData), TypeID<MotionData>, TypeID<CommonAbilityData>, 0, 0,
                            MakeBaseCast<MotionData, CommonAbilityData>());
    static MetaMethod<MotionData, std::vector<Waypoint>> list("Waypt List");
    static MetaMethod<MotionData, float> waitLimit("m_Wait_Limit");
    static MetaMethod<MotionData, float> speed("m_Waypoint_Speed");
    static const bool filled = [] {
        // The list has no setter: it changes only through the four list operations.
        list.m_getter = [](MotionData* o) { return &o->m_WaypointList; };
        // Copies the whole list, so value must point at a constructed vector; changing that copy
        // does not change the patrol.
        list.m_twGetCallback = [](void* value, void* client) {
            *static_cast<std::vector<Waypoint>*>(value) = static_cast<MotionData*>(client)->m_WaypointList;
        };
        list.m_addElement = [](MotionData* o) { o->AddWaypointAtEditedObject(); };
        list.m_removeElement = [](MotionData* o, int index) { o->RemoveWaypoint(index); };
        list.m_moveElementDown = [](MotionData* o, int index) { return o->MoveWaypointDown(index); };
        list.m_moveElementUp = [](MotionData* o, int index) { return o->MoveWaypointUp(index); };
        FillFloatAccessor<MotionData, &MotionData::m_Wait_Limit, StoreWaitLimit>(waitLimit);
        FillFloatAccessor<MotionData, &MotionData::m_Waypoint_Speed, StoreWaypointSpeed>(speed);
        // Only these three are reflected. The target and previous indices, the patrol time and the
        // name counter are absent, so they cannot be reached through this record.
        record.AddProperties({&list, &waitLimit, &speed});
        return true;
    }();
    (void)filled;
}

void AbilityData::RegisterMeta()
{
    static MetaClass record("AbilityData", sizeof(AbilityData), TypeID<AbilityData>, 0, 0, 0);
    static MetaProperty<AbilityData, ScaleData> scale("SD", &AbilityData::SD);
    static MetaProperty<AbilityData, EtherealData> ethereal("ED", &AbilityData::ED);
    static MetaProperty<AbilityData, MotionData> motion("MD", &AbilityData::MD);
    // Only the three parts that add fields of their own are listed; RD and AGD carry nothing
    // beyond the common timing.
    static const bool filled = (record.AddProperties({&scale, &ethereal, &motion}), true);
    (void)filled;
}
} // namespace ZENDAR
