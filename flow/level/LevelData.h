// What the level manifest holds for one level: the files of its lights, triggers, layout and AI, and the way the
// camera faces when the level starts.
#pragma once

#include <map>
#include <string>

#include "reflection/MetaMap.h"

namespace ZENDAR
{
struct LevelData
{
    // Paths are relative to the working directory.
    std::string lightingFilePath;
    // The trigger file's name, without folder and extension.
    std::string triggersFilePath;
    std::string levelLayoutFilePath;
    // Kept for the record's layout: neither read from nor written to the manifest, and nothing reads it.
    std::string unusedPath;
    // Stored in the manifest; nothing else reads it.
    std::string aiConfigPath;
    // The camera's yaw in radians at the level's start.
    float facingAngle = 0.0f;

    // Makes the record "LevelData" once; later calls do nothing.
    static void RegisterMeta();
};
} // namespace ZENDAR

// The level manifest is read at start-up and written back by the editor.
extern template void ZENDAR::ReadMapFromXML<ZENDAR::LevelData>(const TiXmlElement* firstPair,
                                                       std::map<std::string, ZENDAR::LevelData>& map);
extern template bool ZENDAR::ReadPairFromXML<ZENDAR::LevelData>(const TiXmlElement* pair,
                                                         std::map<std::string, ZENDAR::LevelData>& map);
extern template void ZENDAR::WriteMapToXML<ZENDAR::LevelData>(TiXmlNode* parent,
                                                      const std::map<std::string, ZENDAR::LevelData>& map);
extern template void ZENDAR::WritePairToXML<ZENDAR::LevelData>(TiXmlNode* parent,
                                                       const std::pair<const std::string, ZENDAR::LevelData>& entry);
