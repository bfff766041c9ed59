/*
 * Lets the user create triggers in a running level, give each its conditions, outcomes and file
 * names on a bar of its own, and save the level's whole set. Created triggers live in three
 * parallel lists (name, trigger, bar), and their common index k travels to the callbacks as client
 * data. A trigger that ends leaves null entries behind, so the indexes of the others stay valid;
 * the editor learns of it as a listener of the object manager. The typed file names, the frequency
 * switch and the picked kinds are one set of members shared by all trigger bars.
 */
#include "editor/TriggerEditor.h"

#include "editor/CreateObjectsPanel.h"
#include "editor/EditorHooks.h"
#include "editor/TweakBarMgr.h"
#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "platform/MessageBox.h"
#include "world/Trigger.h"
#include "world/TriggerParts.h"

#include <algorithm>
#include <cstdint>
#include <iostream>

namespace ZENDAR
{
// `value` is what the enum row stores and FindChoice searches for, `label` is what the panel
// shows, and `className` goes to the factory hook. Values must be unique within a table.
const std::vector<TriggerPartChoice> kConditionChoices = {
    {0, "InteractableCollision", "InteractableCollidesWithTriggerCondition"},
    {1, "PlayerCollision", "PlayerCollidesWithTriggerCondition"},
};

// A kind is found by its value and not by its place among the offered entries, because
// AddTriggerRows leaves out outcomes the factory does not know.
const std::vector<TriggerPartChoice> kOutcomeChoices = {
    {0, "End of Level", "EndOfLevelOutcome"},
    {1, "MovePropOutcome", "MovePropOutcome"},
    {2, "Obtained Checkpoint", "PlayerObtainedCheckPointOutcome"},
    {3, "Memory Chunk", "PlayerObtainsMemoryChunkOutcome"},
    {4, "Reached Checkpoint", "PlayerReachesCheckPointOutcome"},
    {5, "Reset Ability", "ResetPlayerAbilityOutcome"},
    {6, "Respawn Player", "RespawnPlayerOutcome"},
    {7, "Player Dialogue", "PlayerDialogueOutcome"},
};

namespace
{
constexpr const char* kCaption = "Trigger Editor";
// Numbered names are tried this far before the editor gives up on a taken name.
constexpr int kNameAttempts = 1000;

// Returns the pointer itself by reference, so that Instance can fill it and Reset can empty it,
// after which the next Instance call starts a fresh editor.
TriggerEditor*& Slot()
{
    static TriggerEditor* editor = nullptr;
    return editor;
}

void Tell(const std::string& text)
{
    std::cout << text << std::endl;
    MessageBoxA(nullptr, text.c_str(), kCaption, MB_OK);
}

// Packs the index into the pointer value; the result is not an address and must not be
// dereferenced. Unlike a pointer to a list element, it stays right when the lists grow. Index 0
// travels as a null pointer, so a callback cannot take null to mean "no trigger".
void* IndexData(size_t k)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(k));
}

size_t IndexOf(const void* data)
{
    return static_cast<size_t>(reinterpret_cast<uintptr_t>(data));
}

const TriggerPartChoice* FindChoice(const std::vector<TriggerPartChoice>& choices, int value)
{
    for (const TriggerPartChoice& choice : choices)
        if (choice.value == value)
            return &choice;
    return nullptr;
}

// Triggers are objects of a running level; elsewhere (the particle editor) there is no level to make them in, and
// a save would write an empty set over the one saved before.
bool LevelIsRunning(const char* action)
{
    if (GameStateMgr::Instance().m_FrameState == GS_LEVEL)
        return true;
    Tell(std::string("Triggers belong to a level: ") + action + " in editor mode, in a running level.");
    return false;
}

// The trigger of the bar whose button was pressed, or null (said) when it has ended with its level.
Trigger* TriggerOfBar(void* k)
{
    // CreatedTrigger answers null both for an ended trigger and for an index past the list, so
    // this one check covers both.
    Trigger* trigger = TriggerEditor::Instance().CreatedTrigger(IndexOf(k));
    if (trigger == nullptr)
        Tell("This trigger is no longer in the level.");
    return trigger;
}

bool NameIsTaken(const std::string& name)
{
    // Either map holding the name is enough. Whether a bar already uses it is a separate question,
    // which TwNewBar answers in CreateTrigger.
    return GameObjMgr::Instance().m_AllObjects.count(name) != 0 || TriggerNameMap.count(name) != 0;
}

// Why a typed file name cannot be one of the trigger's files, or "".
std::string WhyNotFileName(const std::string& name, bool conditions)
{
    // A missing hook counts as a refusal, so no unchecked file name reaches a trigger.
    if (g_EditorHooks.whyNotTriggerFileName == nullptr)
        return "no trigger files can be written here";
    return g_EditorHooks.whyNotTriggerFileName(name, conditions);
}
} // namespace

// Returns the reason as a fragment that callers set after a colon, or an empty string when the
// name can be used. Creation and renaming both go through it.
std::string WhyNotTriggerName(const std::string& name)
{
    if (name.empty())
        return "a trigger needs a name";
    for (const char c : name)
    {
        // A backquote would end the quoted bar name in the panel definitions.
        if (c == '`')
            return "a trigger's name holds no backquote (`)";
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
        // there, count as less than 0x20 and be refused.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "a trigger's name holds no control characters";
    }
    return std::string();
}

TriggerEditor& TriggerEditor::Instance()
{
    TriggerEditor*& editor = Slot();
    if (editor == nullptr)
        editor = new TriggerEditor();
    return *editor;
}

// The destructor takes the bars and the listener registration along. A reference obtained from
// Instance before this call is dangling afterwards.
void TriggerEditor::Reset()
{
    TriggerEditor*& editor = Slot();
    delete editor;
    editor = nullptr;
}

TriggerEditor::TriggerEditor()
{
    RefreshFromLevel();
    // Registered for the editor's whole life; the destructor undoes it, so the manager is not left
    // with a pointer to a deleted listener.
    GameObjMgr::Instance().AddListener(this);
}

TriggerEditor::~TriggerEditor()
{
    GameObjMgr::Instance().RemoveListener(this);
    // Entries are null where OnObjectEnding has already deleted the bar. The triggers themselves
    // are not deleted here.
    for (TwBar* bar : m_TriggerBars)
        if (bar != nullptr)
            TwDeleteBar(bar);
    if (m_Bar != nullptr)
        TwDeleteBar(m_Bar);
}

Trigger* TriggerEditor::CreatedTrigger(size_t k) const
{
    return k < m_CreatedTriggers.size() ? m_CreatedTriggers[k] : nullptr;
}

void TriggerEditor::BuildBar()
{
    RefreshFromLevel();
    // The bar is made once; later calls refresh the figures and show again whatever HideBars hid,
    // the trigger bars included.
    if (m_Bar != nullptr)
    {
        ShowBars(true);
        return;
    }
    m_Bar = TwNewBar("Trigger Control Panel");
    if (m_Bar == nullptr)
        return;
    // Left of the light bar, which stands at the window's right edge.
    const int x = std::max(10, GLUTWindow::Instance().m_WinWidth - 540);
    // A 1280 wide window gives x = 740; in windows narrower than 550 the bar stays at 10.
    TwDefine(("'Trigger Control Panel' size = '260 260' position = '" + std::to_string(x) + " 150'").c_str());
    // The library hands typed text to the program's std::string variables through this function,
    // so it is registered before the string rows are added.
    TwCopyStdStringToClientFunc(CopyStdStringToClient);
    // This row and the trigger count read the members directly, so RefreshFromLevel changes what
    // they show without rebuilding the bar.
    TwAddVarRO(m_Bar, "Currently Worked On Level", TW_TYPE_UINT32, &m_CurrentLevel,
               " label='Current level being worked on.' min=1 max=100 keyIncr=c keyDecr=C "
               "help='Current level being worked on.' ");
    TwAddButton(m_Bar, "Update to Current Level", OnUpdateToCurrentLevel, nullptr,
                " label='Update to Current Level.' help='Update to Current Level.' ");
    TwAddVarRO(m_Bar, "Number of Triggers", TW_TYPE_UINT32, &m_TriggerCount,
               " label='Number of Triggers on the current level.' min=1 max=100 keyIncr=c keyDecr=C "
               "help='Number of Triggers on the current level' ");
    TwAddSeparator(m_Bar, "New Triggers", nullptr);
    // A button without a callback serves as a line of text.
    TwAddButton(m_Bar, "Info", nullptr, nullptr, " label='Trigger Creation' ");
    TwAddVarRW(m_Bar, "Trigger Name", TW_TYPE_STDSTRING, &m_NewTriggerName, "");
    TwAddButton(m_Bar, "Create Trigger", OnCreateTrigger, nullptr, "");
    TwAddSeparator(m_Bar, "Saving and Loading", nullptr);
    TwAddButton(m_Bar, "Save and Serialize", OnSaveAndSerialize, nullptr, "");
}

void TriggerEditor::HideBars()
{
    ShowBars(false);
}

void TriggerEditor::ShowBars(bool shown)
{
    // The text begins with the quote that closes 'Trigger Control Panel. Trigger bars are quoted
    // with backquotes instead, so substr(1) drops that quote for them.
    const std::string visible = shown ? "' visible=true" : "' visible=false";
    if (m_Bar != nullptr)
        TwDefine(("'Trigger Control Panel" + visible).c_str());
    // A bar that is not null implies a trigger that is not null at the same index, since
    // OnObjectEnding clears both together; that is why the name can be read without a check of its
    // own.
    for (size_t k = 0; k < m_TriggerBars.size(); ++k)
        if (m_TriggerBars[k] != nullptr)
            TwDefine(("`" + m_CreatedTriggers[k]->m_GoInstID + "`" + visible.substr(1)).c_str());
}

void TriggerEditor::RefreshFromLevel()
{
    const GameObjMgr& objects = GameObjMgr::Instance();
    // A negative level becomes 0, because the conversion to unsigned would otherwise turn -1 into
    // 4294967295.
    m_CurrentLevel = static_cast<unsigned int>(std::max(0, objects.m_CurrentLevel));
    // Refilled from the level's own map, so it also holds triggers this editor did not create. The
    // three lists of created triggers are left as they are.
    m_Triggers.clear();
    for (const auto& entry : objects.m_TriggerMap)
        m_Triggers.emplace(entry.first, entry.second);
    // The count shown is the level's, so that it agrees with the level it names.
    m_TriggerCount = static_cast<unsigned int>(m_Triggers.size());
}

void TriggerEditor::CreateTrigger()
{
    if (!LevelIsRunning("create them"))
        return;
    const std::string why = WhyNotTriggerName(m_NewTriggerName);
    if (!why.empty())
    {
        Tell("No trigger was created: " + why + ".");
        return;
    }
    // The name is the trigger's unique name, which its conditions find it by, and its bar's; a taken one is
    // numbered, as the level's own objects are.
    std::string name;
    TwBar* bar = nullptr;
    // Tries the plain name, then the suffixes _1 to _999. With "Door" and "Door_1" taken, the
    // result is "Door_2". TwNewBar returning null also moves on to the next number, so the name
    // found is free as an object and as a bar.
    for (int n = 0; n < kNameAttempts && bar == nullptr; ++n)
    {
        name = n == 0 ? m_NewTriggerName : m_NewTriggerName + "_" + std::to_string(n);
        if (!NameIsTaken(name))
            bar = TwNewBar(name.c_str());
    }
    if (bar == nullptr)
    {
        Tell("No trigger was created: the name \"" + m_NewTriggerName + "\" and its numbered forms are taken.");
        return;
    }
    // The bar comes before the object, so a name the library refuses leaves nothing behind in the
    // level. If the object then cannot be made, the bar is deleted again.
    GameObjInst* object = CreateObjectsPanel::CreateObject(Trigger::kClassName, name);
    if (object == nullptr)
    {
        TwDeleteBar(bar);
        return;
    }
    // The downcast relies on CreateObject having made the class it was asked for by name.
    Trigger* trigger = static_cast<Trigger*>(object);
    trigger->m_TriggerName = name;
    if (name != m_NewTriggerName)
        std::cout << "TriggerEditor: \"" << m_NewTriggerName << "\" is taken; the trigger is \"" << name << "\"."
                  << std::endl;

    // Read before the push_backs below. These must stay together, one per list, because k has to
    // reach the same trigger in all three.
    const size_t k = m_TriggerNames.size();
    m_Triggers[name] = trigger;
    m_TriggerNames.push_back(name);
    m_CreatedTriggers.push_back(trigger);
    m_TriggerBars.push_back(bar);
    m_NewTriggerName = "NewTrigger";
    m_TriggerCount = static_cast<unsigned int>(m_Triggers.size());
    std::cout << "Size of Triggers: " << m_TriggerCount << std::endl;

    // Bars of later triggers stand a little lower and to the right, so that each shows its title.
    const int step = static_cast<int>(k % 8) * 20;
    // The offset repeats after eight bars: with a 1280 wide window, k = 3 stands at 800, 480, and
    // k = 8 is back at 740, 420.
    const int x = std::max(10, GLUTWindow::Instance().m_WinWidth - 540) + step;
    TwDefine(("`" + name + "` size = '260 340' position = '" + std::to_string(x) + " " +
              std::to_string(420 + step) + "'")
                 .c_str());
    AddTriggerRows(bar, k);
}

void TriggerEditor::AddTriggerRows(TwBar* bar, size_t k)
{
    void* index = IndexData(k);
    Trigger* trigger = m_CreatedTriggers[k];
    TwCopyStdStringToClientFunc(CopyStdStringToClient);
    // Goes through callbacks with the index, because the address of an element of m_TriggerNames
    // would go stale when the list grows.
    TwAddVarCB(bar, "Trigger Name", TW_TYPE_STDSTRING, SetTriggerName, GetTriggerName, index, "");
    TwAddButton(bar, "Save All", OnSaveAll, index, "");
    TwAddSeparator(bar, "", nullptr);
    // Suggests names from the trigger's own: "Door" gives "DoorConditions" and "DoorOutcomes".
    // These members belong to the editor, and OnConfirmFileNames copies them into the trigger.
    m_ConditionFile = trigger->m_TriggerName + "Conditions";
    m_OutcomeFile = trigger->m_TriggerName + "Outcomes";
    TwAddVarRW(bar, "Condition File Name", TW_TYPE_STDSTRING, &m_ConditionFile, "");
    TwAddVarRW(bar, "Outcome File Name", TW_TYPE_STDSTRING, &m_OutcomeFile, "");
    TwAddButton(bar, "Confirm File Names", OnConfirmFileNames, index, "");
    TwAddSeparator(bar, "", nullptr);
    TwAddButton(bar, "Set Trigger Frequency", nullptr, nullptr, nullptr);
    // Bound to the editor's member; the trigger receives the value when Confirm or Save All is
    // pressed.
    TwAddVarRW(bar, "Run Infinitely?", TW_TYPE_BOOL8, &m_RunInfinitely, "");
    TwAddButton(bar, "Confirm", OnConfirmFrequency, index, "");
    TwAddSeparator(bar, "", nullptr);
    TwAddButton(bar, "Add Condition or Outcomes", nullptr, nullptr, nullptr);

    std::vector<TwEnumVal> conditions;
    for (const TriggerPartChoice& choice : kConditionChoices)
        conditions.push_back(TwEnumVal{choice.value, choice.label});
    // Only the outcomes the factory can make are offered; the others would add nothing.
    std::vector<TwEnumVal> outcomes;
    // Without the hook no outcome is offered at all.
    for (const TriggerPartChoice& choice : kOutcomeChoices)
        if (g_EditorHooks.knowsOutcome != nullptr && g_EditorHooks.knowsOutcome(choice.className))
            outcomes.push_back(TwEnumVal{choice.value, choice.label});
    const TwType conditionType =
        TwDefineEnum("ConditionType", conditions.data(), static_cast<unsigned int>(conditions.size()));
    const TwType outcomeType =
        TwDefineEnum("OutcomeType", outcomes.data(), static_cast<unsigned int>(outcomes.size()));
    TwAddVarRW(bar, "ConditionType", conditionType, &m_ConditionType, nullptr);
    TwAddButton(bar, "Add Condition", OnAddCondition, index, "");
    TwAddSeparator(bar, "", nullptr);
    TwAddVarRW(bar, "OutcomeType", outcomeType, &m_OutcomeType, nullptr);
    TwAddVarRW(bar, "OutcomeName", TW_TYPE_STDSTRING, &m_OutcomeName, nullptr);
    TwAddButton(bar, "Add Outcome", OnAddOutcome, index, "");
}

void TriggerEditor::OnObjectEnding(GameObjInst* object)
{
    // Both sides are compared as base pointers, so an ending object of another class passes
    // through without being cast to Trigger. erase returns the next iterator, so the loop goes on
    // without touching the erased one.
    for (auto it = m_Triggers.begin(); it != m_Triggers.end();)
        it = static_cast<GameObjInst*>(it->second) == object ? m_Triggers.erase(it) : std::next(it);
    for (size_t k = 0; k < m_CreatedTriggers.size(); ++k)
    {
        if (static_cast<GameObjInst*>(m_CreatedTriggers[k]) != object)
            continue;
        // The slot is emptied and not erased: the other bars' callbacks already carry their
        // indexes, which an erase would shift.
        m_CreatedTriggers[k] = nullptr;
        if (m_TriggerBars[k] != nullptr)
            TwDeleteBar(m_TriggerBars[k]);
        m_TriggerBars[k] = nullptr;
    }
}

void TriggerEditor::OnUpdateToCurrentLevel(void*)
{
    Instance().RefreshFromLevel();
}

void TriggerEditor::OnCreateTrigger(void*)
{
    Instance().CreateTrigger();
}

void TriggerEditor::OnSaveAndSerialize(void*)
{
    if (!LevelIsRunning("save them"))
        return;
    TriggerEditor& editor = Instance();
    // The level's triggers as they are now: the created ones are among them, and the ended ones are not.
    editor.RefreshFromLevel();
    std::vector<Trigger*> triggers;
    for (const auto& entry : editor.m_Triggers)
        triggers.push_back(entry.second);
    // In name order, so that saving the same level twice writes the same file.
    std::sort(triggers.begin(), triggers.end(),
              [](const Trigger* a, const Trigger* b) { return a->m_GoInstID < b->m_GoInstID; });
    const int level = static_cast<int>(editor.m_CurrentLevel);
    // A missing hook is reported the same way as a save that failed.
    if (g_EditorHooks.saveTriggerSet != nullptr && g_EditorHooks.saveTriggerSet(level, triggers))
        Tell("The triggers of level " + std::to_string(level) + " were saved.");
    else
        Tell("Not every trigger file of level " + std::to_string(level) +
             " was saved; the log names the files, and each kept what it held.");
}

void TriggerEditor::SetTriggerName(const void* value, void* k)
{
    TriggerEditor& editor = Instance();
    const size_t index = IndexOf(k);
    if (index >= editor.m_TriggerNames.size())
        return;
    const std::string& name = *static_cast<const std::string*>(value);
    // Checked here as well as at creation, because the name goes between backquotes in the label
    // definition below.
    const std::string why = WhyNotTriggerName(name);
    if (!why.empty())
    {
        Tell("The name was not changed: " + why + ".");
        return;
    }
    editor.m_TriggerNames[index] = name;
    // The bar keeps the name it was made under (the trigger's, which its conditions find it by); the new name is
    // its label.
    if (const Trigger* trigger = editor.CreatedTrigger(index))
        TwDefine(("`" + trigger->m_GoInstID + "` label=`" + name + "`").c_str());
}

void TriggerEditor::GetTriggerName(void* value, void* k)
{
    const TriggerEditor& editor = Instance();
    const size_t index = IndexOf(k);
    // The destination string belongs to the library, so the library's own copy function fills it
    // in place of an assignment.
    if (index < editor.m_TriggerNames.size())
        TwCopyStdStringToLibrary(*static_cast<std::string*>(value), editor.m_TriggerNames[index]);
}

void TriggerEditor::OnConfirmFileNames(void* k)
{
    Trigger* trigger = TriggerOfBar(k);
    if (trigger == nullptr)
        return;
    const TriggerEditor& editor = Instance();
    std::string refusal;
    // The checks run in this order and the first failure is the one reported. Both names are
    // written only after all of them pass, so a refusal leaves the trigger's two names as they
    // were.
    if (const std::string why = WhyNotFileName(editor.m_ConditionFile, true); !why.empty())
        refusal = "the condition file \"" + editor.m_ConditionFile + "\": " + why;
    else if (const std::string why = WhyNotFileName(editor.m_OutcomeFile, false); !why.empty())
        refusal = "the outcome file \"" + editor.m_OutcomeFile + "\": " + why;
    else if (editor.m_ConditionFile == editor.m_OutcomeFile)
        refusal = "the conditions and the outcomes need a file each";
    if (!refusal.empty())
    {
        Tell("The file names of " + trigger->m_GoInstID + " were not changed: " + refusal + ".");
        return;
    }
    trigger->m_ConditionFileName = editor.m_ConditionFile;
    trigger->m_OutcomeFileName = editor.m_OutcomeFile;
}

void TriggerEditor::OnConfirmFrequency(void* k)
{
    if (Trigger* trigger = TriggerOfBar(k))
        trigger->m_IsActive = Instance().m_RunInfinitely;
}

// Copies the shared fields into this bar's trigger and writes no file; that is the work of
// OnSaveAndSerialize.
void TriggerEditor::OnSaveAll(void* k)
{
    // Asked first so that an ended trigger is reported once and not again by each call below.
    if (TriggerOfBar(k) == nullptr)
        return;
    // A refused file name does not stop the frequency from being confirmed.
    OnConfirmFileNames(k);
    OnConfirmFrequency(k);
}

void TriggerEditor::OnAddCondition(void* k)
{
    Trigger* trigger = TriggerOfBar(k);
    if (trigger == nullptr)
        return;
    const TriggerPartChoice* choice = FindChoice(kConditionChoices, Instance().m_ConditionType);
    // Null stands for an unlisted value, a missing hook or a class the factory did not make; all
    // three end in the message below.
    ICondition* condition = choice != nullptr && g_EditorHooks.createCondition != nullptr
                                ? g_EditorHooks.createCondition(choice->className)
                                : nullptr;
    if (condition == nullptr)
    {
        Tell("No condition was added: the trigger factory cannot make that kind.");
        return;
    }
    // Uses the trigger's own name and not the entry in m_TriggerNames, which a rename on the bar
    // changes without touching the trigger.
    condition->SetName(trigger->m_TriggerName);
    trigger->m_Conditions.push_back(condition);
    std::cout << "Condition size: " << trigger->m_Conditions.size() << std::endl;
}

void TriggerEditor::OnAddOutcome(void* k)
{
    Trigger* trigger = TriggerOfBar(k);
    if (trigger == nullptr)
        return;
    TriggerEditor& editor = Instance();
    // The member may hold a kind that AddTriggerRows left out of the list, so the factory's answer
    // is still checked.
    const TriggerPartChoice* choice = FindChoice(kOutcomeChoices, editor.m_OutcomeType);
    IOutcome* outcome = choice != nullptr && g_EditorHooks.createOutcome != nullptr
                            ? g_EditorHooks.createOutcome(choice->className)
                            : nullptr;
    if (outcome == nullptr)
    {
        Tell(std::string("No outcome was added: the trigger factory cannot make ") +
             (choice != nullptr ? std::string("\"") + choice->label + "\"" : std::string("that kind")) + ".");
        return;
    }
    // The typed name is moved into the outcome before the trigger receives it, and the shared
    // field is then reset for the next one.
    outcome->m_Name = editor.m_OutcomeName;
    editor.m_OutcomeName = "OutcomeName";
    trigger->AddOutcome(outcome);
    std::cout << "Outcome size: " << trigger->m_Outcomes.size() << std::endl;
}
} // namespace ZENDAR
