// A reflected value of type Value of class Owner, reached only through callbacks that the class's registration
// supplies: getter and setter for program access and XML, a pair of panel callbacks, and for a list value four
// list-editing callbacks.
//
// The setter may validate what is stored, so XML reads into a temporary and hands that over; a value that does not
// convert never reaches the setter. The property reports the id and hash of Value itself (the hash of "float" for a
// float, whichever class it belongs to).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reflection/IMetaProperty.h"
#include "reflection/PropertyTweakBar.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"
#include "reflection/XmlClassValue.h"

namespace ZENDAR
{
namespace MetaMethodDetail
{
// What the XML reader makes of a Variable element for each kind of value. A number, vector or nested object
// without a value element is not read at all; a string becomes empty and a list becomes an empty list.
template <typename V>
bool ReadFromVariable(const TiXmlElement* valueElement, V* temporary)
{
    return valueElement != nullptr && ReadValue(valueElement, temporary);
}

inline bool ReadFromVariable(const TiXmlElement* valueElement, std::string* temporary)
{
    return ReadValue(valueElement, temporary);
}

template <typename T>
bool ReadFromVariable(const TiXmlElement* valueElement, std::vector<T>* temporary)
{
    return ReadValue(valueElement, temporary);
}
} // namespace MetaMethodDetail

template <typename Owner, typename Value>
class MetaMethod : public IMetaProperty
{
public:
    using Getter = Value* (*)(Owner* object);
    using Setter = void (*)(Owner* object, const Value* value);
    using AddCallback = void (*)(Owner* object);
    using RemoveCallback = void (*)(Owner* object, int index);
    using MoveCallback = bool (*)(Owner* object, int index);

    // Every callback starts null; the registration stores those the value has.
    explicit MetaMethod(std::string name) : m_name(std::move(name)) {}

    int GetTypeID() const override { return TypeIdentity::TypeIdOf<Value>(); }
    uint32_t GetTypeHash() const override { return HashTypeName<Value>(); }
    const std::string& GetName() const override { return m_name; }

    void WriteXML(TiXmlNode* variableElement, void* object) const override
    {
        if (const Value* value = Get(object))
            WriteValue(variableElement, *value);
    }

    void ReadXML(const TiXmlElement* variableElement, void* object) const override
    {
        if (object == nullptr)
            return;
        Value temporary{};
        if (!MetaMethodDetail::ReadFromVariable(FirstValueElement(variableElement), &temporary))
            return;
        if (m_setter != nullptr)
            m_setter(static_cast<Owner*>(object), &temporary);
    }

    void AddToTweakBar(TwBar* bar, void* object, int mode, const std::string& prefix) const override
    {
        if (object != nullptr)
            PropertyTweakBar::AddAccessor<Owner, Value>(*this, bar, object, mode, prefix);
    }

    static int GetTwType() { return PropertyTweakBar::GetTwType<Value>(); }

    void* GetValuePtr(void* object) const override { return Get(object); }

    // The setter gets a copy, so a setter that changes the stored value before reading its argument still sees
    // the value handed in.
    void SetValue(void* object, const void* value) const override
    {
        if (m_setter == nullptr || object == nullptr || value == nullptr)
            return;
        const Value copy = *static_cast<const Value*>(value);
        m_setter(static_cast<Owner*>(object), &copy);
    }

    void AddElement(void* object) const override
    {
        if (m_addElement != nullptr && object != nullptr)
            m_addElement(static_cast<Owner*>(object));
    }
    void RemoveElement(void* object, int index) const override
    {
        if (m_removeElement != nullptr && object != nullptr)
            m_removeElement(static_cast<Owner*>(object), index);
    }
    bool MoveElementDown(void* object, int index) const override
    {
        return m_moveElementDown != nullptr && object != nullptr && m_moveElementDown(static_cast<Owner*>(object), index);
    }
    bool MoveElementUp(void* object, int index) const override
    {
        return m_moveElementUp != nullptr && object != nullptr && m_moveElementUp(static_cast<Owner*>(object), index);
    }
    bool CanAddElement() const override { return m_addElement != nullptr; }
    bool CanRemoveElement() const override { return m_removeElement != nullptr; }
    bool CanMoveElementDown() const override { return m_moveElementDown != nullptr; }
    bool CanMoveElementUp() const override { return m_moveElementUp != nullptr; }
    TwSetVarCallback GetTwSetCallback() const override { return m_twSetCallback; }
    TwGetVarCallback GetTwGetCallback() const override { return m_twGetCallback; }

    Getter m_getter = nullptr;
    Setter m_setter = nullptr;
    TwGetVarCallback m_twGetCallback = nullptr;
    TwSetVarCallback m_twSetCallback = nullptr;
    AddCallback m_addElement = nullptr;
    RemoveCallback m_removeElement = nullptr;
    MoveCallback m_moveElementDown = nullptr;
    MoveCallback m_moveElementUp = nullptr;
    std::string m_name;

private:
    Value* Get(void* object) const
    {
        return (m_getter != nullptr && object != nullptr) ? m_getter(static_cast<Owner*>(object)) : nullptr;
    }
};
} // namespace ZENDAR
