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
#include "engine/GLUTWindow.h"
#include "engine/ImageIO.h"
#include "engine/LightMgr.h"
#include "engine/ParticleEffect.h"
#include "engine/Skybox.h"
#include "engine/TextureMgr.h"
#include "engine/Utilities.h"
#include "flow/level/LevelManifest.h"
#include "flow/menus/JournalScreen.h"
#include "flow/story/DialogDatabase.h"
#include "flow/story/ScriptFiles.h"
#include "game/RegisterAllMetaClasses.h"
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
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Reader
{
    const char* name;
    std::string seed; // a good file of its kind
    bool xml;
    std::function<void(const std::string& path)> read;
};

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
             GetSkyboxMap().clear();
         }},
        {"a TGA image", resources + "Textures/Checker.tga", false,
         [](const std::string& path) {
             unsigned char* pixels = nullptr;
             int width = 0, height = 0, channels = 0;
             if (LoadTGA(path, &pixels, &width, &height, &channels))
                 std::free(pixels);
         }},
        {"a PNG image", resources + "Textures/White.png", false,
         [](const std::string& path) {
             int width = 0, height = 0, channels = 0;
             if (unsigned char* pixels = DecodeImageFile(path, &width, &height, &channels, 4))
                 std::free(pixels);
         }},
    };
}

std::string Repeat(const std::string& text, size_t count)
{
    std::string out;
    out.reserve(text.size() * count);
    for (size_t i = 0; i < count; ++i)
        out += text;
    return out;
}

// A damaged copy of seed at path; false when the damage does not apply to the kind of file.
bool Damage(const std::string& kind, const std::string& seed, bool xml, const std::string& path, unsigned salt)
{
    std::string text;
    if (kind == "empty")
        text.clear();
    else if (kind == "cut")
        text = seed.substr(0, seed.size() / 2);
    else if (kind == "random")
    {
        std::srand(salt);
        text.resize(4096);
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
    std::ofstream(path, std::ios::binary) << text;
    return true;
}

class DamagedFiles : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        RegisterAllMetaClasses();
        RegisterObjectCreators();
    }
};

TEST_F(DamagedFiles, EveryReaderEndsAndGoesOnWithWhatItHas)
{
    const char* const kinds[] = {"empty",        "cut",          "random",           "nul",
                                 "huge line",    "huge numbers", "renamed elements", "deep nesting",
                                 "a folder",     "a named pipe"};
    unsigned salt = 1;
    for (const Reader& reader : Readers())
    {
        const std::string seed = ReadFile(reader.seed);
        ASSERT_FALSE(seed.empty()) << reader.seed;
        for (const char* kind : kinds)
        {
            TempDir dir;
            const std::string path = dir.Path("damaged" + reader.seed.substr(reader.seed.rfind('.')));
            if (!Damage(kind, seed, reader.xml, path, salt++))
                continue;
            SCOPED_TRACE(std::string(reader.name) + ", " + kind);
            testing::internal::CaptureStdout();
            testing::internal::CaptureStderr();
            reader.read(path);
            const std::string log = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
            // What a refusal must say; the other damages are read as far as they go.
            const std::string said = std::string(kind) == "a folder"       ? path + "\" is a folder"
                                     : std::string(kind) == "a named pipe" ? path + "\" is a named pipe"
                                     : std::string(kind) == "deep nesting" ? path + "\" nests its elements"
                                                                           : std::string();
            EXPECT_NE(log.find(said), std::string::npos) << said << "\n" << log.substr(0, 2000);
        }
    }
}
} // namespace
