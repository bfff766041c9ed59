/*
 * Converts single values to VARIABLE elements and back, with attribute text as the form in
 * between. The writers format a value and link one new element under the given parent. The readers
 * fetch text through GetAttributeText, which turns a missing element or attribute into empty text,
 * and leave number conversion to NumberText. A number reader assigns the caller's variable only
 * after its conversion succeeded; otherwise it reports the place through ElementLocation and
 * returns false.
 */
#include "reflection/XmlValue.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <tinyxml.h>

#include "reflection/NumberText.h"

namespace ZENDAR
{
std::string ElementLocation(const TiXmlElement* element)
{
    std::string where = "line " + std::to_string(element ? element->Row() : 0);
    const TiXmlDocument* document = element ? element->GetDocument() : nullptr;
    if (document != nullptr && !document->ValueStr().empty())
        where += " of " + document->ValueStr();
    return where;
}

namespace
{
// A refused number keeps the old value.
void ReportBadNumber(const TiXmlElement* element, const char* attributeName, const char* text)
{
    std::printf("Reflection: attribute %s on %s holds \"%s\", which is not a usable number; the value is kept.\n",
                attributeName, ElementLocation(element).c_str(), text);
}

void AppendValueElement(TiXmlNode* variableElement, const char* text)
{
    if (variableElement == nullptr)
        return;
    // The null check comes first because LinkEndChild hands the new element to its parent, which
    // deletes it later; without a parent nobody would own it.
    TiXmlElement* value = new TiXmlElement("VARIABLE");
    value->SetAttribute("VALUE", text);
    variableElement->LinkEndChild(value);
}
} // namespace

std::string GetAttributeString(const TiXmlElement* element, const char* name)
{
    return std::string(GetAttributeText(element, name));
}

const char* GetAttributeText(const TiXmlElement* element, const char* name)
{
    if (element == nullptr || name == nullptr)
        return "";
    // Attribute returns null when the element has no such attribute. Otherwise the text belongs to
    // the element, so callers must not keep the pointer beyond the element's life or a change of
    // the attribute.
    const char* text = element->Attribute(name);
    return text ? text : "";
}

uint32_t ReadTypeHashAttribute(const TiXmlElement* element, const char* name)
{
    const char* text = GetAttributeText(element, name);
    // A missing or empty attribute gives 0 without a message; only text that fails to convert is
    // reported.
    if (*text == '\0')
        return 0;
    uint32_t hash = 0;
    if (!NumberText::ToTypeHash(text, &hash))
    {
        std::printf("Reflection: attribute %s on %s holds \"%s\", which is not a type id; read as 0.\n", name,
                    ElementLocation(element).c_str(), text);
        return 0;
    }
    return hash;
}

const TiXmlElement* FirstValueElement(const TiXmlElement* variableElement)
{
    return variableElement ? variableElement->FirstChildElement() : nullptr;
}

bool ReadFloatAttribute(const TiXmlElement* element, float* out, const char* attributeName)
{
    const char* text = GetAttributeText(element, attributeName);
    // Not a number, an infinity spelled out or one beyond the float range would turn every sum it meets (an angle,
    // a time) into the same, so it is refused like text that holds no number.
    float value = 0.0f;
    // Both tests must pass before *out is touched: the text has to convert, and the result has to
    // be finite.
    if (NumberText::ToFloat(text, &value) && std::isfinite(value))
    {
        *out = value;
        return true;
    }
    ReportBadNumber(element, attributeName, text);
    return false;
}

std::string FormatFloat(float value)
{
    // Wide enough for FLT_MAX in fixed point (39 digits, the point and six decimals).
    char text[64];
    // Six decimals limit what survives a write: 1.5 becomes "1.500000", but 0.0000001 becomes
    // "0.000000" and reads back as zero.
    std::snprintf(text, sizeof(text), "%f", static_cast<double>(value));
    return std::string(text);
}

void WriteValue(TiXmlNode* variableElement, bool value)
{
    AppendValueElement(variableElement, value ? "1" : "0");
}

void WriteValue(TiXmlNode* variableElement, int value)
{
    // The longest 32-bit value, "-2147483648", takes 11 characters and the terminating zero, so 16
    // are enough.
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    AppendValueElement(variableElement, text);
}

void WriteValue(TiXmlNode* variableElement, unsigned int value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%u", value);
    AppendValueElement(variableElement, text);
}

void WriteValue(TiXmlNode* variableElement, float value)
{
    AppendValueElement(variableElement, FormatFloat(value).c_str());
}

void WriteValue(TiXmlNode* variableElement, const std::string& value)
{
    // Passed on as a C string, so a text with an embedded zero character is written only up to
    // that character.
    AppendValueElement(variableElement, value.c_str());
}

void WriteValue(TiXmlNode* variableElement, const glm::vec3& value)
{
    // This writer needs its own null check because it sets three attributes on one element and so
    // bypasses AppendValueElement.
    if (variableElement == nullptr)
        return;
    TiXmlElement* element = new TiXmlElement("VARIABLE");
    element->SetAttribute("VALUE_X", FormatFloat(value.x).c_str());
    element->SetAttribute("VALUE_Y", FormatFloat(value.y).c_str());
    element->SetAttribute("VALUE_Z", FormatFloat(value.z).c_str());
    variableElement->LinkEndChild(element);
}

bool ReadValue(const TiXmlElement* valueElement, int* out)
{
    const char* text = GetAttributeText(valueElement, "VALUE");
    int32_t value = 0;
    if (!NumberText::ToInt(text, &value))
    {
        ReportBadNumber(valueElement, "VALUE", text);
        return false;
    }
    *out = value;
    return true;
}

bool ReadValue(const TiXmlElement* valueElement, bool* out)
{
    // Goes through the int reader, which also does the reporting; any nonzero number counts as
    // true, so "2" and "-1" read like "1".
    int value = 0;
    if (!ReadValue(valueElement, &value))
        return false;
    *out = value != 0;
    return true;
}

bool ReadValue(const TiXmlElement* valueElement, unsigned int* out)
{
    const char* text = GetAttributeText(valueElement, "VALUE");
    uint32_t value = 0;
    if (!NumberText::ToUInt32Low(text, &value))
    {
        ReportBadNumber(valueElement, "VALUE", text);
        return false;
    }
    *out = value;
    return true;
}

bool ReadValue(const TiXmlElement* valueElement, float* out)
{
    return ReadFloatAttribute(valueElement, out, "VALUE");
}

bool ReadValue(const TiXmlElement* valueElement, std::string* out)
{
    *out = GetAttributeText(valueElement, "VALUE");
    return true;
}

bool ReadValue(const TiXmlElement* valueElement, glm::vec3* out)
{
    // Into a temporary first: a vector whose y does not convert must not keep a new x.
    glm::vec3 value(0.0f);
    static const char* const names[3] = {"VALUE_X", "VALUE_Y", "VALUE_Z"};
    for (int i = 0; i < 3; ++i)
    {
        // Index i pairs the component with its attribute name: 0 is x, 1 is y, 2 is z. The first
        // failure ends the loop, so a vector with several bad components reports just the first of
        // them.
        if (!ReadFloatAttribute(valueElement, &value[i], names[i]))
            return false;
    }
    *out = value;
    return true;
}
} // namespace ZENDAR
