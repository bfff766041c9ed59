// The unlocked-level count's save file: a read reports what is no count and never writes, a save writes the digits
// alone and replaces the file whole or not at all.
#include <gtest/gtest.h>

#include "flow/menus/LevelSelectScreen.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

using namespace ZENDAR;

namespace
{
namespace fs = std::filesystem;

void WriteAll(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class LevelProgress : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_Home.Path().empty());
        m_Screen->m_saveDir.clear();
        m_Screen->m_unlockedCount = 1;
    }
    void TearDown() override
    {
        m_Screen->m_saveDir.clear();
        m_Screen->m_unlockedCount = 1;
    }

    TempHome m_Home;
    LevelSelectScreen* m_Screen = LevelSelectScreen::Instance();
};
} // namespace

TEST_F(LevelProgress, LoadsFromTheSaveFolderAndLeavesTheCountWithoutAFile)
{
    m_Screen->m_unlockedCount = 5;
    m_Screen->LoadUnlockedCount();
    EXPECT_EQ(m_Screen->m_unlockedCount, 5u) << "no file: unchanged, and nothing written";
    EXPECT_FALSE(fs::exists(m_Home.SaveFile()));

    // What is no count (the level select's own test has the table of counts) is named with the file and ignored.
    for (const char* text : {"-1", "abc", "5 abc"})
    {
        m_Screen->m_unlockedCount = 5;
        WriteAll(m_Home.SaveFile(), text);
        testing::internal::CaptureStdout();
        m_Screen->LoadUnlockedCount();
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(m_Screen->m_unlockedCount, 5u) << text;
        EXPECT_NE(log.find("LevelLocking.txt"), std::string::npos) << text << ": " << log;
        EXPECT_EQ(ReadWholeFile(m_Home.SaveFile()), text) << "reading never rewrites the file";
    }
}

TEST_F(LevelProgress, SaveWritesTheDigitsAloneAndReadsBackTheSame)
{
    m_Screen->m_unlockedCount = 12;
    ASSERT_TRUE(m_Screen->SaveUnlockedCount());
    EXPECT_EQ(ReadWholeFile(m_Home.SaveFile()), "12");
    m_Screen->m_unlockedCount = 1;
    m_Screen->LoadUnlockedCount();
    EXPECT_EQ(m_Screen->m_unlockedCount, 12u);
}

TEST_F(LevelProgress, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    WriteAll(m_Home.SaveFile(), "3");
    m_Screen->LoadUnlockedCount();
    // A folder where the new file would be written first: the save cannot be made, whoever runs the test.
    const fs::path inTheWay = m_Home.SaveFile() + ".tmp" + std::to_string(static_cast<long>(getpid()));
    fs::create_directories(inTheWay);
    m_Screen->m_unlockedCount = 9;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_Screen->SaveUnlockedCount());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Unable to save the unlocked levels"), std::string::npos) << log;
    EXPECT_EQ(ReadWholeFile(m_Home.SaveFile()), "3");
}
