// The trigger-set save: new files get their root, saving again replaces what the last save wrote, what else a file
// holds stays (its byte-order mark too), a file that is not XML is never overwritten, and only plain names of files
// that are free or of the same kind are written.
#include "support/TempDir.h"

#include "flow/triggers/TriggerSetSave.h"
#include "game/RegisterAllMetaClasses.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaRegistry.h"
#include "reflection/TypeID.h"
#include "world/Trigger.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tinyxml.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

using namespace ZENDAR;

namespace
{
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TriggerSetSave : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterAllMetaClasses(); }

    Trigger* Make(const std::string& name, const std::string& conditions, const std::string& outcomes)
    {
        m_Owned.push_back(std::make_unique<Trigger>());
        Trigger* trigger = m_Owned.back().get();
        trigger->m_TriggerName = name;
        trigger->m_ConditionFileName = conditions;
        trigger->m_OutcomeFileName = outcomes;
        return trigger;
    }

    bool Save(const std::vector<Trigger*>& triggers, std::string* out = nullptr)
    {
        testing::internal::CaptureStdout();
        const bool saved = SaveTriggerSet(3, triggers, m_Dir.Path() + "/");
        const std::string printed = testing::internal::GetCapturedStdout();
        if (out != nullptr)
            *out = printed;
        return saved;
    }

    std::string Path(const std::string& name) const { return m_Dir.Path() + "/" + name; }

    // The trigger names of the set file's blocks, in order.
    std::vector<std::string> SavedNames() const
    {
        TiXmlDocument document;
        EXPECT_TRUE(document.LoadFile(Path("TriggerSet3.xml").c_str()));
        std::vector<std::string> names;
        const TiXmlElement* root = document.RootElement();
        for (const TiXmlElement* block = root ? root->FirstChildElement("Class") : nullptr; block != nullptr;
             block = block->NextSiblingElement("Class"))
        {
            Trigger read;
            MetaRegistry::Instance().FindByTypeID(TypeID<Trigger>)->Deserialize(block, &read);
            names.push_back(read.m_TriggerName);
        }
        return names;
    }

    TempDir m_Dir;
    std::vector<std::unique_ptr<Trigger>> m_Owned;
};

TEST_F(TriggerSetSave, NewFilesGetTheirRootAndSavingAgainWritesEachTriggerOnce)
{
    const std::vector<Trigger*> triggers = {Make("Door", "DoorIf", "DoorThen"), Make("Exit", "DoorIf", "ExitThen")};
    std::string out;
    ASSERT_TRUE(Save(triggers, &out));
    EXPECT_NE(out.find("2 triggers saved"), std::string::npos) << out;
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Door", "Exit"}));
    for (const char* part : {"DoorIf.xml", "DoorThen.xml", "ExitThen.xml"})
    {
        TiXmlDocument document;
        ASSERT_TRUE(document.LoadFile(Path(part).c_str())) << part;
        ASSERT_NE(document.RootElement(), nullptr) << part;
    }

    // The set changed in the editor: the next save holds what the level holds now, once each.
    triggers[1]->m_TriggerName = "Gate";
    ASSERT_TRUE(Save(triggers));
    ASSERT_TRUE(Save(triggers));
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Door", "Gate"}));
}

TEST_F(TriggerSetSave, WhatElseAFileHoldsStaysAndSoDoesItsByteOrderMark)
{
    m_Dir.Write("TriggerSet3.xml", "\xEF\xBB\xBF<?xml version=\"1.0\" ?>\r\n<Set>\r\n<!-- kept -->\r\n"
                                   "<Note text=\"mine\" />\r\n</Set>\r\n");
    m_Dir.Write("If.xml", "<Conditions><Note /></Conditions>");
    ASSERT_TRUE(Save({Make("Door", "If", "Then")}));
    ASSERT_TRUE(Save({Make("Door", "If", "Then")}));

    const std::string set = ReadFile(Path("TriggerSet3.xml"));
    EXPECT_EQ(set.compare(0, 3, "\xEF\xBB\xBF"), 0);
    EXPECT_NE(set.find("<!-- kept -->"), std::string::npos);
    EXPECT_NE(set.find("<Note text=\"mine\" />"), std::string::npos);
    EXPECT_EQ(set.find('\r'), std::string::npos);
    EXPECT_EQ(SavedNames(), std::vector<std::string>{"Door"});

    const std::string conditions = ReadFile(Path("If.xml"));
    EXPECT_NE(conditions.find("<Note />"), std::string::npos);
    EXPECT_NE(conditions.compare(0, 3, "\xEF\xBB\xBF"), 0);
}

TEST_F(TriggerSetSave, AFileThatIsNotXmlIsReportedAndLeftAsItIs)
{
    const std::string broken = "<Set><Class TYPE=\"Trigger\"> unfinished";
    m_Dir.Write("TriggerSet3.xml", broken);
    m_Dir.Write("Bad.xml", "not xml at all <");
    std::string out;
    EXPECT_FALSE(Save({Make("Door", "Bad", "Then")}, &out));
    EXPECT_NE(out.find("TriggerSet3.xml\" is not readable XML"), std::string::npos) << out;
    EXPECT_NE(out.find("\"Bad.xml\" is there and is not a trigger file"), std::string::npos) << out;
    EXPECT_EQ(ReadFile(Path("TriggerSet3.xml")), broken);
    EXPECT_EQ(ReadFile(Path("Bad.xml")), "not xml at all <");
    // The files that could be written were.
    EXPECT_TRUE(std::filesystem::exists(Path("Then.xml")));

    // A named pipe in a file's place is not waited on, and stays.
    ASSERT_EQ(mkfifo(Path("Pipe.xml").c_str(), 0600), 0);
    EXPECT_FALSE(Save({Make("Door", "Pipe", "Then")}, &out));
    EXPECT_NE(out.find("\"Pipe.xml\" is there and is not a file that can be read"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::is_fifo(Path("Pipe.xml")));
}

TEST_F(TriggerSetSave, OnlyPlainNamesOfFilesThatAreFreeOrOfTheSameKindAreUsed)
{
    m_Dir.Write("WinConfig.xml", "<?xml version=\"1.0\" ?>\n<WindowConfig Title=\"Tovaline\" />\n");
    m_Dir.Write("Then.xml", "<Outcomes />");
    m_Dir.Write("Empty.xml", "");
    m_Dir.Write("Broken.xml", "<Conditions");
    ASSERT_EQ(mkfifo(Path("Pipe.xml").c_str(), 0600), 0);
    struct Case
    {
        std::string name;
        bool conditions;
        std::string refusal; // a piece of the reason, or empty when the name is used
    };
    const std::vector<Case> cases = {
        {"DoorIf", true, ""},
        {"Empty", true, ""},
        {"Then", false, ""},
        {"TriggerSetA", true, ""},
        {"Then", true, "holds outcomes, not conditions"},
        {"", true, "empty"},
        {"sub/Door", true, "separators"},
        {"sub\\Door", false, "separators"},
        {"/etc/Door", true, "separators"},
        {"..", true, "\"..\""},
        {"..Door", false, "\"..\""},
        {"Do\nor", true, "control characters"},
        {"TriggerSet3", true, "trigger set"},
        {"TriggerSet12", false, "trigger set"},
        {"WinConfig", true, "another kind (its root is <WindowConfig>)"},
        {"Broken", true, "not a trigger file"},
        {"Pipe", false, "not a file that can be read"},
    };
    for (const Case& c : cases)
    {
        const std::string why = WhyNotTriggerPartFile(c.name, c.conditions, m_Dir.Path() + "/");
        if (c.refusal.empty())
            EXPECT_EQ(why, "") << '"' << c.name << '"';
        else
            EXPECT_NE(why.find(c.refusal), std::string::npos) << '"' << c.name << "\": " << why;
    }

    // The save refuses the same names: the window file stays as it was, and nothing is written outside.
    const std::string window = ReadFile(Path("WinConfig.xml"));
    std::filesystem::create_directories(Path("inner"));
    std::string out;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(SaveTriggerSet(3, {Make("Door", "../WinConfig", "Then")}, Path("inner/")));
    EXPECT_FALSE(SaveTriggerSet(3, {Make("Door", "WinConfig", "Then")}, m_Dir.Path() + "/"));
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("\"../WinConfig\" cannot be a condition file"), std::string::npos) << out;
    EXPECT_EQ(ReadFile(Path("WinConfig.xml")), window);
    EXPECT_TRUE(std::filesystem::exists(Path("inner/Then.xml")));
    EXPECT_TRUE(std::filesystem::exists(Path("inner/TriggerSet3.xml")));

    // A file one trigger of the save fills with conditions is no other's outcome file.
    Trigger* door = Make("Door", "Shared", "Then");
    Trigger* gate = Make("Gate", "GateIf", "Shared");
    EXPECT_FALSE(Save({door, gate}, &out));
    EXPECT_NE(out.find("so Gate's outcomes are not written there"), std::string::npos) << out;

    // A trigger that names no files (one loaded from a level's trigger file) has none written, not ".xml".
    ASSERT_TRUE(Save({Make("Door", "", "")}));
    EXPECT_FALSE(std::filesystem::exists(Path(".xml")));
    EXPECT_EQ(SavedNames(), std::vector<std::string>{"Door"});
}

TEST_F(TriggerSetSave, AFailedWriteIsReported)
{
    std::string out;
    testing::internal::CaptureStdout();
    const bool saved = SaveTriggerSet(3, {Make("Door", "If", "Then")}, Path("missing/"));
    out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(saved);
    EXPECT_NE(out.find("TriggerSet3.xml\" not saved"), std::string::npos) << out;
    EXPECT_EQ(out.find("saved to"), std::string::npos) << out;
}

} // namespace
