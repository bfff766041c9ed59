// The trigger editor: triggers made in the running level with a bar each, the outcome choice that offers only what
// the factory can make, the file-name checks, a save that writes what the level holds once, and bars that go with
// the triggers of a freed level.
#include "EditorFixture.h"

#include "editor/TriggerEditor.h"
#include "flow/triggers/TriggerConditions.h"
#include "flow/triggers/TriggerFactory.h"
#include "flow/triggers/TriggerOutcomes.h"
#include "reflection/TypeID.h"
#include "world/Trigger.h"

#include <tinyxml.h>
#include <unistd.h>

#include <filesystem>

using namespace ZENDAR;

namespace
{
// Runs the tests in a temporary working directory, with level 4 current and a fresh trigger
// editor. The helpers reach the editor's bars through the TweakBarModel, so a press or a typed
// text takes the same way as in the running editor.
class TriggerEditorTest : public editortest::EditorTest
{
protected:
    // The base fixture comes first. The previous directory has to be read before chdir, since
    // TearDown returns to it.
    void SetUp() override
    {
        EditorTest::SetUp();
        TriggerFactory::RegisterAll();
        char buffer[4096];
        m_Previous = getcwd(buffer, sizeof buffer) ? buffer : ".";
        // The trigger files are opened by paths relative to the working directory, such as
        // Resources/XML/TriggerSet4.xml, so these folders must stand under the temporary
        // directory.
        std::filesystem::create_directories(std::filesystem::path(m_Dir.Path()) / "Resources/XML/Levels");
        // A fatal failure here makes gtest skip the test body, so no test writes its files into
        // the real working directory; TearDown still runs.
        ASSERT_EQ(chdir(m_Dir.Path().c_str()), 0);
        // The level number is part of the trigger set's file name: the save test reads
        // TriggerSet4.xml, and the name TriggerSet4 is refused for a condition file.
        GameObjMgr::Instance().m_CurrentLevel = 4;
        TriggerEditor::Reset();
    }
    // Undoes SetUp in reverse, with the base fixture last. The directory is left while m_Dir still
    // exists, because members are destroyed after TearDown.
    void TearDown() override
    {
        TriggerEditor::Reset();
        GameObjMgr::Instance().m_CurrentLevel = 0;
        // ADD_FAILURE does not return, so the base TearDown still runs when the way back fails.
        if (chdir(m_Previous.c_str()) != 0)
            ADD_FAILURE() << "back to " << m_Previous;
        EditorTest::TearDown();
    }

    static TriggerEditor& Triggers() { return TriggerEditor::Instance(); }
    // Gives null for a null bar as well as for a missing row, so callers can assert on one result.
    static TwRowModel* Row(TwBar* bar, const std::string& name)
    {
        return bar ? TweakBarModel::Instance().FindRow(bar, name) : nullptr;
    }
    // Queues the action and runs it at once, so the button's effect can be checked right after the
    // call. The action's kind stays at its default, a press. The ASSERT leaves this helper alone:
    // the calling test goes on.
    static void Press(TwBar* bar, const std::string& row)
    {
        TwRowModel* r = Row(bar, row);
        ASSERT_NE(r, nullptr) << row;
        TwAction action;
        action.barId = TweakBarModel::Instance().GetBar(bar)->id;
        action.rowId = r->id;
        TweakBarModel::Instance().QueueAction(action);
        TweakBarModel::Instance().RunActions();
    }
    // Writes through the model without queueing an action, and fails if the model does not take
    // the value.
    static void Type(TwBar* bar, const std::string& row, const std::string& text)
    {
        TwValue value;
        value.text = text;
        TwRowModel* r = Row(bar, row);
        ASSERT_NE(r, nullptr) << row;
        ASSERT_TRUE(TweakBarModel::Instance().WriteValue(*r, value)) << row;
    }
    // The row must exist, as the result of Row is dereferenced unchecked.
    static std::string ReadText(TwBar* bar, const std::string& row)
    {
        TwValue value;
        TweakBarModel::Instance().ReadValue(*Row(bar, row), value);
        return value.text;
    }
    // Presses "Create Trigger" with the name typed; gives the trigger made, or null.
    Trigger* Create(const std::string& name)
    {
        Type(Triggers().m_Bar, "Trigger Name", name);
        // A refused press leaves the list at its old size. Without this count, back() would hand
        // out the trigger of an earlier call as if it were new.
        const size_t before = Triggers().m_CreatedTriggers.size();
        Press(Triggers().m_Bar, "Create Trigger");
        return Triggers().m_CreatedTriggers.size() > before ? Triggers().m_CreatedTriggers.back() : nullptr;
    }
    // k counts the triggers made in the editor, in order of creation. Triggers that came with the
    // level are not counted: with Gate loaded first, BarOf(0) is still the bar of the first
    // created one.
    static TwBar* BarOf(size_t k) { return Triggers().m_TriggerBars[k]; }
    // Gives an empty text when no box was shown, so a check for a reason fails normally instead of
    // calling back() on an empty list.
    static std::string LastBox() { return Asked().boxes.empty() ? std::string() : Asked().boxes.back().text; }

    TempDir m_Dir;
    std::string m_Previous;
};
} // namespace

TEST_F(TriggerEditorTest, ACreatedTriggerIsAnObjectOfTheLevelWithABarOfItsOwn)
{
    // Gate is in the level before the bar is built, so the count starts at 1 and the first created
    // trigger makes it 2.
    Add("Trigger", glm::vec3(0.0f), "Gate");
    Triggers().BuildBar();
    TwBar* control = Triggers().m_Bar;
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(TweakBarModel::Instance().GetBar(control)->name, "Trigger Control Panel");
    EXPECT_EQ(Triggers().m_CurrentLevel, 4u);
    EXPECT_EQ(Triggers().m_TriggerCount, 1u);

    testing::internal::CaptureStdout();
    Trigger* first = Create("NewTrigger");
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(out.find("Size of Triggers: 2"), std::string::npos) << out;
    EXPECT_EQ(first->m_TriggerName, "NewTrigger");
    EXPECT_EQ(GameObjMgr::Instance().m_TriggerMap.at("NewTrigger"), first);
    EXPECT_EQ(GameObjMgr::Instance().m_AllObjects.at("NewTrigger"), first);
    EXPECT_EQ(TweakBarModel::Instance().GetBar(BarOf(0))->name, "NewTrigger");
    // The suggested file names are the trigger's name plus a suffix. They sit in the editor's own
    // fields and do not reach the trigger yet.
    EXPECT_EQ(Triggers().m_ConditionFile, "NewTriggerConditions");
    EXPECT_EQ(Triggers().m_OutcomeFile, "NewTriggerOutcomes");
    EXPECT_EQ(first->m_ConditionFileName, "") << "until Confirm File Names";
    EXPECT_EQ(ReadText(control, "Trigger Name"), "NewTrigger");

    // Taken names are numbered, as the level's own objects are; bad ones are refused with the reason.
    EXPECT_EQ(Create("NewTrigger")->m_GoInstID, "NewTrigger_1");
    EXPECT_EQ(Create("Gate")->m_GoInstID, "Gate_1");
    // No object has this name, but the control bar does; the number keeps the new trigger's bar
    // apart from it.
    EXPECT_EQ(Create("Trigger Control Panel")->m_GoInstID, "Trigger Control Panel_1");
    const struct
    {
        const char* name;
        const char* reason;
    } refused[] = {{"", "a trigger needs a name"}, {"Back`quote", "backquote"}};
    for (const auto& r : refused)
    {
        EXPECT_EQ(Create(r.name), nullptr) << r.name;
        EXPECT_NE(LastBox().find(r.reason), std::string::npos) << LastBox();
    }
    // Creation depends on the game state, so leaving the level state is enough for a refusal. The
    // state is put back before the steps that need the level.
    GameStateMgr::Instance().m_FrameState = GS_PARTICLEEDITOR;
    EXPECT_EQ(Create("Elsewhere"), nullptr);
    EXPECT_NE(LastBox().find("in a running level"), std::string::npos) << LastBox();
    GameStateMgr::Instance().m_FrameState = GS_LEVEL;
    // Gate and the four created triggers make 5; the three refused calls added nothing.
    EXPECT_EQ(Triggers().m_TriggerCount, 5u);

    // Renaming relabels the trigger's own bar; the trigger keeps the name its conditions find it by.
    Type(BarOf(0), "Trigger Name", "Door");
    EXPECT_EQ(Triggers().m_TriggerNames[0], "Door");
    EXPECT_EQ(TweakBarModel::Instance().GetBar(BarOf(0))->label, "Door");
    EXPECT_EQ(first->m_TriggerName, "NewTrigger");

    // Frequency: the shared switch reaches the trigger on Confirm.
    Triggers().m_RunInfinitely = false;
    Press(BarOf(0), "Confirm");
    EXPECT_FALSE(first->m_IsActive);

    // The trigger is saved with the level's layout.
    ASSERT_TRUE(GameObjMgr::Instance().SaveGameObjects(Scratch("layout.xml")));
    // The layout still knows the trigger as NewTrigger, although its bar now reads Door.
    EXPECT_EQ(worldtest::ReadLayout(Scratch("layout.xml")).byName["NewTrigger"]["ClassName"], "Trigger");
}

TEST_F(TriggerEditorTest, OnlyOutcomesTheFactoryMakesAreOfferedAndNoneOtherIsAdded)
{
    Triggers().BuildBar();
    Trigger* trigger = Create("Pad");
    ASSERT_NE(trigger, nullptr);
    const TwRowModel* choice = Row(BarOf(0), "OutcomeType");
    ASSERT_NE(choice, nullptr);
    std::vector<int> offered;
    for (const TwEnumItem& item : *TweakBarModel::Instance().EnumItems(*choice))
        offered.push_back(item.value);
    // These are the items' values, not their positions: the third item stands for outcome type 5.
    EXPECT_EQ(offered, (std::vector<int>{0, 1, 5}));

    // Covers the types the choice leaves out too, and a negative one. They are set straight in the
    // editor's field, since the row does not offer them.
    const struct
    {
        int type;
        int typeID; // 0: nothing is added
    } outcomes[] = {
        {0, TypeID<EndOfLevelOutcome>}, {1, TypeID<MovePropOutcome>}, {2, 0}, {3, 0},
        {4, 0}, {5, TypeID<ResetPlayerAbilityOutcome>}, {6, 0}, {7, 0}, {8, 0}, {-1, 0},
    };
    // Grows with accepted types alone: 1 after type 0, 2 after type 1, still 2 through types 2 to
    // 4, then 3 from type 5 on.
    size_t count = 0;
    for (const auto& o : outcomes)
    {
        Triggers().m_OutcomeType = o.type;
        Triggers().m_OutcomeName = "Then" + std::to_string(o.type);
        const size_t boxes = Asked().boxes.size();
        Press(BarOf(0), "Add Outcome");
        if (o.typeID == 0)
        {
            EXPECT_EQ(trigger->m_Outcomes.size(), count) << o.type;
            EXPECT_EQ(Asked().boxes.size(), boxes + 1) << "the refusal is told, type " << o.type;
            continue;
        }
        // The macro evaluates ++count once. The assertion must hold before back() is read, or an
        // earlier outcome would be checked.
        ASSERT_EQ(trigger->m_Outcomes.size(), ++count) << o.type;
        EXPECT_EQ(trigger->m_Outcomes.back()->GetTypeID(), o.typeID) << o.type;
        EXPECT_EQ(trigger->m_Outcomes.back()->m_Name, "Then" + std::to_string(o.type));
        // A successful add puts the name field back to its default, which is why the loop sets the
        // name on each pass.
        EXPECT_EQ(Triggers().m_OutcomeName, "OutcomeName");
    }

    Triggers().m_ConditionType = 1;
    testing::internal::CaptureStdout();
    Press(BarOf(0), "Add Condition");
    Press(BarOf(0), "Add Condition");
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(trigger->m_Conditions.size(), 2u);
    for (const ICondition* condition : trigger->m_Conditions)
    {
        EXPECT_EQ(condition->GetTypeID(), TypeID<PlayerCollidesWithTriggerCondition>);
        // The condition takes the trigger's name, by which it finds its trigger.
        EXPECT_EQ(condition->GetName(), "Pad");
    }
    EXPECT_NE(out.find("Condition size: 1\nCondition size: 2"), std::string::npos) << out;
}

TEST_F(TriggerEditorTest, FileNamesThatLeadOutOrOverDataFilesAreRefusedWithTheReason)
{
    // The checks look into files already on disk. PadThen.xml has an Outcomes root, so it may be
    // named for outcomes but is refused for conditions; the manifest is neither kind.
    m_Dir.Write("Resources/XML/LevelDataManifest.xml", "<Manifest />");
    m_Dir.Write("Resources/XML/PadThen.xml", "<Outcomes />");
    Triggers().BuildBar();
    Trigger* trigger = Create("Pad");
    ASSERT_NE(trigger, nullptr);
    const struct
    {
        const char* conditions;
        const char* outcomes;
        const char* reason; // empty: accepted
    } cases[] = {
        {"PadIf", "PadThen", ""},
        {"../PadIf", "PadThen", "separators"},
        {"Levels\\Level1", "PadThen", "separators"},
        {"PadIf", "..", "\"..\""},
        {"", "PadThen", "empty"},
        {"PadIf", "", "empty"},
        {"LevelDataManifest", "PadThen", "another kind"},
        {"PadThen", "PadThen2", "holds outcomes"},
        {"TriggerSet4", "PadThen", "trigger set"},
        {"Same", "Same", "a file each"},
    };
    for (const auto& c : cases)
    {
        // Marker names are set anew for each case, so a refusal is seen to leave both names alone
        // even when just one of them is bad.
        trigger->m_ConditionFileName = "Kept";
        trigger->m_OutcomeFileName = "KeptToo";
        Type(BarOf(0), "Condition File Name", c.conditions);
        Type(BarOf(0), "Outcome File Name", c.outcomes);
        const size_t boxes = Asked().boxes.size();
        Press(BarOf(0), "Confirm File Names");
        if (*c.reason == '\0')
        {
            EXPECT_EQ(Asked().boxes.size(), boxes) << c.conditions;
            EXPECT_EQ(trigger->m_ConditionFileName, c.conditions);
            EXPECT_EQ(trigger->m_OutcomeFileName, c.outcomes);
            continue;
        }
        ASSERT_EQ(Asked().boxes.size(), boxes + 1) << c.conditions << " / " << c.outcomes;
        EXPECT_NE(LastBox().find(c.reason), std::string::npos) << LastBox();
        EXPECT_EQ(trigger->m_ConditionFileName, "Kept") << c.conditions;
        EXPECT_EQ(trigger->m_OutcomeFileName, "KeptToo") << c.conditions;
    }
}

TEST_F(TriggerEditorTest, TwoSavesWriteEachTriggerOnceAndAFreedLevelTakesItsTriggersBars)
{
    Add("Trigger", glm::vec3(0.0f), "Gate");
    Triggers().BuildBar();
    Trigger* pad = Create("Pad");
    ASSERT_NE(pad, nullptr);
    Triggers().m_ConditionType = 1;
    Press(BarOf(0), "Add Condition");
    // Save All gives the trigger its suggested file names without a press on Confirm File Names.
    Press(BarOf(0), "Save All");
    ASSERT_EQ(pad->m_ConditionFileName, "PadConditions");

    Asked().replies = {IDOK, IDOK};
    Press(Triggers().m_Bar, "Save and Serialize");
    // The second save shows that the set is rewritten: appending would leave four blocks instead
    // of two.
    Press(Triggers().m_Bar, "Save and Serialize");
    EXPECT_NE(LastBox().find("were saved"), std::string::npos) << LastBox();
    TiXmlDocument set;
    ASSERT_TRUE(set.LoadFile("Resources/XML/TriggerSet4.xml"));
    std::vector<std::string> saved;
    for (const TiXmlElement* block = set.RootElement()->FirstChildElement("Class"); block != nullptr;
         block = block->NextSiblingElement("Class"))
        saved.push_back(block->Attribute("TYPE"));
    EXPECT_EQ(saved.size(), 2u) << "the loaded trigger and the created one, once each";
    TiXmlDocument conditions;
    ASSERT_TRUE(conditions.LoadFile("Resources/XML/PadConditions.xml"));
    EXPECT_EQ(conditions.RootElement()->ValueStr(), "Conditions");
    // An empty file name with the extension added would give a file called .xml.
    EXPECT_FALSE(std::filesystem::exists("Resources/XML/.xml")) << "Gate names no files";

    // The level goes: its triggers leave the editor, and the created one's bar goes with it.
    GameObjMgr::Instance().DeleteAll();
    EXPECT_TRUE(Triggers().m_Triggers.empty());
    EXPECT_EQ(Triggers().CreatedTrigger(0), nullptr);
    EXPECT_EQ(TweakBarModel::Instance().FindBar("Pad"), nullptr);
    const size_t boxes = Asked().boxes.size();
    // Called directly, because the bar with the button is gone. It must end in a message box and
    // not reach for a trigger.
    TriggerEditor::OnAddCondition(nullptr);
    EXPECT_EQ(Asked().boxes.size(), boxes + 1);
    EXPECT_NE(LastBox().find("no longer in the level"), std::string::npos);

    // The next level's save holds its own triggers only.
    Add("Trigger", glm::vec3(0.0f), "Exit");
    // The control bar outlives the level's triggers, and the level number is still 4, so this save
    // replaces the same file: two blocks become one.
    Press(Triggers().m_Bar, "Save and Serialize");
    // LoadFile clears the document first, so no block of the earlier load is counted.
    ASSERT_TRUE(set.LoadFile("Resources/XML/TriggerSet4.xml"));
    size_t blocks = 0;
    for (const TiXmlElement* block = set.RootElement()->FirstChildElement("Class"); block != nullptr;
         block = block->NextSiblingElement("Class"))
        ++blocks;
    EXPECT_EQ(blocks, 1u);
    EXPECT_EQ(Triggers().m_TriggerCount, 1u);
}
