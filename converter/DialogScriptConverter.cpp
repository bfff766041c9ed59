#include "DialogScriptConverter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace QUILLET
{

namespace
{

constexpr float kDefaultDisplayTime = 4.0f;
// A line shown for less than nothing would flash past, one shown for more than a day would hold the game's dialog
// for good: neither is a time a writer means.
constexpr double kLongestDisplayTime = 86400.0;
constexpr std::string_view kTimeMarker = "time:";
constexpr std::string_view kCommentMarker = "comment:";
constexpr std::string_view kEndMarker = "<end>";
constexpr unsigned kAreaTop = 1;
constexpr unsigned kAreaBottom = 2;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipDigits(const std::string& s, std::size_t i)
{
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    return i;
}

// The longest decimal number at the start of s[from...] (blanks skipped first); false when there is none, when it
// is the start of a number in another base ("0x10"), or when it is no time from 0 to a day.
bool ReadLeadingSeconds(const std::string& s, std::size_t from, float& seconds)
{
    std::size_t i = from;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    std::size_t end = SkipDigits(s, i);
    bool anyDigit = end > start;
    if (end < s.size() && s[end] == '.')
    {
        const std::size_t fractionEnd = SkipDigits(s, end + 1);
        anyDigit = anyDigit || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!anyDigit)
        return false;
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E'))
    {
        std::size_t exponent = end + 1;
        if (exponent < s.size() && (s[exponent] == '+' || s[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = SkipDigits(s, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }

    if (end < s.size() && (s[end] == 'x' || s[end] == 'X'))
        return false;

    double value = 0.0;
    const auto result = std::from_chars(s.data() + start, s.data() + end, value, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value))
        return false;
    if (negative && value != 0.0)
        return false;
    if (value > kLongestDisplayTime)
        return false;
    seconds = static_cast<float>(value);
    return true;
}

bool StartsWith(const std::string& s, std::string_view prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

DisplayTimeSplit SplitDisplayTime(const std::string& line)
{
    DisplayTimeSplit split;
    const std::size_t marker = line.find(kTimeMarker);
    if (marker == std::string::npos)
    {
        split.text = line;
        return split;
    }
    split.text = line.substr(0, marker);
    float seconds = kDefaultDisplayTime;
    if (ReadLeadingSeconds(line, marker + kTimeMarker.size(), seconds))
        split.seconds = seconds;
    else
        split.numberMissing = true;
    return split;
}

SpeakerSplit SplitSpeakerTag(const std::string& text)
{
    // A tag names the speaker only where it opens the line; "I told Zyla: run" is the plain narrator's text.
    static constexpr std::string_view kHeroineTag = "Zyla: ";
    static constexpr std::string_view kMaryTag = "Mary: ";
    if (StartsWith(text, kHeroineTag))
        return {text.substr(kHeroineTag.size()), 1};
    if (StartsWith(text, kMaryTag))
        return {text.substr(kMaryTag.size()), 2};
    return {text, 0};
}

DialogScriptConverter::DialogScriptConverter(std::string base, std::ostream& xml) : m_base(std::move(base)), m_writer(xml)
{
    m_writer.WriteHeader();
}

void DialogScriptConverter::ReadLine(const std::string& scriptLine, std::size_t lineNumber)
{
    std::string line = scriptLine;
    TakeOutWhatXmlCannotHold(line, lineNumber);
    if (line.empty())
    {
        // Runs of empty lines close nothing more, and an end mark waits for the group that follows them.
        if (!m_group.empty())
        {
            ++m_groupNumber;
            WriteGroup();
            m_group.clear();
            m_endMark = false;
        }
        return;
    }
    if (line.find(kCommentMarker) != std::string::npos)
        m_writer.WriteComment(line);
    else if (line.find(kEndMarker) != std::string::npos)
        m_endMark = true;
    else
        m_group.push_back({std::move(line), lineNumber});
}

void DialogScriptConverter::TakeOutWhatXmlCannotHold(std::string& line, std::size_t lineNumber)
{
    // One such byte makes the whole dialog file unreadable to the game, and no entity can stand for it: it is
    // dropped rather than the file. A line left with nothing counts as the empty line it looks like.
    const LeftOutCharacters leftOut = RemoveCharactersXmlCannotHold(line);
    if (leftOut.count == 0)
        return;
    std::string message = "left out " + leftOut.first + " at column " + std::to_string(leftOut.firstColumn);
    if (leftOut.count > 1)
        message += " and " + std::to_string(leftOut.count - 1) + " more that a dialog file cannot hold";
    else
        message += ", which a dialog file cannot hold";
    message += line.empty() ? "; nothing is left, so the line ends its group as an empty line does"
                            : "; the rest of the line is kept";
    m_warnings.push_back({lineNumber, std::move(message)});
}

void DialogScriptConverter::Finish()
{
    if (!m_group.empty())
    {
        ++m_groupNumber;
        WriteGroup();
        m_group.clear();
    }
    m_writer.WriteFooter();
    // Characters are reported as their line is read, the rest as its group is written: the writer reads the
    // list from the top of the script down.
    std::stable_sort(m_warnings.begin(), m_warnings.end(),
                     [](const ScriptWarning& a, const ScriptWarning& b) { return a.line < b.line; });
}

void DialogScriptConverter::WriteGroup()
{
    const std::string next = m_endMark ? std::string() : m_base + std::to_string(m_groupNumber + 1) + "_1";
    if (m_group.size() == 1)
    {
        WriteOneLineGroup(next);
        return;
    }
    if (m_group.size() == 2)
    {
        WriteExchange(next);
        return;
    }
    // No key scheme fits three lines. The group keeps its number, so every later group keeps the key the AI
    // scripts know it by; the writer hears where the conversation now breaks off.
    m_warnings.push_back({m_group.front().lineNumber,
                          "a group of " + std::to_string(m_group.size()) +
                              " lines; a group is one line or an exchange of two, so this one gets no entries and "
                              "the conversation leading to \"" +
                              m_base + std::to_string(m_groupNumber) + "_1\" stops there"});
}

void DialogScriptConverter::WriteOneLineGroup(const std::string& next)
{
    const std::string key = m_base + std::to_string(m_groupNumber) + "_1";
    const DisplayTimeSplit line = SplitTimeReporting(m_group[0]);
    WriteLine(key, line.text, key + "CLEAR", kAreaTop, line.seconds);
    WriteLine(key + "CLEAR", "", next, kAreaTop, 0.0f);
}

void DialogScriptConverter::WriteExchange(const std::string& next)
{
    // The exchange is timed by its second line; a "time:" in the first is part of what is said.
    const std::string prefix = m_base + std::to_string(m_groupNumber) + "_";
    const DisplayTimeSplit second = SplitTimeReporting(m_group[1]);
    WriteLine(prefix + "1", m_group[0].text, prefix + "2", kAreaTop, 0.0f);
    WriteLine(prefix + "2", second.text, prefix + "1CLEAR", kAreaBottom, second.seconds);
    WriteLine(prefix + "1CLEAR", "", prefix + "1CLEAR2", kAreaTop, 0.0f);
    WriteLine(prefix + "1CLEAR2", "", next, kAreaBottom, 0.0f);
}

DisplayTimeSplit DialogScriptConverter::SplitTimeReporting(const PendingLine& line)
{
    DisplayTimeSplit split = SplitDisplayTime(line.text);
    if (split.numberMissing)
        m_warnings.push_back({line.lineNumber, "\"time:\" is not followed by a number of seconds from 0 to a day "
                                               "(86400); the line is shown for the default 4 seconds"});
    return split;
}

void DialogScriptConverter::WriteLine(const std::string& key, const std::string& text, const std::string& next,
                                      unsigned area, float seconds)
{
    SpeakerSplit speaker = SplitSpeakerTag(text);
    m_writer.WriteEntry({key, std::move(speaker.text), next, area, seconds, speaker.font});
}

std::vector<ScriptWarning> ConvertDialogScript(std::istream& script, const std::string& base, std::ostream& xml)
{
    DialogScriptConverter converter(base, xml);
    std::string line;
    std::size_t lineNumber = 0;
    while (std::getline(script, line))
    {
        ++lineNumber;
        // Scripts saved on Windows keep their carriage returns, and some editors open a file with a byte-order
        // mark; neither is part of what the writer typed.
        if (lineNumber == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        converter.ReadLine(line, lineNumber);
    }
    converter.Finish();
    return converter.Warnings();
}

} // namespace QUILLET
