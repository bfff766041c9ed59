// The run-time record of one reflected class: its name, size, ids, hashes and properties, and the XML writer and
// reader of its objects.
//
// A record is made once by its class's registration function and files itself in the MetaRegistry. The base part
// is described twice: by type id, which the writer follows, and by hash, which the writer puts into BASETYPEID and
// the reader uses to recognise the base block. A record with a base also knows how to get from an object of its
// class to the base part inside it, which is not always the same address (a polymorphic class over a plain base, or
// a base listed second).
//
// A registration makes its record and properties once, as statics of its RegisterMeta (flow/story/DialogData.cpp is
// one):
//     static MetaClass record("Baka", sizeof(Baka), TypeID<Baka>, TypeID<AI>, HashTypeName<Baka>(),
//                             HashTypeName<AI>(), MakeBaseCast<Baka, AI>());
//     static MetaProperty<Baka, float> speed("m_speed", &Baka::m_speed);         // a data member
//     static MetaMethod<Baka, float> alpha("Alpha");                             // through accessors
//     static const bool filled = [] {
//         alpha.m_getter = [](Baka* b) { return &b->m_alpha; };
//         alpha.m_setter = [](Baka* b, const float* v) { b->m_alpha = *v; };
//         record.AddProperties({&speed, &alpha}); // AddProperty(p, false): shown on panels, never written
//         return true;
//     }();
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "reflection/IMetaProperty.h"

class TiXmlNode;
class TiXmlElement;

namespace ZENDAR
{

class MetaClass
{
public:
    // From the address of an object of the record's class to the address of its base part.
    using BaseCast = void* (*)(void* object);

    // Files the record in the registry by id and, when typeHash is not 0, by hash. Without a base cast a base part
    // is taken to start at the object's own address: registrations of a class with a base pass
    // MakeBaseCast<Class, Base>() instead of relying on that.
    MetaClass(const char* name, int byteSize, int typeID, int baseTypeID, uint32_t typeHash, uint32_t baseTypeHash,
              BaseCast toBase = nullptr);
    ~MetaClass();
    MetaClass(const MetaClass&) = delete;
    MetaClass& operator=(const MetaClass&) = delete;

    // The first property of m_properties with exactly this name (case-sensitive); null when none has it.
    IMetaProperty* FindProperty(std::string_view name) const;

    // Appends to m_properties and, when serialized, to m_serializedProperties, in call order.
    void AddProperty(IMetaProperty* property, bool serialized = true);
    void AddProperties(std::initializer_list<IMetaProperty*> properties, bool serialized = true);

    // Appends the object's Class tree as the last child of parent. The object must be of the record's class.
    template <typename T>
    void Serialize(TiXmlNode* parent, T* object) const
    {
        SerializeObject(parent, const_cast<void*>(static_cast<const void*>(object)));
    }

    // Reads a Class tree into the object; members the tree does not name keep their values.
    template <typename T>
    void Deserialize(const TiXmlElement* classElement, T* object) const
    {
        DeserializeObject(classElement, static_cast<void*>(object));
    }

    void SerializeObject(TiXmlNode* parent, void* object) const;
    void DeserializeObject(const TiXmlElement* classElement, void* object) const;

    // The base part of an object of this class.
    void* ToBase(void* object) const;

    // Fields in the order of the record's definition. The text of m_name is not copied: a literal or anything else
    // that lives as long as the program.
    const char* m_name;
    int32_t m_byteSize;
    int32_t m_typeID;
    int32_t m_baseTypeID;
    uint32_t m_typeHash;
    uint32_t m_baseTypeHash;
    std::vector<IMetaProperty*> m_properties;
    std::vector<IMetaProperty*> m_serializedProperties;

private:
    void ReadBaseBlock(const TiXmlElement* baseElement, uint32_t baseHash, void* object) const;

    BaseCast m_toBase;
};

// The base cast of a record for Derived whose base record describes Base.
template <typename Derived, typename Base>
MetaClass::BaseCast MakeBaseCast()
{
    return [](void* object) -> void* { return static_cast<Base*>(static_cast<Derived*>(object)); };
}
} // namespace ZENDAR
