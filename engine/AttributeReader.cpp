/*
 * Turns the text of XML attributes into typed values and keeps the caller's default whenever the
 * text is absent or unusable. The typed readers fetch their text through Find, convert it with the
 * C library and pass unusable text to Report; the whole-number readers share Integer for the range
 * and fraction checks. Report looks up the file name in a table keyed by document address, which a
 * ScopedDocumentName fills for as long as it lives. The readers hold only a pointer to the
 * element, so its document must outlive them.
 */
#include "engine/AttributeReader.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>

namespace ZENDAR
{
namespace
{
// Built on first use, so a name can be registered at any point of the start-up. The keys are bare
// addresses: the table never owns or keeps alive a document.
std::map<const tinyxml2::XMLDocument*, std::string>& DocumentNames()
{
    static std::map<const tinyxml2::XMLDocument*, std::string> names;
    return names;
}

std::string FileOf(const tinyxml2::XMLElement* element)
{
    const auto& names = DocumentNames();
    const auto found = names.find(element->GetDocument());
    return found == names.end() ? std::string("(text in memory)") : found->second;
}

template <typename T>
std::string Shown(T value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}
} // namespace

ScopedDocumentName::ScopedDocumentName(const tinyxml2::XMLDocument& document, const std::string& path)
    : m_Document(&document)
{
    // A second name for the same document replaces the first, and whichever of the two objects is
    // destroyed first removes the entry.
    DocumentNames()[m_Document] = path;
}

ScopedDocumentName::~ScopedDocumentName()
{
    // The entry must go with the scope: a later document may be allocated at the same address and
    // would otherwise be reported under this path.
    DocumentNames().erase(m_Document);
}

bool AttributeReader::Has(const char* name) const
{
    // Asks the element directly and not through Find, so testing for an optional attribute prints
    // nothing.
    return m_Element->Attribute(name) != nullptr;
}

const char* AttributeReader::Find(const char* name) const
{
    const char* text = m_Element->Attribute(name);
    if (text == nullptr)
        std::cout << "DIE\n";
    return text;
}

void AttributeReader::Report(const char* name, const char* text, const char* why, const std::string& kept) const
{
    std::cout << FileOf(m_Element) << " line " << m_Element->GetLineNum() << ": <" << m_Element->Name() << "> "
              << name << "=\"" << text << "\" " << why << "; " << kept << " is kept." << std::endl;
}

std::string AttributeReader::Text(const char* name, const std::string& fallback) const
{
    const char* text = Find(name);
    return text != nullptr ? std::string(text) : fallback;
}

float AttributeReader::Float(const char* name, float fallback) const
{
    const char* text = Find(name);
    if (text == nullptr)
        return fallback;
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so a stale ERANGE would confuse the
    // test for infinity below.
    errno = 0;
    const double value = std::strtod(text, &end);
    if (end == text)
        Report(name, text, "is not a number", Shown(fallback));
    else if (std::isnan(value) || (std::isinf(value) && errno != ERANGE)) // "nan", "inf" spelled out
        Report(name, text, "is not a finite number", Shown(fallback));
    else if (std::isinf(value) || std::fabs(value) > static_cast<double>(FLT_MAX))
        Report(name, text, "is too large a number", Shown(fallback));
    else
        return static_cast<float>(value); // an underflow reads as the zero it nearly is, as "%f" reads it
    return fallback;
}

// The value is written before the checks, so it means something only when the result is true.
bool AttributeReader::Integer(const char* name, const char* text, long long low, long long high,
                              const std::string& kept, long long& value) const
{
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text, &end, 10);
    if (end == text)
    {
        Report(name, text, "is not a number", kept);
        return false;
    }
    // On overflow strtoll returns the nearest limit of long long. With the full range that Bool
    // passes, that limit lies inside [low, high], so only errno tells it from a real value.
    if (errno == ERANGE || value < low || value > high)
    {
        Report(name, text, "is too large a number", kept);
        return false;
    }
    // "%d" stops at the first character that is not a digit, so "1e40" or "2.5" would be taken as 1 or 2: a
    // number that reads as another when read whole is not this field's. "1.0" is the same number and is taken.
    char* decimalEnd = nullptr;
    const double whole = std::strtod(text, &decimalEnd);
    // The text is read a second time as a decimal. For "2.5" strtod gets further than strtoll and
    // 2.5 differs from 2, so it is refused; for "12px" both stop after the 12, so it is taken as
    // 12.
    if (decimalEnd > end && whole != static_cast<double>(value))
    {
        Report(name, text, "is not a whole number", kept);
        return false;
    }
    return true;
}

int AttributeReader::Int(const char* name, int fallback) const
{
    const char* text = Find(name);
    long long value = 0;
    if (text == nullptr || !Integer(name, text, INT_MIN, INT_MAX, Shown(fallback), value))
        return fallback;
    return static_cast<int>(value);
}

unsigned AttributeReader::Unsigned(const char* name, unsigned fallback) const
{
    const char* text = Find(name);
    long long value = 0;
    // The sign is range-checked before it is folded into unsigned arithmetic.
    const long long limit = static_cast<long long>(UINT_MAX);
    if (text == nullptr || !Integer(name, text, -limit, limit, Shown(fallback), value))
        return fallback;
    // The cast wraps a negative value around: with a 32-bit unsigned, "-5" becomes 4294967291.
    return static_cast<unsigned>(value);
}

bool AttributeReader::Bool(const char* name, bool fallback) const
{
    const char* text = Find(name);
    if (text == nullptr)
        return fallback;
    for (const char* word : {"true", "True", "TRUE"})
        if (std::strcmp(text, word) == 0)
            return true;
    for (const char* word : {"false", "False", "FALSE"})
        if (std::strcmp(text, word) == 0)
            return false;
    char* end = nullptr;
    // This first conversion only finds out whether a number is there at all, so that a stray word
    // gets a message that mentions true and false. Integer then does the real reading, and "0.5"
    // is refused there instead of passing as 0.
    std::strtoll(text, &end, 10);
    if (end == text)
    {
        Report(name, text, "is neither a number nor true or false", fallback ? "true" : "false");
        return fallback;
    }
    long long value = 0;
    if (!Integer(name, text, LLONG_MIN, LLONG_MAX, fallback ? "true" : "false", value))
        return fallback;
    return value != 0;
}

glm::vec3 AttributeReader::Vec3(const std::string& prefix, const glm::vec3& fallback) const
{
    glm::vec3 v;
    // Each component falls back by itself: with only the Y attribute present, x and z keep the
    // fallback's values. Separate statements fix the order in which messages appear.
    v.x = Float((prefix + "X").c_str(), fallback.x);
    v.y = Float((prefix + "Y").c_str(), fallback.y);
    v.z = Float((prefix + "Z").c_str(), fallback.z);
    return v;
}
} // namespace ZENDAR
