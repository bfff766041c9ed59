/*
 * Writes reflected objects to XML, reads them back, and pins down both the exact text and the
 * reader's tolerance. A MetaClass walks its base part and then its properties in each direction,
 * and plain values go through ReadValue and FormatFloat. The reader's main rule is that input it
 * cannot use leaves the target as it was, so many tests start from known non-default values and
 * look for changes. Hashes are written as signed decimals and must read back to the same unsigned
 * value.
 */
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "ReflectionTestSupport.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaRegistry.h"
#include "reflection/NumberText.h"
#include "reflection/TypeID.h"
#include "reflection/XmlClassValue.h"
#include "reflection/XmlValue.h"

namespace
{
using namespace ZENDAR;
using namespace ReflectionTest;

// Registers the records before looking one up, so tests can call it first. EXPECT is used because
// the ASSERT macros need a function returning void; it does not stop the return below, so the id
// must belong to a registered record.
const MetaClass& RecordOf(int typeID)
{
    RegisterTestRecords();
    const MetaClass* record = MetaRegistry::Instance().FindByTypeID(typeID);
    EXPECT_NE(record, nullptr);
    return *record;
}

// The common starting object. Its values are telling ones, so a member that was lost, reset or
// wrongly overwritten shows up in a comparison.
Sample FilledSample()
{
    Sample s;
    // Above 2147483647, the largest int, so a path through signed numbers that refused or clamped
    // it would be noticed.
    s.code = 4000000000u;
    s.offset = -42;
    s.flag = true;
    s.ratio = 0.25f;
    // Quotes, angle brackets and the ampersand have to be escaped in an attribute and restored on
    // reading.
    s.title = "a \"quoted\" <title> & more";
    // The components survive six decimals: 1e-3 is written as 0.001000, which parses to the same
    // float.
    s.point = glm::vec3(1.5f, -2.0f, 1e-3f);
    s.inner = Inner{9, "nested"};
    s.plain = Plain{7.5f};
    s.opaque = Opaque{3};
    s.items = {Inner{1, "one"}, Inner{2, "two"}, Inner{3, "three"}};
    // Set directly and not through the accessor, so setterCalls is still 0 and later counts come
    // from the reader alone.
    s.clamped = 0.5f;
    s.fixedName = "written only";
    s.alias = "alias text";
    return s;
}

// Writes the object, prints the document, parses the text again and reads it into a fresh object.
template <typename T>
T RoundTrip(const MetaClass& record, T& original, std::string* text = nullptr)
{
    TiXmlDocument written;
    record.Serialize(&written, &original);
    const std::string printed = PrintXml(written);
    if (text != nullptr)
        *text = printed;
    auto parsed = ParseXml(printed);
    // Starts from defaults, so a member that is not read back shows its default and not the
    // original value.
    T restored;
    record.Deserialize(parsed->RootElement(), &restored);
    return restored;
}

TEST(ObjectXml, RoundTripOfEveryValueKind)
{
    const MetaClass& record = RecordOf(TypeID<Sample>);
    Sample original = FilledSample();
    std::string text;
    const Sample restored = RoundTrip(record, original, &text);
    // The yardstick for members that must not be restored: they have to equal those of an object
    // nobody has touched.
    const Sample fresh;

    // The members differ in type, so each row carries a predicate. The lambdas capture the locals
    // by reference and are run within this test.
    struct Row
    {
        const char* kind;
        std::function<bool()> holds;
    };
    // Two rows expect a loss. A nested record is matched by its hash, so Plain, filed without one,
    // is written but not read back, and fixedName has no setter to receive its value. The count of
    // 1 for clamped shows that the reader goes through the setter once and does not write the
    // member directly.
    const Row rows[] = {
        {"unsigned", [&] { return restored.code == original.code; }},
        {"int", [&] { return restored.offset == original.offset; }},
        {"bool", [&] { return restored.flag == original.flag; }},
        {"float", [&] { return restored.ratio == original.ratio; }},
        {"string with markup characters", [&] { return restored.title == original.title; }},
        {"vec3", [&] { return restored.point == original.point; }},
        {"nested record with a hash",
         [&] { return restored.inner.count == 9 && restored.inner.label == "nested"; }},
        {"nested record without a hash keeps its value", [&] { return restored.plain.weight == fresh.plain.weight; }},
        {"type without a record keeps its value", [&] { return restored.opaque.hidden == fresh.opaque.hidden; }},
        {"list of records",
         [&] {
             return restored.items.size() == 3 && restored.items[0].label == "one" && restored.items[2].count == 3;
         }},
        {"accessor with a setter", [&] { return restored.clamped == 0.5f && restored.setterCalls == 1; }},
        {"accessor without a setter drops the value", [&] { return restored.fixedName.empty(); }},
        {"string accessor", [&] { return restored.alias == "alias text"; }},
    };
    for (const Row& row : rows)
        EXPECT_TRUE(row.holds()) << row.kind << "\n" << text;

    // What a record writes without being read back must still be in the file.
    EXPECT_NE(text.find("<Class TYPE=\"Plain\""), std::string::npos);
    // This is plain.weight, which the table above expects not to come back.
    EXPECT_NE(text.find("VALUE=\"7.500000\""), std::string::npos);
    EXPECT_NE(text.find("VALUE=\"written only\""), std::string::npos);
}

TEST(ObjectXml, WrittenForm)
{
    const MetaClass& record = RecordOf(TypeID<Inner>);
    Inner inner{-5, "x"};
    TiXmlDocument document;
    record.Serialize(&document, &inner);
    // The size and the property hashes are computed because they depend on the build, while the
    // hash of Inner is spelled out to fix its signed form: -2096243505 stands for the unsigned
    // 2198723791.
    const std::string expected = "<Class TYPE=\"Inner\" TYPEID=\"-2096243505\" BASETYPEID=\"0\" BYTESIZE=\"" +
                                 std::to_string(sizeof(Inner)) +
                                 "\">\n"
                                 "    <Object NAME=\"object_name_here\">\n"
                                 "        <Variable NAME=\"count\" TYPEID=\"" +
                                 std::to_string(TypeHashAsWritten(HashTypeName<int Inner::*>())) +
                                 "\">\n"
                                 "            <VARIABLE VALUE=\"-5\" />\n"
                                 "        </Variable>\n"
                                 "        <Variable NAME=\"label\" TYPEID=\"" +
                                 std::to_string(TypeHashAsWritten(HashTypeName<std::string Inner::*>())) +
                                 "\">\n"
                                 "            <VARIABLE VALUE=\"x\" />\n"
                                 "        </Variable>\n"
                                 "    </Object>\n"
                                 "</Class>\n";
    EXPECT_EQ(PrintXml(document), expected);

    // An empty list and a type without a record leave their Variable empty.
    Sample sample;
    TiXmlDocument sampleDocument;
    RecordOf(TypeID<Sample>).Serialize(&sampleDocument, &sample);
    const std::string sampleText = PrintXml(sampleDocument);
    EXPECT_NE(sampleText.find("<Variable NAME=\"opaque\" TYPEID=\"" +
                              std::to_string(TypeHashAsWritten(HashTypeName<Opaque Sample::*>())) + "\" />"),
              std::string::npos);
    // The name is "Items" although the member is items, and the hash is that of the vector type
    // itself, not of a pointer to member as for opaque. The closing " />" proves that nothing was
    // written inside.
    EXPECT_NE(sampleText.find("<Variable NAME=\"Items\" TYPEID=\"" +
                              std::to_string(TypeHashAsWritten(HashTypeName<std::vector<Inner>>())) + "\" />"),
              std::string::npos);
}

TEST(ObjectXml, FloatsAreFixedPointWithSixDecimals)
{
    // Values below half of the last decimal vanish, so 1e-7 becomes zero, yet -1e-7 keeps its
    // sign. FLT_MAX has 39 digits before the point and needs 46 characters, one more when
    // negative, which sets the room a formatting buffer must have.
    const std::pair<float, const char*> rows[] = {
        {0.1f, "0.100000"},   {1.0f, "1.000000"}, {1e-7f, "0.000000"},
        {-1e-7f, "-0.000000"}, {-2.5f, "-2.500000"},
        {FLT_MAX, "340282346638528859811704183484516925440.000000"},
    };
    for (const auto& [value, text] : rows)
        EXPECT_EQ(FormatFloat(value), text);
}

// Every reader meets the same bad texts; none may throw, and a refused text leaves the target as it was.
TEST(ObjectXml, BadNumberTextsNeverThrowAndNeverHalfWrite)
{
    // None of these three occurs as a result in the table, so finding one afterwards proves that
    // the target was not written.
    const int keptInt = 77;
    const unsigned keptUnsigned = 88u;
    const float keptFloat = 99.0f;
    // An empty optional means the text is refused: the reader returns false and keeps the target.
    // The type hash reader has no target and returns 0 instead.
    struct Row
    {
        const char* text;
        std::optional<int> asInt;
        std::optional<unsigned> asUnsigned;
        std::optional<float> asFloat;
        std::optional<uint32_t> asTypeHash;
    };
    // Integers take the leading digits and ignore the rest, so "12abc" gives 12 and "1e39" gives
    // 1, while the float reader takes the exponent and refuses 1e39 as too large. Unsigned wraps
    // at 4294967296: that text gives 0 and " -1" gives 4294967295, but twenty nines are refused. A
    // type hash is accepted exactly where int is and has the same bits, so -2128831035 becomes
    // 4294967296 - 2128831035 = 2166136261. Too small a float is no error: "1e-50" gives 0.
    const Row rows[] = {
        {"12abc", 12, 12u, 12.0f, 12u},
        {" -1", -1, 4294967295u, -1.0f, 4294967295u},
        {"4294967296", std::nullopt, 0u, 4294967296.0f, std::nullopt},
        {"-2128831035", -2128831035, 2166136261u, -2128831035.0f, 2166136261u},
        {"", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        // No float is finite beyond the float range, and no angle or time is kept infinite or not a number.
        {"1e39", 1, 1u, std::nullopt, 1u},
        {"-1e39", -1, 4294967295u, std::nullopt, 4294967295u},
        {"nan", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"-inf", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"1e-50", 1, 1u, 0.0f, 1u},
        {"1e400", 1, 1u, std::nullopt, 1u},
        {"99999999999999999999", std::nullopt, std::nullopt, 1e20f, std::nullopt},
        {"-4294967296", std::nullopt, 0u, -4294967296.0f, std::nullopt},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string("text \"") + row.text + "\"");
        // The text goes into both attributes, so the value readers and the hash reader see the
        // same input.
        auto document = ParseXml(std::string("<V VALUE=\"") + row.text + "\" TYPEID=\"" + row.text + "\" />");
        const TiXmlElement* element = document->RootElement();
        ASSERT_NE(element, nullptr);

        int asInt = keptInt;
        unsigned asUnsigned = keptUnsigned;
        float asFloat = keptFloat;
        bool asBool = false;
        EXPECT_NO_THROW({
            EXPECT_EQ(ReadValue(element, &asInt), row.asInt.has_value());
            EXPECT_EQ(ReadValue(element, &asUnsigned), row.asUnsigned.has_value());
            EXPECT_EQ(ReadValue(element, &asFloat), row.asFloat.has_value());
            ReadValue(element, &asBool);
        });
        EXPECT_EQ(asInt, row.asInt.value_or(keptInt));
        EXPECT_EQ(asUnsigned, row.asUnsigned.value_or(keptUnsigned));
        EXPECT_EQ(asFloat, row.asFloat.value_or(keptFloat));
        // Bool follows the int reading: nonzero is true. A refused text leaves the false it
        // started with, as with "4294967296", which does not fit an int.
        EXPECT_EQ(asBool, row.asInt.value_or(0) != 0);
        // A refused hash reads as 0, the same as having no hash, so a damaged attribute matches no
        // type.
        EXPECT_EQ(ReadTypeHashAttribute(element, "TYPEID"), row.asTypeHash.value_or(0u));
    }
}

TEST(ObjectXml, Vec3IsAssignedWholeOrNotAtAll)
{
    // In the refused rows the remaining components are good numbers. Assigning them one by one
    // would turn the second row into (1, 8, 3) instead of leaving (7, 8, 9).
    const std::pair<const char*, glm::vec3> rows[] = {
        {"<V VALUE_X=\"1\" VALUE_Y=\"2\" VALUE_Z=\"3\" />", glm::vec3(1, 2, 3)},
        {"<V VALUE_X=\"1\" VALUE_Y=\"oops\" VALUE_Z=\"3\" />", glm::vec3(7, 8, 9)},
        {"<V VALUE_X=\"1\" VALUE_Y=\"2\" />", glm::vec3(7, 8, 9)},
        {"<V VALUE_X=\"1e400\" VALUE_Y=\"2\" VALUE_Z=\"3\" />", glm::vec3(7, 8, 9)},
    };
    for (const auto& [xml, expected] : rows)
    {
        auto document = ParseXml(xml);
        glm::vec3 value(7, 8, 9);
        ReadValue(document->RootElement(), &value);
        EXPECT_EQ(value, expected) << xml;
    }
}

// Tree shapes the reader must take in its stride, each applied to a filled object.
TEST(ObjectXml, ReaderEdgeCases)
{
    const MetaClass& record = RecordOf(TypeID<Sample>);
    // objectBody is just the inside of the object element; the loop adds the two elements around
    // it.
    struct Row
    {
        const char* what;
        const char* objectBody;
        std::function<bool(const Sample&)> holds;
    };
    // Direct members and accessors differ when the value element is missing: title keeps its text,
    // but the accessor string Alias becomes empty. With a setter, 4 is passed on and stored as 1,
    // while "half" is refused before the setter is called. A list is rebuilt, not merged: in the
    // last row the second element has an empty label, not the "two" it had before.
    const Row rows[] = {
        {"a name differing only in case is skipped",
         R"(<Variable NAME="Code"><V VALUE="5"/></Variable><Variable NAME="offset"><V VALUE="6"/></Variable>)",
         [](const Sample& s) { return s.code == 4000000000u && s.offset == 6; }},
        {"a comment before the value element",
         R"(<Variable NAME="title"><!-- note --><V VALUE="after comment"/></Variable>)",
         [](const Sample& s) { return s.title == "after comment"; }},
        {"Variables without a value element leave members unchanged",
         R"(<Variable NAME="code"/><Variable NAME="offset"/><Variable NAME="flag"/><Variable NAME="ratio"/>
            <Variable NAME="title"/><Variable NAME="point"/><Variable NAME="inner"/><Variable NAME="Clamped"/>)",
         [](const Sample& s) {
             // A fresh filled object is the reference, and the setter count of 0 shows that
             // Clamped was not even set to its old value.
             const Sample f = FilledSample();
             return s.code == f.code && s.offset == f.offset && s.flag == f.flag && s.ratio == f.ratio &&
                    s.title == f.title && s.point == f.point && s.inner.label == f.inner.label &&
                    s.clamped == f.clamped && s.setterCalls == 0;
         }},
        {"an accessor string without a value element becomes empty", R"(<Variable NAME="Alias"/>)",
         [](const Sample& s) { return s.alias.empty(); }},
        {"a bad number keeps the value and does not reach the setter",
         R"(<Variable NAME="Clamped"><V VALUE="half"/></Variable><Variable NAME="offset"><V VALUE="x"/></Variable>)",
         [](const Sample& s) { return s.clamped == 0.5f && s.setterCalls == 0 && s.offset == -42; }},
        {"a setter sees what was read", R"(<Variable NAME="Clamped"><V VALUE="4"/></Variable>)",
         [](const Sample& s) { return s.clamped == 1.0f && s.setterCalls == 1; }},
        {"bool from 2 and unsigned from -1",
         R"(<Variable NAME="flag"><V VALUE="2"/></Variable><Variable NAME="code"><V VALUE="-1"/></Variable>)",
         [](const Sample& s) { return s.flag && s.code == 4294967295u; }},
        {"bool from 0", R"(<Variable NAME="flag"><V VALUE="0"/></Variable>)",
         [](const Sample& s) { return !s.flag; }},
        {"an empty list Variable gives an empty list", R"(<Variable NAME="Items"/>)",
         [](const Sample& s) { return s.items.empty(); }},
        {"list elements with a comment between them",
         R"(<Variable NAME="Items"><C BASETYPEID="0"><O><Variable NAME="label"><V VALUE="p"/></Variable></O></C>
            <!-- between --><C/><C/></Variable>)",
         [](const Sample& s) { return s.items.size() == 3 && s.items[0].label == "p" && s.items[1].label.empty(); }},
    };
    for (const Row& row : rows)
    {
        // Filled anew for each row, because reading changes the object and a row must not see the
        // effects of the one before.
        Sample sample = FilledSample();
        // The element names are upper-case here and C, O and V in the rows: the reader goes by
        // position and attributes, not by the names of these elements.
        auto document = ParseXml(std::string("<CLASS BASETYPEID=\"0\"><OBJECT>") + row.objectBody + "</OBJECT></CLASS>");
        ASSERT_NE(document->RootElement(), nullptr) << row.what;
        record.Deserialize(document->RootElement(), &sample);
        EXPECT_TRUE(row.holds(sample)) << row.what;
    }

    // Only the first child of the class element is the object.
    Sample sample = FilledSample();
    // The second object holds a valid offset of 1, so a reader that went on to later siblings
    // would change the -42.
    auto twoObjects = ParseXml(R"(<Class><Object/><Object><Variable NAME="offset"><V VALUE="1"/></Variable></Object></Class>)");
    record.Deserialize(twoObjects->RootElement(), &sample);
    EXPECT_EQ(sample.offset, -42);
}

TEST(ObjectXml, FixtureOfThreeLevelsReadsInFull)
{
    const MetaClass& record = RecordOf(TypeID<Leaf>);
    auto document = LoadFixture("three_levels.xml");
    ASSERT_NE(document->RootElement(), nullptr) << document->ErrorDesc();
    // The padding is not assigned here, so the 11 and 22 checked at the end come from
    // construction. A base part read at a wrong offset could land on them.
    Leaf leaf;
    record.Deserialize(document->RootElement(), &leaf);
    EXPECT_EQ(leaf.rootCount, 7);
    EXPECT_EQ(leaf.rootName, "root of it");
    EXPECT_EQ(leaf.middleSpeed, 2.5f);
    EXPECT_EQ(leaf.middlePoint, glm::vec3(1, -2, 3.5f));
    EXPECT_TRUE(leaf.leafFlag);
    EXPECT_EQ(leaf.leafCode, 4000000000u);
    // The parts that are not reflected are where they were.
    EXPECT_EQ(leaf.padding[0], 11.0);
    EXPECT_EQ(leaf.padding[1], 22.0);
}

TEST(ObjectXml, BasePartsNestFirstAndRoundTripWhereverTheBaseLies)
{
    const MetaClass& record = RecordOf(TypeID<Leaf>);
    Leaf original;
    original.rootCount = 3;
    original.rootName = "r";
    original.middleSpeed = -1.25f;
    original.middlePoint = glm::vec3(4, 5, 6);
    original.leafFlag = true;
    original.leafCode = 12;
    std::string text;
    const Leaf restored = RoundTrip(record, original, &text);
    EXPECT_EQ(restored.rootCount, 3);
    EXPECT_EQ(restored.rootName, "r");
    EXPECT_EQ(restored.middleSpeed, -1.25f);
    EXPECT_EQ(restored.middlePoint, glm::vec3(4, 5, 6));
    EXPECT_TRUE(restored.leafFlag);
    EXPECT_EQ(restored.leafCode, 12u);
    // The restored object was built inside RoundTrip, so this is its own padding, left alone by
    // the reading of the base parts.
    EXPECT_EQ(restored.padding[0], 11.0);

    // Leaf / Object / Middle / Object / Root, each base part before the members of its class.
    auto parsed = ParseXml(text);
    // From the Leaf element to its object and on to the first child. The base part must come first
    // for this path to reach Middle, and the same two steps lead from there to Root.
    const TiXmlElement* middle = parsed->RootElement()->FirstChildElement()->FirstChildElement();
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(GetAttributeString(middle, "TYPE"), "Middle");
    const TiXmlElement* root = middle->FirstChildElement()->FirstChildElement();
    EXPECT_EQ(GetAttributeString(root, "TYPE"), "Root");
    // The class element names its base by hash, and the nested element carries that hash as its
    // own TYPEID. This pair is what lets the reader recognise a base block.
    EXPECT_EQ(ReadTypeHashAttribute(middle, "BASETYPEID"), HashTypeName<Root>());
    EXPECT_EQ(ReadTypeHashAttribute(root, "TYPEID"), HashTypeName<Root>());
    EXPECT_LT(TypeHashAsWritten(HashTypeName<Root>()), 0); // the negative text that must read back
}

TEST(ObjectXml, ABaseBlockOfAnotherClassIsNotApplied)
{
    const MetaClass& record = RecordOf(TypeID<Middle>);
    // The stranger's hash stands both as the base of the outer element and as the id of the block,
    // so the file agrees with itself. It has to be compared with the base in the record, which is
    // Root.
    const std::string stranger = std::to_string(TypeHashAsWritten(HashTypeName<Stranger>()));
    auto document = ParseXml("<Class BASETYPEID=\"" + stranger + "\"><Object>"
                             "<Class TYPEID=\"" + stranger + "\" BASETYPEID=\"0\"><Object>"
                             "<Variable NAME=\"rootCount\"><V VALUE=\"666\"/></Variable></Object></Class>"
                             "<Variable NAME=\"middleSpeed\"><V VALUE=\"3\"/></Variable>"
                             "</Object></Class>");
    Middle middle;
    // The block offers 666 for a member that Middle really inherits, so applying it would
    // overwrite this 1. The middleSpeed after it must still be read: a foreign block is skipped
    // without ending the object.
    middle.rootCount = 1;
    record.Deserialize(document->RootElement(), &middle);
    EXPECT_EQ(middle.rootCount, 1);
    EXPECT_EQ(middle.middleSpeed, 3.0f);

    // With no base hash in the file no child is a base block, even one whose TYPEID is 0 too.
    auto noBase = ParseXml("<Class BASETYPEID=\"0\"><Object><Class TYPEID=\"0\"><Object>"
                           "<Variable NAME=\"rootCount\"><V VALUE=\"5\"/></Variable></Object></Class>"
                           "</Object></Class>");
    // Reads into the same object, so rootCount is still the 1 set above. Taking two equal zeros
    // for a match would make it 5.
    record.Deserialize(noBase->RootElement(), &middle);
    EXPECT_EQ(middle.rootCount, 1);
}
} // namespace
