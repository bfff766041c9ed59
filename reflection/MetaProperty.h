// A reflected data member of type Member of class Owner, reached directly inside the object.
//
// It reports the id and hash of its pointer-to-member type ("float ZENDAR::DialogData::*"), not of Member itself.
// Strings, vec3, float, bool, int and unsigned int have value elements of their own; any other Member is treated
// as a nested reflected object, written by its record found by type id and read by its record found by hash.
#pragma once

#include <string>
#include <utility>

#include "reflection/IMetaProperty.h"
#include "reflection/PropertyTweakBar.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"
#include "reflection/XmlClassValue.h"

namespace ZENDAR
{
template <typename Owner, typename Member>
class MetaProperty : public IMetaProperty
{
public:
    MetaProperty(std::string name, Member Owner::*member)
        : m_typeID(TypeIdentity::TypeIdOf<Member Owner::*>()), m_typeHash(HashTypeName<Member Owner::*>()),
          m_name(std::move(name)), m_offset(member)
    {
    }

    int GetTypeID() const override { return m_typeID; }
    uint32_t GetTypeHash() const override { return m_typeHash; }
    const std::string& GetName() const override { return m_name; }

    void WriteXML(TiXmlNode* variableElement, void* object) const override
    {
        if (object != nullptr)
            WriteValue(variableElement, *Address(object));
    }

    // Without a value element the member keeps its value, as it does when the number text does not convert.
    void ReadXML(const TiXmlElement* variableElement, void* object) const override
    {
        const TiXmlElement* valueElement = FirstValueElement(variableElement);
        if (valueElement != nullptr && object != nullptr)
            ReadValue(valueElement, Address(object));
    }

    void AddToTweakBar(TwBar* bar, void* object, int mode, const std::string& prefix) const override
    {
        if (object != nullptr)
            PropertyTweakBar::AddMember<Owner, Member>(*this, bar, object, Address(object), mode, prefix);
    }

    void* GetValuePtr(void* object) const override { return object ? Address(object) : nullptr; }

    // A member is changed only through its address.
    void SetValue(void*, const void*) const override {}
    void AddElement(void*) const override {}
    void RemoveElement(void*, int) const override {}
    bool MoveElementDown(void*, int) const override { return false; }
    bool MoveElementUp(void*, int) const override { return false; }
    bool CanAddElement() const override { return false; }
    bool CanRemoveElement() const override { return false; }
    bool CanMoveElementDown() const override { return false; }
    bool CanMoveElementUp() const override { return false; }
    TwSetVarCallback GetTwSetCallback() const override { return nullptr; }
    TwGetVarCallback GetTwGetCallback() const override { return nullptr; }

    int m_typeID;
    uint32_t m_typeHash;
    std::string m_name;
    Member Owner::*m_offset;

private:
    Member* Address(void* object) const { return &(static_cast<Owner*>(object)->*m_offset); }
};
} // namespace ZENDAR
