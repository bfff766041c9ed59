// The one reader of the attributes in a designer's XML files: the window, the camera, the lights, the sounds and the
// level layouts all read their values through it.
//
// A missing attribute prints "DIE" and gives the caller's default, as these files have always been read. A value
// that is there but cannot be used (no number at its start, a number beyond the range of its type, a number that is
// not finite, a word that is no boolean) is reported with the file, the line, the element, the attribute and the
// text, and the default is kept too. As "%d" and "%f" read them, text after a number is ignored, unless it makes
// the number another one ("1e40" or "2.5" where a whole number belongs: reported, the default is kept).
#pragma once

#include <glm/glm.hpp>

#include <string>

namespace tinyxml2
{
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace ZENDAR
{
// Names a document's file for the reports of every reader of its elements while it is in scope (the layout's
// objects read their own elements, far from the code that knows the path). A document without a name is reported
// as text in memory.
class ScopedDocumentName
{
public:
    ScopedDocumentName(const tinyxml2::XMLDocument& document, const std::string& path);
    ~ScopedDocumentName();
    ScopedDocumentName(const ScopedDocumentName&) = delete;
    ScopedDocumentName& operator=(const ScopedDocumentName&) = delete;

private:
    const tinyxml2::XMLDocument* m_Document;
};

class AttributeReader
{
public:
    explicit AttributeReader(const tinyxml2::XMLElement* element) : m_Element(element) {}

    bool Has(const char* name) const;

    std::string Text(const char* name, const std::string& fallback = std::string()) const;
    float Float(const char* name, float fallback = 0.0f) const;
    int Int(const char* name, int fallback = 0) const;
    // As "%u" reads: a leading minus counts down from the top ("-1" is the largest value).
    unsigned Unsigned(const char* name, unsigned fallback = 0) const;
    // An integer (non-zero is true) or the words true and false (also True, TRUE, False, FALSE).
    bool Bool(const char* name, bool fallback = false) const;
    // The three attributes prefix + "X", "Y" and "Z", read in that order.
    glm::vec3 Vec3(const std::string& prefix, const glm::vec3& fallback = glm::vec3(0.0f)) const;

private:
    const char* Find(const char* name) const;
    // The integer at the start of text when it lies in [low, high]; otherwise reported (kept names the default) and
    // false.
    bool Integer(const char* name, const char* text, long long low, long long high, const std::string& kept,
                 long long& value) const;
    void Report(const char* name, const char* text, const char* why, const std::string& kept) const;

    const tinyxml2::XMLElement* m_Element;
};
} // namespace ZENDAR
