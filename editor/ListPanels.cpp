// List panels: the panel a list member's button opens beside its panel (the waypoints of a Motion ability). One
// block of rows per element with its move and remove buttons, and a folded group to add an element or clear the
// list. The list changes only through its property's list operations, and every change rebuilds the panel.
//
// Every button here rebuilds the very bar it sits on: the entry it carries dies with that bar, so whatever the
// rebuild needs of it is read before the bar goes.
#include "editor/TweakBarMgr.h"

#include "platform/MessageBox.h"
#include "reflection/ConcatStrings.h"
#include "reflection/IMetaProperty.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaRegistry.h"
#include "reflection/TypeID.h"
#include "world/AbilityData.h"

#include <string>
#include <vector>

namespace ZENDAR
{
namespace
{
// The one kind of list a panel shows.
using ElementList = std::vector<Waypoint>;

ElementList* ListOf(const PanelEntry& entry)
{
    if (entry.property == nullptr || entry.owner == nullptr)
        return nullptr;
    return static_cast<ElementList*>(entry.property->GetValuePtr(entry.owner));
}

int LengthOf(const PanelEntry& entry)
{
    const ElementList* list = ListOf(entry);
    return list != nullptr ? static_cast<int>(list->size()) : 0;
}

// The common last step of every button: the list panel is made again from the list.
void RebuildListPanel(PanelEntry& pressed)
{
    PanelEntry* listEntry = pressed.ownerEntry;
    TwBar* listPanel = pressed.parentBar;
    // `pressed` is one of the list panel's entries and goes with it.
    TweakBarMgr::Instance().DeleteBar(listPanel);
    if (listEntry == nullptr)
        return;
    listEntry->childBar = nullptr;
    listEntry->BuildContainerPanel();
}

bool Confirmed(const std::string& text, const std::string& caption)
{
    return MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_YESNOCANCEL) == IDYES;
}

void TW_CALL OnAddElement(void* clientData)
{
    PanelEntry& container = *static_cast<PanelEntry*>(clientData);
    if (container.property == nullptr)
        return;
    container.property->AddElement(container.owner);
    RebuildListPanel(container);
}

void TW_CALL OnRemoveAllElements(void* clientData)
{
    PanelEntry& container = *static_cast<PanelEntry*>(clientData);
    if (!Confirmed("Confirm delete ALL element?", ConcatStrings("Clear '", container.name, "' ?")))
        return;
    if (container.property == nullptr)
        return;
    // Each pass must shrink the list; one that does not would never end.
    for (int length = LengthOf(container); length > 0; length = LengthOf(container))
    {
        container.property->RemoveElement(container.owner, 0);
        if (LengthOf(container) >= length)
            break;
    }
    RebuildListPanel(container);
}

void TW_CALL OnMoveElementUp(void* clientData)
{
    PanelEntry& element = *static_cast<PanelEntry*>(clientData);
    if (element.property == nullptr || element.value < 1 || element.value >= LengthOf(element))
        return;
    element.property->MoveElementUp(element.owner, element.value);
    RebuildListPanel(element);
}

void TW_CALL OnMoveElementDown(void* clientData)
{
    PanelEntry& element = *static_cast<PanelEntry*>(clientData);
    if (element.property == nullptr || element.value < 0 || element.value >= LengthOf(element) - 1)
        return;
    element.property->MoveElementDown(element.owner, element.value);
    RebuildListPanel(element);
}

void TW_CALL OnRemoveElement(void* clientData)
{
    PanelEntry& element = *static_cast<PanelEntry*>(clientData);
    if (!Confirmed("Confirm delete selected element?",
                   ConcatStrings("Delete '", element.name, " ", std::to_string(element.value), "' ?")))
        return;
    if (element.property == nullptr || element.value < 0 || element.value >= LengthOf(element))
        return;
    element.property->RemoveElement(element.owner, element.value);
    RebuildListPanel(element);
}
} // namespace

void OnToggleContainerPanel(void* clientData)
{
    PanelEntry& listEntry = *static_cast<PanelEntry*>(clientData);
    if (listEntry.childBar != nullptr)
    {
        TweakBarMgr::Instance().DeleteBar(listEntry.childBar);
        listEntry.childBar = nullptr;
        return;
    }
    listEntry.BuildContainerPanel();
}

void PanelEntry::BuildContainerPanel()
{
    if (property == nullptr)
        return;
    TweakBarMgr& manager = TweakBarMgr::Instance();
    const std::string& member = property->GetName();
    childBar = manager.NewBar(member);
    if (childBar == nullptr)
        return;
    TwBar* panel = childBar;

    std::pair<TwBar*, std::string>& groupButton = manager.KeepLabel(panel, "");
    groupButton.second += ConcatStrings("group='", member, " operations'");
    PanelEntry& container = manager.AddPanelEntry(owner, data, property, panel, "Container " + member);
    container.ownerEntry = this;
    if (property->CanAddElement())
        TwAddButton(panel, (member + " Add Index").c_str(), OnAddElement, &container, groupButton.second.c_str());
    if (property->CanRemoveElement())
        TwAddButton(panel, (member + " Remove All").c_str(), OnRemoveAllElements, &container,
                    groupButton.second.c_str());
    const char* barName = manager.FindBarName(panel);
    std::pair<TwBar*, std::string>& folded = manager.KeepLabel(
        panel, ConcatStrings(" '", barName != nullptr ? barName : member.c_str(), "'/'", member, " operations",
                             "' opened=false "));
    TwDefine(folded.second.c_str());

    ElementList* list = ListOf(*this);
    const MetaClass* elementClass = MetaRegistry::Instance().FindByTypeID(TypeID<Waypoint>);
    const int length = list != nullptr ? static_cast<int>(list->size()) : 0;
    for (int i = 0; i < length; ++i)
    {
        const std::string index = std::to_string(i);
        if (elementClass != nullptr)
        {
            const std::vector<IMetaProperty*> properties = elementClass->m_properties;
            for (const IMetaProperty* elementProperty : properties)
                if (elementProperty != nullptr)
                    elementProperty->AddToTweakBar(panel, &(*list)[static_cast<size_t>(i)], 1,
                                                   ConcatStrings(member, " ", index, " "));
        }
        PanelEntry& element = manager.AddPanelEntry(owner, data, property, panel, "Element " + member);
        element.ownerEntry = this;
        element.value = i;
        if (i > 0 && property->CanMoveElementUp())
            TwAddButton(panel, (member + " Move Up " + index).c_str(), OnMoveElementUp, &element, nullptr);
        if (i < length - 1 && property->CanMoveElementDown())
            TwAddButton(panel, (member + " Move Down " + index).c_str(), OnMoveElementDown, &element, nullptr);
        if (property->CanRemoveElement())
            TwAddButton(panel, (member + " Remove Index " + index).c_str(), OnRemoveElement, &element, nullptr);
        TwAddSeparator(panel, (member + " separator" + index).c_str(), nullptr);
    }
}
} // namespace ZENDAR
