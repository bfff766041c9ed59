// The script text files: blocks and names, fields and values, and what each camera keyword builds.
#include "support/TempDir.h"

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/GLUTWindow.h"
#include "flow/story/ClipPlayer.h"
#include "flow/story/ScriptFiles.h"
#include "world/Baka.h"
#include "world/PHYComponent.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

using namespace ZENDAR;

namespace
{
// Holds just the parts of a script entry that the block cases compare. Line numbers are left out,
// so a case need not list them; they have a test of their own.
struct Script
{
    std::string name;
    std::vector<std::string> lines;
};

// Runs the text through the real reader and copies each entry in order, including the unnamed one
// that the table starts with.
std::vector<Script> Read(const std::string& text)
{
    std::istringstream in(text);
    ScriptTable table;
    ReadScriptTable(in, table);
    std::vector<Script> scripts;
    for (const ScriptEntry& entry : table.entries)
        scripts.push_back({entry.name, entry.lines});
    return scripts;
}

// EXPECT_EQ on two vectors compares them element by element and needs this operator. It has to be
// in the same namespace as Script to be found from inside the library.
bool operator==(const Script& a, const Script& b)
{
    return a.name == b.name && a.lines == b.lines;
}

// GoogleTest prints a failed comparison with this. The brackets around each line make spaces at
// its ends visible.
std::ostream& operator<<(std::ostream& out, const Script& s)
{
    out << "{\"" << s.name << "\":";
    for (const std::string& line : s.lines)
        out << " [" << line << "]";
    return out << "}";
}

TEST(ScriptTable, BlocksNamesCommentsAndLineEnds)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::vector<Script> scripts; // after the unnamed entry
    };
    // "Script:" takes positions 0 to 6, so the name starts at 7. With two spaces in front,
    // position 7 is the "t" of "Script", which gives "t:IntroWalk" once the spaces are removed. An
    // empty line ends a block, and so does one holding a single carriage return, because that is
    // dropped first.
    const std::vector<Case> cases = {
        {"two blocks; lines outside a block are ignored",
         "stray line\nScript: Intro Walk\nMove: 1,2,3 | 4,5,6\nIdle: 1\n\nnot in a block\nScript:Other\nIdle: 2",
         {{"IntroWalk", {"Move: 1,2,3 | 4,5,6", "Idle: 1"}}, {"Other", {"Idle: 2"}}}},
        {"the name is read from position 7 whatever stands before it", "  Script: Intro Walk\nIdle: 1\n",
         {{"t:IntroWalk", {"Idle: 1"}}}},
        {"a comment is skipped and keeps the block open; a line of spaces is a line",
         "Script: A\nIdle: 1\nComment: pause here\n   \nIdle: 2\n", {{"A", {"Idle: 1", "   ", "Idle: 2"}}}},
        {"inside a block \"Script:\" is only a line", "Script: A\nScript: B\n\n", {{"A", {"Script: B"}}}},
        {"Windows line ends: one carriage return per line goes", "Script: A\r\nIdle: 1\r\n\r\nScript: B\r\nIdle: 2\r\r\n",
         {{"A", {"Idle: 1"}}, {"B", {"Idle: 2\r"}}}},
        {"a block may be empty and names may repeat", "Script: A\n\nScript: A\nIdle: 3\n", {{"A", {}}, {"A", {"Idle: 3"}}}},
        {"nothing but comments", "Comment: Script: A\n", {}},
    };
    for (const Case& c : cases)
    {
        // Every table begins with the unnamed entry, so it is added here once instead of in each
        // case.
        std::vector<Script> expected = {{"", {}}};
        expected.insert(expected.end(), c.scripts.begin(), c.scripts.end());
        EXPECT_EQ(Read(c.text), expected) << c.what;
    }
}

TEST(ScriptTable, FindsTheFirstEntryOfANameAndKeepsLineNumbers)
{
    std::istringstream in("Script: A\nIdle: 1\n\nScript: A\nIdle: 2\n");
    ScriptTable table;
    ReadScriptTable(in, table);
    ASSERT_NE(table.Find("A"), nullptr);
    EXPECT_EQ(table.Find("A")->lines, std::vector<std::string>{"Idle: 1"});
    EXPECT_EQ(table.Find("A")->lineNumbers, std::vector<int>{2});
    // Names are matched with their case.
    EXPECT_EQ(table.Find("a"), nullptr);
    // The empty name finds the unnamed first entry and not null, so a caller cannot take a null
    // result as the sign of an empty name.
    EXPECT_EQ(table.Find(""), &table.entries.front());
}

TEST(ScriptTable, ReadOnlyFileLoadsAndAMissingOneLeavesOnlyTheEmptyEntry)
{
    TempDir dir;
    const std::string path = dir.Write("ScriptAI1-1.txt", "Script: A\nIdle: 1\n");
    // With read permission alone, a loader that opened the file for writing as well would fail
    // here for a user bound by file modes.
    chmod(path.c_str(), 0444);
    ScriptTable table;
    LoadScriptFile(path, table);
    ASSERT_EQ(table.entries.size(), 2u);
    EXPECT_EQ(table.entries[1].name, "A");

    // The same table is used again on purpose: a failed load must still clear what the first one
    // put there.
    LoadScriptFile(dir.Path() + "/ScriptAI9-9.txt", table);
    ASSERT_EQ(table.entries.size(), 1u); // the previous level's scripts are gone too
    EXPECT_EQ(table.entries[0].name, "");
}

TEST(ScriptFields, CutAtBarsFilteredExceptTheRest)
{
    struct Case
    {
        std::string line, keyword;
        bool keepFirstName;
        std::vector<std::string> fields;
    };
    // Characters are filtered up to the last bar, and the rest is kept as it stands: "1, 2, 3 "
    // becomes "1,2,3", but " 4,5,6" keeps its space. keepFirstName spares the underscore in the
    // first field, though not its spaces. Two bars in a row give an empty field, while nothing
    // after the last bar gives no field.
    const std::vector<Case> cases = {
        {"Move: 1, 2, 3 | 4,5,6", "Move:", false, {"1,2,3", " 4,5,6"}},
        {"Dialog: L1 Intro | 2", "Dialog:", true, {"L1Intro", " 2"}},
        {"Dialog: L1 Intro | 2", "Dialog:", false, {"L1Intro", " 2"}},
        {"MoveLookTarget: My_Obj | 1;2 | 3", "MoveLookTarget:", true, {"My_Obj", "12", " 3"}},
        {"MoveLookTarget: My_Obj | 1;2 | 3", "MoveLookTarget:", false, {"MyObj", "12", " 3"}},
        {"Move: |", "Move:", false, {""}},
        {"Move: a||b|", "Move:", false, {"a", "", "b"}},
        {"Move:", "Move:", false, {}},
        {"Move: x\xc3\xa9y|1", "Move:", false, {"xy", "1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitScriptFields(c.line, c.keyword, c.keepFirstName), c.fields) << c.line;

    for (char c : std::string("azAZ09,.-"))
        EXPECT_FALSE(IsScriptStripChar(c)) << c;
    // Where char is signed, the last two are negative, so the test also covers bytes outside
    // ASCII.
    for (char c : std::string(" \t_;|:+/\x80\xff"))
        EXPECT_TRUE(IsScriptStripChar(c)) << int(c);
}

// The three positions use the numbers 1 to 9 once each, so every parsed value tells which object
// and which axis it came from.
class ScriptPointsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Player::Instance().m_PHYComponent->SetPosition(glm::vec3(1, 2, 3));
        Baka::Instance().m_PHYComponent->SetPosition(glm::vec3(4, 5, 6));
        Camera::Instance().m_Eye = glm::vec3(7, 8, 9);
    }
};

TEST_F(ScriptPointsTest, NumbersAndNamedPositions)
{
    struct Case
    {
        std::vector<std::string> fields;
        bool skipFirst;
        std::vector<float> values;
        std::string bad; // the piece refused, if any
    };
    // A refused piece still gives a 0, so the values after it keep their places: "1,a,3" becomes
    // 1, 0, 3. An empty piece between commas is refused too, but a comma at the end adds nothing.
    // Letters after a number are dropped, so "-1.5e1x" is -15, whereas "nan" and the out-of-range
    // "1e999" are refused.
    const std::vector<Case> cases = {
        {{"1,2,3", " 4,5,6"}, false, {1, 2, 3, 4, 5, 6}, ""},
        {{"1,2,"}, false, {1, 2}, ""},
        {{" -1.5e1x, .5"}, false, {-15, 0.5f}, ""},
        {{"PLAYER", "AI", "CAMERA"}, false, {1, 2, 3, 4, 5, 6, 7, 8, 9}, ""},
        {{"Baka", "1,2,3"}, true, {1, 2, 3}, ""},
        {{"TRAIL"}, false, {4, 5, 6}, ""}, // any field holding "AI"
        {{""}, false, {}, ""},
        {{"1,,3"}, false, {1, 0, 3}, "(empty)"},
        {{"1,a,3"}, false, {1, 0, 3}, "a"},
        {{"nan"}, false, {0}, "nan"},
        {{"1e999"}, false, {0}, "1e999"},
    };
    for (const Case& c : cases)
    {
        // Starts empty for each case, so an empty string afterwards means that no piece was
        // refused.
        std::string bad;
        EXPECT_EQ(ParseScriptPoints(c.fields, c.skipFirst, &bad), c.values) << testing::PrintToString(c.fields);
        EXPECT_EQ(bad, c.bad) << testing::PrintToString(c.fields);
    }
}

// Takes the place of the window's pointer warp, so playing camera scripts does not move a real
// pointer.
void NoWarp(int, int) {}

// Camera scripts built from a small table into the clip player, which they then play.
class CameraScriptTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Kept so that TearDown can put the real function back; the pointer is static and would
        // otherwise stay replaced for later tests.
        saved = GLUTWindow::s_WarpPointer;
        GLUTWindow::s_WarpPointer = NoWarp;
        // Half a second per frame is the basis of the times expected below: a delay of 2 stands at
        // 1.5 after one frame.
        g_DeltaTime = 0.5;
        ClipPlayer::Instance().ResetForLevel();
        Camera& camera = Camera::Instance();
        camera = Camera();
        camera.m_Radius = 5.0f;
        // Called after the radius is set, so that the view is worked out from the new value.
        camera.UpdateView();
        Player::Instance().m_PHYComponent->SetPosition(glm::vec3(1, 2, 3));
    }
    void TearDown() override
    {
        ClipPlayer::Instance().ResetForLevel();
        // The table is shared by all camera scripts, so it is emptied to keep this test's scripts
        // from being found by another.
        CameraScriptTable() = ScriptTable();
        GLUTWindow::s_WarpPointer = saved;
    }

    // The list that building the one-line script "S" leaves.
    ClipList* Build(const std::string& line)
    {
        std::istringstream in("Script: S\n" + line + "\n");
        ReadScriptTable(in, CameraScriptTable());
        // Building a name again appends to its list, so without this reset the clips of an earlier
        // Build would be counted too. The list belongs to the player; take the pointer afresh
        // after every Build.
        ClipPlayer::Instance().ResetForLevel();
        BuildCameraScript("S");
        return ClipPlayer::Instance().FindClipList("S");
    }

    GLUTWindow::WarpFn saved = nullptr;
};

TEST_F(CameraScriptTest, EachKeywordBuildsItsClip)
{
    ClipList* list = Build("Skip: 2");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->m_Clips.size(), 1u);
    auto* skip = dynamic_cast<SkipClip*>(list->m_Clips[0].get());
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(skip->m_GaveBack); // the list played at once, and its skip clip gave the camera straight back

    // A skip of 0 is expected to become a short one of 0.1.
    list = Build("Skip: 0");
    ASSERT_EQ(list->m_Clips.size(), 1u);
    EXPECT_DOUBLE_EQ(dynamic_cast<SkipClip*>(list->m_Clips[0].get())->m_Remaining, 0.1);

    list = Build("Delay: 2");
    EXPECT_TRUE(list->m_Clips.empty());
    EXPECT_FLOAT_EQ(list->m_StartDelay, 1.5f); // the building call counted one frame down
    EXPECT_EQ(ClipPlayer::Instance().m_PendingName, "S");

    // With a single number, Move is expected to build the same waiting clip as Idle.
    for (const char* line : {"Idle: 3", "Move: 3"})
    {
        list = Build(line);
        ASSERT_EQ(list->m_Clips.size(), 1u) << line;
        auto* delay = dynamic_cast<DelayClip*>(list->m_Clips[0].get());
        ASSERT_NE(delay, nullptr) << line;
        EXPECT_DOUBLE_EQ(delay->m_Duration, 3.0) << line;
    }

    // The followed object's name comes first, then the camera's start and end, then the time.
    // PLAYER stands for the position from SetUp, so the path runs from (1,2,3) to (4,5,6). The
    // inner points are kept as offsets: a third of (3,3,3) is (1,1,1).
    list = Build("MoveLookTarget: Baka | PLAYER | 4,5,6 | 4");
    ASSERT_EQ(list->m_Clips.size(), 1u); // Baka is found by its name though it is in no level map
    auto* follow = dynamic_cast<MoveClip*>(list->m_Clips[0].get());
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->m_Followed, &Baka::Instance());
    EXPECT_EQ(follow->m_C0, glm::vec3(1, 2, 3));
    EXPECT_EQ(follow->m_C3, glm::vec3(4, 5, 6));
    EXPECT_EQ(follow->m_CT0, glm::vec3(1, 1, 1)); // straight: inner points at the thirds
    EXPECT_DOUBLE_EQ(follow->m_Duration, 4.0);

    // Four points give a curve. The first offset leads from point one to point two, (3,0,0). The
    // second leads from point three to point four, (0,3,0) minus (3,3,0), which is (-3,0,0).
    list = Build("MoveLookTarget: Baka | 0,0,0 | 3,0,0 | 3,3,0 | 0,3,0 | 2");
    ASSERT_EQ(list->m_Clips.size(), 1u);
    follow = dynamic_cast<MoveClip*>(list->m_Clips[0].get());
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->m_CT0, glm::vec3(3, 0, 0));
    EXPECT_EQ(follow->m_CT1, glm::vec3(-3, 0, 0));

    // Thirteen values: two points to look at, two for the camera, and the time. Both paths are
    // straight, so their offsets are thirds: (3,3,3) gives (1,1,1), and the way from 10 to 13
    // gives (1,0,0).
    list = Build("MoveLookPosition: 0,0,0 | 3,3,3 | 10,0,0 | 13,0,0 | 6");
    ASSERT_EQ(list->m_Clips.size(), 1u);
    auto* look = dynamic_cast<MoveClip*>(list->m_Clips[0].get());
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->m_Followed, nullptr);
    EXPECT_EQ(look->m_LT0, glm::vec3(1, 1, 1));
    EXPECT_EQ(look->m_C0, glm::vec3(10, 0, 0));
    EXPECT_EQ(look->m_CT1, glm::vec3(1, 0, 0));

    // 25 values give the curve form, in 9 fields or in 5: the values decide.
    for (const char* line : {"MoveLookPosition: 0,0,0|1,0,0|2,0,0|3,0,0|0,0,1|0,0,2|0,0,3|0,0,4|5",
                             "MoveLookPosition: 0,0,0,1,0,0,2,0,0,3,0,0|0,0,1,0,0,2|0,0,3|0,0,4|5"})
    {
        // Eight points of three values and the time make 25. The first four points are the look
        // path and the last four the camera path, so m_C0 is the fifth point and m_C3 the eighth.
        // m_LT1 is the fourth point minus the third: 3 - 2 = 1.
        list = Build(line);
        ASSERT_EQ(list->m_Clips.size(), 1u) << line;
        look = dynamic_cast<MoveClip*>(list->m_Clips[0].get());
        ASSERT_NE(look, nullptr) << line;
        EXPECT_EQ(look->m_LT1, glm::vec3(1, 0, 0)) << line;
        EXPECT_EQ(look->m_C0, glm::vec3(0, 0, 1)) << line;
        EXPECT_EQ(look->m_C3, glm::vec3(0, 0, 4)) << line;
        EXPECT_DOUBLE_EQ(look->m_Duration, 5.0) << line;
    }
}

TEST_F(CameraScriptTest, LinesThatDoNotFitBuildNothing)
{
    // Most of these have the wrong number of values: "1,2 | 4,5,6 | 1" has 6 where a straight path
    // needs 7, and the look-position lines have 10 and 14 instead of 13 or 25. "1,a,3" has the
    // right number, but a refused piece rejects the whole line. The others have no usable time, an
    // unknown object or an unknown keyword.
    for (const char* line : {"Move: 1 | 2", "Skip:", "Skip: soon", "MoveLookTarget: Nobody | 1,2,3 | 4,5,6 | 1",
                             "MoveLookTarget: Baka | 1,2,3 | 4,5,6", "MoveLookTarget: Baka | 1,2 | 4,5,6 | 1",
                             "MoveLookTarget: Baka | 1,a,3 | 4,5,6 | 1", "MoveLookPosition: 1,2,3|4,5,6|7,8,9|1",
                             "MoveLookPosition: 1,2,3|4,5,6|7,8,9|1,2,3|4|5", "Walk: 1,2,3"})
    {
        testing::internal::CaptureStdout();
        ClipList* list = Build(line);
        testing::internal::GetCapturedStdout();
        // The list is still made for a known script, only without clips, and an empty list must
        // not take the camera.
        ASSERT_NE(list, nullptr) << line;
        EXPECT_TRUE(list->m_Clips.empty()) << line;
        EXPECT_FALSE(ClipPlayer::Instance().m_CameraTaken) << line;
    }
}

TEST_F(CameraScriptTest, ABadNumberIsReportedWithItsFileAndLine)
{
    // The line has the right 13 values, so the "x" is the one thing that can stop it. It is the
    // third line of the text, the number expected in the message.
    std::istringstream in("Script: S\nIdle: 1\nMoveLookPosition: 0,0,0|1,x,1|2,2,2|3,3,3|4\n");
    ScriptTable& table = CameraScriptTable();
    ReadScriptTable(in, table);
    // The reader gets only a stream and no file name, so the path for the message is set by hand.
    table.path = "ScriptCam1-1.txt";
    testing::internal::CaptureStdout();
    BuildCameraScript("S");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ScriptCam1-1.txt:3"), std::string::npos) << out;
    EXPECT_NE(out.find("\"x\" is not a number"), std::string::npos) << out;
    EXPECT_EQ(ClipPlayer::Instance().FindClipList("S")->m_Clips.size(), 1u); // the good line stands
}

TEST_F(CameraScriptTest, UnknownNamesPlayNothingAndASecondBuildAppends)
{
    std::istringstream in("Script: S\nIdle: 1\nIdle: 2\n");
    ReadScriptTable(in, CameraScriptTable());
    // The empty name does match the table's unnamed entry, yet it must not create a list.
    BuildCameraScript("");
    BuildCameraScript("T");
    EXPECT_TRUE(ClipPlayer::Instance().m_Lists.empty());

    BuildCameraScript("S");
    BuildCameraScript("S");
    // Each build adds the script's two clips, so two builds make four, all in one list under the
    // same name.
    EXPECT_EQ(ClipPlayer::Instance().FindClipList("S")->m_Clips.size(), 4u);
    EXPECT_EQ(ClipPlayer::Instance().m_Lists.size(), 1u);
}
} // namespace
