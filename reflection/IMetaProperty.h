// One reflected member of a class, whether reached directly inside the object (MetaProperty) or through accessor
// callbacks (MetaMethod).
//
// The object is always handed over untyped: it is the address of an object of the property's class, already
// converted to that class when it is a base part of something bigger. Property objects are statics made by the
// registration functions and are never changed afterwards, so every operation is const.
#pragma once

#include <cstdint>
#include <string>

#include "platform/TweakBar.h"

class TiXmlNode;
class TiXmlElement;

namespace ZENDAR
{

class IMetaProperty
{
public:
    // The id and hash of the value the property reports: a member property its pointer-to-member type, an
    // accessor property its value type. The hash is what the writer puts into the member's TYPEID.
    virtual int GetTypeID() const = 0;
    virtual uint32_t GetTypeHash() const = 0;
    // The registered name: the XML NAME and the key of MetaClass::FindProperty.
    virtual const std::string& GetName() const = 0;

    // Appends the member's value of the object under its Variable element.
    virtual void WriteXML(TiXmlNode* variableElement, void* object) const = 0;
    // Sets the member of the object from the value element under its Variable element.
    virtual void ReadXML(const TiXmlElement* variableElement, void* object) const = 0;

    // Puts the member on a panel under the label prefix + name + " ". The mode decides how a nested object is
    // shown: below 0 a button opening a sub-bar, 0 its members on the same bar, above 0 inline under a longer prefix.
    virtual void AddToTweakBar(TwBar* bar, void* object, int mode, const std::string& prefix) const = 0;

    // Where the value lies (for an accessor, what its getter gives); null when it cannot be reached.
    virtual void* GetValuePtr(void* object) const = 0;
    // Stores a copy of *value through the setter; a member property does nothing here.
    virtual void SetValue(void* object, const void* value) const = 0;

    // List editing; only list-valued accessor properties do anything.
    virtual void AddElement(void* object) const = 0;
    virtual void RemoveElement(void* object, int index) const = 0;
    virtual bool MoveElementDown(void* object, int index) const = 0;
    virtual bool MoveElementUp(void* object, int index) const = 0;
    virtual bool CanAddElement() const = 0;
    virtual bool CanRemoveElement() const = 0;
    virtual bool CanMoveElementDown() const = 0;
    virtual bool CanMoveElementUp() const = 0;

    // The callbacks a panel calls to store and read the value; null for member properties.
    virtual TwSetVarCallback GetTwSetCallback() const = 0;
    virtual TwGetVarCallback GetTwGetCallback() const = 0;

protected:
    // Properties are never deleted through this interface.
    ~IMetaProperty() = default;
};
} // namespace ZENDAR
