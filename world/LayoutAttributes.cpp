/*
 * Gives the layout code free functions for element attributes and makes element names that are
 * valid XML. Each read builds a fresh AttributeReader for the element, so nothing is remembered
 * between calls, while the writes go straight to tinyxml2 and replace an attribute that already
 * has that name.
 */
#include "world/LayoutAttributes.h"

#include "engine/AttributeReader.h"

#include <tinyxml2.h>

namespace ZENDAR
{
namespace Layout
{

std::string ReadString(const tinyxml2::XMLElement* element, const char* name)
{
    return AttributeReader(element).Text(name);
}

float ReadFloat(const tinyxml2::XMLElement* element, const char* name)
{
    return AttributeReader(element).Float(name);
}

int ReadInt(const tinyxml2::XMLElement* element, const char* name)
{
    return AttributeReader(element).Int(name);
}

unsigned ReadUnsigned(const tinyxml2::XMLElement* element, const char* name)
{
    return AttributeReader(element).Unsigned(name);
}

bool ReadBool(const tinyxml2::XMLElement* element, const char* name)
{
    return AttributeReader(element).Bool(name);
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

// Digits, '.' and '-' may follow the first character but not be it, hence the two separate tests.
bool IsNameChar(unsigned char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}
} // namespace

// "1-1 door" becomes "_1-1_door": the leading digit gets '_' put before it and is kept, and the
// space turns into '_'. Different names can give the same result, as "a b" and "a_b" do, so it
// must not serve as a key.
std::string ElementNameFor(const std::string& uniqueName)
{
    if (uniqueName.empty())
        return "_";
    std::string name;
    name.reserve(uniqueName.size() + 1);
    if (!IsNameStart(static_cast<unsigned char>(uniqueName[0])))
        name += '_';
    // The bytes are taken as unsigned because a signed char would make those from 0x80 up negative
    // and fail the letter test.
    for (unsigned char c : uniqueName)
        name += IsNameChar(c) ? static_cast<char>(c) : '_';
    return name;
}

} // namespace Layout
} // namespace ZENDAR
