// The level titles and the level manifest agree: every title is a code and capital words, every level has its
// manifest entry under exactly its title, and every entry names files that exist.
#include <gtest/gtest.h>

#include "flow/level/LevelData.h"
#include "flow/level/LevelManifest.h"
#include "game/RegisterAllMetaClasses.h"
#include "platform/Paths.h"
#include "support/TestLevelStaging.h"
#include "world/LevelNames.h"

#include <cctype>
#include <filesystem>
#include <iterator>

using namespace ZENDAR;

namespace
{
namespace fs = std::filesystem;

// Every file an entry names, under the folder its paths are relative to; the names of those missing.
std::vector<std::string> MissingFiles(const LevelData& level, const fs::path& root)
{
    std::vector<std::string> missing;
    // The manifest holds the triggers file as a bare name, so its folder and extension are added
    // here, in the game's backslash form; NativePath then treats it like the other two.
    const std::string triggers = "Resources\\XML\\triggers\\" + level.triggersFilePath + ".txt";
    for (const std::string& path : {level.lightingFilePath, level.levelLayoutFilePath, triggers})
        if (!fs::is_regular_file(root / PLATFORM::NativePath(path)))
            missing.push_back(path);
    return missing;
}

// Checks one direction, from the entries to the titles and files. A title without an entry goes
// unnoticed here, so callers look for the titles they need themselves.
void ExpectEveryEntryIsALevelWithItsFiles(const LevelManifest& manifest, const fs::path& root)
{
    for (const auto& [title, level] : manifest.m_Levels)
    {
        // LevelNames runs past the playable levels, so an entry under TEST LEVEL counts as known
        // too.
        bool known = false;
        for (const std::string& name : LevelNames)
            known = known || name == title;
        EXPECT_TRUE(known) << "\"" << title << "\" is no level title (the keys are the titles, byte for byte)";
        for (const std::string& path : MissingFiles(level, root))
            ADD_FAILURE() << "\"" << title << "\" names " << path << ", which is not there";
    }
}
} // namespace

TEST(LevelNames, TheLevelsInFourChaptersThenTheEndAndTheTestLevel)
{
    const char* const codes[] = {"1-1", "1-2", "1-3", "1-4", "1-5", "2-1", "2-2", "2-3",
                                 "3-1", "3-2", "3-3", "3-4", "4-1", "4-2", "4-3"};
    // Must stop the test on a mismatch, because the loop below indexes codes up to kLevelCount.
    ASSERT_EQ(kLevelCount, static_cast<int>(std::size(codes)));
    for (int i = 0; i < kLevelCount; ++i)
    {
        const std::string& title = LevelNames[i];
        EXPECT_EQ(LevelCode(title), codes[i]) << title;
        // For "1-1 FIRST" the space is at 3 and the words are "FIRST". Without a space, find gives
        // npos, npos + 1 wraps to 0 and the words are the whole title, which the comparison below
        // then rejects.
        const std::string words = title.substr(title.find(' ') + 1);
        EXPECT_EQ(title, std::string(codes[i]) + " " + words) << "one space after the code";
        EXPECT_FALSE(words.empty()) << title;
        // Only lower-case letters are refused, so digits and punctuation may stand in a title.
        for (const char c : words)
            EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << title << ": the title words are capitals";
        // This is what catches a double space: "1-1  FIRST" gives the words " FIRST", and putting
        // the code and one space back in front yields the same title, so the comparison above
        // passes.
        EXPECT_NE(words.front(), ' ') << title;
        EXPECT_NE(words.back(), ' ') << title;
    }
    // The two names after the levels sit at fixed places, kLevelCount and the one after it,
    // outside the range that loops over the levels cover.
    EXPECT_EQ(LevelNames[kLevelCount], "END_OF_LEVEL");
    EXPECT_EQ(LevelNames[kLevelCount + 1], "TEST LEVEL");
    EXPECT_EQ(LevelCode("END_OF_LEVEL"), "END_OF_LEVEL") << "a title without a space is its own code";
    EXPECT_EQ(LevelCode("TEST LEVEL"), "TEST");
}

TEST(LevelNames, TheTestLevelsManifestNamesItsOwnFiles)
{
    RegisterAllMetaClasses();
    LevelManifest manifest;
    ASSERT_TRUE(manifest.Load((fixture::TestLevelFixtureDir() / "LevelDataManifest.xml").string()));
    // Makes sure there is an entry to check; with an empty manifest the helper below would pass
    // without testing anything.
    ASSERT_NE(manifest.Find("TEST LEVEL"), nullptr);
    // The root is the fixture folder, as this manifest's paths are relative to it and not to the
    // source tree.
    ExpectEveryEntryIsALevelWithItsFiles(manifest, fixture::TestLevelFixtureDir());
}

TEST(LevelNames, EveryLevelHasItsShippedManifestEntryAndEveryEntryItsFiles)
{
    const fs::path root = TOVALINE_SOURCE_DIR;
    const fs::path file = root / PLATFORM::NativePath(LevelManifest::kPath);
    // A missing manifest skips the test, while one that is there but does not load fails it.
    if (!fs::exists(file))
        GTEST_SKIP() << "the shipped levels have no manifest yet";
    RegisterAllMetaClasses();
    LevelManifest manifest;
    // The load's messages are captured to be shown with the failure. Load returns false even if a
    // single entry is unusable, so passing the assertion means that all entries were read.
    testing::internal::CaptureStdout();
    const bool loaded = manifest.Load(file.string());
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(loaded) << log;
    // The other direction from the helper below: titles to entries here, entries to titles there.
    // EXPECT lets one run name all the missing titles.
    for (int i = 0; i < kLevelCount; ++i)
        EXPECT_NE(manifest.Find(LevelNames[i]), nullptr) << "no manifest entry under \"" << LevelNames[i] << "\"";
    ExpectEveryEntryIsALevelWithItsFiles(manifest, root);
}
