#include "flow/story/DialogDatabase.h"

#include "platform/XmlFile.h"
#include "reflection/NumberText.h"

#include <cmath>
#include <iostream>

namespace ZENDAR
{
namespace
{
// What Quillet gives a line whose script names no time, and the delay it gives every line.
constexpr float kDefaultDisplayTime = 4.0f;
constexpr float kDefaultDisplayDelay = 0.0f;
constexpr float kSecondsInADay = 86400.0f;

// The text the last value of the record's field holds within the element, or null when no field of that name is
// there. The reflected reader leaves a field as it was for a number it refuses (nan, inf, no number at all).
const char* FieldText(const TiXmlElement* element, const char* field)
{
    const char* text = nullptr;
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement())
    {
        const char* name = child->Attribute("NAME");
        if (name != nullptr && std::string(name) == field && child->FirstChildElement() != nullptr)
        {
            const char* value = child->FirstChildElement()->Attribute("VALUE");
            text = value != nullptr ? value : "";
        }
        else if (const char* inner = FieldText(child, field))
            text = inner;
    }
    return text;
}

// Whether the field holds text that gives no finite number, so its value in the record was never read.
bool Refused(const TiXmlElement* pair, const char* field)
{
    const char* text = FieldText(pair, field);
    float value = 0.0f;
    return text != nullptr && !(NumberText::ToFloat(text, &value) && std::isfinite(value));
}

// A line the player could not show as its file says: reported with the file, the line and the key, and given the
// default the game would have used.
void CheckLine(const std::string& key, DialogData& line, const TiXmlElement* pair, const std::string& file)
{
    const auto report = [&](const std::string& what) {
        std::cout << file << " line " << pair->Row() << ": dialog line \"" << key << "\": " << what << std::endl;
    };
    if (line.fontTextureID > 2)
    {
        report("fontTextureID " + std::to_string(line.fontTextureID) +
               " is no font (0 plain, 1 Zyla's, 2 Mary's); the plain font is used");
        line.fontTextureID = 0;
    }
    if (line.targetTextAreaID != 1 && line.targetTextAreaID != 2)
    {
        report("targetTextAreaID " + std::to_string(line.targetTextAreaID) +
               " is no text area (1 or 2); the line is shown on none");
        line.targetTextAreaID = 0;
    }
    // A time the reader refused takes the default, as one outside the day does: a display time of none would skip
    // the line, a delay below none would eat into its display time and one past a day would hold the chain for good.
    const auto checkTime = [&](const char* field, float& seconds, float fallback) {
        const bool refused = Refused(pair, field);
        if (!refused && seconds >= 0.0f && seconds <= kSecondsInADay)
            return;
        const std::string shown = refused ? std::string(FieldText(pair, field)) : std::to_string(seconds);
        report(std::string(field) + " " + shown + " is not a time from 0 to a day; " + std::to_string(fallback) +
               " seconds are used");
        seconds = fallback;
    };
    checkTime("displayTime", line.displayTime, kDefaultDisplayTime);
    checkTime("displayDelay", line.displayDelay, kDefaultDisplayDelay);
}
} // namespace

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
    std::string fault;
    if (!PLATFORM::LoadXmlFile(m_Document, path, &fault))
    {
        std::cout << "Unable to load the dialog file " << path << ": " << fault << std::endl;
        return false;
    }
    return Parse();
}

bool DialogDatabase::LoadText(const std::string& xml, const std::string& name)
{
    m_Document = TiXmlDocument(name.c_str());
    if (!PLATFORM::ParseXmlText(m_Document, xml, name))
    {
        std::cout << "Unable to read the dialog file " << name << ": " << PLATFORM::XmlFault(m_Document, xml)
                  << std::endl;
        return false;
    }
    return Parse();
}

bool DialogDatabase::Parse()
{
    if (m_Document.Error())
        return false;
    const TiXmlElement* root = m_Document.FirstChildElement();
    if (root == nullptr)
        return true;
    // Pair by pair, so that each line read can be checked where it stands in the file.
    for (const TiXmlElement* pair = root->FirstChildElement(); pair != nullptr; pair = pair->NextSiblingElement())
    {
        std::map<std::string, DialogData> read;
        ReadPairFromXML(pair, read);
        for (auto& [key, line] : read)
        {
            CheckLine(key, line, pair, m_Document.ValueStr());
            m_Dialogs[key] = line;
        }
    }
    return true;
}

const DialogData* DialogDatabase::Find(const std::string& key) const
{
    const auto found = m_Dialogs.find(key);
    return found == m_Dialogs.end() ? nullptr : &found->second;
}
} // namespace ZENDAR
