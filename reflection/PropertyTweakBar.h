// The panel side of reflected properties: how a member or accessor property puts itself on a tweak bar.
//
// The property classes call these hooks from AddToTweakBar; the panel layer gives them their bodies (plain values
// become bar variables, nested objects buttons or inline rows, lists a container button). Until then they add
// nothing, and a panel of a reflected object stays empty.
#pragma once

#include <string>
#include <type_traits>

#include <glm/glm.hpp>

#include "platform/TweakBar.h"

namespace ZENDAR
{
namespace PropertyTweakBar
{
// The bar type code of an accessor property's value; 0 for a type the bar cannot show as one variable.
template <typename Value>
int GetTwType()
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

// A member property of type Member of class Owner: member is its address inside the object.
template <typename Owner, typename Member, typename Property>
void AddMember(const Property& property, TwBar* bar, void* object, Member* member, int mode, const std::string& prefix)
{
    (void)property;
    (void)bar;
    (void)object;
    (void)member;
    (void)mode;
    (void)prefix;
}

// An accessor property of value type Value of class Owner.
template <typename Owner, typename Value, typename Property>
void AddAccessor(const Property& property, TwBar* bar, void* object, int mode, const std::string& prefix)
{
    (void)property;
    (void)bar;
    (void)object;
    (void)mode;
    (void)prefix;
}
} // namespace PropertyTweakBar
} // namespace ZENDAR
