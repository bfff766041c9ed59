// The reflection layer's XML against TinyXML's own work on the same documents: a 2,000-pair dialog map and a file
// of 1,000 reflected objects with a base part each.
//
// For each document three figures: TinyXML parsing and printing the text (the yardstick), the reflection layer alone
// (reading every record out of the parsed document and writing them all into a new one), and the whole round
// (parse, read, write, print); then the two ratios to the yardstick, measured side by side in one benchmark.
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include "flow/story/DialogData.h"
#include "game/RegisterAllMetaClasses.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaMap.h"
#include "reflection/MetaMethod.h"
#include "reflection/MetaProperty.h"
#include "reflection/MetaRegistry.h"

namespace BenchRecords
{
// The base part of each record. Its fields are reached through the getters and setters in
// RegisterBenchRecords, and their starting values are what a record holds before Deserialize fills
// it.
struct Body
{
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    bool hasGravity = true;
};

// Derives from Body, so reading or writing one of these covers a base class as well as its own
// four fields.
struct Object : Body
{
    std::string name;
    float alpha = 1.0f;
    int index = 0;
    unsigned int flags = 0;
};
} // namespace BenchRecords

TOVALINE_TYPE_NAME(BenchRecords::Body, "struct BenchRecords::Body")
TOVALINE_TYPE_NAME(BenchRecords::Object, "struct BenchRecords::Object")

namespace
{
using namespace ZENDAR;
using BenchRecords::Body;
using BenchRecords::Object;

// Can be called repeatedly: the descriptors are function statics, built on the first call. They
// also have to outlive the call, because AddProperties is given their addresses.
void RegisterBenchRecords()
{
    RegisterAllMetaClasses();
    // The two zeros stand where Object below gives its base's type ID and name hash: Body has no
    // base.
    static MetaClass body("Body", sizeof(Body), TypeID<Body>, 0, HashTypeName<Body>(), 0);
    // Body's three properties go through getter and setter functions, while Object's four use
    // member pointers, so the document exercises both kinds.
    static MetaMethod<Body, glm::vec3> position("Position");
    static MetaMethod<Body, glm::vec3> velocity("Velocity");
    static MetaMethod<Body, bool> gravity("Has Gravity");
    // Names Body as the base by type ID and by hash, and supplies the cast that gets from an
    // Object to its Body part.
    static MetaClass object("Object", sizeof(Object), TypeID<Object>, TypeID<Body>, HashTypeName<Object>(),
                            HashTypeName<Body>(), MakeBaseCast<Object, Body>());
    static MetaProperty<Object, std::string> name("name", &Object::name);
    static MetaProperty<Object, float> alpha("alpha", &Object::alpha);
    static MetaProperty<Object, int> index("index", &Object::index);
    static MetaProperty<Object, unsigned int> flags("flags", &Object::flags);
    // The initializer of a static runs once, so a second call does not add the same properties
    // again.
    static const bool filled = [] {
        // The getters return the address of the field itself, not of a copy, so the result is good
        // only as long as the Body is.
        position.m_getter = [](Body* b) { return &b->position; };
        position.m_setter = [](Body* b, const glm::vec3* v) { b->position = *v; };
        velocity.m_getter = [](Body* b) { return &b->velocity; };
        velocity.m_setter = [](Body* b, const glm::vec3* v) { b->velocity = *v; };
        gravity.m_getter = [](Body* b) { return &b->hasGravity; };
        gravity.m_setter = [](Body* b, const bool* v) { b->hasGravity = *v; };
        body.AddProperties({&position, &velocity, &gravity});
        object.AddProperties({&name, &alpha, &index, &flags});
        return true;
    }();
    (void)filled;
}

// Walks the node's whole tree with a printing visitor. The text is returned by value, since the
// printer that holds it dies with this call.
std::string Print(const TiXmlNode& node)
{
    TiXmlPrinter printer;
    node.Accept(&printer);
    return printer.Str();
}

std::string DialogDocumentText()
{
    RegisterBenchRecords();
    std::map<std::string, DialogData> dialogs;
    for (int i = 0; i < 2000; ++i)
    {
        // The number makes each key distinct, so the map ends with 2,000 entries. It orders them
        // as text, not by number: Dialog10 comes before Dialog2.
        DialogData& line = dialogs["Level4_2_Dialog" + std::to_string(i) + "_1"];
        line.text = "Line number " + std::to_string(i) + " of the conversation, long enough to be a real line.";
        line.nextDialogTextKey = "Level4_2_Dialog" + std::to_string(i) + "_1CLEAR";
        line.targetTextAreaID = 1 + i % 2;
        // Runs from 4.0 to 7.0 in half steps. For i = 5 the line gets area 2, a time of 6.5 and
        // font texture 2.
        line.displayTime = 4.0f + static_cast<float>(i % 7) * 0.5f;
        line.fontTextureID = static_cast<unsigned>(i % 3);
    }
    TiXmlDocument document;
    // LinkEndChild hands the element to the document, which deletes it, so there is no delete
    // here.
    TiXmlElement* root = new TiXmlElement("DialogConfig");
    document.LinkEndChild(root);
    WriteMapToXML(root, dialogs);
    return Print(document);
}

std::string ObjectDocumentText()
{
    RegisterBenchRecords();
    // The lookup depends on the registration just above, and its result is used without a test for
    // null.
    const MetaClass* record = MetaRegistry::Instance().FindByTypeID(TypeID<Object>);
    TiXmlDocument document;
    TiXmlElement* root = new TiXmlElement("Objects");
    document.LinkEndChild(root);
    for (int i = 0; i < 1000; ++i)
    {
        Object object;
        // Multiples of a quarter, which a float holds exactly: i = 10 gives (10, 2.5, -2.5).
        object.position = glm::vec3(static_cast<float>(i), 2.5f, -static_cast<float>(i) * 0.25f);
        object.velocity = glm::vec3(0.0f, -1.0f, 0.125f);
        object.name = "Interactable" + std::to_string(i);
        object.alpha = 0.75f;
        object.index = i;
        object.flags = static_cast<unsigned>(i % 32);
        record->Serialize(root, &object);
    }
    return Print(document);
}

// Built on the first call and kept to the end of the program. The callers pass it as an argument,
// so the building is over before their timed loop begins.
const std::string& DialogText()
{
    static const std::string text = DialogDocumentText();
    return text;
}

// Made only when an object benchmark asks for it. That first call also registers Object, which
// ObjectLayer's lookup relies on.
const std::string& ObjectText()
{
    static const std::string text = ObjectDocumentText();
    return text;
}

// Reads every record of the parsed document and writes them all into the written one.
size_t DialogLayer(const TiXmlDocument& parsed, TiXmlDocument& written)
{
    std::map<std::string, DialogData> dialogs;
    // The reader starts at the root's first child, whereas WriteMapToXML is given the root itself.
    ReadMapFromXML(parsed.RootElement()->FirstChildElement(), dialogs);
    TiXmlElement* root = new TiXmlElement("DialogConfig");
    written.LinkEndChild(root);
    WriteMapToXML(root, dialogs);
    return dialogs.size();
}

size_t ObjectLayer(const TiXmlDocument& parsed, TiXmlDocument& written)
{
    const MetaClass* record = MetaRegistry::Instance().FindByTypeID(TypeID<Object>);
    std::vector<Object> objects;
    // Matches the 1,000 records ObjectDocumentText writes, so the vector does not reallocate and
    // move objects while it is being filled.
    objects.reserve(1000);
    for (const TiXmlElement* e = parsed.RootElement()->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
    {
        objects.emplace_back();
        record->Deserialize(e, &objects.back());
    }
    TiXmlElement* root = new TiXmlElement("Objects");
    written.LinkEndChild(root);
    for (Object& object : objects)
        record->Serialize(root, &object);
    return objects.size();
}

// The document is created and destroyed inside the loop, so freeing its nodes counts towards the
// yardstick too.
void TinyXmlParseAndPrint(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
    {
        TiXmlDocument document;
        document.Parse(text.c_str());
        benchmark::DoNotOptimize(Print(document).size());
    }
}

using Layer = size_t (*)(const TiXmlDocument& parsed, TiXmlDocument& written);

// The layer is a template argument, so one body serves both documents.
template <Layer layer>
void LayerOnly(benchmark::State& state, const std::string& text)
{
    TiXmlDocument parsed;
    // Parsed once, before the loop. The layer takes it as const, so every iteration reads the same
    // tree.
    parsed.Parse(text.c_str());
    for (auto _ : state)
    {
        TiXmlDocument written;
        benchmark::DoNotOptimize(layer(parsed, written));
    }
}

template <Layer layer>
void WholeRound(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
    {
        // Both documents live for one iteration only, so building and freeing the two trees is
        // part of the round.
        TiXmlDocument parsed;
        parsed.Parse(text.c_str());
        TiXmlDocument written;
        benchmark::DoNotOptimize(layer(parsed, written));
        benchmark::DoNotOptimize(Print(written).size());
    }
}

void BM_Dialog_TinyXml(benchmark::State& state) { TinyXmlParseAndPrint(state, DialogText()); }
void BM_Dialog_LayerOnly(benchmark::State& state) { LayerOnly<DialogLayer>(state, DialogText()); }
void BM_Dialog_WholeRound(benchmark::State& state) { WholeRound<DialogLayer>(state, DialogText()); }
void BM_Objects_TinyXml(benchmark::State& state) { TinyXmlParseAndPrint(state, ObjectText()); }
void BM_Objects_LayerOnly(benchmark::State& state) { LayerOnly<ObjectLayer>(state, ObjectText()); }
void BM_Objects_WholeRound(benchmark::State& state) { WholeRound<ObjectLayer>(state, ObjectText()); }

BENCHMARK(BM_Dialog_TinyXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialog_LayerOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialog_WholeRound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Objects_TinyXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Objects_LayerOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Objects_WholeRound)->Unit(benchmark::kMillisecond);

// The ratios themselves: the yardstick, the layer and the whole round take turns within every iteration, so a
// shared machine's changing load weighs on all three alike. Counters: layer and round over TinyXML parse+print.
template <Layer layer>
void Ratios(benchmark::State& state, const std::string& text)
{
    using Clock = std::chrono::steady_clock;
    // Shared by the layer's turns, which keeps parsing out of their time, as in LayerOnly.
    TiXmlDocument parsedOnce;
    parsedOnce.Parse(text.c_str());
    double yardstick = 0.0, layerOnly = 0.0, wholeRound = 0.0;
    for (auto _ : state)
    {
        // Each turn has its own braces so that its documents are destroyed before the next clock
        // reading and their cleanup is charged to the right turn.
        auto t0 = Clock::now();
        {
            TiXmlDocument document;
            document.Parse(text.c_str());
            benchmark::DoNotOptimize(Print(document).size());
        }
        auto t1 = Clock::now();
        {
            TiXmlDocument written;
            benchmark::DoNotOptimize(layer(parsedOnce, written));
        }
        auto t2 = Clock::now();
        {
            TiXmlDocument parsed;
            parsed.Parse(text.c_str());
            TiXmlDocument written;
            benchmark::DoNotOptimize(layer(parsed, written));
            benchmark::DoNotOptimize(Print(written).size());
        }
        auto t3 = Clock::now();
        // Sums over all iterations, in seconds. The unit cancels out in the ratios.
        yardstick += std::chrono::duration<double>(t1 - t0).count();
        layerOnly += std::chrono::duration<double>(t2 - t1).count();
        wholeRound += std::chrono::duration<double>(t3 - t2).count();
    }
    // A ratio of totals, not a mean of each iteration's ratio: 0.5 s of layer against 2.0 s of
    // yardstick gives 0.25.
    state.counters["layer_ratio"] = layerOnly / yardstick;
    state.counters["round_ratio"] = wholeRound / yardstick;
}

void BM_Dialog_Ratios(benchmark::State& state) { Ratios<DialogLayer>(state, DialogText()); }
void BM_Objects_Ratios(benchmark::State& state) { Ratios<ObjectLayer>(state, ObjectText()); }

// The time reported here covers all three turns together, so the counters are the figures to read.
// The longer minimum time gives the sums more turns to even out.
BENCHMARK(BM_Dialog_Ratios)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_Objects_Ratios)->Unit(benchmark::kMillisecond)->MinTime(3.0);
} // namespace

BENCHMARK_MAIN();
