// The journal: a dimmed backdrop over the running level, one page picture at a time, back and next buttons to turn
// the pages and a button that leads on to the next level. Each level names its pages in a small text file of
// texture identifiers; a trigger opens and closes it, and Esc closes it too.
#pragma once

#include "engine/UIBase.h"
#include "engine/UIButton.h"
#include "world/LevelNames.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ZENDAR
{
class JournalScreen
{
public:
    // The one screen, made on first use and kept until the program ends.
    static JournalScreen* Instance();

    // Every level start: the backdrop, the page picture and the three buttons, visible but neither drawn nor
    // updated until the journal opens.
    void Init();
    // Replaces the pages with the words of a page list file; a missing file (or an empty path: the level has no
    // journal) leaves none.
    void LoadPages(const std::string& path);
    // Back to the first page, everything shown.
    void Open();
    // While open: the images, then each button's refusal picture, hover and click.
    void Update(double* dt);
    void Draw();
    // Turns to the next page; nothing on the last page or without pages.
    void NextPage();
    // Turns to the page before; nothing on the first page or without pages.
    void PreviousPage();
    // The journal closes: its images and buttons are hidden.
    void Hide();
    // The level's free step: the images and buttons leave the 2D renderer; only Init may follow.
    void Free();

    // The texture identifier of the page shown, or "TEX_MEMCHK1" without pages.
    const std::string& CurrentPageTexture() const;

    std::vector<std::string> m_pages{"TEX_MEMCHK1"};
    std::size_t m_currentPage = 0;
    // They follow the page shown (both hold without pages), so the buttons refuse on the page where they cannot act.
    bool m_atFirstPage = true;
    bool m_atLastPage = false;
    UIBase m_backdrop;
    UIBase m_page;
    UIButton m_back;
    UIButton m_next;
    UIButton m_nextLevel;

private:
    JournalScreen() = default;
    JournalScreen(const JournalScreen&) = delete;
    JournalScreen& operator=(const JournalScreen&) = delete;

    // The page picture takes the page's texture; a page whose texture does not exist is reported and shows nothing.
    void ShowCurrentPage();
    void UpdateFlags();
    // One button's frame: its refusal picture while hovered where it cannot act, else hover or normal.
    void UpdateButton(UIButton& button, bool refused, const char* refusedTexture, float dt);
};

// The words of a page list, in order: each word is one page's texture identifier.
std::vector<std::string> ParseJournalPages(const std::string& text);

// The page list file of each level, by level index.
extern const char* const JournalFileNames[kLevelCount];
// "Resources\XML\JournalFiles\" and the level's file name; empty for an index without a journal (the credits'
// "END_OF_LEVEL", "TEST LEVEL", anything outside the table).
std::string JournalFilePath(int levelIndex);

// The journal's button callbacks. None of them plays the click sound.
void OnJournalBack(UIButton* button);
void OnJournalNext(UIButton* button);
void OnJournalNextLevel(UIButton* button);
} // namespace ZENDAR
