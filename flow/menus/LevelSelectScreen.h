// The level-select screen, opened over the main menu by START: a button for each unlocked level, a picture of the
// level under the pointer and a back button. It also keeps the number of unlocked levels and its save file.
#pragma once

#include "engine/UIBase.h"
#include "engine/UIButton.h"
#include "flow/menus/MenuWidgets.h"
#include "world/LevelNames.h"

#include <string>

namespace ZENDAR
{
// The level pictures, one per level index.
extern const char* const LevelThumbnailTextures[kLevelCount];

class LevelSelectScreen
{
public:
    // The level buttons by level index, then the back button.
    static constexpr int kBackButton = kLevelCount;
    static constexpr int kButtonCount = kLevelCount + 1;
    // The unlocked count that opens every level (the unlock-all key's): every level and the back button's slot.
    static constexpr unsigned int kAllLevelsUnlocked = kButtonCount;

    static LevelSelectScreen* Instance();

    // Reads the unlocked count and builds the widgets, hidden.
    void Init();
    // Init, then the screen's layout.
    void Layout();
    // The widgets; hovering a level button makes its level current and shows its picture; Esc while open is Back.
    void Update(float dt);
    void Draw();
    // Shows the screen with the open levels' buttons; the click that opened it cannot act on it.
    void Show();
    // Hides every image and button.
    void Hide();
    void Free();
    bool IsOpen() const { return m_background.m_isVisible; }
    Widgets AllWidgets();

    // The level buttons on screen: those below the unlocked count, at least the first, at most every level.
    int OpenLevelCount() const;

    // Reads the count from "LevelLocking.txt" in the save folder: the last number in the file, at least 1 and at
    // most all levels. Without a file the count stays; what is not a count is reported and ignored.
    void LoadUnlockedCount();
    // Writes the count to "LevelLocking.txt" in the save folder: unsigned decimal digits, nothing else. The old file
    // stays whole until the new one is complete; a failed save is reported and changes nothing.
    bool SaveUnlockedCount();

    UIBase m_background;
    UIBase m_title;
    UIBase m_picture; // the level under the pointer
    UIButton m_buttons[kButtonCount];
    std::string m_saveDir;            // the save folder, with its trailing separator
    unsigned int m_unlockedCount = 1; // levels with an index below it are open

private:
    // The widgets Show, Draw and Update touch: images, the open level buttons, back.
    Widgets ShownWidgets();
};

// A level button: starts its level, through the intro before the first level, else through the loading screen.
void OnLevelSelected(UIButton* button);
// Back: hides the screen and makes the main-menu buttons usable again.
void OnLevelSelectBack(UIButton* button);
} // namespace ZENDAR
