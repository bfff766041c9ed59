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
        {"A time: 2.5", "2.500000"},       {"A time: 0.1", "0.100000"},       {"A time: 0.0078125", "0.007812"},
        {"A time: 0.0000004", "0.000000"}, {"A time: -1.5", "-1.500000"},     {"A time: 123456789", "123456792.000000"},
        {"A time: 1e30", "1000000015047466219876688855040.000000"},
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

} // namespace
