/*
 * Checks the small system helpers: finding the documents folder, making directories, converting
 * paths, reading lines, the time counter and the search in an extension list. The documents and
 * extension checks are table driven: one test body runs once for each row of its table. The
 * documents test builds a temporary home with an optional settings file and asks twice, once
 * through environment variables and once with the folders as arguments.
 */
#include <gtest/gtest.h>

#include "platform/GLProcAddress.h"
#include "platform/Paths.h"
#include "platform/SystemServices.h"
#include "support/TempDir.h"

#include <sstream>
#include <string>
#include <vector>

namespace
{
struct DocumentsCase
{
    const char* name;
    const char* userDirs; // null: no user-dirs.dirs
    std::string expected; // "~" stands for HOME
};

class DocumentsFolder : public ::testing::TestWithParam<DocumentsCase>
{
};

TEST_P(DocumentsFolder, Found)
{
    const DocumentsCase& c = GetParam();
    TempDir home;
    if (c.userDirs)
        home.Write(".config/user-dirs.dirs", c.userDirs);
    std::string expected = c.expected;
    // The temporary home is known only at run time, so the table writes ~ and it is replaced here.
    // An expectation without it, such as /srv/docs, is used as it stands.
    if (expected.compare(0, 1, "~") == 0)
        expected = home.Path() + expected.substr(1);
    // Through the environment, as the game asks, and with an explicit config folder.
    {
        ScopedEnv homeEnv("HOME", home.Path());
        ScopedEnv configEnv("XDG_CONFIG_HOME", home.Path() + "/.config");
        EXPECT_EQ(PLATFORM::GetDocumentsFolder(), expected);
    }
    EXPECT_EQ(PLATFORM::FindDocumentsFolder(home.Path(), ""), expected) << "XDG_CONFIG_HOME defaults to ~/.config";
}

// A line that is commented out, relative, unclosed or under a longer key counts for nothing, and
// the answer falls back to ~/Documents. Of two good lines the later one wins. A trailing slash and
// a carriage return at the line's end are dropped. The first field becomes part of the test's
// name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Platform, DocumentsFolder,
    ::testing::Values(
        DocumentsCase{"NoSettings", nullptr, "~/Documents"},
        DocumentsCase{"Standard",
                      "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                      "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
                      "~/Dokumente"},
        DocumentsCase{"Absolute", "XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n", "/srv/docs"},
        DocumentsCase{"BlanksInTheName", "XDG_DOCUMENTS_DIR=\"$HOME/My Documents\"\n", "~/My Documents"},
        DocumentsCase{"WindowsLineEnds", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\r\n", "~/Docs"},
        DocumentsCase{"CommentedOut", "#XDG_DOCUMENTS_DIR=\"$HOME/Old\"\n", "~/Documents"},
        DocumentsCase{"RelativeIsIgnored", "XDG_DOCUMENTS_DIR=\"Docs\"\n", "~/Documents"},
        DocumentsCase{"UnclosedQuote", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\n", "~/Documents"},
        DocumentsCase{"LongerKeyIsAnother", "XDG_DOCUMENTS_DIR_OLD=\"$HOME/Old\"\n", "~/Documents"},
        DocumentsCase{"LastOneWins", "XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\n", "~/B"}),
    [](const ::testing::TestParamInfo<DocumentsCase>& info) { return std::string(info.param.name); });

// Without a home the answer must be empty, not /Documents at the top of the file system.
TEST(Platform, NoHomeMeansNoDocumentsFolder)
{
    EXPECT_EQ(PLATFORM::FindDocumentsFolder("", ""), "");
}

TEST(Platform, MakeDirectory)
{
    TempDir dir;
    const std::string path = dir.Path() + "/saves";
    EXPECT_EQ(PLATFORM::MakeDirectory(path), PLATFORM::MakeDirResult::Created);
    // The trailing slash must not make an existing folder look like a different one.
    EXPECT_EQ(PLATFORM::MakeDirectory(path + "/"), PLATFORM::MakeDirResult::AlreadyThere);
    // A plain file in the way counts as a failure, not as already there, because nothing can be
    // saved into it. The next check shows that parents are not created along the way.
    EXPECT_EQ(PLATFORM::MakeDirectory(dir.Write("file", "x")), PLATFORM::MakeDirResult::Failed);
    EXPECT_EQ(PLATFORM::MakeDirectory(dir.Path() + "/no/parent"), PLATFORM::MakeDirResult::Failed);
}

TEST(Platform, NativePathAndReadLine)
{
    EXPECT_EQ(PLATFORM::NativePath("Resources\\XML\\Levels\\Level1.xml"), "Resources/XML/Levels/Level1.xml");
    EXPECT_EQ(PLATFORM::NativePath("already/fine"), "already/fine");

    // The carriage return goes both before a line feed and at the very end of the input. The blank
    // line is kept as an empty string, and the last line is returned although no line feed closes
    // it.
    std::istringstream in("one\r\ntwo\n\r\nthree\r");
    std::vector<std::string> lines;
    std::string line;
    while (PLATFORM::ReadLine(in, line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "three"}));
}

TEST(Platform, CounterRunsForwardInNanoseconds)
{
    EXPECT_EQ(PLATFORM::QueryCounterFrequency(), 1000000000LL);
    const int64_t a = PLATFORM::QueryCounter();
    const int64_t b = PLATFORM::QueryCounter();
    // Less or equal, because two reads in a row may fall on the same tick.
    EXPECT_LE(a, b);
}

struct ExtensionCase
{
    const char* list;
    bool listed;
};

class Extensions : public ::testing::TestWithParam<ExtensionCase>
{
};

TEST_P(Extensions, WholeWordsOnly)
{
    EXPECT_EQ(PLATFORM::ExtensionListed(GetParam().list, "GLX_EXT_swap_control"), GetParam().listed)
        << (GetParam().list ? GetParam().list : "(null)");
}

// The refused rows hold the wanted name as part of a longer word: followed by _tear, or preceded
// by X. A plain substring search would accept them, so the match has to end at blanks or at the
// ends of the list. A null list counts as empty.
INSTANTIATE_TEST_SUITE_P(Platform, Extensions,
                         ::testing::Values(ExtensionCase{nullptr, false}, ExtensionCase{"", false},
                                           ExtensionCase{"GLX_EXT_swap_control", true},
                                           ExtensionCase{"GLX_ARB_a GLX_EXT_swap_control GLX_ARB_b", true},
                                           ExtensionCase{"GLX_ARB_a GLX_EXT_swap_control", true},
                                           ExtensionCase{"GLX_EXT_swap_control_tear", false},
                                           ExtensionCase{"XGLX_EXT_swap_control GLX_EXT_swap_control_tear", false},
                                           ExtensionCase{"GLX_MESA_swap_control", false}));
} // namespace
