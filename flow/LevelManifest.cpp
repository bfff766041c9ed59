/*
 * Reads the level list from XML and picks out the active level; a failed load returns before the
 * levels and the active entry are touched.
 */
#include "flow/LevelManifest.h"

#include "platform/Paths.h"

#include <iostream>

namespace ZENDAR
{
LevelManifest& LevelManifest::Instance()
{
    static LevelManifest manifest;
    return manifest;
}

bool LevelManifest::Load(const std::string& path)
{
    m_Document = TiXmlDocument(path.c_str());
    if (!m_Document.LoadFile(PLATFORM::NativePath(path).c_str()))
    {
        std::cout << "Unable to load XML file." << std::endl;
        return false;
    }
    const TiXmlElement* root = m_Document.FirstChildElement();
    if (root == nullptr)
        return false;
    ReadMapFromXML(root->FirstChildElement(), m_Levels);
    const char* active = root->Attribute("ActiveLevel");
    m_ActiveTitle = active ? active : "";
    const auto found = m_Levels.find(m_ActiveTitle);
    // Points into m_Levels, so it is good only while that entry exists; null when the title is
    // absent or not listed.
    m_ActiveLevel = found == m_Levels.end() ? nullptr : &found->second;
    return true;
}
} // namespace ZENDAR
