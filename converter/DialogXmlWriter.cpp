#include "DialogXmlWriter.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace QUILLET
{

namespace
{

// Entries are gathered and handed to the stream in blocks: a long script writes hundreds of thousands of lines.
constexpr std::size_t kFlushSize = 1 << 16;

void AppendEscapedValue(std::string& out, std::string_view text)
{
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char* entity = nullptr;
        switch (text[i])
        {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '"': entity = "&quot;"; break;
        default: continue;
        }
        out.append(text, plain, i - plain);
        out += entity;
        plain = i + 1;
    }
    out.append(text, plain);
}

void AppendUnsigned(std::string& out, unsigned value)
{
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// Six decimals of the float's exact value, as "%f" prints it; independent of the locale.
void AppendSeconds(std::string& out, float seconds)
{
    char digits[64];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, static_cast<double>(seconds), std::chars_format::fixed, 6);
    out.append(digits, result.ptr);
}

// The fixed text of an entry between its six values, made once: a long script writes it hundreds of thousands
// of times.
struct EntryTemplate
{
    std::string beforeKey, beforeText, beforeNext, beforeArea, beforeTime, beforeFont, afterFont;

    EntryTemplate()
    {
        const std::string stringId = std::to_string(kStringMemberTypeID);
        const std::string unsignedId = std::to_string(kUnsignedMemberTypeID);
        const std::string floatId = std::to_string(kFloatMemberTypeID);
        const std::string endValue = "\" /> \n";
        const std::string value = "\t\t\t\t\t\t<VARIABLE VALUE=\"";
        const std::string endVariable = "\t\t\t\t\t</VARIABLE>\n";

        beforeKey = "\t<PAIR>\n"
                    "\t\t<VARIABLE NAME=\"KEY\">\n"
                    "\t\t\t<VARIABLE VALUE=\"";
        beforeText = endValue +
                     "\t\t</VARIABLE>\n"
                     "\t\t<VARIABLE NAME=\"VALUE\">\n"
                     "\t\t\t<CLASS TYPE=\"DialogData\" TYPEID=\"" +
                     std::to_string(kDialogDataTypeID) +
                     "\" BASETYPEID=\"0\" BYTESIZE=\"72\">\n"
                     "\t\t\t\t<OBJECT NAME=\"object_name_here\">\n"
                     "\t\t\t\t\t<VARIABLE NAME=\"text\" TYPEID=\"" +
                     stringId + "\">\n" + value;
        beforeNext = endValue + endVariable + "\t\t\t\t\t<VARIABLE NAME=\"nextDialogTextKey\" TYPEID=\"" + stringId +
                     "\">\n" + value;
        beforeArea = endValue + endVariable + "\t\t\t\t\t<VARIABLE NAME=\"targetTextAreaID\" TYPEID=\"" + unsignedId +
                     "\">\n" + value;
        beforeTime =
            endValue + endVariable + "\t\t\t\t\t<VARIABLE NAME=\"displayTime\" TYPEID=\"" + floatId + "\">\n" + value;
        // The game's files have always carried spaces around the "=" of the displayDelay line's TYPEID.
        beforeFont = endValue + endVariable + "\t\t\t\t\t<VARIABLE NAME=\"displayDelay\" TYPEID = \"" + floatId +
                     "\">\n" + value + "0.000000" + endValue + endVariable +
                     "\t\t\t\t\t<VARIABLE NAME=\"fontTextureID\" TYPEID=\"" + unsignedId + "\">\n" + value;
        afterFont = endValue + endVariable +
                    "\t\t\t\t</OBJECT>\n"
                    "\t\t\t</CLASS>\n"
                    "\t\t</VARIABLE>\n"
                    "\t</PAIR>\n";
    }
};

void AppendEntry(std::string& out, const DialogEntry& entry)
{
    static const EntryTemplate kEntry;
    out += kEntry.beforeKey;
    AppendEscapedValue(out, entry.key);
    out += kEntry.beforeText;
    AppendEscapedValue(out, entry.text);
    out += kEntry.beforeNext;
    AppendEscapedValue(out, entry.nextKey);
    out += kEntry.beforeArea;
    AppendUnsigned(out, entry.targetArea);
    out += kEntry.beforeTime;
    AppendSeconds(out, entry.displayTime);
    out += kEntry.beforeFont;
    AppendUnsigned(out, entry.font);
    out += kEntry.afterFont;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

std::string CodePointName(unsigned long codePoint)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04lX", codePoint);
    return name;
}

// One character of a text, as far as XML is concerned.
struct CharacterAt
{
    std::size_t length; // bytes it takes
    bool held;          // false: XML cannot hold it, and reason (when given) says why
};

CharacterAt ReadCharacter(std::string_view text, std::size_t i, std::string* reason)
{
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80)
    {
        if (lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r')
            return {1, true};
        if (reason)
            *reason = lead == 0 ? std::string("a NUL byte") : "the control character " + CodePointName(lead);
        return {1, false};
    }
    std::size_t length = 0;
    unsigned long codePoint = 0;
    unsigned long smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    bool complete = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; complete && k < length; ++k)
    {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        complete = IsContinuation(next);
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // A byte that starts no character, or a sequence cut short, overlong or past U+10FFFF, goes alone: what
    // follows it may be good text again.
    if (!complete || codePoint < smallest || codePoint > 0x10FFFF)
    {
        if (reason)
        {
            char name[64];
            std::snprintf(name, sizeof name, "the byte 0x%02X, which is not UTF-8", static_cast<unsigned>(lead));
            *reason = name;
        }
        return {1, false};
    }
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
    {
        if (reason)
            *reason = "the surrogate " + CodePointName(codePoint) + " written as UTF-8";
        return {length, false};
    }
    if (codePoint == 0xFFFE || codePoint == 0xFFFF)
    {
        if (reason)
            *reason = "the non-character " + CodePointName(codePoint);
        return {length, false};
    }
    return {length, true};
}

} // namespace

DialogXmlWriter::DialogXmlWriter(std::ostream& out) : m_out(out)
{
    m_buffer.reserve(kFlushSize * 2);
}

void DialogXmlWriter::WriteHeader()
{
    m_buffer += "<DialogConfig>\n";
    AppendEntry(m_buffer, {"EMPTY_DIALOG_1CLEAR", "", "EMPTY_DIALOG_1CLEAR2", 1, 0.0f, 0});
    AppendEntry(m_buffer, {"EMPTY_DIALOG_1CLEAR2", "", "", 2, 0.0f, 0});
    m_buffer += "\t\n";
    m_buffer += "\t<!-- The codes before this line are necessary to clear the screen off text(eg.restart level) -->\n";
    m_buffer += "\t<!-- It will be created in all dialog files created through \"Quillet.exe\" -->\n";
    m_buffer += "\t<!-- Please do not modify it in anyway. -->\n";
    m_buffer += "\n";
    Flush();
}

void DialogXmlWriter::WriteEntry(const DialogEntry& entry)
{
    AppendEntry(m_buffer, entry);
    if (m_buffer.size() >= kFlushSize)
        Flush();
}

void DialogXmlWriter::WriteComment(const std::string& scriptLine)
{
    // The marker is taken to open the line: its eight characters go, whatever they are.
    static constexpr std::size_t kMarkerLength = 8;
    if (scriptLine == "comment:")
    {
        m_buffer += "\n";
        return;
    }
    m_buffer += "\t<!--";
    if (scriptLine.size() > kMarkerLength)
    {
        // Where the marker does not open the line, the cut can fall inside a character; its remaining bytes
        // would be no UTF-8 at all, so they go with the rest of it.
        std::string_view body = std::string_view(scriptLine).substr(kMarkerLength);
        while (!body.empty() && IsContinuation(static_cast<unsigned char>(body.front())))
            body.remove_prefix(1);
        m_buffer += EscapeXmlComment(body);
    }
    m_buffer += "-->\n";
    if (m_buffer.size() >= kFlushSize)
        Flush();
}

void DialogXmlWriter::WriteFooter()
{
    m_buffer += "</DialogConfig>";
    Flush();
}

void DialogXmlWriter::Flush()
{
    m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    m_buffer.clear();
}

std::string EscapeXmlValue(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendEscapedValue(out, text);
    return out;
}

std::string EscapeXmlComment(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        if (c == '-' && !out.empty() && out.back() == '-')
            out += ' ';
        out += c;
    }
    if (!out.empty() && out.back() == '-')
        out += ' ';
    return out;
}

LeftOutCharacters RemoveCharactersXmlCannotHold(std::string& text)
{
    LeftOutCharacters leftOut;
    std::size_t kept = 0;
    std::size_t i = 0;
    while (i < text.size())
    {
        // Only the first refusal is worded: a damaged file can hold megabytes of them.
        const CharacterAt character = ReadCharacter(text, i, leftOut.count == 0 ? &leftOut.first : nullptr);
        if (character.held)
        {
            // Nothing moves until something has been left out, so clean text is only read.
            if (kept != i)
                std::copy(text.begin() + i, text.begin() + i + character.length, text.begin() + kept);
            kept += character.length;
        }
        else if (leftOut.count++ == 0)
            leftOut.firstColumn = i + 1;
        i += character.length;
    }
    text.resize(kept);
    return leftOut;
}

} // namespace QUILLET
