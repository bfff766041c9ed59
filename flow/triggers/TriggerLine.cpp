#include "flow/triggers/TriggerLine.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace ZENDAR
{

namespace
{
enum class NumberText
{
    None,   // no numeric prefix at all
    Prefix, // a number followed by other characters
    Whole,
};

// strtod's reading of the token, kept within float's range (a larger magnitude is no float at all).
NumberText ReadFloat(const std::string& token, float& value)
{
    const char* begin = token.c_str();
    char* end = nullptr;
    const double number = std::strtod(begin, &end);
    if (end == begin)
    {
        value = 0.0f;
        return NumberText::None;
    }
    if (std::isfinite(number) && std::fabs(number) > FLT_MAX)
        value = number > 0 ? HUGE_VALF : -HUGE_VALF;
    else
        value = static_cast<float>(number);
    return end == begin + token.size() ? NumberText::Whole : NumberText::Prefix;
}

// strtol's reading of the token, clamped to int's range; `inRange` is false when it had to be.
NumberText ReadInt(const std::string& token, int& value, bool& inRange)
{
    const char* begin = token.c_str();
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(begin, &end, 10);
    inRange = errno != ERANGE && number >= INT_MIN && number <= INT_MAX;
    value = number < INT_MIN ? INT_MIN : number > INT_MAX ? INT_MAX : static_cast<int>(number);
    if (end == begin)
        return NumberText::None;
    return end == begin + token.size() ? NumberText::Whole : NumberText::Prefix;
}

} // namespace

TriggerLine::TriggerLine(const std::string& fileName, unsigned number, std::vector<std::string> tokens)
    : m_FileName(fileName), m_Number(number), m_Tokens(std::move(tokens))
{
}

std::ostream& TriggerLine::Report() const
{
    PrintLineError(m_FileName, m_Number);
    return std::cout;
}

bool TriggerLine::HasArguments(size_t first, size_t count, const char* what, const char* arguments) const
{
    if (m_Tokens.size() >= first + count)
        return true;
    Report() << what << " needs " << count << (count == 1 ? " argument" : " arguments") << " (" << arguments
             << "); line skipped." << std::endl;
    return false;
}

bool TriggerLine::Number(size_t i, float& value) const
{
    const NumberText text = ReadFloat(m_Tokens[i], value);
    if (text == NumberText::None || !std::isfinite(value))
    {
        Report() << '"' << m_Tokens[i] << "\" is not a number; line skipped." << std::endl;
        return false;
    }
    if (text == NumberText::Prefix)
        Report() << '"' << m_Tokens[i] << "\" is read as the number " << value << '.' << std::endl;
    return true;
}

bool TriggerLine::Integer(size_t i, int& value) const
{
    bool inRange = true;
    const NumberText text = ReadInt(m_Tokens[i], value, inRange);
    if (text == NumberText::None || !inRange)
    {
        Report() << '"' << m_Tokens[i] << "\" is not a whole number; line skipped." << std::endl;
        return false;
    }
    if (text == NumberText::Prefix)
        Report() << '"' << m_Tokens[i] << "\" is read as the number " << value << '.' << std::endl;
    return true;
}

bool TriggerLine::Flag(size_t i) const
{
    const std::string& token = m_Tokens[i];
    if (token != "true" && token != "false")
        PrintLineError(m_FileName, m_Number);
    return ParseBool(token);
}

void TriggerLine::Expect(bool known, const char* what, const std::string& name, const char* consequence) const
{
    if (!known)
        Report() << "unknown " << what << " \"" << name << "\"; " << consequence << '.' << std::endl;
}

std::vector<std::string> SplitTriggerLine(const std::string& line)
{
    std::vector<std::string> tokens;
    const char* const separators = " ,\t\n";
    size_t start = line.find_first_not_of(separators);
    while (start != std::string::npos)
    {
        const size_t end = line.find_first_of(separators, start);
        tokens.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? end : line.find_first_not_of(separators, end);
    }
    return tokens;
}

bool IsTriggerComment(const std::string& firstToken)
{
    // std::string compares bytes as unsigned, as the rule needs.
    return firstToken.compare(0, 2, "//") <= 0;
}

float ParseFloat(const std::string& token)
{
    float value = 0.0f;
    ReadFloat(token, value);
    return value;
}

int ParseInt(const std::string& token)
{
    int value = 0;
    bool inRange = true;
    ReadInt(token, value, inRange);
    return value;
}

bool ParseBool(const std::string& token)
{
    if (token == "true")
        return true;
    if (token != "false")
        std::cout << "Unknown boolean input: \"" << token << "\"" << std::endl;
    return false;
}

void PrintLineError(const std::string& fileName, unsigned lineNumber)
{
    std::cout << fileName << ':' << lineNumber << ": ";
}

} // namespace ZENDAR
