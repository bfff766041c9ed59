// The level layout file: one top-level element per object, attributes only, no root and no declaration. The
// reader dispatches on "ClassName"; the element names are only there because XML needs them.
#include "world/GameObjMgr.h"

#include "engine/AttributeReader.h"
#include "engine/DataSite.h"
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
#include <set>

namespace ZENDAR
{
namespace
{
// Whether text is well-formed UTF-8: no stray continuation byte, no sequence cut short, no overlong form, no
// surrogate and nothing past U+10FFFF.
bool IsUtf8(const char* text)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    while (*s != 0)
    {
        const unsigned char c = *s;
        // The lead byte tells how many continuation bytes follow. 0x80 to 0xBF cannot start a
        // sequence, 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards would pass
        // U+10FFFF, so all of these give -1.
        const int extra = c < 0x80                 ? 0
                          : c >= 0xC2 && c <= 0xDF ? 1
                          : c >= 0xE0 && c <= 0xEF ? 2
                          : c >= 0xF0 && c <= 0xF4 ? 3
                                                   : -1;
        if (extra < 0)
            return false;
        // The shift leaves only the lead byte's payload bits: mask 0x1F for one extra byte, 0x0F
        // for two, 0x07 for three. For the bytes E2 82 AC the point starts as 0x2, becomes 0x82
        // and ends as 0x20AC.
        unsigned long point = extra == 0 ? c : c & (0x3F >> extra);
        for (int i = 1; i <= extra; ++i)
        {
            // The terminating zero fails this test too, so a sequence cut short at the end of the
            // text returns here before anything past the terminator is read.
            if ((s[i] & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (s[i] & 0x3F);
        }
        // The smallest point that needs each length, indexed by extra. The lead byte test alone
        // lets E0 80 80 through; its point of 0 is below 0x800, so it is refused here as overlong.
        const unsigned long least[] = {0, 0x80, 0x800, 0x10000};
        if (point < least[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        s += extra + 1;
    }
    return true;
}
} // namespace

bool GameObjMgr::CreateAndInitGameObjects(const std::string& path)
{
    std::cout << "   ***   GameObjMgr::CreateAndInitGameObjects()   ***   " << std::endl;
    // Reset before the early returns below, which never reach the text reader; otherwise a failed
    // read would leave the previous layout's results standing.
    m_LayoutLacksPlayer = false;
    m_LayoutSkipped = 0;
    if (path.empty())
    {
        std::cout << "Empty path!" << std::endl;
        return false;
    }
    std::string text;
    const PLATFORM::DataFileStatus status = PLATFORM::ReadDataFile(path, text);
    if (status != PLATFORM::DataFileStatus::Ok)
    {
        std::cout << "Unable to load XML file. " << PLATFORM::NativePath(path) << ": " << PLATFORM::XmlFault(status)
                  << std::endl;
        return false;
    }
    return CreateAndInitGameObjectsFromText(text, path);
}

// Adds to whatever the maps already hold, since nothing here empties them. False means only that
// the text did not parse; skipped objects or a lacking Player still return true, so a caller has
// to look at m_LayoutSkipped and m_LayoutLacksPlayer as well.
bool GameObjMgr::CreateAndInitGameObjectsFromText(const std::string& text, const std::string& path)
{
    m_LayoutLacksPlayer = false;
    m_LayoutSkipped = 0;
    const std::string file = PLATFORM::NativePath(path);
    tinyxml2::XMLDocument document;
    if (!PLATFORM::ParseXmlText(document, text, path))
    {
        std::cout << "Unable to load XML file. " << file << ": " << PLATFORM::XmlFault(document, text) << std::endl;
        return false;
    }
    const ScopedDocumentName name(document, path);

    bool player = false;
    std::set<std::string> singlesRead;
    // Only top-level elements count as objects; anything nested inside one is left to the loader
    // of its class.
    for (tinyxml2::XMLElement* element = document.FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
    {
        const std::string where = file + " line " + std::to_string(element->GetLineNum());
        const char* id = element->Attribute("GO_ID");
        // A missing GO_ID comes back as a null pointer, which must not be joined to a string, so
        // empty text stands in for it.
        const ScopedDataSite site(where + ", object \"" + (id ? id : "") + "\"");
        // The reader never uses the element's name, and the next save writes one of its own; a name that is no
        // text at all still says the file was damaged or made by something else.
        if (!IsUtf8(element->Name()))
            std::cout << where << ": the element name is not UTF-8 text; the object is read all the same" << std::endl;
        const std::string className = Layout::ReadString(element, "ClassName");
        // The player, her companion and the guide are one object each: a second element loads over the first,
        // and a save would write only the last, so the one it replaces counts as skipped.
        const bool single = className == Player::kClassName || className == Companion::kClassName ||
                            className == Baka::kClassName;
        // The insert fails only for a class already read, so the first element passes silently and
        // three Player elements add two to m_LayoutSkipped.
        if (single && !singlesRead.insert(className).second)
        {
            std::cout << where << ": a second " << className << " in the layout; it takes the place of the one before it"
                      << std::endl;
            ++m_LayoutSkipped;
        }
        player = player || className == Player::kClassName;
        if (className == Player::kClassName)
        {
            // The Player and the Companion load straight into their single instances. They bypass
            // CreateObject, so they do not enter m_AllObjects here, and the listeners have to be
            // told by hand, once loading is done.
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
        else
        {
            std::cout << where << ": <" << element->Name() << "> has the ClassName \"" << className
                      << "\", which is no class of a level object; the object is skipped" << std::endl;
            ++m_LayoutSkipped;
        }
    }
    m_LayoutLacksPlayer = !player;
    std::cout << "Objects init successfully." << std::endl;
    return true;
}

namespace
{
// The document owns the new element, but it is part of the output only once inserted. Inserting at
// the end makes the file order the order of the calls.
void AppendObject(tinyxml2::XMLDocument& document, const GameObjInst& object)
{
    tinyxml2::XMLElement* element = document.NewElement(Layout::ElementNameFor(object.m_GoInstID).c_str());
    document.InsertEndChild(element);
    object.SaveToXML(element);
}

// The maps are unordered, so objects of one class may change places in the file from one save to
// another.
template <typename T>
void AppendAll(tinyxml2::XMLDocument& document, const GameObjMgr::ObjectMap<T>& map)
{
    for (const auto& entry : map)
        AppendObject(document, *entry.second);
}
} // namespace

// Works from the class maps and not from m_AllObjects. An object passed to DeleteObject is
// therefore still written until its caller has erased it from its class map.
bool GameObjMgr::SaveGameObjects(const std::string& path)
{
    if (path.empty())
    {
        std::cout << "GameObjMgr::SaveGameObjects: no path given; nothing saved." << std::endl;
        return false;
    }
    tinyxml2::XMLDocument document;
    // The three single objects are written even when the layout that was read had none of them.
    // They are in no class map, so the calls below do not write them twice.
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
