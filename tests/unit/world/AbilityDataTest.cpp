/*
 * Tests the data behind the abilities: choosing the next held ability from a bit set, the guarded
 * setters and waypoint list of the records, one frame of scaling, and the reflected view of it
 * all. The first parts call plain functions and members on fresh records and need no setup. The
 * reflection tests first register the classes, then find a record by type id and go through its
 * properties, so they can show that reflection and the panel obey the same limits as direct calls.
 * The last one writes a part to XML and reads it into a new part.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "game/RegisterAllMetaClasses.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaRegistry.h"
#include "reflection/TypeID.h"
#include "world/AbilityData.h"
#include "world/AbilityFlag.h"

namespace
{
using namespace ZENDAR;

// ---- The cycle over held bits -----------------------------------------------------------------------------------

TEST(AbilityCycle, NamedCases)
{
    struct Case
    {
        // The held set, the selected bit and the expected next selection.
        uint32_t held, current, next;
    } cases[] = {
        {0, 0, 0},                      // nothing held
        {0, Motion, 0},                 // a stale selection is dropped
        {Dilate | Motion, Motion, Dilate},
        {Dilate | Motion, Dilate, Motion}, // round again from the bottom
        {Motion, Motion, Motion},       // one ability: the selection stays
        {Dilate | Ethereal, 0, Ethereal}, // from nothing: the highest held bit
        {kKnownAbilities, Radiance, Dilate},
        {kKnownAbilities, Dilate, Motion},
        {Radiance, Dilate, Radiance},   // a selection that is not held moves onto a held bit
        {32, 0, 0},                     // unknown bits alone: nothing to select, no endless search
        {32, 32, 32},                   // ...and a selection the set holds stays
        {32 | 64, 32, 32},
        {0x80000000u, 0, 0},
        {32 | Ethereal, 32, Ethereal},  // unknown bits next to a known one: the known one is found
        {32 | Ethereal, Ethereal, Ethereal},
        {0xFFFFFFE0u | Dilate, 0x80000000u, Dilate},
    };
    // The rule behind the rows: go to the next held known bit below the current one, and from the
    // lowest back to the highest. With Dilate and Motion held, Motion leads to Dilate, and Dilate,
    // having nothing below it, leads to Motion. When no known bit is held, the selection stays if
    // the set holds it and otherwise becomes 0.
    for (const Case& c : cases)
        EXPECT_EQ(NextAbilityInCycle(c.held, c.current), c.next) << "held " << c.held << " current " << c.current;
}

// Over every combination of the five bits, with and without unknown bits beside them, and from every selection:
// one round of the cycle visits each held ability exactly once, from the highest down.
TEST(AbilityCycle, EveryCombinationVisitsEachHeldAbilityOncePerRound)
{
    // None of these contains a known bit, so the order of the round has to be the same with each
    // of them.
    const uint32_t extras[] = {0u, 32u, 0x40000000u | 64u, 0xFFFFFFE0u};
    // Besides single abilities there are selections that are no ability: nothing, unknown bits,
    // and 3, which has two bits set.
    const uint32_t starts[] = {0u, Dilate, Radiance, Ethereal, AntiGravity, Motion, 32u, 0x80000000u, 3u};
    // Starts at 1, since with no known bit held there is no ability to land on.
    for (uint32_t known = 1; known <= kKnownAbilities; ++known)
    {
        std::vector<uint32_t> expectedOrder;
        // Halving walks the bits from Motion down to Dilate and ends at 0. Holding just those two
        // gives the order Motion, Dilate.
        for (uint32_t bit = Motion; bit != 0; bit /= 2)
            if (known & bit)
                expectedOrder.push_back(bit);
        for (uint32_t extra : extras)
        {
            const uint32_t held = known | extra;
            for (uint32_t start : starts)
            {
                // The first step lands on a held ability; from the highest one the round follows the order.
                const uint32_t first = NextAbilityInCycle(held, start);
                // Where the first step lands depends on the start, so only its being a held
                // ability is checked here. The round itself is then followed from the highest bit.
                ASSERT_NE(first & known, 0u) << held << " from " << start;
                uint32_t c = expectedOrder.front();
                for (size_t i = 0; i < expectedOrder.size(); ++i)
                {
                    EXPECT_EQ(c, expectedOrder[i]) << "held " << held;
                    c = NextAbilityInCycle(held, c);
                }
                // After as many steps as there are held abilities the cycle is back at the highest
                // one. Together with the checks in the loop, this shows that none was skipped or
                // repeated.
                EXPECT_EQ(c, expectedOrder.front()) << "held " << held;
            }
        }
    }
}

TEST(AbilityCycle, CountsAndLabels)
{
    EXPECT_EQ(CountAbilityBits(0), 0);
    EXPECT_EQ(CountAbilityBits(Dilate | Motion), 2);
    // Unknown bits count too: five known ones and the 32 make 6.
    EXPECT_EQ(CountAbilityBits(kKnownAbilities | 32u), 6);
    EXPECT_STREQ(AbilityLabel(Dilate), "Dilate");
    EXPECT_STREQ(AbilityLabel(Radiance), "Radiance");
    EXPECT_STREQ(AbilityLabel(Ethereal), "Ethereal");
    EXPECT_STREQ(AbilityLabel(AntiGravity), "Anti-Gravity");
    EXPECT_STREQ(AbilityLabel(Motion), "Motion");
    // An unknown bit gives an empty text and not a null pointer, which EXPECT_STREQ would tell
    // apart.
    EXPECT_STREQ(AbilityLabel(32), "");
}

// ---- Records and their guarded setters --------------------------------------------------------------------------

TEST(AbilityData, NewRecordDefaults)
{
    AbilityData data;
    // The five parts have different types, so each is cast to the base they share to fit in one
    // list.
    for (const CommonAbilityData* part :
         {static_cast<const CommonAbilityData*>(&data.SD), static_cast<const CommonAbilityData*>(&data.RD),
          static_cast<const CommonAbilityData*>(&data.ED), static_cast<const CommonAbilityData*>(&data.AGD),
          static_cast<const CommonAbilityData*>(&data.MD)})
    {
        EXPECT_EQ(part->m_abilityDelay, 0.0f);
        EXPECT_EQ(part->m_abilityDelayCurrent, 0.0f);
    }
    EXPECT_EQ(data.SD.m_minScale, 0.0f);
    EXPECT_EQ(data.SD.m_maxScale, 0.0f);
    EXPECT_EQ(data.SD.m_scaleFactor, 0.0f);
    EXPECT_FALSE(data.ED.m_IsCollidable);
    EXPECT_EQ(data.MD.m_TargetWaypoint, 0);
    // -1 is no valid index and means that no waypoint has been left yet, while the target already
    // names the first place in the list.
    EXPECT_EQ(data.MD.m_PreviousWaypoint, -1);
    EXPECT_TRUE(data.MD.m_WaypointList.empty());
    EXPECT_EQ(data.MD.m_Wait_Limit, 0.0f);
    EXPECT_EQ(data.MD.m_Waypoint_Speed, 20.0f);
    EXPECT_EQ(data.MD.m_PatrolTime, 1.0f);
    EXPECT_EQ(data.MD.m_NameCounter, 0);
    // Each part reports its own type's id, not that of the base it shares with the others.
    EXPECT_EQ(data.SD.GetTypeID(), TypeID<ScaleData>);
    EXPECT_EQ(data.MD.GetTypeID(), TypeID<MotionData>);
    EXPECT_EQ(data.RD.GetTypeID(), TypeID<RadianceData>);
}

TEST(AbilityData, GuardedSetters)
{
    struct Case
    {
        const char* what;
        // The limits are written straight into the fields, past the setters, so a row can start
        // from any pair.
        float minBefore, maxBefore;
        bool setMin; // else the maximum
        float value;
        float minAfter, maxAfter;
    } cases[] = {
        {"minimum above the maximum is refused", 1.0f, 1.0f, true, 2.0f, 1.0f, 1.0f},
        {"maximum below the minimum is refused", 1.0f, 1.0f, false, 0.5f, 1.0f, 1.0f},
        {"minimum equal to the maximum is taken", 0.5f, 1.0f, true, 1.0f, 1.0f, 1.0f},
        {"maximum above is taken", 1.0f, 1.0f, false, 3.0f, 1.0f, 3.0f},
        {"a limit that is not a number is refused", 1.0f, 2.0f, true, NAN, 1.0f, 2.0f},
    };
    // In the last row, comparisons with NaN are false. A guard that refuses on "value above
    // maximum" would therefore let it in, while one that accepts on "value not above maximum",
    // written as a positive test, keeps it out.
    for (const Case& c : cases)
    {
        ScaleData scale;
        scale.m_minScale = c.minBefore;
        scale.m_maxScale = c.maxBefore;
        if (c.setMin)
            scale.SetMinScale(c.value);
        else
            scale.SetMaxScale(c.value);
        // Both limits are checked, since a refused value must change neither: it is dropped, not
        // cut down to the nearest allowed one.
        EXPECT_EQ(scale.m_minScale, c.minAfter) << c.what;
        EXPECT_EQ(scale.m_maxScale, c.maxAfter) << c.what;
    }

    struct Clamp
    {
        // One input goes to two setters with different floors: the factor is kept at 0.01 or more
        // and the delay at 0 or more. So -3 gives 0.01 and 0, and NaN ends on the same floors.
        float value, factor, delay;
    } clamps[] = {{0.0f, 0.01f, 0.0f}, {-3.0f, 0.01f, 0.0f}, {2.5f, 2.5f, 2.5f}, {NAN, 0.01f, 0.0f}};
    for (const Clamp& c : clamps)
    {
        ScaleData scale;
        scale.SetScaleFactor(c.value);
        scale.SetAbilityDelay(c.value);
        EXPECT_EQ(scale.m_scaleFactor, c.factor) << c.value;
        EXPECT_EQ(scale.m_abilityDelay, c.delay) << c.value;
    }
}

// ---- Waypoint list ----------------------------------------------------------------------------------------------

std::vector<std::string> Names(const MotionData& motion)
{
    // Names identify the waypoints in the order checks, as they travel with their elements when
    // the list is edited.
    std::vector<std::string> names;
    for (const Waypoint& w : motion.m_WaypointList)
        names.push_back(w.Name);
    return names;
}

TEST(AbilityData, WaypointListNamesAndEdits)
{
    MotionData motion;
    motion.AddWaypoint({1, 0, 0});
    motion.AddWaypoint({2, 0, 0});
    motion.AddWaypoint({3, 0, 0});
    EXPECT_EQ(Names(motion), (std::vector<std::string>{"Waypoint1", "Waypoint2", "Waypoint3"}));
    // Index 1 is the second element, so Waypoint2 goes. The next name comes from a running counter
    // and not from the list's size, which would have given Waypoint3 a second time.
    motion.RemoveWaypoint(1);
    motion.AddWaypoint({4, 0, 0});
    EXPECT_EQ(Names(motion), (std::vector<std::string>{"Waypoint1", "Waypoint3", "Waypoint4"}));
    EXPECT_EQ(motion.m_WaypointList[2].Waypt, glm::vec3(4, 0, 0));

    // The first element cannot go up and the last, index 2, cannot go down. Indexes 3 and -1 lie
    // outside the list, and all four calls report false.
    EXPECT_FALSE(motion.MoveWaypointUp(0));
    EXPECT_FALSE(motion.MoveWaypointDown(2));
    EXPECT_FALSE(motion.MoveWaypointUp(3));
    EXPECT_FALSE(motion.MoveWaypointDown(-1));
    // A move swaps two neighbours, so element 0 trades places with element 1 and the third stays.
    EXPECT_TRUE(motion.MoveWaypointDown(0));
    EXPECT_EQ(Names(motion), (std::vector<std::string>{"Waypoint3", "Waypoint1", "Waypoint4"}));
    EXPECT_TRUE(motion.MoveWaypointUp(2));
    EXPECT_EQ(Names(motion), (std::vector<std::string>{"Waypoint3", "Waypoint4", "Waypoint1"}));

    // Indexes outside the list change nothing.
    motion.RemoveWaypoint(3);
    motion.RemoveWaypoint(-1);
    EXPECT_EQ(motion.m_WaypointList.size(), 3u);
}

// ---- One frame of growing or shrinking --------------------------------------------------------------------------

TEST(AbilityData, ScaleSteps)
{
    struct Case
    {
        const char* what;
        // Start scale, frame time, speed factor and the limit in the direction of travel, which is
        // the maximum when growing and the minimum when shrinking.
        float current, dt, factor, limit;
        bool grow;
        float scaleAfter;
        bool carry;
        // How far a carried player is moved. Growing uses the scale before it is limited, with a
        // tenth added: 1.9 + 0.3 = 2.2, so 2.2 / 1.9 x 1.1, or about 1.27, though the scale stops
        // at 2. Shrinking uses the scale that was reached: 1.1 - 0.3 = 0.8 stops at 1, so 1 / 1.1.
        // That keeps the ratio from turning negative when a step would pass zero.
        float ratio;
    } cases[] = {
        {"grows by dt x factor", 1.0f, 0.1f, 3.0f, 2.0f, true, 1.3f, true, 1.3f * 1.1f},
        {"lands exactly on the limit", 1.9f, 0.1f, 3.0f, 2.0f, true, 2.0f, true, 2.2f / 1.9f * 1.1f},
        {"no growth, no carrying", 1.0f, 0.0f, 3.0f, 2.0f, true, 1.0f, false, 1.0f},
        {"shrinks by dt x factor", 2.0f, 0.1f, 3.0f, 1.0f, false, 1.7f, true, 0.85f},
        {"shrink lands on the limit and carries by what was reached", 1.1f, 0.1f, 3.0f, 1.0f, false, 1.0f, true,
         1.0f / 1.1f},
        {"a shrink past zero never throws the player through", 0.1f, 0.1f, 3.0f, 0.0f, false, 0.0f, true, 0.0f},
        {"from scale 0 the player is not moved", 0.0f, 0.1f, 3.0f, 2.0f, true, 0.3f, false, 0.0f},
    };
    for (const Case& c : cases)
    {
        // Three different components show that the step adds one amount to all of them and does
        // not multiply. The limit is tested against x alone: from 1.9 to 2 also takes y from 2.9
        // to 3.
        glm::vec3 scale(c.current, c.current + 1.0f, c.current + 2.0f);
        const ScaleStepResult r = StepUniformScale(scale, c.dt, c.factor, c.current, c.limit, c.grow);
        EXPECT_NEAR(scale.x, c.scaleAfter, 1e-6f) << c.what;
        // The three components move together, so their differences stay.
        EXPECT_NEAR(scale.y - scale.x, 1.0f, 1e-6f) << c.what;
        EXPECT_NEAR(scale.z - scale.x, 2.0f, 1e-6f) << c.what;
        EXPECT_EQ(r.carry, c.carry) << c.what;
        // Without carrying, the ratio has no meaning and is not compared. That covers a start at
        // scale 0, where the ratio would be a division by zero.
        if (c.carry)
        {
            EXPECT_NEAR(r.ratio, c.ratio, 1e-5f) << c.what;
        }
        EXPECT_TRUE(!r.carry || std::isfinite(r.ratio)) << c.what;
    }
}

// ---- Reflection -------------------------------------------------------------------------------------------------

std::vector<std::string> PropertyNames(const MetaClass& record)
{
    std::vector<std::string> names;
    for (const IMetaProperty* p : record.m_serializedProperties)
        names.push_back(p->GetName());
    // Equal counts mean that every property of the record is also written out, so the names
    // returned here are the complete set.
    EXPECT_EQ(record.m_properties.size(), record.m_serializedProperties.size()) << record.m_name;
    return names;
}

TEST(AbilityData, RecordsAndTheirProperties)
{
    // Lookups find nothing before registration. Each reflection test makes this call itself, so it
    // can run alone, and in a full run the call is repeated within one process.
    RegisterAllMetaClasses();
    struct Row
    {
        int typeID;
        const char* name;
        // 0 means no base class, which cannot be mistaken for a type because ids start above 0.
        int baseTypeID;
        // Compared as a sequence, so the order of the properties counts as well as their names.
        // Inherited ones are not repeated: the delays appear under CommonAbilityData only.
        std::vector<std::string> properties;
    } rows[] = {
        {TypeID<Waypoint>, "Waypoint", 0, {"Name", "Waypt"}},
        {TypeID<CommonAbilityData>, "CommonAbilityData", 0, {"m_abilityDelay", "m_abilityDelayCurrent"}},
        {TypeID<ScaleData>, "ScaleData", TypeID<CommonAbilityData>, {"m_minScale", "m_maxScale", "m_scaleFactor"}},
        {TypeID<EtherealData>, "EtherealData", TypeID<CommonAbilityData>, {"m_IsCollidable"}},
        {TypeID<MotionData>, "MotionData", TypeID<CommonAbilityData>, {"Waypt List", "m_Wait_Limit", "m_Waypoint_Speed"}},
        {TypeID<AbilityData>, "AbilityData", 0, {"SD", "ED", "MD"}},
    };
    for (const Row& row : rows)
    {
        const MetaClass* record = MetaRegistry::Instance().FindByTypeID(row.typeID);
        ASSERT_NE(record, nullptr) << row.name;
        EXPECT_STREQ(record->m_name, row.name);
        EXPECT_EQ(record->m_baseTypeID, row.baseTypeID) << row.name;
        EXPECT_EQ(record->m_typeHash, 0u) << row.name;
        EXPECT_EQ(record->m_baseTypeHash, 0u) << row.name;
        EXPECT_EQ(PropertyNames(*record), row.properties) << row.name;
    }
    // These two parts have no record of their own, which fits AbilityData listing only SD, ED and
    // MD among its properties.
    EXPECT_EQ(MetaRegistry::Instance().FindByTypeID(TypeID<RadianceData>), nullptr);
    EXPECT_EQ(MetaRegistry::Instance().FindByTypeID(TypeID<AntiGravityData>), nullptr);
}

// The reflection setter and the panel's set callback apply the same rules as the member setters.
TEST(AbilityData, AccessorsGuardLikeTheSetters)
{
    RegisterAllMetaClasses();
    const MetaClass* scaleRecord = MetaRegistry::Instance().FindByTypeID(TypeID<ScaleData>);
    const MetaClass* commonRecord = MetaRegistry::Instance().FindByTypeID(TypeID<CommonAbilityData>);
    ScaleData scale;
    scale.m_minScale = 1.0f;
    scale.m_maxScale = 1.0f;

    const float two = 2.0f, zero = 0.0f, minusThree = -3.0f;
    // The value is passed by address. 2 lies above the maximum of 1, so the minimum must stay at
    // 1, just as with SetMinScale.
    scaleRecord->FindProperty("m_minScale")->SetValue(&scale, &two);
    EXPECT_EQ(scale.m_minScale, 1.0f);
    scaleRecord->FindProperty("m_scaleFactor")->GetTwSetCallback()(&zero, &scale);
    EXPECT_EQ(scale.m_scaleFactor, 0.01f);
    // The callback receives its object as a void pointer, which carries no type. The property
    // belongs to the base class, so the address has to be that of the base part, and the cast must
    // be made before the type is lost.
    commonRecord->FindProperty("m_abilityDelay")->GetTwSetCallback()(&minusThree, static_cast<CommonAbilityData*>(&scale));
    EXPECT_EQ(scale.m_abilityDelay, 0.0f);
    float shown = 0.0f;
    // In a get callback the first argument is where the value is written and the second is the
    // object.
    scaleRecord->FindProperty("m_maxScale")->GetTwGetCallback()(&shown, &scale);
    EXPECT_EQ(shown, 1.0f);

    // The waypoint list is edited through its operations only; the panel reads a copy of it.
    const MetaClass* motionRecord = MetaRegistry::Instance().FindByTypeID(TypeID<MotionData>);
    const IMetaProperty* list = motionRecord->FindProperty("Waypt List");
    MotionData motion;
    motion.AddWaypoint({1, 2, 3});
    motion.AddWaypoint({4, 5, 6});
    EXPECT_TRUE(list->CanAddElement() && list->CanRemoveElement() && list->CanMoveElementUp() &&
                list->CanMoveElementDown());
    // With two elements, index 0 can move down and index 1, now the last, cannot. The order
    // becomes Waypoint2, Waypoint1, so removing index 0 leaves Waypoint1.
    EXPECT_TRUE(list->MoveElementDown(&motion, 0));
    EXPECT_FALSE(list->MoveElementDown(&motion, 1));
    list->RemoveElement(&motion, 0);
    std::vector<Waypoint> copy;
    list->GetTwGetCallback()(&copy, &motion);
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0].Name, "Waypoint1");
    EXPECT_EQ(list->GetTwSetCallback(), nullptr);
}

// A Motion part written by the reflected writer carries its base block, its waypoints and its timing; read back
// into a fresh part its timing returns.
TEST(AbilityData, MotionPartThroughReflectedXml)
{
    RegisterAllMetaClasses();
    const MetaClass* record = MetaRegistry::Instance().FindByTypeID(TypeID<MotionData>);
    MotionData motion;
    motion.AddWaypoint({1, 2, 3});
    motion.m_Wait_Limit = 2.5f;
    motion.m_Waypoint_Speed = 4.0f;
    motion.SetAbilityDelay(0.75f);

    TiXmlDocument doc;
    record->Serialize(&doc, &motion);
    // The printed text is only searched for two names, which shows that the base block and the
    // waypoints are written without fixing the layout around them.
    TiXmlPrinter printer;
    doc.Accept(&printer);
    const std::string text = printer.CStr();
    EXPECT_NE(text.find("CommonAbilityData"), std::string::npos) << text;
    EXPECT_NE(text.find("Waypoint1"), std::string::npos) << text;

    // A new part has a wait limit of 0 and a speed of 20, so the 2.5 and 4 below can only have
    // come from the XML.
    MotionData back;
    record->Deserialize(doc.FirstChildElement("Class"), &back);
    EXPECT_EQ(back.m_Wait_Limit, 2.5f);
    EXPECT_EQ(back.m_Waypoint_Speed, 4.0f);
    EXPECT_TRUE(back.m_WaypointList.empty()); // no setter: the list is not read through reflection
}
} // namespace
