// The manifest's load: what it cannot use is reported entry by entry, and success is only said of a full load.
#include <gtest/gtest.h>

#include "flow/level/LevelManifest.h"
#include "game/RegisterAllMetaClasses.h"
#include "support/TempDir.h"

using namespace ZENDAR;

namespace
{
// Builds one manifest entry: the title in its KEY part, a record of the given type in its VALUE
// part, with the layout path as the record's sole field. The closing newline matters to the cases
// that expect a line number.
std::string Pair(const std::string& title, const std::string& layout, const char* type = "LevelData")
{
    return "<PAIR><VARIABLE NAME=\"KEY\"><VARIABLE VALUE=\"" + title +
           "\"/></VARIABLE><VARIABLE NAME=\"VALUE\"><Class TYPE=\"" + type +
           "\" TYPEID=\"-109328090\" BASETYPEID=\"0\"><Object NAME=\"object_name_here\">"
           "<Variable NAME=\"levelLayoutFilePath\" TYPEID=\"1385635672\"><VARIABLE VALUE=\"" +
           layout + "\"/></Variable></Object></Class></VARIABLE></PAIR>\n";
}

TEST(LevelManifestLoad, EachUnusableEntryIsReportedAndOnlyAFullLoadSucceeds)
{
    RegisterAllMetaClasses();
    const std::string good = Pair("1-1 FIRST", "Level1.xml");
    struct Case
    {
        const char* name;
        std::string text;
        bool ok;
        // Levels held after the load, also when it fails: usable entries stay, so one good pair
        // beside a broken one gives ok false and levels 1.
        size_t levels;
        std::vector<std::string> said; // each must be in the log
    };
    const Case cases[] = {
        {"every entry a level", "<M ActiveLevel=\"1-1 FIRST\">" + good + Pair("1-2 NEXT", "L2.xml") + "</M>", true, 2,
         {}},
        {"a renamed pair still reads", "<M><ENTRY>" + good.substr(6, good.size() - 14) + "</ENTRY></M>", true, 1, {}},
        {"the pairs without a root", good + good, false, 0, {"the entry <VARIABLE> has no KEY part", "no level"}},
        {"a pair without its KEY part",
         "<M>" + good + "<PAIR><VARIABLE NAME=\"VALUE\"><Class/></VARIABLE></PAIR></M>", false, 1,
         {"line 2: the entry <PAIR> has no KEY part", "1 of 2 levels loaded"}},
        {"a pair without its VALUE part",
         "<M><PAIR><VARIABLE NAME=\"KEY\"><VARIABLE VALUE=\"x\"/></VARIABLE></PAIR></M>", false, 0,
         {"has no VALUE part", "no level could be read"}},
        {"a title left empty", "<M>" + Pair("", "a.xml") + "</M>", false, 0, {"names no level title"}},
        {"a record of another type", "<M>" + Pair("1-1 FIRST", "a.xml", "DialogData") + "</M>", false, 0,
         {"is not a LevelData"}},
        {"a root without entries", "<M/>", false, 0, {"no level could be read"}},
        {"no root at all", "<!-- nothing -->", false, 0, {"has no root element"}},
    };
    for (const Case& c : cases)
    {
        // Each case gets its own folder and manifest, since a load adds to the levels a manifest
        // already holds.
        TempDir dir;
        const std::string path = dir.Write("LevelDataManifest.xml", c.text);
        LevelManifest manifest;
        testing::internal::CaptureStdout();
        EXPECT_EQ(manifest.Load(path), c.ok) << c.name;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(manifest.m_Levels.size(), c.levels) << c.name;
        for (const std::string& words : c.said)
            EXPECT_NE(log.find(words), std::string::npos) << c.name << ": " << log;
        if (c.ok)
        {
            // A full load must be silent, so a new message on the success path breaks this check.
            EXPECT_EQ(log, "") << c.name;
        }
    }
}

TEST(LevelManifestLoad, AFileThatIsNoFileLeavesTheLevelsAsTheyWere)
{
    RegisterAllMetaClasses();
    TempDir dir;
    LevelManifest manifest;
    // Puts a known level and active title in place, so that the failed loads below have something
    // they could spoil.
    ASSERT_TRUE(manifest.Load(dir.Write("m.xml", "<M ActiveLevel=\"A\">" + Pair("A", "a.xml") + "</M>")));
    // The first path is the folder itself, the second a file that does not exist; both must fail
    // with the same message.
    for (const std::string& path : {dir.Path(), dir.Path("missing.xml")})
    {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(manifest.Load(path));
        EXPECT_NE(testing::internal::GetCapturedStdout().find("Unable to load XML file."), std::string::npos);
        // Checked with ASSERT before the operator[] below, which would insert an empty record if
        // the title were gone.
        ASSERT_EQ(manifest.m_Levels.count("A"), 1u);
        EXPECT_EQ(manifest.m_ActiveTitle, "A");
        EXPECT_EQ(manifest.m_Levels["A"].levelLayoutFilePath, "a.xml");
    }
}
} // namespace
