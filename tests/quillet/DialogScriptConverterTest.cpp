// How script lines become chained entries: groups, keys, times, speakers, comments and what gets reported.

#include "DialogScriptConverter.h"
#include "QuilletTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

using QuilletTest::Entry;
using QuilletTest::EntriesOf;
using QuilletTest::OrderOf;

// Holds both results of one conversion, the dialog file's text and the warnings, so that a test
// can check them against each other. Convert fills it by running a script through string streams.
// GroupEntries goes on from there to the entries the script itself caused, while tests that need
// the warnings too call EntriesOf on the xml and count from index 2.
struct Converted
{
    std::string xml;
    std::vector<QUILLET::ScriptWarning> warnings;
};

Converted Convert(const std::string& script, const std::string& base = "L")
{
    std::istringstream in(script);
    std::ostringstream out;
    Converted result;
    result.warnings = QUILLET::ConvertDialogScript(in, base, out);
    result.xml = out.str();
    return result;
}

// The entries after the two fixed clearing entries.
std::vector<Entry> GroupEntries(const std::string& script, const std::string& base = "L")
{
    std::vector<Entry> entries = EntriesOf(Convert(script, base).xml);
    // Needs at least two entries in the file: with fewer, the range would run past the end of the
    // vector.
    entries.erase(entries.begin(), entries.begin() + 2);
    return entries;
}

TEST(DialogScriptConverter, OneLineGroupsChainToTheNextGroupNumber)
{
    // The fields are key, text, next key, area, time and font. The last clearing entry names group
    // 3 although the script has two groups: without an end mark the chain points at the next
    // number whether or not that group exists.
    const std::vector<Entry> expected = {
        {"5_2_Dialog1_1", "Hello", "5_2_Dialog1_1CLEAR", "1", "4.000000", "0"},
        {"5_2_Dialog1_1CLEAR", "", "5_2_Dialog2_1", "1", "0.000000", "0"},
        {"5_2_Dialog2_1", "Bye", "5_2_Dialog2_1CLEAR", "1", "4.000000", "0"},
        {"5_2_Dialog2_1CLEAR", "", "5_2_Dialog3_1", "1", "0.000000", "0"},
    };
    EXPECT_EQ(GroupEntries("Hello\n\nBye\n", "5_2_Dialog"), expected);
}

TEST(DialogScriptConverter, ExchangeIsTimedByItsSecondLine)
{
    // Both lines of an exchange appear together, so the first waits 0 seconds and the second holds
    // the time for both. That is why "time: 3" stays in the first text while 1.25 is cut from the
    // second. Two areas were filled, so two clearing entries follow, one for area 1 and one for
    // area 2.
    const std::vector<Entry> expected = {
        {"L1_1", "Ready time: 3", "L1_2", "1", "0.000000", "2"},
        {"L1_2", "Go ", "L1_1CLEAR", "2", "1.250000", "1"},
        {"L1_1CLEAR", "", "L1_1CLEAR2", "1", "0.000000", "0"},
        {"L1_1CLEAR2", "", "L2_1", "2", "0.000000", "0"},
    };
    EXPECT_EQ(GroupEntries("Mary: Ready time: 3\nZyla: Go time: 1.25"), expected);
}

TEST(DialogScriptConverter, EndMarkEndsTheChainOfTheGroupItBelongsTo)
{
    struct Case
    {
        const char* script;
        std::vector<std::string> lastNextKeys; // the next key of each group's last clearing entry
    };
    // The mark takes no group number and may stand before or after the lines of its group. Between
    // empty lines it belongs to the group that follows: in the third case B is group 2 and gets
    // the empty next key, and C still chains to L4_1. Several empty lines in a row separate groups
    // just as one does.
    const Case cases[] = {
        {"A\n<end>\n\nB\n", {"", "L3_1"}},
        {"<end>\nA\nB\n\nC\n", {"", "L3_1"}},
        {"A\n\n<end>\n\n\n\nB\n\nC", {"L2_1", "", "L4_1"}},
        {"A\n\n\n\nB\n<end>", {"L2_1", ""}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> lastNext;
        // An exchange has L1_1CLEAR pointing to L1_1CLEAR2, so a clearing entry that leads to
        // another one is passed over and the group's last one is kept. An empty next key passes
        // the filter too, which lets the end mark show up here.
        for (const Entry& e : GroupEntries(c.script))
            if (e.key.find("CLEAR") != std::string::npos && e.next.find("CLEAR") == std::string::npos)
                lastNext.push_back(e.next);
        EXPECT_EQ(lastNext, c.lastNextKeys) << c.script;
    }
}

TEST(DialogScriptConverter, CommentsAreWrittenWhereTheyStandAndBeforeTheirGroup)
{
    // The comment between A and B is expected ahead of L1_1, because the entries of an exchange
    // stay together. The empty string is a blank line, expected where the comment without text
    // stands. That comment is surrounded by empty lines yet uses up no number: C is still L2_1.
    const std::vector<std::string> expected = {
        "\t<!-- opening-->", "\t<!-- between-->", "L1_1", "L1_2", "L1_1CLEAR", "L1_1CLEAR2", "",
        "\t<!-- <end> inside a comment-->", "L2_1", "L2_1CLEAR",
    };
    const std::string xml =
        Convert("comment: opening\nA\ncomment: between\nB\n\ncomment:\n\ncomment: <end> inside a comment\nC").xml;
    EXPECT_EQ(OrderOf(xml), expected);
    EXPECT_EQ(EntriesOf(xml).back().next, "L3_1") << "a comment never marks the end";
}

TEST(DialogScriptConverter, SpeakerTagOpensTheLine)
{
    struct Case
    {
        const char* line;
        const char* text;
        const char* font;
    };
    const Case cases[] = {
        {"Zyla: Hi", "Hi", "1"},
        {"Mary: Hi", "Hi", "2"},
        {"Narrator says hi", "Narrator says hi", "0"},
        {"I told Zyla: run", "I told Zyla: run", "0"},
        {"Mary: I saw Zyla: there", "I saw Zyla: there", "2"},
        {" Zyla: Hi", " Zyla: Hi", "0"},
        {"Zyla:Hi", "Zyla:Hi", "0"},
        {"Zyla: ", "", "1"},
        {"zyla: Hi", "zyla: Hi", "0"},
    };
    for (const Case& c : cases)
    {
        const std::vector<Entry> entries = GroupEntries(c.line);
        // Stops before the indexing below if the count is wrong. A tag with nothing after it is
        // still a text line and makes its two entries.
        ASSERT_EQ(entries.size(), 2u) << c.line;
        EXPECT_EQ(entries[0].text, c.text) << c.line;
        EXPECT_EQ(entries[0].font, c.font) << c.line;
        EXPECT_EQ(entries[1].font, "0") << "a clearing entry never takes a speaker";
    }
}

TEST(DialogScriptConverter, DisplayTimeIsTheNumberAfterTheMarker)
{
    struct Case
    {
        const char* line;
        const char* text;
        float seconds;
        // Tells the two ways to 4 seconds apart: false when the line has no marker, true when the
        // marker has no usable number, which includes a number out of range.
        bool numberMissing;
    };
    // The first marker cuts the text, and whatever follows the number is dropped: "time: 1 time:
    // 9" gives 1 second. The longest decimal at the start counts, so "2e" is 2 and "3s" is 3, but
    // a hexadecimal form is refused as a whole and not read as 0.
    const Case cases[] = {
        {"Hi there time: 2.5", "Hi there ", 2.5f, false},
        {"Hi time:7", "Hi ", 7.0f, false},
        {"Hi time:\t .5 later", "Hi ", 0.5f, false},
        {"Hi time: 3s", "Hi ", 3.0f, false},
        {"Hi time: 5.", "Hi ", 5.0f, false},
        {"Hi time: +2", "Hi ", 2.0f, false},
        {"Hi time: 0", "Hi ", 0.0f, false},
        {"Hi time: -0", "Hi ", 0.0f, false},
        {"Hi time: 86400", "Hi ", 86400.0f, false},
        {"Hi time: 1e1", "Hi ", 10.0f, false},
        {"Hi time: 2e", "Hi ", 2.0f, false},
        {"Hi time: 1 time: 9", "Hi ", 1.0f, false},
        {"No marker at all", "No marker at all", 4.0f, false},
        {"Hi time:", "Hi ", 4.0f, true},
        {"Hi time: soon", "Hi ", 4.0f, true},
        {"Hi time: .", "Hi ", 4.0f, true},
        {"Hi time: -", "Hi ", 4.0f, true},
        {"Hi time: 1e99", "Hi ", 4.0f, true},
        {"Hi time: inf", "Hi ", 4.0f, true},
        // A time must be a decimal from 0 seconds to a day: anything else is reported and keeps the default.
        {"Hi time: -1", "Hi ", 4.0f, true},
        {"Hi time: -0.5", "Hi ", 4.0f, true},
        {"Hi time: 86400.5", "Hi ", 4.0f, true},
        {"Hi time: 99999999999999999999", "Hi ", 4.0f, true},
        {"Hi time: 1e40", "Hi ", 4.0f, true},
        {"Hi time: nan", "Hi ", 4.0f, true},
        {"Hi time: 0x10", "Hi ", 4.0f, true},
        {"Hi time: 0X1p4", "Hi ", 4.0f, true},
    };
    for (const Case& c : cases)
    {
        const QUILLET::DisplayTimeSplit split = QUILLET::SplitDisplayTime(c.line);
        EXPECT_EQ(split.text, c.text) << c.line;
        // Exact comparison works because the expected values, such as 2.5 and 0.5, have exact
        // binary forms. Negative zero equals zero, so "-0" passes with either sign.
        EXPECT_EQ(split.seconds, c.seconds) << c.line;
        EXPECT_EQ(split.numberMissing, c.numberMissing) << c.line;
    }
}

TEST(DialogScriptConverter, TimeWithoutNumberKeepsTheDefaultAndIsReported)
{
    const Converted one = Convert("\n\nWait time: soon\n");
    ASSERT_EQ(one.warnings.size(), 1u);
    EXPECT_EQ(one.warnings[0].line, 3u);
    EXPECT_NE(one.warnings[0].message.find("time:"), std::string::npos);
    EXPECT_EQ(EntriesOf(one.xml)[2], (Entry{"L1_1", "Wait ", "L1_1CLEAR", "1", "4.000000", "0"}));

    // Only the line the time is taken from is read for one: a first line keeps "time:" as its text.
    const Converted exchange = Convert("First time: never\nSecond time:\n");
    ASSERT_EQ(exchange.warnings.size(), 1u);
    EXPECT_EQ(exchange.warnings[0].line, 2u);
}

TEST(DialogScriptConverter, GroupOfThreeOrMoreLinesIsReportedAndKeepsLaterKeys)
{
    const Converted converted = Convert("A\n\ncomment: c\nB1\nB2\nB3\n\nC\n\nD1\nD2\nD3\nD4\n\nE");
    const std::vector<Entry> entries = EntriesOf(converted.xml);
    std::vector<std::string> keys;
    for (std::size_t i = 2; i < entries.size(); ++i)
        keys.push_back(entries[i].key);
    // A reported group writes no entries but uses up its number: B is 2 and D is 4, so C keeps
    // L3_1 and E keeps L5_1.
    EXPECT_EQ(keys, (std::vector<std::string>{"L1_1", "L1_1CLEAR", "L3_1", "L3_1CLEAR", "L5_1", "L5_1CLEAR"}));

    ASSERT_EQ(converted.warnings.size(), 2u);
    EXPECT_EQ(converted.warnings[0].line, 4u);
    EXPECT_NE(converted.warnings[0].message.find("3 lines"), std::string::npos);
    EXPECT_NE(converted.warnings[0].message.find("\"L2_1\""), std::string::npos);
    EXPECT_EQ(converted.warnings[1].line, 10u);
    EXPECT_NE(converted.warnings[1].message.find("4 lines"), std::string::npos);
}

TEST(DialogScriptConverter, CharactersXmlCannotHoldAreLeftOutWithTheirLine)
{
    // A bell in a text line, a NUL in a comment, a byte that is not UTF-8 in the second line of an exchange whose
    // time is also missing, and a line of nothing but control characters, which ends its group like an empty line.
    using namespace std::string_literals;
    // The s suffix keeps the whole literal. As a plain C string it would end at the NUL inside the
    // comment.
    const Converted converted = Convert("Zyla: Hi\a there time: 2\ncomment: n\0te\n\nOui\nNon \xFF time:\n\x1A\x1A\nLast"s);
    const std::vector<Entry> entries = EntriesOf(converted.xml);
    // Two fixed entries, two for the single line, four for the exchange and two for "Last". The
    // exchange therefore starts at index 4, its second line is at 5 and "Last" is at 8.
    ASSERT_EQ(entries.size(), 2u + 2u + 4u + 2u);
    EXPECT_EQ(entries[2], (Entry{"L1_1", "Hi there ", "L1_1CLEAR", "1", "2.000000", "1"}));
    EXPECT_EQ(entries[5].text, "Non  ");
    EXPECT_EQ(entries[8].key, "L3_1") << "the line of control characters ended the exchange";
    EXPECT_NE(converted.xml.find("\t<!-- nte-->\n"), std::string::npos);

    std::vector<std::size_t> lines;
    for (const QUILLET::ScriptWarning& warning : converted.warnings)
        lines.push_back(warning.line);
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 2, 5, 5, 6})) << "from the top of the script down";
    // Columns count from 1 in the line as written, speaker tag included: "Zyla: " takes 1 to 6,
    // "Hi" 7 and 8, and the bell is at 9.
    EXPECT_NE(converted.warnings[0].message.find("U+0007 at column 9"), std::string::npos)
        << converted.warnings[0].message;
    EXPECT_NE(converted.warnings[1].message.find("NUL"), std::string::npos);
    EXPECT_NE(converted.warnings[2].message.find("0xFF"), std::string::npos);
    EXPECT_NE(converted.warnings[3].message.find("time:"), std::string::npos);
    EXPECT_NE(converted.warnings[4].message.find("and 1 more"), std::string::npos);
    EXPECT_NE(converted.warnings[4].message.find("ends its group"), std::string::npos);
}

TEST(DialogScriptConverter, CleanScriptReportsNothing)
{
    // The second group spans three script lines, but the end mark is not a text line, so it is not
    // reported as too long.
    EXPECT_TRUE(Convert("Zyla: Hi time: 1\n\nMary: A\nB time: 2\n<end>\n\ncomment: x\n").warnings.empty());
}

TEST(DialogScriptConverter, LinesOnlyLoseOneCarriageReturn)
{
    // A lone space or a stray second carriage return is a text line, not the end of a group.
    const std::vector<Entry> entries = GroupEntries(" \r\n\r\r\n");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].text, " ");
    EXPECT_EQ(entries[1].text, "\r");
}

} // namespace
