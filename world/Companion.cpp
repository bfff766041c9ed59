#include "world/Companion.h"

namespace ZENDAR
{

const std::string Companion::kClassName = "Companion";

Companion& Companion::Instance()
{
    static Companion companion;
    return companion;
}

Companion::Companion()
{
    m_ClassName = kClassName;
}

void Companion::Update(double*)
{
    UpdateTransform();
}

void Companion::LoadClassFromXML(tinyxml2::XMLElement* element)
{
    GameObjInst::LoadFromXML(element);
    InitStates();
}

void Companion::InitStates() {}

} // namespace ZENDAR
