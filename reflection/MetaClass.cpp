/*
 * Saves an object as XML and restores it by walking the properties recorded for its class, leaving
 * the inherited part to the base class's own record. A record joins the registry when constructed
 * and leaves it when destroyed; bases are looked up there at each save or load, so a base may be
 * registered after the class derived from it. Saving puts the base's block ahead of the class's
 * own members, while loading matches children by hash or name, not by position.
 */
#include "reflection/MetaClass.h"

#include <cstdio>

#include <tinyxml.h>

#include "reflection/MetaRegistry.h"
#include "reflection/TypeName.h"
#include "reflection/XmlValue.h"

namespace ZENDAR
{
MetaClass::MetaClass(const char* name, int byteSize, int typeID, int baseTypeID, uint32_t typeHash,
                     uint32_t baseTypeHash, BaseCast toBase)
    : m_name(name ? name : ""), m_byteSize(byteSize), m_typeID(typeID), m_baseTypeID(baseTypeID), m_typeHash(typeHash),
      m_baseTypeHash(baseTypeHash), m_toBase(toBase)
{
    MetaRegistry::Instance().Register(this);
}

MetaClass::~MetaClass()
{
    MetaRegistry::Instance().Unregister(this);
}

// Searches this class's own list only, in the order of adding, so the first of two equal names
// wins. Inherited members are reached through the base's record instead.
IMetaProperty* MetaClass::FindProperty(std::string_view name) const
{
    for (IMetaProperty* property : m_properties)
    {
        if (property != nullptr && property->GetName() == name)
            return property;
    }
    return nullptr;
}

// A property added with serialized false is never written, but it stays findable by name, so
// loading still applies it when a file holds it.
void MetaClass::AddProperty(IMetaProperty* property, bool serialized)
{
    m_properties.push_back(property);
    if (serialized)
        m_serializedProperties.push_back(property);
}

void MetaClass::AddProperties(std::initializer_list<IMetaProperty*> properties, bool serialized)
{
    for (IMetaProperty* property : properties)
        AddProperty(property, serialized);
}

// Without a cast the address passes through unchanged, which fits only a base part that starts
// where the object does.
void* MetaClass::ToBase(void* object) const
{
    return m_toBase ? m_toBase(object) : object;
}

void MetaClass::SerializeObject(TiXmlNode* parent, void* object) const
{
    if (parent == nullptr || object == nullptr)
        return;

    TiXmlElement* classElement = new TiXmlElement("Class");
    classElement->SetAttribute("TYPE", m_name);
    classElement->SetAttribute("TYPEID", TypeHashAsWritten(m_typeHash));
    classElement->SetAttribute("BASETYPEID", TypeHashAsWritten(m_baseTypeHash));
    classElement->SetAttribute("BYTESIZE", m_byteSize);

    TiXmlElement* objectElement = new TiXmlElement("Object");
    objectElement->SetAttribute("NAME", "object_name_here");
    classElement->LinkEndChild(objectElement);

    // Id 0 means no base. The comparison with this stops a record naming itself as base from
    // recursing without end.
    if (m_baseTypeID != 0)
    {
        const MetaClass* base = MetaRegistry::Instance().FindByTypeID(m_baseTypeID);
        if (base != nullptr && base != this)
            base->SerializeObject(objectElement, ToBase(object));
    }

    for (const IMetaProperty* property : m_serializedProperties)
    {
        if (property == nullptr)
            continue;
        TiXmlElement* variable = new TiXmlElement("Variable");
        variable->SetAttribute("NAME", property->GetName().c_str());
        variable->SetAttribute("TYPEID", TypeHashAsWritten(property->GetTypeHash()));
        property->WriteXML(variable, object);
        objectElement->LinkEndChild(variable);
    }

    parent->LinkEndChild(classElement);
}

void MetaClass::DeserializeObject(const TiXmlElement* classElement, void* object) const
{
    if (classElement == nullptr || object == nullptr)
        return;
    const uint32_t baseHash = ReadTypeHashAttribute(classElement, "BASETYPEID");
    const TiXmlElement* objectElement = classElement->FirstChildElement();
    if (objectElement == nullptr)
        return;

    // Members with no element in the file keep their present values, and elements with unknown
    // names are passed over.
    for (const TiXmlElement* element = objectElement->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
    {
        // Without a base hash no child can be the base block, and its TYPEID need not be read at all.
        if (baseHash != 0 && ReadTypeHashAttribute(element, "TYPEID") == baseHash)
        {
            ReadBaseBlock(element, baseHash, object);
            continue;
        }
        if (const IMetaProperty* property = FindProperty(GetAttributeText(element, "NAME")))
            property->ReadXML(element, object);
    }
}

void MetaClass::ReadBaseBlock(const TiXmlElement* baseElement, uint32_t baseHash, void* object) const
{
    const MetaRegistry& registry = MetaRegistry::Instance();
    const MetaClass* named = registry.FindByTypeHash(baseHash);
    if (named == nullptr)
        return; // a base registered without a hash: written, but not readable
    // The file names the base; only our own base record may be applied, or another class's members would be
    // written over this object.
    const MetaClass* own = m_baseTypeID != 0 ? registry.FindByTypeID(m_baseTypeID) : nullptr;
    // With no base, or one not registered, own is null and the block is refused here too.
    if (named != own || named == this)
    {
        std::printf("Reflection: %s holds a base part of \"%s\", which is not a base of \"%s\"; skipped.\n",
                    ElementLocation(baseElement).c_str(), named->m_name, m_name);
        return;
    }
    // The base reads its own BASETYPEID from this element, so a chain C, B, A unwinds one level at
    // a time, each class applying its own cast.
    named->DeserializeObject(baseElement, ToBase(object));
}
} // namespace ZENDAR
