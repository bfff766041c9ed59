/*
 * Turns panel definition text into names and parameter lists, and parameter values into bools,
 * ints and numbers, without looking at any bar. SplitStatements first cuts the text at newlines
 * outside quotes; a DefineScanner then walks each piece from left to right, and each successful
 * read leaves the cursor just past what it took. The first error stops the parse, and its reason
 * goes to the caller's error text. On failure the output list may already hold earlier results, so
 * callers use it only after true.
 */
#include "TweakBarDefine.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace
{
bool IsQuote(char c) { return c == '\'' || c == '`' || c == '"'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A cursor over one statement's text (no newlines outside quotes reach it).
class DefineScanner
{
public:
    // Keeps a reference to the text, not a copy, so the string must outlive the scanner; both
    // parsers scan the loop's own line.
    explicit DefineScanner(const std::string& text) : m_Text(text) {}

    void SkipBlanks()
    {
        while (m_Pos < m_Text.size() && IsBlank(m_Text[m_Pos]))
            ++m_Pos;
    }
    bool AtEnd() const { return m_Pos >= m_Text.size(); }
    // Gives '\0' at the end, so callers may compare the next character without asking AtEnd first.
    char Peek() const { return AtEnd() ? '\0' : m_Text[m_Pos]; }
    void Advance() { ++m_Pos; }

    // A bar or row name: quoted, or bare up to a blank, '/' or '='.
    bool ReadName(std::string& name, std::string& error)
    {
        if (IsQuote(Peek()))
        {
            // Only the same mark closes the name, so the other two marks may stand inside it:
            // "sun's" reads as sun's.
            const char quote = Peek();
            Advance();
            const size_t end = m_Text.find(quote, m_Pos);
            if (end == std::string::npos)
            {
                error = "a quoted name has no closing quote";
                return false;
            }
            name = m_Text.substr(m_Pos, end - m_Pos);
            m_Pos = end + 1;
            return true;
        }
        const size_t start = m_Pos;
        while (!AtEnd() && !IsBlank(Peek()) && Peek() != '/' && Peek() != '=')
            Advance();
        name = m_Text.substr(start, m_Pos - start);
        if (name.empty())
        {
            error = "a name is missing";
            return false;
        }
        return true;
    }

    // A parameter name: letters, digits and '_'.
    bool ReadParamName(std::string& name, std::string& error)
    {
        const size_t start = m_Pos;
        // isalnum is undefined for negative values other than EOF, hence the cast for bytes above
        // 127.
        while (!AtEnd() && (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_'))
            Advance();
        name = m_Text.substr(start, m_Pos - start);
        if (name.empty())
        {
            error = std::string("unexpected character '") + Peek() + "' where a parameter name should stand";
            return false;
        }
        return true;
    }

    // A value: quoted, or bare up to a blank. A quote left open takes the rest of the text, so that a list
    // built without its closing quote (an empty enum list, for one) still reads as what it holds.
    bool ReadValue(std::string& value, std::string& error)
    {
        if (IsQuote(Peek()))
        {
            const char quote = Peek();
            Advance();
            size_t end = m_Text.find(quote, m_Pos);
            if (end == std::string::npos)
                end = m_Text.size();
            value = m_Text.substr(m_Pos, end - m_Pos);
            // With the closing quote missing, end is already the text's size and there is nothing
            // to step over.
            m_Pos = end < m_Text.size() ? end + 1 : end;
            return true;
        }
        const size_t start = m_Pos;
        while (!AtEnd() && !IsBlank(Peek()))
            Advance();
        value = m_Text.substr(start, m_Pos - start);
        if (value.empty())
        {
            error = "a value is missing after '='";
            return false;
        }
        return true;
    }

    // Reads name=value pairs to the end of the text and appends them without clearing params, so
    // ParseTwParams can gather several lines into one list. With label='Wind X' min=0 it appends
    // label with Wind X, then min with 0.
    bool ReadParams(std::vector<TwDefineParam>& params, std::string& error)
    {
        for (SkipBlanks(); !AtEnd(); SkipBlanks())
        {
            TwDefineParam param;
            if (!ReadParamName(param.name, error))
                return false;
            SkipBlanks();
            if (Peek() != '=')
            {
                error = "parameter '" + param.name + "' has no '='";
                return false;
            }
            Advance();
            SkipBlanks();
            if (!ReadValue(param.value, error))
                return false;
            params.push_back(std::move(param));
        }
        return true;
    }

private:
    const std::string& m_Text;
    size_t m_Pos = 0;
};

// Splits on newlines that stand outside quotes.
std::vector<std::string> SplitStatements(const std::string& text)
{
    // Starts with one empty line, so text without a newline yields one statement. The quote marks
    // stay in the output because the scanner needs them.
    std::vector<std::string> lines(1);
    char quote = '\0';
    for (char c : text)
    {
        if (quote != '\0')
        {
            if (c == quote)
                quote = '\0';
        }
        else if (IsQuote(c))
            quote = c;
        else if (c == '\n')
        {
            lines.emplace_back();
            continue;
        }
        lines.back() += c;
    }
    return lines;
}

bool IsAllBlank(const std::string& text)
{
    for (char c : text)
        if (!IsBlank(c))
            return false;
    return true;
}
}  // namespace

// Blank lines are skipped, but a text with nothing except blank lines is an error, unlike in
// ParseTwParams, where an empty text simply means no parameters.
bool ParseTwDefine(const std::string& text, std::vector<TwDefineStatement>& statements, std::string& error)
{
    statements.clear();
    for (const std::string& line : SplitStatements(text))
    {
        if (IsAllBlank(line))
            continue;
        DefineScanner scanner(line);
        TwDefineStatement statement;
        scanner.SkipBlanks();
        if (!scanner.ReadName(statement.barName, error))
            return false;
        scanner.SkipBlanks();
        if (scanner.Peek() == '/')
        {
            scanner.Advance();
            scanner.SkipBlanks();
            statement.hasItem = true;
            if (!scanner.ReadName(statement.itemName, error))
                return false;
        }
        if (!scanner.ReadParams(statement.params, error))
            return false;
        statements.push_back(std::move(statement));
    }
    if (statements.empty())
    {
        error = "the definition is empty";
        return false;
    }
    return true;
}

bool ParseTwParams(const std::string& text, std::vector<TwDefineParam>& params, std::string& error)
{
    params.clear();
    for (const std::string& line : SplitStatements(text))
    {
        DefineScanner scanner(line);
        if (!scanner.ReadParams(params, error))
            return false;
    }
    return true;
}

bool TwSameWord(const std::string& a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both must end together, so "min" does not match "minimum".
    return i == a.size() && b[i] == '\0';
}

bool ParseTwBool(const std::string& text, bool& value)
{
    if (TwSameWord(text, "true") || text == "1")
        value = true;
    else if (TwSameWord(text, "false") || text == "0")
        value = false;
    else
        return false;
    return true;
}

// Wants exactly count numbers: strtol skips the blanks before each one, and only blanks may follow
// the last. "10 20" gives two; "10 20 30" fails for a count of two, after values has been filled.
bool ParseTwInts(const std::string& text, int* values, int count)
{
    const char* p = text.c_str();
    for (int i = 0; i < count; ++i)
    {
        char* end = nullptr;
        errno = 0;
        const long v = std::strtol(p, &end, 10);
        // The limit of a thousand million either way keeps the cast to int from overflowing where
        // long is wider.
        if (end == p || errno == ERANGE || v < -1000000000L || v > 1000000000L)
            return false;
        values[i] = static_cast<int>(v);
        p = end;
    }
    while (*p != '\0')
        if (!IsBlank(*p++))
            return false;
    return true;
}

// strtod also accepts "inf" and "nan", which isfinite turns down; value changes only on success.
bool ParseTwNumber(const std::string& text, double& value)
{
    const char* p = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(p, &end);
    if (end == p || errno == ERANGE || !std::isfinite(v))
        return false;
    while (*end != '\0')
        if (!IsBlank(*end++))
            return false;
    value = v;
    return true;
}
