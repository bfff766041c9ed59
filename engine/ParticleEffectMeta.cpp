// The reflection record of ParticleEffect: the editor's "Particle Effect2" panel and the record's XML use it.
#include "engine/ParticleEffect.h"

#include "platform/TweakBar.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaMethod.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"

namespace GRAPHICS
{
namespace
{
using ZENDAR::MetaMethod;

// Plain accessors for one member: no validation, no side effect. The panel callbacks get the effect as client
// data.
template <typename V, V ParticleEffect::*Member>
MetaMethod<ParticleEffect, V>& Accessors(MetaMethod<ParticleEffect, V>& property)
{
    property.m_getter = [](ParticleEffect* effect) { return &(effect->*Member); };
    property.m_setter = [](ParticleEffect* effect, const V* value) { effect->*Member = *value; };
    property.m_twGetCallback = [](void* value, void* clientData) {
        *static_cast<V*>(value) = static_cast<ParticleEffect*>(clientData)->*Member;
    };
    property.m_twSetCallback = [](const void* value, void* clientData) {
        static_cast<ParticleEffect*>(clientData)->*Member = *static_cast<const V*>(value);
    };
    return property;
}

// The name travels to the panel as a zero-terminated string, the bar's string type for accessor properties.
MetaMethod<ParticleEffect, std::string>& NameAccessors(MetaMethod<ParticleEffect, std::string>& property)
{
    property.m_getter = [](ParticleEffect* effect) { return &effect->name; };
    property.m_setter = [](ParticleEffect* effect, const std::string* value) { effect->name = *value; };
    property.m_twGetCallback = [](void* value, void* clientData) {
        TwCopyCDStringToLibrary(static_cast<char**>(value), static_cast<ParticleEffect*>(clientData)->name.c_str());
    };
    property.m_twSetCallback = [](const void* value, void* clientData) {
        const char* text = *static_cast<const char* const*>(value);
        static_cast<ParticleEffect*>(clientData)->name = text ? text : "";
    };
    return property;
}
} // namespace

#define EFFECT_PROPERTY(type, member) \
    static MetaMethod<ParticleEffect, type> member(#member); \
    Accessors<type, &ParticleEffect::member>(member);

void ParticleEffect::RegisterMeta()
{
    static ZENDAR::MetaClass record("ParticleEffectMeta", sizeof(ParticleEffect), ZENDAR::TypeID<ParticleEffect>, 0,
                                    0, 0);
    static bool filled = false;
    if (filled)
        return;
    filled = true;

    static MetaMethod<ParticleEffect, std::string> name("name");
    NameAccessors(name);
    TOVALINE_PARTICLE_EFFECT_VALUES(EFFECT_PROPERTY)
#define EFFECT_PROPERTY_ADDRESS(type, member) &member,
    record.AddProperties({&name, TOVALINE_PARTICLE_EFFECT_VALUES(EFFECT_PROPERTY_ADDRESS)});
#undef EFFECT_PROPERTY_ADDRESS
}
#undef EFFECT_PROPERTY
} // namespace GRAPHICS
