/*
 * Checks how the lines of a texture list turn into entries and which lines draw a complaint.
 * ParseEntry is tried on single lines. ParseList then gets a whole file through ReadFileLines, and
 * its printed output is searched for the list's path, the line number and the reason.
 */
#include <gtest/gtest.h>

#include "engine/TextureMgr.h"
#include "engine/Utilities.h"
#include "support/TempDir.h"

using ZENDAR::TextureEntry;
using ZENDAR::TextureMgr;

TEST(TextureList, LinesSplitIntoIdentifierPathAndExtension)
{
    // The first space ends the identifier and what follows is the path, further spaces included,
    // so a second space in a row stays at its front. Without a space the whole line serves as
    // both. The extension is what follows the dot, with its case kept, and is empty when there is
    // no dot.
    struct Case
    {
        const char* line;
        TextureEntry want;
    } cases[] = {
        {"TEX_A Resources\\Textures\\a.png", {"TEX_A", "Resources\\Textures\\a.png", "png"}},
        {"TEX_B Textures/with space/b.tga", {"TEX_B", "Textures/with space/b.tga", "tga"}},
        {"TEX_C", {"TEX_C", "TEX_C", ""}},
        {"Textures/alone.tga", {"Textures/alone.tga", "Textures/alone.tga", "tga"}},
        {"", {"", "", ""}},
        {"TEX_UP Textures/up.PNG", {"TEX_UP", "Textures/up.PNG", "PNG"}},
        {"TEX_D  two.png", {"TEX_D", " two.png", "png"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        const TextureEntry e = TextureMgr::ParseEntry(c.line);
        EXPECT_EQ(e.identifier, c.want.identifier);
        EXPECT_EQ(e.path, c.want.path);
        EXPECT_EQ(e.extension, c.want.extension);
    }
}

// A line that can give no texture still makes its entry, as the lists have always been read, and it is said.
TEST(TextureList, LinesThatNameNoImageAreReported)
{
    TempDir dir;
    const std::string list = dir.Write("list.txt", "TEX_LISTTEST_A Textures/a.png\n"
                                                   "TEX_LISTTEST_ALONE\n"
                                                   "TEX_LISTTEST_EMPTY \n"
                                                   "TEX_LISTTEST_JPG Textures/c.jpg\n"
                                                   "\n"
                                                   "TEX_LISTTEST_B Textures/b.tga\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(ZENDAR::ReadFileLines(list.c_str(), lines));
    testing::internal::CaptureStdout();
    // Six lines give six entries, the blank one included, so a reported number matches the line in
    // the file.
    EXPECT_EQ(TextureMgr::ParseList(lines, list).size(), 6u);
    const std::string log = testing::internal::GetCapturedStdout();
    for (const char* said : {"line 2: \"TEX_LISTTEST_ALONE\" names no image file",
                             "line 3: \"TEX_LISTTEST_EMPTY \" names no image file",
                             "line 4: \"Textures/c.jpg\" is not a .tga or .png image",
                             "line 5: \"\" names no image file"})
        EXPECT_NE(log.find(list + " " + said), std::string::npos) << said << "\n" << log;
    // The two lines with a proper image, first and last, must not be mentioned.
    EXPECT_EQ(log.find("line 1:"), std::string::npos) << log;
    EXPECT_EQ(log.find("line 6:"), std::string::npos) << log;
}
