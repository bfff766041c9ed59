#include "flow/states/LevelLoad.h"

#include "engine/AudioMgr.h"
#include "engine/LightMgr.h"
#include "engine/ParticleMgr.h"
#include "flow/level/LevelData.h"
#include "flow/level/LevelManifest.h"
#include "flow/triggers/TriggerFactory.h"
#include "flow/triggers/TriggerFile.h"
#include "world/GameObjMgr.h"
#include "world/LevelNames.h"

#include <iostream>
#include <map>

namespace ZENDAR
{
namespace
{
std::map<std::string, std::string>& LayoutChoices()
{
    static std::map<std::string, std::string> choices;
    return choices;
}
} // namespace

void UseLayoutFile(const std::string& title, const std::string& path)
{
    if (path.empty())
    {
        LayoutChoices().erase(title);
        return;
    }
    LayoutChoices()[title] = path;
}

const std::string& LayoutFileOf(const std::string& title, const LevelData& level)
{
    const auto chosen = LayoutChoices().find(title);
    return chosen == LayoutChoices().end() ? level.levelLayoutFilePath : chosen->second;
}

const std::string& LevelTitleAt(int index)
{
    // The index comes from data too (a trigger's target, the editor): a bad one names no level instead of reading
    // past the table.
    static const std::string none;
    return index >= 0 && index < kLevelNameCount ? LevelNames[index] : none;
}

void initLevel(LevelData* level)
{
    GameObjMgr& objects = GameObjMgr::Instance();
    const std::string& title = LevelTitleAt(objects.m_CurrentLevel);
    std::cout << "   ***   initLevel() : " << title << "   ***   " << std::endl;
    if (level == nullptr)
        return;
    LightMgr::Instance().LoadLightsFromFile(level->lightingFilePath);
    std::cout << "   ***   GameObjMgr::CreateAll()   ***   " << std::endl;
    objects.LoadBackgrounds();
    objects.CreateAndInitGameObjects(LayoutFileOf(title, *level));
    setupTriggersInLevel(level->triggersFilePath);
}

void freeLevel()
{
    GameObjMgr& objects = GameObjMgr::Instance();
    const std::string& title = LevelTitleAt(objects.m_PreviousLevel);
    std::cout << "   ***   freeLevel() : " << title << "   ***   " << std::endl;
    TriggerFactory::Instance().FreeLevelObjects(title);
    ParticleMgr::GetInstance()->destroyAllParticleSystem();
    objects.DeleteAll();
    LightMgr::Instance().DeleteAllLight();
    AudioMgr::GetInstance()->StopAll();
}

bool SaveLevelData(const std::string& title, std::vector<std::string>* failed)
{
    std::cout << "   ***   SaveLevelData   ***   " << std::endl;
    LevelManifest& manifest = LevelManifest::Instance();
    const LevelData* level = manifest.Find(title);
    const auto note = [failed](const std::string& file) {
        if (failed != nullptr)
            failed->push_back(file);
    };
    if (level == nullptr)
    {
        std::cout << "SaveLevelData: the level manifest has no level \"" << title << "\"; nothing saved." << std::endl;
        note("the files of level \"" + title + "\", which the level manifest does not name");
        return false;
    }
    const std::string& layoutFile = LayoutFileOf(title, *level);
    // Each file is written whole or not at all, so one failure leaves the others saved and the old file intact.
    const bool layout = GameObjMgr::Instance().SaveGameObjects(layoutFile);
    if (!layout)
        note(layoutFile);
    const bool lights = LightMgr::Instance().SaveLightsToFile(level->lightingFilePath);
    if (!lights)
        note(level->lightingFilePath);
    const bool saved = manifest.Save();
    if (!saved)
        note(manifest.m_Document.ValueStr().empty() ? std::string(LevelManifest::kPath) : manifest.m_Document.ValueStr());
    return layout && lights && saved;
}
} // namespace ZENDAR
