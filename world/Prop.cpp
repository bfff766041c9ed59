#include "world/Prop.h"

#include "reflection/TypeID.h"
#include "world/ClassRegistry.h"


namespace ZENDAR
{

std::vector<Prop*> MovingPropList;
std::unordered_map<std::string, Prop*> PropRegistry;

const std::string Prop::kClassName = "Prop";

namespace
{
int s_NameCounter = -1;
}

GameObjInst* Prop::Create()
{
    return CreateNamed<Prop>(kClassName, s_NameCounter, PropRegistry);
}

Prop::Prop()
{
    m_ClassName = kClassName;
    MovingPropList.push_back(this);
}

Prop::~Prop()
{
    EraseFirst(MovingPropList, this);
    EraseRegistryEntry(PropRegistry, m_GoInstID, this);
}

void Prop::Update(double*)
{
    UpdateTransform();
}

int Prop::GetTypeID() const
{
    return TypeID<Prop>;
}

void Prop::LoadClassFromXML(tinyxml2::XMLElement* element)
{
    GameObjInst::LoadFromXML(element);
    PropRegistry[m_GoInstID] = this;
}

} // namespace ZENDAR
