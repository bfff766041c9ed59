// The records through which the editor's panels and the reflected XML reach the game objects' members: plain
// members directly, the others through accessors that check what they store.
#include "world/GameObjectMeta.h"

#include "reflection/MetaClass.h"
#include "reflection/MetaMethod.h"
#include "reflection/MetaProperty.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"
#include "world/AI.h"
#include "world/AIWaypoint.h"
#include "world/Background.h"
#include "world/Baka.h"
#include "world/Companion.h"
#include "world/Environment.h"
#include "world/Interactable.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/Prop.h"
#include "world/Trigger.h"

namespace ZENDAR
{

namespace
{
// Greater than 1 is 1, less than 0 is 0; anything else, a value that compares neither way included, as given.
float ClampAlpha(float value)
{
    // Both tests are strict, so 1 and 0 themselves pass through: 1.4 becomes 1, -0.2 becomes 0,
    // and 0.7 comes back as it is.
    if (value > 1.0f)
        return 1.0f;
    if (value < 0.0f)
        return 0.0f;
    return value;
}

// Turns the untyped object pointer of a panel callback back into its class. Nothing is checked or
// adjusted, so the pointer has to be the address of an Owner; that of a derived object serves only
// if its Owner part lies at the very start.
template <typename Owner>
Owner* As(void* object)
{
    return static_cast<Owner*>(object);
}

// A string member behind accessors: get and set for the XML and the program, and the panel's C-string pair.
template <typename Owner, std::string Owner::*Member>
void BindString(MetaMethod<Owner, std::string>& property)
{
    // The getter hands out the member's own address and not a copy, so the result is good only as
    // long as the object lives. Member is a template argument, so these lambdas need no captures.
    property.m_getter = [](Owner* o) { return &(o->*Member); };
    property.m_setter = [](Owner* o, const std::string* v) { o->*Member = *v; };
    // For the panel, value points to a char* that AntTweakBar manages, so the text is copied with
    // the library's own function, which makes room for it, and not assigned.
    property.m_twGetCallback = [](void* value, void* o) {
        TwCopyCDStringToLibrary(static_cast<char**>(value), (As<Owner>(o)->*Member).c_str());
    };
    property.m_twSetCallback = [](const void* value, void* o) {
        // Here value points to the pointer to the new text. A null text is stored as an empty
        // string, because assigning a null char pointer to a std::string is undefined.
        const char* text = *static_cast<const char* const*>(value);
        As<Owner>(o)->*Member = text ? text : "";
    };
}

// A plain value behind accessors that store it unchanged.
template <typename Owner, typename Value, Value Owner::*Member>
void BindValue(MetaMethod<Owner, Value>& property)
{
    property.m_getter = [](Owner* o) { return &(o->*Member); };
    property.m_setter = [](Owner* o, const Value* v) { o->*Member = *v; };
    // The panel's buffer is treated as a Value, so the panel variable must have that very type: of
    // a bool shown as a four-byte flag, only one byte would be written.
    property.m_twGetCallback = [](void* value, void* o) { *static_cast<Value*>(value) = As<Owner>(o)->*Member; };
    property.m_twSetCallback = [](const void* value, void* o) {
        As<Owner>(o)->*Member = *static_cast<const Value*>(value);
    };
}

// Environment gets a record without properties, which only ties the class to its base. The record
// is a function-local static, so it is built on the first call and a later call changes nothing.
void RegisterEnvironmentMeta()
{
    static MetaClass record("Environment", sizeof(Environment), TypeID<Environment>, TypeID<GameObjInst>, 0, 0,
                            MakeBaseCast<Environment, GameObjInst>());
    (void)record;
}
} // namespace

void GameObjInst::RegisterMeta()
{
    // The base of every other record. It names no base of its own: a record that named itself would send every
    // walk along the base chain round in a circle.
    static MetaClass record("GameObjectClass", sizeof(GameObjInst), TypeID<GameObjInst>, 0,
                            HashTypeName<GameObjInst>(), 0);
    static MetaMethod<GameObjInst, std::string> name("m_GoInstID");
    static MetaMethod<GameObjInst, bool> alive("m_IsAlive");
    static MetaMethod<GameObjInst, float> alpha("Alpha");
    static MetaMethod<GameObjInst, glm::vec3> scale("m_ScaleVec");
    static MetaMethod<GameObjInst, glm::vec3> rotation("m_RotVec");
    static MetaMethod<GameObjInst, PHYComponent> body("PHYComponent");
    // The initializer of this static runs once, which keeps a second call from adding the
    // properties again. The record and the properties are static too, so the lambda uses them
    // without captures and the addresses given to AddProperties stay valid after the function
    // returns.
    static const bool filled = [] {
        // The unique name is read-only: it keys every map the object is in.
        name.m_getter = [](GameObjInst* o) { return &o->m_GoInstID; };
        name.m_twGetCallback = [](void* value, void* o) {
            TwCopyCDStringToLibrary(static_cast<char**>(value), As<GameObjInst>(o)->m_GoInstID.c_str());
        };
        BindValue<GameObjInst, bool, &GameObjInst::m_IsAlive>(alive);
        alpha.m_getter = [](GameObjInst* o) { return &o->m_Alpha; };
        // The program's setter and the panel's callback below both go through ClampAlpha, so 1.4
        // arrives as 1 whichever of them stores it.
        alpha.m_setter = [](GameObjInst* o, const float* v) { o->m_Alpha = ClampAlpha(*v); };
        alpha.m_twGetCallback = [](void* value, void* o) { *static_cast<float*>(value) = As<GameObjInst>(o)->m_Alpha; };
        alpha.m_twSetCallback = [](const void* value, void* o) {
            As<GameObjInst>(o)->m_Alpha = ClampAlpha(*static_cast<const float*>(value));
        };
        BindValue<GameObjInst, glm::vec3, &GameObjInst::m_ScaleVec>(scale);
        BindValue<GameObjInst, glm::vec3, &GameObjInst::m_RotVec>(rotation);
        // Shown through the body's own record; no panel callbacks of its own.
        body.m_getter = [](GameObjInst* o) { return o->m_PHYComponent; };
        // On panels only: the reflected XML of a game object writes none of these.
        record.AddProperties({&name, &alive, &alpha, &scale, &rotation, &body}, false);
        return true;
    }();
    (void)filled;
}

void Player::RegisterMeta()
{
    static MetaClass record("Player", sizeof(Player), TypeID<Player>, TypeID<GameObjInst>, 0, 0,
                            MakeBaseCast<Player, GameObjInst>());
    static MetaProperty<Player, bool> jumping("m_IsJumping", &Player::m_IsJumping);
    // The comma expression runs AddProperties for its effect and then yields true to start the
    // static, so this happens on the first call only.
    static const bool filled = (record.AddProperties({&jumping}), true);
    (void)filled;
}

void Companion::RegisterMeta()
{
    static MetaClass record("Companion", sizeof(Companion), TypeID<Companion>, TypeID<GameObjInst>,
                            HashTypeName<Companion>(), HashTypeName<GameObjInst>(),
                            MakeBaseCast<Companion, GameObjInst>());
    static MetaProperty<Companion, float> scan("m_scanRange", &Companion::m_scanRange);
    static MetaProperty<Companion, float> orbit("m_orbitRange", &Companion::m_orbitRange);
    static MetaProperty<Companion, float> fly("m_flySpeed", &Companion::m_flySpeed);
    static MetaProperty<Companion, float> rotate("m_rotateSpeed", &Companion::m_rotateSpeed);
    static const bool filled = (record.AddProperties({&scan, &orbit, &fly, &rotate}), true);
    (void)filled;
}

void Interactable::RegisterMeta()
{
    static MetaClass record("Interactable", sizeof(Interactable), TypeID<Interactable>, TypeID<GameObjInst>,
                            HashTypeName<Interactable>(), HashTypeName<GameObjInst>(),
                            MakeBaseCast<Interactable, GameObjInst>());
    // The ability settings go in as one struct. The bits of the held abilities, m_ActiveAbilities,
    // are not in this record, because switching one also has to change collision, alpha or motion,
    // which AddAbility and RemoveAbility do.
    static MetaProperty<Interactable, AbilityData> abilities("m_AbilityData", &Interactable::m_AbilityData);
    static const bool filled = (record.AddProperties({&abilities}), true);
    (void)filled;
}

void Prop::RegisterMeta()
{
    static MetaClass record("Prop", sizeof(Prop), TypeID<Prop>, TypeID<GameObjInst>, 0, 0,
                            MakeBaseCast<Prop, GameObjInst>());
    static MetaProperty<Prop, bool> nonLinear("useNonLinearMotion", &Prop::useNonLinearMotion);
    static MetaProperty<Prop, int> easing("easingFunctionIndex", &Prop::easingFunctionIndex);
    static const bool filled = (record.AddProperties({&nonLinear, &easing}), true);
    (void)filled;
}

void Trigger::RegisterMeta()
{
    static MetaClass record("Trigger", sizeof(Trigger), TypeID<Trigger>, TypeID<GameObjInst>,
                            HashTypeName<Trigger>(), HashTypeName<GameObjInst>(), MakeBaseCast<Trigger, GameObjInst>());
    static MetaMethod<Trigger, std::string> name("m_TriggerName");
    static MetaMethod<Trigger, std::string> outcomes("m_OutcomeFileName");
    static MetaMethod<Trigger, std::string> conditions("m_ConditionFileName");
    static const bool filled = [] {
        // The accessors bound here only replace the text; storing another file name does not load
        // that file.
        BindString<Trigger, &Trigger::m_TriggerName>(name);
        BindString<Trigger, &Trigger::m_OutcomeFileName>(outcomes);
        BindString<Trigger, &Trigger::m_ConditionFileName>(conditions);
        // The second argument stays at its default, where the base record passes false to keep its
        // properties to the panels.
        record.AddProperties({&name, &outcomes, &conditions});
        return true;
    }();
    (void)filled;
}

void AI::RegisterMeta()
{
    static MetaClass record("AI", sizeof(AI), TypeID<AI>, TypeID<GameObjInst>, HashTypeName<AI>(),
                            HashTypeName<GameObjInst>(), MakeBaseCast<AI, GameObjInst>());
    static MetaMethod<AI, float> minSpeed("m_MinMovementSpeed");
    static MetaMethod<AI, float> maxSpeed("m_MaxMovementSpeed");
    static const bool filled = [] {
        BindValue<AI, float, &AI::m_MinMovementSpeed>(minSpeed);
        BindValue<AI, float, &AI::m_MaxMovementSpeed>(maxSpeed);
        record.AddProperties({&minSpeed, &maxSpeed});
        return true;
    }();
    (void)filled;
}

// The base is AI and not GameObjInst, so a walk along the chain goes from Baka through AI to
// GameObjInst and meets the AI speeds on the way. The cast covers the same single step and has to
// change together with the base named here.
void Baka::RegisterMeta()
{
    static MetaClass record("Baka", sizeof(Baka), TypeID<Baka>, TypeID<AI>, HashTypeName<Baka>(), HashTypeName<AI>(),
                            MakeBaseCast<Baka, AI>());
    (void)record;
}

void AIWaypoint::RegisterMeta()
{
    static MetaClass record("AIWaypoint", sizeof(AIWaypoint), TypeID<AIWaypoint>, TypeID<GameObjInst>, 0, 0,
                            MakeBaseCast<AIWaypoint, GameObjInst>());
    static MetaMethod<AIWaypoint, float> radius("m_DetectionRadius");
    static const bool filled = [] {
        BindValue<AIWaypoint, float, &AIWaypoint::m_DetectionRadius>(radius);
        record.AddProperties({&radius});
        return true;
    }();
    (void)filled;
}

// GameObjInst goes first and AI before Baka, so the record of a base is there before that of the
// class built on it. A new class needs its own call here, since its record is made only when its
// function runs.
void RegisterGameObjectMetaClasses()
{
    GameObjInst::RegisterMeta();
    RegisterEnvironmentMeta();
    Background::RegisterMeta();
    Player::RegisterMeta();
    Companion::RegisterMeta();
    Interactable::RegisterMeta();
    Prop::RegisterMeta();
    Trigger::RegisterMeta();
    AI::RegisterMeta();
    Baka::RegisterMeta();
    AIWaypoint::RegisterMeta();
}

} // namespace ZENDAR
