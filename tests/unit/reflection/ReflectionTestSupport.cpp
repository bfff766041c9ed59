/*
 * Builds the reflection records the tests share and wraps the XML parser and printer in small
 * helpers. Each record and its properties are function statics, because a record is given the
 * addresses of its properties and both have to last for the whole run. A static flag beside them
 * makes sure the properties are added once, so RegisterTestRecords can be called from any test in
 * any order. The XML helpers keep no state: fixture text is read, parsed into a document owned by
 * the caller, and printed back from any node.
 */
#include "ReflectionTestSupport.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "game/RegisterAllMetaClasses.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaMethod.h"
#include "reflection/MetaProperty.h"
#include "reflection/TypeID.h"

namespace ReflectionTest
{
using namespace ZENDAR;

namespace
{
void RegisterInner()
{
    static MetaClass record("Inner", sizeof(Inner), TypeID<Inner>, 0, HashTypeName<Inner>(), 0);
    static MetaProperty<Inner, int> count("count", &Inner::count);
    static MetaProperty<Inner, std::string> label("label", &Inner::label);
    // The comma expression gives the flag a value to hold, so AddProperties runs only when the
    // static is first initialised.
    static const bool filled = (record.AddProperties({&count, &label}), true);
    (void)filled;
}

void RegisterPlain()
{
    // The zero in the hash position is what sets this record apart from Inner, which passes its
    // real hash.
    static MetaClass record("Plain", sizeof(Plain), TypeID<Plain>, 0, 0, 0);
    static MetaProperty<Plain, float> weight("weight", &Plain::weight);
    static const bool filled = (record.AddProperties({&weight}), true);
    (void)filled;
}

void RegisterSample()
{
    static MetaClass record("Sample", sizeof(Sample), TypeID<Sample>, 0, HashTypeName<Sample>(), 0);
    static MetaProperty<Sample, unsigned int> code("code", &Sample::code);
    static MetaProperty<Sample, int> offset("offset", &Sample::offset);
    static MetaProperty<Sample, bool> flag("flag", &Sample::flag);
    static MetaProperty<Sample, float> ratio("ratio", &Sample::ratio);
    static MetaProperty<Sample, std::string> title("title", &Sample::title);
    static MetaProperty<Sample, glm::vec3> point("point", &Sample::point);
    static MetaProperty<Sample, Inner> inner("inner", &Sample::inner);
    static MetaProperty<Sample, Plain> plain("plain", &Sample::plain);
    static MetaProperty<Sample, Opaque> opaque("opaque", &Sample::opaque);

    static MetaMethod<Sample, std::vector<Inner>> items("Items");
    static MetaMethod<Sample, float> clamped("Clamped");
    static MetaMethod<Sample, std::string> fixedName("FixedName");
    static MetaMethod<Sample, std::string> alias("Alias");
    static const bool filled = [] {
        items.m_getter = [](Sample* s) { return &s->items; };
        items.m_setter = [](Sample* s, const std::vector<Inner>* v) { s->items = *v; };
        items.m_addElement = [](Sample* s) { s->items.push_back(Inner{}); };
        // There is no range check here, so the caller must pass an index below the current size.
        items.m_removeElement = [](Sample* s, int i) { s->items.erase(s->items.begin() + i); };
        items.m_moveElementDown = [](Sample* s, int i) {
            // The last element can't move down: with three items, index 2 gives 3 >= 3 and returns
            // false. The cast keeps the comparison signed.
            if (i + 1 >= static_cast<int>(s->items.size()))
                return false;
            std::swap(s->items[i], s->items[i + 1]);
            return true;
        };
        items.m_moveElementUp = [](Sample* s, int i) {
            // The first element has nothing above it, and refusing 0 also keeps i - 1 from going
            // negative.
            if (i <= 0)
                return false;
            std::swap(s->items[i], s->items[i - 1]);
            return true;
        };
        clamped.m_getter = [](Sample* s) { return &s->clamped; };
        clamped.m_setter = [](Sample* s, const float* v) {
            // Counts calls, so a test can tell a write through the setter from one straight into
            // the member.
            ++s->setterCalls;
            // Values outside the range are pulled to its ends: 1.5 is stored as 1 and -0.5 as 0.
            s->clamped = std::min(1.0f, std::max(0.0f, *v));
        };
        // No setter is assigned, so fixedName can be read through its property but not changed by
        // SetValue.
        fixedName.m_getter = [](Sample* s) { return &s->fixedName; };
        alias.m_getter = [](Sample* s) { return &s->alias; };
        alias.m_setter = [](Sample* s, const std::string* v) { s->alias = *v; };
        record.AddProperties(
            {&code, &offset, &flag, &ratio, &title, &point, &inner, &plain, &opaque, &items, &clamped, &fixedName, &alias});
        return true;
    }();
    (void)filled;
}

void RegisterLevels()
{
    static MetaClass root("Root", sizeof(Root), TypeID<Root>, 0, HashTypeName<Root>(), 0);
    static MetaProperty<Root, int> rootCount("rootCount", &Root::rootCount);
    static MetaProperty<Root, std::string> rootName("rootName", &Root::rootName);

    // The base is given by type ID and by hash, and the cast supplies the address change from a
    // Middle to its Root part.
    static MetaClass middle("Middle", sizeof(Middle), TypeID<Middle>, TypeID<Root>, HashTypeName<Middle>(),
                            HashTypeName<Root>(), MakeBaseCast<Middle, Root>());
    static MetaProperty<Middle, float> middleSpeed("middleSpeed", &Middle::middleSpeed);
    static MetaProperty<Middle, glm::vec3> middlePoint("middlePoint", &Middle::middlePoint);

    // Only Middle is named as the base. Tag has no record, but it sits in front of Middle, so the
    // cast has to step over it.
    static MetaClass leaf("Leaf", sizeof(Leaf), TypeID<Leaf>, TypeID<Middle>, HashTypeName<Leaf>(),
                          HashTypeName<Middle>(), MakeBaseCast<Leaf, Middle>());
    static MetaProperty<Leaf, bool> leafFlag("leafFlag", &Leaf::leafFlag);
    static MetaProperty<Leaf, unsigned int> leafCode("leafCode", &Leaf::leafCode);

    static MetaClass stranger("Stranger", sizeof(Stranger), TypeID<Stranger>, 0, HashTypeName<Stranger>(), 0);
    // Uses the same property name as Root on an unrelated type, so a match by name alone doesn't
    // make the two records related.
    static MetaProperty<Stranger, int> strangerCount("rootCount", &Stranger::rootCount);

    static const bool filled = [] {
        root.AddProperties({&rootCount, &rootName});
        middle.AddProperties({&middleSpeed, &middlePoint});
        leaf.AddProperties({&leafFlag, &leafCode});
        stranger.AddProperties({&strangerCount});
        return true;
    }();
    (void)filled;
}
} // namespace

void RegisterTestRecords()
{
    RegisterAllMetaClasses();
    RegisterInner();
    RegisterPlain();
    RegisterSample();
    RegisterLevels();
}

std::unique_ptr<TiXmlDocument> ParseXml(const std::string& text)
{
    auto document = std::make_unique<TiXmlDocument>();
    // The document is returned even when the text is malformed; the parser records the error in it
    // for the caller to check.
    document->Parse(text.c_str());
    return document;
}

std::string ReadFixtureText(const std::string& name)
{
    // Binary mode keeps line endings exactly as stored. A file that can't be opened yields an
    // empty string, not an exception.
    std::ifstream in(std::string(TOVALINE_FIXTURES_DIR) + "/reflection/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::unique_ptr<TiXmlDocument> LoadFixture(const std::string& name)
{
    return ParseXml(ReadFixtureText(name));
}

std::string PrintXml(const TiXmlNode& node)
{
    TiXmlPrinter printer;
    // The printer visits the node and everything below it, so a single element can be printed as
    // well as a whole document.
    node.Accept(&printer);
    return printer.Str();
}
} // namespace ReflectionTest
