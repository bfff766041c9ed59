/*
 * Checks the reflection records of the world classes through the registry. One test compares a
 * table of expected names, bases, hashes and property lists with the records found by type id. The
 * others take a record and act on a live object through untyped pointers: first the setters that
 * clamp or refuse a value, then the XML written and read from a property list. All of them rely on
 * the registration done once for the suite, and look records up rather than building their own.
 */
#include "game/RegisterAllMetaClasses.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaRegistry.h"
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

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cmath>
#include <memory>
#include <stdexcept>

using namespace ZENDAR;

namespace
{
class WorldMeta : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so each lookup by id below finds the registry
    // already filled.
    static void SetUpTestSuite() { RegisterAllMetaClasses(); }

    // The record of the id; the test stops here when there is none.
    static const MetaClass& Record(int typeID)
    {
        const MetaClass* record = MetaRegistry::Instance().FindByTypeID(typeID);
        // Throws because the ASSERT macros need a function that returns void, while this one
        // returns a reference. GoogleTest reports the exception as a failure of the running test,
        // and nothing dereferences a null record.
        if (record == nullptr)
            throw std::runtime_error("no record for type id " + std::to_string(typeID));
        return *record;
    }

    // Copies the names into strings so that comparing two lists compares their text and order, not
    // the addresses of the characters.
    static std::vector<std::string> Names(const std::vector<IMetaProperty*>& properties)
    {
        std::vector<std::string> names;
        for (const IMetaProperty* p : properties)
            names.push_back(p->GetName());
        return names;
    }
};
} // namespace

// Every record's name, base and hashes, and its properties in order (serialized ones apart).
TEST_F(WorldMeta, RecordsAndTheirProperties)
{
    using Names_ = std::vector<std::string>;
    const struct
    {
        int typeID;
        const char* name;
        // Zero stands for a record that names no base by id. The base may still be given by hash:
        // Background has 0 here but carries the hash of GameObjInst as its base hash.
        int baseID;
        uint32_t hash;
        uint32_t baseHash;
        Names_ properties;
        // The subset that goes to XML. GameObjInst lists six properties and serializes none, which
        // is why its members stay out of the XML of derived classes.
        Names_ serialized;
    } cases[] = {
        {TypeID<GameObjInst>, "GameObjectClass", 0, HashTypeName<GameObjInst>(), 0,
         {"m_GoInstID", "m_IsAlive", "Alpha", "m_ScaleVec", "m_RotVec", "PHYComponent"}, {}},
        {TypeID<Environment>, "Environment", TypeID<GameObjInst>, 0, 0, {}, {}},
        {TypeID<Background>, "Background", 0, HashTypeName<Background>(), HashTypeName<GameObjInst>(),
         {"m_IsSkyboxOn"}, {"m_IsSkyboxOn"}},
        {TypeID<Player>, "Player", TypeID<GameObjInst>, 0, 0, {"m_IsJumping"}, {"m_IsJumping"}},
        {TypeID<Companion>, "Companion", TypeID<GameObjInst>, HashTypeName<Companion>(), HashTypeName<GameObjInst>(),
         {"m_scanRange", "m_orbitRange", "m_flySpeed", "m_rotateSpeed"},
         {"m_scanRange", "m_orbitRange", "m_flySpeed", "m_rotateSpeed"}},
        {TypeID<Interactable>, "Interactable", TypeID<GameObjInst>, HashTypeName<Interactable>(),
         HashTypeName<GameObjInst>(), {"m_AbilityData"}, {"m_AbilityData"}},
        {TypeID<Prop>, "Prop", TypeID<GameObjInst>, 0, 0, {"useNonLinearMotion", "easingFunctionIndex"},
         {"useNonLinearMotion", "easingFunctionIndex"}},
        {TypeID<Trigger>, "Trigger", TypeID<GameObjInst>, HashTypeName<Trigger>(), HashTypeName<GameObjInst>(),
         {"m_TriggerName", "m_OutcomeFileName", "m_ConditionFileName"},
         {"m_TriggerName", "m_OutcomeFileName", "m_ConditionFileName"}},
        {TypeID<AI>, "AI", TypeID<GameObjInst>, HashTypeName<AI>(), HashTypeName<GameObjInst>(),
         {"m_MinMovementSpeed", "m_MaxMovementSpeed"}, {"m_MinMovementSpeed", "m_MaxMovementSpeed"}},
        {TypeID<Baka>, "Baka", TypeID<AI>, HashTypeName<Baka>(), HashTypeName<AI>(), {}, {}},
        {TypeID<AIWaypoint>, "AIWaypoint", TypeID<GameObjInst>, 0, 0, {"m_DetectionRadius"}, {"m_DetectionRadius"}},
        {TypeID<PHYComponent>, "PHYComponent", TypeID<Physics>, HashTypeName<PHYComponent>(), HashTypeName<Physics>(),
         {}, {}},
        {TypeID<Physics>, "Physics", 0, 0, 0, {"Position", "Velocity", "Has Gravity"},
         {"Position", "Velocity", "Has Gravity"}},
        {TypeID<BV>, "BV", 0, 0, 0, {"m_BVType", "m_Center"}, {"m_BVType", "m_Center"}},
        {TypeID<BS>, "BS", TypeID<BV>, 0, 0, {"m_Radius"}, {"m_Radius"}},
        {TypeID<AABB>, "AABB", TypeID<BV>, 0, 0, {}, {}},
        {TypeID<Line>, "Line", 0, 0, 0, {"m_Point", "m_Vector"}, {"m_Point", "m_Vector"}},
        {TypeID<Plane>, "Plane", 0, 0, 0, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases)
    {
        // A missing record throws here and ends the whole table, whereas the EXPECT checks below
        // let the remaining rows run.
        const MetaClass& record = Record(c.typeID);
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(record.m_name, c.name);
        EXPECT_EQ(record.m_baseTypeID, c.baseID);
        EXPECT_EQ(record.m_typeHash, c.hash);
        EXPECT_EQ(record.m_baseTypeHash, c.baseHash);
        EXPECT_EQ(Names(record.m_properties), c.properties);
        EXPECT_EQ(Names(record.m_serializedProperties), c.serialized);
        // Found by hash exactly when it has one.
        EXPECT_EQ(MetaRegistry::Instance().FindByTypeHash(c.hash), c.hash ? &record : nullptr);
    }
    // A companion reports the base class's id, so its lookup finds the base record.
    EXPECT_STREQ(Record(Companion::Instance().GetTypeID()).m_name, "GameObjectClass");
}

// Each property can be written in two ways, by SetValue and by the callback for the tweak panel,
// and both must apply the same rule.
TEST_F(WorldMeta, CheckedSetters)
{
    auto prop = std::make_unique<Prop>();
    const MetaClass& base = Record(TypeID<GameObjInst>);
    const IMetaProperty* alpha = base.FindProperty("Alpha");
    const struct
    {
        float given, stored;
    } alphas[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}};
    for (const auto& c : alphas)
    {
        alpha->SetValue(prop.get(), &c.given);
        EXPECT_EQ(prop->m_Alpha, c.stored);
        // Resets to a value that no row stores. Without it the second check would pass on what
        // SetValue left behind, even if the callback did nothing.
        prop->m_Alpha = 0.3f;
        // The callback takes the value first and the object second, the reverse of SetValue. Both
        // parameters are untyped, so the compiler would not catch a swap.
        alpha->GetTwSetCallback()(&c.given, prop.get());
        EXPECT_EQ(prop->m_Alpha, c.stored);
    }
    // NaN is neither clamped nor refused for alpha: it is stored as given. Position and velocity
    // below behave differently.
    const float nan = std::nanf("");
    alpha->SetValue(prop.get(), &nan);
    EXPECT_TRUE(std::isnan(prop->m_Alpha));
    // The unique name keys the maps: it cannot be set through the record.
    EXPECT_EQ(base.FindProperty("m_GoInstID")->GetTwSetCallback(), nullptr);

    // A position or velocity that is not finite on some axis keeps the old value, by setter or panel alike.
    PHYComponent& body = *prop->m_PHYComponent;
    const MetaClass& physics = Record(TypeID<Physics>);
    for (const char* name : {"Position", "Velocity"})
    {
        const IMetaProperty* property = physics.FindProperty(name);
        const glm::vec3 good(1, 2, 3);
        property->SetValue(&body, &good);
        // One bad component on each axis in turn, the last an infinity. The whole vector is
        // refused: after (nan, 1, 2) the body still holds (1, 2, 3), so the finite 1 and 2 are not
        // taken either.
        for (const glm::vec3 bad : {glm::vec3(nan, 1, 2), glm::vec3(1, nan, 2), glm::vec3(1, 2, INFINITY)})
        {
            property->SetValue(&body, &bad);
            property->GetTwSetCallback()(&bad, &body);
        }
        // GetValuePtr gives an untyped address inside the object, so the cast must name the
        // property's real type.
        EXPECT_EQ(*static_cast<glm::vec3*>(property->GetValuePtr(&body)), good) << name;
    }
    // The reflected gravity flag is stored alone.
    body.m_Force.y = -5.0f;
    // Starts from a force of -5 so that a setter which also cleared or recomputed the force would
    // show.
    const bool off = false;
    physics.FindProperty("Has Gravity")->SetValue(&body, &off);
    EXPECT_FALSE(body.m_HasGravity);
    EXPECT_EQ(body.m_Force.y, -5.0f);
}

// The reflected XML of a trigger carries its three names and none of the base class's members; a sphere writes
// its base part (an empty type code, then the centre) before its radius.
TEST_F(WorldMeta, ReflectedXml)
{
    Trigger source;
    source.m_TriggerName = "Door";
    source.m_OutcomeFileName = "open.txt";
    source.m_ConditionFileName = "near.txt";
    // A marker text for a base class member: finding it in the output would mean that the base's
    // properties had been written too.
    source.m_GoInstID = "NotWritten";
    TiXmlDocument document;
    Record(TypeID<Trigger>).Serialize(&document, &source);
    TiXmlPrinter printer;
    document.Accept(&printer);
    const std::string text = printer.CStr();
    EXPECT_EQ(text.find("NotWritten"), std::string::npos);
    EXPECT_EQ(text.find("m_IsAlive"), std::string::npos);

    // A fresh object, so the three names can only have come from the XML.
    Trigger copy;
    Record(TypeID<Trigger>).Deserialize(document.RootElement(), &copy);
    EXPECT_EQ(copy.m_TriggerName, "Door");
    EXPECT_EQ(copy.m_OutcomeFileName, "open.txt");
    EXPECT_EQ(copy.m_ConditionFileName, "near.txt");

    BS sphere;
    sphere.m_BVType = BVTYPE_SPHERE;
    sphere.m_Center = {1, 2, 3};
    sphere.m_Radius = 4.0f;
    TiXmlDocument sphereDoc;
    Record(TypeID<BS>).Serialize(&sphereDoc, &sphere);
    // A record is written as an element holding an Object, whose children are the base part and
    // then the Variables. The base part repeats that shape, hence the second step through Object
    // below.
    const TiXmlElement* object = sphereDoc.RootElement()->FirstChildElement("Object");
    const TiXmlElement* basePart = object->FirstChildElement();
    // Has to be an ASSERT, since the following lines dereference the pointer.
    ASSERT_NE(basePart, nullptr);
    EXPECT_STREQ(basePart->Attribute("TYPE"), "BV");
    const TiXmlElement* baseVariables = basePart->FirstChildElement("Object")->FirstChildElement("Variable");
    EXPECT_STREQ(baseVariables->Attribute("NAME"), "m_BVType");
    EXPECT_EQ(baseVariables->FirstChild(), nullptr);
    EXPECT_STREQ(baseVariables->NextSiblingElement()->Attribute("NAME"), "m_Center");
    EXPECT_STREQ(basePart->NextSiblingElement()->Attribute("NAME"), "m_Radius");
}
