// The panel side of reflected properties: how a member or accessor property puts itself on a tweak bar.
//
// Every row a property adds is labelled prefix + name + " ", so nested members stay apart by their longer prefix.
// Plain member types become variables bound to the member; accessor values with a bar type become callback
// variables whose client data is the object; a nested reflected object becomes a button opening a sub-bar (mode
// below 0), its members on the same bar (mode 0) or inline under a longer prefix (mode above 0, and always for
// accessors); a list value becomes a button opening its list panel.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/TweakBar.h"
#include "reflection/ConcatStrings.h"
#include "reflection/MetaRegistry.h"
#include "reflection/PanelBinding.h"
#include "reflection/TypeID.h"

namespace ZENDAR
{
class IMetaProperty;
class MetaClass;

// Visits the record of typeID and then its bases (by base type id, stopping at 0 or at a type without a record),
// each with the part of the object that record describes. Returns false when typeID has no record.
bool ForEachRecordInChain(int typeID, void* object, void (*visit)(const MetaClass& record, void* part, void* context),
                          void* context);

// Adds every property of the chain of typeID, in list order, with the same bar, mode and prefix.
void AddClassChainToBar(int typeID, TwBar* bar, void* object, int mode, const std::string& prefix);

// The button of a list value, which opens the list panel.
void AddContainerButton(void* owner, const IMetaProperty* property, TwBar* bar, const std::string& label, void* list);

// A class-typed member of type T held by owner at nested: a button opening its sub-bar (mode below 0), or its members
// filled into the same bar.
template <typename T>
void AddNestedObjectToBar(int mode, void* owner, TwBar* bar, const std::string& label, T* nested)
{
    IPanelBinding* binding = GetPanelBinding();
    if (binding == nullptr)
        return;
    if (mode < 0)
        binding->AddSubPanelButton(owner, nested, TypeIdentity::TypeIdOf<T>(), bar, label);
    else
        binding->AddNestedRows(bar, nested, TypeIdentity::TypeIdOf<T>());
}

namespace PropertyTweakBar
{
template <typename T>
struct IsList : std::false_type
{
};
template <typename T>
struct IsList<std::vector<T>> : std::true_type
{
};

// The bar type code of an accessor property's value; 0 for a type the bar cannot show as one variable.
template <typename Value>
constexpr int GetTwType()
{
    if constexpr (std::is_same_v<Value, bool>)
        return TW_TYPE_BOOLCPP;
    else if constexpr (std::is_same_v<Value, std::string>)
        return TW_TYPE_CDSTRING;
    else if constexpr (std::is_same_v<Value, char>)
        return TW_TYPE_INT8;
    else if constexpr (std::is_same_v<Value, unsigned char>)
        return TW_TYPE_UINT8;
    else if constexpr (std::is_same_v<Value, short>)
        return TW_TYPE_INT16;
    else if constexpr (std::is_same_v<Value, unsigned short>)
        return TW_TYPE_UINT16;
    else if constexpr (std::is_same_v<Value, int> || std::is_same_v<Value, long>)
        return TW_TYPE_INT32;
    else if constexpr (std::is_same_v<Value, unsigned int> || std::is_same_v<Value, unsigned long>)
        return TW_TYPE_UINT32;
    else if constexpr (std::is_same_v<Value, float>)
        return TW_TYPE_FLOAT;
    else if constexpr (std::is_same_v<Value, double>)
        return TW_TYPE_DOUBLE;
    else if constexpr (std::is_same_v<Value, glm::vec3>)
        return TW_TYPE_DIR3F;
    else if constexpr (std::is_same_v<Value, glm::vec4>)
        return TW_TYPE_COLOR4F;
    else
        return 0;
}

// The fixed bar type of the plain member types; 0 for every other member type.
template <typename Member>
constexpr int MemberTwType()
{
    if constexpr (std::is_same_v<Member, float>)
        return TW_TYPE_FLOAT;
    else if constexpr (std::is_same_v<Member, bool>)
        return TW_TYPE_BOOLCPP;
    else if constexpr (std::is_same_v<Member, int>)
        return TW_TYPE_INT32;
    else if constexpr (std::is_same_v<Member, unsigned int>)
        return TW_TYPE_UINT32;
    else if constexpr (std::is_same_v<Member, std::string>)
        return TW_TYPE_STDSTRING;
    else
        return 0;
}

// Whether a reflected record describes T.
template <typename T>
bool HasRecord()
{
    return MetaRegistry::Instance().FindByTypeID(TypeIdentity::TypeIdOf<T>()) != nullptr;
}

// A member property of type Member of class Owner: member is its address inside the object.
template <typename Owner, typename Member, typename Property>
void AddMember(const Property& property, TwBar* bar, void* object, Member* member, int mode, const std::string& prefix)
{
    const std::string label = ConcatStrings(prefix, property.GetName(), " ");
    const int memberTypeID = TypeIdentity::TypeIdOf<Member>();
    if constexpr (MemberTwType<Member>() != 0)
    {
        if (mode > 0 && HasRecord<Member>())
            AddClassChainToBar(memberTypeID, bar, member, mode, label);
        else
        {
            // The bar writes edited text into the member through this copy, set every time a string is added.
            if constexpr (std::is_same_v<Member, std::string>)
            {
                if (const IPanelBinding* binding = GetPanelBinding())
                    TwCopyStdStringToClientFunc(binding->StringCopier());
            }
            TwAddVarRW(bar, label.c_str(), MemberTwType<Member>(), member, nullptr);
        }
    }
    else if (mode > 0 && HasRecord<Member>())
        AddClassChainToBar(memberTypeID, bar, member, mode, label);
    else
        AddNestedObjectToBar<Member>(mode, object, bar, label, member);
}

// An accessor property of value type Value of class Owner.
template <typename Owner, typename Value, typename Property>
void AddAccessor(const Property& property, TwBar* bar, void* object, int mode, const std::string& prefix)
{
    const std::string label = ConcatStrings(prefix, property.GetName(), " ");
    void* value = property.GetValuePtr(object);
    const int code = GetTwType<Value>();
    if (code != 0)
        TwAddVarCB(bar, label.c_str(), code, property.GetTwSetCallback(), property.GetTwGetCallback(), object,
                   nullptr);
    else if (value != nullptr && HasRecord<Value>())
        AddClassChainToBar(TypeIdentity::TypeIdOf<Value>(), bar, value, mode, label);
    else if constexpr (IsList<Value>::value)
    {
        if (value != nullptr)
            AddContainerButton(object, &property, bar, label, value);
    }
}
} // namespace PropertyTweakBar
} // namespace ZENDAR
