// The one writer every save goes through: what saves killed before their rename left beside the file goes with the
// next save of that file, and nothing else in the folder does.
#include <gtest/gtest.h>

#include "platform/AtomicFile.h"
#include "support/TempDir.h"

#include <filesystem>

#include <unistd.h>

namespace fs = std::filesystem;

TEST(AtomicFile, TheNextSaveRemovesTheLeftoversOfItsOwnFileAndNothingElse)
{
    TempDir dir;
    const std::string target = dir.Write("Levels/Level1-2.xml", "<old/>");
    const struct
    {
        const char* name;
        bool leftover;
    } files[] = {
        {"Levels/Level1-2.xml.tmp4242", true},
        {"Levels/Level1-2.xml.tmp7", true},
        {"Levels/Level1-2.xml.tmp", false},        // no process id
        {"Levels/Level1-2.xml.tmpx", false},       // not a number
        {"Levels/Level1-2.xml.tmp12x", false},
        {"Levels/Level1-2.xml.tmp12.bak", false},  // a copy somebody kept
        {"Levels/Level1-2.xml.tmp 12", false},
        {"Levels/Level1-2.xml.TMP12", false},
        {"Levels/Level1-2.xml.tmp-12", false},
        {"Levels/OldLevel1-2.xml.tmp12", false},   // the leftover of another file
        {"Levels/Level1-2.xm.tmp12", false},
        {"Levels/Level1-3.xml.tmp12", false},
        {"Levels/Level1-2.xml12", false},
        {"Lights/Level1-2.xml.tmp12", false},      // the same name in another folder
    };
    for (const auto& file : files)
        dir.Write(file.name, "partial");
    // A folder and a link of a leftover's name are nobody's leftovers; the link's target stays too.
    fs::create_directories(dir.Path("Levels/Level1-2.xml.tmp55"));
    const std::string outside = dir.Write("outside.xml", "kept");
    fs::create_symlink(outside, dir.Path("Levels/Level1-2.xml.tmp66"));

    std::string error;
    ASSERT_TRUE(PLATFORM::WriteFileAtomically(target, "<new/>", error)) << error;
    EXPECT_EQ(ReadWholeFile(target), "<new/>");
    for (const auto& file : files)
        EXPECT_EQ(fs::exists(dir.Path(file.name)), !file.leftover) << file.name;
    EXPECT_TRUE(fs::is_directory(dir.Path("Levels/Level1-2.xml.tmp55")));
    EXPECT_TRUE(fs::is_symlink(dir.Path("Levels/Level1-2.xml.tmp66")));
    EXPECT_EQ(ReadWholeFile(outside), "kept");
    // The save itself leaves nothing beside the file.
    for (const auto& entry : fs::directory_iterator(dir.Path("Levels")))
    {
        const std::string name = entry.path().filename().string();
        if (fs::is_regular_file(entry.symlink_status()))
        {
            EXPECT_FALSE(PLATFORM::IsLeftoverOfAtomicWrite("Level1-2.xml", name)) << name;
        }
    }
}

TEST(AtomicFile, AFailedSaveStillClearsTheLeftoversAndKeepsTheOldFile)
{
    TempDir dir;
    const std::string target = dir.Write("LevelLocking.txt", "3");
    const std::string leftover = dir.Write("LevelLocking.txt.tmp31337", "9");
    // A folder where this process's own new file would go: the save cannot be made.
    fs::create_directories(target + ".tmp" + std::to_string(static_cast<long>(getpid())));
    std::string error;
    EXPECT_FALSE(PLATFORM::WriteFileAtomically(target, "9", error));
    EXPECT_NE(error.find("LevelLocking.txt.tmp"), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(target), "3");
    EXPECT_FALSE(fs::exists(leftover));
}
