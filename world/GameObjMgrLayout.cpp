// The level layout file: one top-level element per object, attributes only, no root and no declaration. The
// reader dispatches on "ClassName"; the element names are only there because XML needs them.
#include "world/GameObjMgr.h"

#include "engine/AttributeReader.h"
#include "platform/AtomicFile.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "platform/XmlFile.h"
#include "world/AI.h"
#include "world/AIWaypoint.h"
#include "world/Baka.h"
#include "world/Companion.h"
#include "world/Environment.h"
#include "world/Interactable.h"
#include "world/LayoutAttributes.h"
#include "world/Player.h"
#include "world/Prop.h"
#include "world/Trigger.h"

#include <tinyxml2.h>

#include <iostream>

namespace ZENDAR
{

bool GameObjMgr::CreateAndInitGameObjects(const std::string& path)
{
    std::cout << "   ***   GameObjMgr::CreateAndInitGameObjects()   ***   " << std::endl;
    if (path.empty())
    {
        std::cout << "Empty path!" << std::endl;
        return false;
    }
    std::string text;
    if (PLATFORM::ReadDataFile(path, text) != PLATFORM::DataFileStatus::Ok)
    {
        std::cout << "Unable to load XML file." << std::endl;
        return false;
    }
    return CreateAndInitGameObjectsFromText(text, path);
}

bool GameObjMgr::CreateAndInitGameObjectsFromText(const std::string& text, const std::string& path)
{
    tinyxml2::XMLDocument document;
    if (!PLATFORM::ParseXmlText(document, text, path))
    {
        std::cout << "Unable to load XML file." << std::endl;
        return false;
    }
    const ScopedDocumentName name(document, path);

    for (tinyxml2::XMLElement* element = document.FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
    {
        const std::string className = Layout::ReadString(element, "ClassName");
        if (className == Player::kClassName)
        {
            Player::Instance().LoadClassFromXML(element);
            NotifyAdded(&Player::Instance());
        }
        else if (className == Companion::kClassName)
        {
            Companion::Instance().LoadClassFromXML(element);
            NotifyAdded(&Companion::Instance());
        }
        else if (className == Environment::kClassName)
            CreateObject(&m_EnvironmentMap, element, className);
        else if (className == Interactable::kClassName)
            CreateObject(&m_InteractableMap, element, className);
        else if (className == Trigger::kClassName)
            CreateObject(&m_TriggerMap, element, className);
        else if (className == Prop::kClassName)
            CreateObject(&m_PropMap, element, className);
        else if (className == AI::kClassName)
            CreateObject(&m_AIMap, element, className);
        else if (className == Baka::kClassName)
            CreateObject<GameObjInst>(nullptr, element, className);
        else if (className == AIWaypoint::kClassName)
            CreateObject(&m_AIWaypointMap, element, className);
    }
    std::cout << "Objects init successfully." << std::endl;
    return true;
}

namespace
{
void AppendObject(tinyxml2::XMLDocument& document, const GameObjInst& object)
{
    tinyxml2::XMLElement* element = document.NewElement(Layout::ElementNameFor(object.m_GoInstID).c_str());
    document.InsertEndChild(element);
    object.SaveToXML(element);
}

template <typename T>
void AppendAll(tinyxml2::XMLDocument& document, const GameObjMgr::ObjectMap<T>& map)
{
    for (const auto& entry : map)
        AppendObject(document, *entry.second);
}
} // namespace

bool GameObjMgr::SaveGameObjects(const std::string& path)
{
    if (path.empty())
    {
        std::cout << "GameObjMgr::SaveGameObjects: no path given; nothing saved." << std::endl;
        return false;
    }
    tinyxml2::XMLDocument document;
    AppendObject(document, Player::Instance());
    AppendObject(document, Companion::Instance());
    AppendObject(document, Baka::Instance());
    AppendAll(document, m_EnvironmentMap);
    AppendAll(document, m_InteractableMap);
    AppendAll(document, m_TriggerMap);
    AppendAll(document, m_PropMap);
    AppendAll(document, m_AIMap);
    AppendAll(document, m_AIWaypointMap);

    std::string error;
    if (!PLATFORM::WriteFileAtomically(PLATFORM::NativePath(path), PLATFORM::XmlText(document), error))
    {
        std::cout << "GameObjMgr::SaveGameObjects: the level was not saved (" << error << ")." << std::endl;
        return false;
    }
    return true;
}

} // namespace ZENDAR
