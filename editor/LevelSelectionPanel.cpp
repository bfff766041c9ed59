/*
 * Fills a tweak bar with one button per level title and, once a press is confirmed, sets that
 * level on the object manager and restarts it through the editor hooks. A button's client data is
 * the address of a string in the panel's own list, so that list must stay untouched while its
 * buttons exist.
 */
#include "editor/LevelSelectionPanel.h"

#include "editor/EditorHooks.h"
#include "platform/MessageBox.h"
#include "world/GameObjMgr.h"

#include <iostream>

namespace ZENDAR
{
LevelSelectionPanel::LevelSelectionPanel()
{
    m_Bar = TwNewBar("Level Selection");
    if (m_Bar == nullptr)
        std::cout << "Unable to create panel!" << std::endl;
    TwDefine("'Level Selection' refresh = 0.5 size = '250 130' position = '260 285'");
}

LevelSelectionPanel::~LevelSelectionPanel()
{
    if (m_Bar != nullptr)
        TwDeleteBar(m_Bar);
}

void LevelSelectionPanel::RemoveLevelButtons()
{
    for (const std::string& name : m_LevelNames)
        TwRemoveVar(m_Bar, name.c_str());
}

void LevelSelectionPanel::AddLevelButtons()
{
    // The buttons hold addresses into the list, which refilling moves: the old buttons go before the list changes.
    RemoveLevelButtons();
    m_LevelNames.clear();
    for (const std::string& title : g_EditorHooks.LevelTitles())
        m_LevelNames.push_back(title);
    // A second loop, because push_back may reallocate the vector: addresses are taken only when
    // the list has its final size.
    for (std::string& name : m_LevelNames)
        TwAddButton(m_Bar, name.c_str(), OnSelectLevel, &name, "");
}

void LevelSelectionPanel::OnSelectLevel(void* levelName)
{
    // A copy, so the name stays valid even if the list is refilled during the level change.
    const std::string name = *static_cast<const std::string*>(levelName);
    const std::string question = "Go to level \"" + name + "\"?\n Changes will NOT be saved!";
    if (MessageBoxA(nullptr, question.c_str(), "Confirm Level Change", MB_YESNOCANCEL) != IDYES)
        return;
    GameObjMgr::Instance().SetLevel(name);
    g_EditorHooks.RestartLevel();
}
} // namespace ZENDAR
