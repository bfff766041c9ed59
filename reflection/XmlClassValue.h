// Value writers and readers for every type without an overload of its own in XmlValue.h: a value of a reflected
// class is written as its own nested Class tree, and a list of them as one Class tree per element.
//
// Writing finds the value type's record by type id, reading by the hash of its type name; a type without a record
// (or, for reading, one registered without a hash) writes an empty Variable and reads nothing.
#pragma once

#include <vector>

#include <tinyxml.h>

#include "reflection/MetaClass.h"
#include "reflection/MetaRegistry.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"
#include "reflection/XmlValue.h"

namespace ZENDAR
{
template <typename V>
void WriteValue(TiXmlNode* variableElement, const V& value)
{
    if (const MetaClass* record = MetaRegistry::Instance().FindByTypeID(TypeIdentity::TypeIdOf<V>()))
        record->Serialize(variableElement, &value);
}

// Changes only the members that the tree names. True even when nothing could be read: the caller's value is then
// simply left as it was.
template <typename V>
bool ReadValue(const TiXmlElement* valueElement, V* out)
{
    if (const MetaClass* record = MetaRegistry::Instance().FindByTypeHash(HashTypeName<V>()))
        record->Deserialize(valueElement, out);
    return true;
}

template <typename T>
void WriteValue(TiXmlNode* variableElement, const std::vector<T>& list)
{
    const MetaClass* record = MetaRegistry::Instance().FindByTypeID(TypeIdentity::TypeIdOf<T>());
    if (record == nullptr)
        return;
    for (const T& element : list)
        record->Serialize(variableElement, &element);
}

// Replaces the list by one element per element from firstValueElement on (other nodes passed over), each starting
// from a new T and filled from its tree when T's record can be found by hash.
template <typename T>
bool ReadValue(const TiXmlElement* firstValueElement, std::vector<T>* out)
{
    const MetaClass* record = MetaRegistry::Instance().FindByTypeHash(HashTypeName<T>());
    std::vector<T> list;
    for (const TiXmlElement* element = firstValueElement; element != nullptr; element = element->NextSiblingElement())
    {
        T value{};
        if (record != nullptr)
            record->Deserialize(element, &value);
        list.push_back(value);
    }
    *out = std::move(list);
    return true;
}
} // namespace ZENDAR
