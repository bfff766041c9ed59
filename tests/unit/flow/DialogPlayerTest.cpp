// The dialog database and player: lines timed, chained, placed and in their speakers' fonts, from hand-made
// records and from what the converter writes.
#include "support/StoryTestSupport.h"
#include "support/TempDir.h"

#include "engine/TextRenderer.h"
#include "flow/story/DialogDatabase.h"
#include "flow/story/DialogPlayer.h"
#include "flow/story/LevelDialogAndScripts.h"
#include "flow/story/ScriptFiles.h"
#include "world/Baka.h"
#include "world/GameObjMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace ZENDAR;

namespace
{
// What reached the text areas: one record per change, with the frame it came in and the area's font then.
struct Shown
{
    int frame;
    unsigned int area;
    std::string text;
    int font;
};

bool operator==(const Shown& a, const Shown& b)
{
    return a.frame == b.frame && a.area == b.area && a.text == b.text && a.font == b.font;
}

std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << "{frame " << s.frame << ", area " << s.area << ", \"" << s.text << "\", font " << s.font << "}";
}

std::vector<Shown> g_Shown;
int g_Frame = 0;

void RecordAreaText(unsigned int area, const std::string& text)
{
    DialogTextBoxes& boxes = DialogTextBoxes::Instance();
    g_Shown.push_back({g_Frame, area, text, area == 1 ? boxes.m_first.m_fontIndex : boxes.m_second.m_fontIndex});
}

DialogData Line(const std::string& text, const std::string& next, unsigned int area, float time, float delay = 0.0f,
                unsigned int font = 0)
{
    return DialogData{text, next, area, time, delay, font};
}

// The dialog document of these lines, in the game's own map form.
std::string DialogXml(const std::map<std::string, DialogData>& lines)
{
    TiXmlDocument document;
    TiXmlElement* root = new TiXmlElement("DialogConfig");
    document.LinkEndChild(root);
    WriteMapToXML(root, lines);
    TiXmlPrinter printer;
    document.Accept(&printer);
    return printer.CStr();
}

std::string ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(TOVALINE_FIXTURES_DIR) + "/story/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DialogPlayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        DialogData::RegisterMeta();
        saved = DialogPlayer::s_SetAreaText;
        DialogPlayer::s_SetAreaText = RecordAreaText;
        DialogPlayer::Instance().Stop();
        DialogDatabase::Instance().m_Dialogs.clear();
        DialogTextBoxes::Instance().m_first.m_fontIndex = 0;
        DialogTextBoxes::Instance().m_second.m_fontIndex = 0;
        g_Shown.clear();
        g_Frame = 0;
    }
    void TearDown() override
    {
        DialogPlayer::Instance().Stop();
        DialogPlayer::s_SetAreaText = saved;
        DialogDatabase::Instance().m_Dialogs.clear();
    }

    static void Load(const std::map<std::string, DialogData>& lines)
    {
        ASSERT_TRUE(DialogDatabase::Instance().LoadText(DialogXml(lines)));
    }

    // Plays frames of dt until the player stops (or the frame limit), recording from frame 1 on.
    static int PlayOut(double dt, int limit = 100)
    {
        DialogPlayer& player = DialogPlayer::Instance();
        while (player.IsPlaying() && g_Frame < limit)
        {
            ++g_Frame;
            player.Update(dt);
        }
        return g_Frame;
    }

    DialogPlayer::AreaTextFn saved = nullptr;
};

TEST_F(DialogPlayerTest, ConvertedExchangePlaysLineByLineInItsAreasAndFonts)
{
    TempDir dir;
    dir.Write("Dialog1-1.txt", ReadFixture("Dialog1-1.txt"));
    ASSERT_TRUE(storytest::RunQuillet(dir.Path(), "Dialog1-1.txt"));
    ASSERT_TRUE(DialogDatabase::Instance().LoadFile(dir.Path() + "/Dialog1-1.xml"));
    EXPECT_NE(DialogDatabase::Instance().Find("EMPTY_DIALOG_1CLEAR"), nullptr);

    DialogPlayer& player = DialogPlayer::Instance();
    player.PlayLine("Dialog1-11_1");
    ASSERT_TRUE(player.IsPlaying());
    g_Shown.clear();
    // One state step per frame; the timer runs on across lines, so a line's display time counts from where the
    // chain's schedule put it (frames of 0.25 s are exact in binary).
    EXPECT_EQ(PlayOut(0.25), 12);
    const std::vector<Shown> expected = {
        {1, 1, "Where am I?", 2},        // the heroine, on area 1
        {3, 2, "Somewhere safe ", 1},    // Mary answers on area 2 two frames later; the first line stays
        {5, 1, "", 0},                   // 1 s after the exchange began both clear, area 1 first
        {7, 2, "", 0},
        {9, 1, "Follow the lights ", 0}, // the next group, in the plain font
        {11, 1, "", 0},                  // its clearing line; the end mark ends the chain
        {12, 1, "", 0},                  // the stop clears both areas
        {12, 2, "", 0},
    };
    EXPECT_EQ(g_Shown, expected);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(DialogPlayerTest, DelaysAndDisplayTimesAreCountedInFrames)
{
    Load({{"A", Line("First", "B", 1, 1.0f, 0.5f, 1)}, {"B", Line("Second", "", 2, 0.0f, 0.0f, 3)}});
    DialogPlayer& player = DialogPlayer::Instance();
    player.PlayLine("A");
    g_Shown.clear();
    PlayOut(0.25);
    const std::vector<Shown> expected = {
        {2, 1, "First", 2},  // after its half-second delay
        {7, 2, "Second", 0}, // a font of 3 is the plain font
        {8, 1, "", 2}, // the stop empties the areas and leaves their fonts
        {8, 2, "", 0},
    };
    EXPECT_EQ(g_Shown, expected);

    // A line of delay 0 shows in the first frame the player is ticked.
    player.PlayLine("B");
    g_Shown.clear();
    g_Frame = 0;
    ++g_Frame;
    player.Update(0.0);
    ASSERT_FALSE(g_Shown.empty());
    EXPECT_EQ(g_Shown.front(), (Shown{1, 2, "Second", 0}));
}

TEST_F(DialogPlayerTest, ANewLineClearsBothAreasAndStartsItsChainFromItsDelay)
{
    Load({{"A", Line("Long", "", 1, 10.0f)}, {"B", Line("Other", "", 2, 1.0f, 0.5f)}});
    DialogPlayer& player = DialogPlayer::Instance();
    player.PlayLine("A");
    PlayOut(0.25, 3);
    g_Shown.clear();
    player.PlayLine("B");
    EXPECT_EQ(g_Shown, (std::vector<Shown>{{3, 1, "", 0}, {3, 2, "", 0}}));
    EXPECT_EQ(player.m_State, &DialogPlayer::WaitDelay);
    EXPECT_EQ(player.m_Timer, 0.0);
}

TEST_F(DialogPlayerTest, MissingLinesAreReportedOnceAndStopThePlayer)
{
    Load({{"A", Line("Hello", "GONE", 1, 0.5f)}, {"C", Line("Nowhere", "", 3, 0.0f)}});
    DialogPlayer& player = DialogPlayer::Instance();

    testing::internal::CaptureStdout();
    player.PlayLine("NOPE");
    PlayOut(0.25);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(player.IsPlaying()); // the guide is never held waiting for it
    EXPECT_NE(out.find("\"NOPE\""), std::string::npos) << out;
    EXPECT_EQ(out.find("NOPE"), out.rfind("NOPE")) << out;

    testing::internal::CaptureStdout();
    player.PlayLine("A");
    EXPECT_LT(PlayOut(0.25), 10);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("\"GONE\""), std::string::npos) << out;
    EXPECT_FALSE(player.IsPlaying());

    // An area other than 1 and 2 shows nothing, and the chain still ends.
    g_Shown.clear();
    player.PlayLine("C");
    PlayOut(0.25);
    for (const Shown& s : g_Shown)
        EXPECT_EQ(s.text, "") << s;
}

TEST_F(DialogPlayerTest, FilesThatDoNotLoadAreReportedAndChangeNothing)
{
    Load({{"KEPT", Line("Still here", "", 1, 1.0f)}});
    TempDir dir;
    const std::string broken = dir.Write("DialogBroken.xml", "<DialogConfig><PAIR>");
    for (const std::string& path : {dir.Path() + "/Dialog9-9.xml", broken})
    {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(DialogDatabase::Instance().LoadFile(path));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(path), std::string::npos) << out;
    }
    EXPECT_FALSE(DialogDatabase::Instance().LoadFile(""));
    EXPECT_EQ(DialogDatabase::Instance().m_Dialogs.size(), 1u);
    EXPECT_NE(DialogDatabase::Instance().Find("KEPT"), nullptr);

    // A later file adds its lines and replaces those of the same key.
    Load({{"KEPT", Line("Replaced", "", 2, 1.0f)}, {"NEW", Line("New", "", 1, 1.0f)}});
    EXPECT_EQ(DialogDatabase::Instance().Find("KEPT")->text, "Replaced");
    EXPECT_EQ(DialogDatabase::Instance().m_Dialogs.size(), 2u);
}

TEST(DialogPlacement, VisibleTextIsCentredAndKeptInTheWindow)
{
    struct Case
    {
        size_t characters;
        int width, x;
    };
    // x is where the leading blank goes: the visible text starts 12 pixels later.
    const std::vector<Case> cases = {
        {10, 1280, 568},  // visible from 580 to 700, centred on 640
        {1, 1281, 622},   // odd widths round down
        {106, 1280, -8},  // just fits: visible from 4 to 1276
        {200, 1280, -12}, // wider than the window: it starts at the left edge
        {1000000000000ull, 1280, -12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextRenderer::DialogLineX(c.characters, c.width), c.x) << c.characters << " in " << c.width;

    EXPECT_EQ(DialogPlayer::FontIndexOf(1), 2); // the heroine: TEX_FONTZYLA
    EXPECT_EQ(DialogPlayer::FontIndexOf(2), 1); // Mary: TEX_FONTMARY
    EXPECT_EQ(DialogPlayer::FontIndexOf(0), 0);
    EXPECT_EQ(DialogPlayer::FontIndexOf(3), 0);
}

TEST(DialogPlacement, WrappingCutsAtBlanksAndCutsOnlyWordsLongerThanARow)
{
    struct Case
    {
        const char* name;
        std::string line;
        size_t width;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"a line that fits stays as it is", " Who is there?  ", 16, {" Who is there?  "}},
        {"at the last blank that fits", "one two three four", 10, {"one two", "three four"}},
        {"a blank right at the width", "abc defg hij", 8, {"abc defg", "hij"}},
        {"blanks at a cut are dropped", "one    two   three", 7, {"one", "two", "three"}},
        {"a word longer than a row is cut", "a abcdefghijkl b", 5, {"a", "abcde", "fghij", "kl b"}},
        {"one character a row", "ab c", 1, {"a", "b", "c"}},
        {"the empty line has no rows", "", 5, {}},
        {"nor has one of blanks", "        ", 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextRenderer::WrapDialogLine(c.line, c.width), c.rows) << c.name;
    EXPECT_EQ(TextRenderer::DialogRowCharacters(480), 38u); // 40 glyphs, less the blank on each side
    EXPECT_EQ(TextRenderer::DialogRowCharacters(20), 1u);
    EXPECT_EQ(TextRenderer::DialogRowCharacters(0), 1u);
}

// Every exchange of the shipped dialog files in the window the playthroughs are pictured in: each row inside the
// window and centred in it, no word lost or reordered, and area 1 wholly above area 2.
TEST(DialogPlacement, EveryShippedExchangeFitsA480By300WindowWithoutOverlap)
{
    constexpr int kWidth = 480, kHeight = 300, kRow = TextRenderer::kGlyphHeight;
    const auto words = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string word; in >> word;)
            out.push_back(word);
        return out;
    };
    const auto checkRows = [&](const std::string& line, const std::vector<TextRow>& rows) {
        std::string joined;
        for (const TextRow& row : rows)
        {
            const int width = TextRenderer::kGlyphWidth * static_cast<int>(row.text.size());
            EXPECT_GE(row.x, 0) << row.text;
            EXPECT_LE(row.x + width, kWidth) << row.text;
            EXPECT_LE(std::abs(2 * row.x + width - kWidth), TextRenderer::kGlyphWidth) << "centred: " << row.text;
            joined += row.text + " ";
        }
        EXPECT_EQ(words(joined), words(line));
    };

    namespace fs = std::filesystem;
    DialogData::RegisterMeta(); // the reader finds the record's class by it
    size_t exchanges = 0;
    for (const auto& file : fs::directory_iterator(fs::path(TOVALINE_SOURCE_DIR) / "Resources" / "XML"))
    {
        const std::string name = file.path().filename().string();
        if (name.rfind("Dialog", 0) != 0 || file.path().extension() != ".xml")
            continue;
        DialogDatabase& dialogs = DialogDatabase::Instance();
        const std::map<std::string, DialogData> kept = dialogs.m_Dialogs;
        dialogs.m_Dialogs.clear();
        testing::internal::CaptureStdout();
        ASSERT_TRUE(dialogs.LoadFile(file.path().string())) << name;
        testing::internal::GetCapturedStdout();
        const std::map<std::string, DialogData> lines = dialogs.m_Dialogs;
        dialogs.m_Dialogs = kept;
        for (const auto& [key, first] : lines)
        {
            if (first.targetTextAreaID != 1)
                continue;
            const auto second = lines.find(first.nextDialogTextKey);
            const std::string& area2 =
                second != lines.end() && second->second.targetTextAreaID == 2 ? second->second.text : std::string();
            SCOPED_TRACE(name + " " + key);
            std::vector<TextRow> rows1, rows2;
            TextRenderer::LayOutDialog(first.text, area2, kWidth, rows1, rows2);
            checkRows(first.text, rows1);
            checkRows(area2, rows2);
            int lowest1 = kHeight, highest2 = 0;
            for (const TextRow& row : rows1)
                lowest1 = std::min(lowest1, row.y);
            for (const TextRow& row : rows2)
                highest2 = std::max(highest2, row.y + kRow);
            EXPECT_GE(lowest1, highest2) << "area 1 above area 2";
            EXPECT_GE(lowest1, kRow) << "area 1 keeps its place above the bottom row";
            for (const TextRow& row : rows1)
                EXPECT_LE(row.y + kRow, kHeight) << "the exchange fits the window's height";
            exchanges += !area2.empty();
        }
    }
    EXPECT_GT(exchanges, 0u) << "the files hold exchanges";
}

TEST(DialogPlacement, AreaOneMovesUpAsFarAsAreaTwoWrapsAndBack)
{
    // 640 wide: 51 characters a row.
    const std::string longLine = "This line is long enough that it has to be shown on two rows of the window.";
    std::vector<TextRow> rows1, rows2;
    TextRenderer::LayOutDialog("Above", "Below", 640, rows1, rows2);
    ASSERT_EQ(rows1.size(), 1u);
    ASSERT_EQ(rows2.size(), 1u);
    EXPECT_EQ(rows1[0].y, 40);
    EXPECT_EQ(rows2[0].y, 0);
    EXPECT_EQ(rows1[0].text, " Above ");
    EXPECT_EQ(rows1[0].x, TextRenderer::DialogLineX(5, 640));

    TextRenderer::LayOutDialog(longLine, longLine, 640, rows1, rows2);
    ASSERT_EQ(rows1.size(), 2u);
    ASSERT_EQ(rows2.size(), 2u);
    EXPECT_EQ(rows2[0].y, 40) << "area 2's first row over its last";
    EXPECT_EQ(rows2[1].y, 0);
    EXPECT_EQ(rows1[0].y, 120);
    EXPECT_EQ(rows1[1].y, 80);

    TextRenderer::LayOutDialog(longLine, "", 640, rows1, rows2);
    EXPECT_TRUE(rows2.empty());
    EXPECT_EQ(rows1[1].y, 40) << "with area 2 empty, area 1 ends where a one-row area 1 stands";
}

// A level start in a folder of its own: the converted dialog file and the two script files of level 1-1.
TEST_F(DialogPlayerTest, LevelStartLoadsDialogAndScriptsAndClearsTheAreas)
{
    TempDir dir;
    const std::string xml = dir.Path() + "/Resources/XML";
    dir.Write("Resources/XML/Dialog1-1.txt", ReadFixture("Dialog1-1.txt"));
    ASSERT_TRUE(storytest::RunQuillet(xml, "Dialog1-1.txt"));
    dir.Write("Resources/XML/ScriptAI1-1.txt", "Script: Greet\nIdle: 1\n");
    dir.Write("Resources/XML/ScriptCam1-1.txt", "Script: Look\nIdle: 2\n\nScript: Away\nIdle: 1\n");

    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    GameObjMgr::Instance().m_CurrentLevel = 0;
    Baka::Instance().m_IsAlive = false;
    LoadLevelDialogAndScripts();
    std::filesystem::current_path(before);

    EXPECT_NE(DialogDatabase::Instance().Find("Dialog1-12_1"), nullptr);
    EXPECT_NE(AIScriptTable().Find("Greet"), nullptr);
    EXPECT_NE(CameraScriptTable().Find("Away"), nullptr);
    EXPECT_TRUE(Baka::Instance().m_IsAlive);
    DialogPlayer& player = DialogPlayer::Instance();
    EXPECT_EQ(player.m_CurrentKey, "EMPTY_DIALOG_1CLEAR");
    g_Shown.clear();
    PlayOut(0.25);
    EXPECT_EQ(g_Shown.front(), (Shown{1, 1, "", 0}));
    EXPECT_EQ(g_Shown[1], (Shown{3, 2, "", 0}));
    AIScriptTable() = ScriptTable();
    CameraScriptTable() = ScriptTable();
}
} // namespace
