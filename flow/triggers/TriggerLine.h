// One line of a trigger file: how it splits into tokens, when it is a comment, how its numbers and flags read, and
// the line on its way into a trigger, through which every label and every condition and action kind reads its
// arguments and reports what it cannot use ("file:line: message").
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace ZENDAR
{
class Trigger;

// The tokens of one line: maximal runs of characters other than space, comma, tab and line feed.
std::vector<std::string> SplitTriggerLine(const std::string& line);

// Whether a line with this first token is a comment: its first two characters sort at or before "//" (so "//",
// "#", "-", "*", "/" alone and "/" followed by such a character all start comments; "/a" does not).
bool IsTriggerComment(const std::string& firstToken);

// The longest numeric prefix (0 when there is none), as the standard atof and atoi read numbers.
float ParseFloat(const std::string& token);
int ParseInt(const std::string& token);
// Exactly "true" or "false"; anything else is reported ("Unknown boolean input: ") and reads as false.
bool ParseBool(const std::string& token);

// Starts a message about a line of a trigger file: "file:line: "; the message completes the line.
void PrintLineError(const std::string& fileName, unsigned lineNumber);

// The trigger that the lines below a "Trigger:" or "TriggerLoop:" label fill, and the name that label gave.
struct TriggerTarget
{
    Trigger* trigger = nullptr;
    std::string name;
};

// A line of the file that is not a comment: its tokens, and the messages about it.
class TriggerLine
{
public:
    TriggerLine(const std::string& fileName, unsigned number, std::vector<std::string> tokens);

    const std::string& operator[](size_t i) const { return m_Tokens[i]; }
    size_t Size() const { return m_Tokens.size(); }

    // Starts a message about this line; the caller ends it.
    std::ostream& Report() const;

    // Whether the tokens from `first` on hold `count` arguments; reported (naming them) when not.
    bool HasArguments(size_t first, size_t count, const char* what, const char* arguments) const;

    // A number, or false (reported: the line is skipped) when the token does not start with one.
    bool Number(size_t i, float& value) const;
    bool Integer(size_t i, int& value) const;

    // A flag other than "true" or "false" is false, and said so on this line.
    bool Flag(size_t i) const;

    // Names the game does not know are kept (an object may come later, in the editor), and said so.
    void Expect(bool known, const char* what, const std::string& name, const char* consequence) const;

private:
    const std::string& m_FileName;
    unsigned m_Number;
    std::vector<std::string> m_Tokens;
};

} // namespace ZENDAR
