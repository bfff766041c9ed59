#include "editor/TweakBarMgr.h"

#include "reflection/ConcatStrings.h"
#include "reflection/IMetaProperty.h"
#include "reflection/MetaClass.h"
#include "reflection/PropertyTweakBar.h"
#include "world/GameObjInst.h"

#include <algorithm>

namespace ZENDAR
{
namespace
{
constexpr int kBarWidth = 220;
constexpr int kBarHeight = 300;
constexpr int kBarTop = 10;
// Bars hang from one another through their entries; a depth this large can only be a loop.
constexpr int kMaxPanelDepth = 64;
} // namespace

// ---- PanelEntry -----------------------------------------------------------------------------------------------

PanelEntry::PanelEntry(void* owner_, void* data_, const IMetaProperty* property_, TwBar* parentBar_,
                       const std::string& name_)
    : name(name_), parentBar(parentBar_), owner(owner_), data(data_), property(property_)
{
}

PanelEntry::PanelEntry(const PanelEntry& other)
    : name(other.name), parentBar(other.parentBar), childBar(other.childBar), owner(other.owner), data(other.data),
      property(other.property), ownerEntry(other.ownerEntry), value(other.value), appliedValue(other.appliedValue),
      typeID(other.typeID), labels(other.labels), enumValues(other.enumValues)
{
    PointItemsAtOwnLabels();
}

PanelEntry& PanelEntry::operator=(const PanelEntry& other)
{
    if (this == &other)
        return *this;
    name = other.name;
    parentBar = other.parentBar;
    childBar = other.childBar;
    owner = other.owner;
    data = other.data;
    property = other.property;
    ownerEntry = other.ownerEntry;
    value = other.value;
    appliedValue = other.appliedValue;
    typeID = other.typeID;
    labels = other.labels;
    enumValues = other.enumValues;
    PointItemsAtOwnLabels();
    return *this;
}

// Copied items would still point at the other entry's label texts, which die with it: point them at the copies.
void PanelEntry::PointItemsAtOwnLabels()
{
    auto label = labels.begin();
    for (TwEnumVal& item : enumValues)
    {
        item.Label = label != labels.end() ? label->c_str() : "";
        if (label != labels.end())
            ++label;
    }
}

// ---- TweakBarMgr ----------------------------------------------------------------------------------------------

TweakBarMgr& TweakBarMgr::Instance()
{
    static TweakBarMgr manager;
    return manager;
}

TweakBarMgr::~TweakBarMgr()
{
    Clear();
    // The reflected members must not reach a manager that is gone.
    if (GetPanelBinding() == this)
        SetPanelBinding(nullptr);
}

TwBar* TweakBarMgr::NewBar(const std::string& name)
{
    const int x = static_cast<int>(m_Bars.size()) * kBarWidth + 10;
    TwBar* bar = TwNewBar(name.c_str());
    if (bar == nullptr)
        return nullptr;
    m_Bars[name] = bar;
    std::pair<TwBar*, std::string>& placement =
        KeepLabel(bar, ConcatStrings(" '", name, "' size = '", std::to_string(kBarWidth), " ",
                                     std::to_string(kBarHeight), "' ", " position='", std::to_string(x), " ",
                                     std::to_string(kBarTop), "' "));
    TwDefine(placement.second.c_str());
    return bar;
}

void TweakBarMgr::DeleteBar(TwBar* bar) { DeleteBar(bar, 0); }

void TweakBarMgr::DeleteBar(TwBar* bar, int depth)
{
    if (bar == nullptr || depth > kMaxPanelDepth)
        return;
    for (auto it = m_Entries.begin(); it != m_Entries.end();)
    {
        if (it->parentBar != bar)
        {
            ++it;
            continue;
        }
        // The recursion removes only entries of the child bar, so this entry's iterator stays valid.
        if (it->childBar != nullptr && it->childBar != bar)
            DeleteBar(it->childBar, depth + 1);
        it = m_Entries.erase(it);
    }
    // The entry that opened the bar lives on the parent bar and stays; it must not keep naming a deleted bar.
    for (PanelEntry& entry : m_Entries)
        if (entry.childBar == bar)
            entry.childBar = nullptr;
    const auto registered =
        std::find_if(m_Bars.begin(), m_Bars.end(), [bar](const auto& pair) { return pair.second == bar; });
    if (registered != m_Bars.end())
        m_Bars.erase(registered);
    m_Labels.remove_if([bar](const auto& pair) { return pair.first == bar; });
    TwDeleteBar(bar);
    // The object manager may delete the object panel through its entry; the Clear that follows must not delete
    // it again.
    if (m_OpenBar == bar)
        m_OpenBar = nullptr;
}

void TweakBarMgr::Clear()
{
    if (m_OpenBar == nullptr)
        return;
    DeleteBar(m_OpenBar);
    m_OpenBar = nullptr;
    m_Bars.clear();
    m_Entries.clear();
    m_Labels.clear();
    m_Object = nullptr;
    m_Name.clear();
    m_FillPanel = nullptr;
    m_SelectedObject = nullptr;
}

const char* TweakBarMgr::FindBarName(TwBar* bar) const
{
    for (const auto& pair : m_Bars)
        if (pair.second == bar)
            return pair.first.c_str();
    return nullptr;
}

PanelEntry& TweakBarMgr::AddPanelEntry(void* owner, void* data, const IMetaProperty* property, TwBar* parentBar,
                                       const std::string& name)
{
    m_Entries.emplace_back(owner, data, property, parentBar, name);
    return m_Entries.back();
}

void TweakBarMgr::CloseChildBars(TwBar* parentBar, const PanelEntry* skip)
{
    // Deleting a child bar removes that bar's entries from the list, so the entries to close are taken first.
    std::vector<PanelEntry*> open;
    for (PanelEntry& entry : m_Entries)
        if (entry.parentBar == parentBar && &entry != skip && entry.childBar != nullptr)
            open.push_back(&entry);
    for (PanelEntry* entry : open)
    {
        DeleteBar(entry->childBar);
        entry->childBar = nullptr;
    }
}

std::pair<TwBar*, std::string>& TweakBarMgr::KeepLabel(TwBar* bar, const std::string& text)
{
    m_Labels.emplace_back(bar, text);
    return m_Labels.back();
}

void TweakBarMgr::AddCloseButton(TwBar** slot, const std::string& label)
{
    std::pair<TwBar*, std::string>& text = KeepLabel(*slot, "Close ");
    text.second += label;
    TwAddButton(*slot, text.second.c_str(), OnCloseBar, slot, nullptr);
}

void TweakBarMgr::CloseObjectPanel(const void* object)
{
    const auto owned = std::find_if(m_Entries.begin(), m_Entries.end(),
                                    [object](const PanelEntry& entry) { return entry.owner == object; });
    if (owned != m_Entries.end())
        DeleteBar(owned->parentBar);
    // The list choices are applied to the selected object every editor frame, and a refresh rebuilds the panel of
    // m_Object: never for one that has ended.
    if (m_SelectedObject != nullptr && static_cast<const void*>(m_SelectedObject) == object)
        m_SelectedObject = nullptr;
    if (m_Object == object)
    {
        m_Object = nullptr;
        m_Name.clear();
        m_FillPanel = nullptr;
        m_RefreshRequested = false;
    }
}

void TweakBarMgr::OnCloseBar(void* slot)
{
    TwBar** bar = static_cast<TwBar**>(slot);
    TwBar* closing = *bar;
    TweakBarMgr& manager = Instance();
    // Closing the object panel lets its object go: Delete, Shift and the list choices act on the object whose
    // panel is open, not on one the designer has closed.
    if (bar == &manager.m_OpenBar)
        manager.m_SelectedObject = nullptr;
    *bar = nullptr;
    manager.DeleteBar(closing);
}

void TweakBarMgr::OnRefreshButton(void* flag) { *static_cast<bool*>(flag) = true; }

void TweakBarMgr::OpenObjectBar(void* object, const std::string& name, RefreshOperation refresh, FillOperation fill)
{
    Clear();
    m_OpenBar = NewBar(name);
    // A bar the panel layer refuses leaves no panel open and nothing to refresh.
    if (m_OpenBar == nullptr)
        return;
    m_Object = object;
    m_Name = name;
    m_RefreshPanel = refresh;
    m_FillPanel = fill;
    AddCloseButton(&m_OpenBar, name);
    TwAddButton(m_OpenBar, "Refresh", OnRefreshButton, &m_RefreshRequested, nullptr);
    // The object manager finds an ending object's panel by this entry.
    AddPanelEntry(object, nullptr, nullptr, m_OpenBar, name);
    (this->*m_FillPanel)(m_OpenBar, object);
}

void TweakBarMgr::ToggleSubPanel(PanelEntry& entry)
{
    if (entry.childBar != nullptr)
    {
        DeleteBar(entry.childBar);
        entry.childBar = nullptr;
        return;
    }
    CloseChildBars(entry.parentBar, &entry);
    entry.childBar = NewBar(entry.name);
    if (entry.childBar == nullptr)
        return;
    AddCloseButton(&entry.childBar, entry.name);
    FillChain(entry.childBar, entry.data, entry.typeID, false);
}

void TweakBarMgr::AddSubPanelButton(void* owner, void* nested, int typeID, TwBar* bar, const std::string& label)
{
    PanelEntry& entry = AddPanelEntry(owner, nested, nullptr, bar, label);
    entry.typeID = typeID;
    TwAddButton(bar, label.c_str(), OnToggleSubPanel, &entry, nullptr);
}

void TweakBarMgr::AddNestedRows(TwBar* bar, void* nested, int typeID)
{
    FillChain(bar, nested, typeID, false);
}

void TweakBarMgr::AddListButton(void* owner, const IMetaProperty* property, TwBar* bar, const std::string& label,
                                void* list)
{
    PanelEntry& entry = AddPanelEntry(owner, list, property, bar, label);
    TwAddButton(bar, label.c_str(), OnToggleContainerPanel, &entry, nullptr);
}

TwCopyStdStringToClient TweakBarMgr::StringCopier() const
{
    return CopyStdStringToClient;
}

void OnToggleSubPanel(void* clientData)
{
    TweakBarMgr::Instance().ToggleSubPanel(*static_cast<PanelEntry*>(clientData));
}

namespace
{
struct FillContext
{
    TweakBarMgr* manager;
    TwBar* bar;
    bool objectPanel;
};
} // namespace

void TweakBarMgr::FillChain(TwBar* bar, void* object, int typeID, bool objectPanel)
{
    FillContext context{this, bar, objectPanel};
    ForEachRecordInChain(
        typeID, object,
        [](const MetaClass& record, void* part, void* data) {
            FillContext& fill = *static_cast<FillContext*>(data);
            if (fill.objectPanel && record.m_baseTypeID == TypeIdentity::TypeIdOf<GameObjInst>())
            {
                GameObjInst* gameObject = static_cast<GameObjInst*>(record.ToBase(part));
                fill.manager->m_SelectedObject = gameObject;
                fill.manager->AddObjectPanelControls(fill.bar, gameObject);
            }
            const std::vector<IMetaProperty*> properties = record.m_properties;
            for (const IMetaProperty* property : properties)
                if (property != nullptr)
                    property->AddToTweakBar(fill.bar, part, -1, std::string());
        },
        &context);
}

void CopyStdStringToClient(std::string& destination, const std::string& source)
{
    if (&destination != &source)
        destination = source;
}

} // namespace ZENDAR
