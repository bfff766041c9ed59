// Reading and writing the attributes of a level layout element. The reading is AttributeReader's, with the
// layout's defaults: a missing attribute prints "DIE" and gives 0, false or empty text; a value that cannot be used
// is reported with its file and line and gives the same.
#pragma once

#include <string>

namespace tinyxml2
{
class XMLElement;
}

namespace ZENDAR
{
namespace Layout
{

// Missing: "DIE" and empty.
std::string ReadString(const tinyxml2::XMLElement* element, const char* name);
// Missing: "DIE" and 0.
float ReadFloat(const tinyxml2::XMLElement* element, const char* name);
int ReadInt(const tinyxml2::XMLElement* element, const char* name);
unsigned ReadUnsigned(const tinyxml2::XMLElement* element, const char* name);
// An integer (non-zero is true) or the word true or false; anything else is false. Missing: "DIE" and false.
bool ReadBool(const tinyxml2::XMLElement* element, const char* name);

// Floats as "%.8g", flags as 0 or 1, counts as decimal integers.
void WriteFloat(tinyxml2::XMLElement* element, const char* name, float value);
void WriteBool(tinyxml2::XMLElement* element, const char* name, bool value);
void WriteUnsigned(tinyxml2::XMLElement* element, const char* name, unsigned value);
void WriteString(tinyxml2::XMLElement* element, const char* name, const std::string& value);

// An element name that always parses back: the unique name itself when it is a valid XML name, otherwise the
// name with every character that cannot stand in a name replaced by '_' (and '_' put before a leading character
// that cannot start one). The reader takes the unique name from "GO_ID", never from the element name.
std::string ElementNameFor(const std::string& uniqueName);

} // namespace Layout
} // namespace ZENDAR
