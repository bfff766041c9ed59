// The editor's bar manager: the bars of the object panel and of everything opened from it, side by side, the texts
// those bars keep, the records of the buttons that open further bars, and the editor-wide panel state.
//
// Entries and texts sit in lists, so they keep their addresses until they are removed: the bars are handed those
// addresses as client data. Deleting a bar deletes every bar opened from its entries first.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/TweakBar.h"
#include "reflection/PanelBinding.h"
#include "reflection/TypeID.h"
#include "world/EditedObject.h"

namespace GRAPHICS
{
struct ParticleEffect;
}

namespace ZENDAR
{
class GameObjInst;
class IMetaProperty;

// One button that opens a bar (a sub-panel or a list panel), or one list of choices.
struct PanelEntry
{
    PanelEntry(void* owner, void* data, const IMetaProperty* property, TwBar* parentBar, const std::string& name);
    PanelEntry(const PanelEntry& other);
    PanelEntry& operator=(const PanelEntry& other);
    ~PanelEntry() = default;

    std::string name;              // the bar it opens, or the list
    TwBar* parentBar = nullptr;    // the bar that holds its button
    TwBar* childBar = nullptr;     // the bar opened from it; null while closed
    void* owner = nullptr;         // the object that owns the member
    void* data = nullptr;          // the member's value: the nested object, or the list
    const IMetaProperty* property = nullptr;  // the member's property; null for nested objects and choice lists
    PanelEntry* ownerEntry = nullptr;         // in a list panel: the entry of the list member that opened it
    int32_t value = 0;             // element index in a list panel; the chosen index in a choice list
    int32_t appliedValue = 0;      // the choice index last applied to the object
    int typeID = 0;                // a sub-panel's: the reflected type of the nested object it shows
    std::list<std::string> labels;       // texts of a choice list's items
    std::vector<TwEnumVal> enumValues;   // the items for TwDefineEnum, their labels pointing into `labels`

    // On a list member's entry: opens the list panel, named by the member, with its operations group and one block
    // of rows and buttons per element (ListPanels.cpp).
    void BuildContainerPanel();

private:
    void PointItemsAtOwnLabels();
};

class TweakBarMgr : public IPanelBinding
{
public:
    using FillOperation = void (TweakBarMgr::*)(TwBar* bar, void* object);
    using RefreshOperation = void (TweakBarMgr::*)();

    static TweakBarMgr& Instance();

    TweakBarMgr(const TweakBarMgr&) = delete;
    TweakBarMgr& operator=(const TweakBarMgr&) = delete;

    // A bar 220 x 300 at y = 10, x = 220 x (registered bars) + 10; null (and nothing recorded) when refused.
    TwBar* NewBar(const std::string& name);
    // Deletes the bar and, first, every bar opened from its entries, with their entries and texts.
    void DeleteBar(TwBar* bar);
    // Closes the open object panel and forgets all panel state; nothing when no object panel is open.
    void Clear();
    // The name the bar was made under, or null.
    const char* FindBarName(TwBar* bar) const;
    PanelEntry& AddPanelEntry(void* owner, void* data, const IMetaProperty* property, TwBar* parentBar,
                              const std::string& name);
    // Closes the bars opened from the entries of one bar, except skip's.
    void CloseChildBars(TwBar* parentBar, const PanelEntry* skip);
    // Keeps a text that belongs to a bar; the caller may append to the stored text before handing it on.
    std::pair<TwBar*, std::string>& KeepLabel(TwBar* bar, const std::string& text);
    // Adds "Close " + label to the bar the slot holds; pressing it deletes that bar and empties the slot.
    void AddCloseButton(TwBar** slot, const std::string& label);

    // Closes the panel an ended object shows: the bar of the first entry it owns, with everything opened from it.
    void CloseObjectPanel(const void* object);

    // Opens the one object panel, for an object of class T, named `name` (the class's name): the manager is cleared,
    // the bar opens at the left, and shows "Close <name>", "Refresh", then the members of T's class chain.
    template <typename T>
    void BuildObjectPanel(T* object, const std::string& name)
    {
        OpenObjectBar(object, name, &TweakBarMgr::RefreshObjectPanel<T>, &TweakBarMgr::FillObjectPanel<T>);
    }
    // The same steps, for a refresh: the rebuilt panel has the same rows, its sub-panels closed, its choice lists
    // re-read from the object.
    template <typename T>
    void RebuildObjectPanel(T* object, const std::string& name)
    {
        BuildObjectPanel<T>(object, name);
    }
    // What a "Refresh" press leads to, in the next editor frame (m_RefreshPanel).
    template <typename T>
    void RefreshObjectPanel()
    {
        if (m_Object == nullptr)
            return;
        // The build clears the manager, name and object included: both are taken first.
        const std::string name = m_Name;
        RebuildObjectPanel<T>(static_cast<T*>(m_Object), name);
    }

    // The members of T's class chain (T's record, then its bases) on a bar, each with mode -1 and no prefix.
    template <typename T>
    void FillSubPanel(TwBar* bar, void* object)
    {
        FillChain(bar, object, TypeIdentity::TypeIdOf<T>(), false);
    }
    // The same for an object panel, whose rows also get the editor's controls before the members of the class
    // that derives directly from GameObjInst.
    template <typename T>
    void FillObjectPanel(TwBar* bar, void* object)
    {
        FillChain(bar, object, TypeIdentity::TypeIdOf<T>(), true);
    }

    // Closes the entry's sub-panel when it is open; otherwise closes the other sub-panels of the same bar and opens
    // a bar named after the entry with the members of the nested object (of the entry's type).
    void ToggleSubPanel(PanelEntry& entry);

    static void TW_CALL OnCloseBar(void* slot);
    static void TW_CALL OnRefreshButton(void* flag);
    // "Delete Object" (client data: the game object): asks, and only on Yes has the editor delete the object.
    static void TW_CALL OnDeleteObjectButton(void* object);

    // How reflected members reach the panels (IPanelBinding).
    void AddSubPanelButton(void* owner, void* nested, int typeID, TwBar* bar, const std::string& label) override;
    void AddNestedRows(TwBar* bar, void* nested, int typeID) override;
    void AddListButton(void* owner, const IMetaProperty* property, TwBar* bar, const std::string& label,
                       void* list) override;
    TwCopyStdStringToClient StringCopier() const override;

    std::map<std::string, TwBar*> m_Bars;
    TwBar* m_OpenBar = nullptr;
    void* m_Object = nullptr;
    std::string m_Name;
    std::list<std::pair<TwBar*, std::string>> m_Labels;
    std::list<PanelEntry> m_Entries;
    FillOperation m_FillPanel = nullptr;
    RefreshOperation m_RefreshPanel = nullptr;
    bool m_RefreshRequested = false;
    // The world's pointer under the editor's name: the world reads it, the editor sets it.
    GameObjInst*& m_SelectedObject = g_EditedObject;
    GRAPHICS::ParticleEffect* m_EditedEffect = nullptr;

private:
    TweakBarMgr() = default;
    ~TweakBarMgr() override;
    void OpenObjectBar(void* object, const std::string& name, RefreshOperation refresh, FillOperation fill);
    void FillChain(TwBar* bar, void* object, int typeID, bool objectPanel);
    void DeleteBar(TwBar* bar, int depth);
    // The editor's own rows of a game object's panel, placed before the members of the class that derives
    // directly from GameObjInst: "Delete Object" where the editor can delete the object, the model and texture
    // lists, an Interactable's ability switches and an AIWaypoint's script lists.
    void AddObjectPanelControls(TwBar* bar, GameObjInst* object);
};

// The copy function handed to TwCopyStdStringToClientFunc before string members are added to a bar.
void TW_CALL CopyStdStringToClient(std::string& destination, const std::string& source);

// Button callback of a nested object's button (client data: its entry): TweakBarMgr::ToggleSubPanel.
void TW_CALL OnToggleSubPanel(void* clientData);

// Button callback of a list member's button (client data: its entry): opens or closes the list panel (see
// ListPanels.cpp).
void TW_CALL OnToggleContainerPanel(void* clientData);
} // namespace ZENDAR
