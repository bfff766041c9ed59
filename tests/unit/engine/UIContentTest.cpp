// The shipped content behind particles, text, the cursor, the splash screens, the menus, the HUD and the journal:
// every effect the game starts by name exists, every texture they and the 2D code name is in a list, and every
// listed file is there in the layout its reader expects.
#include <gtest/gtest.h>

#include "engine/ParticleEffect.h"
#include "engine/TextureMgr.h"
#include "engine/Utilities.h"
#include "platform/AudioDecoder.h"
#include "platform/Paths.h"
#include "support/MenuTextures.h"
#include "world/LevelNames.h"

#include <SOIL/SOIL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Roots a path in the source tree, so the tests read the shipped content whatever directory they
// are started from.
std::string Source(const std::string& relative)
{
    return std::string(TOVALINE_SOURCE_DIR) + "/" + PLATFORM::NativePath(relative);
}

// Identifier to path for every entry of the texture lists the game reads.
std::map<std::string, std::string> ListedTextures(std::vector<std::string>& problems)
{
    // Problems are collected rather than failed on here, so one bad list does not hide the others.
    // The test of the listed files is the one that asserts there are none; the other callers use
    // just the map.
    std::map<std::string, std::string> listed;
    for (const char* list : {"StartupTextureFileList.txt", "TextureDemandList.txt", "Texture2DFileList1.txt",
                             "Texture2DFileList2.txt", "Texture3DFileList.txt", "TextureParticleList.txt"})
    {
        // A fresh vector for each list, because ReadFileLines appends. A list that cannot be read
        // leaves it empty, so the loop below adds nothing and the next list is still read.
        std::vector<std::string> lines;
        if (!ZENDAR::ReadFileLines(Source(std::string("Resources/Config/") + list).c_str(), lines))
            problems.push_back(std::string("cannot read ") + list);
        for (const std::string& line : lines)
        {
            const ZENDAR::TextureEntry entry = ZENDAR::TextureMgr::ParseEntry(line);
            // emplace keeps the path already stored when an identifier comes again, so lookups see
            // the first file in list order and the repeat is reported.
            if (!listed.emplace(entry.identifier, entry.path).second)
                problems.push_back(entry.identifier + " is listed twice");
        }
    }
    return listed;
}

// The zeros give the checks a defined value to compare when the loader writes nothing.
struct ImageSize
{
    int width = 0, height = 0, channels = 0;
};

ImageSize SizeOf(const std::string& path)
{
    ImageSize size;
    // The whole picture is decoded just to learn its size, and the pixels are freed at once.
    // SOIL_LOAD_AUTO forces no channel count, so channels tells what the file itself holds: 4
    // means it has an alpha channel.
    unsigned char* pixels =
        SOIL_load_image(Source(path).c_str(), &size.width, &size.height, &size.channels, SOIL_LOAD_AUTO);
    SOIL_free_image_data(pixels);
    return size;
}

// The identifiers a screen names, by screen.
struct NamedTextures
{
    // Used in failure messages, to say which screen asked for the texture.
    const char* screen;
    std::vector<std::string> ids;
};

// Gives two identifiers for each button, in the order off, on: START becomes TEX_BTN_START_OFF and
// TEX_BTN_START_ON.
std::vector<std::string> OffAndOn(const std::vector<std::string>& buttons)
{
    std::vector<std::string> ids;
    for (const std::string& b : buttons)
        for (const char* state : {"_OFF", "_ON"})
            ids.push_back("TEX_BTN_" + b + state);
    return ids;
}

// Builds the table in two passes: names that can be written out come first, then those that follow
// a pattern are added to their screen's row.
std::vector<NamedTextures> ScreenTextures()
{
    // The code below reaches rows by position: 0 main menu, 1 level select, 2 options, 4
    // confirmation, 5 pause menu, 8 level and loading. A row inserted before one of these shifts
    // the later ones, and the added names would then be reported under the wrong screen.
    std::vector<NamedTextures> screens = {
        {"main menu", OffAndOn({"START", "OPTIONS", "CREDITS", "CONTROLS", "QUIT"})},
        {"level select", {"TEX_MAINMENU", "TEX_LEVEL_SELECT", "TEX_BTN_OFF", "TEX_BTN_ON", "TEX_BTN_MAINMENU_OFF",
                          "TEX_BTN_MAINMENU_ON"}},
        {"options", {"TEX_PAUSEMENU", "TEX_OPTIONSMENU_TITLE", "TEX_OPTIONSMENU_WORDS", "TEX_SLIDER_BACK"}},
        {"controls and credits", {"TEX_CONTROLSMENU_TITLE", "TEX_CONTROLSMENU_WORDS", "TEX_CREDITSMENU_TITLE",
                                  "TEX_CREDITSMENU_WORDS"}},
        {"confirmation", {"TEX_CONFIRMATION_BACK", "TEX_CONFIRMATION_TITLE"}},
        {"pause menu", {"TEX_PAUSEMENU_TITLE"}},
        {"HUD", {"TEX_LEFTOUTER_GLOW", "TEX_LEFTOUTER_GLOWR", "TEX_LEFTOUTER_GRAY", "TEX_LEFTOUTER_WHITE",
                 "TEX_RIGHTOUTER_GLOW", "TEX_RIGHTOUTER_GLOWR", "TEX_RIGHTOUTER_GRAY", "TEX_RIGHTOUTER_WHITE",
                 "TEX_LTEXT_GIVE", "TEX_LTEXT_EXTRACT", "TEX_RTEXT_CYCLE", "TEX_CROSS", "TEX_TOOFAR",
                 "TEX_CROSSHAIR_NTH"}},
        {"journal", {"TEX_BTN_BACK_OFF", "TEX_BTN_BACK_ON", "TEX_BTN_BACK_REJECT", "TEX_BTN_NEXT_OFF",
                     "TEX_BTN_NEXT_ON", "TEX_BTN_NEXT_REJECT", "TEX_BTN_NEXTLEVEL_OFF", "TEX_BTN_NEXTLEVEL_ON",
                     "TEX_MEMCHK1"}},
        {"level, loading, intro and credits", {"TEX_FSBLACK", "TEX_LOADING_WORD", "TEX_TITLE_BLACK", "TEX_BY_TEAM",
                                               "TEX_BLACK_AND_WHITE_MORVANE", "TEX_SCROLLING_CREDIT"}},
        {"editor", {"TEX_DEEP_RED"}},
    };
    // Title cards: "TEX_" and the level's code.
    for (int i = 0; i < ZENDAR::kLevelCount; ++i)
        screens[8].ids.push_back("TEX_" + ZENDAR::LevelCode(ZENDAR::LevelNames[i]));
    screens[0].ids.insert(screens[0].ids.begin(), {"TEX_MAINMENU", "TEX_MAINMENU_TITLE"});
    // The first suffix is the state of the toggle, the second whether it is hovered:
    // TEX_BTN_MUTE_ON_OFF is mute switched on without the mouse over it. Two toggles with two
    // states and two looks make eight names.
    for (const char* toggle : {"MUTE", "FULLSCREEN"})
        for (const char* state : {"_ON", "_OFF"})
            for (const char* hover : {"_ON", "_OFF"})
                screens[2].ids.push_back(std::string("TEX_BTN_") + toggle + state + hover);
    for (const std::string& id : OffAndOn({"YES", "NO"}))
        screens[4].ids.push_back(id);
    for (const std::string& id : OffAndOn({"RESUME", "RESTART"}))
        screens[5].ids.push_back(id);
    const char* const numbers[] = {"ONE", "TWO", "THREE", "FOUR", "FIVE"};
    // Pairs of a chapter index, counted from 0, and its number of levels: 5 + 3 + 4 + 3 = 15
    // names, from TEX_L_ONE_ONE to TEX_L_FOUR_THREE. Both values index numbers, so neither a
    // chapter nor a level may go past its five words.
    for (const auto& [chapter, levels] : std::vector<std::pair<int, int>>{{0, 5}, {1, 3}, {2, 4}, {3, 3}})
        for (int level = 0; level < levels; ++level)
            screens[1].ids.push_back(std::string("TEX_L_") + numbers[chapter] + "_" + numbers[level]);
    // And what the menu screens name in their code, read from the screens once they are laid out, so that a name
    // the code uses and this table forgot is caught too.
    testing::internal::CaptureStdout();
    // What the layout prints is captured and dropped. googletest allows one stdout capture at a
    // time, so this function must not be called while a caller is capturing.
    const std::set<std::string> laidOut = menutest::MenuTextureNames();
    testing::internal::GetCapturedStdout();
    screens.push_back({"menus as laid out", {laidOut.begin(), laidOut.end()}});
    return screens;
}
} // namespace

// Loads the shipped effect list once, looks up the names the game uses, then checks every effect
// in the list, named here or not.
TEST(UIContent, EveryEffectTheGameNamesIsInTheList)
{
    std::vector<GRAPHICS::ParticleEffect> effects;
    testing::internal::CaptureStdout();
    const bool loaded = GRAPHICS::LoadEffectList(Source("Resources/XML/particleEffects.txt"), effects);
    // Fetching the output also ends the capture. It must come before the ASSERT, which leaves the
    // test on failure and would otherwise leave stdout captured for the tests that follow.
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(loaded) << log;
    // The whole output is compared, so a single extra warning about any effect fails the test even
    // though the list loaded.
    EXPECT_EQ(log, "Particle Effects List Loaded\n") << "the shipped list loads without a complaint";

    std::vector<std::string> names = {"MotionAura7", "Companion4", "Absorb", "Smoke", "Stars", "Rain"};
    // Builds nine more names, step before ability: ExplodeDilate, GiveDilate, ReceiveDilate and so
    // on.
    for (const char* ability : {"Dilate", "Ethereal", "Motion"})
        for (const char* step : {"Explode", "Give", "Receive"})
            names.push_back(std::string(step) + ability);
    for (const std::string& name : names)
    {
        // Anything the lookup prints is dropped; the check rests on the returned pointer alone.
        testing::internal::CaptureStdout();
        EXPECT_NE(GRAPHICS::FindEffectIn(effects, name), nullptr) << name;
        testing::internal::GetCapturedStdout();
    }

    std::vector<std::string> problems;
    const std::map<std::string, std::string> listed = ListedTextures(problems);
    for (const GRAPHICS::ParticleEffect& e : effects)
    {
        // rfind with position 0 in the checks below is a prefix test, so they also cover effects
        // whose names are not in the table above.
        EXPECT_TRUE(listed.count(e.textureName)) << e.name << " shows " << e.textureName;
        // The player's transfers need these orders to play out (see the effect list generator).
        if (e.name.rfind("Explode", 0) == 0)
        {
            EXPECT_LT(e.emissionRate, e.lifeTimeMax) << e.name << ": the absorb must start before the end";
        }
        // The opposite order to the Explode effects: here the longest lifetime must be below the
        // emission rate. Both comparisons are strict, so equal values fail either one.
        if (e.name.rfind("Give", 0) == 0)
        {
            EXPECT_LT(e.lifeTimeMax, e.emissionRate) << e.name << ": the target must receive before the end";
        }
        EXPECT_LE(e.emissionAmount, 63u) << e.name << ": more than one update pass can make";
    }
}

// Goes from each screen's names through the lists to the files, then checks the sizes and shapes
// that the 2D layout depends on.
TEST(UIContent, EveryTextureTheScreensNameIsListedAsAnRGBAPicture)
{
    std::vector<std::string> problems;
    const std::map<std::string, std::string> listed = ListedTextures(problems);
    for (const NamedTextures& screen : ScreenTextures())
        for (const std::string& id : screen.ids)
        {
            // A name without an entry has no path to open, so it is reported and skipped, and the
            // rest of the table is still checked. A texture named by several screens is decoded
            // again for each, which lets the message name the screen.
            const auto it = listed.find(id);
            if (it == listed.end())
            {
                ADD_FAILURE() << screen.screen << ": " << id << " is in no texture list";
                continue;
            }
            const ImageSize size = SizeOf(it->second);
            EXPECT_EQ(size.channels, 4) << screen.screen << ": " << id << " (" << it->second << ") is no RGBA picture";
        }

    // Sized from the texture on the 1440 x 900 window the menus are laid out for, the background fills it.
    const ImageSize background = SizeOf(listed.at("TEX_MAINMENU"));
    // The lookups with at() from here on throw when the identifier is missing, which ends the test
    // as a failure.
    EXPECT_EQ(background.width, 1440);
    EXPECT_EQ(background.height, 900);
    const ImageSize black = SizeOf(listed.at("TEX_FSBLACK"));
    EXPECT_EQ(black.width, 1440);
    EXPECT_EQ(black.height, 900);
    EXPECT_GT(SizeOf(listed.at("TEX_SCROLLING_CREDIT")).height, 900) << "the credits scroll only when taller";

    // Pictures drawn at a fixed fraction of the window rather than at their own size must have the shape of that
    // fraction on 1440 x 900, or their words and circles come out squashed.
    struct FixedShape
    {
        // Each group shares one size on screen, given as fractions of the window's width and
        // height.
        std::vector<std::string> ids;
        double width, height; // window fractions
    } const shapes[] = {
        {{"TEX_BTN_START_OFF", "TEX_BTN_START_ON", "TEX_BTN_BACK_OFF", "TEX_BTN_BACK_ON", "TEX_BTN_BACK_REJECT",
          "TEX_BTN_NEXT_OFF", "TEX_BTN_NEXT_ON", "TEX_BTN_NEXT_REJECT", "TEX_BTN_NEXTLEVEL_OFF",
          "TEX_BTN_NEXTLEVEL_ON"},
         0.1675, 0.25},
        {{"TEX_LEFTOUTER_GLOW", "TEX_LEFTOUTER_GLOWR", "TEX_LEFTOUTER_GRAY", "TEX_LEFTOUTER_WHITE",
          "TEX_RIGHTOUTER_GLOW", "TEX_RIGHTOUTER_GLOWR", "TEX_RIGHTOUTER_GRAY", "TEX_RIGHTOUTER_WHITE", "TEX_CROSS",
          "TEX_TOOFAR", "TEX_CROSSHAIR_NTH"},
         0.1225, 0.1633},
        {{"TEX_LTEXT_GIVE", "TEX_LTEXT_EXTRACT", "TEX_RTEXT_CYCLE"}, 0.1625, 0.2233},
        {{"TEX_MEMCHK1"}, 0.75, 0.75},
    };
    for (const FixedShape& shape : shapes)
        for (const std::string& id : shape.ids)
        {
            const ImageSize size = SizeOf(listed.at(id));
            // Guards the division below; a picture that gave no height stops the test here.
            ASSERT_GT(size.height, 0) << id;
            // The fractions become pixels before the shapes are compared. For the first group
            // 0.1675 x 1440 = 241.2 and 0.25 x 900 = 225, a ratio of 1.072, so a picture may lie
            // between about 1.052 and 1.092. The last group gives 1080 / 675 = 1.6.
            EXPECT_NEAR(double(size.width) / size.height, (shape.width * 1440) / (shape.height * 900), 0.02) << id;
        }
}

// Measures the listed effects first to get a ceiling for peak and average loudness, then holds
// each music track against it.
TEST(UIContent, TheMusicIsListedLoopsCleanlyAndIsNoLouderThanTheEffects)
{
    std::ifstream list(Source("Resources/XML/AudioFileList.xml"));
    ASSERT_TRUE(list) << "AudioFileList.xml";
    const std::string xml((std::istreambuf_iterator<char>(list)), std::istreambuf_iterator<char>());
    std::map<std::string, std::string> files;
    // Group 1 is the identifier and group 2 the file name. The part between them cannot cross a
    // closing bracket, so both must be in the same tag, with Audio_ID before Audio_Filename.
    const std::regex sound("Audio_ID=\"([A-Z0-9_]+)\"[^>]*Audio_Filename=\"([^\"]+)\"");
    // Assigning through the index means a repeated identifier keeps its last file, unlike the
    // texture map, which keeps the first.
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), sound); it != std::sregex_iterator(); ++it)
        files[(*it)[1]] = (*it)[2];

    // Values are in 16-bit sample units, so a peak can reach 32768. The defaults also serve as the
    // result for a sound that cannot be measured.
    struct Level
    {
        int peak = 0;
        double rms = 0.0;
        int loopJump = 0, largestStep = 0; // the step from the last sample to the first, and the largest inside
    };
    // The index into files would add an empty name for an unknown identifier, so callers pass
    // identifiers that are known to be in the map.
    auto measure = [&](const std::string& id) {
        Level level;
        PLATFORM::DecodedSound decoded;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
        // returns a Level.
        EXPECT_EQ(PLATFORM::DecodeSoundFile(Source("Resources/Audio/" + files[id]), true, decoded),
                  PLATFORM::DecodeResult::Ok)
            << id;
        const std::vector<int16_t>& s = decoded.samples;
        // Leaves the zeros in place. The empty check also protects the division by the sample
        // count and the calls to front and back below.
        if (s.empty() || decoded.channels != 1)
            return level;
        double sum = 0.0;
        for (size_t i = 0; i < s.size(); ++i)
        {
            level.peak = std::max(level.peak, std::abs(int(s[i])));
            // Summed as double because squares are large: 32767 squared is about 1.07 billion, so
            // three such samples would already overflow a 32-bit int.
            sum += double(s[i]) * s[i];
            if (i > 0)
                level.largestStep = std::max(level.largestStep, std::abs(int(s[i]) - s[i - 1]));
        }
        level.rms = std::sqrt(sum / s.size());
        // For samples 0, 10, 4 the largest step inside is 10 and the jump from 4 back to 0 is 4,
        // so that sound would loop without a click.
        level.loopJump = std::abs(int(s.front()) - s.back());
        return level;
    };

    int loudestEffect = 0;
    double effectRms = 0.0;
    int effects = 0;
    // The ceiling is the highest peak of any effect and the plain mean of their rms values, in
    // which a short sound counts as much as a long one. SFX_INTROSHORT enters neither.
    for (const auto& [id, file] : files)
        if (id.rfind("SFX_", 0) == 0 && id != "SFX_INTROSHORT")
        {
            const Level level = measure(id);
            loudestEffect = std::max(loudestEffect, level.peak);
            effectRms += level.rms;
            ++effects;
        }
    // Guards the division below, and catches a list in which the pattern found no effects.
    ASSERT_GT(effects, 0);
    effectRms /= effects;

    for (const char* id : {"BGM_MENU1", "BGM_LEVEL", "BGM_CREDITS"})
    {
        ASSERT_TRUE(files.count(id)) << id << " is not in AudioFileList.xml";
        const Level music = measure(id);
        // This check gives the ones below their meaning: a track that could not be measured has
        // zeros everywhere and would pass all three of them.
        EXPECT_GT(music.rms, 0.0) << id << " is silent or not mono";
        EXPECT_LE(music.peak, loudestEffect) << id << " peaks above every effect";
        EXPECT_LE(music.rms, effectRms) << id << " is louder on average than the effects";
        // Looping plays the first sample after the last: a jump there larger than any step inside is a click.
        EXPECT_LE(music.loopJump, music.largestStep) << id << " clicks where it loops";
    }
}

// Covers every listed file, including those that no screen table names, and then the pictures
// whose layout is fixed by the code that reads them.
TEST(UIContent, ListedTexturesExistInTheLayoutTheirReadersExpect)
{
    std::vector<std::string> problems;
    const std::map<std::string, std::string> listed = ListedTextures(problems);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // vector. It shows the first problem found.
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const auto& [id, path] : listed)
        EXPECT_TRUE(std::filesystem::is_regular_file(Source(path))) << id << ": " << path;

    for (const char* id : {"TEX_WHITE", "TEX_BLACK", "TEX_MV_LOGO", "TEX_TEAMSPLASH", "TEX_MENUCURSOR", "TEX_FONT2",
                           "TEX_FONTMARY", "TEX_FONTZYLA", "TEX_METALBALL2"})
        EXPECT_TRUE(listed.count(id)) << id;
    // The splash states use their pictures before the interleave lists are through: start-up or demand list.
    std::vector<std::string> early, lines;
    // ReadFileLines appends, so after the loop lines holds the entries of both lists.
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
        // Needed besides the remainder check, since a width of 0 would pass both that and the
        // shape check when the height is 0 too.
        EXPECT_GT(size.width, 0) << id;
        EXPECT_EQ(size.width % 93, 0) << id;
        // The cross product compares the cell's shape without rounding. A cell 12 wide and 40 high
        // gives 480 on both sides, one of 24 x 80 gives 960, so a sheet may be drawn at a larger
        // scale. The width divides exactly by 93 if the check above held.
        EXPECT_EQ(size.width / 93 * 40, size.height * 12) << id << ": cells of the glyph quad's 12 x 40 shape";
    }
    const ImageSize cursor = SizeOf(listed.at("TEX_MENUCURSOR"));
    EXPECT_EQ(cursor.width, 640);
    EXPECT_EQ(cursor.height, 640);
}
