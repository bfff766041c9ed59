/*
 * Builds one record for each of the three float vectors, with one float property per component.
 * Records and properties are function-local statics: they are constructed on the first call of
 * their function and stay alive until the program exits, so the addresses handed to the record
 * remain valid.
 */
#include "reflection/VectorMeta.h"

#include <glm/glm.hpp>

#include "reflection/MetaClass.h"
#include "reflection/MetaProperty.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"

namespace ZENDAR
{
void RegisterVec2Meta()
{
    static MetaClass record("vec2", sizeof(glm::vec2), TypeID<glm::vec2>, 0, 0, 0);
    static MetaProperty<glm::vec2, float> x("x", &glm::vec2::x);
    static MetaProperty<glm::vec2, float> y("y", &glm::vec2::y);
    // The comma expression makes the AddProperties call part of a static's initialiser, so it runs
    // on the first call only and a repeated call cannot add x and y twice. It must stand after the
    // record and both properties, which have to be constructed by then.
    static const bool filled = (record.AddProperties({&x, &y}), true);
    (void)filled;
}

void RegisterVec3Meta()
{
    static MetaClass record("vec3", sizeof(glm::vec3), TypeID<glm::vec3>, 0, 0, 0);
    static MetaProperty<glm::vec3, float> x("x", &glm::vec3::x);
    static MetaProperty<glm::vec3, float> y("y", &glm::vec3::y);
    static MetaProperty<glm::vec3, float> z("z", &glm::vec3::z);
    static const bool filled = (record.AddProperties({&x, &y, &z}), true);
    (void)filled;
}

void RegisterVec4Meta()
{
    // The four-float vector's record carries its readable name, as the game's files know it.
    static MetaClass record(TypeName<glm::vec4>::Get(), sizeof(glm::vec4), TypeID<glm::vec4>, 0, 0, 0);
    static MetaProperty<glm::vec4, float> x("x", &glm::vec4::x);
    static MetaProperty<glm::vec4, float> y("y", &glm::vec4::y);
    static MetaProperty<glm::vec4, float> z("z", &glm::vec4::z);
    static MetaProperty<glm::vec4, float> w("w", &glm::vec4::w);
    static const bool filled = (record.AddProperties({&x, &y, &z, &w}), true);
    (void)filled;
}
} // namespace ZENDAR
