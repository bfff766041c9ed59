// The guarded read every data file goes through, and the nesting guard in front of both XML libraries.
#include <gtest/gtest.h>

#include "platform/DataFile.h"
#include "platform/XmlFile.h"
#include "support/TempDir.h"

#include <tinyxml.h>
#include <tinyxml2.h>

#include <sys/stat.h>

using PLATFORM::DataFileStatus;

namespace
{
// Checks three layers in turn: the plain file read, the depth count that scans XML text before
// parsing, and the loaders for TinyXML and tinyxml2 documents. Each table row carries its input
// and expected result, while messages are checked by capturing stdout. Inputs are written into a
// temporary folder per test, and deep documents come from a helper that puts all opening tags
// before all closing ones, so its count is the depth reached.
std::string Nested(int depth, const std::string& open = "<a>", const std::string& close = "</a>")
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

TEST(DataFile, OnlyRegularFilesWithinTheCapAreRead)
{
    TempDir dir;
    // The explicit length of 5 keeps the zero byte and everything after it; built from the bare
    // literal, the string would stop at "a". The CR LF pair would show up any line-ending
    // conversion.
    const std::string file = dir.Write("list.txt", std::string("a\0b\r\n", 5));
    ASSERT_EQ(mkfifo(dir.Path("pipe").c_str(), 0600), 0);
    dir.Write("folder/inside.txt", "x");
    struct Case
    {
        const char* name;
        std::string path;
        size_t cap;
        DataFileStatus status;
        const char* reason; // in the message; null: no message
    };
    const Case cases[] = {
        {"a file, read byte for byte", file, PLATFORM::kMaxDataFileBytes, DataFileStatus::Ok, nullptr},
        {"a file written with backslashes", dir.Path() + "\\list.txt", PLATFORM::kMaxDataFileBytes,
         DataFileStatus::Ok, nullptr},
        {"missing: the caller's own words", dir.Path("none.txt"), PLATFORM::kMaxDataFileBytes,
         DataFileStatus::Missing, nullptr},
        {"a folder", dir.Path("folder"), PLATFORM::kMaxDataFileBytes, DataFileStatus::NotAFile, "is a folder"},
        // Opening a pipe nobody writes to would wait for ever; this returns at once.
        {"a named pipe", dir.Path("pipe"), PLATFORM::kMaxDataFileBytes, DataFileStatus::NotAFile,
         "is a named pipe"},
        {"a device", "/dev/zero", PLATFORM::kMaxDataFileBytes, DataFileStatus::NotAFile, "is a device"},
        {"larger than the cap", file, 4, DataFileStatus::TooLarge, "more than the 4"},
        {"a path inside a file", file + "/x", PLATFORM::kMaxDataFileBytes, DataFileStatus::Missing, nullptr},
    };
    for (const Case& c : cases)
    {
        // Starts non-empty so that a failed read has to clear it: every status other than Ok is
        // expected to leave an empty string, not the old contents.
        std::string contents = "old";
        // The capture spans both calls below, so a row without a reason demands that neither of
        // them prints anything.
        testing::internal::CaptureStdout();
        EXPECT_EQ(PLATFORM::ReadDataFile(c.path, contents, c.cap), c.status) << c.name;
        EXPECT_EQ(PLATFORM::IsReadableDataFile(c.path, c.cap), c.status == DataFileStatus::Ok) << c.name;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(contents, c.status == DataFileStatus::Ok ? std::string("a\0b\r\n", 5) : "") << c.name;
        if (c.reason)
        {
            EXPECT_NE(log.find(c.path), std::string::npos) << c.name << ": " << log;
            EXPECT_NE(log.find(c.reason), std::string::npos) << c.name << ": " << log;
        }
        else
        {
            EXPECT_EQ(log, "") << c.name;
        }
    }
}

TEST(XmlNesting, TheBoundIsNeverBelowWhatAParserWouldNest)
{
    struct Case
    {
        const char* name;
        std::string text;
        int depth;
    };
    // The expected depth counts only elements that stay open: in "three deep" the self-closing c
    // adds nothing, which leaves 2. In the row with the stray quote, reading that quote as the
    // start of a value would hide the next two tags and give 1 instead of 3. The 300-level row
    // expects 257, because counting stops one past the limit of 256 passed below.
    const Case cases[] = {
        {"flat siblings", "<a/><b x='1'/><c></c>", 1},
        {"three deep", "<?xml version=\"1.0\"?><a><b><c/></b></a>", 2},
        {"a '>' inside a quoted value", "<a v=\"x>y\"><b/></a>", 1},
        {"'/>' inside a quoted value does not close", Nested(3, "<a v='/>'>"), 3},
        {"commented-out tags count for nothing", "<!-- <a><a><a> --><a></a>", 1},
        {"a closing tag in a comment does not close", "<a><!-- </a> --><b><c/></b></a>", 2},
        {"closing tags in a section never close", "<a><![CDATA[</a></a>]]><b><c><d/></c></b></a>", 3},
        {"closing tags in a declaration never close", "<?x </a></a> ?><a><b><c/></b></a>", 2},
        {"a quote not after '=' opens no value", "<a b=x\"><a><a>\"</a></a></a>", 3},
        {"deep", Nested(300), 257},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PLATFORM::XmlNestingDepth(c.text, 256), c.depth) << c.name;
}

TEST(XmlNesting, DeepDocumentsAreRefusedBeforeEitherParserSeesThem)
{
    TempDir dir;
    // Far past the limit, so a parser that recursed once per level could exhaust the stack here;
    // the refusal has to come from the scan of the text.
    const std::string deep = dir.Write("deep.xml", Nested(100000));
    const std::string fine = dir.Write("fine.xml", Nested(PLATFORM::kMaxXmlNesting));
    tinyxml2::XMLDocument doc2;
    TiXmlDocument doc1;

    testing::internal::CaptureStdout();
    EXPECT_FALSE(PLATFORM::LoadXmlFile(doc2, deep));
    EXPECT_FALSE(PLATFORM::LoadXmlFile(doc1, deep));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find(deep), std::string::npos) << log;
    EXPECT_NE(log.find("more than 256 levels deep"), std::string::npos) << log;

    // At the limit TinyXML reads it; tinyxml2 keeps its own, lower limit and refuses it by itself.
    EXPECT_TRUE(PLATFORM::LoadXmlFile(doc1, fine)) << doc1.ErrorDesc();
    // The same document object was refused the deep file above, so this also shows that a refusal
    // leaves it fit for another load.
    EXPECT_NE(doc1.FirstChildElement("a"), nullptr);
}

TEST(XmlFile, ABufferReadsAsTheLibrariesReadTheirFiles)
{
    TempDir dir;
    // Mixes a CR LF and a lone CR inside the text, the two endings TinyXML turns into a single LF
    // when it loads a file by itself.
    const std::string crlf = dir.Write("crlf.xml", "<a t=\"x\">line1\r\nline2\rline3</a>\r\n");
    TiXmlDocument mine;
    ASSERT_TRUE(PLATFORM::LoadXmlFile(mine, crlf));
    TiXmlDocument theirs(crlf.c_str());
    ASSERT_TRUE(theirs.LoadFile());
    // Compares with the library's own load instead of a literal, so the expectation follows
    // whatever TinyXML does with line endings.
    EXPECT_STREQ(mine.FirstChildElement()->GetText(), theirs.FirstChildElement()->GetText());

    tinyxml2::XMLDocument doc;
    EXPECT_TRUE(PLATFORM::LoadXmlFile(doc, crlf));
    // An empty file, an unclosed element, and a zero byte in front of a valid element, whose
    // length of 5 keeps the text behind the zero. Both documents already hold a successful parse,
    // so each failure must be reported despite that earlier content.
    for (const std::string& bad : {std::string(), std::string("<a>"), std::string("\0<a/>", 5)})
    {
        const std::string path = dir.Write("bad.xml", bad);
        EXPECT_FALSE(PLATFORM::LoadXmlFile(doc, path)) << bad.size();
        EXPECT_FALSE(PLATFORM::LoadXmlFile(mine, path)) << bad.size();
    }
    testing::internal::CaptureStdout();
    EXPECT_FALSE(PLATFORM::LoadXmlFile(doc, dir.Path()));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("is a folder"), std::string::npos);
}
} // namespace
