// The XML of a condition or an outcome is its class's reflected block: read by the record found under the class's
// type hash, written by the record found under its type id. No condition or outcome class is registered, so today
// both read and write nothing; a class that gets a record later needs no change here.
#pragma once

#include "reflection/MetaClass.h"
#include "reflection/MetaRegistry.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"
#include "world/TriggerParts.h"

namespace ZENDAR
{

template <typename Derived, typename Interface>
class ReflectedPart : public Interface
{
public:
    int GetTypeID() const override { return TypeID<Derived>; }
    void LoadFromXML(const TiXmlElement* element) override
    {
        if (const MetaClass* record = MetaRegistry::Instance().FindByTypeHash(HashTypeName<Derived>()))
            record->Deserialize(element, static_cast<Derived*>(this));
    }
    void SaveToXML(TiXmlNode* parent) const override
    {
        if (const MetaClass* record = MetaRegistry::Instance().FindByTypeID(TypeID<Derived>))
            record->Serialize(parent, const_cast<Derived*>(static_cast<const Derived*>(this)));
    }
};

template <typename Derived>
using ReflectedCondition = ReflectedPart<Derived, ICondition>;
template <typename Derived>
using ReflectedOutcome = ReflectedPart<Derived, IOutcome>;

// The classes whose XML operations are empty whatever is registered: they carry nothing worth writing.
template <typename Derived>
class PlainOutcome : public IOutcome
{
public:
    int GetTypeID() const override { return TypeID<Derived>; }
    void LoadFromXML(const TiXmlElement*) override {}
    void SaveToXML(TiXmlNode*) const override {}
};

} // namespace ZENDAR
