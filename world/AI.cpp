#include "world/AI.h"

#include "reflection/TypeID.h"
#include "world/LayoutAttributes.h"
#include "world/ClassRegistry.h"
#include "world/PHYComponent.h"

namespace ZENDAR
{

std::unordered_map<std::string, AI*> AIRegistry;

const std::string AI::kClassName = "AI";

namespace
{
int s_NameCounter = -1;
}

GameObjInst* AI::Create()
{
    return CreateNamed<AI>(kClassName, s_NameCounter, AIRegistry);
}

AI::AI()
{
    m_ClassName = kClassName;
}

AI::~AI()
{
    EraseRegistryEntry(AIRegistry, m_GoInstID, this);
}

void AI::Update(double*)
{
    UpdateTransform();
    m_PHYComponent->m_BVSet->m_OBB.m_HalfExtents += glm::vec3(0.02f);
}

int AI::GetTypeID() const
{
    return TypeID<AI>;
}

void AI::SaveToXML(tinyxml2::XMLElement* element) const
{
    GameObjInst::SaveToXML(element);
    Layout::WriteFloat(element, "MinMoveSpeed", m_MinMovementSpeed);
    Layout::WriteFloat(element, "MaxMoveSpeed", m_MaxMovementSpeed);
}

void AI::LoadClassFromXML(tinyxml2::XMLElement* element)
{
    GameObjInst::LoadFromXML(element);
    m_IsAlive = true;
    m_Velocity = glm::vec3(0.0f);
    m_MinMovementSpeed = 1.0f;
    m_MaxMovementSpeed = 2.0f;
    AIRegistry[m_GoInstID] = this;
}

void AI::Init() {}

void AI::InitStates() {}

} // namespace ZENDAR
