// The program's command line and files: what each run leaves on disk and what it says.

#include "QuilletCommand.h"
#include "QuilletTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

using Files = std::map<std::string, std::string>; // name -> content; a name ending in "/" is a folder

TEST(QuilletNames, FileNameAfterTheLastSeparatorAndBaseBeforeTheLastDot)
{
    struct Case
    {
        const char* argument;
        const char* script;
        const char* base;
        const char* output;
    };
    // Both kinds of slash separate folders on any platform, and the later one wins. The dot is
    // looked for in the file name alone, so the one in "d.v2" is no extension. "x.xml" gives an
    // output equal to its script and "dir/" gives an empty script name; neither fails here, and
    // the run tests below expect RunQuillet to refuse both.
    const Case cases[] = {
        {"5_2_Dialog.txt", "5_2_Dialog.txt", "5_2_Dialog", "5_2_Dialog.xml"},
        {"a.b.txt", "a.b.txt", "a.b", "a.b.xml"},
        {"noext", "noext", "noext", "noext.xml"},
        {"dir\\x.txt", "x.txt", "x", "x.xml"},
        {"dir/x.txt", "x.txt", "x", "x.xml"},
        {"d.v2\\noext", "noext", "noext", "noext.xml"},
        {"a/b\\c.txt", "c.txt", "c", "c.xml"},
        {"a\\b/c.txt", "c.txt", "c", "c.xml"},
        {"x.xml", "x.xml", "x", "x.xml"},
        {"dir/", "", "", ".xml"},
    };
    for (const Case& c : cases)
    {
        const QUILLET::DialogFileNames names = QUILLET::DialogFileNamesFor(c.argument);
        EXPECT_EQ(names.script, c.script) << c.argument;
        EXPECT_EQ(names.base, c.base) << c.argument;
        EXPECT_EQ(names.output, c.output) << c.argument;
    }
}

// Each run happens in a folder of its own, which is the program's current folder.
class QuilletRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to be saved before the folder changes, since the current folder belongs to the whole
        // process and later tests would otherwise start in a deleted one.
        m_previous = fs::current_path();
        std::random_device device;
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        m_folder = fs::temp_directory_path() / ("quillet-test-" + std::to_string(device()));
        fs::create_directories(m_folder);
        fs::current_path(m_folder);
    }

    void TearDown() override
    {
        // Leaves the folder before deleting it, as some systems refuse to remove a current folder.
        // The owner's rights come back first because a test may have taken write access away, and
        // remove_all would then throw. This also runs after a failed or skipped test.
        fs::current_path(m_previous);
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_folder);
    }

    // Names are relative and land in the test's folder because SetUp made it current. They must
    // not be empty, as back() reads the last character. The temporary stream closes at the end of
    // its statement, so the content is on disk before a run starts.
    void Make(const Files& files)
    {
        for (const auto& [name, content] : files)
        {
            if (name.back() == '/')
                fs::create_directories(name);
            else
                std::ofstream(name, std::ios::binary) << content;
        }
    }

    // Everything in the folder afterwards, so that a stray temporary file shows up too.
    Files OnDisk() const
    {
        // Folders get the same trailing slash and empty content as in Make, so the result compares
        // directly with the map a test began with. What lies inside a subfolder is not listed.
        Files files;
        for (const fs::directory_entry& e : fs::directory_iterator(m_folder))
        {
            const std::string name = e.path().filename().string();
            if (e.is_directory())
                files[name + "/"] = "";
            else
                files[name] = QuilletTest::ReadFile(e.path().string());
        }
        return files;
    }

    int Run(const std::vector<std::string>& arguments)
    {
        // Drops the text of the previous run, so a check afterwards sees the messages of this run
        // alone.
        m_err.str("");
        return QUILLET::RunQuillet(arguments, m_err);
    }

    fs::path m_previous;
    fs::path m_folder;
    std::ostringstream m_err;
};

// Converts without a warning, which the cases expecting empty error output depend on.
const std::string kScript = "Zyla: Hi time: 2\n";

TEST_F(QuilletRun, EachCommandLineLeavesTheExpectedFiles)
{
    struct Case
    {
        const char* what;
        Files before;
        std::vector<std::string> arguments;
        int status;
        std::vector<std::string> converted; // files on disk that must now hold a converted dialog file
        const char* errorText;              // part of what goes to standard error; "" for nothing at all
    };
    // The folder "dir" is never created: the script is read from the current folder by its bare
    // name. A second argument has no effect. When script and output share a name the run must
    // fail, or the script would be overwritten.
    const Case cases[] = {
        {"no argument", {{"x.txt", kScript}}, {}, 1, {}, "no dialog script given"},
        {"two dots", {{"a.b.txt", kScript}}, {"a.b.txt"}, 0, {"a.b.xml"}, ""},
        {"no extension", {{"noext", kScript}}, {"noext"}, 0, {"noext.xml"}, ""},
        {"Windows path", {{"x.txt", kScript}}, {"dir\\x.txt"}, 0, {"x.xml"}, ""},
        {"Linux path", {{"x.txt", kScript}}, {"dir/x.txt", "ignored"}, 0, {"x.xml"}, ""},
        {"replaces an earlier file", {{"x.txt", kScript}, {"x.xml", "old"}}, {"x.txt"}, 0, {"x.xml"}, ""},
        {"own output", {{"x.xml", kScript}}, {"x.xml"}, 1, {}, "refusing"},
        {"own output by path", {{"x.xml", kScript}}, {"dir\\x.xml"}, 1, {}, "refusing"},
        {"missing file", {{"missing.xml", "old"}}, {"missing.txt"}, 1, {}, "cannot open"},
        {"script is a folder", {{"sub.txt/", ""}}, {"sub.txt"}, 1, {}, "is a folder"},
        {"no file name", {{"x.txt", kScript}}, {"dir/"}, 1, {}, "names no file"},
        {"output is a folder", {{"x.txt", kScript}, {"x.xml/", ""}}, {"x.txt"}, 1, {}, "cannot write \"x.xml\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole table, so files left by one case would otherwise count as
        // strays in the next.
        for (const fs::directory_entry& e : fs::directory_iterator(m_folder))
            fs::remove_all(e.path());
        Make(c.before);

        EXPECT_EQ(Run(c.arguments), c.status);
        const std::string err = m_err.str();
        // Searching for an empty string succeeds in any text, so a silent run needs a comparison
        // of its own.
        if (*c.errorText == '\0')
        {
            EXPECT_EQ(err, "");
        }
        else
        {
            EXPECT_NE(err.find(c.errorText), std::string::npos) << err;
            EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        }

        // What was there stays as it was, apart from the converted files, and nothing else appears.
        Files expected = c.before;
        const Files after = OnDisk();
        for (const std::string& name : c.converted)
        {
            ASSERT_EQ(after.count(name), 1u) << name;
            EXPECT_EQ(after.at(name).rfind("<DialogConfig>\n", 0), 0u);
            EXPECT_NE(after.at(name).find("<VARIABLE VALUE=\"Hi \" /> "), std::string::npos);
            // Takes over the content just checked, so that the comparison below is about the other
            // files: the script unchanged, an earlier output kept after a failure, nothing added.
            expected[name] = after.at(name);
        }
        EXPECT_EQ(after, expected);
    }
}

TEST_F(QuilletRun, ReadOnlyScriptConverts)
{
    Make({{"x.txt", kScript}});
    fs::permissions("x.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(Run({"x.txt"}), 0) << m_err.str();
    EXPECT_TRUE(fs::exists("x.xml"));
    EXPECT_EQ(QuilletTest::ReadFile("x.txt"), kScript);
}

TEST_F(QuilletRun, UnwritableFolderFailsAndKeepsTheEarlierFile)
{
    Make({{"x.txt", kScript}, {"x.xml", "earlier"}});
    // Write access is taken from the folder and not from x.xml, which could still be overwritten
    // in place. The expected failure therefore relies on the output first going to a new file in
    // the folder.
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (std::ofstream("probe"))
    {
        fs::remove("probe");
        GTEST_SKIP() << "this user writes into read-only folders; the end-to-end test runs this case unprivileged";
    }
    EXPECT_EQ(Run({"x.txt"}), 1);
    EXPECT_NE(m_err.str().find("cannot write \"x.xml\""), std::string::npos) << m_err.str();
    EXPECT_EQ(OnDisk(), (Files{{"x.txt", kScript}, {"x.xml", "earlier"}}));
}

TEST_F(QuilletRun, ScriptProblemsAreReportedWithTheirLinesAndTheFileIsStillWritten)
{
    Make({{"x.txt", "A\nB\nC\n\nWait time: soon\n"}});
    // Warnings leave the exit status at 0; the failing cases in the table above return 1.
    EXPECT_EQ(Run({"x.txt"}), 0);
    EXPECT_EQ(m_err.str().substr(0, 8), "x.txt:1:");
    EXPECT_NE(m_err.str().find("\nx.txt:5: "), std::string::npos) << m_err.str();
    EXPECT_TRUE(fs::exists("x.xml"));
}

} // namespace
