// Mutated scripts: whatever a writer's editor or a damaged disk hands Quillet, it converts without a crash and
// its file keeps the frame the game's reader looks for.

#include "DialogScriptConverter.h"
#include "QuilletTestSupport.h"
#include "support/FuzzMutator.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(DialogScriptFuzz, MutatedScriptsConvertToAClosedDialogFile)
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
        ASSERT_EQ(xml.rfind("<DialogConfig>\n", 0), 0u) << "case " << i;
        ASSERT_GE(xml.size(), 15u) << "case " << i;
        ASSERT_EQ(xml.substr(xml.size() - 15), "</DialogConfig>") << "case " << i;
        const std::size_t lines = static_cast<std::size_t>(std::count(script.begin(), script.end(), '\n')) + 1;
        for (const QUILLET::ScriptWarning& warning : warnings)
            ASSERT_TRUE(warning.line >= 1 && warning.line <= lines) << "case " << i << ": line " << warning.line;
    }
}

} // namespace
