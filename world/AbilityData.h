// The ability bits and the data an interactable keeps per ability: the growth limits of Dilate, the collision
// setting of Ethereal and the waypoint path of Motion. The guarded setters are the rules the layout reader and the
// editor both go through.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace ZENDAR
{

enum AbilityFlag : uint32_t
{
    Dilate = 1,
    Radiance = 2,
    Ethereal = 4,
    AntiGravity = 8,
    Motion = 16,
};

struct CommonAbilityData
{
    virtual int GetTypeID() const;
    virtual ~CommonAbilityData() = default;

    // A negative delay stores 0.
    void SetAbilityDelay(float value) { m_abilityDelay = value < 0.0f ? 0.0f : value; }

    float m_abilityDelay = 0.0f;
    float m_abilityDelayCurrent = 0.0f;
};

struct ScaleData : CommonAbilityData
{
    int GetTypeID() const override;

    // The minimum is taken only when not above the maximum, the maximum only when not below the minimum.
    void SetMinScale(float value)
    {
        if (value <= m_maxScale)
            m_minScale = value;
    }
    void SetMaxScale(float value)
    {
        if (value >= m_minScale)
            m_maxScale = value;
    }
    void SetScaleFactor(float value) { m_scaleFactor = value < 0.01f ? 0.01f : value; }

    float m_minScale = 0.0f;
    float m_maxScale = 0.0f;
    float m_scaleFactor = 0.0f;
};

struct RadianceData : CommonAbilityData
{
    int GetTypeID() const override;
};

struct EtherealData : CommonAbilityData
{
    int GetTypeID() const override;
    bool m_IsCollidable = false;
};

struct AntiGravityData : CommonAbilityData
{
    int GetTypeID() const override;
};

struct Waypoint
{
    virtual int GetTypeID() const;
    virtual ~Waypoint() = default;

    std::string Name;
    glm::vec3 Waypt{0.0f};
};

struct MotionData : CommonAbilityData
{
    int GetTypeID() const override;

    // Appends a waypoint named "Waypoint" and the raised name counter at the position.
    void AddWaypoint(const glm::vec3& position);

    int32_t m_TargetWaypoint = 0;
    int32_t m_PreviousWaypoint = -1;
    std::vector<Waypoint> m_WaypointList;
    float m_Wait_Limit = 0.0f;
    float m_Waypoint_Speed = 20.0f;
    // Seconds spent on the current leg.
    float m_PatrolTime = 1.0f;
    int32_t m_NameCounter = 0;
};

struct AbilityData
{
    ScaleData SD;
    RadianceData RD;
    EtherealData ED;
    AntiGravityData AGD;
    MotionData MD;
};

} // namespace ZENDAR
