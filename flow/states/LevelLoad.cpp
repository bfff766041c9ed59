#include "flow/states/LevelLoad.h"

#include "engine/AudioMgr.h"
#include "engine/LightMgr.h"
#include "engine/ParticleMgr.h"
#include "flow/level/LevelData.h"
#include "flow/level/LevelManifest.h"
#include "flow/triggers/TriggerFactory.h"
#include "flow/triggers/TriggerFile.h"
#include "platform/Paths.h"
#include "world/GameObjMgr.h"
#include "world/LevelNames.h"

#include <algorithm>
#include <filesystem>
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

// A file of the level last built that holds what the level does not: one that is there but did not load, or one
// that loaded with entries skipped. The path is in the form Comparable gives.
struct NotWhole
{
    std::string file;
    std::string why; // after the file's name in a refusal
};

std::vector<NotWhole>& FilesNotLoaded()
{
    static std::vector<NotWhole> files;
    return files;
}

std::string Comparable(const std::string& path)
{
    return std::filesystem::path(PLATFORM::NativePath(path)).lexically_normal().string();
}

// A missing file loses nothing when a save makes it; one that is there in any form (a damaged file, a folder, one
// that cannot even be looked at) may hold what the level could not read.
void NoteNotLoaded(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(PLATFORM::NativePath(path), error);
    if (!path.empty() && status.type() != std::filesystem::file_type::not_found)
        FilesNotLoaded().push_back(NotWhole{Comparable(path), ", which did not load when the level started"});
}

// The entries the loader reported and skipped stay only in the file.
void NoteSkipped(const std::string& path, int skipped, const char* entry)
{
    if (path.empty() || skipped <= 0)
        return;
    FilesNotLoaded().push_back(NotWhole{Comparable(path), " with " + std::to_string(skipped) + " " + entry +
                                                              (skipped == 1 ? "" : "s") +
                                                              " skipped when the level started"});
}

// Why saving over the file would lose what it holds, or null when nothing would be lost.
const NotWhole* NotLoadedWhole(const std::string& path)
{
    if (path.empty())
        return nullptr;
    const std::vector<NotWhole>& files = FilesNotLoaded();
    const std::string file = Comparable(path);
    const auto found = std::find_if(files.begin(), files.end(), [&](const NotWhole& f) { return f.file == file; });
    return found == files.end() ? nullptr : &*found;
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
    std::vector<NotWhole>& files = FilesNotLoaded();
    const std::string file = Comparable(path);
    files.erase(std::remove_if(files.begin(), files.end(), [&](const NotWhole& f) { return f.file == file; }),
                files.end());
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
    FilesNotLoaded().clear();
    if (level == nullptr)
        return;
    LightMgr& lights = LightMgr::Instance();
    if (!lights.LoadLightsFromFile(level->lightingFilePath))
        NoteNotLoaded(level->lightingFilePath);
    else
        NoteSkipped(level->lightingFilePath, lights.m_LightsSkipped, "light");
    std::cout << "   ***   GameObjMgr::CreateAll()   ***   " << std::endl;
    objects.LoadBackgrounds();
    const std::string& layout = LayoutFileOf(title, *level);
    if (!objects.CreateAndInitGameObjects(layout))
        NoteNotLoaded(layout);
    else
        NoteSkipped(layout, objects.m_LayoutSkipped, "object");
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
    bool refused = false;
    for (const std::string* file : {&layoutFile, &level->lightingFilePath})
        if (const NotWhole* notWhole = NotLoadedWhole(*file))
        {
            std::cout << "SaveLevelData: " << *file << notWhole->why << "; nothing saved." << std::endl;
            note(*file + notWhole->why + ": a save would put only what the level holds of it in its place");
            refused = true;
        }
    if (refused)
    {
        note("Nothing of the level was written; the layout can still be saved as another file.");
        return false;
    }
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
