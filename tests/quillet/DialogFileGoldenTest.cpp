// The converted file is compared byte for byte: the game and the committed dialog files rely on the layout.

#include "DialogScriptConverter.h"
#include "QuilletTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{

// Converts dialog scripts to XML and compares the result with a stored fixture byte for byte, then
// varies line ends, byte-order mark and content to show which differences must leave the output
// unchanged.
const std::string kFixtures = std::string(TOVALINE_FIXTURES_DIR) + "/quillet/";

// Expects text with bare line feeds; an existing carriage return would be doubled.
std::string WithCrlf(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

TEST(DialogFileGolden, ScriptConvertsToTheExpectedBytes)
{
    const std::string script = QuilletTest::ReadFile(kFixtures + "Dialog2-3.txt");
    const std::string expected = QuilletTest::ReadFile(kFixtures + "Dialog2-3.xml");
    ASSERT_FALSE(script.empty());
    // The next test appends a line end to this script, which proves something only if it has none
    // already.
    ASSERT_NE(script.back(), '\n') << "the fixture must end without a line end";
    EXPECT_EQ(QuilletTest::ConvertToXml(script, "Dialog2-3"), expected);
}

TEST(DialogFileGolden, WindowsLineEndsAndByteOrderMarkGiveTheSameBytes)
{
    const std::string script = QuilletTest::ReadFile(kFixtures + "Dialog2-3.txt");
    const std::string expected = QuilletTest::ReadFile(kFixtures + "Dialog2-3.xml");
    EXPECT_EQ(QuilletTest::ConvertToXml(WithCrlf(script), "Dialog2-3"), expected);
    EXPECT_EQ(QuilletTest::ConvertToXml(WithCrlf(script) + "\r\n", "Dialog2-3"), expected);
    EXPECT_EQ(QuilletTest::ConvertToXml("\xEF\xBB\xBF" + WithCrlf(script), "Dialog2-3"), expected);
}

TEST(DialogFileGolden, EmptyScriptGivesTheOpeningAndTheClosingText)
{
    const std::string golden = QuilletTest::ReadFile(kFixtures + "Dialog2-3.xml");
    // The searched text is 13 characters long, so the opening includes both line feeds.
    const std::string opening = golden.substr(0, golden.find("anyway. -->\n\n") + 13);
    const std::string empty = QuilletTest::ConvertToXml("", "Dialog2-3");
    EXPECT_EQ(empty, opening + "</DialogConfig>");
    EXPECT_EQ(empty.size(), 2100u);
    // Only empty lines, or only a byte-order mark, convert to the same file.
    EXPECT_EQ(QuilletTest::ConvertToXml("\n\n\r\n", "x"), empty);
    EXPECT_EQ(QuilletTest::ConvertToXml("\xEF\xBB\xBF", "x"), empty);
}

TEST(DialogFileGolden, EveryValueLineEndsWithQuoteSpaceSlashBracketSpace)
{
    const std::string golden = QuilletTest::ReadFile(kFixtures + "Dialog2-3.xml");
    std::istringstream lines(golden);
    std::string line;
    int valueLines = 0;
    while (std::getline(lines, line))
    {
        if (line.find("<VARIABLE VALUE=") == std::string::npos)
            continue;
        ++valueLines;
        // Fatal, because on a shorter line size() - 5 would wrap round and substr would throw.
        ASSERT_GE(line.size(), 5u);
        EXPECT_EQ(line.substr(line.size() - 5), "\" /> ") << line;
    }
    // Without this, a fixture with no value lines would pass unchecked.
    EXPECT_GT(valueLines, 0);
    EXPECT_EQ(golden.find('\r'), std::string::npos);
}

} // namespace
