// An invisible point placed in a level with the editor. When the player comes within its distance, with nothing of
// the scenery right in front of the player towards it, it hands its AI script to the guide and starts its camera
// script. It does this once per load of the level: firing clears both names. In the editor it is drawn and can be
// picked, and it never fires.
#pragma once

#include "world/PlacedClass.h"

#include <string>
#include <unordered_map>

namespace ZENDAR
{

class AIWaypoint;
class Environment;

// Unique name to AIWaypoint, filled by loading; keeps generated names unique. It does not own the waypoints.
extern std::unordered_map<std::string, AIWaypoint*> AIWaypointRegistry;

// The environment whose box the ray meets first (the smallest reported distance below 1000000), or none; distance
// is then 1000000. The distance is in units of the direction's length.
Environment* RaycastNearestEnvironment(const glm::vec3& origin, const glm::vec3& direction, float& distance);

class AIWaypoint : public PlacedClass<AIWaypoint, AIWaypointRegistry>
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;


    AIWaypoint();
    ~AIWaypoint() override;

    void Update(double* dt) override;
    // The common attributes, then "Distance", "AIScript" and "CAMScript".
    void SaveToXML(tinyxml2::XMLElement* element) const override;
    // As written; the script names lose every white-space character.
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;
    // The editor's defaults: no distance and no scripts.
    void Init() override;

    float m_DetectionRadius = 0.0f; // 0 or less: no distance test
    std::string m_AIScript;
    std::string m_CamScript;
};

} // namespace ZENDAR
