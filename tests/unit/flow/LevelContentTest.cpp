// The shipped levels hold together: every level of the manifest has all its files; its layout holds the three
// characters and names only listed models and textures; its waypoints name scripts its script files hold; every
// dialog line its guide's scripts play is in its dialog file; every committed dialog file is byte for byte what the
// built Quillet makes of the committed script; every journal page and thumbnail is a listed picture of the size it
// is shown at. Loading and playing the levels is the frame driver's part (scenario/ and playthroughs/).
#include <gtest/gtest.h>

#include "engine/TextureMgr.h"
#include "engine/Utilities.h"
#include "flow/level/LevelData.h"
#include "flow/level/LevelManifest.h"
#include "flow/menus/JournalScreen.h"
#include "flow/menus/LevelSelectScreen.h"
#include "flow/story/DialogData.h"
#include "flow/story/DialogDatabase.h"
#include "flow/story/ScriptFiles.h"
#include "game/RegisterAllMetaClasses.h"
#include "platform/Paths.h"
#include "support/TempDir.h"
#include "world/LevelNames.h"

#include <SOIL/SOIL.h>
#include <sys/wait.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace ZENDAR;
namespace fs = std::filesystem;

namespace
{
// The tests read the committed files straight from the source tree, so what they judge is the
// resources in the repository.
const fs::path kRoot = TOVALINE_SOURCE_DIR;

// The manifest and the lists name files relative to the root. NativePath puts such a path in the
// host's form before it is joined, so a path taken from game data should come through here and not
// be appended to kRoot directly.
fs::path Source(const std::string& gamePath)
{
    return kRoot / PLATFORM::NativePath(gamePath);
}

// Identifier to file of every entry of some "ID path" lists under Resources/Config.
std::map<std::string, std::string> Listed(std::initializer_list<const char*> lists)
{
    std::map<std::string, std::string> listed;
    for (const char* list : lists)
    {
        std::vector<std::string> lines;
        ReadFileLines(Source(std::string("Resources/Config/") + list).c_str(), lines);
        for (const std::string& line : lines)
        {
            const TextureEntry entry = TextureMgr::ParseEntry(line);
            // emplace keeps the first entry of an identifier, so when two lists hold the same one,
            // the path from the list named earlier in the call wins.
            listed.emplace(entry.identifier, entry.path);
        }
    }
    return listed;
}

const std::map<std::string, std::string>& Textures()
{
    // Built on the first call and then shared. The tests compare Textures().find(...) with
    // Textures().end(), which is valid because both calls return the same map.
    static const auto textures = Listed({"StartupTextureFileList.txt", "TextureDemandList.txt", "Texture2DFileList1.txt",
                                         "Texture2DFileList2.txt", "Texture3DFileList.txt", "TextureParticleList.txt"});
    return textures;
}

const std::map<std::string, std::string>& Models()
{
    static const auto models = Listed({"ModelFileList_Primitives.txt", "ModelFileList_NonPrimitives.txt"});
    return models;
}

// One level as the tests walk it. The index is the level's place in LevelNames, the code (such as
// 1-1) goes into its file names, and the data is a copy, because the manifest it came from is gone
// once ShippedLevels is built.
struct Level
{
    int index;
    std::string title, code;
    LevelData data;
};

// The levels of the shipped manifest, in level order.
const std::vector<Level>& ShippedLevels()
{
    static const std::vector<Level> levels = [] {
        // The manifest's records name their class in the file, so the classes are registered
        // before the load.
        RegisterAllMetaClasses();
        LevelManifest manifest;
        // The load's messages are kept out of the test output and its result is not looked at. A
        // level that did not load is missing from the list instead, which TheManifestHasEveryLevel
        // notices.
        testing::internal::CaptureStdout();
        manifest.Load(Source(LevelManifest::kPath).string());
        testing::internal::GetCapturedStdout();
        std::vector<Level> found;
        // Walking LevelNames rather than the manifest gives level order and leaves out entries
        // under other titles. A title without an entry is skipped, so position and index can part:
        // with the title at 3 missing, found[3] has index 4.
        for (int i = 0; i < kLevelCount; ++i)
            if (const LevelData* data = manifest.Find(LevelNames[i]))
                found.push_back({i, LevelNames[i], LevelCode(LevelNames[i]), *data});
        return found;
    }();
    return levels;
}

std::string ReadText(const fs::path& path)
{
    return ReadWholeFile(path);
}

ScriptTable Scripts(const std::string& file)
{
    ScriptTable table;
    std::istringstream in(ReadText(kRoot / "Resources" / "XML" / file));
    ReadScriptTable(in, table);
    return table;
}

// Runs the built converter on a script in a folder; true when it wrote its file and said nothing.
bool RunQuillet(const fs::path& folder, const std::string& script, std::string& said)
{
    // The child opens this path after its chdir, so the folder has to be an absolute path; a
    // relative one would be looked up inside itself.
    const fs::path log = folder / "quillet.log";
    const pid_t child = fork();
    if (child == 0)
    {
        // The child moves into the folder first, so that the bare script name is found there. Its
        // stderr then goes to the log, while stdout is left alone. execl returns only when it
        // fails.
        if (chdir(folder.c_str()) == 0 && freopen(log.c_str(), "w", stderr) != nullptr)
            execl(QUILLET_BIN, QUILLET_BIN, script.c_str(), static_cast<char*>(nullptr));
        // _exit ends the child without flushing the stdio buffers or running the exit handlers it
        // copied from the test process. The nonzero status makes the parent count the run as
        // failed.
        _exit(127);
    }
    int status = 0;
    // The order matters: a failed fork gives -1, and waitpid with -1 would wait for any child.
    // WIFEXITED comes before WEXITSTATUS because a child ended by a signal has no exit status.
    const bool ran = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Read after the wait, when the child has finished writing. Text in the log fails the run even
    // if the exit status was 0.
    said = ReadText(log);
    return ran && said.empty();
}

// The zeros match no size or channel count the tests expect, so a picture whose values were never
// filled in fails the comparisons.
struct ImageSize
{
    int width = 0, height = 0, channels = 0;
};

// Loads the whole picture to learn its size and frees the pixels at once. With SOIL_LOAD_AUTO no
// channel count is forced, so channels tells what the file itself holds.
ImageSize SizeOf(const fs::path& path)
{
    ImageSize size;
    unsigned char* pixels = SOIL_load_image(path.c_str(), &size.width, &size.height, &size.channels, SOIL_LOAD_AUTO);
    SOIL_free_image_data(pixels);
    return size;
}
} // namespace

TEST(LevelContent, TheManifestHasEveryLevel)
{
    // The other tests loop over ShippedLevels and would pass over a level that is not in it
    // without a word, so the count is checked here.
    ASSERT_EQ(ShippedLevels().size(), 15u) << "every level has its entry in " << LevelManifest::kPath;
}

TEST(LevelContent, EveryLevelHasEveryFileOfALevel)
{
    for (const Level& level : ShippedLevels())
    {
        // The lighting and layout paths are complete in the manifest, but the triggers entry is a
        // bare name: Level2Triggers becomes Resources/XML/triggers/Level2Triggers.txt. The dialog
        // and script files are not in the manifest at all; their names come from the level code,
        // as in Dialog1-1.txt.
        const std::string xml = "Resources/XML/";
        for (const std::string& path :
             {level.data.lightingFilePath, level.data.levelLayoutFilePath,
              xml + "triggers/" + level.data.triggersFilePath + ".txt", xml + "Dialog" + level.code + ".txt",
              xml + "Dialog" + level.code + ".xml", xml + "ScriptAI" + level.code + ".txt",
              xml + "ScriptCam" + level.code + ".txt", JournalFilePath(level.index)})
            EXPECT_TRUE(fs::is_regular_file(Source(path))) << level.title << ": " << path;
    }
}

TEST(LevelContent, LayoutsHoldTheCharactersAndNameOnlyListedModelsAndTextures)
{
    for (const Level& level : ShippedLevels())
    {
        tinyxml2::XMLDocument layout;
        ASSERT_EQ(layout.LoadFile(Source(level.data.levelLayoutFilePath).c_str()), tinyxml2::XML_SUCCESS)
            << level.title;
        // A multiset keeps duplicates, so a second Player gives a count of 2 and fails below; a
        // plain set would hide it.
        std::multiset<std::string> classes;
        // The objects are siblings at the top of the document, without a root element around them.
        for (const tinyxml2::XMLElement* e = layout.FirstChildElement(); e; e = e->NextSiblingElement())
        {
            const std::string name = e->Attribute("GO_ID") ? e->Attribute("GO_ID") : "?";
            const char* cls = e->Attribute("ClassName");
            const char* model = e->Attribute("Model_ID");
            const char* texture = e->Attribute("Tex_ID");
            // This has to stop the test, since the lines below make strings from these pointers. A
            // missing GO_ID is harmless: it is used in the messages alone and reads as "?".
            ASSERT_TRUE(cls && model && texture) << level.title << ": " << name;
            classes.insert(cls);
            EXPECT_TRUE(Models().count(model)) << level.title << ": " << name << " shows the unlisted model " << model;
            EXPECT_TRUE(Textures().count(texture))
                << level.title << ": " << name << " shows the unlisted texture " << texture;
        }
        for (const char* character : {"Player", "Companion", "Baka"})
            EXPECT_EQ(classes.count(character), 1u) << level.title << ": every layout holds one " << character;
    }
}

TEST(LevelContent, WaypointsNameScriptsTheLevelHasAndScriptsPlayLinesItsDialogHas)
{
    RegisterAllMetaClasses();
    for (const Level& level : ShippedLevels())
    {
        const ScriptTable ai = Scripts("ScriptAI" + level.code + ".txt");
        const ScriptTable camera = Scripts("ScriptCam" + level.code + ".txt");
        tinyxml2::XMLDocument layout;
        layout.LoadFile(Source(level.data.levelLayoutFilePath).c_str());
        for (const tinyxml2::XMLElement* e = layout.FirstChildElement(); e; e = e->NextSiblingElement())
        {
            if (std::string(e->Attribute("ClassName")) != "AIWaypoint")
                continue;
            // A waypoint may leave out either script. A missing attribute becomes an empty name,
            // which the checks below accept.
            const std::string aiName = e->Attribute("AIScript") ? e->Attribute("AIScript") : "";
            const std::string cameraName = e->Attribute("CAMScript") ? e->Attribute("CAMScript") : "";
            EXPECT_TRUE(aiName.empty() || ai.Find(aiName)) << level.title << ": no AI script " << aiName;
            EXPECT_TRUE(cameraName.empty() || camera.Find(cameraName))
                << level.title << ": no camera script " << cameraName;
        }

        DialogDatabase& dialogs = DialogDatabase::Instance();
        // The database is one shared instance. Without the clear, a line left from an earlier
        // level could satisfy a lookup that this level's own file does not.
        dialogs.m_Dialogs.clear();
        testing::internal::CaptureStdout();
        const bool loaded = dialogs.LoadText(ReadText(kRoot / "Resources" / "XML" / ("Dialog" + level.code + ".xml")),
                                             "Dialog" + level.code + ".xml");
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(loaded) << level.title << ": " << log;
        EXPECT_TRUE(dialogs.Find("EMPTY_DIALOG_1CLEAR")) << level.title << ": the level start clears the subtitles";
        for (const ScriptEntry& script : ai.entries)
            for (const std::string& line : script.lines)
            {
                // rfind with position 0 can match at the start of the line and nowhere else, so it
                // is a prefix test.
                if (line.rfind("Dialog:", 0) != 0)
                    continue;
                const std::vector<std::string> fields = SplitScriptFields(line, "Dialog:", true);
                std::string key;
                // The key is the first field with all whitespace dropped, inside as well as at the
                // ends: " A B " becomes "AB". A line without fields gives an empty key. The cast
                // is needed because isspace is undefined for negative char values.
                for (const char c : fields.empty() ? std::string() : fields[0])
                    if (!std::isspace(static_cast<unsigned char>(c)))
                        key += c;
                EXPECT_TRUE(dialogs.Find(key)) << level.title << ": the script " << script.name << " plays \"" << key
                                               << "\", which Dialog" << level.code << ".xml does not hold";
            }
        // Every conversation ends: following the next keys from any line reaches a line without one.
        for (const auto& [key, line] : dialogs.m_Dialogs)
        {
            std::string next = line.nextDialogTextKey;
            // With n lines, a chain that repeats none is done within n steps, so a key still left
            // after n + 1 steps means a loop. For A to B and B to A, n is 2: from A the next key
            // goes B, A, B, A, the loop stops at step 3 and the key is not empty.
            for (int steps = 0; !next.empty() && steps <= static_cast<int>(dialogs.m_Dialogs.size()); ++steps)
            {
                const DialogData* following = dialogs.Find(next);
                ASSERT_TRUE(following) << level.title << ": " << key << " leads to the missing line " << next;
                next = following->nextDialogTextKey;
            }
            EXPECT_TRUE(next.empty()) << level.title << ": the conversation through " << key << " never ends";
        }
    }
}

TEST(LevelContent, DialogFilesAreWhatQuilletMakesOfTheirScripts)
{
    const fs::path folder = kRoot / "Resources" / "XML";
    TempDir temp;
    // An empty path would make the copies below land in the current directory.
    ASSERT_FALSE(temp.Path().empty());
    int scripts = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Dialog", 0) != 0)
            continue;
        const fs::path script = folder / (entry.path().stem().string() + ".txt");
        const fs::path xml = folder / (entry.path().stem().string() + ".xml");
        // A dialog file is checked here just for having its script; the comparison is made when
        // the iterator reaches the script, so each pair is converted once.
        if (entry.path().extension() == ".xml")
        {
            EXPECT_TRUE(fs::is_regular_file(script)) << name << " has no script beside it";
            continue;
        }
        if (entry.path().extension() != ".txt")
            continue;
        ++scripts;
        // Quillet works on a copy, so its output lands in the temporary folder and the committed
        // file stays as it is to be compared with.
        fs::copy_file(script, fs::path(temp.Path()) / script.filename(), fs::copy_options::overwrite_existing);
        std::string said;
        EXPECT_TRUE(RunQuillet(temp.Path(), script.filename().string(), said)) << name << ": " << said;
        EXPECT_EQ(ReadText(fs::path(temp.Path()) / xml.filename()), ReadText(xml))
            << xml.filename() << " is not what Quillet makes of " << name << " (convert it again)";
    }
    // At least one script per level, but more are allowed, since the folder may hold dialogs of no
    // manifest level. It also fails when the loop matched nothing.
    EXPECT_GE(scripts, kLevelCount);
}

TEST(LevelContent, JournalPagesAndThumbnailsArePicturesOfTheirShownSize)
{
    for (const Level& level : ShippedLevels())
    {
        const std::vector<std::string> pages = ParseJournalPages(ReadText(Source(JournalFilePath(level.index))));
        EXPECT_FALSE(pages.empty()) << level.title << " has no journal pages";
        for (const std::string& page : pages)
        {
            const auto found = Textures().find(page);
            if (found == Textures().end())
            {
                // The failure is added by hand and the page skipped, because the end iterator must
                // not be dereferenced. The remaining pages are still checked.
                ADD_FAILURE() << level.title << ": the journal page " << page << " is in no texture list";
                continue;
            }
            const ImageSize size = SizeOf(Source(found->second));
            EXPECT_EQ(size.width, 960) << page;
            EXPECT_EQ(size.height, 600) << page;
            EXPECT_EQ(size.channels, 4) << page;
        }
    }
    for (const char* id : LevelThumbnailTextures)
    {
        const auto found = Textures().find(id);
        // Unlike the journal loop, an unlisted thumbnail ends the test here, before the iterator
        // is used.
        ASSERT_NE(found, Textures().end()) << id;
        const ImageSize size = SizeOf(Source(found->second));
        EXPECT_EQ(size.width, 448) << id;
        EXPECT_EQ(size.height, 252) << id;
        EXPECT_EQ(size.channels, 4) << id;
    }
}
