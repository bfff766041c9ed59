// The shipped content behind particles, text, the cursor and the splash screens: every effect the game starts by
// name exists, every texture they and the 2D code name is in a list, and every listed file is there in the layout
// its reader expects.
#include <gtest/gtest.h>

#include "engine/ParticleEffect.h"
#include "engine/TextureMgr.h"
#include "engine/Utilities.h"
#include "platform/Paths.h"

#include <SOIL/SOIL.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{
std::string Source(const std::string& relative)
{
    return std::string(TOVALINE_SOURCE_DIR) + "/" + PLATFORM::NativePath(relative);
}

// Identifier to path for every entry of the texture lists the game reads.
std::map<std::string, std::string> ListedTextures(std::vector<std::string>& problems)
{
    std::map<std::string, std::string> listed;
    for (const char* list : {"StartupTextureFileList.txt", "TextureDemandList.txt", "Texture2DFileList1.txt",
                             "Texture2DFileList2.txt", "TextureParticleList.txt"})
    {
        std::vector<std::string> lines;
        if (!ZENDAR::ReadFileLines(Source(std::string("Resources/Config/") + list).c_str(), lines))
            problems.push_back(std::string("cannot read ") + list);
        for (const std::string& line : lines)
        {
            const ZENDAR::TextureEntry entry = ZENDAR::TextureMgr::ParseEntry(line);
            if (!listed.emplace(entry.identifier, entry.path).second)
                problems.push_back(entry.identifier + " is listed twice");
        }
    }
    return listed;
}

struct ImageSize
{
    int width = 0, height = 0;
};

ImageSize SizeOf(const std::string& path)
{
    ImageSize size;
    int channels = 0;
    unsigned char* pixels = SOIL_load_image(Source(path).c_str(), &size.width, &size.height, &channels, SOIL_LOAD_AUTO);
    SOIL_free_image_data(pixels);
    return size;
}
} // namespace

TEST(UIContent, EveryEffectTheGameNamesIsInTheList)
{
    std::vector<GRAPHICS::ParticleEffect> effects;
    testing::internal::CaptureStdout();
    const bool loaded = GRAPHICS::LoadEffectList(Source("Resources/XML/particleEffects.txt"), effects);
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(loaded) << log;
    EXPECT_EQ(log, "Particle Effects List Loaded\n") << "the shipped list loads without a complaint";

    std::vector<std::string> names = {"MotionAura7", "Companion4", "Absorb", "Smoke", "Stars", "Rain"};
    for (const char* ability : {"Dilate", "Ethereal", "Motion"})
        for (const char* step : {"Explode", "Give", "Receive"})
            names.push_back(std::string(step) + ability);
    for (const std::string& name : names)
    {
        testing::internal::CaptureStdout();
        EXPECT_NE(GRAPHICS::FindEffectIn(effects, name), nullptr) << name;
        testing::internal::GetCapturedStdout();
    }

    std::vector<std::string> problems;
    const std::map<std::string, std::string> listed = ListedTextures(problems);
    for (const GRAPHICS::ParticleEffect& e : effects)
    {
        EXPECT_TRUE(listed.count(e.textureName)) << e.name << " shows " << e.textureName;
        // The player's transfers need these orders to play out (see the effect list generator).
        if (e.name.rfind("Explode", 0) == 0)
        {
            EXPECT_LT(e.emissionRate, e.lifeTimeMax) << e.name << ": the absorb must start before the end";
        }
        if (e.name.rfind("Give", 0) == 0)
        {
            EXPECT_LT(e.lifeTimeMax, e.emissionRate) << e.name << ": the target must receive before the end";
        }
        EXPECT_LE(e.emissionAmount, 63u) << e.name << ": more than one update pass can make";
    }
}

TEST(UIContent, ListedTexturesExistInTheLayoutTheirReadersExpect)
{
    std::vector<std::string> problems;
    const std::map<std::string, std::string> listed = ListedTextures(problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const auto& [id, path] : listed)
        EXPECT_TRUE(std::filesystem::is_regular_file(Source(path))) << id << ": " << path;

    for (const char* id : {"TEX_WHITE", "TEX_BLACK", "TEX_MV_LOGO", "TEX_TEAMSPLASH", "TEX_MENUCURSOR", "TEX_FONT2",
                           "TEX_FONTMARY", "TEX_FONTZYLA", "TEX_METALBALL2"})
        EXPECT_TRUE(listed.count(id)) << id;
    // The splash states use their pictures before the interleave lists are through: start-up or demand list.
    std::vector<std::string> early, lines;
    for (const char* list : {"StartupTextureFileList.txt", "TextureDemandList.txt"})
        ZENDAR::ReadFileLines(Source(std::string("Resources/Config/") + list).c_str(), lines);
    for (const std::string& line : lines)
        early.push_back(ZENDAR::TextureMgr::ParseEntry(line).identifier);
    for (const char* id : {"TEX_WHITE", "TEX_BLACK", "TEX_MV_LOGO", "TEX_TEAMSPLASH", "TEX_MENUCURSOR"})
        EXPECT_NE(std::find(early.begin(), early.end(), id), early.end()) << id;

    // Font sheets: 93 cells in one row; the cursor: 5 x 5 cells of 128 pixels.
    for (const char* id : {"TEX_FONT2", "TEX_FONTMARY", "TEX_FONTZYLA"})
    {
        const ImageSize size = SizeOf(listed.at(id));
        EXPECT_GT(size.width, 0) << id;
        EXPECT_EQ(size.width % 93, 0) << id;
        EXPECT_EQ(size.width / 93 * 40, size.height * 12) << id << ": cells of the glyph quad's 12 x 40 shape";
    }
    const ImageSize cursor = SizeOf(listed.at("TEX_MENUCURSOR"));
    EXPECT_EQ(cursor.width, 640);
    EXPECT_EQ(cursor.height, 640);
}
