// Test-only reflected types and XML helpers shared by the reflection tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <tinyxml.h>

#include "reflection/TypeName.h"

namespace ReflectionTest
{
// A nested record that can be read back (it has a hash).
struct Inner
{
    int count = 0;
    std::string label;
};

// A nested record registered without a hash: written, never read back.
struct Plain
{
    float weight = 0.0f;
};

// A type with no record at all.
struct Opaque
{
    int hidden = 0;
};

// One member of every value kind the layer writes.
struct Sample
{
    unsigned int code = 0;
    int offset = 0;
    bool flag = false;
    float ratio = 0.0f;
    std::string title;
    glm::vec3 point{0.0f};
    Inner inner;
    Plain plain;
    Opaque opaque;
    std::vector<Inner> items; // reached through accessors, with list editing
    float clamped = 0.0f;     // reached through an accessor whose setter clamps to [0, 1]
    std::string fixedName;    // reached through an accessor without a setter
    std::string alias;        // reached through an accessor with a setter
    int setterCalls = 0;
};

// Three levels of bases with the layouts where a base part does not start at the object's address: a polymorphic
// class over a plain base, and a reflected base listed second.
struct Root
{
    int rootCount = 0;
    std::string rootName;
};

class Middle : public Root
{
public:
    virtual ~Middle() = default;
    float middleSpeed = 0.0f;
    glm::vec3 middlePoint{0.0f};
};

struct Tag
{
    double padding[2] = {11.0, 22.0};
};

struct Leaf : Tag, Middle
{
    bool leafFlag = false;
    unsigned int leafCode = 0;
};

// A hashed record that is nobody's base.
struct Stranger
{
    int rootCount = 0;
};

// Makes the records of the types above once; also runs the game's own registration.
void RegisterTestRecords();

std::unique_ptr<TiXmlDocument> ParseXml(const std::string& text);
std::unique_ptr<TiXmlDocument> LoadFixture(const std::string& name);
std::string ReadFixtureText(const std::string& name);
std::string PrintXml(const TiXmlNode& node);
} // namespace ReflectionTest

TOVALINE_TYPE_NAME(ReflectionTest::Inner, "struct ReflectionTest::Inner")
TOVALINE_TYPE_NAME(ReflectionTest::Plain, "struct ReflectionTest::Plain")
TOVALINE_TYPE_NAME(ReflectionTest::Opaque, "struct ReflectionTest::Opaque")
TOVALINE_TYPE_NAME(ReflectionTest::Sample, "struct ReflectionTest::Sample")
TOVALINE_TYPE_NAME(ReflectionTest::Root, "struct ReflectionTest::Root")
TOVALINE_TYPE_NAME(ReflectionTest::Middle, "class ReflectionTest::Middle")
TOVALINE_TYPE_NAME(ReflectionTest::Leaf, "struct ReflectionTest::Leaf")
TOVALINE_TYPE_NAME(ReflectionTest::Stranger, "struct ReflectionTest::Stranger")
TOVALINE_TYPE_NAME(std::vector<ReflectionTest::Inner>,
                   "class std::vector<struct ReflectionTest::Inner,class std::allocator<struct ReflectionTest::Inner> >")
