#include "flow/menus/LevelSelectScreen.h"

#include "engine/AudioMgr.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/UIElement.h"
#include "engine/Utilities.h"
#include "flow/level/LevelStart.h"
#include "flow/menus/MainMenu.h"
#include "platform/AtomicFile.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "world/GameObjMgr.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace ZENDAR
{
const char* const LevelThumbnailTextures[kLevelCount] = {
    "TEX_L_ONE_ONE",   "TEX_L_ONE_TWO",     "TEX_L_ONE_THREE",  "TEX_L_ONE_FOUR", "TEX_L_ONE_FIVE",
    "TEX_L_TWO_ONE",   "TEX_L_TWO_TWO",     "TEX_L_TWO_THREE",  "TEX_L_THREE_ONE", "TEX_L_THREE_TWO",
    "TEX_L_THREE_THREE", "TEX_L_THREE_FOUR", "TEX_L_FOUR_ONE", "TEX_L_FOUR_TWO", "TEX_L_FOUR_THREE",
};

namespace
{
// One row per chapter, rising from the lower left to the upper right (reference pixels).
const glm::vec2 kLevelButtonPixels[kLevelCount] = {
    {62, 790},   {151, 790}, {240, 790}, {328, 790}, {415, 790},   // 1-1 to 1-5
    {504, 670},  {594, 670}, {682, 670},                           // 2-1 to 2-3
    {770, 559},  {857, 559}, {946, 559}, {1036, 559},              // 3-1 to 3-4
    {1123, 441}, {1213, 441}, {1302, 441},                         // 4-1 to 4-3
};
const char* const kSaveFileName = "LevelLocking.txt";
const unsigned int kAllLevelsCount = LevelSelectScreen::kAllLevelsUnlocked;

// One word of the save file as the count it opens, from 1 to kAllLevelsCount: any count past the last level opens
// them all however many digits it has, and the first level is always open. Digits alone are the count; a word that
// reads as a number only in part or only as a decimal ("1e40", "2.5", "5abc"), and a count outside the levels, are
// reported with what they are read as; a word that is no count at all (a sign, letters) is reported and false.
bool ReadLevelCount(const std::string& token, const std::string& path, unsigned long& value)
{
    const char* text = token.c_str();
    char* end = nullptr;
    errno = 0;
    const long prefix = std::strtol(text, &end, 10);
    if (end == text || prefix < 0)
    {
        std::cout << path << ": \"" << token << "\" is not a number of unlocked levels; it is ignored" << std::endl;
        return false;
    }
    const double past = kAllLevelsCount + 1.0;
    double read = errno == ERANGE ? past : static_cast<double>(prefix);
    const bool digits = std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits && token.find_first_of("xX") == std::string::npos)
    {
        char* decimalEnd = nullptr;
        const double decimal = std::strtod(text, &decimalEnd);
        if (*decimalEnd == '\0' && std::isfinite(decimal) && decimal >= 0.0)
            read = decimal;
    }
    value = static_cast<unsigned long>(std::clamp(std::floor(read), 1.0, static_cast<double>(kAllLevelsCount)));
    if (!digits)
        std::cout << path << ": \"" << token << "\" is not a count of levels in digits; read as " << value
                  << std::endl;
    else if (read < 1.0 || read > kAllLevelsCount)
        std::cout << path << ": \"" << token << "\" is outside 1 to " << kAllLevelsCount
                  << " unlocked levels; read as " << value << std::endl;
    return true;
}

void MakeLevelCurrent(int index)
{
    GameObjMgr& objects = GameObjMgr::Instance();
    objects.m_PreviousLevel = objects.m_CurrentLevel;
    objects.m_CurrentLevel = index;
}
} // namespace

LevelSelectScreen* LevelSelectScreen::Instance()
{
    static LevelSelectScreen screen;
    return &screen;
}

Widgets LevelSelectScreen::AllWidgets()
{
    Widgets widgets{&m_background, &m_title, &m_picture};
    for (UIButton& button : m_buttons)
        widgets.push_back(&button);
    return widgets;
}

Widgets LevelSelectScreen::ShownWidgets()
{
    Widgets widgets{&m_background, &m_title, &m_picture};
    for (int i = 0; i < OpenLevelCount(); ++i)
        widgets.push_back(&m_buttons[i]);
    widgets.push_back(&m_buttons[kBackButton]);
    return widgets;
}

int LevelSelectScreen::OpenLevelCount() const
{
    // The first level is always open, whatever the save file said.
    return static_cast<int>(std::clamp(m_unlockedCount, 1u, static_cast<unsigned int>(kLevelCount)));
}

void LevelSelectScreen::Init()
{
    LoadUnlockedCount();
    FreeWidgets(AllWidgets());
    m_background.Init(glm::vec3(0.0f, 0.0f, 0.6f), glm::vec2(1.05f), 1.0f, 1.0f, "TEX_MAINMENU");
    m_title.Init(glm::vec3(0.0f, 0.1f, 0.7f), glm::vec2(1.0f, 0.8f), 1.0f, 1.0f, "TEX_LEVEL_SELECT");
    SetupMenuButton(m_buttons[kBackButton], glm::vec2(0.08375f, 0.125f), "TEX_BTN_MAINMENU_OFF",
                    "TEX_BTN_MAINMENU_ON", OnLevelSelectBack);
    for (int i = 0; i < kLevelCount; ++i)
        SetupMenuButton(m_buttons[i], glm::vec2(0.04f, 0.062f), "TEX_BTN_OFF", "TEX_BTN_ON", OnLevelSelected);
    m_picture.Init(glm::vec3(0.0f, 0.1f, 0.0f), glm::vec2(0.2f, 0.1f), 1.0f, 1.0f, LevelThumbnailTextures[0]);
    Hide();
}

void LevelSelectScreen::Layout()
{
    Init();
    CentreFromTexture(m_background);
    PlaceFromTexture(m_title, 670.0f, 451.0f);
    PlaceFromTexture(m_picture, 720.0f, 398.0f);
    PlaceFromTexture(m_buttons[kBackButton], 1296.0f, 738.0f, glm::vec2(0.5f));
    for (int i = 0; i < kLevelCount; ++i)
        PlaceFromTexture(m_buttons[i], kLevelButtonPixels[i].x, kLevelButtonPixels[i].y, glm::vec2(0.25f));
}

void LevelSelectScreen::Update(float dt)
{
    UpdateWidgets(ShownWidgets(), dt);
    m_picture.Hide();
    UIButton& back = m_buttons[kBackButton];
    // A button keeps its hover flag while hidden: only an open screen's buttons choose a level.
    if (IsOpen())
    {
        for (int j = 0; j < OpenLevelCount(); ++j)
        {
            if (!m_buttons[j].m_isHovered)
                continue;
            MakeLevelCurrent(j);
            // Sized again only when the picture changes.
            if (m_picture.m_element && m_picture.m_element->m_textureName != LevelThumbnailTextures[j])
            {
                m_picture.SetTexture(LevelThumbnailTextures[j]);
                SizeFromTexture(m_picture);
            }
            m_picture.Show();
        }
        if (back.m_isHovered)
            m_picture.Hide();
    }
    ShowHoverTexture(back);
    if (IsOpen() && IsEscapeReleased())
    {
        OnLevelSelectBack(&back);
        TakeEscape();
    }
}

void LevelSelectScreen::Draw()
{
    DrawWidgets(ShownWidgets());
}

void LevelSelectScreen::Show()
{
    InputState::Instance().Reset();
    ShowWidgets(ShownWidgets());
}

void LevelSelectScreen::Hide()
{
    HideWidgets(AllWidgets());
}

void LevelSelectScreen::Free()
{
    FreeWidgets(AllWidgets());
}

void LevelSelectScreen::LoadUnlockedCount()
{
    m_saveDir = GetSaveDirectory();
    const std::string path = PLATFORM::NativePath(m_saveDir + kSaveFileName);
    std::string text;
    if (PLATFORM::ReadDataFile(path, text) != PLATFORM::DataFileStatus::Ok)
        return;
    std::istringstream in(text);
    int numbers = 0;
    unsigned long count = 0;
    std::string token;
    while (in >> token)
    {
        unsigned long value = 0;
        if (!ReadLevelCount(token, path, value))
            continue;
        count = value;
        ++numbers;
    }
    if (numbers == 0)
        return;
    // The game writes one number; a file with more was made some other way, and the last one counts.
    if (numbers > 1)
        std::cout << path << ": holds " << numbers << " numbers instead of one; the last, " << count << ", counts"
                  << std::endl;
    m_unlockedCount = static_cast<unsigned int>(count);
}

bool LevelSelectScreen::SaveUnlockedCount()
{
    // Before the screen has read the count it has no folder yet; saving then would write to the working directory
    // and leave the real save file behind.
    if (m_saveDir.empty())
        m_saveDir = GetSaveDirectory();
    const std::string path = PLATFORM::NativePath(m_saveDir + kSaveFileName);
    std::string error;
    if (PLATFORM::WriteFileAtomically(path, std::to_string(m_unlockedCount), error))
        return true;
    std::cout << "Unable to save the unlocked levels to " << path << " (" << error << ")" << std::endl;
    return false;
}

void OnLevelSelected(UIButton* button)
{
    PlayClickSound();
    LevelSelectScreen* screen = LevelSelectScreen::Instance();
    // The hover has made this level current already; the click says so again, so only the clicked level starts.
    for (int i = 0; i < screen->OpenLevelCount(); ++i)
        if (&screen->m_buttons[i] == button)
            MakeLevelCurrent(i);
    RequestLevelStart(GameObjMgr::Instance().m_CurrentLevel);
    screen->Hide();
    MainMenu::Instance()->DisableButtons();
    SetButtonsEnabled(screen->m_buttons, LevelSelectScreen::kButtonCount, true);
}

void OnLevelSelectBack(UIButton*)
{
    PlayClickSound();
    LevelSelectScreen* screen = LevelSelectScreen::Instance();
    screen->Hide();
    MainMenu::Instance()->EnableButtons();
    SetButtonsEnabled(screen->m_buttons, LevelSelectScreen::kButtonCount, true);
}
} // namespace ZENDAR
