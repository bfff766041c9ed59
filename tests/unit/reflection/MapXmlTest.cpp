/*
 * Reads and writes string-keyed maps of DialogData and LevelData as XML and checks what survives
 * the trip. Reading starts at the first pair under the root and adds to a map the caller owns;
 * writing hangs the pairs under an element the caller supplies. The tests go from hand-made pair
 * shapes, through a map written and parsed again as text, to two sample files in the layouts of
 * the real data. The records must be registered before a map is read or written, so the tests that
 * touch record contents begin with RegisterTestRecords.
 */
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "ReflectionTestSupport.h"
#include "flow/level/LevelData.h"
#include "flow/story/DialogData.h"
#include "reflection/MetaMap.h"

namespace
{
using namespace ZENDAR;
using namespace ReflectionTest;
using ZENDAR::DialogData;
using ZENDAR::LevelData;

// Collects the keys in document order, so a comparison checks the order as well as the contents.
// Each sibling must have a KEY child, because the result of that search is dereferenced directly.
std::vector<std::string> Keys(const TiXmlElement* firstPair)
{
    std::vector<std::string> keys;
    // NextSiblingElement steps over comments and text, so layout between the pairs does not
    // matter.
    for (const TiXmlElement* pair = firstPair; pair != nullptr; pair = pair->NextSiblingElement())
        keys.push_back(GetAttributeString(FindChildElementByName(pair, "KEY")->FirstChildElement(), "VALUE"));
    return keys;
}

// A document without a root passes null on, which the reader takes as no pairs and which yields an
// empty map.
std::map<std::string, DialogData> ReadDialogs(const TiXmlDocument& document)
{
    std::map<std::string, DialogData> map;
    const TiXmlElement* root = document.RootElement();
    ReadMapFromXML(root ? root->FirstChildElement() : nullptr, map);
    return map;
}

TEST(MapXml, PairShapesTheReaderTakesInItsStride)
{
    RegisterTestRecords();
    auto document = LoadFixture("map_cases.xml");
    ASSERT_NE(document->RootElement(), nullptr) << document->ErrorDesc();
    std::map<std::string, DialogData> map;
    // Seeded before the read to show that reading merges into the map: a reader that cleared its
    // target first would lose this entry.
    map["kept"].text = "from before";
    ReadMapFromXML(document->RootElement()->FirstChildElement(), map);

    const std::vector<std::string> expectedKeys = {"", "a", "b", "kept", "y", "z"};
    // The keys are collected before the lookups below, since operator[] would insert a missing key
    // and hide that it was never read.
    std::vector<std::string> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    EXPECT_EQ(keys, expectedKeys);

    EXPECT_EQ(map["b"].text, "value first");
    EXPECT_EQ(map["b"].targetTextAreaID, 2u);
    // The later pair replaced the whole record: what it does not name is the new record's zero.
    EXPECT_EQ(map["a"].text, "second");
    EXPECT_EQ(map["a"].targetTextAreaID, 0u);
    EXPECT_EQ(map["a"].displayTime, 0.0f);
    EXPECT_EQ(map["a"].fontTextureID, 0u);
    EXPECT_EQ(map["y"].text, "why");
    // An empty key is an ordinary key, not a reason to drop the pair, and it sorts before the
    // others.
    EXPECT_EQ(map[""].text, "unnamed");
    EXPECT_EQ(map["z"].nextDialogTextKey, "a");
    EXPECT_EQ(map["z"].displayDelay, 0.25f);
    EXPECT_EQ(map["kept"].text, "from before");

    std::map<std::string, DialogData> untouched;
    ReadMapFromXML<DialogData>(nullptr, untouched);
    EXPECT_TRUE(untouched.empty());
}

TEST(MapXml, PairsAreWrittenInByteOrderOfTheirKeys)
{
    RegisterTestRecords();
    std::map<std::string, LevelData> map;
    // Inserted as b, a, B. Upper-case B is byte 0x42 and lower-case a is 0x61, so B comes first;
    // an order that ignored case would put a before B.
    map["b"].facingAngle = 1.0f;
    map["a"].lightingFilePath = "light.xml";
    map["B"].aiConfigPath = "ai";
    TiXmlElement root("Root");
    WriteMapToXML(&root, map);
    EXPECT_EQ(Keys(root.FirstChildElement()), (std::vector<std::string>{"B", "a", "b"}));
}

TEST(MapXml, LevelDataRoundTrip)
{
    RegisterTestRecords();
    std::map<std::string, LevelData> map;
    // The reference stays valid when END_OF_LEVEL is inserted below, because std::map does not
    // move its nodes. It serves as the expected value after the round trip.
    LevelData& level = map["1-1 First Light"];
    // Backslashes here and slashes in the layout path: both must come back as they were, so paths
    // may not be normalised on the way.
    level.lightingFilePath = "Resources\\XML\\Lights\\Level1.xml";
    level.triggersFilePath = "Level1Triggers";
    level.levelLayoutFilePath = "Resources/XML/Levels/Level1.xml";
    // This member is not among the registered properties of LevelData, so it has no place in the
    // file and must come back empty.
    level.unusedPath = "never written";
    level.aiConfigPath = "ai.txt";
    // Six decimals cannot hold this value: it is written as 3.141593, which parses to the next
    // float up. The check therefore names that literal instead of comparing with the original. The
    // -0.5 below is exact and returns unchanged.
    level.facingAngle = 3.14159274f;
    map["END_OF_LEVEL"].facingAngle = -0.5f;

    TiXmlDocument written;
    TiXmlElement* root = new TiXmlElement("Manifest");
    // LinkEndChild hands ownership of the element to the document, so root must not be deleted
    // here.
    written.LinkEndChild(root);
    WriteMapToXML(root, map);
    // Going through printed text, and not the tree in memory, brings escaping and number
    // formatting into the test.
    auto parsed = ParseXml(PrintXml(written));
    std::map<std::string, LevelData> restored;
    ReadMapFromXML(parsed->RootElement()->FirstChildElement(), restored);

    ASSERT_EQ(restored.size(), 2u);
    const LevelData& back = restored["1-1 First Light"];
    EXPECT_EQ(back.lightingFilePath, level.lightingFilePath);
    EXPECT_EQ(back.triggersFilePath, level.triggersFilePath);
    EXPECT_EQ(back.levelLayoutFilePath, level.levelLayoutFilePath);
    EXPECT_EQ(back.aiConfigPath, level.aiConfigPath);
    EXPECT_TRUE(back.unusedPath.empty());
    EXPECT_EQ(back.facingAngle, 3.141593f); // six decimals in the file
    EXPECT_EQ(restored["END_OF_LEVEL"].facingAngle, -0.5f);
}

// A dialog file exactly as the converter lays it out: tabs, upper-case names, a blank after each value element,
// blanks around one "=", comments after the clearing entries.
TEST(MapXml, ConverterDialogFileLoads)
{
    RegisterTestRecords();
    const std::string text = ReadFixtureText("DialogSample.xml");
    std::string crlf;
    // Gives a second copy of the file with CR LF line ends, which must load to the same dialogs as
    // the first.
    for (char c : text)
        crlf += (c == '\n') ? std::string("\r\n") : std::string(1, c);

    for (const std::string& variant : {text, crlf})
    {
        auto document = ParseXml(variant);
        ASSERT_FALSE(document->Error()) << document->ErrorDesc();
        std::map<std::string, DialogData> dialogs = ReadDialogs(*document);
        ASSERT_EQ(dialogs.size(), 8u);

        // displayDelay has no column because the loop expects zero for each row.
        struct Row
        {
            const char* key;
            const char* text;
            const char* next;
            unsigned area;
            float time;
            unsigned font;
        };
        // Seven of the eight entries are named; the remaining one is covered by the count above.
        // The blank at the end of "Hi there " belongs to the text and must not be trimmed, while
        // an empty next key marks an entry that leads nowhere.
        const Row rows[] = {
            {"EMPTY_DIALOG_1CLEAR", "", "EMPTY_DIALOG_1CLEAR2", 1, 0.0f, 0},
            {"EMPTY_DIALOG_1CLEAR2", "", "", 2, 0.0f, 0},
            {"Sample1_1", "Hi there ", "Sample1_1CLEAR", 1, 2.5f, 1},
            {"Sample1_1CLEAR", "", "Sample2_1", 1, 0.0f, 0},
            {"Sample2_1", "Where are we?", "Sample2_2", 1, 0.0f, 0},
            {"Sample2_2", "Somewhere new.", "Sample2_1CLEAR", 2, 4.0f, 2},
            {"Sample2_1CLEAR2", "", "", 2, 0.0f, 0},
        };
        for (const Row& row : rows)
        {
            SCOPED_TRACE(row.key);
            // Stops before operator[] could add a blank record for a key that was not read.
            ASSERT_EQ(dialogs.count(row.key), 1u);
            const DialogData& line = dialogs[row.key];
            EXPECT_EQ(line.text, row.text);
            EXPECT_EQ(line.nextDialogTextKey, row.next);
            EXPECT_EQ(line.targetTextAreaID, row.area);
            EXPECT_EQ(line.displayTime, row.time);
            EXPECT_EQ(line.displayDelay, 0.0f);
            EXPECT_EQ(line.fontTextureID, row.font);
        }
    }
}

// The manifest as the editor saves it: the root and its attributes stay, the pairs are written again in byte order
// of their titles, in the same form as they were read.
TEST(MapXml, LevelManifestLoadsAndSavesBack)
{
    RegisterTestRecords();
    auto document = LoadFixture("LevelDataManifest.xml");
    TiXmlElement* root = document->RootElement();
    ASSERT_NE(root, nullptr) << document->ErrorDesc();
    std::map<std::string, LevelData> levels;
    ReadMapFromXML(root->FirstChildElement(), levels);

    ASSERT_EQ(levels.size(), 4u);
    // A title missing from the map would be added by operator[] and then written out below, so the
    // saved text would differ as well.
    EXPECT_EQ(levels["1-1 First Light"].levelLayoutFilePath, "Resources\\XML\\Levels\\Level1.xml");
    EXPECT_EQ(levels["1-1 First Light"].facingAngle, -3.141593f);
    EXPECT_EQ(levels["1-2 Rising Water"].triggersFilePath, "Level2Triggers");
    EXPECT_EQ(levels["1-2 Rising Water"].facingAngle, 1.570796f);
    EXPECT_EQ(levels["TEST LEVEL"].aiConfigPath, "Resources\\XML\\ScriptAITest.txt");
    EXPECT_EQ(levels["END_OF_LEVEL"].lightingFilePath, "");

    // Clear deletes the children but leaves the attributes of the element. Without it the new
    // pairs would follow the old ones, and ActiveLevel, checked at the end, depends on the
    // attributes staying.
    root->Clear();
    WriteMapToXML(root, levels);

    // Byte sizes are this build's, so they are left out of the comparison.
    const std::regex byteSize("BYTESIZE=\"[0-9]+\"");
    // Both sides get the same empty BYTESIZE, so everything else, including type hashes and
    // indentation, is compared character by character.
    EXPECT_EQ(std::regex_replace(PrintXml(*document), byteSize, "BYTESIZE=\"\""),
              std::regex_replace(ReadFixtureText("LevelDataManifest.saved.xml"), byteSize, "BYTESIZE=\"\""));
    EXPECT_EQ(GetAttributeString(root, "ActiveLevel"), "1-2 Rising Water");
}
} // namespace
