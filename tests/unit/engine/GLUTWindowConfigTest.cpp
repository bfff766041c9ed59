/*
 * Feeds small XML files to the window's LoadConfig and checks the fields it fills, its return
 * value and the messages it prints. Each table row is one file, written to a temporary directory
 * of its own, and no window is opened. A root node other than WindowNode, text that is not XML or
 * a missing file makes the load fail, while a missing or unusable attribute only brings in a
 * fallback. The last tests read the real config and a path with backslashes.
 */
#include <gtest/gtest.h>

#include "engine/GLUTWindow.h"
#include "support/TempDir.h"

#include <string>

using namespace ZENDAR;

namespace
{
// Counts whole "DIE" lines. Resuming one character after a match is enough, as the text cannot
// overlap itself.
int CountDie(const std::string& out)
{
    int n = 0;
    for (size_t pos = out.find("DIE\n"); pos != std::string::npos; pos = out.find("DIE\n", pos + 1))
        ++n;
    return n;
}

struct ConfigCase
{
    const char* name;
    const char* xml; // null: no file at all
    bool loads;
    std::string title;
    int posX, posY, width, height;
    bool fullScreen;
    // One line is expected per missing attribute. An attribute that is there but unusable adds
    // none, so zero and negative sizes expect 0 here although both fall back.
    int dies; // "DIE" lines printed
};

class WindowConfig : public ::testing::TestWithParam<ConfigCase>
{
};

TEST_P(WindowConfig, Reads)
{
    const ConfigCase& c = GetParam();
    TempDir dir;
    // Without XML the path points into the fresh directory, where nothing has been written, so the
    // file is sure to be missing.
    const std::string path = c.xml ? dir.Write("WinConfig.xml", c.xml) : dir.Path() + "/WinConfig.xml";
    GLUTWindow window;
    ::testing::internal::CaptureStdout();
    const bool loaded = window.LoadConfig(path);
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(loaded, c.loads) << out;
    EXPECT_EQ(CountDie(out), c.dies) << out;
    // After a failed load the row's remaining values are only fillers and are not compared.
    if (!c.loads)
        return;
    EXPECT_EQ(window.m_WinTitle, c.title);
    EXPECT_EQ(window.m_WinPosX, c.posX);
    EXPECT_EQ(window.m_WinPosY, c.posY);
    EXPECT_EQ(window.m_WinWidth, c.width);
    EXPECT_EQ(window.m_WinHeight, c.height);
    EXPECT_EQ(window.m_ScreenMode, c.fullScreen);
}

// Works by joining adjacent string literals, so attrs has to be made of literals, not of a
// variable.
#define NODE(attrs) "<?xml version=\"1.0\"?>\n<WindowNode " attrs "/>\n"
// The trailing space separates the last attribute from a ScreenMode added behind it.
#define ALL_BUT_MODE "WinTitle=\"T\" WinPosX=\"3\" WinPosY=\"4\" WinWidth=\"800\" WinHeight=\"600\" "

// Numbers are read from the front of the text: "600px" gives 600, while "wide" gives no size and
// falls back to 1440, and "x" leaves the position at 0. ScreenMode counts as full screen for a
// non-zero number, even -2, or for the word "true"; "yes" does not. The names become part of the
// test names, where GoogleTest allows no spaces, hence the joined words.
INSTANTIATE_TEST_SUITE_P(
    GLUTWindow, WindowConfig,
    ::testing::Values(
        ConfigCase{"Full", NODE(ALL_BUT_MODE "ScreenMode=\"0\""), true, "T", 3, 4, 800, 600, false, 0},
        ConfigCase{"AttributeOrderIsFree",
                   NODE("ScreenMode=\"1\" WinHeight=\"600\" WinWidth=\"800\" WinPosY=\"4\" WinPosX=\"3\" "
                        "WinTitle=\"T\""),
                   true, "T", 3, 4, 800, 600, true, 0},
        ConfigCase{"NoTitle", NODE("WinPosX=\"3\" WinPosY=\"4\" WinWidth=\"800\" WinHeight=\"600\" ScreenMode=\"0\""),
                   true, "", 3, 4, 800, 600, false, 1},
        ConfigCase{"NoPosX", NODE("WinTitle=\"T\" WinPosY=\"4\" WinWidth=\"800\" WinHeight=\"600\" ScreenMode=\"0\""),
                   true, "T", 0, 4, 800, 600, false, 1},
        ConfigCase{"NoPosY", NODE("WinTitle=\"T\" WinPosX=\"3\" WinWidth=\"800\" WinHeight=\"600\" ScreenMode=\"0\""),
                   true, "T", 3, 0, 800, 600, false, 1},
        // A window needs a size: a missing or unusable one falls back to the reference size, with a message.
        ConfigCase{"NoWidth", NODE("WinTitle=\"T\" WinPosX=\"3\" WinPosY=\"4\" WinHeight=\"600\" ScreenMode=\"0\""),
                   true, "T", 3, 4, 1440, 600, false, 1},
        ConfigCase{"NoHeight", NODE("WinTitle=\"T\" WinPosX=\"3\" WinPosY=\"4\" WinWidth=\"800\" ScreenMode=\"0\""),
                   true, "T", 3, 4, 800, 900, false, 1},
        ConfigCase{"ZeroAndNegativeSize",
                   NODE("WinTitle=\"T\" WinPosX=\"3\" WinPosY=\"4\" WinWidth=\"0\" WinHeight=\"-5\" ScreenMode=\"0\""),
                   true, "T", 3, 4, 1440, 900, false, 0},
        ConfigCase{"SizeThatIsNoNumber",
                   NODE("WinTitle=\"T\" WinPosX=\"x\" WinPosY=\"4\" WinWidth=\"wide\" WinHeight=\"600px\" "
                        "ScreenMode=\"0\""),
                   true, "T", 0, 4, 1440, 600, false, 0},
        ConfigCase{"NoScreenMode", NODE(ALL_BUT_MODE), true, "T", 3, 4, 800, 600, false, 1},
        ConfigCase{"ScreenModeOne", NODE(ALL_BUT_MODE "ScreenMode=\"1\""), true, "T", 3, 4, 800, 600, true, 0},
        ConfigCase{"ScreenModeAnyNonZero", NODE(ALL_BUT_MODE "ScreenMode=\"-2\""), true, "T", 3, 4, 800, 600, true,
                   0},
        ConfigCase{"ScreenModeTrue", NODE(ALL_BUT_MODE "ScreenMode=\"true\""), true, "T", 3, 4, 800, 600, true, 0},
        ConfigCase{"ScreenModeFalse", NODE(ALL_BUT_MODE "ScreenMode=\"false\""), true, "T", 3, 4, 800, 600, false,
                   0},
        ConfigCase{"ScreenModeOtherWord", NODE(ALL_BUT_MODE "ScreenMode=\"yes\""), true, "T", 3, 4, 800, 600, false,
                   0},
        ConfigCase{"NoWindowNode", "<?xml version=\"1.0\"?>\n<Window WinWidth=\"800\"/>\n", false, "", 0, 0, 0, 0,
                   false, 0},
        ConfigCase{"NotXml", "WinWidth=800\n", false, "", 0, 0, 0, 0, false, 0},
        ConfigCase{"MissingFile", nullptr, false, "", 0, 0, 0, 0, false, 0}),
    [](const ::testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.name); });

TEST(GLUTWindow, ShippedConfigIsTheReferenceWindow)
{
    GLUTWindow window;
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(window.LoadConfig(std::string(TOVALINE_SOURCE_DIR) + "/Resources/XML/WinConfig.xml"));
    // Nothing may be printed: a message here would mean that the real file lacks an attribute or
    // holds a bad one.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(window.m_WinTitle, "Tovaline");
    EXPECT_EQ(window.m_WinWidth, 1440);
    EXPECT_EQ(window.m_WinHeight, 900);
    EXPECT_FALSE(window.m_ScreenMode);
}

TEST(GLUTWindow, BackslashPathsOpen)
{
    TempDir dir;
    dir.Write("XML/WinConfig.xml", NODE(ALL_BUT_MODE "ScreenMode=\"0\""));
    GLUTWindow window;
    // Where a backslash is an ordinary character in file names, this opens only if LoadConfig
    // turns it into a slash first. The width shows that the right file was read.
    EXPECT_TRUE(window.LoadConfig(dir.Path() + "\\XML\\WinConfig.xml"));
    EXPECT_EQ(window.m_WinWidth, 800);
}
} // namespace
