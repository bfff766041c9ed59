// The level manifest: every level's LevelData by full level title, read once at start-up from
// Resources/XML/LevelDataManifest.xml (a string-keyed map of reflected records), with the active level it names.
#pragma once

#include "flow/level/LevelData.h"

#include <tinyxml.h>

#include <map>
#include <string>

namespace ZENDAR
{
class LevelManifest
{
public:
    static constexpr const char* kPath = "Resources\\XML\\LevelDataManifest.xml";

    static LevelManifest& Instance();

    // Reads the file into the map (a record replaces the one of the same title; other titles stay) and selects
    // the active entry. False, with the map and the active entry as they were, when the file does not load. Each
    // child of the root that is no usable level (no KEY or VALUE part, no title, no LevelData record) is reported
    // and skipped, and so is the number loaded when some were; true only when every entry was a level.
    bool Load(const std::string& path);
    // The same from the file's text; path is the document's value (where a save writes) and names it in messages.
    bool LoadText(const std::string& text, const std::string& path);
    // Writes every record back into the document, in byte order of the titles, and the document to the path it
    // was read from; the root element and its attributes ("ActiveLevel") stay. The old file is replaced only by a
    // complete new one. False (reported) when nothing was loaded to write back, or the file could not be written.
    bool Save();

    // The record of a title, or null.
    LevelData* Find(const std::string& title);

    std::map<std::string, LevelData> m_Levels;
    TiXmlDocument m_Document;
    LevelData* m_ActiveLevel = nullptr;
    std::string m_ActiveTitle;
};
} // namespace ZENDAR
