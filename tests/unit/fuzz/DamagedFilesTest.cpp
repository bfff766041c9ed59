// The game's files damaged the ways a player who edits or breaks them would, each read by its own file reader in
// process: emptied, cut in half, random bytes, NUL bytes, one huge line, huge numbers, renamed elements, nested
// very deep, a folder or a named pipe in its place: the files of the start-up and those a level's load reads. Every
// read must end (a pipe must not hold it) and go on with what it has; a folder or a pipe is named. The start-up
// itself, with the window, shaders, images and models, gets the same damages in the e2e test
// test_damaged_startup_files.
#include <gtest/gtest.h>

#include "support/KeptGuide.h"
#include "support/TempDir.h"

#include "engine/AudioMgr.h"
#include "engine/Camera.h"
#include "engine/Model.h"
#include "engine/ParticleMgr.h"
#include "engine/GLUTWindow.h"
#include "engine/ImageIO.h"
#include "engine/LightMgr.h"
#include "engine/ParticleEffect.h"
#include "engine/Skybox.h"
#include "engine/TextureMgr.h"
#include "engine/Utilities.h"
#include "flow/level/LevelManifest.h"
#include "flow/menus/JournalScreen.h"
#include "flow/menus/LevelSelectScreen.h"
#include "flow/story/DialogDatabase.h"
#include "flow/story/ScriptFiles.h"
#include "flow/triggers/TriggerFile.h"
#include "game/RegisterAllMetaClasses.h"
#include "platform/AudioDecoder.h"
#include "world/Baka.h"
#include "world/GameObjMgr.h"
#include "world/RegisterObjectCreators.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>

using namespace ZENDAR;

namespace
{
// Returns the bytes as they are on disk, because binary mode translates no line ends. A file that
// cannot be opened gives an empty string and no error, so a caller that needs content must check
// for it, as the seed check in the first test does.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One row for each kind of file. The first test copies the seed with some damage and hands the
// path of the copy to read, so the seed itself is not written to. A row passes by returning from
// read, and for a folder, a pipe or deep nesting also by what it printed.
struct Reader
{
    const char* name;
    std::string seed; // a good file of its kind
    // Opens the row to the damages that need markup, "renamed elements" and "deep nesting"; with
    // false here Damage refuses both and the test moves on to the next kind.
    bool xml;
    std::function<void(const std::string& path)> read;
};

// Builds the table anew on each call. The readers either work on an object of their own, which
// ends with the call, or use one the whole process shares and then empty or restore it, so that
// damaged content does not reach the next row or another test.
std::vector<Reader> Readers()
{
    const std::string resources = std::string(TOVALINE_SOURCE_DIR) + "/Resources/";
    const std::string fixtures = std::string(TOVALINE_FIXTURES_DIR) + "/";
    return {
        {"the window file", resources + "XML/WinConfig.xml", true,
         [](const std::string& path) { GLUTWindow().LoadConfig(path); }},
        {"the camera file", resources + "XML/CamConfig.xml", true,
         [](const std::string& path) { Camera().LoadConfig(path); }},
        {"the sound list", resources + "XML/AudioFileList.xml", true,
         [](const std::string& path) { AudioMgr().LoadSoundList(path, "no-such-folder/"); }},
        {"the level manifest", fixtures + "reflection/LevelDataManifest.xml", true,
         [](const std::string& path) { LevelManifest().Load(path); }},
        {"a level layout", resources + "XML/Levels/SampleLevel.xml", true,
         [](const std::string& path) {
             const fixture::KeptGuide guide;
             GameObjMgr::Instance().CreateAndInitGameObjects(path);
             // The manager is shared by the process, and a damaged layout may have created some
             // objects before its fault, so they are removed whatever the load returned.
             GameObjMgr::Instance().DeleteAll();
         }},
        {"a light file", resources + "XML/Lights/SampleLights.xml", true,
         [](const std::string& path) {
             LightMgr lights;
             lights.LoadLightsFromFile(path);
             lights.DeleteAllLight();
         }},
        {"a level's script file", resources + "XML/ScriptAI1-1.txt", false,
         [](const std::string& path) {
             ScriptTable table;
             LoadScriptFile(path, table);
         }},
        {"a level's dialog file", resources + "XML/Dialog1-1.xml", true,
         [](const std::string& path) {
             DialogDatabase& dialogs = DialogDatabase::Instance();
             // A full copy of the lines held before, because LoadFile works on the shared database
             // and a damaged file may still add or replace some of them. Assigning the copy back
             // undoes both.
             const std::map<std::string, DialogData> kept = dialogs.m_Dialogs;
             dialogs.LoadFile(path);
             dialogs.m_Dialogs = kept;
         }},
        {"a level's journal pages", resources + "XML/JournalFiles/Journal1-1.txt", false,
         [](const std::string& path) {
             JournalScreen::Instance()->LoadPages(path);
             JournalScreen::Instance()->LoadPages("");
         }},
        {"the effect list", resources + "XML/particleEffects.txt", false,
         [](const std::string& path) {
             std::vector<GRAPHICS::ParticleEffect> effects;
             GRAPHICS::LoadEffectList(path, effects);
         }},
        {"a texture list", resources + "Config/Texture3DFileList.txt", false,
         [](const std::string& path) {
             // The list's reading, without entering its entries in the texture manager of the other tests.
             std::vector<std::string> lines;
             ReadFileLines(path.c_str(), lines);
             TextureMgr::ParseList(lines, path);
         }},
        {"the skybox list", resources + "Config/SkyboxFileList.txt", false,
         [](const std::string& path) {
             LoadSkyboxFileList(path);
             // The map is shared too. Clearing it drops all its entries, including those listed
             // before this call, so no test may count on a sky that an earlier one loaded.
             GetSkyboxMap().clear();
         }},
        {"a TGA image", resources + "Textures/Checker.tga", false,
         [](const std::string& path) {
             unsigned char* pixels = nullptr;
             int width = 0, height = 0, channels = 0;
             // The pixel buffer belongs to the caller once the load succeeds and is released with
             // free, not delete. After a failed load the pointer is not touched.
             if (LoadTGA(path, &pixels, &width, &height, &channels))
                 std::free(pixels);
         }},
        {"a PNG image", resources + "Textures/White.png", false,
         [](const std::string& path) {
             int width = 0, height = 0, channels = 0;
             // Null means the picture was not decoded; otherwise the buffer belongs to this reader
             // and goes back through free. The pointer exists just inside the if, so it cannot be
             // used after a failure.
             if (unsigned char* pixels = DecodeImageFile(path, &width, &height, &channels, 4))
                 std::free(pixels);
         }},
    };
}

std::string Repeat(const std::string& text, size_t count)
{
    // The full length is reserved first, so the 100000 copies of "<a>", 300000 bytes in all, are
    // appended without the string growing step by step.
    std::string out;
    out.reserve(text.size() * count);
    for (size_t i = 0; i < count; ++i)
        out += text;
    return out;
}

// A damaged copy of seed at path; false when the damage does not apply to the kind of file.
bool Damage(const std::string& kind, const std::string& seed, bool xml, const std::string& path, unsigned salt)
{
    // The kinds that change content fill this text and go on to the write at the end. The folder
    // and the pipe put something other than a regular file at the path, so they return from their
    // own branch before the write; opening a pipe for writing would wait for a reader.
    std::string text;
    if (kind == "empty")
        text.clear();
    else if (kind == "cut")
        text = seed.substr(0, seed.size() / 2);
    else if (kind == "random")
    {
        // Seeding from the salt makes a run repeatable with the same C library: the same salt
        // gives the same 4096 bytes, while two rows get different ones.
        std::srand(salt);
        text.resize(4096);
        // Scales rand to 0 to 255 by its high bits. With a RAND_MAX of 2147483647 the divisor is
        // 8388607 + 1 = 8388608, and the largest result is 2147483647 / 8388608 = 255. The + 1 is
        // what keeps 256 from coming out.
        for (char& c : text)
            c = static_cast<char>(std::rand() / (RAND_MAX / 256 + 1));
    }
    else if (kind == "nul")
        text.assign(4096, '\0');
    else if (kind == "huge line")
        text.assign(4000000, 'A');
    else if (kind == "huge numbers")
        text = std::regex_replace(seed, std::regex("[0-9]+"), "99999999999999999999999999");
    else if (kind == "renamed elements" && xml)
        text = std::regex_replace(seed, std::regex("<([A-Za-z_]+)"), "<$1Renamed");
    else if (kind == "deep nesting" && xml)
        text = Repeat("<a>", 100000) + Repeat("</a>", 100000);
    else if (kind == "a folder")
        return mkdir(path.c_str(), 0755) == 0;
    else if (kind == "a named pipe")
        return mkfifo(path.c_str(), 0600) == 0;
    else
        return false;
    // The stream is a temporary that closes at the end of this statement, so the content is
    // flushed to the file before the reader opens it.
    std::ofstream(path, std::ios::binary) << text;
    return true;
}

class DamagedFiles : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. The registrations must come before any read,
    // since the readers of layouts, manifests and dialogs turn the class names and type numbers in
    // the files into objects.
    static void SetUpTestSuite()
    {
        RegisterAllMetaClasses();
        RegisterObjectCreators();
    }
};

// Crosses each reader with each damage that applies to it. There is no time limit in the code: a
// reader that waits on the pipe or loops holds the test itself, so reaching the end is part of the
// result.
TEST_F(DamagedFiles, EveryReaderEndsAndGoesOnWithWhatItHas)
{
    // These words must match the ones Damage compares with, letter for letter. A kind it does not
    // know makes it return false, and the loop then skips that kind without failing.
    const char* const kinds[] = {"empty",        "cut",          "random",           "nul",
                                 "huge line",    "huge numbers", "renamed elements", "deep nesting",
                                 "a folder",     "a named pipe"};
    // Goes up with each call of Damage, also when the damage is refused. With ten kinds and
    // "random" as the third, the first reader gets salt 3 and the second 13, so a kind or row
    // added in front changes the random bytes of those after it.
    unsigned salt = 1;
    for (const Reader& reader : Readers())
    {
        const std::string seed = ReadFile(reader.seed);
        // A missing seed reads as empty. Without this stop, "cut" or "huge numbers" would write
        // empty files and the row would pass without testing its damage.
        ASSERT_FALSE(seed.empty()) << reader.seed;
        for (const char* kind : kinds)
        {
            // A folder for each damage, so that mkdir and mkfifo find the name free and no reader
            // sees the file of the kind before.
            TempDir dir;
            // Keeps the seed's extension, for readers that go by it: "ScriptAI1-1.txt" becomes
            // "damaged.txt". A seed path needs a dot, because rfind would otherwise give npos and
            // substr would throw.
            const std::string path = dir.Path("damaged" + reader.seed.substr(reader.seed.rfind('.')));
            if (!Damage(kind, seed, reader.xml, path, salt++))
                continue;
            SCOPED_TRACE(std::string(reader.name) + ", " + kind);
            // Both streams are captured, since a reader may report on either. Google Test allows
            // one capture of a stream at a time, so both must be fetched before the next round
            // starts its own.
            testing::internal::CaptureStdout();
            testing::internal::CaptureStderr();
            reader.read(path);
            const std::string log = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
            // What a refusal must say; the other damages are read as far as they go.
            const std::string said = std::string(kind) == "a folder"       ? path + "\" is a folder"
                                     : std::string(kind) == "a named pipe" ? path + "\" is a named pipe"
                                     : std::string(kind) == "deep nesting" ? path + "\" nests its elements"
                                                                           : std::string();
            // For the damages with no set words, said is empty, and find gives 0 for an empty
            // string, so the check passes with any log. The first 2000 characters are enough to
            // explain a failure without printing a whole huge line.
            EXPECT_NE(log.find(said), std::string::npos) << said << "\n" << log.substr(0, 2000);
        }
    }
}

// ---- What each fault is called, and what the game does next ------------------------------------------------------

// A layout object with every attribute its class reads in common; extra adds more.
std::string LayoutObject(const std::string& element, const std::string& className, const std::string& id,
                         const std::string& extra = "", const std::string& texture = "TEX_WHITE")
{
    return "<" + element + " ClassName=\"" + className + "\" GO_ID=\"" + id + "\" Model_ID=\"MODEL_CUBE\" Tex_ID=\"" +
           texture +
           "\" IsAlive=\"1\" AlphaVal=\"1\" ScaleVecX=\"1\" ScaleVecY=\"1\" ScaleVecZ=\"1\" RotVecX=\"0\" "
           "RotVecY=\"0\" RotVecZ=\"0\" Grav_On=\"0\" PosX=\"0\" PosY=\"0\" PosZ=\"0\" VelX=\"0\" VelY=\"0\" "
           "VelZ=\"0\" " +
           extra + "/>\n";
}

const std::string kPlayer = LayoutObject("Player", "Player", "Player", "ActiveAbilities=\"0\"");

// The element's name and its LightID are both PointLight_n, so different numbers give different
// lights. The type is text, so that a row can ask for a kind that does not exist, such as "7".
std::string PointLightElement(int n, const std::string& type = "0")
{
    const std::string id = "PointLight_" + std::to_string(n);
    return "<" + id + " LightType=\"" + type + "\" LightID=\"" + id +
           "\" LightColorX=\"1\" LightColorY=\"1\" LightColorZ=\"1\" SpecularX=\"0\" SpecularY=\"0\" SpecularZ=\"0\" "
           "DiffuseX=\"1\" DiffuseY=\"1\" DiffuseZ=\"1\" SpecularPower=\"8\" PosX=\"0\" PosY=\"1\" PosZ=\"0\"/>\n";
}

const std::string kAmbient = "<Global_Ambient AmbientX=\"0.1\" AmbientY=\"0.1\" AmbientZ=\"0.1\"/>\n";

// One dialog line as Quillet writes it, with its values as text.
std::string DialogFile(const std::string& area, const std::string& time, const std::string& font,
                       const std::string& delay = "0")
{
    // Writes one value as three lines: the outer element with name and type, the inner one with
    // the value, and the end tag. The value is put in unescaped, so it must hold no quote or
    // markup character.
    const auto variable = [](const char* name, const char* type, const std::string& value) {
        return std::string("<VARIABLE NAME=\"") + name + "\" TYPEID=\"" + type + "\">\n<VARIABLE VALUE=\"" + value +
               "\" />\n</VARIABLE>\n";
    };
    return "<DialogConfig>\n<PAIR>\n<VARIABLE NAME=\"KEY\">\n<VARIABLE VALUE=\"L_DAMAGED\" />\n</VARIABLE>\n"
           "<VARIABLE NAME=\"VALUE\">\n<CLASS TYPE=\"DialogData\" TYPEID=\"-484578728\" BASETYPEID=\"0\" "
           "BYTESIZE=\"72\">\n<OBJECT NAME=\"object_name_here\">\n" +
           variable("text", "1882979794", "Hello") + variable("nextDialogTextKey", "1882979794", "") +
           variable("targetTextAreaID", "794885993", area) + variable("displayTime", "-404943573", time) +
           variable("displayDelay", "-404943573", delay) + variable("fontTextureID", "794885993", font) +
           "</OBJECT>\n</CLASS>\n</VARIABLE>\n</PAIR>\n</DialogConfig>\n";
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, as an empty one is found at
    // every place and the loop would not end. A text without a match comes back unchanged.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Looks an object up by its GO_ID and gives null when the layout made none. The object stays the
// manager's, so the checks that use this come before DeleteAll.
const GameObjInst* LoadedObject(const std::string& id)
{
    const auto& objects = GameObjMgr::Instance().m_AllObjects;
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second;
}

// One damaged file with what must be said and done about it. The file, damage and next texts go
// into the trace of a failure and are not compared with anything; said and readAndCheck are what
// decide.
struct Fault
{
    const char* file;   // what kind of file
    const char* damage; // what is wrong with it
    const char* name;   // its name in the test's folder
    std::string text;   // what it holds; no file at all when exists is false
    bool exists;
    // Each piece is searched for by itself, in any order, which lets a row leave out the path
    // between "Unable to load XML file. " and ": no such file". An empty list also drops the check
    // that the log names the path.
    std::vector<std::string> said; // what the log must say besides the file's path
    const char* next;              // what the game does next
    // Reads the file at path as the game does and checks what the game does next.
    std::function<void(const std::string& path)> readAndCheck;
};

// The rows share a few small factories that take the expected result and return the check. A row
// with a check of its own writes it in place.
std::vector<Fault> Faults()
{
    const std::string resources = std::string(TOVALINE_SOURCE_DIR) + "/Resources/";
    const std::string floor = LayoutObject("Floor", "Environment", "Floor");
    const auto layout = [](bool loads) {
        // Captures by copy, here and in the other factories, because the returned check runs after
        // the factory's parameters are gone, and after Faults itself has returned.
        return [loads](const std::string& path) {
            EXPECT_EQ(GameObjMgr::Instance().CreateAndInitGameObjects(path), loads);
            GameObjMgr::Instance().DeleteAll();
        };
    };
    const auto lights = [](size_t points) {
        return [points](const std::string& path) {
            LightMgr mgr;
            mgr.LoadLightsFromFile(path);
            // Counts what the manager holds after the load, not what would light the level, so the
            // row with 17 lights expects all 17.
            EXPECT_EQ(mgr.m_PointLights.size(), points);
            mgr.DeleteAllLight();
        };
    };
    const auto window = [](const std::string& fault) {
        return [fault](const std::string& path) {
            GLUTWindow win;
            EXPECT_FALSE(win.LoadConfig(path));
            // Compared whole, path included. This text goes to the error box, so the rows that
            // expect a refused window file leave their list of log words empty and are judged
            // here.
            EXPECT_EQ(win.m_ConfigFault, path + ": " + fault) << "what the error box says";
        };
    };
    const auto dialog = [](unsigned area, float time, unsigned font, float delay = 0.0f) {
        return [=](const std::string& path) {
            DialogDatabase& dialogs = DialogDatabase::Instance();
            const std::map<std::string, DialogData> kept = dialogs.m_Dialogs;
            EXPECT_TRUE(dialogs.LoadFile(path));
            // The file's one line has this key. It is looked up before the old map is put back,
            // since the assignment replaces the lines the pointer leads into.
            const DialogData* line = dialogs.Find("L_DAMAGED");
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->targetTextAreaID, area);
            EXPECT_EQ(line->displayTime, time);
            EXPECT_EQ(line->fontTextureID, font);
            EXPECT_EQ(line->displayDelay, delay);
            dialogs.m_Dialogs = kept;
        };
    };
    const auto aiScript = [](size_t actions) {
        return [actions](const std::string& path) {
            // A reference to the shared table, because BuildAIScript is given just the name of a
            // script and no table. Loading comes first, as the check and the build both work on
            // what was loaded.
            ScriptTable& table = AIScriptTable();
            LoadScriptFile(path, table);
            CheckScriptTable(table, ScriptKind::AI);
            Baka& baka = Baka::Instance();
            // Baka is shared, so actions left from earlier would be counted as the script's. They
            // are cleared before the build for the count and again after it for the next user.
            baka.ClearActions();
            BuildAIScript(&baka, "S");
            // In the row with six lines under "Script: S", "Idle: 1" and "Idle: 2" are whole and
            // the four others are skipped, which makes 2. The rows that hold no script named S
            // expect 0.
            EXPECT_EQ(baka.m_ActionQueue.Size(), actions) << "the good lines build, the bad ones are skipped";
            baka.ClearActions();
            LoadScriptFile("", table);
        };
    };
    const std::string lightsFile = kAmbient + PointLightElement(0);
    const std::string manifest = ReadFile(std::string(TOVALINE_FIXTURES_DIR) + "/reflection/LevelDataManifest.xml");
    // The row for a sound takes the first half of this file, which keeps the header at the start.
    // The header then promises more data than follows.
    const std::string bell = ReadFile(resources + "Audio/sfx_bell.wav");

    return {
        // Files that do not load: the game's words, the file, and whether it is missing, empty, cut short or no XML.
        {"a level layout", "missing", "Level.xml", "", false,
         {"Unable to load XML file. ", ": no such file"}, "the level starts empty", layout(false)},
        {"a level layout", "empty", "Level.xml", "", true,
         {"Unable to load XML file. ", ": the file is empty"}, "the level starts empty", layout(false)},
        {"a level layout", "cut short", "Level.xml", floor + floor.substr(0, floor.size() / 2), true,
         {"Unable to load XML file. ", ": line 2: the file ends inside this element (cut short)"},
         "the level starts empty", layout(false)},
        {"a level layout", "not XML", "Level.xml", "PK\x03\x04 a zip archive", true,
         {"Unable to load XML file. ", ": not XML"}, "the level starts empty", layout(false)},
        {"a level layout", "an element closed by another's tag", "Level.xml", "<a>\n<b></a>\n", true,
         {"Unable to load XML file. ", ": line 2: an element closed by the end tag of another (in <b>)"},
         "the level starts empty", layout(false)},
        {"the sound list", "not XML", "AudioFileList.xml", "Audio_ID=SFX_BELL", true,
         {"Unable to load XML file. ", ": not XML"}, "the game has no sounds",
         [](const std::string& path) { EXPECT_FALSE(AudioMgr().LoadSoundList(path, "no-such-folder/")); }},
        {"a light file", "cut short", "Lights.xml", lightsFile.substr(0, lightsFile.size() - 20), true,
         {"LightMgr: Unable to load XML file. ", ": line 2: the file ends inside this element (cut short)"},
         "the level has no lights", lights(0)},
        {"a light file", "missing", "Lights.xml", "", false, {"LightMgr: Unable to load XML file. ", ": no such file"},
         "the level has no lights", lights(0)},
        {"the window file", "not XML", "WinConfig.xml", "width 800", true, {}, "the error box names it; no window",
         window("not XML")},
        {"the window file", "no WindowNode", "WinConfig.xml", "<Window WinWidth=\"800\"/>", true, {},
         "the error box names it; no window", window("no WindowNode element")},
        // Values taken without a word before: reported, then the default.
        {"the window file", "a width of 1e40", "WinConfig.xml",
         "<WindowNode WinTitle=\"T\" WinPosX=\"0\" WinPosY=\"0\" WinWidth=\"1e40\" WinHeight=\"600\" "
         "ScreenMode=\"0\"/>",
         true, {" line 1: <WindowNode> WinWidth=\"1e40\" is not a whole number", "WinWidth 0 cannot size a window"},
         "the window keeps its default width",
         [](const std::string& path) {
             GLUTWindow win;
             ASSERT_TRUE(win.LoadConfig(path));
             // 1e40 is refused as a whole number and the width is seen as 0, which cannot size a
             // window, so the default takes its place. Both steps must be in the log. The height
             // of 600 shows that one bad value leaves the others alone.
             EXPECT_EQ(win.m_WinWidth, GLUTWindow::kReferenceWidth);
             EXPECT_EQ(win.m_WinHeight, 600);
         }},
        {"a level layout", "an unknown ClassName", "Level.xml",
         kPlayer + LayoutObject("Floor", "Enviroment", "Floor") + LayoutObject("Crate", "Environment", "Crate"), true,
         {" line 2: <Floor> has the ClassName \"Enviroment\", which is no class of a level object; the object is "
          "skipped"},
         "the other objects load",
         [](const std::string& path) {
             EXPECT_TRUE(GameObjMgr::Instance().CreateAndInitGameObjects(path));
             EXPECT_EQ(LoadedObject("Floor"), nullptr);
             EXPECT_NE(LoadedObject("Crate"), nullptr);
             GameObjMgr::Instance().DeleteAll();
         }},
        {"a level layout", "no Player", "Level.xml", floor, true, {}, "the level is refused (a scenario test plays it)",
         [](const std::string& path) {
             GameObjMgr& objects = GameObjMgr::Instance();
             EXPECT_TRUE(objects.CreateAndInitGameObjects(path));
             // The load still returns true, because the file itself could be read. The missing
             // player is told by this flag alone, so a caller must look at both.
             EXPECT_TRUE(objects.m_LayoutLacksPlayer);
             objects.DeleteAll();
         }},
        {"a level layout", "invalid UTF-8 in an element name", "Level.xml",
         kPlayer + LayoutObject("Fl\xFF\xFEor", "Environment", "Floor"), true,
         {" line 2: the element name is not UTF-8 text; the object is read all the same"}, "the object loads",
         [](const std::string& path) {
             EXPECT_TRUE(GameObjMgr::Instance().CreateAndInitGameObjects(path));
             // Found by its GO_ID, which is intact; the damaged bytes are in the element's name.
             EXPECT_NE(LoadedObject("Floor"), nullptr);
             // The row before needed this flag to be true on the same shared manager, so false
             // here also shows that it does not carry over from one layout to the next.
             EXPECT_FALSE(GameObjMgr::Instance().m_LayoutLacksPlayer);
             GameObjMgr::Instance().DeleteAll();
         }},
        {"a level layout", "a texture no list holds", "Level.xml",
         kPlayer + LayoutObject("Floor", "Environment", "Floor", "", "TEX_NOT_IN_THE_DAMAGED_TABLE"), true,
         {"Not in demand list: \"TEX_NOT_IN_THE_DAMAGED_TABLE\" (asked for by ", " line 2, object \"Floor\")"},
         "the object loads without a texture", layout(true)},
        {"a light file", "an unknown LightType", "Lights.xml",
         kAmbient + PointLightElement(0, "7") + PointLightElement(1), true,
         {" line 2: <PointLight_0> has the LightType 7, which is no kind of light (0 point, 1 spot, 2 directional); it "
          "is skipped."},
         "the other lights load", lights(1)},
        {"a light file", "17 point lights", "Lights.xml",
         [] {
             std::string text = kAmbient;
             // Numbers 0 to 16, one light more than the 16 named in the warning, the smallest
             // count that must bring it.
             for (int i = 0; i < 17; ++i)
                 text += PointLightElement(i);
             return text;
         }(),
         true, {" gives the level 17 point lights, more than the 16 the shader holds; the first 16 light it"},
         "all 17 stay for the editor to save", lights(17)},
        {"the level manifest", "an unknown ActiveLevel and a wrong TYPEID", "LevelDataManifest.xml",
         ReplaceAll(ReplaceAll(manifest, "ActiveLevel=\"1-2 Rising Water\"", "ActiveLevel=\"9-9 NOWHERE\""),
                    "TYPEID=\"-109328090\"", "TYPEID=\"12345\""),
         true,
         {": ActiveLevel=\"9-9 NOWHERE\" names no level of the manifest; no level is active.",
          ": the record's TYPEID 12345 is not LevelData's (-109328090); it is read as a LevelData."},
         "its levels load",
         [](const std::string& path) {
             LevelManifest levels;
             EXPECT_TRUE(levels.Load(path));
             // A name that matches no level leaves the pointer null rather than on some other
             // level, so users of it must allow for null.
             EXPECT_EQ(levels.m_ActiveLevel, nullptr);
             EXPECT_NE(levels.Find("TEST LEVEL"), nullptr);
         }},
        {"the level manifest", "facing angles of nan and -inf", "LevelDataManifest.xml",
         ReplaceAll(ReplaceAll(manifest, "\"1.570796\"", "\"nan\""), "\"-3.141593\"", "\"-inf\""), true,
         {"Reflection: attribute VALUE on line 49 of ",
          " holds \"nan\", which is not a usable number; the value is kept.",
          "Reflection: attribute VALUE on line 101 of ", " holds \"-inf\", which is not a usable number"},
         "the levels face the default way",
         [](const std::string& path) {
             LevelManifest levels;
             EXPECT_TRUE(levels.Load(path));
             // The two lookups are checked first because the lines below go through the pointers;
             // a level that did not load then fails the row instead of crashing the run.
             ASSERT_NE(levels.Find("1-2 Rising Water"), nullptr);
             ASSERT_NE(levels.Find("1-1 First Light"), nullptr);
             // Neither nan nor -inf is stored. The value kept is the 0 the record had before the
             // attribute was read.
             EXPECT_EQ(levels.Find("1-2 Rising Water")->facingAngle, 0.0f);
             EXPECT_EQ(levels.Find("1-1 First Light")->facingAngle, 0.0f);
         }},
        {"a level's dialog file", "no such font, area or time", "Dialog.xml", DialogFile("5", "-1", "7"), true,
         {"dialog line \"L_DAMAGED\": fontTextureID 7 is no font (0 plain, 1 Zyla's, 2 Mary's); the plain font is used",
          "dialog line \"L_DAMAGED\": targetTextAreaID 5 is no text area (1 or 2); the line is shown on none",
          "dialog line \"L_DAMAGED\": displayTime -1.000000 is not a time from 0 to a day; 4.000000 seconds are used"},
         "the line plays with the defaults", dialog(0, 4.0f, 0)},
        {"a level's dialog file", "a display time above a day", "Dialog.xml", DialogFile("1", "100000", "1"), true,
         {"displayTime 100000.000000 is not a time from 0 to a day"}, "the line shows for 4 seconds",
         dialog(1, 4.0f, 1)},
        {"a level's dialog file", "a display time of nan", "Dialog.xml", DialogFile("2", "nan", "2"), true,
         {"displayTime nan is not a time from 0 to a day; 4.000000 seconds are used"}, "the line shows for 4 seconds",
         dialog(2, 4.0f, 2)},
        {"a level's dialog file", "a delay below 0", "Dialog.xml", DialogFile("1", "3", "1", "-5"), true,
         {"dialog line \"L_DAMAGED\": displayDelay -5.000000 is not a time from 0 to a day; 0.000000 seconds are used"},
         "the line shows at once", dialog(1, 3.0f, 1, 0.0f)},
        {"a level's dialog file", "a font of nan", "Dialog.xml", DialogFile("2", "3", "nan"), true,
         {"Reflection: attribute VALUE on line 25 of ",
          " holds \"nan\", which is not a usable number; the value is kept."},
         "the line has the plain font", dialog(2, 3.0f, 0)},
        {"a level's AI script file", "an unknown command and lines too short", "ScriptAI.txt",
         "Script: S\nIdle: 1\nBogus: 2\nMove: 1,2,3\nIdle:\nDialog: A | 1 | 2\nIdle: 2\n", true,
         {":3: script \"S\", no command of this file, the line is skipped: Bogus: 2",
          ":4: script \"S\", Move: needs two points (6 numbers), the line is skipped: Move: 1,2,3",
          ":5: script \"S\", Idle: needs a number of seconds, the line is skipped: Idle:",
          ":6: script \"S\", Dialog: needs a key, or a key and a delay (Dialog: KEY | 2), the line is skipped"},
         "the two good lines build", aiScript(2)},
        {"a level's AI script file", "empty", "ScriptAI.txt", "", true,
         {": the file is empty; it holds no script"}, "the level has no AI scripts", aiScript(0)},
        {"a level's AI script file", "random bytes", "ScriptAI.txt", "\x8f\x12\xff\n\x01\x02zz\n\xc3", true,
         {": no line opens a script (\"Script: <name>\"); it holds no script"}, "the level has no AI scripts",
         aiScript(0)},
        {"a level's camera script file", "an unknown command and a short line", "ScriptCam.txt",
         "Script: C\nIdle: 1\nZoom: 3\nMoveLookPosition: 1,2,3|4,5,6\n", true,
         {":3: script \"C\", no command of this file, the line is skipped: Zoom: 3",
          ":4: script \"C\", MoveLookPosition: needs four or eight points and a time"},
         "the good line stays",
         [](const std::string& path) {
             // A table of its own, unlike the AI rows, since nothing is built here and the table
             // can be checked directly.
             ScriptTable table;
             LoadScriptFile(path, table);
             CheckScriptTable(table, ScriptKind::Camera);
             ASSERT_NE(table.Find("C"), nullptr);
             // The "Script: C" line opens the script and is not counted; Idle, Zoom and
             // MoveLookPosition are, which makes 3.
             EXPECT_EQ(table.Find("C")->lines.size(), 3u) << "every line is kept; the builder skips the bad ones";
         }},
        {"the skybox list", "a missing picture", "SkyboxFileList.txt", "SKY_DAMAGED_TABLE missing_right.png\n", true,
         {" line 1: sky \"SKY_DAMAGED_TABLE\" names the picture \"missing_right.png\", which cannot be read"},
         "the sky is listed; its faces show grey",
         [](const std::string& path) {
             LoadSkyboxFileList(path);
             // The entry stays in the list with the picture's name as written, although the
             // picture cannot be read. A sky that is listed is therefore no proof that its picture
             // exists.
             EXPECT_EQ(GetSkyboxFaces("SKY_DAMAGED_TABLE"), "missing_right.png");
             EXPECT_EQ(DescribeSky("SKY_DAMAGED_TABLE"), "sky \"SKY_DAMAGED_TABLE\" of " + path + " line 1");
             GetSkyboxMap().clear();
         }},
        {"the effect list", "a texture no list holds", "particleEffects.txt",
         [&resources] {
             // The first effect's last value line is its texture.
             std::string text = ReadFile(resources + "XML/particleEffects.txt");
             const size_t end = text.find("\n</Effect>");
             // Searching back from end - 1 passes over the line break at end itself and finds the
             // one before the last value line. In "a\nTEX\n</Effect>" end is 5, the break found is
             // at 1 and start is 2, so the three characters of TEX are replaced and both breaks
             // stay.
             const size_t start = text.rfind('\n', end - 1) + 1;
             return text.replace(start, end - start, "TEX_EFFECT_NOT_IN_THE_DAMAGED_TABLE");
         }(),
         true,
         {"Not in demand list: \"TEX_EFFECT_NOT_IN_THE_DAMAGED_TABLE\" (asked for by effect \"ExplodeDilate\" of "},
         "the effect keeps the default particle texture",
         [](const std::string& path) {
             ParticleMgr& particles = *ParticleMgr::GetInstance();
             // The effects and the path of their list are kept and restored as a pair, because
             // LoadEffects works on the shared manager and the log names an effect together with
             // the list it came from.
             const std::vector<GRAPHICS::ParticleEffect> kept = particles.m_effects;
             const std::string keptPath = particles.m_effectListPath;
             ASSERT_TRUE(particles.LoadEffects(path));
             // Null stands for an effect without a texture of its own. The effect must still be
             // found by name, so an unknown texture does not cost the effect.
             EXPECT_EQ(particles.EffectTexture(*particles.FindEffect("ExplodeDilate")), nullptr);
             particles.m_effects = kept;
             particles.m_effectListPath = keptPath;
         }},
        {"a model", "faces past its vertices", "Cut.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nf 1 2 9\n", true,
         {"Model: Unable to load ", "! (OBJ: vertex index out of range)"}, "the model draws nothing",
         [](const std::string& path) { EXPECT_FALSE(Model(path).m_Loaded); }},
        {"a sound", "cut short", "Cut.wav", bell.substr(0, bell.size() / 2), true,
         {"\" is shorter than its header says (cut short?); the "}, "what it holds plays",
         [](const std::string& path) {
             PLATFORM::DecodedSound sound;
             // A length that does not fit the header is reported but is no failure: the result is
             // Ok, and the frame count above 0 shows that the half that is there was decoded.
             EXPECT_EQ(PLATFORM::DecodeSoundFile(path, false, sound), PLATFORM::DecodeResult::Ok);
             EXPECT_GT(sound.frames, 0u);
         }},
        {"a level's trigger file", "empty", "Level1-1.txt", "", true,
         {": the file is empty; the level has no triggers"},
         "the level has no triggers", [](const std::string& path) { EXPECT_TRUE(LoadTriggerFile(path)); }},
    };
}

// The save file's rows give its text to their check: the file lives in a HOME of the test's own.
struct SaveFault
{
    const char* damage;
    const char* text;
    // Must follow the path of the save file and ": " directly, which is stricter than the pieces
    // of a Fault, found anywhere in the log.
    const char* said;
    unsigned count; // what the level select then opens
};

// Runs the two tables one after the other. The files of the first are passed by path; the save
// file is found by the level select itself, so its rows need a home folder in place before the
// load.
TEST_F(DamagedFiles, EachFaultIsReportedWithItsFileAndTheGameGoesOnAsItSays)
{
    for (const Fault& fault : Faults())
    {
        SCOPED_TRACE(std::string(fault.file) + ", " + fault.damage + ": " + fault.next);
        TempDir dir;
        // For a row whose file is missing just the path is made up and nothing is written, so the
        // reader meets a name that does not exist in a folder that does.
        const std::string path = fault.exists ? dir.Write(fault.name, fault.text) : dir.Path(fault.name);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        fault.readAndCheck(path);
        const std::string log = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        // Rows without words have their result checked inside readAndCheck, and their log need not
        // name the file.
        if (!fault.said.empty())
        {
            EXPECT_NE(log.find(path), std::string::npos) << "the file is named\n" << log.substr(0, 3000);
        }
        for (const std::string& words : fault.said)
            EXPECT_NE(log.find(words), std::string::npos) << words << "\n" << log.substr(0, 3000);
    }

    // The expected counts all lie within 1 to 16. "0x10" would be 16 if read as hexadecimal, so
    // the 1 expected for it shows that it is not, and of the two numbers on separate lines the
    // last one wins.
    const SaveFault saves[] = {
        {"a count with an exponent", "1e40", "\"1e40\" is not a count of levels in digits; read as 16", 16},
        {"a decimal count", "2.5", "\"2.5\" is not a count of levels in digits; read as 2", 2},
        {"a hexadecimal count", "0x10", "\"0x10\" is not a count of levels in digits; read as 1", 1},
        {"two numbers", "3\n7", "holds 2 numbers instead of one; the last, 7, counts", 7},
        {"a count past the levels", "250", "\"250\" is outside 1 to 16 unlocked levels; read as 16", 16},
    };
    for (const SaveFault& save : saves)
    {
        SCOPED_TRACE(std::string("the save file, ") + save.damage);
        TempHome home;
        home.WriteSave(save.text);
        LevelSelectScreen* screen = LevelSelectScreen::Instance();
        // Starts each row from 1 on the shared screen, so a count left by the row before cannot
        // pass for this one. The hexadecimal row expects 1 as well, so there the log is what shows
        // that the file was read.
        screen->m_unlockedCount = 1;
        testing::internal::CaptureStdout();
        screen->LoadUnlockedCount();
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(screen->m_unlockedCount, save.count) << "the levels on offer";
        EXPECT_NE(log.find(home.SaveFile() + ": " + save.said), std::string::npos) << log;
        // Compares the bytes after the load: a count that was corrected in memory must not be
        // written back over the player's file.
        EXPECT_EQ(ReadFile(home.SaveFile()), save.text) << "reading never rewrites the save";
        screen->m_unlockedCount = 1;
        // The home folder belongs to this row, so the shared screen must not go on with a save
        // folder from it; the count goes back to 1 for the same reason.
        screen->m_saveDir.clear();
    }
}
} // namespace
