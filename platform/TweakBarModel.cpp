/*
 * Keeps the bars, rows, groups and enum types behind the panel calls, and moves values between the
 * program's variables or callbacks and TwValue. Definitions run in two passes: parameters are
 * checked and turned into steps, and the steps run only if all checks pass. Shortcuts become
 * queued actions, which RunActions later carries out through ReadValue and WriteValue. Bars and
 * rows are first marked dead and leave memory in Sweep, which waits while the lock is held, so a
 * callback may delete the very row that called it.
 */
#include "TweakBarModel.h"

#include "TweakBarDefine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>

namespace
{
// A handle is the bar's number shifted left by four, not an address: bar 3 is 0x30. Nothing may
// dereference it; the model turns it back into the id and looks that up.
TwBar* HandleFromId(int id) { return reinterpret_cast<TwBar*>(static_cast<uintptr_t>(id) << 4); }
int IdFromHandle(TwBar* bar)
{
    const uintptr_t raw = reinterpret_cast<uintptr_t>(bar);
    // Null, anything with one of the low four bits set, and ids beyond int cannot come from a
    // positive id, so they read as 0.
    if (raw == 0 || (raw & 0xF) != 0 || (raw >> 4) > static_cast<uintptr_t>(std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(raw >> 4);
}

// Strings that TwCopyCDStringToLibrary allocated: only these are ever freed by the layer, so a get callback that
// points the slot at its own text instead cannot make it free foreign memory.
std::set<char*>& LibraryStrings()
{
    static std::set<char*> strings;
    return strings;
}

// Takes a pointer of unknown origin, null included: one that is not in the set is left alone.
// Taking it out of the set along with the free keeps the same text from being freed twice.
void FreeLibraryString(char* text)
{
    auto it = LibraryStrings().find(text);
    if (it == LibraryStrings().end())
        return;
    LibraryStrings().erase(it);
    std::free(text);
}

struct IntRange
{
    double low, high;
};

// True only for the integer types, which is also how callers tell them from float and double:
// RunActions steps by 1 where this holds and by 0.1 for other numbers.
bool IntegerRange(TwType type, IntRange& range)
{
    switch (type)
    {
    case TW_TYPE_CHAR:
    case TW_TYPE_INT8: range = {-128, 127}; return true;
    case TW_TYPE_UINT8: range = {0, 255}; return true;
    case TW_TYPE_INT16: range = {-32768, 32767}; return true;
    case TW_TYPE_UINT16: range = {0, 65535}; return true;
    case TW_TYPE_INT32: range = {-2147483648.0, 2147483647.0}; return true;
    case TW_TYPE_UINT32: range = {0, 4294967295.0}; return true;
    default: return false;
    }
}

// Says how many entries of TwValue::num a type uses. WriteValue checks just these for being
// finite, and takes a single component that is neither number nor bool for an enum.
int ComponentCount(TwType type)
{
    switch (type)
    {
    case TW_TYPE_COLOR3F:
    case TW_TYPE_DIR3F:
    case TW_TYPE_DIR3D: return 3;
    case TW_TYPE_COLOR4F:
    case TW_TYPE_COLOR32:
    case TW_TYPE_QUAT4F:
    case TW_TYPE_QUAT4D: return 4;
    default: return 1;
    }
}

bool IsStringType(TwType type) { return type == TW_TYPE_STDSTRING || type == TW_TYPE_CDSTRING; }

bool IsBoolType(TwType type)
{
    return type == TW_TYPE_BOOLCPP || type == TW_TYPE_BOOL8 || type == TW_TYPE_BOOL16 || type == TW_TYPE_BOOL32;
}

// The bytes of a non-string value as the program stores it, big enough for the widest type (four doubles).
struct alignas(16) ValueBuffer
{
    // Zeroed at the start, so a get callback that writes nothing reads as zero.
    unsigned char bytes[32] = {};
};

// The number of bytes copied to or from a bound variable, so it must agree with what Decode and
// Encode touch. A size too large would overwrite the memory next to the client's variable.
size_t ValueSize(TwType type)
{
    switch (type)
    {
    case TW_TYPE_BOOLCPP: return sizeof(bool);
    case TW_TYPE_BOOL8:
    case TW_TYPE_CHAR:
    case TW_TYPE_INT8:
    case TW_TYPE_UINT8: return 1;
    case TW_TYPE_BOOL16:
    case TW_TYPE_INT16:
    case TW_TYPE_UINT16: return 2;
    case TW_TYPE_BOOL32:
    case TW_TYPE_INT32:
    case TW_TYPE_UINT32:
    case TW_TYPE_FLOAT:
    case TW_TYPE_COLOR32: return 4;
    case TW_TYPE_DOUBLE: return 8;
    case TW_TYPE_COLOR3F:
    case TW_TYPE_DIR3F: return 12;
    case TW_TYPE_COLOR4F:
    case TW_TYPE_QUAT4F: return 16;
    case TW_TYPE_DIR3D: return 24;
    case TW_TYPE_QUAT4D: return 32;
    default: return sizeof(int);  // enums
    }
}

template <typename T>
T Load(const unsigned char* p)
{
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

template <typename T>
void Store(unsigned char* p, T v)
{
    std::memcpy(p, &v, sizeof(T));
}

// Widens the stored bytes to doubles. Bools become 0 or 1, so any nonzero BOOL32 reads as 1;
// COLOR32 bytes become 0 to 1, so 51 reads as 0.2.
void Decode(TwType type, const unsigned char* p, TwValue& value)
{
    switch (type)
    {
    case TW_TYPE_BOOLCPP: value.num[0] = Load<bool>(p) ? 1 : 0; break;
    case TW_TYPE_BOOL8: value.num[0] = p[0] != 0 ? 1 : 0; break;
    case TW_TYPE_BOOL16: value.num[0] = Load<int16_t>(p) != 0 ? 1 : 0; break;
    case TW_TYPE_BOOL32: value.num[0] = Load<int32_t>(p) != 0 ? 1 : 0; break;
    case TW_TYPE_CHAR:
    case TW_TYPE_INT8: value.num[0] = Load<int8_t>(p); break;
    case TW_TYPE_UINT8: value.num[0] = Load<uint8_t>(p); break;
    case TW_TYPE_INT16: value.num[0] = Load<int16_t>(p); break;
    case TW_TYPE_UINT16: value.num[0] = Load<uint16_t>(p); break;
    case TW_TYPE_INT32: value.num[0] = Load<int32_t>(p); break;
    case TW_TYPE_UINT32: value.num[0] = Load<uint32_t>(p); break;
    case TW_TYPE_FLOAT: value.num[0] = Load<float>(p); break;
    case TW_TYPE_DOUBLE: value.num[0] = Load<double>(p); break;
    case TW_TYPE_COLOR32:
        for (int i = 0; i < 4; ++i)
            value.num[i] = p[i] / 255.0;
        break;
    case TW_TYPE_COLOR3F:
    case TW_TYPE_DIR3F:
    case TW_TYPE_COLOR4F:
    case TW_TYPE_QUAT4F:
        for (int i = 0; i < ComponentCount(type); ++i)
            value.num[i] = Load<float>(p + 4 * i);
        break;
    case TW_TYPE_DIR3D:
    case TW_TYPE_QUAT4D:
        for (int i = 0; i < ComponentCount(type); ++i)
            value.num[i] = Load<double>(p + 8 * i);
        break;
    default: value.num[0] = Load<int32_t>(p); break;  // enums
    }
}

// The reverse of Decode. The integer casts do no range check, and casting a double outside the
// target's range is undefined in C++, so WriteValue rounds and clamps integer rows before it calls
// this.
void Encode(TwType type, const TwValue& value, unsigned char* p)
{
    const double v = value.num[0];
    switch (type)
    {
    case TW_TYPE_BOOLCPP: Store<bool>(p, v != 0); break;
    case TW_TYPE_BOOL8: p[0] = v != 0 ? 1 : 0; break;
    case TW_TYPE_BOOL16: Store<int16_t>(p, v != 0 ? 1 : 0); break;
    case TW_TYPE_BOOL32: Store<int32_t>(p, v != 0 ? 1 : 0); break;
    case TW_TYPE_CHAR:
    case TW_TYPE_INT8: Store<int8_t>(p, static_cast<int8_t>(v)); break;
    case TW_TYPE_UINT8: Store<uint8_t>(p, static_cast<uint8_t>(v)); break;
    case TW_TYPE_INT16: Store<int16_t>(p, static_cast<int16_t>(v)); break;
    case TW_TYPE_UINT16: Store<uint16_t>(p, static_cast<uint16_t>(v)); break;
    case TW_TYPE_INT32: Store<int32_t>(p, static_cast<int32_t>(v)); break;
    case TW_TYPE_UINT32: Store<uint32_t>(p, static_cast<uint32_t>(v)); break;
    case TW_TYPE_FLOAT: Store<float>(p, static_cast<float>(v)); break;
    case TW_TYPE_DOUBLE: Store<double>(p, v); break;
    case TW_TYPE_COLOR32:
        // Clamping first keeps the byte in range, and rounding lets a colour survive the way back:
        // 51 is read as 0.2, and 0.2 * 255 gives 51 again. A half becomes 127.5 and is stored as
        // 128.
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<unsigned char>(std::lround(std::clamp(value.num[i], 0.0, 1.0) * 255.0));
        break;
    case TW_TYPE_COLOR3F:
    case TW_TYPE_DIR3F:
    case TW_TYPE_COLOR4F:
    case TW_TYPE_QUAT4F:
        for (int i = 0; i < ComponentCount(type); ++i)
            Store<float>(p + 4 * i, static_cast<float>(value.num[i]));
        break;
    case TW_TYPE_DIR3D:
    case TW_TYPE_QUAT4D:
        for (int i = 0; i < ComponentCount(type); ++i)
            Store<double>(p + 8 * i, value.num[i]);
        break;
    default: Store<int32_t>(p, static_cast<int32_t>(v)); break;  // enums
    }
}

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string Text(const char* text) { return text ? std::string(text) : std::string(); }
}  // namespace

// ---- keys and enum lists --------------------------------------------------------------------------------------

bool ParseTwKey(const std::string& text, TwKeySpec& key)
{
    // Strips modifiers up to each '+' until one key is left: "CTRL+s" sets ctrl and leaves "s". A
    // false result may leave modifiers set in key.
    key = TwKeySpec();
    std::string rest = text;
    for (;;)
    {
        const size_t plus = rest.find('+');
        // A '+' at the front or the very end separates nothing. "+" stops here at once, and
        // "CTRL++" first loses "CTRL+" and then stops with "+" as the key.
        if (plus == std::string::npos || plus == 0 || plus + 1 >= rest.size())
            break;
        const std::string modifier = rest.substr(0, plus);
        if (TwSameWord(modifier, "CTRL"))
            key.ctrl = true;
        else if (TwSameWord(modifier, "ALT"))
            key.alt = true;
        else if (!TwSameWord(modifier, "SHIFT"))  // the character itself carries Shift
            return false;
        rest = rest.substr(plus + 1);
    }
    if (rest.size() == 1)
    {
        key.character = static_cast<unsigned char>(rest[0]);
        return true;
    }
    static const struct
    {
        const char* name;
        int character;
        int special;
    } named[] = {
        {"SPACE", ' ', 0},  {"TAB", '\t', 0},    {"RETURN", '\r', 0}, {"ENTER", '\r', 0},
        {"ESC", 27, 0},     {"ESCAPE", 27, 0},   {"BACKSPACE", 8, 0}, {"BS", 8, 0},
        {"DEL", 127, 0},    {"DELETE", 127, 0},  {"LEFT", 0, 100},    {"UP", 0, 101},
        {"RIGHT", 0, 102},  {"DOWN", 0, 103},    {"PGUP", 0, 104},    {"PGDOWN", 0, 105},
        {"HOME", 0, 106},   {"END", 0, 107},     {"INSERT", 0, 108},
    };
    for (const auto& n : named)
        if (TwSameWord(rest, n.name))
        {
            key.character = n.character;
            // Special keys are kept one higher than GLUT's code so that 0 can mean none: LEFT is
            // 100 in GLUT and 101 here. OfferShortcut adds the same one before it compares.
            key.special = n.special ? n.special + 1 : 0;
            return true;
        }
    if (rest.size() >= 2 && (rest[0] == 'F' || rest[0] == 'f'))
    {
        int number = 0;
        // Numbers outside 1 to 12 are refused, so "F13" is no key; "F5" is stored as 6.
        if (ParseTwInts(rest.substr(1), &number, 1) && number >= 1 && number <= 12)
        {
            key.special = number + 1;  // GLUT_KEY_F1 is 1
            return true;
        }
    }
    return false;
}

bool ParseTwEnumList(const std::string& text, std::vector<TwEnumItem>& items)
{
    // Reads value{label} items. In "0{Off},1{On}" the first pass takes the number before position
    // 1 and the label up to position 5, steps over the comma at 6 and starts again at 7. Blank
    // text is an empty list, and a comma after the last item is let through.
    items.clear();
    size_t pos = 0;
    const std::string list = Trim(text);
    while (pos < list.size())
    {
        const size_t open = list.find('{', pos);
        if (open == std::string::npos)
            return false;
        const size_t close = list.find('}', open);
        if (close == std::string::npos)
            return false;
        TwEnumItem item;
        if (!ParseTwInts(list.substr(pos, open - pos), &item.value, 1))
            return false;
        // The label is taken as it stands, blanks included, and ends at the first '}', so it
        // cannot contain one.
        item.label = list.substr(open + 1, close - open - 1);
        items.push_back(item);
        pos = close + 1;
        while (pos < list.size() && (list[pos] == ' ' || list[pos] == '\t'))
            ++pos;
        if (pos < list.size())
        {
            if (list[pos] != ',')
                return false;
            ++pos;
        }
    }
    return true;
}

// ---- bars -----------------------------------------------------------------------------------------------------

TwRowModel* TwBarModel::FindRow(const std::string& rowName)
{
    // Passing over dead rows lets a removed row's name be used again at once, even while the row
    // still waits for Sweep.
    for (auto& row : rows)
        if (!row->dead && row->name == rowName)
            return row.get();
    return nullptr;
}

TwGroupModel* TwBarModel::FindGroup(const std::string& groupName)
{
    for (auto& group : groups)
        if (group->name == groupName)
            return group.get();
    return nullptr;
}

std::vector<TwBarModel::Item> TwBarModel::ContainerItems(const std::string& container) const
{
    // Rows and groups take their order from the same counter in the bar, so sorting by it mixes
    // them in the order they were placed or last moved. No two orders are equal, so the unstable
    // std::sort still gives one fixed result.
    std::vector<std::pair<long long, Item>> ordered;
    for (const auto& row : rows)
        if (!row->dead && row->group == container)
            ordered.push_back({row->order, Item{row.get(), nullptr}});
    // A group that names itself as parent is left out, or a walk down the containers would never
    // end.
    for (const auto& group : groups)
        if (group->parent == container && group->name != container)
            ordered.push_back({group->order, Item{nullptr, group.get()}});
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Item> items;
    items.reserve(ordered.size());
    for (auto& entry : ordered)
        items.push_back(entry.second);
    return items;
}

bool TwBarModel::GroupHasRows(const std::string& group) const
{
    // Parents never form a cycle (the definition refuses one), but a depth bound keeps a walk finite regardless.
    std::vector<std::string> pending{group};
    // At most groups.size() + 1 containers are looked at, which is enough for the starting one and
    // every group below it.
    for (size_t guard = 0; !pending.empty() && guard <= groups.size(); ++guard)
    {
        const std::string current = pending.back();
        pending.pop_back();
        for (const auto& row : rows)
            if (!row->dead && row->group == current)
                return true;
        for (const auto& g : groups)
            if (g->parent == current && g->name != current)
                pending.push_back(g->name);
    }
    return false;
}

// ---- the model ------------------------------------------------------------------------------------------------

TweakBarModel& TweakBarModel::Instance()
{
    static TweakBarModel model;
    return model;
}

void TweakBarModel::Report(const std::string& message) const { std::fprintf(stderr, "Panels: %s\n", message.c_str()); }

TwBar* TweakBarModel::NewBar(const char* name)
{
    const std::string barName = Text(name);
    if (barName.empty() || barName.find('`') != std::string::npos)
    {
        Report("a bar needs a name without backquotes");
        return nullptr;
    }
    if (FindBar(barName))
    {
        Report("a bar named '" + barName + "' already exists");
        return nullptr;
    }
    auto bar = std::make_unique<TwBarModel>();
    bar->id = m_NextBarId++;
    bar->handle = HandleFromId(bar->id);
    bar->name = barName;
    // Each live bar shifts the next one by 24, and after eight the shift starts over: with none
    // deleted, the third bar moves by 48 and the ninth by 0.
    const int cascade = static_cast<int>(m_BarsById.size() % 8) * 24;
    bar->x += cascade;
    bar->y += cascade;
    m_BarsById[bar->id] = bar.get();
    m_Bars.push_back(std::move(bar));
    return m_Bars.back()->handle;
}

bool TweakBarModel::DeleteBar(TwBar* bar)
{
    TwBarModel* model = GetBar(bar);
    if (!model)
        return false;
    model->dead = true;
    // Leaving the index at once makes the handle useless from here on, even if Sweep has to wait
    // and the object lives a little longer.
    m_BarsById.erase(model->id);
    Sweep();
    return true;
}

void TweakBarModel::DeleteAllBars()
{
    for (auto& bar : m_Bars)
        bar->dead = true;
    m_BarsById.clear();
    Sweep();
}

TwBarModel* TweakBarModel::GetBar(TwBar* bar) { return GetBarById(IdFromHandle(bar)); }

TwBarModel* TweakBarModel::GetBarById(int id)
{
    auto it = m_BarsById.find(id);
    return it == m_BarsById.end() ? nullptr : it->second;
}

TwBarModel* TweakBarModel::FindBar(const std::string& name)
{
    for (auto& bar : m_Bars)
        if (!bar->dead && bar->name == name)
            return bar.get();
    return nullptr;
}

TwRowModel* TweakBarModel::FindRow(TwBar* bar, const std::string& rowName)
{
    TwBarModel* model = GetBar(bar);
    return model ? model->FindRow(rowName) : nullptr;
}

std::vector<TwBarModel*> TweakBarModel::Bars()
{
    std::vector<TwBarModel*> live;
    for (auto& bar : m_Bars)
        if (!bar->dead)
            live.push_back(bar.get());
    return live;
}

void TweakBarModel::Unlock()
{
    // Only the release that brings the depth to zero sweeps, so nested holders keep their bars and
    // rows until the outermost is done.
    if (m_LockDepth > 0)
        --m_LockDepth;
    if (m_LockDepth == 0 && m_SweepPending)
        Sweep();
}

void TweakBarModel::Sweep()
{
    // A holder of the lock may still have pointers to bars or rows, and freeing them now would
    // leave those dangling; the last Unlock comes back here.
    if (m_LockDepth > 0)
    {
        m_SweepPending = true;
        return;
    }
    m_SweepPending = false;
    m_Bars.erase(std::remove_if(m_Bars.begin(), m_Bars.end(), [](const auto& bar) { return bar->dead; }),
                 m_Bars.end());
    // An emptied group stays, with its settings; only bars and rows are removed here.
    for (auto& bar : m_Bars)
        bar->rows.erase(
            std::remove_if(bar->rows.begin(), bar->rows.end(), [](const auto& row) { return row->dead; }),
            bar->rows.end());
}

bool TweakBarModel::IsNumericType(TwType type)
{
    IntRange range;
    return IntegerRange(type, range) || type == TW_TYPE_FLOAT || type == TW_TYPE_DOUBLE;
}

bool TweakBarModel::IsKnownType(TwType type)
{
    switch (type)
    {
    case TW_TYPE_BOOLCPP:
    case TW_TYPE_BOOL8:
    case TW_TYPE_BOOL16:
    case TW_TYPE_BOOL32:
    case TW_TYPE_CHAR:
    case TW_TYPE_INT8:
    case TW_TYPE_UINT8:
    case TW_TYPE_INT16:
    case TW_TYPE_UINT16:
    case TW_TYPE_INT32:
    case TW_TYPE_UINT32:
    case TW_TYPE_FLOAT:
    case TW_TYPE_DOUBLE:
    case TW_TYPE_COLOR32:
    case TW_TYPE_COLOR3F:
    case TW_TYPE_COLOR4F:
    case TW_TYPE_CDSTRING:
    case TW_TYPE_QUAT4F:
    case TW_TYPE_QUAT4D:
    case TW_TYPE_DIR3F:
    case TW_TYPE_DIR3D: return true;
    default: return type == TW_TYPE_STDSTRING;
    }
}

// Codes run without gaps from TW_ENUM_TYPE_BASE in the order of definition, so the code minus the
// base is the index into m_Enums. Removing or reordering entries would change the meaning of codes
// that rows already hold.
bool TweakBarModel::IsEnumType(TwType type) const
{
    return type >= TW_ENUM_TYPE_BASE && type < TW_ENUM_TYPE_BASE + static_cast<int>(m_Enums.size());
}

const std::vector<TwEnumItem>* TweakBarModel::EnumItems(const TwRowModel& row) const
{
    // A list given to this row by a definition goes before the shared one of its type. The pointer
    // leads into the model's own storage, so it is not for keeping across a new definition of
    // either.
    if (row.hasOwnEnum)
        return &row.ownEnum;
    if (IsEnumType(row.type))
        return &m_Enums[static_cast<size_t>(row.type - TW_ENUM_TYPE_BASE)].items;
    return nullptr;
}

// ---- rows -----------------------------------------------------------------------------------------------------

bool TweakBarModel::AddRow(TwBar* bar, std::unique_ptr<TwRowModel> row, const char* def)
{
    TwBarModel* model = GetBar(bar);
    if (!model)
    {
        Report("no such bar for row '" + row->name + "'");
        return false;
    }
    // The empty name is excused for separators alone, so a bar can hold several of them without
    // tripping the duplicate check.
    const bool unnamedSeparator = row->kind == TwRowKind::Separator && row->name.empty();
    if (!unnamedSeparator)
    {
        if (row->name.empty())
        {
            Report("a row needs a name in bar '" + model->name + "'");
            return false;
        }
        if (model->FindRow(row->name))
        {
            Report("bar '" + model->name + "' already has a row named '" + row->name + "'");
            return false;
        }
    }
    std::vector<TwDefineParam> params;
    std::vector<std::function<void()>> steps;
    std::string error;
    // The definition is checked while the row is still outside the bar, so a refused row leaves no
    // trace: the steps are dropped unrun and the row is freed on return.
    if (!ParseTwParams(Text(def), params, error) ||
        !ApplyRowParams(*model, row.get(), nullptr, params, steps, error))
    {
        Report("row '" + row->name + "' of bar '" + model->name + "' refused: " + error);
        return false;
    }
    row->id = m_NextRowId++;
    row->order = model->nextOrder++;
    // The steps hold the row's raw address; moving the unique_ptr into the list does not move the
    // row itself, so they still point at it. They run after the order is set because a group step
    // gives the row a new one.
    model->rows.push_back(std::move(row));
    for (auto& step : steps)
        step();
    return true;
}

bool TweakBarModel::AddVariable(TwBar* bar, const char* name, TwType type, void* var, bool readOnly,
                                TwSetVarCallback set, TwGetVarCallback get, void* clientData, const char* def)
{
    const bool callbacks = var == nullptr;
    if (!IsKnownType(type) && !IsEnumType(type))
    {
        Report("row '" + Text(name) + "' has an unknown type " + std::to_string(type));
        return false;
    }
    if (callbacks && get == nullptr)
    {
        Report("row '" + Text(name) + "' has neither a variable nor a get callback");
        return false;
    }
    auto row = std::make_unique<TwRowModel>();
    row->kind = TwRowKind::Variable;
    row->name = Text(name);
    row->type = type;
    row->var = var;
    row->getCallback = callbacks ? get : nullptr;
    row->setCallback = callbacks ? set : nullptr;
    row->clientData = callbacks ? clientData : nullptr;
    // A callback row that cannot be set counts as read-only, which lets WriteValue call
    // setCallback without a null check.
    row->readOnly = readOnly || (callbacks && set == nullptr);
    return AddRow(bar, std::move(row), def);
}

bool TweakBarModel::AddButton(TwBar* bar, const char* name, TwButtonCallback callback, void* clientData,
                              const char* def)
{
    auto row = std::make_unique<TwRowModel>();
    row->kind = TwRowKind::Button;
    row->name = Text(name);
    row->buttonCallback = callback;
    row->clientData = clientData;
    return AddRow(bar, std::move(row), def);
}

bool TweakBarModel::AddSeparator(TwBar* bar, const char* name, const char* def)
{
    auto row = std::make_unique<TwRowModel>();
    row->kind = TwRowKind::Separator;
    row->name = Text(name);
    return AddRow(bar, std::move(row), def);
}

bool TweakBarModel::RemoveRow(TwBar* bar, const char* name)
{
    TwRowModel* row = FindRow(bar, Text(name));
    if (!row)
        return false;
    row->dead = true;
    Sweep();
    return true;
}

// Finds the group, or makes it at the next place in the bar. The result stays at its address when
// more groups are added, because the list holds pointers.
TwGroupModel& TweakBarModel::EnsureGroup(TwBarModel& bar, const std::string& name)
{
    if (TwGroupModel* group = bar.FindGroup(name))
        return *group;
    auto group = std::make_unique<TwGroupModel>();
    group->name = name;
    group->order = bar.nextOrder++;
    bar.groups.push_back(std::move(group));
    return *bar.groups.back();
}

void TweakBarModel::MoveRowToGroup(TwBarModel& bar, TwRowModel& row, const std::string& group)
{
    // Naming the group it is already in leaves the row in its place; a real move puts it last in
    // the new group. An empty name means the bar itself, for which no group is made.
    if (row.group == group)
        return;
    if (!group.empty())
        EnsureGroup(bar, group);
    row.group = group;
    row.order = bar.nextOrder++;
}

// ---- enums ----------------------------------------------------------------------------------------------------

TwType TweakBarModel::DefineEnum(const char* name, const TwEnumVal* values, unsigned int count)
{
    const std::string enumName = Text(name);
    if (enumName.empty() || (values == nullptr && count > 0))
    {
        Report("an enum needs a name and its items");
        return TW_TYPE_UNDEF;
    }
    std::vector<TwEnumItem> items;
    for (unsigned int i = 0; i < count; ++i)
        items.push_back(TwEnumItem{values[i].Value, Text(values[i].Label)});
    for (auto& known : m_Enums)
        if (known.name == enumName)
        {
            known.items = std::move(items);
            return known.type;
        }
    EnumType type;
    type.name = enumName;
    type.type = TW_ENUM_TYPE_BASE + static_cast<int>(m_Enums.size());
    type.items = std::move(items);
    m_Enums.push_back(std::move(type));
    return m_Enums.back().type;
}

TwType TweakBarModel::DefineEnumFromString(const char* name, const char* itemList)
{
    std::vector<std::string> labels;
    const std::string list = Text(itemList);
    // Blank text defines an enum with no items. Otherwise the labels are numbered from 0 by
    // position, empty ones included: "Low,,High" gives Low 0, an empty label 1 and High 2.
    if (!Trim(list).empty())
    {
        size_t start = 0;
        for (;;)
        {
            const size_t comma = list.find(',', start);
            labels.push_back(Trim(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    std::vector<TwEnumVal> values;
    // The labels are complete before their c_str pointers are taken, since a growing vector could
    // move the strings. DefineEnum copies the text, so the pointers need to last only for that
    // call.
    for (size_t i = 0; i < labels.size(); ++i)
        values.push_back(TwEnumVal{static_cast<int>(i), labels[i].c_str()});
    return DefineEnum(name, values.data(), static_cast<unsigned int>(values.size()));
}

// ---- definitions ----------------------------------------------------------------------------------------------

bool TweakBarModel::ApplyBarParams(TwBarModel& bar, const std::vector<TwDefineParam>& params,
                                   std::vector<std::function<void()>>& steps, std::string& error)
{
    // Changes nothing in the bar itself. Each parameter is checked and its change is added to
    // steps, with the values captured by copy because ints and number are gone by the time the
    // steps run. The form "return error = ..., false" sets the message and then returns false.
    TwBarModel* b = &bar;
    for (const TwDefineParam& param : params)
    {
        const std::string& v = param.value;
        int ints[3] = {0, 0, 0};
        double number = 0;
        bool flag = false;
        if (TwSameWord(param.name, "size"))
        {
            if (!ParseTwInts(v, ints, 2) || ints[0] < 1 || ints[1] < 1)
                return error = "size needs two positive numbers, not '" + v + "'", false;
            steps.push_back([b, w = ints[0], h = ints[1]] { b->width = w, b->height = h, b->placementChanged = true; });
        }
        else if (TwSameWord(param.name, "position"))
        {
            if (!ParseTwInts(v, ints, 2))
                return error = "position needs two numbers, not '" + v + "'", false;
            steps.push_back([b, x = ints[0], y = ints[1]] { b->x = x, b->y = y, b->placementChanged = true; });
        }
        else if (TwSameWord(param.name, "refresh"))
        {
            if (!ParseTwNumber(v, number) || number < 0)
                return error = "refresh needs a number of seconds, not '" + v + "'", false;
            steps.push_back([b, number] { b->refresh = number; });
        }
        else if (TwSameWord(param.name, "visible"))
        {
            if (!ParseTwBool(v, flag))
                return error = "visible needs true or false, not '" + v + "'", false;
            steps.push_back([b, flag] { b->visible = flag; });
        }
        else if (TwSameWord(param.name, "color"))
        {
            if (!ParseTwInts(v, ints, 3) || *std::min_element(ints, ints + 3) < 0 || *std::max_element(ints, ints + 3) > 255)
                return error = "color needs three numbers from 0 to 255, not '" + v + "'", false;
            steps.push_back([b, r = ints[0], g = ints[1], bl = ints[2]] { b->color[0] = r, b->color[1] = g, b->color[2] = bl; });
        }
        else if (TwSameWord(param.name, "alpha"))
        {
            if (!ParseTwInts(v, ints, 1) || ints[0] < 0 || ints[0] > 255)
                return error = "alpha needs a number from 0 to 255, not '" + v + "'", false;
            steps.push_back([b, a = ints[0]] { b->alpha = a; });
        }
        else if (TwSameWord(param.name, "text"))
        {
            if (!TwSameWord(v, "dark") && !TwSameWord(v, "light"))
                return error = "text needs dark or light, not '" + v + "'", false;
            steps.push_back([b, dark = TwSameWord(v, "dark")] { b->darkText = dark; });
        }
        else if (TwSameWord(param.name, "label"))
            steps.push_back([b, v] { b->label = v; });
        else
            return error = "bar '" + bar.name + "' has no parameter '" + param.name + "'", false;
    }
    return true;
}

bool TweakBarModel::ApplyRowParams(TwBarModel& bar, TwRowModel* row, TwGroupModel* group,
                                   const std::vector<TwDefineParam>& params,
                                   std::vector<std::function<void()>>& steps, std::string& error)
{
    TwBarModel* b = &bar;
    // Exactly one of row and group is given; the other is null, and the shared parameters pick
    // their target by that.
    const std::string itemName = row ? row->name : group->name;
    for (const TwDefineParam& param : params)
    {
        const std::string& v = param.value;
        bool flag = false;
        double number = 0;
        if (TwSameWord(param.name, "label"))
            steps.push_back([row, group, v] { (row ? row->label : group->label) = v; });
        else if (TwSameWord(param.name, "help"))
            steps.push_back([row, group, v] { (row ? row->help : group->help) = v; });
        else if (TwSameWord(param.name, "opened"))
        {
            if (!ParseTwBool(v, flag))
                return error = "opened needs true or false, not '" + v + "'", false;
            steps.push_back([row, group, flag] {
                if (row)
                    row->opened = flag, row->openedChanged = true;
                else
                    group->opened = flag, group->openedChanged = true;
            });
        }
        else if (TwSameWord(param.name, "group"))
        {
            if (group)
            {
                // A group may sit in another group, but never inside itself.
                for (std::string up = v; !up.empty();)
                {
                    // The walk goes up from the wanted parent. If A sits in B, then "group=A" for
                    // B visits A, then B, and is refused. A parent that does not exist yet has
                    // nothing above it and ends the walk.
                    if (up == group->name)
                        return error = "group '" + group->name + "' cannot sit inside itself", false;
                    TwGroupModel* parent = bar.FindGroup(up);
                    up = parent ? parent->parent : std::string();
                }
                steps.push_back([this, b, group, v] {
                    if (!v.empty())
                        EnsureGroup(*b, v);
                    group->parent = v;
                    // A fresh order puts the group last among its neighbours, even if the parent
                    // did not change.
                    group->order = b->nextOrder++;
                });
            }
            else
                steps.push_back([this, b, row, v] { MoveRowToGroup(*b, *row, v); });
        }
        else if (row && row->kind == TwRowKind::Variable &&
                 (TwSameWord(param.name, "min") || TwSameWord(param.name, "max")))
        {
            if (!IsNumericType(row->type))
                return error = "'" + itemName + "' is not a number, so it takes no " + param.name, false;
            if (!ParseTwNumber(v, number))
                return error = param.name + " needs a number, not '" + v + "'", false;
            const bool isMin = TwSameWord(param.name, "min");
            steps.push_back([row, number, isMin] {
                if (isMin)
                    row->hasMin = true, row->min = number;
                else
                    row->hasMax = true, row->max = number;
            });
        }
        else if (row && row->kind == TwRowKind::Variable &&
                 (TwSameWord(param.name, "keyIncr") || TwSameWord(param.name, "keyDecr")))
        {
            TwKeySpec key;
            if (!ParseTwKey(v, key))
                return error = "'" + v + "' is not a key", false;
            const bool incr = TwSameWord(param.name, "keyIncr");
            steps.push_back([row, key, incr] { (incr ? row->keyIncr : row->keyDecr) = key; });
        }
        else if (row && row->kind == TwRowKind::Variable && TwSameWord(param.name, "enum"))
        {
            if (!IsEnumType(row->type))
                return error = "'" + itemName + "' is not an enum, so it takes no enum list", false;
            std::vector<TwEnumItem> items;
            if (!ParseTwEnumList(v, items))
                return error = "'" + v + "' is not a list of value{label} items", false;
            steps.push_back([row, items] { row->hasOwnEnum = true, row->ownEnum = items; });
        }
        else
            return error = "'" + itemName + "' has no parameter '" + param.name + "'", false;
    }
    return true;
}

bool TweakBarModel::Define(const char* definition)
{
    const std::string text = Text(definition);
    std::vector<TwDefineStatement> statements;
    std::string error;
    if (!ParseTwDefine(text, statements, error))
    {
        Report("definition \"" + text + "\" refused: " + error);
        return false;
    }
    // Every statement is checked before any is applied, so a definition with one bad part changes nothing.
    std::vector<std::function<void()>> steps;
    // Names are looked up before any step has run, so a group first made by one statement cannot
    // be addressed by a later statement of the same text. Where a row and a group share a name,
    // the row is meant.
    for (const TwDefineStatement& statement : statements)
    {
        TwBarModel* bar = FindBar(statement.barName);
        bool ok = bar != nullptr;
        if (!bar)
            error = "there is no bar '" + statement.barName + "'";
        else if (!statement.hasItem)
            ok = ApplyBarParams(*bar, statement.params, steps, error);
        else if (TwRowModel* row = bar->FindRow(statement.itemName))
            ok = ApplyRowParams(*bar, row, nullptr, statement.params, steps, error);
        else if (TwGroupModel* group = bar->FindGroup(statement.itemName))
            ok = ApplyRowParams(*bar, nullptr, group, statement.params, steps, error);
        else
        {
            ok = false;
            error = "bar '" + bar->name + "' has no row or group '" + statement.itemName + "'";
        }
        if (!ok)
        {
            Report("definition \"" + text + "\" refused: " + error);
            return false;
        }
    }
    for (auto& step : steps)
        step();
    return true;
}

// ---- values ---------------------------------------------------------------------------------------------------

bool TweakBarModel::ReadValue(const TwRowModel& row, TwValue& value) const
{
    // Fetches from the variable or the get callback on each call, with nothing cached, so a change
    // made by the program shows at the next read. Rows without a value leave an empty TwValue and
    // return false.
    value = TwValue();
    if (row.kind != TwRowKind::Variable)
        return false;
    if (row.type == TW_TYPE_STDSTRING)
    {
        if (row.var)
            value.text = *static_cast<const std::string*>(row.var);
        else
            row.getCallback(&value.text, row.clientData);
        return true;
    }
    if (row.type == TW_TYPE_CDSTRING)
    {
        if (row.var)
        {
            const char* text = *static_cast<char* const*>(row.var);
            value.text = text ? text : "";
            return true;
        }
        // Starts as null so that a callback that leaves the slot alone reads as empty text. The
        // text is copied into value before FreeLibraryString may release it.
        char* slot = nullptr;
        row.getCallback(&slot, row.clientData);
        value.text = slot ? slot : "";
        FreeLibraryString(slot);
        return true;
    }
    ValueBuffer buffer;
    if (row.var)
        std::memcpy(buffer.bytes, row.var, ValueSize(row.type));
    else
        row.getCallback(buffer.bytes, row.clientData);
    Decode(row.type, buffer.bytes, value);
    return true;
}

bool TweakBarModel::WriteValue(TwRowModel& row, const TwValue& given)
{
    // A row deleted earlier in the same round may still be in memory, but the program may have let
    // go of its variable, so nothing is written.
    if (row.kind != TwRowKind::Variable || row.readOnly || row.dead)
        return false;
    if (IsStringType(row.type))
    {
        if (row.type == TW_TYPE_STDSTRING)
        {
            if (row.var)
            {
                std::string& target = *static_cast<std::string*>(row.var);
                if (m_StdStringCopier)
                    m_StdStringCopier(target, given.text);
                else
                    target = given.text;
            }
            else
            {
                const std::string text = given.text;
                row.setCallback(&text, row.clientData);
            }
            return true;
        }
        if (row.var)
            return false;  // a bound C string would need the client's allocator; only callback rows take text
        // The callback receives the address of this pointer, not of the text itself, and the text
        // lives only as long as given, so the callback must copy what it keeps.
        const char* text = given.text.c_str();
        row.setCallback(&text, row.clientData);
        return true;
    }
    TwValue value = given;
    const int components = ComponentCount(row.type);
    // One NaN or infinity refuses the whole value, so a colour or direction is never half written.
    // This must come before the integer casts in Encode, which are undefined for such numbers.
    for (int i = 0; i < components; ++i)
        if (!std::isfinite(value.num[i]))
            return false;
    if (IsNumericType(row.type))
    {
        // The row's own limits come first, then rounding, then the type's range. A UINT8 row
        // without limits that is given 300.4 rounds to 300 and stores 255. With min above max, max
        // is applied last and wins.
        double& v = value.num[0];
        if (row.hasMin)
            v = std::max(v, row.min);
        if (row.hasMax)
            v = std::min(v, row.max);
        IntRange range;
        if (IntegerRange(row.type, range))
            v = std::clamp(std::round(v), range.low, range.high);
    }
    else if (!IsBoolType(row.type) && components == 1)
        value.num[0] = std::round(value.num[0]);  // enums
    ValueBuffer buffer;
    Encode(row.type, value, buffer.bytes);
    if (row.var)
        std::memcpy(row.var, buffer.bytes, ValueSize(row.type));
    else
        row.setCallback(buffer.bytes, row.clientData);
    return true;
}

// ---- actions --------------------------------------------------------------------------------------------------

void TweakBarModel::RunActions()
{
    // If a callback leads back here, the inner call returns at once and the outer one goes on with
    // the list.
    static bool running = false;
    if (running)
        return;
    running = true;
    // The lock keeps every bar and row in memory until the list is done, so a button callback may
    // delete its own bar while it runs.
    Lock();
    // Callbacks may queue more actions or delete bars; each action looks its bar and row up again.
    for (size_t i = 0; i < m_Actions.size(); ++i)
    {
        // Copied, since a callback that queues more can make the list grow and move its elements.
        // The size is read anew each turn, so such actions still run in this call.
        const TwAction action = m_Actions[i];
        TwBarModel* bar = GetBarById(action.barId);
        if (!bar)
            continue;
        TwRowModel* row = nullptr;
        for (auto& candidate : bar->rows)
            if (candidate->id == action.rowId && !candidate->dead)
                row = candidate.get();
        if (!row)
            continue;
        if (action.kind == TwAction::Press)
        {
            if (row->kind == TwRowKind::Button && row->buttonCallback)
                row->buttonCallback(row->clientData);
        }
        else if (action.kind == TwAction::SetValue)
            WriteValue(*row, action.value);
        else if (action.kind == TwAction::Step && !row->readOnly)
        {
            TwValue value;
            // A step starts from the value as it is now, not as it was when the key came, so two
            // queued steps up from 5 give 7.
            ReadValue(*row, value);
            if (const std::vector<TwEnumItem>* items = EnumItems(*row))
            {
                if (items->empty())
                    continue;
                // A value that is not in the list counts as the first item. The step moves along
                // the list, not the numbers, and stops at its ends: with values 10, 20 and 30, one
                // step up from 20 gives 30 and another stays there.
                int index = 0;
                for (size_t k = 0; k < items->size(); ++k)
                    if ((*items)[k].value == static_cast<int>(value.num[0]))
                        index = static_cast<int>(k);
                index = std::clamp(index + action.steps, 0, static_cast<int>(items->size()) - 1);
                value.num[0] = (*items)[static_cast<size_t>(index)].value;
            }
            else if (IsBoolType(row->type))
                value.num[0] = value.num[0] != 0 ? 0 : 1;
            else
            {
                // Integers move by 1 and floating-point numbers by 0.1, so one step down from 0.5
                // gives 0.4. Limits are not looked at here, as WriteValue applies them.
                IntRange range;
                value.num[0] += action.steps * (IntegerRange(row->type, range) ? 1.0 : 0.1);
            }
            WriteValue(*row, value);
        }
    }
    m_Actions.clear();
    Unlock();
    running = false;
}

// Queues a step for each row whose key matches, without touching a value; RunActions does that
// later. Hidden bars take no keys, and one key can drive several rows at once. True tells the
// caller that the key was used.
bool TweakBarModel::OfferShortcut(int character, int special, bool ctrl, bool alt)
{
    // Ctrl and Alt must match exactly, so a key defined without CTRL does not answer while Ctrl is
    // held. A letter's control code is its low five bits: 's' is 0x73 and gives 0x13, and 'S'
    // gives the same, so either spelling matches.
    auto matches = [&](const TwKeySpec& key) {
        if (!key.IsSet() || key.ctrl != ctrl || key.alt != alt)
            return false;
        if (key.special != 0)
            return key.special == special + 1;
        if (special != 0)
            return false;
        // GLUT hands Ctrl+letter over as a control code.
        if (key.ctrl && std::isalpha(key.character))
            return character == (key.character & 0x1f) || character == key.character;
        return key.character == character;
    };
    bool taken = false;
    for (TwBarModel* bar : Bars())
    {
        if (!bar->visible)
            continue;
        for (auto& row : bar->rows)
        {
            if (row->dead || row->readOnly || row->kind != TwRowKind::Variable)
                continue;
            // keyIncr is asked first, so it wins where both keys are the same.
            const int steps = matches(row->keyIncr) ? 1 : matches(row->keyDecr) ? -1 : 0;
            if (steps == 0)
                continue;
            TwAction action;
            action.kind = TwAction::Step;
            action.barId = bar->id;
            action.rowId = row->id;
            action.steps = steps;
            QueueAction(action);
            taken = true;
        }
    }
    return taken;
}

// ---- the library-side C strings --------------------------------------------------------------------------------

void TwCopyCDStringToLibrary(char** destination, const char* source)
{
    if (!destination)
        return;
    // Frees the copy an earlier call put into this slot, so filling it twice leaks nothing. The
    // slot is read here, so it must be set to null or a pointer before the first call, as
    // ReadValue does.
    FreeLibraryString(*destination);
    const char* text = source ? source : "";
    const size_t length = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(length + 1));
    if (!copy)
    {
        *destination = nullptr;
        return;
    }
    std::memcpy(copy, text, length + 1);
    // Without this entry FreeLibraryString would not know the copy, and it would never be freed.
    LibraryStrings().insert(copy);
    *destination = copy;
}
