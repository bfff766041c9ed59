// Mutated scripts: whatever a writer's editor or a damaged disk hands Quillet, it converts without a crash into a
// dialog file that is well-formed XML and that the game's XML library reads back entry by entry.

#include "DialogScriptConverter.h"
#include "QuilletTestSupport.h"
#include "support/FuzzMutator.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{

constexpr int kCases = 3000;

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds;
    for (const auto& file : std::filesystem::directory_iterator(std::string(TOVALINE_FIXTURES_DIR) + "/quillet"))
        seeds.push_back(QuilletTest::ReadFile(file.path().string()));
    std::sort(seeds.begin(), seeds.end()); // the folder's order is the file system's: keep the cases fixed
    return seeds;
}

bool IsXmlChar(std::uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// An empty string when every byte is part of a character XML 1.0 allows, else what is wrong. glibc's decoder,
// not Quillet's, judges the UTF-8: it refuses overlong forms, surrogates and cut sequences.
std::string CharacterFault(const std::string& text)
{
    iconv_t decoder = iconv_open("UTF-32LE", "UTF-8");
    if (decoder == reinterpret_cast<iconv_t>(-1))
        return "no UTF-8 decoder";
    std::vector<char> wide(text.size() * 4 + 4);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* out = wide.data();
    std::size_t outLeft = wide.size();
    const std::size_t result = iconv(decoder, &in, &inLeft, &out, &outLeft);
    iconv_close(decoder);
    if (result == static_cast<std::size_t>(-1))
        return "not UTF-8 at byte " + std::to_string(text.size() - inLeft);
    for (const char* c = wide.data(); c < out; c += 4)
    {
        const std::uint32_t codePoint = static_cast<unsigned char>(c[0]) | static_cast<unsigned char>(c[1]) << 8 |
                                        static_cast<unsigned char>(c[2]) << 16 |
                                        static_cast<std::uint32_t>(static_cast<unsigned char>(c[3])) << 24;
        if (!IsXmlChar(codePoint))
            return "code point " + std::to_string(codePoint) + " is no XML character";
    }
    return std::string();
}

// An empty string when TinyXML reads the file the way the game's dialog reader walks it, else what failed.
std::string ReadBackFault(const std::string& xml)
{
    TiXmlDocument document;
    document.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error())
        return std::string("TinyXML: ") + document.ErrorDesc();
    const TiXmlElement* root = document.RootElement();
    if (!root || root->ValueStr() != "DialogConfig")
        return "no DialogConfig root";
    std::size_t pairs = 0;
    for (const TiXmlElement* pair = root->FirstChildElement("PAIR"); pair; pair = pair->NextSiblingElement("PAIR"))
    {
        ++pairs;
        const TiXmlElement* key = pair->FirstChildElement("VARIABLE");
        const TiXmlElement* value = key ? key->NextSiblingElement("VARIABLE") : nullptr;
        const TiXmlElement* object =
            value && value->FirstChildElement("CLASS") ? value->FirstChildElement("CLASS")->FirstChildElement("OBJECT")
                                                       : nullptr;
        if (!key || !key->FirstChildElement("VARIABLE") || !key->FirstChildElement("VARIABLE")->Attribute("VALUE") ||
            !object)
            return "entry " + std::to_string(pairs) + " lacks its key or its record";
        int members = 0;
        for (const TiXmlElement* member = object->FirstChildElement("VARIABLE"); member;
             member = member->NextSiblingElement("VARIABLE"))
            if (member->FirstChildElement("VARIABLE") && member->FirstChildElement("VARIABLE")->Attribute("VALUE"))
                ++members;
        if (members != 6)
            return "entry " + std::to_string(pairs) + " has " + std::to_string(members) + " members";
    }
    // Every entry written is one TinyXML found: none hidden inside a comment or a value.
    std::size_t written = 0;
    for (std::size_t at = xml.find("\t<PAIR>\n"); at != std::string::npos; at = xml.find("\t<PAIR>\n", at + 1))
        ++written;
    if (pairs != written)
        return std::to_string(written) + " entries written, " + std::to_string(pairs) + " read";
    return std::string();
}

TEST(DialogScriptFuzz, MutatedScriptsConvertToWellFormedDialogFiles)
{
    const std::vector<std::string> seeds = Seeds();
    ASSERT_FALSE(seeds.empty());
    fixture::FuzzMutator mutator(seeds, 15);
    for (int i = 0; i < kCases; ++i)
    {
        const std::string script = mutator.Next();
        std::istringstream in(script);
        std::ostringstream out;
        const std::vector<QUILLET::ScriptWarning> warnings = QUILLET::ConvertDialogScript(in, "Dialog2-3", out);
        const std::string xml = out.str();
        ASSERT_EQ(CharacterFault(xml), "") << "case " << i;
        ASSERT_EQ(ReadBackFault(xml), "") << "case " << i;
        const std::size_t lines = static_cast<std::size_t>(std::count(script.begin(), script.end(), '\n')) + 1;
        for (const QUILLET::ScriptWarning& warning : warnings)
            ASSERT_TRUE(warning.line >= 1 && warning.line <= lines) << "case " << i << ": line " << warning.line;
    }
}

} // namespace
