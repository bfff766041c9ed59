/*
 * Reads level records from XML into a map keyed by title and writes the map back. Load fetches the
 * file's text and hands it to LoadText, which parses it into m_Document, checks each child of the
 * root with WhyUnusable and has ReadPairFromXML put the usable ones into m_Levels. m_ActiveLevel
 * then points into that map at the title the root names. Save rebuilds the root's children from
 * m_Levels inside the same m_Document, so it needs a load that left a root there.
 */
#include "flow/level/LevelManifest.h"

#include "platform/AtomicFile.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "platform/XmlFile.h"
#include "reflection/MetaMap.h"

#include <cstring>
#include <iostream>

namespace ZENDAR
{
namespace
{
// Why a child of the manifest's root cannot be a level, or null when it can.
const char* WhyUnusable(const TiXmlElement* pair)
{
    const TiXmlElement* key = FindChildElementByName(pair, "KEY");
    const TiXmlElement* value = FindChildElementByName(pair, "VALUE");
    if (key == nullptr)
        return "has no KEY part";
    if (value == nullptr)
        return "has no VALUE part";
    const TiXmlElement* keyValue = key->FirstChildElement();
    // The title becomes the map key, so an entry with an empty one is turned away before it can
    // reach m_Levels.
    if (keyValue == nullptr || GetAttributeText(keyValue, "VALUE")[0] == '\0')
        return "names no level title";
    const TiXmlElement* record = value->FirstChildElement();
    if (record == nullptr)
        return "holds no level record";
    // The reader never needs the record's TYPE, but a record that says it is something else is no level's.
    const char* type = record->Attribute("TYPE");
    if (type != nullptr && std::strcmp(type, "LevelData") != 0)
        return "holds a record that is not a LevelData";
    return nullptr;
}

// The reader never needs the record's TYPEID either, and reads the record as a LevelData whatever it says; one that
// says another type was written by something else, or damaged, and is worth a look.
void ReportForeignTypeId(const TiXmlElement* pair, const std::string& path)
{
    // Follows VALUE and its first child without null checks, so this may only be called for a pair
    // that WhyUnusable accepted.
    const TiXmlElement* record = FindChildElementByName(pair, "VALUE")->FirstChildElement();
    if (record->Attribute("TYPEID") == nullptr)
        return;
    const uint32_t written = ReadTypeHashAttribute(record, "TYPEID");
    if (written != HashTypeName<LevelData>())
        std::cout << path << " line " << record->Row() << ": the record's TYPEID " << record->Attribute("TYPEID")
                  << " is not LevelData's (" << TypeHashAsWritten(HashTypeName<LevelData>())
                  << "); it is read as a LevelData." << std::endl;
}
} // namespace

LevelManifest& LevelManifest::Instance()
{
    static LevelManifest manifest;
    return manifest;
}

bool LevelManifest::Load(const std::string& path)
{
    std::string text;
    const PLATFORM::DataFileStatus status = PLATFORM::ReadDataFile(path, text);
    if (status != PLATFORM::DataFileStatus::Ok)
    {
        // The fresh document has no root, so a Save after this failure refuses instead of writing
        // the records of an earlier load.
        m_Document = TiXmlDocument(path.c_str());
        std::cout << "Unable to load XML file. " << path << ": " << PLATFORM::XmlFault(status) << std::endl;
        return false;
    }
    return LoadText(text, path);
}

bool LevelManifest::LoadText(const std::string& text, const std::string& path)
{
    m_Document = TiXmlDocument(path.c_str());
    if (!PLATFORM::ParseXmlText(m_Document, text, path))
    {
        std::cout << "Unable to load XML file. " << path << ": " << PLATFORM::XmlFault(m_Document, text) << std::endl;
        return false;
    }
    const TiXmlElement* root = m_Document.FirstChildElement();
    if (root == nullptr)
    {
        std::cout << "Levels manifest: " << path << " has no root element; no level could be read." << std::endl;
        return false;
    }

    int entries = 0;
    int loaded = 0;
    for (const TiXmlElement* pair = root->FirstChildElement(); pair != nullptr; pair = pair->NextSiblingElement())
    {
        ++entries;
        if (const char* why = WhyUnusable(pair))
            std::cout << path << " line " << pair->Row() << ": the entry <" << pair->Value() << "> " << why
                      << "; it is skipped." << std::endl;
        else if (ReadPairFromXML(pair, m_Levels))
        {
            ReportForeignTypeId(pair, path);
            ++loaded;
        }
    }
    const char* active = root->Attribute("ActiveLevel");
    // A missing attribute leaves an empty title, which matches no entry stored here: no level is
    // active, and no message is printed.
    m_ActiveTitle = active ? active : "";
    const auto found = m_Levels.find(m_ActiveTitle);
    // The search covers the whole map, so the active level may come from an earlier load. A
    // std::map keeps its elements in place while others are added, so the pointer holds until that
    // entry is erased.
    m_ActiveLevel = found == m_Levels.end() ? nullptr : &found->second;
    if (active != nullptr && m_ActiveLevel == nullptr)
        std::cout << path << " line " << root->Row() << ": ActiveLevel=\"" << m_ActiveTitle
                  << "\" names no level of the manifest; no level is active." << std::endl;

    if (loaded == 0)
        std::cout << "Levels manifest: no level could be read from " << path << "." << std::endl;
    else if (loaded < entries)
        std::cout << "Levels manifest: " << loaded << " of " << entries << " levels loaded from " << path << "."
                  << std::endl;
    // With 5 children of which one lacks a KEY, entries is 5 and loaded is 4, so the result is
    // false although four records were read. A root without children gives 0 and 0, which is false
    // too.
    return loaded > 0 && loaded == entries;
}

bool LevelManifest::Save()
{
    TiXmlElement* root = m_Document.FirstChildElement();
    if (root == nullptr)
    {
        std::cout << "LevelManifest::Save: no manifest was loaded; nothing saved." << std::endl;
        return false;
    }
    // Drops the children from the load or the last save; m_Levels is the only source of the new
    // ones.
    root->Clear();
    WriteMapToXML(root, m_Levels);
    // The document's value is the path LoadText was given; only this copy is turned into native
    // form.
    const std::string path = PLATFORM::NativePath(m_Document.ValueStr());
    std::string error;
    if (!PLATFORM::WriteFileAtomically(path, PLATFORM::XmlText(m_Document), error))
    {
        std::cout << "LevelManifest::Save: " << path << " was not saved (" << error << ")." << std::endl;
        return false;
    }
    return true;
}

// The pointer leads into m_Levels itself, so changes made through it are what Save writes.
LevelData* LevelManifest::Find(const std::string& title)
{
    const auto found = m_Levels.find(title);
    return found == m_Levels.end() ? nullptr : &found->second;
}
} // namespace ZENDAR
