#include "platform/XmlFile.h"

#include "platform/DataFile.h"

#include <tinyxml.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iostream>
#include <vector>

namespace PLATFORM
{
namespace
{
bool StartsWith(const std::string& text, size_t at, const char* prefix)
{
    return text.compare(at, std::strlen(prefix), prefix) == 0;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Counts the opening tags in [from, to) without counting any closing one: for text that one of the libraries may
// read as markup and the other may not, so the bound stays an upper bound whichever reads it.
int OpeningsIn(const std::string& text, size_t from, size_t to)
{
    int n = 0;
    for (size_t i = from; i + 1 < to; ++i)
        if (text[i] == '<' && text[i + 1] != '/' && text[i + 1] != '!' && text[i + 1] != '?')
            ++n;
    return n;
}

// The end of a region that starts at `at` and ends after `terminator`, or the end of the text.
size_t SkipPast(const std::string& text, size_t at, const char* terminator)
{
    const size_t found = text.find(terminator, at);
    return found == std::string::npos ? text.size() : found + std::strlen(terminator);
}

// From just after "<name", to just after the tag's '>'; selfClosing when it ends in "/>". A quote opens an
// attribute value only right after '=' (blanks allowed between), as both libraries read values; an unquoted value
// ends at a blank, '/' or '>'. A tag never closed runs to the end of the text, where both parsers fail.
size_t SkipStartTag(const std::string& text, size_t at, bool& selfClosing)
{
    selfClosing = false;
    bool afterEquals = false;
    for (size_t i = at; i < text.size(); ++i)
    {
        const char c = text[i];
        if (afterEquals && (c == '"' || c == '\''))
        {
            const size_t close = text.find(c, i + 1);
            if (close == std::string::npos)
                return text.size();
            i = close;
            afterEquals = false;
            continue;
        }
        if (c == '=')
        {
            afterEquals = true;
            continue;
        }
        if (afterEquals && IsSpace(c))
            continue;
        afterEquals = false;
        if (c == '>')
        {
            selfClosing = i > at && text[i - 1] == '/';
            return i + 1;
        }
    }
    return text.size();
}
} // namespace

int XmlNestingDepth(const std::string& text, int limit)
{
    int depth = 0;
    int deepest = 0;
    size_t i = 0;
    while (i < text.size() && deepest <= limit)
    {
        const size_t open = text.find('<', i);
        if (open == std::string::npos || open + 1 >= text.size())
            break;
        if (StartsWith(text, open, "<!--"))
        {
            // Both libraries read a comment to its "-->" and nothing inside it.
            i = SkipPast(text, open + 4, "-->");
            continue;
        }
        if (text[open + 1] == '/')
        {
            if (depth > 0)
                --depth;
            i = SkipPast(text, open + 2, ">");
            continue;
        }
        if (StartsWith(text, open, "<![CDATA[") || text[open + 1] == '?' || text[open + 1] == '!')
        {
            // A section, a declaration or a DOCTYPE: the libraries do not agree on where each ends in damaged
            // text, so whatever inside could be a tag counts as an opening one and nothing inside closes.
            const char* terminator = StartsWith(text, open, "<![CDATA[") ? "]]>" : text[open + 1] == '?' ? "?>" : ">";
            const size_t end = SkipPast(text, open + 2, terminator);
            depth += OpeningsIn(text, open + 2, end);
            deepest = std::max(deepest, depth);
            i = end;
            continue;
        }
        bool selfClosing = false;
        i = SkipStartTag(text, open + 1, selfClosing);
        if (!selfClosing)
        {
            ++depth;
            deepest = std::max(deepest, depth);
        }
    }
    return deepest;
}

namespace
{
bool NestingAllowed(const std::string& text, const std::string& label)
{
    if (XmlNestingDepth(text, kMaxXmlNesting) <= kMaxXmlNesting)
        return true;
    std::cout << "XML file \"" << label << "\" nests its elements more than " << kMaxXmlNesting
              << " levels deep, deeper than any file of the game; it is not read." << std::endl;
    return false;
}
} // namespace

bool ParseXmlText(tinyxml2::XMLDocument& doc, const std::string& text, const std::string& label)
{
    doc.Clear();
    if (!NestingAllowed(text, label))
        return false;
    return doc.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
}

bool ParseXmlText(TiXmlDocument& doc, const std::string& text, const std::string& label)
{
    doc.Clear();
    doc.ClearError();
    if (!NestingAllowed(text, label))
        return false;
    // TinyXML's own file load turns "\r\n" and lone "\r" into "\n" before it parses; a buffer must get the same.
    std::string normalised;
    normalised.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r')
        {
            normalised += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        }
        else
            normalised += text[i];
    }
    doc.Parse(normalised.c_str());
    return !doc.Error();
}

namespace
{
template <class Document>
bool LoadAndParse(Document& doc, const std::string& path, std::string* fault)
{
    std::string text;
    const DataFileStatus status = ReadDataFile(path, text);
    if (status != DataFileStatus::Ok)
    {
        doc.Clear();
        if (fault != nullptr)
            *fault = XmlFault(status);
        return false;
    }
    if (ParseXmlText(doc, text, path))
        return true;
    if (fault != nullptr)
        *fault = XmlFault(doc, text);
    return false;
}

bool Blank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), IsSpace);
}

// The first character that is not a blank, past a UTF-8 byte order mark.
char FirstMark(const std::string& text)
{
    size_t i = StartsWith(text, 0, "\xEF\xBB\xBF") ? 3 : 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    return i < text.size() ? text[i] : '\0';
}

// Whether the text ends with elements still open that every end tag before closed in order: a file cut short, not
// one whose tags do not match (comments, sections and declarations are passed over).
bool EndsWithElementsOpen(const std::string& text)
{
    std::vector<std::string> open;
    for (size_t i = text.find('<'); i != std::string::npos && i + 1 < text.size(); i = text.find('<', i))
    {
        const bool comment = StartsWith(text, i, "<!--");
        const bool section = StartsWith(text, i, "<![CDATA[");
        if (comment || section || text[i + 1] == '?' || text[i + 1] == '!')
        {
            i = SkipPast(text, i + 2, comment ? "-->" : section ? "]]>" : ">");
            continue;
        }
        const bool closing = text[i + 1] == '/';
        const size_t nameStart = i + (closing ? 2 : 1);
        size_t nameEnd = nameStart;
        while (nameEnd < text.size() && !IsSpace(text[nameEnd]) && text[nameEnd] != '/' && text[nameEnd] != '>')
            ++nameEnd;
        const std::string name = text.substr(nameStart, nameEnd - nameStart);
        if (closing)
        {
            if (open.empty() || open.back() != name)
                return false;
            open.pop_back();
            i = SkipPast(text, nameEnd, ">");
            continue;
        }
        bool selfClosing = false;
        i = SkipStartTag(text, nameEnd, selfClosing);
        if (!selfClosing)
            open.push_back(name);
    }
    return !open.empty();
}

// The faults that the text shows whichever library refused it; empty when only the parser can say.
std::string TextFault(const std::string& text, bool parserFailed, int line)
{
    if (Blank(text))
        return "the file is empty";
    if (FirstMark(text) != '<')
        return "not XML";
    if (!parserFailed)
        return "its elements nest more than " + std::to_string(kMaxXmlNesting) + " levels deep";
    size_t last = text.find_last_not_of(" \t\r\n");
    if (text[last] != '>' || EndsWithElementsOpen(text))
        return (line > 0 ? "line " + std::to_string(line) + ": " : std::string()) +
               "the file ends inside this element (cut short)";
    return std::string();
}

const char* Tinyxml2Words(tinyxml2::XMLError error)
{
    switch (error)
    {
    case tinyxml2::XML_ERROR_PARSING_ELEMENT:
        return "an element that cannot be read";
    case tinyxml2::XML_ERROR_PARSING_ATTRIBUTE:
        return "an attribute that cannot be read";
    case tinyxml2::XML_ERROR_PARSING_TEXT:
        return "text that cannot be read";
    case tinyxml2::XML_ERROR_PARSING_CDATA:
        return "a CDATA section that cannot be read";
    case tinyxml2::XML_ERROR_PARSING_COMMENT:
        return "a comment that is not closed";
    case tinyxml2::XML_ERROR_PARSING_DECLARATION:
        return "a declaration that cannot be read";
    case tinyxml2::XML_ERROR_MISMATCHED_ELEMENT:
        return "an element closed by the end tag of another";
    case tinyxml2::XML_ELEMENT_DEPTH_EXCEEDED:
        return "elements nested too deep";
    default:
        return "markup that cannot be read";
    }
}
} // namespace

bool LoadXmlFile(tinyxml2::XMLDocument& doc, const std::string& path, std::string* fault)
{
    return LoadAndParse(doc, path, fault);
}

bool LoadXmlFile(TiXmlDocument& doc, const std::string& path, std::string* fault)
{
    return LoadAndParse(doc, path, fault);
}

std::string XmlFault(DataFileStatus status)
{
    switch (status)
    {
    case DataFileStatus::Ok:
        return "read";
    case DataFileStatus::Missing:
        return "no such file";
    case DataFileStatus::NotAFile:
        return "not a file";
    case DataFileStatus::TooLarge:
        return "too large to be a file of the game";
    case DataFileStatus::Unreadable:
        break;
    }
    return "it cannot be read";
}

std::string XmlFault(const tinyxml2::XMLDocument& doc, const std::string& text)
{
    const std::string plain = TextFault(text, doc.Error(), doc.ErrorLineNum());
    if (!plain.empty())
        return plain;
    std::string fault = "line " + std::to_string(doc.ErrorLineNum()) + ": " + Tinyxml2Words(doc.ErrorID());
    // The library's own text ends with the element it was reading, when it was reading one.
    const std::string details = doc.ErrorStr() ? doc.ErrorStr() : "";
    const size_t named = details.find("XMLElement name=");
    if (named != std::string::npos)
        fault += " (in <" + details.substr(named + std::strlen("XMLElement name=")) + ">)";
    return fault;
}

std::string XmlFault(const TiXmlDocument& doc, const std::string& text)
{
    const std::string plain = TextFault(text, doc.Error(), doc.ErrorRow());
    if (!plain.empty())
        return plain;
    std::string words = doc.ErrorDesc() ? doc.ErrorDesc() : "";
    if (!words.empty() && words.back() == '.')
        words.pop_back();
    if (!words.empty())
        words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
    return (doc.ErrorRow() > 0 ? "line " + std::to_string(doc.ErrorRow()) + ": " : std::string()) + words;
}

std::string XmlText(const tinyxml2::XMLDocument& doc)
{
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // The printer's size counts the terminating zero.
    return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
}

std::string XmlText(const TiXmlDocument& doc)
{
    TiXmlPrinter printer;
    doc.Accept(&printer);
    return printer.Str();
}
} // namespace PLATFORM
