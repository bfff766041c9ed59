#include "world/LayoutAttributes.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace ZENDAR
{
namespace Layout
{

namespace
{

const char* Attribute(const tinyxml2::XMLElement* element, const char* name)
{
    const char* text = element->Attribute(name);
    if (text == nullptr)
        std::cout << "DIE\n";
    return text;
}

void ReportNotANumber(const tinyxml2::XMLElement* element, const char* name, const char* text)
{
    std::cout << "Layout line " << element->GetLineNum() << ": \"" << name << "\" of <" << element->Name()
              << "> is not a number (\"" << text << "\"), 0 taken." << std::endl;
}

// strtol/strtod semantics: the longest leading number counts; no number at all gives 0 (reported).
template <typename T, typename Parse>
T ParseNumber(const tinyxml2::XMLElement* element, const char* name, Parse parse)
{
    const char* text = Attribute(element, name);
    if (text == nullptr)
        return T(0);
    char* end = nullptr;
    errno = 0;
    const T value = parse(text, &end);
    if (end == text)
    {
        ReportNotANumber(element, name, text);
        return T(0);
    }
    return value;
}

} // namespace

std::string ReadString(const tinyxml2::XMLElement* element, const char* name)
{
    const char* text = Attribute(element, name);
    return text != nullptr ? std::string(text) : std::string();
}

float ReadFloat(const tinyxml2::XMLElement* element, const char* name)
{
    return ParseNumber<float>(element, name, [](const char* s, char** e) { return std::strtof(s, e); });
}

int ReadInt(const tinyxml2::XMLElement* element, const char* name)
{
    return ParseNumber<int>(element, name, [](const char* s, char** e) {
        const long v = std::strtol(s, e, 10);
        return static_cast<int>(v);
    });
}

unsigned ReadUnsigned(const tinyxml2::XMLElement* element, const char* name)
{
    return ParseNumber<unsigned>(element, name, [](const char* s, char** e) {
        // As "%u" reads it: "-1" is the largest value.
        return static_cast<unsigned>(std::strtoul(s, e, 10));
    });
}

bool ReadBool(const tinyxml2::XMLElement* element, const char* name)
{
    const char* text = Attribute(element, name);
    if (text == nullptr)
        return false;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end != text)
        return v != 0;
    return std::strcmp(text, "true") == 0 || std::strcmp(text, "True") == 0 || std::strcmp(text, "TRUE") == 0;
}

void WriteFloat(tinyxml2::XMLElement* element, const char* name, float value)
{
    element->SetAttribute(name, value);
}

void WriteBool(tinyxml2::XMLElement* element, const char* name, bool value)
{
    element->SetAttribute(name, value ? 1 : 0);
}

void WriteUnsigned(tinyxml2::XMLElement* element, const char* name, unsigned value)
{
    element->SetAttribute(name, value);
}

void WriteString(tinyxml2::XMLElement* element, const char* name, const std::string& value)
{
    element->SetAttribute(name, value.c_str());
}

namespace
{
bool IsNameStart(unsigned char c)
{
    // Bytes of multi-byte UTF-8 characters are taken as letters, as the XML reader takes them.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

bool IsNameChar(unsigned char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}
} // namespace

std::string ElementNameFor(const std::string& uniqueName)
{
    if (uniqueName.empty())
        return "_";
    std::string name;
    name.reserve(uniqueName.size() + 1);
    if (!IsNameStart(static_cast<unsigned char>(uniqueName[0])))
        name += '_';
    for (unsigned char c : uniqueName)
        name += IsNameChar(c) ? static_cast<char>(c) : '_';
    return name;
}

} // namespace Layout
} // namespace ZENDAR
