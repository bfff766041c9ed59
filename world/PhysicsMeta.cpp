// The reflection records of the physics body and the geometric types, so that the editor's panels can show an
// object's body and the XML form of reflected objects can carry them.
#include "world/BV.h"
#include "world/PHYComponent.h"

#include "reflection/MetaClass.h"
#include "reflection/MetaMethod.h"
#include "reflection/MetaProperty.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"

namespace ZENDAR
{

namespace
{
// A vector that is not finite on every axis is refused, whichever way it comes in (the setter, the panel).
void StorePosition(PHYComponent* body, const glm::vec3* value)
{
    // SetPosition ignores a non-finite vector without reporting it, so the caller sees the old
    // position remain.
    body->SetPosition(*value);
}

void StoreVelocity(PHYComponent* body, const glm::vec3* value)
{
    body->SetVelocity(*value);
}
} // namespace

// Everything here is a function-local static: the first call builds the records, later calls
// change nothing, and the property pointers handed over stay valid until the program ends.
void PHYComponent::RegisterMeta()
{
    // The base is named by type id and name hash only; in C++ PHYComponent does not derive from
    // Physics.
    static MetaClass record("PHYComponent", sizeof(PHYComponent), TypeID<PHYComponent>, TypeID<Physics>,
                            HashTypeName<PHYComponent>(), HashTypeName<Physics>());
    // Physics is an empty class, so its own size would say nothing about the body; the size given
    // is that of PHYComponent, the type its accessors work on.
    static MetaClass physics("Physics", sizeof(PHYComponent), TypeID<Physics>, 0, 0, 0);
    static MetaMethod<PHYComponent, glm::vec3> position("Position");
    static MetaMethod<PHYComponent, glm::vec3> velocity("Velocity");
    static MetaMethod<PHYComponent, bool> gravity("Has Gravity");
    static const bool filled = [] {
        // Hands out the address of the live field, so a write through it would bypass the finite
        // check that the setter makes.
        position.m_getter = [](PHYComponent* b) { return &b->m_Position; };
        position.m_setter = &StorePosition;
        // The panel callbacks are untyped: the value comes first and the body second, and both
        // casts must match the types the property was declared with.
        position.m_twGetCallback = [](void* value, void* body) {
            *static_cast<glm::vec3*>(value) = static_cast<PHYComponent*>(body)->m_Position;
        };
        position.m_twSetCallback = [](const void* value, void* body) {
            StorePosition(static_cast<PHYComponent*>(body), static_cast<const glm::vec3*>(value));
        };
        velocity.m_getter = [](PHYComponent* b) { return &b->m_Velocity; };
        velocity.m_setter = &StoreVelocity;
        velocity.m_twGetCallback = [](void* value, void* body) {
            *static_cast<glm::vec3*>(value) = static_cast<PHYComponent*>(body)->m_Velocity;
        };
        velocity.m_twSetCallback = [](const void* value, void* body) {
            StoreVelocity(static_cast<PHYComponent*>(body), static_cast<const glm::vec3*>(value));
        };
        // The reflected flag is stored alone: switching gravity off here leaves the vertical force as it is.
        gravity.m_getter = [](PHYComponent* b) { return &b->m_HasGravity; };
        // For an active body the next Integrate zeroes the vertical force and momentum once the
        // flag is off; an inactive body's Integrate does not look at the flag, so its force stays.
        gravity.m_setter = [](PHYComponent* b, const bool* v) { b->m_HasGravity = *v; };
        gravity.m_twGetCallback = [](void* value, void* body) {
            *static_cast<bool*>(value) = static_cast<PHYComponent*>(body)->m_HasGravity;
        };
        gravity.m_twSetCallback = [](const void* value, void* body) {
            static_cast<PHYComponent*>(body)->m_HasGravity = *static_cast<const bool*>(value);
        };
        // The properties hang on the Physics record, the base that the PHYComponent record names,
        // and not on the PHYComponent record itself.
        physics.AddProperties({&position, &velocity, &gravity});
        return true;
    }();
    (void)record;
    (void)filled;
}

// One call registers the BV family together with Line and Plane, again only the first time it
// runs.
void AABB::RegisterMeta()
{
    static MetaClass bv("BV", sizeof(BV), TypeID<BV>, 0, 0, 0);
    static MetaProperty<BV, BVTYPE> type("m_BVType", &BV::m_BVType);
    static MetaProperty<BV, glm::vec3> centre("m_Center", &BV::m_Center);
    // A derived volume gives its base's type id and a cast to BV, and adds only what is its own:
    // m_Radius here, while type and centre are listed once, on BV.
    static MetaClass bs("BS", sizeof(BS), TypeID<BS>, TypeID<BV>, 0, 0, MakeBaseCast<BS, BV>());
    static MetaProperty<BS, float> radius("m_Radius", &BS::m_Radius);
    static MetaClass aabb("AABB", sizeof(AABB), TypeID<AABB>, TypeID<BV>, 0, 0, MakeBaseCast<AABB, BV>());
    static MetaClass line("Line", sizeof(Line), TypeID<Line>, 0, 0, 0);
    static MetaProperty<Line, glm::vec3> point("m_Point", &Line::m_Point);
    static MetaProperty<Line, glm::vec3> vector("m_Vector", &Line::m_Vector);
    static MetaClass plane("Plane", sizeof(Plane), TypeID<Plane>, 0, 0, 0);
    static MetaProperty<Plane, float> a("a", &Plane::a);
    static MetaProperty<Plane, float> b("b", &Plane::b);
    static MetaProperty<Plane, float> c("c", &Plane::c);
    static MetaProperty<Plane, float> d("d", &Plane::d);
    // Runs last because statics are initialised in the order they are declared, so each record and
    // property named inside already exists.
    static const bool filled = [] {
        bv.AddProperties({&type, &centre});
        bs.AddProperties({&radius});
        line.AddProperties({&point, &vector});
        plane.AddProperties({&a, &b, &c, &d});
        return true;
    }();
    (void)aabb;
    (void)filled;
}

} // namespace ZENDAR
