// The value elements of reflected XML: one VARIABLE element under a property's Variable element, holding the value
// in its attributes. The readers never look at element names, only at the attributes they need.
#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

class TiXmlNode;
class TiXmlElement;

namespace ZENDAR
{

// Where an element stands, for messages: "line 16 of Resources\XML\Dialog1-1.xml". The file is the document's value,
// which the readers of the game's files set to the path they load; text in memory gives the line alone.
std::string ElementLocation(const TiXmlElement* element);

// The text of the named attribute; empty when the element is null or has no such attribute, so a missing attribute
// and an empty one read alike.
std::string GetAttributeString(const TiXmlElement* element, const char* name);

// The same text without a copy; never null.
const char* GetAttributeText(const TiXmlElement* element, const char* name);

// A TYPEID or BASETYPEID attribute as the 32 bits that were written; 0 when missing, empty or not a type hash.
uint32_t ReadTypeHashAttribute(const TiXmlElement* element, const char* name);

// The value element of a property's Variable element: its first child that is an element (comments and text before
// it are passed over); null when there is none.
const TiXmlElement* FirstValueElement(const TiXmlElement* variableElement);

// The attribute converted to float into *out. Returns false, reports the line and leaves *out alone when the text
// does not convert or gives no finite float (nan, inf, a number beyond the float range).
bool ReadFloatAttribute(const TiXmlElement* element, float* out, const char* attributeName);

// Writers: each appends one VARIABLE element as the last child of the property's Variable element.
void WriteValue(TiXmlNode* variableElement, bool value);
void WriteValue(TiXmlNode* variableElement, int value);
void WriteValue(TiXmlNode* variableElement, unsigned int value);
void WriteValue(TiXmlNode* variableElement, float value);
void WriteValue(TiXmlNode* variableElement, const std::string& value);
void WriteValue(TiXmlNode* variableElement, const glm::vec3& value);

// Readers of a value element. They return false and leave *out unchanged when the number text does not convert;
// a vec3 is assigned only when all three components convert. A string is always read (empty when missing).
bool ReadValue(const TiXmlElement* valueElement, bool* out);
bool ReadValue(const TiXmlElement* valueElement, int* out);
bool ReadValue(const TiXmlElement* valueElement, unsigned int* out);
bool ReadValue(const TiXmlElement* valueElement, float* out);
bool ReadValue(const TiXmlElement* valueElement, std::string* out);
bool ReadValue(const TiXmlElement* valueElement, glm::vec3* out);

// A float as the files hold it: fixed point with six decimals ("%f"), never an exponent.
std::string FormatFloat(float value);
} // namespace ZENDAR
