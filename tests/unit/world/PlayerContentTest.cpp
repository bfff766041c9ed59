/*
 * Checks the real resource files under the source directory: the demand list must have an entry
 * for the player texture, and each listed sound id must resolve once the audio list is loaded.
 */
#include "engine/AudioMgr.h"
#include "engine/Utilities.h"
#include "support/ListFile.h"
#include "support/SourceDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{


TEST(PlayerContentLists, TextureAndSoundsAreListed)
{
    fixture::InSourceDir root;
    // The resource paths are relative, so nothing below can work unless the source directory was
    // entered.
    ASSERT_TRUE(root.Ok());
    EXPECT_FALSE(fixture::ListEntry("Resources/Config/TextureDemandList.txt", "TEX_PLAYER").empty());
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
