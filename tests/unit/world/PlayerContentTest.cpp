#include "engine/AudioMgr.h"
#include "engine/Utilities.h"
#include "support/SourceDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{

// The identifier's line in a list file, or empty.
std::string ListEntry(const char* list, const std::string& identifier)
{
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadFileLines(list, lines)) << list;
    for (const std::string& line : lines)
        if (line.compare(0, identifier.size() + 1, identifier + " ") == 0)
            return line.substr(identifier.size() + 1);
    return std::string();
}

TEST(PlayerContentLists, TextureAndSoundsAreListed)
{
    fixture::InSourceDir root;
    ASSERT_TRUE(root.Ok());
    EXPECT_FALSE(ListEntry("Resources/Config/TextureDemandList.txt", "TEX_PLAYER").empty());
    AudioMgr audio;
    testing::internal::CaptureStdout();
    audio.LoadSoundList("Resources/XML/AudioFileList.xml", "Resources/Audio/");
    testing::internal::GetCapturedStdout();
    for (const char* id : {"SFX_STEP1", "SFX_STEP2", "SFX_STEP3", "SFX_STEP4", "SFX_JUMP1", "SFX_JUMP2", "SFX_JUMP4",
                           "SFX_FALL1", "SFX_FALL2", "SFX_DEATH1", "SFX_DEATH2", "SFX_RESPAWN", "SFX_CYCLEABILITY",
                           "SFX_EXTRACT", "SFX_GIVE"})
        EXPECT_NE(audio.FindSound(id), nullptr) << id;
}

} // namespace
