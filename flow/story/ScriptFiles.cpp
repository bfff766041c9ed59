#include "flow/story/ScriptFiles.h"

#include "engine/Camera.h"
#include "flow/story/ClipPlayer.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "world/AI.h"
#include "world/Baka.h"
#include "world/GameObjMgr.h"
#include "world/LevelNames.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <iostream>

namespace ZENDAR
{
namespace
{
const std::string kScript = "Script:";
const std::string kComment = "Comment:";
const std::string kSkip = "Skip:";
const std::string kDelay = "Delay:";
const std::string kIdle = "Idle:";
const std::string kDialog = "Dialog:";
const std::string kMove = "Move:";
const std::string kMoveTime = "MoveTime:";
const std::string kMoveSpeed = "MoveSpeed:";
const std::string kMoveSpline = "MoveSpline:";
const std::string kMoveSplineTime = "MoveSplineTime:";
const std::string kMoveSplineSpeed = "MoveSplineSpeed:";
const std::string kMoveLookPosition = "MoveLookPosition:";
const std::string kMoveLookTarget = "MoveLookTarget:";
const std::string kCamera = "CAMERA";
const std::string kPlayer = "PLAYER";
const std::string kAI = "AI";

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string WithoutWhitespace(const std::string& text)
{
    std::string kept;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            kept += c;
    return kept;
}

std::string Filtered(const std::string& text)
{
    std::string kept;
    for (char c : text)
        if (!IsScriptStripChar(c))
            kept += c;
    return kept;
}

void AppendPosition(std::vector<float>& values, const glm::vec3& p)
{
    values.push_back(p.x);
    values.push_back(p.y);
    values.push_back(p.z);
}

glm::vec3 BodyPosition(const GameObjInst& object)
{
    return object.m_PHYComponent ? object.m_PHYComponent->m_Position : glm::vec3(0.0f);
}

glm::vec3 Point(const std::vector<float>& v, size_t first)
{
    return glm::vec3(v[first], v[first + 1], v[first + 2]);
}

// What the line of a keyword must hold. The builders and the check of a file as it loads both go by these, so a line
// the check lets through is one its builder uses (its numbers aside: they are read when the script is built, where
// the reports about them come from).
struct LineRule
{
    const std::string& keyword;
    const char* needs; // what the line must hold, for the message
    bool seconds = false; // one number, the first field that is not empty
    std::vector<size_t> fieldCounts; // empty: any
    std::vector<size_t> valueCounts; // empty: any
    bool named = false; // the first field is an object's name: kept whole, and not a value
};

bool Allowed(const std::vector<size_t>& counts, size_t count)
{
    return counts.empty() || std::find(counts.begin(), counts.end(), count) != counts.end();
}

// The keywords in the order the builders try them: the first one the line contains is its keyword.
const std::vector<LineRule>& AIRules()
{
    static const std::vector<LineRule> rules = {
        {kIdle, "a number of seconds", true, {}, {}},
        {kMove, "two points (6 numbers)", false, {}, {6}},
        {kMoveSpeed, "two points and a speed (7 numbers)", false, {}, {7}},
        {kMoveTime, "two points and a time (7 numbers)", false, {}, {7}},
        {kMoveSpline, "four points (12 numbers)", false, {}, {12}},
        {kMoveSplineSpeed, "four points and a speed (13 numbers)", false, {}, {13}},
        {kMoveSplineTime, "four points and a time (13 numbers)", false, {}, {13}},
    };
    return rules;
}

const std::vector<LineRule>& CameraRules()
{
    static const std::vector<LineRule> rules = {
        {kSkip, "a number of seconds", true, {}, {}},
        {kDelay, "a number of seconds", true, {}, {}},
        {kIdle, "a number of seconds", true, {}, {}},
        {kMove, "one number of seconds", false, {1}, {}},
        {kMoveLookTarget, "an object, two or four points and a time (4 or 6 fields, 7 or 13 numbers)", false, {4, 6},
         {7, 13}, true},
        {kMoveLookPosition, "four or eight points and a time (5 or 9 fields, 13 or 25 numbers)", false, {5, 9},
         {13, 25}},
    };
    return rules;
}

const LineRule* RuleFor(const std::string& text, const std::vector<LineRule>& rules)
{
    for (const LineRule& rule : rules)
        if (Contains(text, rule.keyword))
            return &rule;
    return nullptr;
}

std::vector<std::string> FieldsOf(const std::string& text, const LineRule& rule)
{
    return SplitScriptFields(text, rule.keyword, rule.named);
}

bool HasSeconds(const std::vector<std::string>& fields)
{
    return std::any_of(fields.begin(), fields.end(), [](const std::string& field) { return !field.empty(); });
}

// Whether the fields have the counts the rule asks for (values counted as the builders count them).
bool Fits(const LineRule& rule, const std::vector<std::string>& fields)
{
    if (rule.seconds)
        return HasSeconds(fields);
    if (!Allowed(rule.fieldCounts, fields.size()))
        return false;
    return rule.valueCounts.empty() || Allowed(rule.valueCounts, ParseScriptPoints(fields, rule.named).size());
}

// One line of a script being built, for what the builders report.
struct ScriptLine
{
    const ScriptTable& table;
    const ScriptEntry& entry;
    size_t index;

    const std::string& Text() const { return entry.lines[index]; }
    std::string Where() const
    {
        return table.path + ":" + std::to_string(entry.lineNumbers[index]) + ": script \"" + entry.name + "\"";
    }
    void Report(const std::string& message) const
    {
        std::cout << Where() << ", " << message << ": " << Text() << std::endl;
    }
};

// The line's values, or false (after saying which piece) when one of them is not a number.
bool LineValues(const ScriptLine& line, const std::vector<std::string>& fields, bool skipFirst,
                std::vector<float>& values)
{
    std::string bad;
    values = ParseScriptPoints(fields, skipFirst, &bad);
    if (bad.empty())
        return true;
    line.Report("\"" + bad + "\" is not a number, the line is skipped");
    return false;
}

// The seconds of a one-number line ("Skip:", "Delay:", "Idle:"): the first field that is not empty.
bool FirstNumber(const ScriptLine& line, const std::vector<std::string>& fields, float& value)
{
    for (const std::string& field : fields)
    {
        if (field.empty())
            continue;
        if (ParseScriptNumber(field, value))
            return true;
        line.Report("\"" + field + "\" is not a number, the line is skipped");
        return false;
    }
    return false;
}

void BuildCameraLine(const ScriptLine& line, ClipList& list)
{
    const std::string& text = line.Text();
    const LineRule* rule = RuleFor(text, CameraRules());
    // A line without its keyword or its counts was reported when the file was read.
    if (rule == nullptr || !Fits(*rule, FieldsOf(text, *rule)))
        return;
    float seconds = 0.0f;
    if (Contains(text, kSkip))
    {
        if (FirstNumber(line, SplitScriptFields(text, kSkip, false), seconds))
            list.AddClip(std::make_unique<SkipClip>(seconds > 0.0f ? seconds : 0.1));
    }
    else if (Contains(text, kDelay))
    {
        if (FirstNumber(line, SplitScriptFields(text, kDelay, false), seconds))
            list.m_StartDelay = seconds;
    }
    else if (Contains(text, kIdle))
    {
        if (FirstNumber(line, SplitScriptFields(text, kIdle, false), seconds))
            list.AddDelayClip(seconds);
    }
    else if (Contains(text, kMove))
    {
        const std::vector<std::string> fields = SplitScriptFields(text, kMove, false);
        if (ParseScriptNumber(fields[0], seconds))
            list.AddDelayClip(seconds);
        else
            line.Report("\"" + fields[0] + "\" is not a number, the line is skipped");
    }
    else if (Contains(text, kMoveLookTarget))
    {
        const std::vector<std::string> fields = SplitScriptFields(text, kMoveLookTarget, true);
        GameObjInst* object = ScriptFindObject(fields[0]);
        if (object == nullptr && fields[0] == Baka::Instance().m_GoInstID)
            object = &Baka::Instance();
        if (object == nullptr)
        {
            line.Report("no object \"" + fields[0] + "\" to look at, the line is skipped");
            return;
        }
        std::vector<float> v;
        if (!LineValues(line, fields, true, v))
            return;
        if (v.size() == 7)
            list.AddMoveLookTarget(object, Point(v, 0), Point(v, 3), v[6]);
        else if (v.size() == 13)
            list.AddMoveLookTargetCurve(object, Point(v, 0), Point(v, 3), Point(v, 6), Point(v, 9), v[12]);
    }
    else if (Contains(text, kMoveLookPosition))
    {
        const std::vector<std::string> fields = SplitScriptFields(text, kMoveLookPosition, false);
        std::vector<float> v;
        if (!LineValues(line, fields, false, v))
            return;
        if (v.size() == 13)
        {
            const glm::vec3 lookFrom = Point(v, 0), lookTo = Point(v, 3);
            const glm::vec3 camFrom = Point(v, 6), camTo = Point(v, 9);
            list.AddMoveLookPosition(lookFrom, lookFrom + (lookTo - lookFrom) / 3.0f,
                                     lookFrom + 2.0f * (lookTo - lookFrom) / 3.0f, lookTo, camFrom,
                                     camFrom + (camTo - camFrom) / 3.0f, camFrom + 2.0f * (camTo - camFrom) / 3.0f,
                                     camTo, v[12]);
        }
        else if (v.size() == 25)
        {
            list.AddMoveLookPosition(Point(v, 0), Point(v, 3), Point(v, 6), Point(v, 9), Point(v, 12), Point(v, 15),
                                     Point(v, 18), Point(v, 21), v[24]);
        }
    }
}
// Turns the lines of one AI script into actions on the AI's queue. A dialog line gives its key to the action the
// line before it made; with none waiting for one, the line gets a pause of its own to carry it.
class AIScriptBuilder
{
public:
    explicit AIScriptBuilder(AI& ai) : m_Queue(ai.m_ActionQueue) {}

    void DialogLine(const ScriptLine& line)
    {
        const std::string& text = line.Text();
        const std::string args = text.substr(kDialog.size());
        if (args.find('|') == std::string::npos)
        {
            Pending().m_DialogKey = WithoutWhitespace(args);
            Pending().m_DialogOrigin = line.Where();
            Attached();
            return;
        }
        const std::vector<std::string> fields = SplitScriptFields(text, kDialog, true);
        if (fields.size() != 2)
            return;
        AI_Script::IAction& pending = Pending();
        const std::string delayText = Filtered(fields[1]);
        float delay = 0.0f;
        if (!fields[0].empty() && !delayText.empty())
        {
            if (ParseScriptNumber(delayText, delay))
            {
                pending.m_DialogKey = fields[0];
                pending.m_DialogOrigin = line.Where();
                pending.m_DialogDelay = delay;
                // A pause of a millionth of a second ends long before any delay: it lasts as long as the delay,
                // so that the line is still played.
                if (m_CarrierIdle != nullptr && m_CarrierIdle->m_Remaining < delay)
                    m_CarrierIdle->m_Remaining = delay;
            }
            else
            {
                line.Report("\"" + delayText + "\" is not a number, the line has no dialog");
            }
        }
        Attached();
    }

    void ActionLine(const ScriptLine& line)
    {
        const std::string& text = line.Text();
        const LineRule* rule = RuleFor(text, AIRules());
        // A line without its keyword or its counts was reported when the file was read.
        if (rule == nullptr || !Fits(*rule, FieldsOf(text, *rule)))
            return;
        const float speed = Baka::Instance().m_MaxMovementSpeed;
        std::vector<float> v;
        if (Contains(text, kIdle))
        {
            float seconds = 0.0f;
            if (FirstNumber(line, SplitScriptFields(text, kIdle, false), seconds))
                Made(m_Queue.AddIdle(seconds));
        }
        else if (Contains(text, kMove))
        {
            if (Values(line, kMove, v) && v.size() == 6)
                Made(m_Queue.AddMoveSpeed(Point(v, 0), Point(v, 3), speed));
        }
        else if (Contains(text, kMoveSpeed))
        {
            if (Values(line, kMoveSpeed, v) && v.size() == 7)
                Made(m_Queue.AddMoveSpeed(Point(v, 0), Point(v, 3), v[6]));
        }
        else if (Contains(text, kMoveTime))
        {
            if (Values(line, kMoveTime, v) && v.size() == 7)
                Made(m_Queue.AddMoveTime(Point(v, 0), Point(v, 3), v[6]));
        }
        else if (Contains(text, kMoveSpline))
        {
            if (Values(line, kMoveSpline, v) && v.size() == 12)
                Made(m_Queue.AddMoveSplineSpeed(Point(v, 0), Point(v, 3), Point(v, 6), Point(v, 9), speed));
        }
        else if (Contains(text, kMoveSplineSpeed))
        {
            if (Values(line, kMoveSplineSpeed, v) && v.size() == 13)
                Made(m_Queue.AddMoveSplineSpeed(Point(v, 0), Point(v, 3), Point(v, 6), Point(v, 9), v[12]));
        }
        else if (Contains(text, kMoveSplineTime))
        {
            if (Values(line, kMoveSplineTime, v) && v.size() == 13)
                Made(m_Queue.AddMoveSplineTime(Point(v, 0), Point(v, 3), Point(v, 6), Point(v, 9), v[12]));
        }
    }

private:
    static bool Values(const ScriptLine& line, const std::string& keyword, std::vector<float>& values)
    {
        return LineValues(line, SplitScriptFields(line.Text(), keyword, false), false, values);
    }

    // The action waiting for a dialog key, made as a pause of a millionth of a second when there is none.
    AI_Script::IAction& Pending()
    {
        if (m_Pending == nullptr)
        {
            m_CarrierIdle = m_Queue.AddIdle(0.000001f);
            m_Pending = m_CarrierIdle;
        }
        return *m_Pending;
    }
    void Made(AI_Script::IAction* action)
    {
        m_Pending = action;
        m_CarrierIdle = nullptr;
    }
    void Attached()
    {
        m_Pending = nullptr;
        m_CarrierIdle = nullptr;
    }

    ScriptRunner& m_Queue;
    AI_Script::IAction* m_Pending = nullptr;
    AI_Script::Idle* m_CarrierIdle = nullptr; // the pending action, when it was made for a dialog line
};

bool IsDialogLineWithADelay(const std::string& text)
{
    return text.substr(kDialog.size()).find('|') != std::string::npos;
}

// Reports each line of the table's scripts that its builder passes over: a line of no keyword the file's kind knows,
// or one without the fields and values its keyword needs. The line stays in the table; the rest of its script
// builds as it would without it.
void ReportUnusableLines(const ScriptTable& table, const std::vector<LineRule>& rules, bool dialogs)
{
    for (const ScriptEntry& entry : table.entries)
        for (size_t i = 0; i < entry.lines.size(); ++i)
        {
            const ScriptLine line{table, entry, i};
            const std::string& text = line.Text();
            const bool dialog = dialogs && Contains(text, kDialog);
            if (dialog && IsDialogLineWithADelay(text) && SplitScriptFields(text, kDialog, true).size() != 2)
                line.Report(kDialog + " needs a key, or a key and a delay (" + kDialog + " KEY | 2), the line is "
                            "skipped");
            const LineRule* rule = RuleFor(text, rules);
            if (rule == nullptr)
            {
                if (!dialog)
                    line.Report("no command of this file, the line is skipped");
                continue;
            }
            if (!Fits(*rule, FieldsOf(text, *rule)))
                line.Report(rule->keyword + " needs " + rule->needs + ", the line is skipped");
        }
}
} // namespace

// ---- Tables -----------------------------------------------------------------------------------------------------

const ScriptEntry* ScriptTable::Find(const std::string& name) const
{
    for (const ScriptEntry& entry : entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

ScriptTable& AIScriptTable()
{
    static ScriptTable table;
    return table;
}

ScriptTable& CameraScriptTable()
{
    static ScriptTable table;
    return table;
}

void ReadScriptTable(std::istream& in, ScriptTable& table)
{
    table.entries.assign(1, ScriptEntry{});
    bool open = false;
    std::string line;
    int number = 0;
    while (PLATFORM::ReadLine(in, line))
    {
        ++number;
        if (Contains(line, kComment))
            continue;
        if (line.empty())
        {
            open = false;
            continue;
        }
        if (open)
        {
            table.entries.back().lines.push_back(line);
            table.entries.back().lineNumbers.push_back(number);
        }
        else if (Contains(line, kScript))
        {
            // The name is whatever follows the keyword's length, so the keyword is meant to open the line.
            ScriptEntry entry;
            entry.name = WithoutWhitespace(line.substr(kScript.size()));
            table.entries.push_back(entry);
            open = true;
        }
    }
}

void LoadScriptFile(const std::string& path, ScriptTable& table)
{
    table.path = path;
    table.entries.assign(1, ScriptEntry{});
    // Only read: a script file may well be read-only, and nothing here ever writes it.
    std::string text;
    if (PLATFORM::ReadDataFile(path, text) != PLATFORM::DataFileStatus::Ok)
        return;
    std::istringstream in(text);
    ReadScriptTable(in, table);
    // A file that is there but gives no script has lost what it held, or never was a script file.
    if (table.entries.size() == 1)
    {
        const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
        const std::string why = blank ? "the file is empty" : "no line opens a script (\"" + kScript + " <name>\")";
        std::cout << path << ": " << why << "; it holds no script" << std::endl;
    }
}

std::string CurrentLevelCode()
{
    const int level = GameObjMgr::Instance().m_CurrentLevel;
    return level >= 0 && level < kLevelNameCount ? LevelCode(LevelNames[level]) : std::string();
}

std::string LevelScriptPath(const std::string& prefix)
{
    return "Resources\\XML\\" + prefix + CurrentLevelCode() + ".txt";
}

void LoadAIScripts()
{
    LoadScriptFile(LevelScriptPath("ScriptAI"), AIScriptTable());
    CheckScriptTable(AIScriptTable(), ScriptKind::AI);
}

void LoadCameraScripts()
{
    LoadScriptFile(LevelScriptPath("ScriptCam"), CameraScriptTable());
    CheckScriptTable(CameraScriptTable(), ScriptKind::Camera);
}

void CheckScriptTable(const ScriptTable& table, ScriptKind kind)
{
    if (kind == ScriptKind::AI)
        ReportUnusableLines(table, AIRules(), true);
    else
        ReportUnusableLines(table, CameraRules(), false);
}

// ---- Fields and values ------------------------------------------------------------------------------------------

bool IsScriptStripChar(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    const bool asciiLetterOrDigit = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
    return !(asciiLetterOrDigit || c == ',' || c == '.' || c == '-');
}

std::vector<std::string> SplitScriptFields(const std::string& line, const std::string& keyword, bool keepFirstName)
{
    std::vector<std::string> fields;
    const std::string args = line.size() > keyword.size() ? line.substr(keyword.size()) : std::string();
    size_t start = 0;
    for (size_t bar = args.find('|'); bar != std::string::npos; bar = args.find('|', start))
    {
        const std::string piece = args.substr(start, bar - start);
        fields.push_back(keepFirstName && fields.empty() ? WithoutWhitespace(piece) : Filtered(piece));
        start = bar + 1;
    }
    const std::string rest = args.substr(start);
    if (!rest.empty())
        fields.push_back(rest);
    return fields;
}

bool ParseScriptNumber(const std::string& text, float& value)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const float parsed = std::strtof(begin, &end);
    // "nan" and "inf" are spelled with letters a filtered field keeps; a position or a time of either would
    // stall the guide or the camera for good.
    if (end == begin || errno == ERANGE || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

std::vector<float> ParseScriptPoints(const std::vector<std::string>& fields, bool skipFirst, std::string* badPiece)
{
    std::vector<float> values;
    for (size_t i = skipFirst ? 1 : 0; i < fields.size(); ++i)
    {
        const std::string& field = fields[i];
        if (Contains(field, kPlayer))
        {
            AppendPosition(values, BodyPosition(Player::Instance()));
            continue;
        }
        if (Contains(field, kAI))
        {
            AppendPosition(values, BodyPosition(Baka::Instance()));
            continue;
        }
        if (Contains(field, kCamera))
        {
            AppendPosition(values, Camera::Instance().m_Eye);
            continue;
        }
        size_t start = 0;
        for (;;)
        {
            const size_t comma = field.find(',', start);
            const std::string piece = field.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (comma == std::string::npos && piece.empty())
                break;
            float value = 0.0f;
            if (!ParseScriptNumber(piece, value) && badPiece != nullptr && badPiece->empty())
                *badPiece = piece.empty() ? "(empty)" : piece;
            values.push_back(value);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    return values;
}

GameObjInst* ScriptFindObject(const std::string& name)
{
    const auto& objects = GameObjMgr::Instance().m_AllObjects;
    const auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second;
}

// ---- Builders ---------------------------------------------------------------------------------------------------

void BuildAIScript(AI* ai, const std::string& scriptName)
{
    if (ai == nullptr || scriptName.empty())
        return;
    const ScriptTable& table = AIScriptTable();
    const ScriptEntry* entry = table.Find(scriptName);
    if (entry == nullptr)
        return;
    ai->ClearActions();
    AIScriptBuilder builder{*ai};
    for (size_t i = 0; i < entry->lines.size(); ++i)
    {
        const ScriptLine line{table, *entry, i};
        if (Contains(line.Text(), kDialog))
            builder.DialogLine(line);
        builder.ActionLine(line);
    }
}

void BuildCameraScript(const std::string& scriptName)
{
    const ScriptTable& table = CameraScriptTable();
    const ScriptEntry* entry = scriptName.empty() ? nullptr : table.Find(scriptName);
    if (entry == nullptr)
        return;
    ClipPlayer& player = ClipPlayer::Instance();
    ClipList& list = player.ClipListNamed(scriptName);
    for (size_t i = 0; i < entry->lines.size(); ++i)
        BuildCameraLine(ScriptLine{table, *entry, i}, list);
    player.Play(scriptName);
}
} // namespace ZENDAR
