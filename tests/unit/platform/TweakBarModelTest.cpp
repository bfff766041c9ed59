/*
 * Checks the panel model through the library's C-style calls: handles, rows, enum types, writes,
 * strings and callbacks. A bar is created, rows are added that point to variables or callbacks,
 * and the model then reads or writes through them. User input does not act at once: presses, edits
 * and shortcuts become actions that RunActions carries out later, found by bar and row id. Much of
 * the checking concerns what happens when a bar or row goes away in between. The callbacks share
 * global counters, which tests set to zero before they count presses.
 */
#include "TweakBarTestSupport.h"

#include <cmath>
#include <cstring>

namespace
{
using PanelTest = PanelModelTest;

// Held globally because DeleteOwnBar ignores its client pointer; the test must set it before the
// press.
TwBar* g_SelfDeleting = nullptr;
int g_Presses = 0;
void TW_CALL DeleteOwnBar(void*)
{
    // Counted before the deletion, so the press shows up even though its bar is gone when the
    // callback returns.
    ++g_Presses;
    TwDeleteBar(g_SelfDeleting);
    // Deleting twice, and touching the dead handle, must be harmless too.
    TwDeleteBar(g_SelfDeleting);
    TwAddButton(g_SelfDeleting, "Late", nullptr, nullptr, "");
}
void TW_CALL CountPress(void*) { ++g_Presses; }
void TW_CALL RemoveOwnRow(void* bar)
{
    // Counts as well, so a second queued press on the removed row would be noticed.
    ++g_Presses;
    TwRemoveVar(static_cast<TwBar*>(bar), "Remove me");
}

int g_SetCalls = 0;
// The getter copies from the client's variable into the library's buffer, and the setter below
// goes the other way. Both sides arrive as untyped pointers, so the row must have been added as a
// float and the client must point to one.
void TW_CALL GetFloat(void* value, void* client) { std::memcpy(value, client, sizeof(float)); }
void TW_CALL SetFloat(const void* value, void* client)
{
    ++g_SetCalls;
    std::memcpy(client, value, sizeof(float));
}

// A string row through callbacks, as the trigger editor's name row is built.
void TW_CALL GetStdString(void* value, void* client)
{
    // The destination string belongs to the library, so it is filled through the library's own
    // copy function instead of by assignment.
    TwCopyStdStringToLibrary(*static_cast<std::string*>(value), *static_cast<std::string*>(client));
}
void TW_CALL SetStdString(const void* value, void* client)
{
    *static_cast<std::string*>(client) = *static_cast<const std::string*>(value);
}
// A C-string row through callbacks, as the reflected string accessors are built.
void TW_CALL GetCString(void* value, void* client)
{
    // Here value is the address of the library's char pointer, not the text itself, and the copy
    // function makes that pointer refer to the new text.
    TwCopyCDStringToLibrary(static_cast<char**>(value), static_cast<std::string*>(client)->c_str());
}
// The value is a pointer to a char pointer and needs one dereference more than its type suggests.
// Assigning to the string copies the text, so nothing depends on the library's buffer after the
// call.
void TW_CALL SetCString(const void* value, void* client)
{
    *static_cast<std::string*>(client) = *static_cast<const char* const*>(value);
}

int g_CopierCalls = 0;
// Has to do the copy as well as count it: once installed, it is the function that moves the edited
// text into the client's string.
void TW_CALL CountingCopy(std::string& destination, const std::string& source)
{
    ++g_CopierCalls;
    destination = source;
}
}  // namespace

TEST_F(PanelTest, RefusesBadBarNamesAndNeverReusesAHandle)
{
    TwBar* first = TwNewBar("Debug");
    ASSERT_NE(first, nullptr);
    // Three reasons for refusal: no name, a backquote, which definitions use for quoting names,
    // and a name that is still in use.
    for (const char* name : {"", "Has`Backquote", "Debug"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(TwNewBar(name), nullptr);
    }
    EXPECT_EQ(TwNewBar(nullptr), nullptr);

    ASSERT_TRUE(TwDeleteBar(first));
    // The second deletion finds no bar and must say so; the calls after it show that a dead handle
    // is refused, not followed.
    EXPECT_FALSE(TwDeleteBar(first));
    EXPECT_FALSE(TwAddButton(first, "Stale", nullptr, nullptr, ""));
    EXPECT_EQ(Model().GetBar(first), nullptr);
    // The name is free again, but the new bar gets a handle of its own.
    TwBar* second = TwNewBar("Debug");
    ASSERT_NE(second, nullptr);
    // If the new bar took over the old handle, the stale one would add its row to a bar it was
    // never given for.
    EXPECT_NE(second, first);
    EXPECT_FALSE(TwAddButton(first, "Stale", nullptr, nullptr, ""));
    // This handle points to no real object, so it has to be compared with the known bars before
    // anything is read through it.
    EXPECT_EQ(TwDeleteBar(reinterpret_cast<TwBar*>(0x7)), 0);
}

// Names are shared by the kinds of row: a button may not take a separator's name. Separators
// without a name, empty or null, are exempt and may repeat, but a variable must have one.
TEST_F(PanelTest, RefusesDuplicateRowsButKeepsUnnamedSeparators)
{
    TwBar* bar = TwNewBar("Light Manager Controls");
    int value = 0;
    EXPECT_TRUE(TwAddSeparator(bar, "Separator 0", ""));
    EXPECT_FALSE(TwAddSeparator(bar, "Separator 0", ""));
    EXPECT_FALSE(TwAddButton(bar, "Separator 0", nullptr, nullptr, ""));
    EXPECT_TRUE(TwAddSeparator(bar, "", ""));
    EXPECT_TRUE(TwAddSeparator(bar, nullptr, ""));
    EXPECT_TRUE(TwAddVarRW(bar, "Value", TW_TYPE_INT32, &value, ""));
    EXPECT_FALSE(TwAddVarRW(bar, "Value", TW_TYPE_INT32, &value, ""));
    EXPECT_FALSE(TwAddVarRW(bar, "", TW_TYPE_INT32, &value, ""));
    EXPECT_FALSE(TwAddVarRW(bar, "Unknown type", 18, &value, ""));
    EXPECT_FALSE(TwAddVarRW(bar, "No address", TW_TYPE_INT32, nullptr, ""));
    // A row without a getter has nothing to show and is refused. A row without a setter is
    // accepted elsewhere in these tests and becomes read-only.
    EXPECT_FALSE(TwAddVarCB(bar, "No getter", TW_TYPE_FLOAT, SetFloat, nullptr, nullptr, ""));
    // The four are Separator 0, the two unnamed separators and Value; the refused calls must have
    // left nothing behind.
    EXPECT_EQ(Model().GetBar(bar)->rows.size(), 4u);
    // A removed name can be used again.
    EXPECT_TRUE(TwRemoveVar(bar, "Value"));
    EXPECT_FALSE(TwRemoveVar(bar, "Value"));
    EXPECT_TRUE(TwAddVarRW(bar, "Value", TW_TYPE_INT32, &value, ""));
}

TEST_F(PanelTest, EnumRedefinitionKeepsItsTypeAndReplacesItsItems)
{
    const TwEnumVal first[] = {{0, "Cube"}, {1, "Sphere"}};
    const TwType models = TwDefineEnum("Models", first, 2);
    EXPECT_GE(models, TW_ENUM_TYPE_BASE);
    // Enum types are numbered from their own base. Meeting one of these built-in numbers would
    // make a row read its variable as the wrong type.
    for (int fixed : {int(TW_TYPE_BOOLCPP), int(TW_TYPE_DIR3F), int(TW_TYPE_CDSTRING), int(TW_TYPE_STDSTRING)})
        EXPECT_NE(models, fixed);

    TwBar* bar = TwNewBar("Interactable");
    int choice = 1;
    ASSERT_TRUE(TwAddVarRW(bar, "Models", models, &choice, ""));
    std::string label = "Cone";
    const TwEnumVal second[] = {{0, label.c_str()}};
    // The row added above refers to the type by number. Because the number stays the same, that
    // row shows the new items without being added again.
    EXPECT_EQ(TwDefineEnum("Models", second, 1), models);
    label = "changed after the call";  // the items were copied
    const auto* items = Model().EnumItems(Row(bar, "Models"));
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ((*items)[0].label, "Cone");

    const TwType lights = TwDefineEnumFromString("LightType", "None, Point Light, Spot Light");
    EXPECT_NE(lights, models);
    TwAddVarRW(bar, "Choose Light", lights, &choice, "");
    const auto* lightItems = Model().EnumItems(Row(bar, "Choose Light"));
    ASSERT_EQ(lightItems->size(), 3u);
    // Values follow the position in the text, counted from 0, so the third label gets 2. The
    // blanks after the commas are not part of the labels.
    EXPECT_EQ((*lightItems)[2].value, 2);
    EXPECT_EQ((*lightItems)[2].label, "Spot Light");
    EXPECT_TRUE(Model().EnumItems(Row(bar, "Choose Light")) != nullptr);
    // Null and empty text mean the same, an enum without items, and the second call with the same
    // name gives back the first type.
    EXPECT_EQ(TwDefineEnumFromString("EffectListType", ""), TwDefineEnumFromString("EffectListType", nullptr));
    EXPECT_EQ(TwDefineEnum("", first, 2), TW_TYPE_UNDEF);
}

TEST_F(PanelTest, ReadOnlyRowsAreNeverWrittenAndNeverClamped)
{
    TwBar* bar = TwNewBar("Trigger Control Panel");
    unsigned int count = 0;  // below its own min: shown as it is
    float speed = 2.5f;
    ASSERT_TRUE(TwAddVarRO(bar, "Number of Triggers", TW_TYPE_UINT32, &count, "min=1 max=100 keyIncr=c keyDecr=C"));
    // The null setter is what makes this row read-only, although it was added through the call for
    // writable callback rows.
    ASSERT_TRUE(TwAddVarCB(bar, "Read only speed", TW_TYPE_FLOAT, nullptr, GetFloat, &speed, ""));
    EXPECT_TRUE(Row(bar, "Read only speed").readOnly);

    Edit(bar, "Number of Triggers", Number(42));
    Edit(bar, "Read only speed", Number(9));
    // The key belongs to a read-only row, so it is not taken and the answer is false.
    EXPECT_FALSE(Model().OfferShortcut('c', 0, false, false));
    // Runs whatever might have been queued, so a wrongly accepted key step would reach the
    // variable before the checks.
    Model().RunActions();
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(speed, 2.5f);
    TwValue shown;
    ASSERT_TRUE(Model().ReadValue(Row(bar, "Number of Triggers"), shown));
    // The row's min is 1, but limits apply to writes, not to display, so the real value 0 is
    // shown.
    EXPECT_EQ(shown.num[0], 0);
}

// A write is rounded and then held within the row's limits and its type. For Level, 500 becomes
// 100, -3 becomes 1 and 41.6 becomes 42. Small has no limits of its own, so the unsigned 8-bit
// range holds: 300 becomes 255 and -1 becomes 0.
TEST_F(PanelTest, WritesClampToLimitsAndTypeButLeaveVectorsAlone)
{
    TwBar* bar = TwNewBar("Values");
    unsigned int level = 5;
    unsigned char small = 0;
    float position[3] = {0, 0, 0};
    float speed = 0;
    TwAddVarRW(bar, "Level", TW_TYPE_UINT32, &level, "min=1 max=100");
    TwAddVarRW(bar, "Small", TW_TYPE_UINT8, &small, "");
    TwAddVarRW(bar, "Position", TW_TYPE_DIR3F, position, "");
    TwAddVarCB(bar, "Speed", TW_TYPE_FLOAT, SetFloat, GetFloat, &speed, "");
    struct Case
    {
        const char* row;
        TwValue given;
        double expected;
    };
    const Case cases[] = {
        {"Level", Number(500), 100}, {"Level", Number(-3), 1},   {"Level", Number(41.6), 42},
        {"Small", Number(300), 255}, {"Small", Number(-1), 0},   {"Speed", Number(0.25), 0.25},
    };
    // The cases share their variables and run in order. Level ends at 42, and the checks further
    // down rely on that.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        Edit(bar, c.row, c.given);
        TwValue value;
        Model().ReadValue(Row(bar, c.row), value);
        EXPECT_DOUBLE_EQ(value.num[0], c.expected);
    }
    // A position is written as given: never normalised, never clamped.
    Edit(bar, "Position", Number(120.5, -7, 0.25));
    EXPECT_EQ(position[0], 120.5f);
    EXPECT_EQ(position[1], -7.0f);
    EXPECT_EQ(position[2], 0.25f);
    // A value that is not a number is refused.
    Edit(bar, "Level", Number(std::nan("")));
    EXPECT_EQ(level, 42u);

    // Keys step writable rows.
    TwDefine("Values/Level keyIncr=+ keyDecr=-");
    // A true answer means the key was taken. Both presses come before one RunActions and must not
    // merge into one: 42 goes to 44.
    EXPECT_TRUE(Model().OfferShortcut('+', 0, false, false));
    EXPECT_TRUE(Model().OfferShortcut('+', 0, false, false));
    Model().RunActions();
    EXPECT_EQ(level, 44u);
    EXPECT_FALSE(Model().OfferShortcut('x', 0, false, false));
}

// The rows keep the address, not the value: both variables change after their rows were added, and
// the reads must show the new values. The variables therefore have to live as long as their rows
// are in use. A bool is read as a number, 1 for true.
TEST_F(PanelTest, BoundVariablesAreReadAfresh)
{
    TwBar* bar = TwNewBar("Debug");
    double fps = 30;
    bool wireframe = false;
    TwAddVarRW(bar, "FPS:", TW_TYPE_DOUBLE, &fps, "group='In-game Data'");
    TwAddVarRW(bar, "<F2> Wireframe:", TW_TYPE_BOOL8, &wireframe, "group='In-game Data'");
    fps = 59.5;
    wireframe = true;
    TwValue value;
    Model().ReadValue(Row(bar, "FPS:"), value);
    EXPECT_EQ(value.num[0], 59.5);
    Model().ReadValue(Row(bar, "<F2> Wireframe:"), value);
    EXPECT_EQ(value.num[0], 1);
}

TEST_F(PanelTest, StringRowsGoThroughTheirCopyFunctions)
{
    TwBar* bar = TwNewBar("Trigger Control Panel");
    std::string newName = "NewTrigger", triggerName = "First", effectName = "Smoke";
    // Installed before the first edit. A row bound straight to a std::string is written through
    // this function, while a callback row uses its own setter.
    TwCopyStdStringToClientFunc(CountingCopy);
    TwAddVarRW(bar, "Trigger Name", TW_TYPE_STDSTRING, &newName, "");
    TwAddVarCB(bar, "Renamed", TW_TYPE_STDSTRING, SetStdString, GetStdString, &triggerName, "");
    TwAddVarCB(bar, "name ", TW_TYPE_CDSTRING, SetCString, GetCString, &effectName, "");

    Edit(bar, "Trigger Name", Text("Door"));
    EXPECT_EQ(newName, "Door");
    EXPECT_EQ(g_CopierCalls, 1);
    Edit(bar, "Renamed", Text("Second"));
    EXPECT_EQ(triggerName, "Second");
    Edit(bar, "name ", Text("Rain"));
    EXPECT_EQ(effectName, "Rain");

    TwValue value;
    // Reads back through the getters, so the text has made the whole trip: through the setter into
    // the client's string and out again.
    Model().ReadValue(Row(bar, "name "), value);
    EXPECT_EQ(value.text, "Rain");
    Model().ReadValue(Row(bar, "Renamed"), value);
    EXPECT_EQ(value.text, "Second");
}

TEST_F(PanelTest, ButtonsRunAfterThePassAndLabelsChangeOnlyTheText)
{
    TwBar* bar = TwNewBar("Trigger Control Panel");
    TwAddButton(bar, "Info", nullptr, nullptr, " label='Trigger Creation' ");
    TwAddButton(bar, "Create Trigger", CountPress, nullptr, "");
    // A button without a callback counts as plain text. Its label changes what is shown, but
    // lookups still go by the name Info.
    EXPECT_TRUE(Row(bar, "Info").IsTextRow());
    EXPECT_EQ(Row(bar, "Info").ShownLabel(), "Trigger Creation");
    EXPECT_EQ(Model().FindRow(bar, "Trigger Creation"), nullptr);

    g_Presses = 0;
    TwAction action;
    action.kind = TwAction::Press;
    // An action carries ids instead of pointers, so it can wait in the queue even if its bar or
    // row is deleted before it runs.
    action.barId = Model().GetBar(bar)->id;
    action.rowId = Row(bar, "Create Trigger").id;
    Model().QueueAction(action);
    EXPECT_EQ(g_Presses, 0);  // queued while drawing, run once the pass is over
    Model().RunActions();
    EXPECT_EQ(g_Presses, 1);
    Press(bar, "Info");  // a text row does nothing
    EXPECT_EQ(g_Presses, 1);
}

TEST_F(PanelTest, ACallbackMayDeleteItsOwnBarOrRow)
{
    g_SelfDeleting = TwNewBar("Close Interactable");
    TwBar* other = TwNewBar("Other");
    float speed = 1;
    TwAddButton(g_SelfDeleting, "Close", DeleteOwnBar, nullptr, "");
    TwAddVarCB(g_SelfDeleting, "Speed", TW_TYPE_FLOAT, SetFloat, GetFloat, &speed, "");
    // The bar is passed as the client pointer too, because RemoveOwnRow needs it to find the row
    // it deletes.
    TwAddButton(other, "Remove me", RemoveOwnRow, other, "");
    TwAddButton(other, "Count", CountPress, nullptr, "");
    g_Presses = 0;
    g_SetCalls = 0;

    // A press that deletes the bar, followed in the same pass by actions on that bar and on another.
    const int selfId = Model().GetBar(g_SelfDeleting)->id;
    // The kind is left at its default, which acts as a press; the same goes for the remove action
    // below.
    TwAction close;
    close.barId = selfId;
    close.rowId = Row(g_SelfDeleting, "Close").id;
    TwAction edit;
    edit.kind = TwAction::SetValue;
    edit.barId = selfId;
    edit.rowId = Row(g_SelfDeleting, "Speed").id;
    edit.value = Number(5);
    TwAction remove;
    remove.barId = Model().GetBar(other)->id;
    remove.rowId = Row(other, "Remove me").id;
    // The order matters: close deletes the bar that the edit after it aims at, and the first
    // remove deletes the row that the second one aims at.
    Model().QueueAction(close);
    Model().QueueAction(edit);
    Model().QueueAction(remove);
    Model().QueueAction(remove);
    Model().RunActions();

    // One press comes from close and one from the first remove. The second remove and the edit no
    // longer find their targets and are dropped without calling anything.
    EXPECT_EQ(g_Presses, 2);
    EXPECT_EQ(g_SetCalls, 0);
    EXPECT_EQ(speed, 1);
    EXPECT_EQ(Model().GetBar(g_SelfDeleting), nullptr);
    EXPECT_EQ(Model().FindRow(other, "Remove me"), nullptr);
    // The bar named Other is the one left, and the press after this shows that it still works.
    EXPECT_EQ(Model().Bars().size(), 1u);
    Press(other, "Count");
    EXPECT_EQ(g_Presses, 3);
}

TEST_F(PanelTest, DeletionWhileTheModelIsWalkedWaitsForTheWalkToEnd)
{
    TwBar* bar = TwNewBar("Walked");
    TwAddButton(bar, "A", nullptr, nullptr, "");
    // A raw pointer into the model, as a walk would hold it. It stays usable after the deletion
    // only because of the lock taken next.
    TwRowModel* row = &Row(bar, "A");
    Model().Lock();
    TwDeleteBar(bar);
    // Gone for every lookup at once, still in memory for the walk that holds it.
    EXPECT_EQ(Model().GetBar(bar), nullptr);
    EXPECT_EQ(row->name, "A");
    // The name is free as soon as the bar is deleted, even though the old bar still takes up
    // memory under the lock.
    EXPECT_TRUE(TwNewBar("Walked") != nullptr);
    // Ends the walk and lets the deleted bar go, so the row pointer must not be used after this.
    // The one bar that remains is the second Walked.
    Model().Unlock();
    EXPECT_EQ(Model().Bars().size(), 1u);
}
