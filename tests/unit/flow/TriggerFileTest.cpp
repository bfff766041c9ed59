// The trigger text file: its tokens and comments, every label, condition and action filling the triggers the layout
// placed, and a damaged file whose every fault is reported with its file and line while the good lines load.
#include "TriggerFixture.h"

#include "support/SilentSounds.h"

#include "engine/ParticleMgr.h"
#include "engine/ParticleSystem.h"
#include "flow/triggers/TriggerConditions.h"
#include "flow/triggers/TriggerFile.h"
#include "flow/triggers/TriggerOutcomes.h"

#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <typeinfo>

using namespace triggertest;

namespace
{
// Checks the trigger text reader at two levels: the TriggerLine tests call the splitting, comment
// and number functions on single strings, and the TriggerFile tests read whole texts into a small
// level. The reader fills triggers that already exist, so the level is placed before any text is
// read. Results are then taken from the triggers' fields and from the captured output, which
// Reports sorts by line number. The expected line numbers and list positions follow the fixture
// files line for line, so a line inserted there shifts them.
std::string Fixture(const std::string& name)
{
    return std::string(TOVALINE_FIXTURES_DIR) + "/triggers/" + name;
}


// The lines of the output that report on a line of the file, by line number.
std::map<unsigned, std::vector<std::string>> Reports(const std::string& output, const std::string& file)
{
    // Several reports on one line stay in the order they were printed, so front() is the first of
    // them.
    std::map<unsigned, std::vector<std::string>> byLine;
    std::istringstream in(output);
    std::string line;
    const std::string prefix = file + ":";
    // Output that does not begin with the file's name and a colon, such as the "fileName:"
    // heading, is passed over.
    while (std::getline(in, line))
        if (line.compare(0, prefix.size(), prefix) == 0)
        {
            // std::stoul stops at the first character that is no digit: "Broken.txt:8: "soon" is
            // not a number" gives 8. The message is what follows the first colon and space, so a
            // later one, as in "Particle: needs 2 arguments", stays in the text.
            const unsigned number = static_cast<unsigned>(std::stoul(line.substr(prefix.size())));
            byLine[number].push_back(line.substr(line.find(": ") + 2));
        }
    return byLine;
}

// Gives null for an object of another class, so comparing with nullptr tests the class. Conditions
// and outcomes have separate base classes, hence the two overloads.
template <typename T>
T* As(ICondition* condition)
{
    return dynamic_cast<T*>(condition);
}
template <typename T>
T* As(IOutcome* outcome)
{
    return dynamic_cast<T*>(outcome);
}

// Places the things the fixture files name: two triggers, a prop, an interactable, a sound and a
// particle effect. A name outside this set is reported as unknown, which the tests of damaged
// lines depend on, so adding one here can silence an expected report.
class TriggerFile : public TriggerLevel
{
protected:
    void SetUp() override
    {
        TriggerLevel::SetUp();
        m_Sounds = std::make_unique<flowtest::SilentSounds>(std::vector<std::string>{"SFX_CHECKPOINT"});
        GRAPHICS::ParticleEffect stars;
        // The range of -9 to 9 matches no trigger's box, so a particle's spawn range shows whether
        // it came from the effect or from the trigger.
        stars.name = "Stars";
        stars.spawnMin = glm::vec3(-9.0f);
        stars.spawnMax = glm::vec3(9.0f);
        ParticleMgr::GetInstance()->AddOrReplaceEffect(stars);
        // The size differs on each axis, so a mixed-up axis shows in the half sizes (1, 2, 3)
        // expected later.
        m_Pad = AddTrigger("Pad", glm::vec3(1.0f, 0.0f, 2.0f), glm::vec3(2.0f, 4.0f, 6.0f));
        m_Exit = AddTrigger("Exit", glm::vec3(0.0f, 0.0f, -10.0f));
        AddProp("Gate", glm::vec3(5.0f, 0.0f, 0.0f));
        AddInteractable("Crate", glm::vec3(-5.0f, 0.0f, 0.0f));
    }
    // Undoes SetUp backwards: the particle systems go before the effect they were made from, and
    // both go before the level itself.
    void TearDown() override
    {
        ParticleMgr::GetInstance()->destroyAllParticleSystem();
        ParticleMgr::GetInstance()->RemoveEffect("Stars");
        m_Sounds.reset();
        TriggerLevel::TearDown();
    }

    std::unique_ptr<flowtest::SilentSounds> m_Sounds;
    // These point at triggers placed through AddTrigger; this class does not delete them.
    Trigger* m_Pad = nullptr;
    Trigger* m_Exit = nullptr;
};

TEST(TriggerLine, TokensAreRunsBetweenBlanksCommasAndTabs)
{
    // A run of separators counts as one and leaves no empty token, so ",1 ,, 2" holds just "1" and
    // "2", and a trailing newline is dropped too. A colon does not separate: "Trigger:Door" stays
    // one token and so cannot match the label "Trigger:".
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}},
        {"  \t , ", {}},
        {"Action: Teleport 1,2,3", {"Action:", "Teleport", "1", "2", "3"}},
        {"Action: Teleport 1 2 3", {"Action:", "Teleport", "1", "2", "3"}},
        {",,Action:\tTeleport ,1 ,, 2,3,\n", {"Action:", "Teleport", "1", "2", "3"}},
        {"Trigger:Door", {"Trigger:Door"}},
        {"a;b c", {"a;b", "c"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitTriggerLine(c.first), c.second) << '"' << c.first << '"';
}

TEST(TriggerLine, AFirstTokenSortingAtOrBeforeTwoSlashesIsAComment)
{
    // Only the first two characters count, by character code. '#', '-' and '*' come before '/'
    // (0x2F), so they start a comment, while '0' (0x30) comes just after it, so "/0" does not.
    // "//note" is a comment although the whole string sorts after "//". "\x80" must compare as an
    // unsigned byte; as a negative char it would sort first and turn into a comment.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"//", true},         {"//note", true},  {"/", true},     {"/*", true},      {"/!", true},
        {"#", true},          {"#Trigger:", true}, {"-", true},   {"--", true},      {"*", true},
        {"!", true},          {"(", true},       {"\"x\"", true}, {"/a", false},     {"/0", false},
        {"/Delay:", false},   {"0", false},      {"Trigger:", false}, {"\x80", false}, {"a//", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsTriggerComment(c.first), c.second) << '"' << c.first << '"';
}

TEST(TriggerLine, NumbersAndFlagsReadAsTheStandardReadersDo)
{
    // The number at the front is used and the rest ignored, so "1.5sec" gives 1.5; text with no
    // number at the front gives 0.
    EXPECT_EQ(ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(ParseFloat("1.5sec"), 1.5f);
    EXPECT_EQ(ParseFloat("soon"), 0.0f);
    EXPECT_EQ(ParseFloat("-2e1"), -20.0f);
    EXPECT_EQ(ParseInt("12px"), 12);
    EXPECT_EQ(ParseInt("x"), 0);
    // Too large for an int, so it stops at INT_MAX instead of wrapping round.
    EXPECT_EQ(ParseInt("99999999999"), INT_MAX);
    EXPECT_TRUE(ParseBool("true"));
    EXPECT_FALSE(ParseBool("false"));
    // Only the exact lower-case words are known. Anything else reads as false and is reported, so
    // a capital letter turns a wanted true into false.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ParseBool("True"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unknown boolean input: \"True\"\n");
}

TEST_F(TriggerFile, EveryLabelConditionAndActionFillsItsTrigger)
{
    const std::string path = Fixture("EveryLine.txt");
    const std::string out = Output([&] { EXPECT_TRUE(LoadTriggerFile(path)); });
    // Without a window no texture loads; every other name of the file is known.
    std::map<unsigned, std::vector<std::string>> reports = Reports(out, path);
    for (const auto& entry : reports)
        for (const std::string& message : entry.second)
            EXPECT_NE(message.find("unknown texture"), std::string::npos) << entry.first << ": " << message;
    // The two lines are those with TEX_CHECKER and TEX_BAKA. An unknown texture does not drop its
    // line: both outcomes are checked further down.
    EXPECT_EQ(reports.size(), 2u);

    EXPECT_EQ(m_Pad->m_Delay, 0.5f);
    EXPECT_FALSE(m_Pad->m_IsLooping);
    ASSERT_NE(m_Pad->m_Particle, nullptr);
    // Half of Pad's size of (2, 4, 6) to each side of its centre replaces the effect's own range.
    // Exit's particle keeps -9, so both choices are covered, and Pad's change must not reach the
    // shared effect.
    EXPECT_EQ(m_Pad->m_Particle->m_effect.spawnMin, glm::vec3(-1.0f, -2.0f, -3.0f));
    EXPECT_EQ(m_Pad->m_Particle->m_effect.spawnMax, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(m_Pad->m_Particle->m_position, m_Pad->m_PHYComponent->m_Position);
    EXPECT_TRUE(m_Pad->m_Particle->m_isActive);

    const std::vector<ICondition*>& c = m_Pad->m_Conditions;
    // Conditions keep the order of the file, and the checks below index into them, so a wrong
    // count has to end the test here.
    ASSERT_EQ(c.size(), 6u);
    EXPECT_NE(As<LevelLoadedTriggerCondition>(c[0]), nullptr);
    EXPECT_NE(As<LevelStartedCondition>(c[1]), nullptr);
    EXPECT_NE(As<PlayerCollidesWithTriggerCondition>(c[2]), nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c[i]->GetName(), "Pad") << i;
    ASSERT_NE(As<InteractableCollidesWithTriggerCondition>(c[3]), nullptr);
    EXPECT_EQ(c[3]->GetName(), "Pad");
    EXPECT_EQ(As<InteractableCollidesWithTriggerCondition>(c[3])->m_InteractableName, "Crate");
    auto* prop = As<PropCollidesWithTriggerCondition>(c[4]);
    ASSERT_NE(prop, nullptr);
    // This class and the "apart" one keep the trigger in m_TriggerName and leave the base name
    // empty, whereas the four before carry it as their name.
    EXPECT_EQ(prop->GetName(), "");
    EXPECT_EQ(prop->m_TriggerName, "Pad");
    EXPECT_EQ(prop->m_PropName, "Gate");
    auto* apart = As<InteractableUncollidesWithTriggerCondition>(c[5]);
    ASSERT_NE(apart, nullptr);
    EXPECT_EQ(apart->GetName(), "");
    EXPECT_EQ(apart->m_TriggerName, "Pad");
    EXPECT_EQ(apart->m_InteractableName, "Crate");

    const std::vector<IOutcome*>& o = m_Pad->m_Outcomes;
    ASSERT_EQ(o.size(), 20u);
    // A name is the keyword, followed for some kinds by the first argument: PlaySFX with
    // SFX_CHECKPOINT gives "PlaySFXSFX_CHECKPOINT", so the doubled SFX is intended. SetTransition
    // and others keep the keyword alone.
    const std::vector<std::string> names = {
        "GoToLevel1-2",  "MoveGate",      "ReturnAbility", "Teleport",         "ToggleJournal",
        "SaveCheckPoint", "EmitParticleStars", "PlaySFXSFX_CHECKPOINT", "StopSFXSFX_CHECKPOINT", "SetTextureGate",
        "KillPlayer",    "SetTransition", "PlacePlayerAtExit", "ShowHint",     "HideHint",
        "ShowBaka",      "HideBaka",      "ShowCrosshair", "HideCrosshair",    "TogglePlayerInput"};
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(o[i]->m_Name, names[i]) << i;

    EXPECT_EQ(As<EndOfLevelOutcome>(o[0])->m_LevelName, "1-2");
    // The line gives prop name, wait, speed, x, y, z. Wait and speed differ, so swapping them
    // would be noticed.
    const auto* move = As<MovePropOutcome>(o[1]);
    EXPECT_EQ(move->m_PropName, "Gate");
    EXPECT_EQ(move->m_Wait, 1.5f);
    EXPECT_EQ(move->m_Speed, 2.0f);
    EXPECT_EQ(move->m_Target, glm::vec3(0.0f, 3.0f, 0.0f));
    EXPECT_NE(As<ResetPlayerAbilityOutcome>(o[2]), nullptr);
    EXPECT_EQ(As<TeleportOutcome>(o[3])->m_Position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_NE(As<JournalOutcome>(o[4]), nullptr);
    EXPECT_EQ(As<SaveCheckpointOutcome>(o[5])->m_Position, glm::vec3(1.0f, 0.0f, 2.0f));
    // The outcome also stores the name of the trigger whose block it stands in, next to the
    // effect's name.
    EXPECT_EQ(As<EmitParticleOutcome>(o[6])->m_TriggerName, "Pad");
    EXPECT_EQ(As<EmitParticleOutcome>(o[6])->m_EffectName, "Stars");
    // The text's order (sound, volume, loop) and (name, seconds, fade type) lands in the right fields.
    const auto* play = As<PlaySFXOutcome>(o[7]);
    EXPECT_EQ(play->m_SoundID, "SFX_CHECKPOINT");
    EXPECT_EQ(play->m_Volume, 0.8f);
    EXPECT_TRUE(play->m_Loop);
    EXPECT_EQ(As<StopSFXOutcome>(o[8])->m_SoundID, "SFX_CHECKPOINT");
    EXPECT_EQ(As<SetTextureOutcome>(o[9])->m_PropName, "Gate");
    EXPECT_EQ(As<SetTextureOutcome>(o[9])->m_TextureID, "TEX_CHECKER");
    EXPECT_NE(As<KillPlayerOutcome>(o[10]), nullptr);
    const auto* fade = As<SetTransitionOutcome>(o[11]);
    EXPECT_EQ(fade->m_TransitionName, "Curtain");
    EXPECT_EQ(fade->m_Seconds, 2.5f);
    EXPECT_EQ(fade->m_FadeType, "FadeIn");
    EXPECT_EQ(As<PlacePlayerOutcome>(o[12])->m_TargetTriggerName, "Exit");
    const auto* show = As<ShowOutcome>(o[13]);
    EXPECT_EQ(show->m_OverlayName, "Hint");
    EXPECT_EQ(show->m_TextureID, "TEX_BAKA");
    EXPECT_EQ(show->m_Seconds, 1.5f);
    EXPECT_EQ(show->m_X, 320);
    EXPECT_EQ(show->m_Y, 240);
    EXPECT_EQ(As<HideOutcome>(o[14])->m_OverlayName, "Hint");
    EXPECT_NE(As<ShowBaka>(o[15]), nullptr);
    EXPECT_NE(As<HideBaka>(o[16]), nullptr);
    EXPECT_NE(As<ShowCrosshair>(o[17]), nullptr);
    EXPECT_NE(As<HideCrosshair>(o[18]), nullptr);
    EXPECT_FALSE(As<TogglePlayerInput>(o[19])->m_Enabled);

    // Exit takes the choices Pad did not: it loops, its particle keeps the effect's range, its
    // sound plays once and its transition fades out.
    EXPECT_TRUE(m_Exit->m_IsLooping);
    EXPECT_EQ(m_Exit->m_Delay, 1.0f);
    ASSERT_NE(m_Exit->m_Particle, nullptr);
    EXPECT_EQ(m_Exit->m_Particle->m_effect.spawnMin, glm::vec3(-9.0f));
    ASSERT_EQ(m_Exit->m_Conditions.size(), 1u);
    ASSERT_EQ(m_Exit->m_Outcomes.size(), 2u);
    const auto* once = As<PlaySFXOutcome>(m_Exit->m_Outcomes[0]);
    EXPECT_EQ(once->m_Volume, 1.0f);
    EXPECT_FALSE(once->m_Loop);
    EXPECT_EQ(As<SetTransitionOutcome>(m_Exit->m_Outcomes[1])->m_FadeType, "FadeOut");
}

TEST_F(TriggerFile, EveryFaultIsReportedWithItsLineAndTheGoodLinesLoad)
{
    const std::string path = Fixture("Broken.txt");
    // Loading still returns true with a fault on nearly every line; false is kept for a file that
    // cannot be read at all.
    const std::string out = Output([&] { EXPECT_TRUE(LoadTriggerFile(path)); });
    const std::map<unsigned, std::vector<std::string>> reports = Reports(out, path);

    const std::vector<std::pair<unsigned, std::string>> expected = {
        {2, "no trigger for this line"},
        {3, "\"Nowhere\" not found!"},
        {4, "no trigger for this line"},
        {6, "UNKNOWN LABEL: \"Trigger:Pad\""},
        {7, "UNKNOWN LABEL: \"/Delay:\""},
        {8, "\"soon\" is not a number"},
        {9, "\"1.5s\" is read as the number 1.5"},
        {10, "Particle: needs 2 arguments"},
        {11, "Unknown boolean input: \"True\""},
        {12, "Condition: needs 1 argument"},
        {13, "UNKNOWN CONDITION: \"Touching\""},
        {14, "CollidedWithProp needs 1 argument (prop name)"},
        {15, "unknown prop \"Ghost\""},
        {16, "UNKNOWN ACTION: \"Dance\""},
        {17, "Move needs 6 arguments (prop name, wait, speed, x, y, z)"},
        {18, "\"fast\" is not a number"},
        {19, "\"x\" is not a number"},
        {20, "\"left\" is not a whole number"},
        {21, "unknown sound \"SFX_NONE\""},
        {22, "Unknown fade type input: \"Sideways\""},
        {23, "unknown level \"9-9\""},
        {24, "Unknown boolean input: \"yes\""},
        {25, "unknown particle effect \"NoSuchEffect\""},
        {26, "unknown trigger \"Nowhere\""},
        {27, "\"1e99\" is not a number"},
        {28, "Trigger: needs 1 argument (trigger name)"},
        {29, "no trigger for this line"},
    };
    // Comparing the two sets of line numbers catches a report on a good line as well as a fault
    // that goes unreported.
    std::set<unsigned> reported;
    for (const auto& entry : reports)
        reported.insert(entry.first);
    std::set<unsigned> expectedLines;
    for (const auto& e : expected)
    {
        expectedLines.insert(e.first);
        const auto it = reports.find(e.first);
        // The iterator is used on the next line, so a missing report must stop the test. Only the
        // first message of a line is compared.
        ASSERT_NE(it, reports.end()) << "line " << e.first << " is not reported";
        EXPECT_NE(it->second.front().find(e.second), std::string::npos) << e.first << ": " << it->second.front();
    }
    EXPECT_EQ(reported, expectedLines);

    // The good lines reached Pad: the delay read from "1.5s", the particle with its own spawn range, and what names
    // an unknown thing is kept (it does nothing while the name stays unknown).
    EXPECT_EQ(m_Pad->m_Delay, 1.5f);
    ASSERT_NE(m_Pad->m_Particle, nullptr);
    EXPECT_EQ(m_Pad->m_Particle->m_effect.spawnMin, glm::vec3(-9.0f));
    // Of the faulty condition lines only the one naming "Ghost" is kept; a missing argument or an
    // unknown keyword adds nothing.
    ASSERT_EQ(m_Pad->m_Conditions.size(), 1u);
    EXPECT_EQ(As<PropCollidesWithTriggerCondition>(m_Pad->m_Conditions[0])->m_PropName, "Ghost");
    std::vector<std::string> kinds;
    for (IOutcome* outcome : m_Pad->m_Outcomes)
        kinds.push_back(outcome->m_Name);
    EXPECT_EQ(kinds, (std::vector<std::string>{"PlaySFXSFX_NONE", "SetTransition", "GoToLevel9-9", "TogglePlayerInput",
                                               "EmitParticleNoSuchEffect", "PlacePlayerAtNowhere"}));
    // The flag was "yes", which is reported and then read as false.
    EXPECT_FALSE(As<TogglePlayerInput>(m_Pad->m_Outcomes[3])->m_Enabled);
    EXPECT_TRUE(m_Exit->m_Outcomes.empty());
}

TEST_F(TriggerFile, TriggerLabelsSetTheLoopFlagAndBlocksOfOneTriggerAccumulate)
{
    // Both triggers start inactive, and Exit starts looping, so that each change a label makes, or
    // does not make, can be seen.
    m_Pad->m_IsActive = false;
    m_Exit->m_IsActive = false;
    m_Exit->m_IsLooping = true;
    // Pad's block is opened twice with Exit's between them. One line ends in "\r\n" and the last
    // has no line end at all; both must read like the others, and the empty output shows that no
    // stray '\r' stuck to a name.
    const std::string text = "TriggerLoop: Pad\n"
                             "Condition: CollidedWithPlayer\n"
                             "Trigger: Exit\n"
                             "Action: KillPlayer\n"
                             "TriggerLoop: Pad\n"
                             "Action: ShowBaka\r\n"
                             "Action: HideBaka";
    const std::string out = Output([&] { ParseTriggerText(text, "inline.txt"); });
    EXPECT_EQ(out, "");
    EXPECT_TRUE(m_Pad->m_IsActive);
    EXPECT_TRUE(m_Pad->m_IsLooping);
    // "Trigger:" does not wake a spent trigger.
    EXPECT_FALSE(m_Exit->m_IsActive);
    EXPECT_FALSE(m_Exit->m_IsLooping);
    // The condition comes from Pad's first block and the two outcomes from its second, so opening
    // a trigger again clears nothing.
    EXPECT_EQ(m_Pad->m_Conditions.size(), 1u);
    ASSERT_EQ(m_Pad->m_Outcomes.size(), 2u);
    EXPECT_EQ(m_Pad->m_Outcomes[1]->m_Name, "HideBaka");
    EXPECT_EQ(m_Exit->m_Outcomes.size(), 1u);
}

TEST_F(TriggerFile, MissingEmptyAndCommentOnlyFilesFillNothing)
{
    TempDir dir;
    // A file with nothing in it has lost its level's triggers and says so; one of comments is a choice.
    struct File
    {
        const char* name;
        const char* text;
        // Whether the load must report the file as empty.
        bool empty;
    };
    // "blank.txt" holds bytes but only line ends, so it counts as empty. "comments.txt" fills no
    // trigger either, yet nothing is said about it.
    for (const File& file : {File{"empty.txt", "", true}, File{"comments.txt", "// nothing\n# here\n\n", false},
                             File{"blank.txt", "\r\n\r\n", true}})
    {
        const std::string path = dir.Write(file.name, file.text);
        // An empty file is still a file that was read, so the load returns true.
        const std::string out = Output([&] { EXPECT_TRUE(LoadTriggerFile(path)); });
        const std::string said = file.empty ? path + ": the file is empty; the level has no triggers\n" : "";
        // The whole output is compared, so the three newlines and the heading before the message
        // are fixed as well.
        EXPECT_EQ(out, "\n\n\nfileName: \"" + path + "\"\n" + said) << file.name;
    }
    // Nothing there, a folder, and a named pipe no one writes to (which must not hold the load).
    const std::string pipe = dir.Path() + "/pipe.txt";
    // A plain open for reading waits on a pipe until someone opens it for writing, so without
    // special care the load would never return. Mode 0600 lets the owner read, so the refusal is
    // not a matter of permissions.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // On Linux a folder can be opened for reading and fails only when it is read, so a successful
    // open alone proves nothing.
    std::filesystem::create_directories(dir.Path() + "/folder.txt");
    for (const std::string& unusable : {dir.Path() + "/none.txt", dir.Path() + "/folder.txt", pipe})
    {
        const std::string out = Output([&] { EXPECT_FALSE(LoadTriggerFile(unusable)); });
        EXPECT_NE(out.find("Failed to open file for reading"), std::string::npos) << unusable;
    }
    // None of the six attempts, readable or not, may have touched a trigger.
    EXPECT_TRUE(m_Pad->m_Conditions.empty());
    EXPECT_TRUE(m_Pad->m_Outcomes.empty());
}

} // namespace
