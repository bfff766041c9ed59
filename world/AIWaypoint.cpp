/*
 * Fires a waypoint's scripts at the end of a chain of tests in Update, each of which can end the
 * frame early: editor mode, no script names left, player too far away, scenery in the way. The
 * distance test comes before the ray cast, which walks the level's whole environment map. The
 * script names double as the "not yet fired" state, so clearing them prevents a second firing.
 * Loading enters the object in the registry and destruction takes it out.
 */
#include "world/AIWaypoint.h"

#include "engine/Application.h"
#include "engine/Transform.h"
#include "reflection/TypeID.h"
#include "world/Baka.h"
#include "world/ClassRegistry.h"
#include "world/Environment.h"
#include "world/GFXComponent.h"
#include "world/GameObjMgr.h"
#include "world/LayoutAttributes.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/RayCast.h"
#include "world/WorldHooks.h"

#include <algorithm>
#include <cctype>

namespace ZENDAR
{

std::unordered_map<std::string, AIWaypoint*> AIWaypointRegistry;

const std::string AIWaypoint::kClassName = "AIWaypoint";

namespace
{

void RemoveWhiteSpace(std::string& text)
{
    // The unsigned char parameter matters: std::isspace is undefined for the negative values a
    // plain char can hold.
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
               text.end());
}
} // namespace

Environment* RaycastNearestEnvironment(const glm::vec3& origin, const glm::vec3& direction, float& distance)
{
    constexpr float kNoHit = 1000000.0f;
    Environment* nearest = nullptr;
    distance = kNoHit;
    for (const auto& entry : GameObjMgr::Instance().m_EnvironmentMap)
    {
        float d = 0.0f;
        glm::vec3 point;
        // The null test must stay first, as the box is read through the pointer. The strict
        // comparison keeps the first of two equally near boxes.
        if (entry.second != nullptr &&
            RayIntersectsOBB(origin, direction, entry.second->m_PHYComponent->m_BVSet->m_OBB, d, point) &&
            d < distance)
        {
            distance = d;
            nearest = entry.second;
        }
    }
    return nearest;
}

AIWaypoint::AIWaypoint()
{
    Init();
}

AIWaypoint::~AIWaypoint()
{
    EraseRegistryEntry(AIWaypointRegistry, m_GoInstID, this);
}

void AIWaypoint::Update(double*)
{
    BuildModelMatrix(m_ModelMatrix, m_PHYComponent->m_Position, m_RotVec, m_ScaleVec);
    if (Application::Instance().m_EditorMode)
    {
        // Boxed so that the editor can pick it; in the editor it never fires.
        if (m_GFXComponent->m_Model != nullptr)
        {
            RefitBoundingVolumes();
            // Added every editor frame, so it relies on the refit just before it to set the box
            // afresh; otherwise the margin would pile up.
            m_PHYComponent->m_BVSet->m_OBB.m_HalfExtents += glm::vec3(0.02f);
        }
        return;
    }
    if (m_AIScript.empty() && m_CamScript.empty())
        return;

    const PHYComponent& player = *Player::Instance().m_PHYComponent;
    const glm::vec3 p = player.m_Position;
    const glm::vec3 w = m_PHYComponent->m_Position;
    if (m_DetectionRadius > 0.0f && glm::length(w - p) > m_DetectionRadius)
        return;

    // Scenery that the ray towards the waypoint meets before it has left the player's own box stands right in
    // front of the player: the waypoint waits until the player comes round it.
    float scenery = 0.0f;
    // The direction is not normalised, so 1 is the waypoint itself, and both distances share that
    // unit. With the waypoint 10 away, a wall at 4 gives 0.4; if the player's own box gives 0.05,
    // the wall does not block.
    RaycastNearestEnvironment(p, w - p, scenery);
    float own = 0.0f;
    glm::vec3 point;
    if (!RayIntersectsOBB(p, w - p, player.m_BVSet->m_OBB, own, point))
        own = 0.0f;
    if (scenery <= own)
        return;

    if (!m_AIScript.empty())
    {
        Baka::Instance().QueueScript(m_AIScript);
        m_AIScript.clear();
    }
    if (!m_CamScript.empty())
    {
        if (g_WorldHooks.buildCameraScript)
            g_WorldHooks.buildCameraScript(m_CamScript);
        // Cleared even when no hook is set, so the name is not tried again each frame.
        m_CamScript.clear();
    }
}

void AIWaypoint::SaveToXML(tinyxml2::XMLElement* element) const
{
    GameObjInst::SaveToXML(element);
    Layout::WriteFloat(element, "Distance", m_DetectionRadius);
    Layout::WriteString(element, "AIScript", m_AIScript);
    Layout::WriteString(element, "CAMScript", m_CamScript);
}

void AIWaypoint::LoadClassFromXML(tinyxml2::XMLElement* element)
{
    GameObjInst::LoadFromXML(element);
    m_DetectionRadius = Layout::ReadFloat(element, "Distance");
    m_AIScript = Layout::ReadString(element, "AIScript");
    m_CamScript = Layout::ReadString(element, "CAMScript");
    RemoveWhiteSpace(m_AIScript);
    RemoveWhiteSpace(m_CamScript);
    AIWaypointRegistry[m_GoInstID] = this;
}

void AIWaypoint::Init()
{
    GameObjInst::Init();
    m_ClassName = kClassName;
    m_DetectionRadius = 0.0f;
    m_AIScript.clear();
    m_CamScript.clear();
}

} // namespace ZENDAR
