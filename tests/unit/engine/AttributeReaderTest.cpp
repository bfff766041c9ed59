// The reader of designer-data attributes: what each type accepts, and what it reports and keeps when it cannot.
#include <gtest/gtest.h>

#include "engine/AttributeReader.h"
#include "engine/GLUTWindow.h"
#include "support/TempDir.h"

#include <tinyxml2.h>

#include <climits>
#include <functional>

using namespace ZENDAR;

namespace
{
// Runs one table through the readers. Each row becomes a one-element document, is read with a
// fixed default, and is checked twice: for the value returned and for what was printed.
TEST(AttributeReader, BadValuesAreReportedWithTheirPlaceAndKeepTheDefault)
{
    struct Case
    {
        // Null and "" differ: an empty attribute is present and is reported as not a number, while
        // a missing one prints only DIE.
        const char* text; // null: the attribute is missing
        // Returns text, so that readers of different types fit in one table.
        std::function<std::string(const AttributeReader&)> read;
        std::string value;
        const char* said; // part of the report; "DIE" for the missing line; null: nothing
    };
    // std::to_string prints six decimals, so the kept default of 7.5 appears as 7.500000 in the
    // table but as 7.5 in the report.
    const auto asFloat = [](const AttributeReader& r) { return std::to_string(r.Float("v", 7.5f)); };
    // Both limits are probed: -2147483648 is the smallest int and is accepted, 2147483648 is one
    // past the largest and leaves 7.
    const auto asInt = [](const AttributeReader& r) { return std::to_string(r.Int("v", 7)); };
    // A minus sign wraps around: -1 gives 4294967295, the largest value. 4294967296 is one more
    // than fits and leaves 7.
    const auto asUnsigned = [](const AttributeReader& r) { return std::to_string(r.Unsigned("v", 7u)); };
    // A number other than 0 is true, so -2 is. The words are accepted in capitals, and "yes" is
    // neither, so the default is kept.
    const auto asBool = [](const AttributeReader& r) { return r.Bool("v", true) ? "true" : "false"; };
    // Whatever text is present is accepted; the default is used just for a missing attribute.
    const auto asText = [](const AttributeReader& r) { return r.Text("v", "none"); };
    const Case cases[] = {
        {"2.5", asFloat, "2.500000", nullptr},
        {" -3e2 metres", asFloat, "-300.000000", nullptr}, // as "%f": what follows the number is ignored
        {"1e-60", asFloat, "0.000000", nullptr},            // too small to tell from 0: 0
        {"abc", asFloat, "7.500000", "v=\"abc\" is not a number; 7.5 is kept."},
        {"", asFloat, "7.500000", "is not a number"},
        {"1e400", asFloat, "7.500000", "v=\"1e400\" is too large a number; 7.5 is kept."},
        {"1e39", asFloat, "7.500000", "is too large a number"}, // a double, but beyond a float
        {"nan", asFloat, "7.500000", "is not a finite number"},
        {"-inf", asFloat, "7.500000", "is not a finite number"},
        {nullptr, asFloat, "7.500000", "DIE"},
        {"42", asInt, "42", nullptr},
        {"600px", asInt, "600", nullptr},
        {"-2147483648", asInt, std::to_string(INT_MIN), nullptr},
        {"99999999999999", asInt, "7", "v=\"99999999999999\" is too large a number; 7 is kept."},
        {"2147483648", asInt, "7", "is too large a number"},
        {"wide", asInt, "7", "is not a number; 7 is kept."},
        {"-1", asUnsigned, std::to_string(UINT_MAX), nullptr},
        {"4294967295", asUnsigned, std::to_string(UINT_MAX), nullptr},
        {"4294967296", asUnsigned, "7", "is too large a number"},
        {"0", asBool, "false", nullptr},
        {"-2", asBool, "true", nullptr},
        {"FALSE", asBool, "false", nullptr},
        {"yes", asBool, "true", "v=\"yes\" is neither a number nor true or false; true is kept."},
        {"any text", asText, "any text", nullptr},
        {nullptr, asText, "none", "DIE"},
    };
    for (const Case& c : cases)
    {
        const std::string label = c.text ? c.text : "(missing)";
        tinyxml2::XMLDocument doc;
        const std::string xml = std::string("\n<Node ") + (c.text ? std::string("v=\"") + c.text + "\"" : "") + "/>";
        ASSERT_EQ(doc.Parse(xml.c_str()), tinyxml2::XML_SUCCESS) << label;
        // Gives the document the name that reports begin with. It must stay in scope while the
        // reader runs.
        const ScopedDocumentName name(doc, "Designer.xml");
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.read(AttributeReader(doc.FirstChildElement())), c.value) << label;
        const std::string log = testing::internal::GetCapturedStdout();
        if (c.said == nullptr)
        {
            EXPECT_EQ(log, "") << label;
        }
        else if (std::string(c.said) == "DIE")
        {
            EXPECT_EQ(log, "DIE\n") << label;
        }
        else
        {
            // Position 0: the report must begin with file, line and element, not merely contain
            // them.
            EXPECT_EQ(log.find(std::string("Designer.xml line 2: <Node> ")), 0u) << label << ": " << log;
        }
        if (c.said)
        {
            // Rows that start with v= check the quoted value and the kept default as well; the
            // shorter ones check just the reason.
            EXPECT_NE(log.find(c.said), std::string::npos) << label << ": " << log;
        }
    }
}

TEST(AttributeReader, ADocumentWithoutANameIsReportedAsTextInMemory)
{
    tinyxml2::XMLDocument doc;
    doc.Parse("<Node v=\"x\"/>");
    testing::internal::CaptureStdout();
    // No ScopedDocumentName is made here, so the report has to fall back to its wording for
    // unnamed text.
    EXPECT_EQ(AttributeReader(doc.FirstChildElement()).Int("v", 3), 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("(text in memory) line 1"), 0u);
}

TEST(WindowSize, AnOverflowingSizeIsReportedAndTheWindowStaysWithinTheDesktop)
{
    TempDir dir;
    GLUTWindow window;
    testing::internal::CaptureStdout();
    // The width does not fit an int and is refused with a report; the height of 100000 does fit
    // and is stored as it is.
    ASSERT_TRUE(window.LoadConfig(dir.Write("WinConfig.xml", "<WindowNode WinTitle=\"T\" WinPosX=\"0\" WinPosY=\"0\" "
                                                             "WinWidth=\"99999999999999\" WinHeight=\"100000\" "
                                                             "ScreenMode=\"0\"/>")));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("WinWidth=\"99999999999999\" is too large a number"), std::string::npos) << log;
    EXPECT_EQ(window.m_WinWidth, GLUTWindow::kReferenceWidth);
    EXPECT_EQ(window.m_WinHeight, 100000); // a number, but no window: the desktop limits it at start-up

    struct Case
    {
        int width, height, desktopWidth, desktopHeight, expectedWidth, expectedHeight;
    };
    // A size below or equal to the desktop is kept. 1441 by 100000 is cut in both directions to
    // 1440 by 900. A desktop of 0 by 0 sets no limit, so 5000 stays.
    for (const Case& c : {Case{800, 600, 1440, 900, 800, 600}, Case{1440, 900, 1440, 900, 1440, 900},
                          Case{1441, 100000, 1440, 900, 1440, 900}, Case{5000, 600, 0, 0, 5000, 600}})
    {
        // Copies, because LimitToDesktop changes its first two arguments in place.
        int width = c.width, height = c.height;
        testing::internal::CaptureStdout();
        GLUTWindow::LimitToDesktop(width, height, c.desktopWidth, c.desktopHeight);
        const std::string said = testing::internal::GetCapturedStdout();
        EXPECT_EQ(width, c.expectedWidth) << c.width;
        EXPECT_EQ(height, c.expectedHeight) << c.height;
        // Something is printed exactly when a side was changed: for the third case here, and for
        // none of the others.
        EXPECT_EQ(said.empty(), width == c.width && height == c.height) << said;
    }
}
} // namespace
