/*
 * Checks how type records are filed, found and dropped. A MetaClass enters the registry when it is
 * constructed and leaves it when it is destroyed; in between it can be reached by its type id or,
 * if it was given one, by the hash of its type name. A record keeps two property lists, the full
 * one that name searches use and the one for serialization. The registry is shared by the whole
 * process, so tests that add a record use a type of their own and let scope remove it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "ReflectionTestSupport.h"
#include "flow/level/LevelData.h"
#include "flow/story/DialogData.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaRegistry.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"
#include "reflection/XmlValue.h"

namespace
{
using namespace ZENDAR;
using ReflectionTest::RegisterTestRecords;

// Keeps the order of the list, so comparing the result also checks the order of registration.
std::vector<std::string> Names(const std::vector<IMetaProperty*>& properties)
{
    std::vector<std::string> names;
    for (const IMetaProperty* property : properties)
        names.push_back(property->GetName());
    return names;
}

TEST(MetaRegistry, StartUpRecordsHaveTheirPropertiesInOrder)
{
    RegisterTestRecords();
    const MetaRegistry& registry = MetaRegistry::Instance();
    struct Row
    {
        const MetaClass* record;
        std::string name;
        std::vector<std::string> properties;
    };
    // Both ways of lookup are used: the vectors by type id, the game records by name hash. The
    // name is the text a record was registered with, which is why vec4 shows a full type name next
    // to the short vec2 and vec3.
    const Row rows[] = {
        {registry.FindByTypeID(TypeID<glm::vec2>), "vec2", {"x", "y"}},
        {registry.FindByTypeID(TypeID<glm::vec3>), "vec3", {"x", "y", "z"}},
        {registry.FindByTypeID(TypeID<glm::vec4>), "struct glm::detail::tvec4<float,0>", {"x", "y", "z", "w"}},
        {registry.FindByTypeHash(HashTypeName<ZENDAR::DialogData>()),
         "DialogData",
         {"text", "nextDialogTextKey", "targetTextAreaID", "displayTime", "displayDelay", "fontTextureID"}},
        {registry.FindByTypeHash(HashTypeName<ZENDAR::LevelData>()),
         "LevelData",
         {"lightingFilePath", "triggersFilePath", "levelLayoutFilePath", "aiConfigPath", "facingAngle"}},
    };
    for (const Row& row : rows)
    {
        ASSERT_NE(row.record, nullptr) << row.name;
        EXPECT_EQ(std::string(row.record->m_name), row.name);
        EXPECT_EQ(Names(row.record->m_properties), row.properties) << row.name;
        // The same names are expected in both lists, since these records hold no property that is
        // left out of the file.
        EXPECT_EQ(Names(row.record->m_serializedProperties), row.properties) << row.name;
        // Zero stands for a record without a base class.
        EXPECT_EQ(row.record->m_baseTypeID, 0);
    }
    // The two lookups must lead to one and the same object, not to two equal records.
    EXPECT_EQ(registry.FindByTypeID(TypeID<ZENDAR::DialogData>), registry.FindByTypeHash(HashTypeName<ZENDAR::DialogData>()));
    // A property is hashed by its pointer-to-member type, so the owning class is part of the hash
    // and not just float.
    EXPECT_EQ(registry.FindByTypeID(TypeID<glm::vec2>)->m_properties[0]->GetTypeHash(),
              HashTypeName("float glm::detail::tvec2<float,0>::*"));
}

TEST(MetaRegistry, LookupsThatFindNothing)
{
    RegisterTestRecords(); // "vec3" and "Plain" are filed without a hash
    const MetaRegistry& registry = MetaRegistry::Instance();
    EXPECT_EQ(registry.FindByTypeID(0), nullptr);
    // Zero means no hash, so asking for it must not turn up one of the records filed without one.
    EXPECT_EQ(registry.FindByTypeHash(0), nullptr);
    EXPECT_EQ(registry.FindByTypeHash(HashTypeName("class ZENDAR::ScaleData")), nullptr);
    EXPECT_EQ(registry.FindByTypeID(TypeIdentity::g_typeIDCounter + 1), nullptr);
    // Plain has no hash and is still found by type id: lacking a hash closes one way of lookup,
    // not both.
    EXPECT_NE(registry.FindByTypeID(TypeID<ReflectionTest::Plain>), nullptr);
}

// Exists to have a type id of its own, so replacing its record cannot disturb another test.
struct Twice
{
};

TEST(MetaRegistry, ALaterRecordUnderTheSameIdReplacesTheEarlier)
{
    const MetaRegistry& registry = MetaRegistry::Instance();
    MetaClass first("first", 1, TypeID<Twice>, 0, 0, 0);
    {
        // Construction alone takes over the id while first is still alive. When this block ends
        // the id finds nothing: first is not brought back, although it still exists.
        MetaClass second("second", 1, TypeID<Twice>, 0, 0, 0);
        EXPECT_EQ(registry.FindByTypeID(TypeID<Twice>), &second);
    }
    // A record that goes away leaves nothing behind that could be found.
    EXPECT_EQ(registry.FindByTypeID(TypeID<Twice>), nullptr);
}

TEST(MetaRegistry, FindPropertyIsExactAndSearchesTheFullList)
{
    RegisterTestRecords();
    const MetaClass* record = MetaRegistry::Instance().FindByTypeID(TypeID<ZENDAR::DialogData>);
    ASSERT_NE(record, nullptr);
    EXPECT_NE(record->FindProperty("displayTime"), nullptr);
    EXPECT_NE(record->FindProperty(std::string("text")), nullptr);
    EXPECT_EQ(record->FindProperty("DisplayTime"), nullptr);
    EXPECT_EQ(record->FindProperty("displayTim"), nullptr);
    EXPECT_EQ(record->FindProperty(""), nullptr);

    // A local type for a fresh type id; its member is never registered.
    struct Shown
    {
        int a = 0;
    };
    MetaClass panelOnly("panelOnly", 1, TypeID<Shown>, 0, 0, 0);
    // The first property of DialogData is "text", the name searched for below. The same property
    // object then sits in two records.
    IMetaProperty* fromDialog = record->m_properties[0];
    // False keeps the property out of the serialized list, yet FindProperty still finds it because
    // it searches the full one.
    panelOnly.AddProperty(fromDialog, false);
    EXPECT_EQ(panelOnly.FindProperty("text"), fromDialog);
    EXPECT_TRUE(panelOnly.m_serializedProperties.empty());
}

TEST(MetaRegistry, GetAttributeString)
{
    auto document = ReflectionTest::ParseXml("<A FULL=\"text\" EMPTY=\"\" />");
    const TiXmlElement* element = document->RootElement();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(GetAttributeString(element, "FULL"), "text");
    EXPECT_EQ(GetAttributeString(element, "EMPTY"), "");
    // A missing attribute reads the same as an empty one, so callers cannot tell the two apart. A
    // null element is accepted too, which spares them a check after a failed child search.
    EXPECT_EQ(GetAttributeString(element, "MISSING"), "");
    EXPECT_EQ(GetAttributeString(nullptr, "FULL"), "");
}
} // namespace
