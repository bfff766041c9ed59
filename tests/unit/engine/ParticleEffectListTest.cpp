// The effect list file: what it reads, how it survives broken files, what it writes, and the list operations.
#include <gtest/gtest.h>

#include "engine/ParticleEffect.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaRegistry.h"
#include "reflection/TypeID.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using GRAPHICS::ParticleEffect;

namespace
{
// Only builds the path and does not look for the file; the "no_such_file.txt" case relies on that.
std::string Fixture(const std::string& name)
{
    return std::string(TOVALINE_FIXTURES_DIR) + "/particles/" + name;
}

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps the line ends as they were written, so comparisons are byte for byte. A
    // file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Leaves the other members at their defaults. Speed serves as a mark that tells effects of the
// same name apart.
ParticleEffect Named(const std::string& name, float speed = 0.0f)
{
    ParticleEffect e;
    e.name = name;
    e.speed = speed;
    return e;
}

std::vector<std::string> Names(const std::vector<ParticleEffect>& effects)
{
    std::vector<std::string> names;
    for (const ParticleEffect& e : effects)
        names.push_back(e.name);
    return names;
}
} // namespace

TEST(ParticleEffectList, ReadsEveryMemberInFileOrder)
{
    std::vector<ParticleEffect> effects;
    // These are assertions that stop the test, since the lines below index into the list.
    ASSERT_TRUE(GRAPHICS::LoadEffectList(Fixture("two_effects.txt"), effects));
    ASSERT_EQ(Names(effects), (std::vector<std::string>{"Sparks", "Smoke"}));
    const ParticleEffect& e = effects[0];
    EXPECT_FLOAT_EQ(e.lifeTimeMin, 0.5f);
    EXPECT_FLOAT_EQ(e.lifeTimeMax, 1.5f);
    EXPECT_EQ(e.emissionMode, 1u);
    EXPECT_EQ(e.emissionAmount, 20u);
    EXPECT_FLOAT_EQ(e.emissionRate, 0.25f);
    EXPECT_EQ(e.emissionCount, 2u);
    EXPECT_EQ(e.maxEmissionCount, 3u);
    EXPECT_EQ(e.spawnMin, glm::vec3(-1, -2, -3));
    EXPECT_EQ(e.spawnMax, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(e.spawnOffset, 0.125f);
    EXPECT_EQ(e.position, glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(e.direction, glm::vec3(0, 1, 0));
    EXPECT_EQ(e.directionMin, glm::vec3(-0.25f));
    EXPECT_EQ(e.directionMax, glm::vec3(0.25f));
    EXPECT_FLOAT_EQ(e.speed, 3.0f);
    EXPECT_FLOAT_EQ(e.speedOffset, 0.75f);
    // -9.81 has no exact float and vectors are compared exactly, so reading has to round to the
    // same float as the literal.
    EXPECT_EQ(e.acceleration, glm::vec3(0, -9.81f, 0));
    EXPECT_EQ(e.colorStart, glm::vec3(1, 0.5f, 0));
    EXPECT_EQ(e.colorEnd, glm::vec3(1, 1, 1));
    EXPECT_EQ(e.colorOffset, glm::vec3(0.1f));
    EXPECT_FLOAT_EQ(e.sizeStart, 0.3f);
    EXPECT_FLOAT_EQ(e.sizeEnd, 0.05f);
    EXPECT_FLOAT_EQ(e.sizeOffset, 0.01f);
    EXPECT_TRUE(e.isLightSource);
    EXPECT_EQ(e.affectorMode1, 1u);
    EXPECT_EQ(e.affectorPosition1, glm::vec3(0, 2, 0));
    EXPECT_FLOAT_EQ(e.affectorStrength1, 4.5f);
    EXPECT_EQ(e.affectorMode2, 2u);
    EXPECT_EQ(e.affectorPosition2, glm::vec3(1, 0, 1));
    EXPECT_FLOAT_EQ(e.affectorStrength2, -2.0f);
    EXPECT_EQ(e.textureName, "TEX_SPARK");
    // One value of the second effect is enough to show that reading resumed at the right line
    // after the first.
    EXPECT_FLOAT_EQ(effects[1].speed, 1.5f);

    // Saved on Windows: the line ends carry a carriage return, which is not part of any value.
    std::vector<ParticleEffect> fromWindows;
    ASSERT_TRUE(GRAPHICS::LoadEffectList(Fixture("crlf.txt"), fromWindows));
    ASSERT_EQ(fromWindows.size(), 1u);
    EXPECT_EQ(fromWindows[0].name, "Sparks");
    EXPECT_EQ(fromWindows[0].textureName, "TEX_SPARK");
}

TEST(ParticleEffectList, RoundTripKeepsEveryValueButTheRunningCount)
{
    std::vector<ParticleEffect> loaded;
    ASSERT_TRUE(GRAPHICS::LoadEffectList(Fixture("two_effects.txt"), loaded));
    loaded[0].lifeTimeMax = 1.0f / 3.0f; // more digits than the file keeps
    loaded[0].sizeEnd = 1e-9f;            // written in exponent form

    TempDir dir;
    const std::string path = dir.Path() + "/particleEffects.txt";
    ASSERT_TRUE(GRAPHICS::SaveEffectList(path, loaded));
    std::vector<ParticleEffect> again;
    ASSERT_TRUE(GRAPHICS::LoadEffectList(path, again));
    ASSERT_EQ(again.size(), loaded.size());

    // The file keeps six significant digits, so 1/3 comes back as 0.333333.
    EXPECT_NEAR(again[0].lifeTimeMax, 0.333333f, 1e-6f);
    EXPECT_FLOAT_EQ(again[0].sizeEnd, 1e-9f);
    // A running system's count is not the effect's: the saved effect starts unspent and emits again.
    EXPECT_EQ(again[0].emissionCount, 0u);
    // The fixture holds a count of 2 and a limit of 3; the limit is part of the effect and is
    // kept.
    EXPECT_EQ(again[0].maxEmissionCount, loaded[0].maxEmissionCount);
    // Everything else comes back as it was: the saved text of the loaded list is the text saved again.
    for (ParticleEffect& e : loaded)
        e.emissionCount = 0;
    // With the two known differences evened out, any other value lost on the way shows up as a
    // difference in the written text.
    loaded[0].lifeTimeMax = again[0].lifeTimeMax;
    EXPECT_EQ(GRAPHICS::EffectListFile::Write(again), GRAPHICS::EffectListFile::Write(loaded));
}

TEST(ParticleEffectList, EmptyListIsTwoLinesAndLoadsEmpty)
{
    TempDir dir;
    const std::string path = dir.Path() + "/particleEffects.txt";
    ASSERT_TRUE(GRAPHICS::SaveEffectList(path, {}));
    EXPECT_EQ(ReadAll(path), "<List>\n</List>\n");
    // Starts with an old entry to show that a good load replaces the list and does not add to it.
    std::vector<ParticleEffect> effects{Named("old")};
    ASSERT_TRUE(GRAPHICS::LoadEffectList(path, effects));
    EXPECT_TRUE(effects.empty());
}

TEST(ParticleEffectList, BrokenFileKeepsTheListLoadedBefore)
{
    struct Case
    {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"truncated.txt", "ends before </List>"},
        {"marker_with_blank.txt", "not an effect list"},
        {"no_such_file.txt", "Failed to open file for loading"},
    };
    for (const Case& c : cases)
    {
        // The list is filled beforehand, so a loader that cleared it before finding the file
        // broken would be caught. The speed shows that the values survive along with the names.
        std::vector<ParticleEffect> effects{Named("kept", 2.0f), Named("also kept")};
        testing::internal::CaptureStdout();
        EXPECT_FALSE(GRAPHICS::LoadEffectList(Fixture(c.file), effects)) << c.file;
        // Ends the capture. gtest allows one capture of stdout at a time, so this has to happen
        // before the next round starts another.
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(c.message), std::string::npos) << c.file << ": " << log;
        EXPECT_EQ(log.find("Particle Effects List Loaded"), std::string::npos) << c.file;
        EXPECT_EQ(Names(effects), (std::vector<std::string>{"kept", "also kept"})) << c.file;
        EXPECT_FLOAT_EQ(effects[0].speed, 2.0f) << c.file;
    }
}

TEST(ParticleEffectList, StrayLineCostsOnlyItsOwnEffectAndIsReported)
{
    std::vector<ParticleEffect> effects;
    testing::internal::CaptureStdout();
    // A skipped effect does not make the load fail: the result is still true, and the loss shows
    // only in the log and in the list.
    ASSERT_TRUE(GRAPHICS::LoadEffectList(Fixture("stray_lines.txt"), effects));
    const std::string log = testing::internal::GetCapturedStdout();

    // The effect with a blank line too many is skipped; the two after the note read exactly as written.
    ASSERT_EQ(Names(effects), (std::vector<std::string>{"Smoke", "Rain"}));
    EXPECT_FLOAT_EQ(effects[0].speed, 1.5f);
    EXPECT_EQ(effects[0].textureName, "TEX_SMOKE");
    EXPECT_FLOAT_EQ(effects[1].speed, 8.0f);
    EXPECT_EQ(effects[1].textureName, "TEX_RAIN");

    EXPECT_NE(log.find("line 2: effect \"Sparks\" has 57 value lines instead of 56"), std::string::npos) << log;
    EXPECT_NE(log.find("line 61: \"leftover note\" stands outside an effect"), std::string::npos) << log;
}

TEST(ParticleEffectList, FailedSaveIsReportedAndLeavesTheOldFile)
{
    TempDir dir;
    const std::string path = dir.Write("particleEffects.txt", "<List>\n</List>\n");
    // A folder that does not exist cannot take the new file.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(GRAPHICS::SaveEffectList(dir.Path() + "/missing/particleEffects.txt", {Named("a")}));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Failed to open file for saving"), std::string::npos);

    // A successful save replaces the old file whole and leaves nothing beside it.
    ASSERT_TRUE(GRAPHICS::SaveEffectList(path, {Named("a")}));
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the file begins with the text.
    EXPECT_EQ(ReadAll(path).rfind("<List>\n<Effect>\na\n", 0), 0u);
    // Counts the folder's entries: one means that no temporary file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(ParticleEffectList, OperationsActOnTheFirstOfEqualNames)
{
    // The speeds 1 and 3 show which twin an operation touched.
    std::vector<ParticleEffect> effects{Named("twin", 1), Named("other", 2), Named("twin", 3)};

    ASSERT_NE(GRAPHICS::FindEffectIn(effects, "twin"), nullptr);
    EXPECT_FLOAT_EQ(GRAPHICS::FindEffectIn(effects, "twin")->speed, 1.0f);
    testing::internal::CaptureStdout();
    // Names are matched with regard to case. A miss gives null and a line on stdout.
    EXPECT_EQ(GRAPHICS::FindEffectIn(effects, "Twin"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Particle Effect \"Twin\" not found!\n");

    // Replaces the first twin where it stands, so index 0 gets speed 9 and index 2 keeps 3. The
    // unknown name after it goes to the end.
    GRAPHICS::AddOrReplaceEffectIn(effects, Named("twin", 9));
    GRAPHICS::AddOrReplaceEffectIn(effects, Named("new", 4));
    ASSERT_EQ(Names(effects), (std::vector<std::string>{"twin", "other", "twin", "new"}));
    EXPECT_FLOAT_EQ(effects[0].speed, 9.0f);
    EXPECT_FLOAT_EQ(effects[2].speed, 3.0f);

    // Removes just the first twin, which leaves the one with speed 3 at index 1. Removing a name
    // that is not there changes nothing.
    GRAPHICS::RemoveEffectFrom(effects, "twin");
    GRAPHICS::RemoveEffectFrom(effects, "none");
    ASSERT_EQ(Names(effects), (std::vector<std::string>{"other", "twin", "new"}));
    EXPECT_FLOAT_EQ(effects[1].speed, 3.0f);
}

TEST(ParticleEffectMeta, ThirtyOneAccessorsFoundByTypeIdOnly)
{
    ParticleEffect::RegisterMeta();
    ParticleEffect::RegisterMeta(); // a second call adds nothing
    const ZENDAR::MetaClass* record =
        ZENDAR::MetaRegistry::Instance().FindByTypeID(ZENDAR::TypeID<ParticleEffect>);
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->m_name, "ParticleEffectMeta");
    // The record's hash is 0; the lookup above goes by the TypeID.
    EXPECT_EQ(record->m_typeHash, 0u);
    ASSERT_EQ(record->m_properties.size(), 31u);
    EXPECT_EQ(record->m_serializedProperties.size(), 31u);
    EXPECT_EQ(record->m_properties.front()->GetName(), "name");
    EXPECT_EQ(record->m_properties[24]->GetName(), "isLightSource");
    EXPECT_EQ(record->m_properties.back()->GetName(), "affectorStrength2");
    // The texture name is read from the effect file but has no accessor, which is why there are 31
    // and not 32.
    EXPECT_EQ(record->FindProperty("textureName"), nullptr);

    ParticleEffect effect;
    const glm::vec3 spawn(1, 2, 3);
    // Values are passed by address, so the variable must have the member's own type, as with the
    // unsigned int for the mode below.
    record->FindProperty("spawnMax")->SetValue(&effect, &spawn);
    EXPECT_EQ(effect.spawnMax, spawn);
    const unsigned int mode = 2;
    record->FindProperty("affectorMode2")->SetValue(&effect, &mode);
    EXPECT_EQ(effect.affectorMode2, 2u);
    // The pointer leads into the effect itself, not to a copy.
    EXPECT_EQ(record->FindProperty("name")->GetValuePtr(&effect), &effect.name);

    // The panel's callbacks take the effect as client data; the name reaches the panel as a C string.
    const float life = 4.0f;
    record->FindProperty("lifeTimeMax")->GetTwSetCallback()(&life, &effect);
    EXPECT_FLOAT_EQ(effect.lifeTimeMax, 4.0f);
    const char* typed = "Typed";
    // The callback gets the address of the value, and for a string the value is a char pointer, so
    // this passes a pointer to a pointer.
    record->FindProperty("name")->GetTwSetCallback()(&typed, &effect);
    EXPECT_EQ(effect.name, "Typed");
}

// A value line that holds no usable number reads as 0 and says so with its line; the effect still loads.
TEST(ParticleEffectList, UnusableNumbersAreReportedAndReadAsZero)
{
    struct Case
    {
        // A vector takes three lines, so the 32 members, twelve of them vectors, fill 32 + 24 = 56
        // lines.
        int valueLine; // 1-based among the 56: 2 lifeTimeMin, 4 emissionMode, 45 isLightSource
        const char* text;
        const char* said; // null: read silently
    };
    // Text after a usable number is ignored without a word, so "0.5 seconds" is read silently.
    // 1e400 is a number but too large for a float, so it is reported.
    const Case cases[] = {
        {2, "0.5 seconds", nullptr},
        {2, "1e400", "is not a finite float"},
        {2, "nan", "is not a finite float"},
        {2, "fast", "is not a number"},
        {4, "-1", nullptr}, // as atoi stored unsigned: the largest value
        {4, "99999999999999999999", "is too large a number"},
        {45, "", "is not a number"},
    };
    for (const Case& c : cases)
    {
        std::string text = "<List>\n<Effect>\nName\n";
        for (int line = 2; line <= 55; ++line)
            text += (line == c.valueLine ? std::string(c.text) : std::string("1")) + "\n";
        text += "TEX_X\n</Effect>\n</List>\n";
        TempDir dir;
        std::vector<ParticleEffect> effects;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(GRAPHICS::LoadEffectList(dir.Write("effects.txt", text), effects)) << c.text;
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_EQ(effects.size(), 1u) << c.text;
        const std::string at = "effects.txt line " + std::to_string(c.valueLine + 2) + ": \"" + c.text + "\" ";
        if (c.said)
        {
            EXPECT_NE(log.find(at + c.said + "; 0 is taken"), std::string::npos) << c.text << ": " << log;
            const bool zero = c.valueLine == 2 ? effects[0].lifeTimeMin == 0.0f
                              : c.valueLine == 4 ? effects[0].emissionMode == 0u
                                                 : !effects[0].isLightSource;
            EXPECT_TRUE(zero) << c.text;
        }
        else
        {
            // Every report contains " is ", so its absence means that none was made.
            EXPECT_EQ(log.find(" is "), std::string::npos) << c.text << ": " << log;
        }
        // The line after lifeTimeMin still reads 1, so a bad value does not shift the ones that
        // follow.
        EXPECT_EQ(effects[0].lifeTimeMax, 1.0f) << c.text;
    }
}
