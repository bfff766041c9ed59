// Seeded mutations of the game's own files, fed to the in-memory entry point of every reader of designer data:
// whatever a damaged disk or a careless edit hands a reader, it ends (no crash, no hang: the ASan tree runs this
// too), and what it keeps is something the rest of the game can use.
//
// To fuzz another reader, add one row to Readers() below: its name, the files its seeds come from, and a function
// that reads one input in memory and checks what must hold for any input, for instance
//     {"trigger files", {Fixture("triggers/EveryLine.txt")}, [](const std::string& text) { ParseTriggerText(text, "t.txt"); }},
// (the trigger, script and dialog readers have fuzz tests of their own, with checks of their own).
#include <gtest/gtest.h>

#include "support/FuzzMutator.h"
#include "support/KeptGuide.h"
#include "support/TGAFixture.h"

#include "engine/AudioMgr.h"
#include "engine/Camera.h"
#include "engine/GLUTWindow.h"
#include "engine/ImageIO.h"
#include "engine/LightMgr.h"
#include "engine/ParticleEffect.h"
#include "engine/ShaderProgram.h"
#include "engine/Skybox.h"
#include "engine/TextureMgr.h"
#include "engine/Utilities.h"
#include "flow/level/LevelManifest.h"
#include "flow/story/DialogData.h"
#include "game/RegisterAllMetaClasses.h"
#include "platform/XmlFile.h"
#include "reflection/MetaMap.h"
#include "world/GameObjInst.h"
#include "world/GameObjMgr.h"
#include "world/PHYComponent.h"
#include "world/RegisterObjectCreators.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

using namespace ZENDAR;

namespace
{
constexpr int kCases = 3000;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Fixture(const std::string& name)
{
    return std::string(TOVALINE_FIXTURES_DIR) + "/" + name;
}

std::string Shipped(const std::string& name)
{
    return std::string(TOVALINE_SOURCE_DIR) + "/Resources/" + name;
}

bool Finite(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Reads one input and checks it through gtest's assertions (`at` names the case in their messages); true when the
// reader took something from it, so a harness whose inputs all bounce off the first check is noticed.
using Check = std::function<bool(const std::string& input, const std::string& at)>;

struct FuzzedReader
{
    const char* name;
    std::vector<std::string> seedFiles;
    Check read;
    std::vector<std::string> extraSeeds = {}; // made in code, beside the files
};

std::string RunLengthTGA()
{
    // Two packets: a run of three red pixels and two raw pixels, 5 x 1, 24 bits.
    fixture::Bytes file = fixture::TGAHeader(10, 5, 1, 24);
    for (uint8_t b : {uint8_t(0x82), uint8_t(0), uint8_t(0), uint8_t(255), uint8_t(0x01), uint8_t(1), uint8_t(2),
                      uint8_t(3), uint8_t(4), uint8_t(5), uint8_t(6)})
        file.push_back(b);
    return std::string(file.begin(), file.end());
}

std::string RawTGA()
{
    const fixture::Bytes file = fixture::UncompressedTGA(2, 2, 4, fixture::Bytes(16, 200));
    return std::string(file.begin(), file.end());
}

const std::vector<FuzzedReader>& Readers()
{
    static const std::vector<FuzzedReader> readers = {
        {"TGA images",
         {Shipped("Textures/Checker.tga")},
         [](const std::string& bytes, const std::string& at) {
             unsigned char* pixels = nullptr;
             int width = 0, height = 0, channels = 0;
             if (!LoadTGAFromMemory(bytes, &pixels, &width, &height, &channels))
             {
                 EXPECT_EQ(pixels, nullptr) << at;
                 return false;
             }
             EXPECT_NE(pixels, nullptr) << at;
             EXPECT_TRUE(width > 0 && width <= kMaxTGASide && height > 0 && height <= kMaxTGASide) << at;
             EXPECT_TRUE(channels == 3 || channels == 4) << at;
             std::free(pixels);
             return true;
         },
         {RunLengthTGA(), RawTGA()}},
        {"texture lists",
         {Shipped("Config/StartupTextureFileList.txt"), Shipped("Config/Texture2DFileList1.txt"),
          Shipped("Config/TextureParticleList.txt")},
         [](const std::string& text, const std::string& at) {
             const std::vector<std::string> lines = SplitLines(text);
             EXPECT_EQ(TextureMgr::ParseList(lines, "list.txt").size(), lines.size()) << at;
             return !lines.empty();
         }},
        {"model, shader and skybox lists",
         {Shipped("Config/ModelFileList_Primitives.txt"), Shipped("Config/ShaderFileList.txt"),
          Shipped("Config/SkyboxFileList.txt")},
         [](const std::string& text, const std::string& at) {
             const std::vector<std::string> lines = SplitLines(text);
             for (const std::string& line : lines)
             {
                 const ListLine split = SplitListLine(line);
                 EXPECT_EQ(split.identifier.size() + (split.hasRest ? 1 + split.rest.size() : 0), line.size()) << at;
                 ShaderStageOfFile(line);
                 EXPECT_EQ(SplitFaceList(split.rest).size(), 6u) << at;
             }
             ReadSkyboxFileList(lines);
             GetSkyboxMap().clear();
             return !lines.empty();
         }},
        {"the window file",
         {Shipped("XML/WinConfig.xml")},
         [](const std::string& text, const std::string& at) {
             GLUTWindow window;
             if (!window.ParseConfig(text, "WinConfig.xml"))
                 return false;
             EXPECT_TRUE(window.m_WinWidth > 0 && window.m_WinHeight > 0) << at;
             return true;
         }},
        {"the camera file",
         {Shipped("XML/CamConfig.xml")},
         [](const std::string& text, const std::string& at) {
             Camera camera;
             if (!camera.ParseConfig(text, "CamConfig.xml"))
                 return false;
             const CameraConfig& c = camera.m_Config;
             EXPECT_TRUE(c.fovX > 0.0f && c.fovX < 180.0f && c.nearPlane > 0.0f && c.farPlane > c.nearPlane &&
                         std::isfinite(c.farPlane))
                 << at;
             EXPECT_TRUE(Finite(c.position) && Finite(c.target) && std::isfinite(c.eyeRadius)) << at;
             return true;
         }},
        {"light files",
         {Shipped("XML/Lights/SampleLights.xml")},
         [](const std::string& text, const std::string& at) {
             LightMgr lights;
             const bool loaded = lights.LoadLightsFromText(text, "lights.xml");
             EXPECT_TRUE(Finite(lights.m_GlobalAmbient)) << at;
             for (const auto& light : lights.m_PointLights)
                 EXPECT_TRUE(Finite(light->m_Position) && Finite(light->m_Color) && std::isfinite(light->m_SpecularPower))
                     << at;
             for (const auto& light : lights.m_SpotLights)
                 EXPECT_TRUE(Finite(light->m_Position) && Finite(light->m_Direction) && std::isfinite(light->m_CutOff))
                     << at;
             lights.DeleteAllLight();
             return loaded;
         }},
        {"the sound list",
         {Shipped("XML/AudioFileList.xml"), Fixture("audio/AudioFileList.xml")},
         [](const std::string& text, const std::string& at) {
             AudioMgr audio;
             const bool loaded = audio.LoadSoundListText(text, "AudioFileList.xml", "no-such-folder/");
             for (const auto& entry : audio.m_Sounds)
                 EXPECT_NE(entry.second.record, nullptr) << at;
             return loaded;
         }},
        {"the effect list",
         {Shipped("XML/particleEffects.txt"), Fixture("particles/two_effects.txt"), Fixture("particles/stray_lines.txt")},
         [](const std::string& text, const std::string& at) {
             std::istringstream in(text);
             std::vector<GRAPHICS::ParticleEffect> effects;
             if (!GRAPHICS::EffectListFile::Read(in, "effects.txt", effects))
                 return false;
             // What was read writes a list that reads back whole.
             std::istringstream again(GRAPHICS::EffectListFile::Write(effects));
             std::vector<GRAPHICS::ParticleEffect> reread;
             EXPECT_TRUE(GRAPHICS::EffectListFile::Read(again, "effects.txt", reread)) << at;
             EXPECT_EQ(reread.size(), effects.size()) << at;
             for (const GRAPHICS::ParticleEffect& e : effects)
                 EXPECT_TRUE(std::isfinite(e.lifeTimeMax) && Finite(e.spawnMin) && Finite(e.colorEnd)) << at;
             return true;
         }},
        {"reflected XML: the manifest and dialog maps",
         {Fixture("reflection/LevelDataManifest.xml"), Fixture("reflection/map_cases.xml"),
          Fixture("reflection/DialogSample.xml")},
         [](const std::string& text, const std::string& at) {
             LevelManifest manifest;
             manifest.LoadText(text, "LevelDataManifest.xml");
             const bool levels = !manifest.m_Levels.empty();
             if (manifest.m_ActiveLevel != nullptr)
             {
                 EXPECT_EQ(manifest.m_ActiveLevel, &manifest.m_Levels.at(manifest.m_ActiveTitle)) << at;
             }
             TiXmlDocument doc;
             if (PLATFORM::ParseXmlText(doc, text, "dialog.xml") && doc.RootElement() != nullptr)
             {
                 std::map<std::string, DialogData> lines;
                 ReadMapFromXML(doc.RootElement()->FirstChildElement(), lines);
                 return levels || !lines.empty();
             }
             return levels;
         }},
        {"level layouts",
         {Shipped("XML/Levels/SampleLevel.xml")},
         [](const std::string& text, const std::string& at) {
             const fixture::KeptGuide guide;
             GameObjMgr& objects = GameObjMgr::Instance();
             objects.CreateAndInitGameObjectsFromText(text, "layout.xml");
             const bool made = !objects.m_AllObjects.empty();
             for (const auto& entry : objects.m_AllObjects)
                 EXPECT_TRUE(Finite(entry.second->m_PHYComponent->m_Position)) << at << ": " << entry.first;
             objects.DeleteAll();
             return made;
         }},
    };
    return readers;
}

class DataReaderFuzz : public ::testing::TestWithParam<size_t>
{
protected:
    static void SetUpTestSuite()
    {
        RegisterAllMetaClasses();
        RegisterObjectCreators();
    }
};

TEST_P(DataReaderFuzz, MutatedFilesReadToSomethingUsable)
{
    const FuzzedReader& reader = Readers()[GetParam()];
    std::vector<std::string> seeds = reader.extraSeeds;
    for (const std::string& file : reader.seedFiles)
    {
        seeds.push_back(ReadFile(file));
        ASSERT_FALSE(seeds.back().empty()) << "no seed in " << file;
    }
    // The seeds themselves first: each must read. Then the mutations, of which a fair share must still be read
    // (the rest is refused as a whole, which is also a sound end).
    fixture::FuzzMutator mutator(seeds, 1000 + GetParam());
    int taken = 0;
    for (int i = 0; i < kCases + int(seeds.size()); ++i)
    {
        const bool isSeed = i < int(seeds.size());
        const std::string input = isSeed ? seeds[size_t(i)] : mutator.Next();
        const std::string at = std::string(reader.name) + ", case " + std::to_string(i) +
                               (input.size() < 200 ? ": \"" + input + "\"" : "");
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const bool read = reader.read(input, at);
        testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        if (isSeed)
            EXPECT_TRUE(read) << at << ": a seed must read";
        else
            taken += read ? 1 : 0;
        if (HasFailure())
            return; // one case is enough to reproduce; the rest would repeat it
    }
    EXPECT_GT(taken, kCases / 20) << reader.name << ": too few mutations were read to test the reader";
}

INSTANTIATE_TEST_SUITE_P(EveryReader, DataReaderFuzz, ::testing::Range(size_t(0), Readers().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name;
                             for (const char c : std::string(Readers()[info.param].name))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });
} // namespace
