// What the writer puts around the values: type ids the game's reflection recognises, and escaping.

#include "DialogScriptConverter.h"
#include "DialogXmlWriter.h"
#include "QuilletTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace
{

long SignedFnv1a(const std::string& text)
{
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text)
    {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

TEST(DialogXmlWriter, TypeIdsAreTheHashesOfTheGameTypeNames)
{
    EXPECT_EQ(QUILLET::kDialogDataTypeID, SignedFnv1a("struct ZENDAR::DialogData"));
    EXPECT_EQ(QUILLET::kStringMemberTypeID,
              SignedFnv1a("class std::basic_string<char,struct std::char_traits<char>,class std::allocator<char> > "
                          "ZENDAR::DialogData::*"));
    EXPECT_EQ(QUILLET::kUnsignedMemberTypeID, SignedFnv1a("unsigned int ZENDAR::DialogData::*"));
    EXPECT_EQ(QUILLET::kFloatMemberTypeID, SignedFnv1a("float ZENDAR::DialogData::*"));

    const std::string xml = QuilletTest::ConvertToXml("");
    EXPECT_NE(xml.find("<CLASS TYPE=\"DialogData\" TYPEID=\"-484578728\" BASETYPEID=\"0\" BYTESIZE=\"72\">"),
              std::string::npos);
    EXPECT_NE(xml.find("<VARIABLE NAME=\"displayDelay\" TYPEID = \"-404943573\">"), std::string::npos);
}

TEST(DialogXmlWriter, DisplayTimeHasSixDecimalsOfTheFloat)
{
    struct Case
    {
        const char* line;
        const char* written;
    };
    const Case cases[] = {
        {"A time: 2.5", "2.500000"},          {"A time: 0.1", "0.100000"},   {"A time: 0.0078125", "0.007812"},
        {"A time: 0.0000004", "0.000000"},    {"A time: 86400", "86400.000000"},
        {"A time: 86399.99", "86399.992188"}, {"A time: 12345.678", "12345.677734"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuilletTest::EntriesOf(QuilletTest::ConvertToXml(c.line))[2].time, c.written) << c.line;
}

TEST(DialogXmlWriter, ValuesAreEscapedAndDecodeBackToTheScriptText)
{
    struct Case
    {
        const char* line;
        const char* written;
    };
    const Case cases[] = {
        {"Fish & chips", "Fish &amp; chips"},
        {"a <b> c", "a &lt;b&gt; c"},
        {"She said \"go\"", "She said &quot;go&quot;"},
        {"It's &amp; fine", "It's &amp;amp; fine"},
        {"Plain words, no marks", "Plain words, no marks"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuilletTest::EntriesOf(QuilletTest::ConvertToXml(c.line))[2].text, c.written) << c.line;

    // The key and the next keys carry the base, which comes from a file name.
    const auto entries = QuilletTest::EntriesOf(QuilletTest::ConvertToXml("A", "R&D"));
    EXPECT_EQ(entries[2].key, "R&amp;D1_1");
    EXPECT_EQ(entries[3].next, "R&amp;D2_1");
}

TEST(DialogXmlWriter, CommentsNeverHoldTwoHyphensInARow)
{
    struct Case
    {
        const char* line;
        const char* written;
    };
    const Case cases[] = {
        {"comment: plain", "\t<!-- plain-->"},
        {"comment: a -- b", "\t<!-- a - - b-->"},
        {"comment: x --> y", "\t<!-- x - -> y-->"},
        {"comment: ---", "\t<!-- - - - -->"},
        {"comment: ends with -", "\t<!-- ends with - -->"},
        {"comment:-", "\t<!--- -->"},
        {"comment: <b> & \"q\"", "\t<!-- <b> & \"q\"-->"},
    };
    for (const Case& c : cases)
    {
        const std::string xml = QuilletTest::ConvertToXml(c.line);
        const std::string body = xml.substr(xml.find("anyway. -->\n\n") + 13);
        EXPECT_EQ(body, std::string(c.written) + "\n</DialogConfig>") << c.line;
    }
}

TEST(DialogXmlWriter, CharactersXmlCannotHoldAreLeftOutAndValidUtf8Stays)
{
    struct Case
    {
        std::string text;
        std::string kept;
        std::size_t count;       // what was left out, each character or stray byte once
        std::size_t firstColumn; // 0 when nothing was
        const char* first;       // a word the description of the first one holds
    };
    const Case cases[] = {
        // Valid UTF-8 of every length, the controls XML allows, DEL, U+FEFF, U+FFFD, U+FDD0 and U+10FFFF.
        {"Où 見 🌙 \t\r\x7F", "Où 見 🌙 \t\r\x7F", 0, 0, ""},
        {"\xEF\xBB\xBF\xEF\xBF\xBD\xEF\xB7\x90\xF4\x8F\xBF\xBF", "\xEF\xBB\xBF\xEF\xBF\xBD\xEF\xB7\x90\xF4\x8F\xBF\xBF",
         0, 0, ""},
        {std::string("a\0b", 3), "ab", 1, 2, "NUL"},
        {"\x01\x08\x0B\x0C\x1B\x1Fx", "x", 6, 1, "U+0001"},
        {"x\xEF\xBF\xBEy\xEF\xBF\xBF", "xy", 2, 2, "U+FFFE"},
        {"\xED\xA0\xBD\xED\xB8\x80!", "!", 2, 1, "U+D83D"},
        {"é\x80\xBFé", "éé", 2, 3, "0x80"},
        {"\xC0\xAF\xC1\xBF", "", 4, 1, "0xC0"},             // overlong two-byte forms
        {"\xE0\x80\xAF/", "/", 3, 1, "0xE0"},               // overlong three-byte form
        {"\xF0\x80\x80\xAF", "", 4, 1, "0xF0"},             // overlong four-byte form
        {"\xF4\x90\x80\x80", "", 4, 1, "0xF4"},             // past U+10FFFF
        {"\xF5\xFE\xFF", "", 3, 1, "0xF5"},                 // bytes that start nothing
        {"ab\xE2\x82", "ab", 2, 3, "0xE2"},                 // cut at the end of the text
        {"\xF0\x9F\x8Cok", "ok", 3, 1, "0xF0"},             // cut before plain text
        {"\xC3(\xC3\xA9", "(é", 1, 1, "0xC3"},              // a lead byte followed by no continuation
    };
    for (const Case& c : cases)
    {
        std::string text = c.text;
        const QUILLET::LeftOutCharacters leftOut = QUILLET::RemoveCharactersXmlCannotHold(text);
        EXPECT_EQ(text, c.kept) << c.text;
        EXPECT_EQ(leftOut.count, c.count) << c.text;
        EXPECT_EQ(leftOut.firstColumn, c.firstColumn) << c.text;
        EXPECT_NE(leftOut.first.find(c.first), std::string::npos) << c.text << ": " << leftOut.first;
    }
}

TEST(DialogXmlWriter, CommentCutInsideACharacterDropsItsOtherBytes)
{
    // The marker's eight bytes are cut wherever it stands; after "Mary: " the cut splits the dash.
    const std::string xml = QuilletTest::ConvertToXml("Mary: \xE2\x80\x94 comment: she whispers");
    const std::string body = xml.substr(xml.find("anyway. -->\n\n") + 13);
    EXPECT_EQ(body, "\t<!-- comment: she whispers-->\n</DialogConfig>");
}

} // namespace
