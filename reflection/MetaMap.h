// String-keyed maps of reflected records in XML: one PAIR element per entry, holding a Variable named "KEY" with
// the key as a string value and a Variable named "VALUE" with the record's Class tree.
//
// The caller owns the document and decides where the run of pairs stands; these functions only add pairs under a
// node or read the run of elements they are given. The level manifest and the dialog files are maps of this form.
#pragma once

#include <map>
#include <string>
#include <utility>

#include <tinyxml.h>

#include "reflection/MetaClass.h"
#include "reflection/MetaRegistry.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"
#include "reflection/XmlValue.h"

namespace ZENDAR
{
// The first child element whose NAME attribute is exactly name (a child without NAME counts as named ""); null when
// none is.
TiXmlElement* FindChildElementByName(const TiXmlElement* parent, const std::string& name);

// Appends one PAIR as the last child of parent.
template <typename V>
void WritePairToXML(TiXmlNode* parent, const std::pair<const std::string, V>& entry)
{
    if (parent == nullptr)
        return;
    TiXmlElement* pair = new TiXmlElement("PAIR");

    TiXmlElement* key = new TiXmlElement("VARIABLE");
    key->SetAttribute("NAME", "KEY");
    WriteValue(key, entry.first);
    pair->LinkEndChild(key);

    TiXmlElement* value = new TiXmlElement("VARIABLE");
    value->SetAttribute("NAME", "VALUE");
    if (const MetaClass* record = MetaRegistry::Instance().FindByTypeID(TypeIdentity::TypeIdOf<V>()))
        record->Serialize(value, &entry.second);
    pair->LinkEndChild(value);

    parent->LinkEndChild(pair);
}

// One PAIR per entry, in the map's (byte-wise) key order.
template <typename V>
void WriteMapToXML(TiXmlNode* parent, const std::map<std::string, V>& map)
{
    for (const auto& entry : map)
        WritePairToXML(parent, entry);
}

// Reads one pair into map: false, storing nothing, when it lacks its KEY or VALUE holder. The key is the VALUE of
// the KEY holder's last child element (empty without one); the record starts value-initialised, so members the pair
// does not name are zero or empty, never left over from another pair, and it replaces any record of that key whole.
template <typename V>
bool ReadPairFromXML(const TiXmlElement* pair, std::map<std::string, V>& map)
{
    const TiXmlElement* keyHolder = FindChildElementByName(pair, "KEY");
    const TiXmlElement* valueHolder = FindChildElementByName(pair, "VALUE");
    if (keyHolder == nullptr || valueHolder == nullptr)
        return false;

    std::string key;
    for (const TiXmlElement* element = keyHolder->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
        key = GetAttributeText(element, "VALUE");

    V value{};
    if (const MetaClass* record = MetaRegistry::Instance().FindByTypeHash(HashTypeName<V>()))
    {
        for (const TiXmlElement* element = valueHolder->FirstChildElement(); element != nullptr;
             element = element->NextSiblingElement())
            record->Deserialize(element, &value);
    }
    map[key] = std::move(value);
    return true;
}

// Reads firstPair and every following sibling element as one pair each (ReadPairFromXML). A pair lacking its KEY or
// VALUE holder is skipped. Entries whose keys the run does not name stay in the map.
template <typename V>
void ReadMapFromXML(const TiXmlElement* firstPair, std::map<std::string, V>& map)
{
    for (const TiXmlElement* pair = firstPair; pair != nullptr; pair = pair->NextSiblingElement())
        ReadPairFromXML(pair, map);
}
} // namespace ZENDAR
