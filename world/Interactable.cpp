#include "world/Interactable.h"

#include "engine/GFXComponent.h"
#include "engine/TextureMgr.h"
#include "engine/Utilities.h"
#include "reflection/TypeID.h"
#include "world/LayoutAttributes.h"
#include "world/ClassRegistry.h"
#include "world/PHYComponent.h"

#include <tinyxml2.h>

#include <algorithm>
#include <iostream>

namespace ZENDAR
{

std::vector<Interactable*> InteractableList;
std::unordered_map<std::string, Interactable*> InteractableRegistry;

const std::string Interactable::kClassName = "Interactable";

namespace
{
int s_NameCounter = -1;

std::string WaypointAttribute(const char* prefix, size_t index, const char* suffix = "")
{
    return prefix + IntToString(static_cast<int>(index)) + suffix;
}
} // namespace

GameObjInst* Interactable::Create()
{
    std::cout << "Interactable::Create()" << std::endl;
    return CreateNamed<Interactable>(kClassName, s_NameCounter, InteractableRegistry);
}

Interactable::Interactable()
{
    m_AbilityData.SD.SetMaxScale(1.0f);
    m_AbilityData.SD.SetMinScale(1.0f);
    m_AbilityData.SD.m_scaleFactor = 3.0f;
    m_AbilityData.ED.m_IsCollidable = true;
    m_AbilityData.MD.m_Wait_Limit = 1.0f;
    m_AbilityData.MD.m_Waypoint_Speed = 2.0f;
    m_ClassName = kClassName;
    m_PHYComponent->SetHasGravity(false);
    InteractableList.push_back(this);
}

Interactable::~Interactable()
{
    EraseFirst(InteractableList, this);
    EraseRegistryEntry(InteractableRegistry, m_GoInstID, this);
}

void Interactable::Update(double*)
{
    UpdateTransform();
    m_PHYComponent->m_BVSet->m_OBB.m_HalfExtents += glm::vec3(0.03f);
    m_PHYComponent->m_BVSet->m_OBB.UpdateDebugMatrix();
    m_GFXComponent->m_OBB = &m_PHYComponent->m_BVSet->m_OBB;
    m_PHYComponent->SetHasGravity(false);
}

int Interactable::GetTypeID() const
{
    return TypeID<Interactable>;
}

void Interactable::LoadFromXML(tinyxml2::XMLElement* element)
{
    LoadClassFromXML(element);
}

void Interactable::SaveToXML(tinyxml2::XMLElement* element) const
{
    GameObjInst::SaveToXML(element);
    const AbilityData& a = m_AbilityData;
    Layout::WriteUnsigned(element, "ActiveAbilities", m_ActiveAbilities);
    Layout::WriteFloat(element, "MinScale", a.SD.m_minScale);
    Layout::WriteFloat(element, "MaxScale", a.SD.m_maxScale);
    Layout::WriteFloat(element, "ScaleFactor", a.SD.m_scaleFactor);
    Layout::WriteFloat(element, "ScaleAbilityDelay", a.SD.m_abilityDelay);
    Layout::WriteBool(element, "IsCollidable", a.ED.m_IsCollidable);
    Layout::WriteFloat(element, "EtherealAbilityDelay", a.ED.m_abilityDelay);
    Layout::WriteFloat(element, "AlphaVal", m_Alpha);
    Layout::WriteFloat(element, "WaitLimit", a.MD.m_Wait_Limit);
    Layout::WriteFloat(element, "WaypointSpeed", a.MD.m_Waypoint_Speed);
    Layout::WriteFloat(element, "MotionAbilityDelay", a.MD.m_abilityDelay);
    Layout::WriteFloat(element, "WaypointTimer", a.MD.m_PatrolTime);
    const std::vector<Waypoint>& list = a.MD.m_WaypointList;
    Layout::WriteUnsigned(element, "NumOfWaypoint", static_cast<unsigned>(list.size()));
    for (size_t i = 0; i < list.size(); ++i)
    {
        Layout::WriteString(element, WaypointAttribute("WaypointName", i + 1).c_str(), list[i].Name);
        Layout::WriteFloat(element, WaypointAttribute("Waypoint", i + 1, "X").c_str(), list[i].Waypt.x);
        Layout::WriteFloat(element, WaypointAttribute("Waypoint", i + 1, "Y").c_str(), list[i].Waypt.y);
        Layout::WriteFloat(element, WaypointAttribute("Waypoint", i + 1, "Z").c_str(), list[i].Waypt.z);
    }
}

void Interactable::LoadClassFromXML(tinyxml2::XMLElement* element)
{
    GameObjInst::LoadFromXML(element);
    const auto it = InteractableRegistry.find(m_GoInstID);
    if (it != InteractableRegistry.end() && it->second != this)
        EraseFirst(InteractableList, it->second);
    InteractableRegistry[m_GoInstID] = this;

    AbilityData& a = m_AbilityData;
    m_ActiveAbilities = Layout::ReadUnsigned(element, "ActiveAbilities");
    CycleAbility();
    // The maximum first, so that a file's new limits apply against the old minimum in that order.
    a.SD.SetMaxScale(Layout::ReadFloat(element, "MaxScale"));
    a.SD.SetMinScale(Layout::ReadFloat(element, "MinScale"));
    a.SD.SetScaleFactor(Layout::ReadFloat(element, "ScaleFactor"));
    a.SD.SetAbilityDelay(Layout::ReadFloat(element, "ScaleAbilityDelay"));
    a.ED.m_IsCollidable = Layout::ReadBool(element, "IsCollidable");
    a.ED.SetAbilityDelay(Layout::ReadFloat(element, "EtherealAbilityDelay"));
    a.MD.m_Wait_Limit = Layout::ReadFloat(element, "WaitLimit");
    a.MD.m_Waypoint_Speed = Layout::ReadFloat(element, "WaypointSpeed");
    a.MD.SetAbilityDelay(Layout::ReadFloat(element, "MotionAbilityDelay"));
    a.MD.m_PatrolTime = Layout::ReadFloat(element, "WaypointTimer");

    int count = Layout::ReadInt(element, "NumOfWaypoint");
    // Each waypoint takes four attributes; a count beyond what the element holds is a damaged file, and
    // believing it would read (and print) billions of missing waypoints.
    int attributes = 0;
    for (const tinyxml2::XMLAttribute* attr = element->FirstAttribute(); attr != nullptr; attr = attr->Next())
        ++attributes;
    if (count > attributes)
    {
        std::cout << "Layout line " << element->GetLineNum() << ": \"NumOfWaypoint\" " << count << " of "
                  << m_GoInstID << " is more than the element holds; " << attributes / 4 << " read." << std::endl;
        count = attributes / 4;
    }
    for (int i = 1; i <= count; ++i)
    {
        glm::vec3 p;
        p.x = Layout::ReadFloat(element, WaypointAttribute("Waypoint", i, "X").c_str());
        p.y = Layout::ReadFloat(element, WaypointAttribute("Waypoint", i, "Y").c_str());
        p.z = Layout::ReadFloat(element, WaypointAttribute("Waypoint", i, "Z").c_str());
        a.MD.AddWaypoint(p);
        a.MD.m_WaypointList.back().Name = Layout::ReadString(element, WaypointAttribute("WaypointName", i).c_str());
    }
    ApplyAbilityState();
}

void Interactable::Init()
{
    std::cout << "Interactable::Init()" << std::endl;
    GameObjInst::Init();
    ApplyAbilityState();
}

void Interactable::InitStates() {}

bool Interactable::CycleAbility()
{
    const uint32_t before = m_CurrentAbility;
    m_CurrentAbility = NextAbilityInCycle(m_ActiveAbilities, m_CurrentAbility);
    if (m_ActiveAbilities != 0)
        SetAbilityTexture();
    return m_CurrentAbility != before;
}

int Interactable::CountAbilities() const
{
    return CountAbilityBits(m_ActiveAbilities);
}

void Interactable::SetAbilityTexture()
{
    if (m_ActiveAbilities == 0)
        m_CurrentAbility = 0;
    const char* texture = "TEX_EMPTY";
    if (m_CurrentAbility == Dilate)
        texture = "TEX_DILATE";
    else if (m_CurrentAbility == Ethereal)
        texture = "TEX_ETHEREAL";
    else if (m_CurrentAbility == Motion)
        texture = "TEX_MOTION";
    m_GFXComponent->m_TextureID = texture;
    m_GFXComponent->m_Texture = TextureMgr::Instance().GetTexture(texture);
}

void Interactable::ApplyAbilityState()
{
    InitStates();
    SetAbilityTexture();
    const bool ethereal = (m_ActiveAbilities & Ethereal) != 0;
    m_PHYComponent->m_IsCollidable = !ethereal;
    m_Alpha = ethereal ? 0.7f : 1.0f;
}

} // namespace ZENDAR
