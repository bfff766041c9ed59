// The level manifest as the game reads it at start-up and the editor writes it back: the round trip, what a second
// load keeps, and saves that cannot be made.
#include <gtest/gtest.h>

#include "flow/level/LevelData.h"
#include "flow/level/LevelManifest.h"
#include "flow/states/LevelLoad.h"
#include "game/RegisterAllMetaClasses.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <unistd.h>

using namespace ZENDAR;

namespace
{
namespace fs = std::filesystem;

std::string Fixture(const char* name)
{
    return ReadWholeFile(fs::path(TOVALINE_FIXTURES_DIR) / "reflection" / name);
}

// The byte size is this build's; the files say 124.
std::string WithoutByteSizes(const std::string& xml)
{
    return std::regex_replace(xml, std::regex("BYTESIZE=\"[0-9]+\""), "BYTESIZE=\"\"");
}

class LevelManifestTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RegisterAllMetaClasses();
        m_Path = m_Dir.Write("LevelDataManifest.xml", Fixture("LevelDataManifest.xml"));
    }

    TempDir m_Dir;
    std::string m_Path;
    LevelManifest m_Manifest;
};
} // namespace

TEST_F(LevelManifestTest, SavesThePairsInTitleOrderAndKeepsTheRootAndItsActiveLevel)
{
    ASSERT_TRUE(m_Manifest.Load(m_Path));
    EXPECT_EQ(m_Manifest.m_ActiveTitle, "1-2 Rising Water");
    ASSERT_NE(m_Manifest.m_ActiveLevel, nullptr);
    EXPECT_EQ(m_Manifest.m_ActiveLevel->triggersFilePath, "Level2Triggers");
    // The level state makes another title active; the file keeps the one it had.
    m_Manifest.m_ActiveTitle = "TEST LEVEL";
    m_Manifest.m_ActiveLevel = m_Manifest.Find("TEST LEVEL");

    ASSERT_TRUE(m_Manifest.Save());
    EXPECT_EQ(WithoutByteSizes(ReadWholeFile(m_Path)), WithoutByteSizes(Fixture("LevelDataManifest.saved.xml")));

    // What was saved reads back to the same records.
    LevelManifest again;
    ASSERT_TRUE(again.Load(m_Path));
    EXPECT_EQ(again.m_ActiveTitle, "1-2 Rising Water");
    ASSERT_EQ(again.m_Levels.size(), m_Manifest.m_Levels.size());
    for (const auto& [title, level] : m_Manifest.m_Levels)
    {
        const LevelData* read = again.Find(title);
        ASSERT_NE(read, nullptr) << title;
        EXPECT_EQ(read->levelLayoutFilePath, level.levelLayoutFilePath) << title;
        EXPECT_EQ(read->lightingFilePath, level.lightingFilePath) << title;
        EXPECT_EQ(read->facingAngle, level.facingAngle) << title;
    }
}

TEST_F(LevelManifestTest, ASecondLoadKeepsTitlesItLacksAndAFailedLoadChangesNothing)
{
    ASSERT_TRUE(m_Manifest.Load(m_Path));
    const std::string other = m_Dir.Write("Other.xml", R"(<?xml version="1.0" ?>
<Manifest ActiveLevel="TEST LEVEL">
</Manifest>
)");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_Manifest.Load(other)) << "a manifest without levels is reported as not loaded";
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_Manifest.m_Levels.size(), 4u);
    EXPECT_EQ(m_Manifest.m_ActiveTitle, "TEST LEVEL");
    EXPECT_EQ(m_Manifest.m_ActiveLevel, m_Manifest.Find("TEST LEVEL"));

    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_Manifest.Load((fs::path(m_Dir.Path()) / "missing.xml").string()));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_Manifest.m_Levels.size(), 4u);
    EXPECT_EQ(m_Manifest.m_ActiveTitle, "TEST LEVEL");
}

TEST_F(LevelManifestTest, NothingLoadedIsNothingToSaveAndAFailedSaveKeepsTheFile)
{
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_Manifest.Save());
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("nothing saved"), std::string::npos) << log;

    ASSERT_TRUE(m_Manifest.Load(m_Path));
    const std::string before = ReadWholeFile(m_Path);
    m_Manifest.m_Levels.erase("TEST LEVEL");
    // A folder where the new file would be written first: the save cannot be made, whoever runs the test.
    fs::create_directories(m_Path + ".tmp" + std::to_string(static_cast<long>(getpid())));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_Manifest.Save());
    log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("was not saved"), std::string::npos) << log;
    EXPECT_EQ(ReadWholeFile(m_Path), before);
}

TEST(SaveLevelData, ATitleTheManifestLacksSavesNothing)
{
    testing::internal::CaptureStdout();
    EXPECT_FALSE(SaveLevelData("9-9 NO SUCH LEVEL"));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("   ***   SaveLevelData   ***   "), std::string::npos);
    EXPECT_NE(log.find("has no level \"9-9 NO SUCH LEVEL\""), std::string::npos) << log;
}
