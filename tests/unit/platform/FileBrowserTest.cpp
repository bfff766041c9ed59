/*
 * Checks how a browser confined to one root folder filters, lists, moves and turns typed names
 * into paths. The pattern test needs no disk; the others build a small tree in a temporary folder
 * and give its path to the browser as root. The current folder is state inside the browser: Enter
 * and SetFolder change it, and List and Resolve work from it. Paths come back relative to the root
 * and with forward slashes.
 */
#include <gtest/gtest.h>

#include "platform/FileBrowser.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using PLATFORM::FileBrowser;

namespace
{
// A small folder tree: two level files, a text file, a hidden file and a subfolder with one file.
class FileBrowserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The content is irrelevant, since the tests look at names and kinds. The mixed case of
        // the two level files tests both the filter and the sort order.
        for (const char* name : {"a.xml", "B.XML", "notes.txt", ".hidden", "Levels/level1.xml"})
            m_Dir.Write(name, "x");
        m_Root = m_Dir.Path();
    }

    // Folders are put in brackets so that one list comparison checks name, kind and order
    // together.
    static std::vector<std::string> Names(const std::vector<FileBrowser::Entry>& entries)
    {
        std::vector<std::string> names;
        for (const auto& entry : entries)
            names.push_back(entry.folder ? "[" + entry.name + "]" : entry.name);
        return names;
    }

    TempDir m_Dir;
    fs::path m_Root;
};
}  // namespace

// A pattern must cover the whole name, which is why level.xml.bak fails *.xml. Case is ignored,
// semicolons separate alternatives, an empty pattern accepts everything, and *.* also accepts a
// name without a dot, such as README.
TEST(FilePattern, MatchesAsTheFiltersMean)
{
    struct Case
    {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"level.xml", "*.xml", true},  {"LEVEL.XML", "*.xml", true}, {"level.xml.bak", "*.xml", false},
        {"README", "*.*", true},       {"notes.txt", "*", true},     {"notes.txt", "*.xml;*.txt", true},
        {"notes.txt", "*.xml", false}, {"level.xml", "", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " / " + c.pattern);
        EXPECT_EQ(PLATFORM::MatchesFilePattern(c.name, c.pattern), c.matches);
    }
}

TEST_F(FileBrowserTest, ListsFoldersFirstAndStaysUnderTheRoot)
{
    FileBrowser browser(m_Root.string());
    // Folders are listed whatever the pattern says. B.XML comes before a.xml because capitals sort
    // before small letters. The hidden file stays out even under *.*.
    EXPECT_EQ(Names(browser.List("*.xml")), (std::vector<std::string>{"[Levels]", "B.XML", "a.xml"}));
    EXPECT_EQ(Names(browser.List("*.*")), (std::vector<std::string>{"[Levels]", "B.XML", "a.xml", "notes.txt"}));

    // These three run at the root, so both the plain step up and the path that begins with one
    // would leave it.
    EXPECT_FALSE(browser.Enter(".."));
    EXPECT_FALSE(browser.Enter("Missing"));
    EXPECT_FALSE(browser.Enter("../Levels"));
    ASSERT_TRUE(browser.Enter("Levels"));
    EXPECT_EQ(browser.Folder(), "Levels");
    EXPECT_EQ(Names(browser.List("*.xml")), (std::vector<std::string>{"level1.xml"}));
    ASSERT_TRUE(browser.Enter(".."));
    EXPECT_TRUE(browser.AtRoot());

    EXPECT_FALSE(browser.SetFolder("../.."));
    EXPECT_FALSE(browser.SetFolder("/tmp"));
    // The trailing slash is accepted but dropped, so Folder gives the same text as after Enter.
    EXPECT_TRUE(browser.SetFolder("Levels/"));
    EXPECT_EQ(browser.Folder(), "Levels");
}

// Typed names are taken from the current folder, here Levels, so one step up is allowed and two
// are not: ..\top becomes top.xml, while ../../outside.xml is refused. The extension is added only
// to a name that has none, blanks at both ends go, and a text without a file name, such as
// folder/, is refused.
TEST_F(FileBrowserTest, ResolvesTypedNamesInsideTheRootOnly)
{
    FileBrowser browser(m_Root.string());
    ASSERT_TRUE(browser.Enter("Levels"));
    struct Case
    {
        const char* typed;
        const char* extension;
        const char* path;  // null: refused
    };
    const Case cases[] = {
        {"level2", "xml", "Levels/level2.xml"},
        {"level2.txt", "xml", "Levels/level2.txt"},
        {" spaced name ", "", "Levels/spaced name"},
        {"..\\top", "xml", "top.xml"},
        {"sub/./deeper/x.xml", "xml", "Levels/sub/deeper/x.xml"},
        {"../../outside.xml", "xml", nullptr},
        {"..\\..\\outside.xml", "xml", nullptr},
        {"/etc/passwd", "", nullptr},
        {"C:\\level.xml", "", nullptr},
        {"   ", "xml", nullptr},
        {"folder/", "xml", nullptr},
        {"..", "xml", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        // Declared inside the loop so that an error text from an earlier case cannot pass for one
        // from this case.
        std::string path, error;
        const bool ok = browser.Resolve(c.typed, c.extension, path, error);
        EXPECT_EQ(ok, c.path != nullptr) << error;
        if (ok && c.path)
        {
            EXPECT_EQ(path, c.path);
        }
        if (!ok)
        {
            EXPECT_FALSE(error.empty());
        }
    }
    // IsFile takes its path from the root, not from the current folder: the browser is still in
    // Levels here.
    EXPECT_TRUE(browser.IsFile("Levels/level1.xml"));
    EXPECT_FALSE(browser.IsFile("Levels"));
}
