/*
 * Checks the small helpers for text, list files, screen coordinates and the save folder. File
 * tests work in temporary directories, and those for the save folder also point the home and
 * configuration variables there, so the user's own folders are not touched. ReadFileLines appends
 * to the caller's vector, so its tests start with a line already present where that matters.
 */
#include <gtest/gtest.h>

#include "engine/Utilities.h"
#include "support/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{
TEST(Utilities, IntToStringAndToUpper)
{
    EXPECT_EQ(IntToString(-7), "-7");
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(IntToString(345), "345");
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest value
    // cannot be a plain int literal.
    EXPECT_EQ(IntToString(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(ToUpper("tex_crate-2.png"), "TEX_CRATE-2.PNG");
    EXPECT_EQ(ToUpper(std::string("\xe9t\xe9", 3)), std::string("\xe9T\xe9", 3)) << "bytes above 127 stay";
}

struct LinesCase
{
    const char* name;
    std::string contents;
    std::vector<std::string> lines;
};

class ReadLines : public ::testing::TestWithParam<LinesCase>
{
};

TEST_P(ReadLines, AppendsEveryLine)
{
    const LinesCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.Write("list.txt", c.contents);
    std::vector<std::string> lines = {"already there"};
    ASSERT_TRUE(ReadFileLines(path.c_str(), lines));
    std::vector<std::string> expected = {"already there"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(lines, expected);
}

// A line end closes a line rather than opening another, so a final one adds nothing, while a file
// holding just one gives a single empty line. The carriage return goes with the line end; other
// blanks stay.
INSTANTIATE_TEST_SUITE_P(
    Utilities, ReadLines,
    ::testing::Values(LinesCase{"Empty", "", {}}, LinesCase{"OneEmptyLine", "\n", {""}},
                      LinesCase{"LastLineWithoutEnd", "TEX_A a.png\nTEX_B b.png", {"TEX_A a.png", "TEX_B b.png"}},
                      LinesCase{"NoEmptyLineAfterFinalEnd", "a\nb\n", {"a", "b"}},
                      LinesCase{"WindowsLineEnds", "a\r\nb c\r\n\r\n", {"a", "b c", ""}},
                      LinesCase{"NotTrimmed", "  a \t\n", {"  a \t"}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

TEST(Utilities, ReadFileLinesOnAMissingFileLeavesTheLines)
{
    std::vector<std::string> lines = {"kept"};
    EXPECT_FALSE(ReadFileLines("Resources\\Config\\NoSuchList.txt", lines));
    EXPECT_EQ(lines, std::vector<std::string>{"kept"});
}

TEST(Utilities, ReadFileLinesTakesBackslashPaths)
{
    TempDir dir;
    dir.Write("Config/list.txt", "x\n");
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadFileLines((dir.Path() + "\\Config\\list.txt").c_str(), lines));
    EXPECT_EQ(lines, std::vector<std::string>{"x"});
}

TEST(Utilities, ScreenToNdcMapsTheWindowCorners)
{
    // x maps to 2x / 800 - 1 and y to 1 - 2y / 600, which turns y upwards; z passes through
    // unchanged.
    const glm::mat4 m = ScreenToNdcMatrix(800.0f, 600.0f);
    const glm::vec4 topLeft = m * glm::vec4(0, 0, 0.5f, 1);
    const glm::vec4 bottomRight = m * glm::vec4(800, 600, 0.5f, 1);
    const glm::vec4 centre = m * glm::vec4(400, 300, 0, 1);
    EXPECT_FLOAT_EQ(topLeft.x, -1.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 1.0f);
    EXPECT_FLOAT_EQ(topLeft.z, 0.5f);
    EXPECT_FLOAT_EQ(bottomRight.x, 1.0f);
    EXPECT_FLOAT_EQ(bottomRight.y, -1.0f);
    EXPECT_FLOAT_EQ(centre.x, 0.0f);
    EXPECT_FLOAT_EQ(centre.y, 0.0f);
    EXPECT_FLOAT_EQ(bottomRight.w, 1.0f);
}

class SaveDirectory : public ::testing::Test
{
protected:
    // Must be declared before the two variables below: members are built in order, and both read
    // its path.
    TempDir m_Home;
    ScopedEnv m_HomeEnv{"HOME", m_Home.Path()};
    ScopedEnv m_ConfigEnv{"XDG_CONFIG_HOME", m_Home.Path() + "/.config"};
};

TEST_F(SaveDirectory, IsMadeUnderTheDocumentsFolderAndFoundAgainQuietly)
{
    const std::string expected = m_Home.Path() + "/Documents/Morvane/Tovaline/saves/";
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(GetSaveDirectory(), expected);
    // The second call finds the folder already there and must give the same path without printing.
    EXPECT_EQ(GetSaveDirectory(), expected);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(std::filesystem::is_directory(expected));
}

TEST_F(SaveDirectory, FollowsTheUsersDocumentsSetting)
{
    m_Home.Write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    EXPECT_EQ(GetSaveDirectory(), m_Home.Path() + "/Papers/Morvane/Tovaline/saves/");
}

TEST_F(SaveDirectory, AFileInTheWayIsAFailure)
{
    // A plain file stands where a folder is needed, so creation fails partway down the path and
    // the result is empty.
    m_Home.Write("Documents/Morvane/Tovaline", "not a folder");
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(GetSaveDirectory(), "");
    // The game's words, then the folder that could not be made and why.
    const std::string said = ::testing::internal::GetCapturedStdout();
    const std::string folder = m_Home.Path() + "/Documents/Morvane/Tovaline/";
    // Only the start is compared, because the reason after it is the system's own wording.
    EXPECT_EQ(said.rfind("Unable to create save directory! " + folder + ": ", 0), 0u) << said;
}
} // namespace
