// The journal without drawing: page lists read from their files, turning pages with the buttons, the refusal
// pictures and sound where a button cannot act, reopening, and the table of page list files.
#include "support/FuzzMutator.h"
#include "support/SilentSounds.h"

#include "engine/GLUTWindow.h"
#include "engine/InputState.h"
#include "engine/UIElement.h"
#include "engine/UIRenderer.h"
#include "flow/menus/JournalScreen.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <sstream>

using namespace ZENDAR;

namespace
{
// In the 1000 x 800 window of these tests: where the pointer lies over each button (pixels from the top left).
const glm::vec2 kOverBack(70, 400), kOverNext(930, 400), kAway(500, 100);

class JournalScreenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GLUTWindow& window = GLUTWindow::Instance();
        m_SavedSize = glm::ivec2(window.m_WinWidth, window.m_WinHeight);
        window.m_WinWidth = 1000;
        window.m_WinHeight = 800;
        m_Sounds = std::make_unique<flowtest::SilentSounds>(
            std::vector<std::string>{"SFX_ERROR", "SFX_MOUSEOVER", "SFX_MOUSECLICK"});
        JournalScreen::Instance()->Init();
    }
    void TearDown() override
    {
        JournalScreen::Instance()->Free();
        m_Sounds.reset();
        InputState& input = InputState::Instance();
        input.m_LeftButton = input.m_PrevLeftButton = false;
        GLUTWindow::Instance().m_WinWidth = m_SavedSize.x;
        GLUTWindow::Instance().m_WinHeight = m_SavedSize.y;
        UIRenderer::Instance().Clear();
    }

    // Loads a page list with the given text and opens the journal.
    JournalScreen& OpenWith(const std::string& text)
    {
        JournalScreen& journal = *JournalScreen::Instance();
        journal.LoadPages(m_Dir.Write("Journal.txt", text));
        journal.Open();
        return journal;
    }

    // One journal frame with the pointer at `at` and the left button as it is now and was in the last frame.
    void Frame(const glm::vec2& at, bool left = false, bool prevLeft = false)
    {
        InputState& input = InputState::Instance();
        input.m_MouseX = at.x;
        input.m_MouseY = at.y;
        input.m_LeftButton = left;
        input.m_PrevLeftButton = prevLeft;
        double dt = 1.0 / 60.0;
        JournalScreen::Instance()->Update(&dt);
        m_Sounds->Advance(dt);
        for (const char* id : {"SFX_ERROR", "SFX_MOUSEOVER", "SFX_MOUSECLICK"})
            m_Plays[id] = m_Sounds->Plays(id);
    }

    // Onto the button (one frame to hover), then a press and a release over it.
    void Click(const glm::vec2& at)
    {
        Frame(at);
        Frame(at, true, false);
        Frame(at, false, true);
    }

    // What the steps print.
    template <typename Steps>
    static std::string Logged(Steps steps)
    {
        testing::internal::CaptureStdout();
        steps();
        return testing::internal::GetCapturedStdout();
    }

    static const std::string& Texture(const UIBase& image) { return image.m_element->m_textureName; }

    TempDir m_Dir;
    std::unique_ptr<flowtest::SilentSounds> m_Sounds;
    std::map<std::string, int> m_Plays;
    glm::ivec2 m_SavedSize{0};
};

TEST_F(JournalScreenTest, PageListsHoldOneTextureIdentifierPerWord)
{
    const struct
    {
        const char* text;
        std::vector<std::string> pages;
    } cases[] = {
        {"", {}},
        {"TEX_PAGE1", {"TEX_PAGE1"}},
        {"TEX_PAGE1\n", {"TEX_PAGE1"}},
        {"TEX_A TEX_B\tTEX_C\n", {"TEX_A", "TEX_B", "TEX_C"}},
        {"TEX_A\r\nTEX_B\r\n\r\n", {"TEX_A", "TEX_B"}},
        {"  \n\t ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseJournalPages(c.text), c.pages) << '"' << c.text << '"';

    JournalScreen& journal = *JournalScreen::Instance();
    journal.LoadPages(m_Dir.Write("Journal.txt", "TEX_A TEX_B\r\nTEX_C"));
    EXPECT_EQ(journal.m_pages, (std::vector<std::string>{"TEX_A", "TEX_B", "TEX_C"}));
    for (const std::string& missing : {m_Dir.Path() + "/NoSuchJournal.txt", std::string()})
    {
        journal.LoadPages(missing);
        EXPECT_TRUE(journal.m_pages.empty()) << "a level without a journal file has no pages";
    }
}

TEST_F(JournalScreenTest, ParsingDamagedListsGivesWordsWithoutBlanks)
{
    fixture::FuzzMutator mutator({"TEX_P1 TEX_P2\r\nTEX_P3\n", "TEX_JOURNAL_1_1A\tTEX_JOURNAL_1_1B"}, 20);
    for (int i = 0; i < 3000; ++i)
    {
        const std::string text = mutator.Next();
        for (const std::string& word : ParseJournalPages(text))
        {
            ASSERT_FALSE(word.empty()) << "case " << i;
            for (char c : word)
                ASSERT_FALSE(std::isspace(static_cast<unsigned char>(c))) << "case " << i;
        }
    }
}

TEST_F(JournalScreenTest, ButtonsTurnThePagesAndRefuseWhereTheyCannot)
{
    const struct
    {
        const char* name;
        const char* file;
        std::vector<std::string> shownAfterNexts; // the page after each of two clicks on next
        std::vector<std::string> printed;         // what those clicks logged
    } cases[] = {
        {"no pages", "", {"TEX_MEMCHK1", "TEX_MEMCHK1"}, {}},
        {"one page", "TEX_P1\n", {"TEX_P1", "TEX_P1"}, {}},
        {"three pages", "TEX_P1 TEX_P2 TEX_P3", {"TEX_P2", "TEX_P3"}, {"TEX_P2", "TEX_P3"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        JournalScreen& journal = OpenWith(c.file);
        const size_t pages = journal.m_pages.size();
        EXPECT_TRUE(journal.m_atFirstPage);
        EXPECT_EQ(journal.m_atLastPage, pages <= 1);

        // Back on the first page refuses at once, with the error sound while the button is held.
        Frame(kOverBack);
        Frame(kOverBack);
        EXPECT_EQ(Texture(journal.m_back), "TEX_BTN_BACK_REJECT");
        const int errors = m_Plays["SFX_ERROR"];
        Frame(kOverBack, true, false);
        Frame(kOverBack, true, true);
        EXPECT_EQ(m_Plays["SFX_ERROR"], errors + 1) << "once, not every frame";
        Frame(kOverBack, false, true);
        EXPECT_EQ(journal.m_currentPage, 0u);
        Frame(kAway);
        EXPECT_EQ(Texture(journal.m_back), "TEX_BTN_BACK_OFF");

        std::vector<std::string> shown;
        const std::string log = Logged([&] {
            for (size_t i = 0; i < c.shownAfterNexts.size(); ++i)
            {
                Click(kOverNext);
                shown.push_back(Texture(journal.m_page));
            }
        });
        EXPECT_EQ(shown, c.shownAfterNexts);
        std::vector<std::string> printed; // the lines that are a page's name alone
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("TEX_", 0) == 0 && line.find(' ') == std::string::npos)
                printed.push_back(line);
        EXPECT_EQ(printed, c.printed) << log;
        EXPECT_TRUE(journal.m_atLastPage);
        EXPECT_EQ(journal.m_atFirstPage, pages <= 1);
        Frame(kOverNext);
        EXPECT_EQ(Texture(journal.m_next), "TEX_BTN_NEXT_REJECT");

        // Back clears the next button's refusal, except where there is nowhere to go.
        Frame(kAway);
        Click(kOverBack);
        Frame(kAway);
        Frame(kOverNext);
        Frame(kOverNext);
        EXPECT_EQ(Texture(journal.m_next), pages > 1 ? "TEX_BTN_NEXT_ON" : "TEX_BTN_NEXT_REJECT");
        Frame(kAway);

        EXPECT_GT(m_Plays["SFX_MOUSEOVER"], 0) << "hovering plays the menu sound";
        EXPECT_EQ(m_Plays["SFX_MOUSECLICK"], 0) << "no journal button clicks";
    }
}

TEST_F(JournalScreenTest, ReopeningStartsAtTheFirstPageWithItsButtonsStateFollowingIt)
{
    JournalScreen& journal = OpenWith("TEX_P1 TEX_P2 TEX_P3");
    journal.NextPage();
    journal.NextPage();
    EXPECT_TRUE(journal.m_atLastPage);
    journal.Hide();
    for (const UIBase* image : {static_cast<UIBase*>(&journal.m_backdrop), &journal.m_page,
                                static_cast<UIBase*>(&journal.m_back), static_cast<UIBase*>(&journal.m_next),
                                static_cast<UIBase*>(&journal.m_nextLevel)})
        EXPECT_FALSE(image->m_isVisible || image->m_element->m_isVisible);

    journal.Open();
    EXPECT_EQ(journal.CurrentPageTexture(), "TEX_P1");
    EXPECT_TRUE(journal.m_atFirstPage);
    EXPECT_FALSE(journal.m_atLastPage) << "the next button does not refuse on the first of three pages";
    Frame(kOverNext);
    Frame(kOverNext);
    EXPECT_EQ(Texture(journal.m_next), "TEX_BTN_NEXT_ON");
    EXPECT_TRUE(journal.m_backdrop.m_isVisible && journal.m_nextLevel.m_isVisible);
}

TEST_F(JournalScreenTest, APageWithoutATextureShowsNothingAndIsReported)
{
    // No texture is loaded without a context: every page here is one the texture manager does not know.
    JournalScreen& journal = *JournalScreen::Instance();
    bool shownFirst = true;
    const std::string log = Logged([&] {
        OpenWith("TEX_NO_SUCH_PAGE TEX_NOR_THIS");
        shownFirst = journal.m_page.m_isVisible;
        journal.NextPage();
    });
    EXPECT_FALSE(shownFirst);
    EXPECT_TRUE(journal.m_backdrop.m_isVisible && journal.m_next.m_isVisible) << "the rest of the journal works";
    EXPECT_EQ(Texture(journal.m_page), "TEX_NOR_THIS");
    EXPECT_NE(log.find("no texture \"TEX_NO_SUCH_PAGE\" for page 1"), std::string::npos) << log;
    EXPECT_NE(log.find("no texture \"TEX_NOR_THIS\" for page 2"), std::string::npos) << log;
    double dt = 0.1;
    journal.Update(&dt);
    EXPECT_FALSE(journal.m_page.m_isVisible);
}

TEST_F(JournalScreenTest, EachPlayableLevelHasItsPageListFileAndNoOtherIndexReadsOne)
{
    EXPECT_EQ(JournalFilePath(0), "Resources\\XML\\JournalFiles\\Journal1-1.txt");
    EXPECT_EQ(JournalFilePath(5), "Resources\\XML\\JournalFiles\\Journal2-1.txt");
    EXPECT_EQ(JournalFilePath(kLevelCount - 1), "Resources\\XML\\JournalFiles\\Journal4-3.txt");
    // The end of the game and the test level have none, nor anything past them.
    for (int index : {-1, kLevelCount, kLevelCount + 1, kLevelCount + 2, 1000})
        EXPECT_EQ(JournalFilePath(index), "") << index;
}
} // namespace
