// What an interactable needs to run its abilities: one part per ability with the limits and speed of growing
// (Dilate), the collision setting of passing through (Ethereal), the waypoints and timing of patrolling (Motion), and
// two parts with only the common timing (Radiance, Anti-Gravity).
//
// The editor and the reflected XML change the values only through the guarded setters below, so a panel can never
// store a minimum above the maximum or a growth speed of zero.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "world/AbilityFlag.h"

namespace ZENDAR
{
class GameObjInst;

// The timing fields every part carries. Nothing waits on them: they are loaded, saved and edited, and the Dilate
// update zeroes the current delay whenever it changes or settles the scale.
class CommonAbilityData
{
public:
    virtual int GetTypeID() const;
    virtual ~CommonAbilityData() = default;

    // Never negative: a negative value (or one that is not a number) stores 0.
    void SetAbilityDelay(float delay);

    float m_abilityDelay = 0.0f;        // seconds
    float m_abilityDelayCurrent = 0.0f; // seconds

    static void RegisterMeta();
};

// Dilate: the object grows to m_maxScale while it holds the ability and shrinks back to m_minScale without it.
class ScaleData : public CommonAbilityData
{
public:
    int GetTypeID() const override;

    // Each limit is taken only when it keeps the minimum at or below the maximum; otherwise the old value stays.
    void SetMinScale(float scale);
    void SetMaxScale(float scale);
    // At least 0.01 scale units per second, so a growing object always gets somewhere.
    void SetScaleFactor(float factor);

    static constexpr float kMinScaleFactor = 0.01f;

    float m_minScale = 0.0f;
    float m_maxScale = 0.0f;
    float m_scaleFactor = 0.0f; // growth per second in scale units

    static void RegisterMeta();
};

class RadianceData : public CommonAbilityData
{
public:
    int GetTypeID() const override;
};

// Ethereal: while held the object lets everything pass through it.
class EtherealData : public CommonAbilityData
{
public:
    int GetTypeID() const override;

    bool m_IsCollidable = false;

    static void RegisterMeta();
};

class AntiGravityData : public CommonAbilityData
{
public:
    int GetTypeID() const override;
};

// One point of a patrol, in world space.
struct Waypoint
{
    virtual int GetTypeID() const;
    virtual ~Waypoint() = default;

    std::string Name;
    glm::vec3 Waypt{0.0f};

    static void RegisterMeta();
};

// The prefix of generated waypoint names: Waypoint1, Waypoint2, ...
extern const std::string g_WaypointNamePrefix;

// Motion: the object travels from waypoint to waypoint and rests at each.
class MotionData : public CommonAbilityData
{
public:
    int GetTypeID() const override;

    // Appends a waypoint at the position, named from the raised name counter (the layout reader renames it).
    void AddWaypoint(const glm::vec3& position);
    // The editor's add: a waypoint where the object of the open property panel stands (nothing without one).
    void AddWaypointAtEditedObject();
    // An index outside the list changes nothing.
    void RemoveWaypoint(int index);
    // Swap with the next (previous) waypoint; false, changing nothing, at the end (start) of the list.
    bool MoveWaypointDown(int index);
    bool MoveWaypointUp(int index);

    int32_t m_TargetWaypoint = 0;    // the waypoint the object is heading for
    int32_t m_PreviousWaypoint = -1; // the waypoint it left
    std::vector<Waypoint> m_WaypointList;
    float m_Wait_Limit = 0.0f;       // seconds of rest at each waypoint
    float m_Waypoint_Speed = 20.0f;  // units per second
    float m_PatrolTime = 1.0f;       // seconds spent on the current leg (the layout's "WaypointTimer")
    int32_t m_NameCounter = 0;       // raised for every waypoint added through the list operations

    static void RegisterMeta();
};

// Everything an interactable's abilities need, one part per ability. Destroying it destroys the waypoints.
struct AbilityData
{
    ScaleData SD;
    RadianceData RD;
    EtherealData ED;
    AntiGravityData AGD;
    MotionData MD;

    static void RegisterMeta();
};

// One frame of growing or shrinking a uniform scale toward limit by dt x factor, every decision read from current
// (the x component). All three components change by the same amount. The result says whether and by what ratio a
// player standing on the object is to be moved about its centre.
struct ScaleStepResult
{
    bool carry = false;
    float ratio = 1.0f;
};
ScaleStepResult StepUniformScale(glm::vec3& scale, float dt, float factor, float current, float limit, bool grow);

// The Dilate update's frame on an object: its scale steps toward limit, and when the player stood on it during
// this frame's physics the player's position is scaled about the object's position by the step's ratio.
void ScaleStep(GameObjInst* object, float dt, float factor, float current, float limit, bool grow);
} // namespace ZENDAR
