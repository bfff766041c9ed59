#include "world/Trigger.h"

#include "reflection/TypeID.h"
#include "world/ClassRegistry.h"

namespace ZENDAR
{

std::unordered_map<std::string, Trigger*> TriggerNameMap;

const std::string Trigger::kClassName = "Trigger";

namespace
{
int s_NameCounter = -1;
}

GameObjInst* Trigger::Create()
{
    return CreateNamed<Trigger>(kClassName, s_NameCounter, TriggerNameMap);
}

Trigger::Trigger()
{
    m_ClassName = kClassName;
}

Trigger::~Trigger()
{
    EraseRegistryEntry(TriggerNameMap, m_GoInstID, this);
}

void Trigger::Update(double*)
{
    UpdateTransform();
}

int Trigger::GetTypeID() const
{
    return TypeID<Trigger>;
}

void Trigger::LoadClassFromXML(tinyxml2::XMLElement* element)
{
    GameObjInst::LoadFromXML(element);
    const auto it = TriggerNameMap.find(m_GoInstID);
    if (it != TriggerNameMap.end() && it->second != this)
        delete it->second;
    TriggerNameMap[m_GoInstID] = this;
}

} // namespace ZENDAR
