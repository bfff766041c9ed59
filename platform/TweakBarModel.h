// The in-memory model behind the panel calls: bars, their groups and rows, the enum types, and the queue of user
// actions waiting to run. The drawing reads and operates it; tests read it directly, without GL.
//
// Bars and rows are never moved once made (they live behind unique_ptr), and a deleted bar or row is only marked
// dead while anything walks the model, then swept: so a callback may delete its own bar, or any other, at any time.
// Handles and ids count up and are never reused, so a stale handle is recognised as stale.
#pragma once

#include "TweakBar.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct TwEnumItem
{
    int value = 0;
    std::string label;
};

// A key that steps a variable: a character, or a special GLUT key, with the modifiers that must be held.
struct TwKeySpec
{
    int character = 0;  // 0 when none
    int special = 0;    // GLUT_KEY_* + 1, 0 when none
    bool ctrl = false;
    bool alt = false;
    bool IsSet() const { return character != 0 || special != 0; }
};

// A value as it crosses between the panel and the program: numbers (up to four components) or text.
struct TwValue
{
    double num[4] = {0, 0, 0, 0};
    std::string text;
};

enum class TwRowKind
{
    Variable,
    Button,
    Separator,
};

struct TwRowModel
{
    int id = 0;
    TwRowKind kind = TwRowKind::Variable;
    std::string name;
    std::string label;  // shown instead of the name when not empty
    std::string help;
    std::string group;  // the group the row sits in, empty at the top of the bar
    long long order = 0;

    TwType type = TW_TYPE_UNDEF;
    void* var = nullptr;  // bound variable, null for callback rows and buttons
    bool readOnly = false;
    TwSetVarCallback setCallback = nullptr;
    TwGetVarCallback getCallback = nullptr;
    TwButtonCallback buttonCallback = nullptr;
    void* clientData = nullptr;

    bool hasMin = false, hasMax = false;
    double min = 0, max = 0;
    TwKeySpec keyIncr, keyDecr;
    bool hasOwnEnum = false;  // items given with the row's own "enum" parameter
    std::vector<TwEnumItem> ownEnum;
    bool opened = false;
    bool openedChanged = false;  // the drawing applies a defined "opened" once

    bool dead = false;

    const std::string& ShownLabel() const { return label.empty() ? name : label; }
    bool IsTextRow() const { return kind == TwRowKind::Button && buttonCallback == nullptr; }
};

struct TwGroupModel
{
    std::string name;
    std::string label;
    std::string help;
    std::string parent;  // empty at the top of the bar
    long long order = 0;
    bool opened = true;
    bool openedChanged = true;

    const std::string& ShownLabel() const { return label.empty() ? name : label; }
};

struct TwBarModel
{
    int id = 0;
    TwBar* handle = nullptr;
    std::string name;
    std::string label;
    int x = 16, y = 16, width = 200, height = 320;
    bool placementChanged = true;  // the drawing moves the window once after a definition
    double refresh = 0.2;          // seconds between re-reads of the bound values
    bool visible = true;
    int color[3] = {28, 32, 40};
    int alpha = 220;
    bool darkText = false;

    std::vector<std::unique_ptr<TwRowModel>> rows;
    std::vector<std::unique_ptr<TwGroupModel>> groups;
    long long nextOrder = 1;
    bool dead = false;

    const std::string& ShownLabel() const { return label.empty() ? name : label; }
    TwRowModel* FindRow(const std::string& rowName);
    TwGroupModel* FindGroup(const std::string& groupName);
    // The live rows and the groups of one container (a group, or the top of the bar when empty) in display order.
    struct Item
    {
        TwRowModel* row = nullptr;
        TwGroupModel* group = nullptr;
    };
    std::vector<Item> ContainerItems(const std::string& container) const;
    // True when a live row sits in the group or in one of its subgroups.
    bool GroupHasRows(const std::string& group) const;
};

// An action of the user, waiting for the end of the panel pass: a button press or a new value.
struct TwAction
{
    enum Kind
    {
        Press,
        SetValue,
        Step,
    };
    Kind kind = Press;
    int barId = 0;
    int rowId = 0;
    TwValue value;
    int steps = 0;
};

class TweakBarModel
{
public:
    static TweakBarModel& Instance();

    TweakBarModel(const TweakBarModel&) = delete;
    TweakBarModel& operator=(const TweakBarModel&) = delete;

    // The calls of TweakBar.h, one to one.
    TwBar* NewBar(const char* name);
    bool DeleteBar(TwBar* bar);
    bool Define(const char* definition);
    bool AddVariable(TwBar* bar, const char* name, TwType type, void* var, bool readOnly, TwSetVarCallback set,
                     TwGetVarCallback get, void* clientData, const char* def);
    bool AddButton(TwBar* bar, const char* name, TwButtonCallback callback, void* clientData, const char* def);
    bool AddSeparator(TwBar* bar, const char* name, const char* def);
    bool RemoveRow(TwBar* bar, const char* name);
    TwType DefineEnum(const char* name, const TwEnumVal* values, unsigned int count);
    TwType DefineEnumFromString(const char* name, const char* itemList);
    void SetStdStringCopier(TwCopyStdStringToClient copier) { m_StdStringCopier = copier; }
    TwCopyStdStringToClient StdStringCopier() const { return m_StdStringCopier; }
    void DeleteAllBars();

    // Lookups. A dead or unknown handle gives null.
    TwBarModel* GetBar(TwBar* bar);
    TwBarModel* GetBarById(int id);
    TwBarModel* FindBar(const std::string& name);
    TwRowModel* FindRow(TwBar* bar, const std::string& rowName);
    // Bars in creation order (live ones only).
    std::vector<TwBarModel*> Bars();

    bool IsEnumType(TwType type) const;
    // The items a row offers: its own "enum" list, else its enum type's.
    const std::vector<TwEnumItem>* EnumItems(const TwRowModel& row) const;

    // Reading and writing a row's value. Reading goes through the get callback or the bound address; writing
    // refuses read-only rows, clamps numbers to min/max and to the type's range, and goes through the set callback
    // or the bound address (strings through the client's copy function).
    bool ReadValue(const TwRowModel& row, TwValue& value) const;
    bool WriteValue(TwRowModel& row, const TwValue& value);

    // The action queue: the drawing and the key helper add to it, RunActions carries it out after the panel pass.
    void QueueAction(const TwAction& action) { m_Actions.push_back(action); }
    void RunActions();
    bool HasActions() const { return !m_Actions.empty(); }

    // Offers a key to the variables with that key as keyIncr or keyDecr, on visible bars; true when one takes it
    // (the step is queued).
    bool OfferShortcut(int character, int special, bool ctrl, bool alt);

    // Walkers call Lock/Unlock around any walk; dead bars and rows are swept when the last one unlocks.
    void Lock() { ++m_LockDepth; }
    void Unlock();

    static bool IsNumericType(TwType type);
    static bool IsKnownType(TwType type);

private:
    TweakBarModel() = default;
    void Sweep();
    bool ApplyRowParams(TwBarModel& bar, TwRowModel* row, TwGroupModel* group,
                        const std::vector<struct TwDefineParam>& params, std::vector<std::function<void()>>& steps,
                        std::string& error);
    bool ApplyBarParams(TwBarModel& bar, const std::vector<struct TwDefineParam>& params,
                        std::vector<std::function<void()>>& steps, std::string& error);
    void MoveRowToGroup(TwBarModel& bar, TwRowModel& row, const std::string& group);
    TwGroupModel& EnsureGroup(TwBarModel& bar, const std::string& name);
    bool AddRow(TwBar* bar, std::unique_ptr<TwRowModel> row, const char* def);
    void Report(const std::string& message) const;

    struct EnumType
    {
        std::string name;
        TwType type = TW_TYPE_UNDEF;
        std::vector<TwEnumItem> items;
    };

    std::vector<std::unique_ptr<TwBarModel>> m_Bars;
    std::map<int, TwBarModel*> m_BarsById;
    std::vector<EnumType> m_Enums;
    std::vector<TwAction> m_Actions;
    TwCopyStdStringToClient m_StdStringCopier = nullptr;
    int m_NextBarId = 1;
    int m_NextRowId = 1;
    int m_LockDepth = 0;
    bool m_SweepPending = false;
};

// Parses a key name as keyIncr and keyDecr take it ("c", "C", "SPACE", "F5", "CTRL+x").
bool ParseTwKey(const std::string& text, TwKeySpec& key);
// Parses "0{Smoke}, 1{Rain}" into items.
bool ParseTwEnumList(const std::string& text, std::vector<TwEnumItem>& items);

// The enum types are numbered from here, clear of every fixed type code.
constexpr int TW_ENUM_TYPE_BASE = 0x10000;
