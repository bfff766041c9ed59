/*
 * Shows a level's journal one texture at a time. LoadPages fills m_pages from a page list, Open
 * rewinds to the first page and shows the widgets, and Update runs the buttons, whose callbacks
 * turn the page or lead to the next level. m_currentPage stays below the number of pages, or at 0
 * when there are none; each method that changes it calls UpdateFlags afterwards, and the flags
 * tell the page buttons when to refuse. Init must set the widgets up before Open shows them.
 */
#include "flow/menus/JournalScreen.h"

#include "engine/Application.h"
#include "engine/AudioMgr.h"
#include "engine/InputState.h"
#include "engine/Texture.h"
#include "engine/TextureMgr.h"
#include "engine/UIElement.h"
#include "flow/level/LevelActions.h"
#include "flow/menus/MenuButtons.h"
#include "flow/menus/MenuWidgets.h"
#include "platform/DataFile.h"
#include "world/GameObjMgr.h"
#include "world/LevelNames.h"

#include <iostream>
#include <sstream>

namespace ZENDAR
{
// A name's position is its level index, so index 5 is Journal2-1.txt; moving an entry would give
// levels one another's pages.
const char* const JournalFileNames[kLevelCount] = {
    "Journal1-1.txt", "Journal1-2.txt", "Journal1-3.txt", "Journal1-4.txt", "Journal1-5.txt",
    "Journal2-1.txt", "Journal2-2.txt", "Journal2-3.txt", "Journal3-1.txt", "Journal3-2.txt",
    "Journal3-3.txt", "Journal3-4.txt", "Journal4-1.txt", "Journal4-2.txt", "Journal4-3.txt",
};

namespace
{
const char* const kNoPage = "TEX_MEMCHK1";

const char* const kBackOff = "TEX_BTN_BACK_OFF";
const char* const kBackOn = "TEX_BTN_BACK_ON";
const char* const kBackRefused = "TEX_BTN_BACK_REJECT";
const char* const kNextOff = "TEX_BTN_NEXT_OFF";
const char* const kNextOn = "TEX_BTN_NEXT_ON";
const char* const kNextRefused = "TEX_BTN_NEXT_REJECT";
const char* const kNextLevelOff = "TEX_BTN_NEXTLEVEL_OFF";
const char* const kNextLevelOn = "TEX_BTN_NEXTLEVEL_ON";

void SetupButton(UIButton& button, const glm::vec3& position, const glm::vec2& scale, const char* off,
                 const char* on, UIButton::Callback onClick)
{
    button.Setup(position, scale, 1.0f, 1.0f, off, OnButtonHover, onClick);
    // Setup is given only the normal texture; UpdateButton takes the hover one from m_textureOn.
    button.m_textureOn = on;
}

bool TextureExists(const std::string& identifier)
{
    const Texture* texture = TextureMgr::Instance().GetTexture(identifier);
    // A texture that is found but has an m_Name of 0 counts as missing too.
    return texture != nullptr && texture->m_Name != 0;
}
} // namespace

JournalScreen* JournalScreen::Instance()
{
    static JournalScreen screen;
    return &screen;
}

void JournalScreen::Init()
{
    m_backdrop.Init(glm::vec3(0.0f, 0.0f, 0.8f), glm::vec2(2.0f, 2.0f), 1.0f, 0.7f, "TEX_BLACK");
    m_page.Init(glm::vec3(0.0f, 0.0f, 0.7f), glm::vec2(0.75f, 0.75f), 1.0f, 1.0f, kNoPage);
    SetupButton(m_back, glm::vec3(-0.43f, 0.0f, 0.8f), glm::vec2(0.1675f, 0.25f), kBackOff, kBackOn, OnJournalBack);
    SetupButton(m_next, glm::vec3(0.43f, 0.0f, 0.8f), glm::vec2(0.1675f, 0.25f), kNextOff, kNextOn, OnJournalNext);
    SetupButton(m_nextLevel, glm::vec3(0.43f, -0.35f, 0.8f), glm::vec2(0.08375f, 0.125f), kNextLevelOff,
                kNextLevelOn, OnJournalNextLevel);
}

std::vector<std::string> ParseJournalPages(const std::string& text)
{
    std::vector<std::string> pages;
    std::istringstream in(text);
    std::string word;
    // Extraction splits at any whitespace, so blank lines make no empty pages: "A B", an empty
    // line and "C" give three pages.
    while (in >> word)
        pages.push_back(word);
    return pages;
}

void JournalScreen::LoadPages(const std::string& path)
{
    // Cleared before the read, so a file that cannot be read does not leave the previous level's
    // pages behind.
    m_pages.clear();
    m_currentPage = 0;
    if (!path.empty())
    {
        std::string text;
        if (PLATFORM::ReadDataFile(path, text) == PLATFORM::DataFileStatus::Ok)
            m_pages = ParseJournalPages(text);
    }
    UpdateFlags();
}

void JournalScreen::Open()
{
    m_currentPage = 0;
    UpdateFlags();
    m_backdrop.Show();
    m_back.Show();
    m_next.Show();
    m_nextLevel.Show();
    // The page picture is not shown with the others above, because this call hides it when its
    // texture does not exist.
    ShowCurrentPage();
}

void JournalScreen::Update(double* dt)
{
    // Esc closes the journal as it closes any panel; taken, it does not also pause the game later in the frame.
    if (IsEscapeReleased())
    {
        TakeEscape();
        Application::Instance().CloseJournal();
        return;
    }
    // A null dt counts as no time passed.
    const float step = dt ? static_cast<float>(*dt) : 0.0f;
    m_backdrop.Update(step);
    m_page.Update(step);
    UpdateButton(m_back, m_atFirstPage, kBackRefused, step);
    UpdateButton(m_next, m_atLastPage, kNextRefused, step);
    // This button is never refused, so the null refusal texture is never used.
    UpdateButton(m_nextLevel, false, nullptr, step);
}

void JournalScreen::UpdateButton(UIButton& button, bool refused, const char* refusedTexture, float dt)
{
    if (button.m_isHovered)
    {
        if (refused)
        {
            button.SetTexture(refusedTexture);
            AudioMgr* audio = AudioMgr::GetInstance();
            // The IsPlaying test keeps a held mouse button from starting the sound again on every
            // frame.
            if (InputState::Instance().m_LeftButton && !audio->IsPlaying("SFX_ERROR"))
                audio->Play("SFX_ERROR", 0);
        }
        else
        {
            button.SetTexture(button.m_textureOn);
        }
    }
    else
    {
        button.SetTexture(button.m_textureOff);
    }
    // A refused button is updated as well; a click on it still turns no page, because NextPage and
    // PreviousPage check the ends themselves.
    button.Update(dt);
}

void JournalScreen::Draw()
{
    m_backdrop.Draw();
    m_page.Draw();
    m_back.Draw();
    m_next.Draw();
    m_nextLevel.Draw();
}

void JournalScreen::NextPage()
{
    // With 3 pages, index 1 may advance (2 < 3) and index 2 may not (3 >= 3). Adding 1 to the
    // index, instead of subtracting 1 from the unsigned size, cannot wrap round when there are no
    // pages.
    if (m_pages.empty() || m_currentPage + 1 >= m_pages.size())
        return;
    ++m_currentPage;
    UpdateFlags();
    std::cout << m_pages[m_currentPage] << std::endl;
    ShowCurrentPage();
}

void JournalScreen::PreviousPage()
{
    // The index is unsigned, so going below 0 would wrap to a huge value and read outside m_pages.
    if (m_pages.empty() || m_currentPage == 0)
        return;
    --m_currentPage;
    UpdateFlags();
    ShowCurrentPage();
}

void JournalScreen::Hide()
{
    m_backdrop.Hide();
    m_page.Hide();
    m_back.Hide();
    m_next.Hide();
    m_nextLevel.Hide();
}

void JournalScreen::Free()
{
    m_backdrop.Free();
    m_page.Free();
    m_back.Free();
    m_next.Free();
    m_nextLevel.Free();
}

const std::string& JournalScreen::CurrentPageTexture() const
{
    static const std::string noPage = kNoPage;
    // The reference leads into m_pages or to the static name, so one taken before LoadPages must
    // not be used after it.
    return m_pages.empty() ? noPage : m_pages[m_currentPage];
}

void JournalScreen::ShowCurrentPage()
{
    const std::string& texture = CurrentPageTexture();
    m_page.SetTexture(texture);
    // A texture that does not exist would draw as a black square over the backdrop.
    if (TextureExists(texture))
    {
        m_page.Show();
        return;
    }
    m_page.Hide();
    std::cout << "JournalScreen: no texture \"" << texture << "\" for page " << m_currentPage + 1
              << "; the page shows nothing." << std::endl;
}

void JournalScreen::UpdateFlags()
{
    // A single page gives index 0 and 0 + 1 >= 1, so both flags hold and both page buttons refuse.
    m_atFirstPage = m_currentPage == 0;
    m_atLastPage = m_pages.empty() || m_currentPage + 1 >= m_pages.size();
}

std::string JournalFilePath(int levelIndex)
{
    // The empty path makes LoadPages skip the read and leave no pages. Index 0 passes and gives
    // the path that ends in Journal1-1.txt.
    if (levelIndex < 0 || levelIndex >= kLevelCount)
        return std::string();
    return std::string("Resources\\XML\\JournalFiles\\") + JournalFileNames[levelIndex];
}

void OnJournalBack(UIButton*)
{
    JournalScreen::Instance()->PreviousPage();
}

void OnJournalNext(UIButton*)
{
    JournalScreen::Instance()->NextPage();
}

void OnJournalNextLevel(UIButton*)
{
    const int next = GameObjMgr::Instance().m_CurrentLevel + 1;
    // The last entry of LevelNames has no successor, so nothing happens there; a current level of
    // -1 would give 0 and is refused as well.
    if (next < 1 || next >= kLevelNameCount)
        return;
    GoToLevel(LevelNames[next]);
    Application& app = Application::Instance();
    if (app.m_IsJournalOpen)
        app.CloseJournal();
    else
        app.OpenJournal();
}
} // namespace ZENDAR
