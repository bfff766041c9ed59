#include "flow/TriggerSetSave.h"

#include "engine/Utilities.h"
#include "platform/AtomicFile.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "platform/XmlFile.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaRegistry.h"
#include "reflection/TypeID.h"
#include "world/Trigger.h"
#include "world/TriggerParts.h"

#include <tinyxml.h>

#include <iostream>
#include <iterator>
#include <map>
#include <memory>

namespace ZENDAR
{

namespace
{
const std::string kBOM = "\xEF\xBB\xBF";

// Which children of a file's root an earlier save wrote, and this one writes again.
using BlockTest = bool (*)(const TiXmlElement* element);

bool IsTriggerBlock(const TiXmlElement* element)
{
    const char* type = element->Attribute("TYPE");
    return element->ValueStr() == "Class" && type != nullptr && std::string(type) == "Trigger";
}

// Condition and outcome files hold nothing but what the save writes into them.
bool IsReflectedBlock(const TiXmlElement* element)
{
    return element->ValueStr() == "Class";
}

// One file of the save, as read, with the element the new blocks go under.
struct SaveFile
{
    std::string path; // as the game spells it, for messages
    TiXmlDocument document;
    TiXmlElement* root = nullptr; // null: the file is left alone
    bool hadBOM = false;
};

bool IsBlank(const std::string& text, size_t from)
{
    return text.find_first_not_of(" \t\r\n", from) == std::string::npos;
}

// Reads the file and takes out the blocks of earlier saves; a file that does not exist yet (or holds nothing) is a
// document with a root of `rootName`. Reported, with a null root, when the file is there but cannot be used.
void Open(SaveFile& file, const char* rootName, BlockTest isEarlierBlock)
{
    // Read through the data-file guard: a named pipe in the file's place would wait for a writer.
    std::string text;
    const PLATFORM::DataFileStatus status = PLATFORM::ReadDataFile(file.path, text);
    if (status != PLATFORM::DataFileStatus::Ok && status != PLATFORM::DataFileStatus::Missing)
    {
        std::cout << "SaveTriggerSet: \"" << file.path << "\" cannot be read; it is left as it is." << std::endl;
        return;
    }
    file.hadBOM = text.compare(0, kBOM.size(), kBOM) == 0;
    const size_t start = file.hadBOM ? kBOM.size() : 0;
    if (!IsBlank(text, start))
    {
        if (!PLATFORM::ParseXmlText(file.document, text.substr(start), file.path))
        {
            // Writing back only what could be read would lose the rest of the file.
            std::cout << "SaveTriggerSet: \"" << file.path << "\" is not readable XML (line "
                      << file.document.ErrorRow() << ": " << file.document.ErrorDesc() << "); it is left as it is."
                      << std::endl;
            return;
        }
    }
    file.root = file.document.RootElement();
    if (file.root == nullptr)
    {
        file.root = new TiXmlElement(rootName);
        file.document.LinkEndChild(file.root);
        return;
    }
    for (TiXmlElement* child = file.root->FirstChildElement(); child != nullptr;)
    {
        TiXmlElement* next = child->NextSiblingElement();
        if (isEarlierBlock(child))
            file.root->RemoveChild(child);
        child = next;
    }
}

bool Write(const SaveFile& file)
{
    if (file.root == nullptr)
        return false;
    TiXmlPrinter printer;
    file.document.Accept(&printer);
    std::string error;
    const std::string contents = (file.hadBOM ? kBOM : std::string()) + printer.Str();
    if (!PLATFORM::WriteFileAtomically(PLATFORM::NativePath(file.path), contents, error))
    {
        std::cout << "SaveTriggerSet: \"" << file.path << "\" not saved (" << error << ")." << std::endl;
        return false;
    }
    return true;
}

// The condition and outcome files of one save, each read once and written once, in the order first named.
class PartFiles
{
public:
    explicit PartFiles(const std::string& folder) : m_Folder(folder) {}

    // The root to write a trigger's parts under, or null (reported) when the name or the file cannot be used.
    TiXmlElement* RootFor(const std::string& name, const char* rootName)
    {
        if (!IsNameInsideFolder(name))
        {
            std::cout << "SaveTriggerSet: the file name \"" << name << "\" leads out of \"" << m_Folder
                      << "\"; nothing written there." << std::endl;
            m_AllUsable = false;
            return nullptr;
        }
        const std::string path = m_Folder + name + ".xml";
        std::unique_ptr<SaveFile>& file = m_Files[PLATFORM::NativePath(path)];
        if (!file)
        {
            file = std::make_unique<SaveFile>();
            file->path = path;
            Open(*file, rootName, &IsReflectedBlock);
            m_Order.push_back(file.get());
        }
        return file->root;
    }

    bool WriteAll() const
    {
        bool written = m_AllUsable;
        for (const SaveFile* file : m_Order)
            written = Write(*file) && written;
        return written;
    }

private:
    std::string m_Folder;
    std::map<std::string, std::unique_ptr<SaveFile>> m_Files;
    std::vector<const SaveFile*> m_Order;
    bool m_AllUsable = true;
};

template <typename Part>
void SaveParts(const std::vector<Part*>& parts, TiXmlElement* root)
{
    if (root == nullptr)
        return;
    for (const Part* part : parts)
        if (part != nullptr)
            part->SaveToXML(root);
}
} // namespace

bool IsNameInsideFolder(const std::string& name)
{
    if (!name.empty() && (name[0] == '/' || name[0] == '\\'))
        return false;
    size_t start = 0;
    while (start <= name.size())
    {
        const size_t end = name.find_first_of("/\\", start);
        const std::string step = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (step == "..")
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

bool SaveTriggerSet(int levelIndex, const std::vector<Trigger*>& triggers, const std::string& folder)
{
    SaveFile set;
    set.path = folder + "TriggerSet" + IntToString(levelIndex) + ".xml";
    Open(set, "TriggerSet", &IsTriggerBlock);

    const MetaClass* record = MetaRegistry::Instance().FindByTypeID(TypeID<Trigger>);
    PartFiles parts(folder);
    size_t saved = 0;
    for (Trigger* trigger : triggers)
    {
        if (trigger == nullptr)
            continue;
        if (record != nullptr && set.root != nullptr)
        {
            record->Serialize(set.root, trigger);
            ++saved;
        }
        SaveParts(trigger->m_Conditions, parts.RootFor(trigger->m_ConditionFileName, "Conditions"));
        SaveParts(trigger->m_Outcomes, parts.RootFor(trigger->m_OutcomeFileName, "Outcomes"));
    }
    const bool partsWritten = parts.WriteAll();
    const bool setWritten = Write(set);
    if (setWritten)
        std::cout << "SaveTriggerSet: " << saved << (saved == 1 ? " trigger" : " triggers") << " saved to \""
                  << set.path << "\"." << std::endl;
    if (record == nullptr && !triggers.empty())
        std::cout << "SaveTriggerSet: the class \"Trigger\" is not registered; no trigger was written." << std::endl;
    return partsWritten && setWritten && (record != nullptr || triggers.empty());
}

} // namespace ZENDAR
