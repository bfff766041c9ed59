// The "Level Selection" bar: one button per level of the level manifest; a press, once confirmed, starts that
// level from its beginning.
#pragma once

#include "platform/TweakBar.h"

#include <string>
#include <vector>

namespace ZENDAR
{
class LevelSelectionPanel
{
public:
    LevelSelectionPanel();
    ~LevelSelectionPanel();
    LevelSelectionPanel(const LevelSelectionPanel&) = delete;
    LevelSelectionPanel& operator=(const LevelSelectionPanel&) = delete;

    // One button per title of the manifest, in title order. Run on every entry into editor mode: the buttons of
    // the last run go first, so each button always points at the title it shows, however the manifest changed.
    void AddLevelButtons();

    // Client data: one of m_LevelNames.
    static void TW_CALL OnSelectLevel(void* levelName);

    TwBar* m_Bar = nullptr;
    std::vector<std::string> m_LevelNames;

private:
    void RemoveLevelButtons();
};
} // namespace ZENDAR
