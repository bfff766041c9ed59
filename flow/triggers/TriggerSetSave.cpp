#include "flow/triggers/TriggerSetSave.h"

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

#include <algorithm>
#include <cctype>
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

constexpr const char* kConditionsRoot = "Conditions";
constexpr const char* kOutcomesRoot = "Outcomes";

// What reading a file of the save found.
enum class ReadResult
{
    Missing,    // no file of that name: a new one
    Unreadable, // something is there that is not a plain file, or it cannot be read
    Blank,      // nothing but blanks (after a byte-order mark): a new one
    NotXml,     // the document holds what TinyXML could read of it; writing it back would lose the rest
    Parsed,
};

// Reads the file into the document, through the data-file guard: a named pipe in the file's place would wait for
// a writer.
ReadResult ReadDocument(const std::string& path, TiXmlDocument& document, bool& hadBOM)
{
    std::string text;
    hadBOM = false;
    const PLATFORM::DataFileStatus status = PLATFORM::ReadDataFile(path, text);
    if (status == PLATFORM::DataFileStatus::Missing)
        return ReadResult::Missing;
    if (status != PLATFORM::DataFileStatus::Ok)
        return ReadResult::Unreadable;
    hadBOM = text.compare(0, kBOM.size(), kBOM) == 0;
    const size_t start = hadBOM ? kBOM.size() : 0;
    if (IsBlank(text, start))
        return ReadResult::Blank;
    return PLATFORM::ParseXmlText(document, text.substr(start), path) ? ReadResult::Parsed : ReadResult::NotXml;
}

// Reads the file and takes out the blocks of earlier saves; a file that does not exist yet (or holds nothing) is a
// document with a root of `rootName`. Reported, with a null root, when the file is there but cannot be used.
void Open(SaveFile& file, const char* rootName, BlockTest isEarlierBlock)
{
    const ReadResult read = ReadDocument(file.path, file.document, file.hadBOM);
    if (read == ReadResult::Unreadable)
    {
        std::cout << "SaveTriggerSet: \"" << file.path << "\" cannot be read; it is left as it is." << std::endl;
        return;
    }
    if (read == ReadResult::NotXml)
    {
        // Writing back only what could be read would lose the rest of the file.
        std::cout << "SaveTriggerSet: \"" << file.path << "\" is not readable XML (line "
                  << file.document.ErrorRow() << ": " << file.document.ErrorDesc() << "); it is left as it is."
                  << std::endl;
        return;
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
    std::string error;
    const std::string contents = (file.hadBOM ? kBOM : std::string()) + PLATFORM::XmlText(file.document);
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

    // The root to write a trigger's conditions (or outcomes) under, or null: the trigger names no file (nothing to
    // write, and no failure), or the name or the file cannot be used (reported).
    template <typename Part>
    TiXmlElement* RootFor(const std::string& name, bool conditions, const std::vector<Part*>& parts,
                          const Trigger& trigger)
    {
        const char* kind = conditions ? "condition" : "outcome";
        if (name.empty())
        {
            if (!parts.empty())
                std::cout << "SaveTriggerSet: " << trigger.m_TriggerName << " names no " << kind << " file; its "
                          << kind << "s are not written." << std::endl;
            return nullptr;
        }
        const std::string why = WhyNotTriggerPartFile(name, conditions, m_Folder);
        if (!why.empty())
        {
            std::cout << "SaveTriggerSet: \"" << name << "\" cannot be a " << kind << " file (" << why
                      << "); nothing written there." << std::endl;
            m_AllUsable = false;
            return nullptr;
        }
        const char* rootName = conditions ? kConditionsRoot : kOutcomesRoot;
        const std::string path = m_Folder + name + ".xml";
        std::unique_ptr<SaveFile>& file = m_Files[PLATFORM::NativePath(path)];
        if (!file)
        {
            file = std::make_unique<SaveFile>();
            file->path = path;
            Open(*file, rootName, &IsReflectedBlock);
            m_Order.push_back(file.get());
        }
        // Another trigger of this save has made it a file of the other kind.
        if (file->root != nullptr && file->root->ValueStr() != rootName)
        {
            std::cout << "SaveTriggerSet: \"" << path << "\" holds " << file->root->ValueStr() << " in this save, so "
                      << trigger.m_TriggerName << "'s " << kind << "s are not written there." << std::endl;
            m_AllUsable = false;
            return nullptr;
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

// Trigger sets are named "TriggerSet" and a level index.
bool IsTriggerSetName(const std::string& name)
{
    const std::string prefix = "TriggerSet";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}
} // namespace

std::string WhyNotTriggerPartFile(const std::string& name, bool conditions, const std::string& folder)
{
    if (name.empty())
        return "the name is empty";
    if (name.find_first_of("/\\") != std::string::npos)
        return "a file name holds no folder separators (/ or \\)";
    if (name.find("..") != std::string::npos)
        return "a file name holds no \"..\"";
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "a file name holds no control characters";
    if (IsTriggerSetName(name))
        return "that is the name of a level's trigger set";

    const std::string file = name + ".xml";
    TiXmlDocument document;
    bool hadBOM = false;
    switch (ReadDocument(folder + file, document, hadBOM))
    {
    case ReadResult::Missing:
    case ReadResult::Blank:
        return std::string();
    case ReadResult::Unreadable:
        return "\"" + file + "\" is there and is not a file that can be read";
    case ReadResult::NotXml:
        return "\"" + file + "\" is there and is not a trigger file";
    case ReadResult::Parsed:
        break;
    }
    const TiXmlElement* root = document.RootElement();
    const std::string wanted = conditions ? kConditionsRoot : kOutcomesRoot;
    if (root == nullptr || root->ValueStr() == wanted)
        return std::string();
    if (root->ValueStr() == (conditions ? kOutcomesRoot : kConditionsRoot))
        return "\"" + file + "\" holds " + (conditions ? "outcomes, not conditions" : "conditions, not outcomes");
    return "\"" + file + "\" is a file of another kind (its root is <" + root->ValueStr() + ">)";
}

namespace
{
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
        SaveParts(trigger->m_Conditions,
                  parts.RootFor(trigger->m_ConditionFileName, true, trigger->m_Conditions, *trigger));
        SaveParts(trigger->m_Outcomes, parts.RootFor(trigger->m_OutcomeFileName, false, trigger->m_Outcomes, *trigger));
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
