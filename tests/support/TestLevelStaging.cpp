/*
 * Copies the fixture's Resources tree over the target one, then folds manifest files into its
 * level manifest, one merge per file. Each merge reads both XML documents, decides by title which
 * entries stay, and saves the target before the next merge loads it, so the merges share nothing
 * but that file and their order decides which entry wins. The first failure ends the run with a
 * message in `error`; what was copied or merged before it stays on disk.
 */
#include "support/TestLevelStaging.h"

#include <tinyxml.h>

#include <set>

namespace fs = std::filesystem;

namespace fixture
{
namespace
{
// The title of a manifest pair: <PAIR><VARIABLE NAME="KEY"><VARIABLE VALUE="title"/>.
std::string PairTitle(const TiXmlElement* pair)
{
    for (const TiXmlElement* part = pair->FirstChildElement("VARIABLE"); part; part = part->NextSiblingElement("VARIABLE"))
    {
        const char* name = part->Attribute("NAME");
        if (name && std::string(name) == "KEY")
        {
            const TiXmlElement* value = part->FirstChildElement("VARIABLE");
            const char* title = value ? value->Attribute("VALUE") : nullptr;
            return title ? title : "";
        }
    }
    // A pair without a KEY gets the empty title, so all such pairs count as one title in a merge.
    return "";
}

// Adds the pairs of `source` to the manifest `target`; a title `target` holds already keeps its entry unless
// `replace` is set, when the source's entry takes its place.
bool MergeManifest(const fs::path& target, const fs::path& source, bool replace, std::string& error)
{
    TiXmlDocument from(source.string().c_str());
    if (!from.LoadFile())
    {
        error = "cannot read " + source.string();
        return false;
    }
    // With no target there is nothing to merge: the source is saved whole and `replace` plays no
    // part.
    if (!fs::exists(target))
    {
        if (!from.SaveFile(target.string().c_str()))
        {
            error = "cannot write " + target.string();
            return false;
        }
        return true;
    }
    TiXmlDocument into(target.string().c_str());
    if (!into.LoadFile() || !into.RootElement() || !from.RootElement())
    {
        error = "cannot read the manifest " + target.string() + " or " + source.string();
        return false;
    }
    std::set<std::string> incoming;
    for (const TiXmlElement* pair = from.RootElement()->FirstChildElement("PAIR"); pair;
         pair = pair->NextSiblingElement("PAIR"))
        incoming.insert(PairTitle(pair));
    std::set<std::string> titles;
    for (TiXmlElement* pair = into.RootElement()->FirstChildElement("PAIR"); pair;)
    {
        // Taken before RemoveChild, which deletes the node and its sibling link with it.
        TiXmlElement* next = pair->NextSiblingElement("PAIR");
        const std::string title = PairTitle(pair);
        if (replace && incoming.count(title))
            into.RootElement()->RemoveChild(pair);
        else
            titles.insert(title);
        pair = next;
    }
    // The insert both tests and records a title, so a title repeated in the source goes in once.
    // With A and B in the target and B and C in the source, `replace` gives A, then the source's B
    // and C; without it only C is added.
    for (const TiXmlElement* pair = from.RootElement()->FirstChildElement("PAIR"); pair;
         pair = pair->NextSiblingElement("PAIR"))
        if (titles.insert(PairTitle(pair)).second)
            into.RootElement()->InsertEndChild(*pair);
    if (!into.SaveFile())
    {
        error = "cannot write " + target.string();
        return false;
    }
    return true;
}
} // namespace

fs::path TestLevelFixtureDir()
{
    return fs::path(TOVALINE_FIXTURES_DIR) / "level";
}

bool StageTestLevel(const fs::path& resources, const std::vector<fs::path>& extraManifests, std::string& error)
{
    const fs::path fixture = TestLevelFixtureDir();
    std::error_code ec;
    fs::copy(fixture / "Resources", resources,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec)
    {
        error = "cannot copy the test level into " + resources.string() + ": " + ec.message();
        return false;
    }
    const fs::path manifest = resources / "XML" / "LevelDataManifest.xml";
    if (!MergeManifest(manifest, fixture / "LevelDataManifest.xml", false, error))
        return false;
    // Each extra may replace entries of the ones before it, so the last file with a title wins.
    for (const fs::path& extra : extraManifests)
        if (!MergeManifest(manifest, extra, true, error))
            return false;
    return true;
}
} // namespace fixture
