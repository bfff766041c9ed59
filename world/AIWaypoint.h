// A marker in the level that starts the guide's scripts and camera scripts when the player comes near.
#pragma once

#include "world/GameObjInst.h"

#include <string>
#include <unordered_map>

namespace ZENDAR
{

class AIWaypoint;

// Unique name to AIWaypoint, filled by loading; keeps generated names unique. It does not own the waypoints.
extern std::unordered_map<std::string, AIWaypoint*> AIWaypointRegistry;

class AIWaypoint : public GameObjInst
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;

    static GameObjInst* Create();

    AIWaypoint();
    ~AIWaypoint() override;

    void Update(double* dt) override;
    const std::string& GetClassName() const override { return kClassName; }
    int GetTypeID() const override;
    // The common attributes, then "Distance", "AIScript" and "CAMScript".
    void SaveToXML(tinyxml2::XMLElement* element) const override;
    // As written; the script names lose every white-space character.
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;
    void Init() override;

    float m_DetectionRadius = 0.0f;
    std::string m_AIScript;
    std::string m_CamScript;
};

} // namespace ZENDAR
