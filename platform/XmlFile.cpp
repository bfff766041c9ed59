#include "platform/XmlFile.h"

#include "platform/DataFile.h"

#include <tinyxml.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstring>
#include <iostream>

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

bool LoadXmlFile(tinyxml2::XMLDocument& doc, const std::string& path)
{
    std::string text;
    if (ReadDataFile(path, text) != DataFileStatus::Ok)
    {
        doc.Clear();
        return false;
    }
    return ParseXmlText(doc, text, path);
}

bool LoadXmlFile(TiXmlDocument& doc, const std::string& path)
{
    std::string text;
    if (ReadDataFile(path, text) != DataFileStatus::Ok)
    {
        doc.Clear();
        return false;
    }
    return ParseXmlText(doc, text, path);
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
