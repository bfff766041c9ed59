#include "world/AIWaypoint.h"

#include "reflection/TypeID.h"
#include "world/LayoutAttributes.h"
#include "world/ClassRegistry.h"

#include <algorithm>
#include <cctype>

namespace ZENDAR
{

std::unordered_map<std::string, AIWaypoint*> AIWaypointRegistry;

const std::string AIWaypoint::kClassName = "AIWaypoint";

namespace
{
int s_NameCounter = -1;

void RemoveWhiteSpace(std::string& text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
               text.end());
}
} // namespace

GameObjInst* AIWaypoint::Create()
{
    return CreateNamed<AIWaypoint>(kClassName, s_NameCounter, AIWaypointRegistry);
}

AIWaypoint::AIWaypoint()
{
    m_ClassName = kClassName;
}

AIWaypoint::~AIWaypoint()
{
    EraseRegistryEntry(AIWaypointRegistry, m_GoInstID, this);
}

void AIWaypoint::Update(double*)
{
    UpdateTransform();
}

int AIWaypoint::GetTypeID() const
{
    return TypeID<AIWaypoint>;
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
}

} // namespace ZENDAR
