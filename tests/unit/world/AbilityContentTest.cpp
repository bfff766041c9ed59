// The content the abilities and characters name: every identifier is listed in its list file, every listed file
// exists, and the effect list holds both effects with a texture that is listed too.
#include "engine/ParticleEffect.h"
#include "engine/Utilities.h"
#include "platform/Paths.h"
#include "support/ListFile.h"
#include "support/SourceDir.h"
#include "world/Baka.h"
#include "world/Interactable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{


TEST(AbilityContent, EveryNamedIdentifierIsListedAndItsFileExists)
{
    // The list paths are relative to the source directory, so this has to come before anything
    // reads a list, and the test stops if it fails.
    fixture::InSourceDir root;
    ASSERT_TRUE(root.Ok());
    struct Row
    {
        const char* list;
        std::vector<std::string> identifiers;
    } rows[] = {
        {"Resources/Config/Texture3DFileList.txt",
         {"TEX_DILATE", "TEX_ETHEREAL", "TEX_MOTION", "TEX_EMPTY", "TEX_BAKA", "TEX_COMPANION"}},
        {"Resources/Config/Texture2DFileList1.txt",
         {"TEX_INNER_DILATE", "TEX_INNER_ETHEREAL", "TEX_INNER_MOTION", "TEX_INNER_EMPTY"}},
        {"Resources/Config/TextureParticleList.txt", {"TEX_PARTICLE_AURA"}},
        {"Resources/Config/ModelFileList_NonPrimitives.txt", {"MODEL_BAKA", "MODEL_COMPANION"}},
    };
    for (const Row& row : rows)
        for (const std::string& id : row.identifiers)
        {
            const std::string path = fixture::ListEntry(row.list, id);
            // An identifier that is not listed yields an empty path. The test stops there, as a
            // file check on an empty path would say nothing more.
            ASSERT_FALSE(path.empty()) << id << " in " << row.list;
            EXPECT_TRUE(std::filesystem::is_regular_file(PLATFORM::NativePath(path))) << id << ": " << path;
        }
}

TEST(AbilityContent, TheTwoEffectsAreInTheEffectList)
{
    fixture::InSourceDir root;
    ASSERT_TRUE(root.Ok());
    std::vector<GRAPHICS::ParticleEffect> effects;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(GRAPHICS::LoadEffectList("Resources/XML/particleEffects.txt", effects));
    testing::internal::GetCapturedStdout();
    // The names come from the classes' own constants, so renaming an effect in only one place
    // makes the lookup fail.
    for (const char* name : {Interactable::kMotionAuraEffect, Baka::kParticleEffect})
    {
        // Points into the vector, which no longer changes once it is loaded. The search runs to
        // the end, so of two effects with the same name the later one is checked.
        const GRAPHICS::ParticleEffect* found = nullptr;
        for (const GRAPHICS::ParticleEffect& e : effects)
            if (e.name == name)
                found = &e;
        ASSERT_NE(found, nullptr) << name;
        // An effect that emits nothing, or whose particles live for no time, would be found by
        // name and still show nothing.
        EXPECT_GT(found->emissionRate, 0.0f) << name;
        EXPECT_GT(found->lifeTimeMax, 0.0f) << name;
        // The effect names its texture by identifier, which has to lead to a path in the particle
        // list.
        EXPECT_FALSE(fixture::ListEntry("Resources/Config/TextureParticleList.txt", found->textureName).empty()) << name;
    }
}

} // namespace
