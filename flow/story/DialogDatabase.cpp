#include "flow/story/DialogDatabase.h"

#include "platform/XmlFile.h"

#include <iostream>

namespace ZENDAR
{
DialogDatabase& DialogDatabase::Instance()
{
    static DialogDatabase database;
    return database;
}

bool DialogDatabase::LoadFile(const std::string& path)
{
    if (path.empty())
        return false;
    m_Document = TiXmlDocument(path.c_str());
    if (!PLATFORM::LoadXmlFile(m_Document, path))
    {
        std::cout << "Unable to load the dialog file " << path << ": " << m_Document.ErrorDesc() << std::endl;
        return false;
    }
    return Parse();
}

bool DialogDatabase::LoadText(const std::string& xml, const std::string& name)
{
    m_Document = TiXmlDocument(name.c_str());
    if (!PLATFORM::ParseXmlText(m_Document, xml, name))
    {
        std::cout << "Unable to read the dialog file " << name << ": " << m_Document.ErrorDesc() << std::endl;
        return false;
    }
    return Parse();
}

bool DialogDatabase::Parse()
{
    if (m_Document.Error())
        return false;
    if (const TiXmlElement* root = m_Document.FirstChildElement())
        ReadMapFromXML(root->FirstChildElement(), m_Dialogs);
    return true;
}

const DialogData* DialogDatabase::Find(const std::string& key) const
{
    const auto found = m_Dialogs.find(key);
    return found == m_Dialogs.end() ? nullptr : &found->second;
}
} // namespace ZENDAR
