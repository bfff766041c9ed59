#include "DialogXmlWriter.h"

#include <charconv>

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
        m_buffer += EscapeXmlComment(std::string_view(scriptLine).substr(kMarkerLength));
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

} // namespace QUILLET
