// The global keys: the input mode's key handling once per frame, the unlock-all key and the editor's quit question.
#include "support/InputTestSupport.h"
#include "support/TempDir.h"

#include "editor/LevelEditor.h"
#include "engine/Application.h"
#include "flow/menus/LevelSelectScreen.h"
#include "platform/MessageBox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace ZENDAR;
using namespace inputtest;

namespace
{
namespace fs = std::filesystem;

// The pause and editor flags live in objects shared by the whole test program, so they are cleared
// both before and after a test.
class GlobalKeysTest : public InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        Application::Instance().m_IsPaused = false;
        LevelEditor::Instance().m_EditorMode = false;
    }
    void TearDown() override
    {
        Application::Instance().m_IsPaused = false;
        LevelEditor::Instance().m_EditorMode = false;
        InputTest::TearDown();
    }
    // One frame as the game runs it: the events, then the frame loop's calls (the released keys in every state,
    // the input mode's keys in a level), then the frame's end.
    static void Frame(const std::function<void()>& events)
    {
        // The events come first so that both handlers see the presses and releases of this very
        // frame.
        events();
        HandleReleasedGlobalKeys();
        if (GameStateMgr::Instance().m_FrameState == GS_LEVEL)
            HandleGlobalKeys();
        EndFrame();
    }
};

TEST_F(GlobalKeysTest, TheInputModeHandlesKeysOncePerFrame)
{
    struct Case
    {
        const char* name;
        int frameState;
        std::function<void()> setup;
        std::function<void()> events; // of one frame
        // A level handles keys once in every frame, even without a press. Elsewhere it takes a
        // press, and two presses in one frame still count as one call. A pause stops the handling
        // unless the editor is on.
        int handled;                  // HandleKeys calls that frame
    };
    const auto noSetup = [] {};
    const auto twoPresses = [] {
        KeyDown('w');
        KeyDown('a');
    };
    const Case cases[] = {
        {"a level frame without keys", GS_LEVEL, noSetup, [] {}, 1},
        {"a level frame with two presses", GS_LEVEL, noSetup, twoPresses, 1},
        {"a menu frame with two presses", GS_MAINMENU, noSetup, twoPresses, 1},
        {"a menu frame without keys", GS_MAINMENU, noSetup, [] {}, 0},
        {"a release alone runs nothing", GS_MAINMENU, noSetup, [] { KeyUp('w'); }, 0},
        {"paused", GS_LEVEL, [] { Application::Instance().m_IsPaused = true; }, twoPresses, 0},
        {"paused in editor mode",
         GS_LEVEL,
         [] {
             Application::Instance().m_IsPaused = true;
             LevelEditor::Instance().m_EditorMode = true;
         },
         twoPresses, 1},
        {"a key a panel took", GS_MAINMENU, [] { TheWorld().panelTakesKeys = true; }, twoPresses, 0},
    };
    for (const Case& c : cases)
    {
        // Run by hand so that each row starts from a fresh fixture, although all rows share one
        // test.
        TearDown();
        SetUp();
        GameStateMgr::Instance().m_FrameState = c.frameState;
        c.setup();
        Frame(c.events);
        EXPECT_EQ(m_Mode.handleKeys, c.handled) << c.name;
        // The next frame acts again.
        m_Mode.handleKeys = 0;
        TheWorld().panelTakesKeys = false;
        Frame([] { KeyDown('d'); });
        EXPECT_EQ(m_Mode.handleKeys, Application::Instance().m_IsPaused && !LevelEditor::Instance().m_EditorMode ? 0 : 1)
            << c.name << ", next frame";
    }
}

// Reads the bytes unchanged, so an extra line end in the save file would show up. A file that
// cannot be opened gives an empty string.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(GlobalKeysTest, TheUnlockKeyWritesExactlyTheCount)
{
    struct Case
    {
        const char* name;
        int frameState;
        unsigned int countBefore;
        bool panelHasKeys;
        // When fewer than 16 levels are open, the file must hold exactly "16". With 16 or more
        // nothing is written, so a count of 40 is not lowered.
        const char* saved; // the save file afterwards; null: not written
    };
    const Case cases[] = {
        {"in a level", GS_LEVEL, 3, false, "16"},
        {"in the main menu", GS_MAINMENU, 1, false, "16"},
        {"in the logo splash", GS_SPLASH, 1, false, "16"},
        {"already all open", GS_LEVEL, 16, false, nullptr},
        {"more than all open", GS_LEVEL, 40, false, nullptr},
        {"typed into a panel's field", GS_LEVEL, 3, true, nullptr},
    };
    for (const Case& c : cases)
    {
        // Gives each row a home directory of its own, so a save file found later can only come
        // from this row.
        TempHome home;
        ASSERT_FALSE(home.Path().empty());
        TearDown();
        SetUp();
        LevelSelectScreen* screen = LevelSelectScreen::Instance();
        // The screen is shared, and a directory remembered from an earlier row would send the save
        // there instead of to this row's home.
        screen->m_saveDir.clear();
        screen->m_unlockedCount = c.countBefore;
        GameStateMgr::Instance().m_FrameState = c.frameState;
        TheWorld().panelTakesKeys = c.panelHasKeys;

        // The release alone, with no other key in its frame.
        Frame([] { KeyDown('l'); });
        // The key acts on its release, so press and release get a frame each, followed by a quiet
        // one.
        Frame([] { KeyUp('l'); });
        Frame([] {});
        if (c.saved)
        {
            EXPECT_EQ(ReadAll(home.SaveFile()), c.saved) << c.name;
            EXPECT_EQ(screen->m_unlockedCount, 16u) << c.name;
        }
        else
        {
            EXPECT_FALSE(fs::exists(home.SaveFile())) << c.name;
            EXPECT_EQ(screen->m_unlockedCount, c.countBefore) << c.name;
        }
        screen->m_saveDir.clear();
        screen->m_unlockedCount = 1;
    }
}

int g_Answer = IDNO;
int g_Questions = 0;
// Takes the place of the real message box, which would wait for a click. It checks the exact
// wording and buttons and returns the answer the current row has set.
int AnswerQuestion(const char* text, const char* caption, unsigned int type)
{
    ++g_Questions;
    EXPECT_STREQ(text, "Are you sure you want to exit?\n Changes will NOT be saved!");
    EXPECT_STREQ(caption, "Confirm Quit");
    EXPECT_EQ(type, static_cast<unsigned int>(MB_YESNOCANCEL));
    return g_Answer;
}

TEST_F(GlobalKeysTest, EscInEditorModeAsksBeforeQuitting)
{
    struct Case
    {
        int answer;
        bool quits;
    };
    PLATFORM::SetMessageBoxHandler(AnswerQuestion);
    GameStateMgr& states = GameStateMgr::Instance();
    // The state manager is shared, so both ids are put back at the end; otherwise the quit of the
    // last row would carry over into other tests.
    const int next = states.m_NextState, previous = states.m_PreviousState;
    for (const Case& c : {Case{IDNO, false}, Case{IDCANCEL, false}, Case{IDYES, true}})
    {
        g_Answer = c.answer;
        g_Questions = 0;
        states.m_NextState = states.m_CurrentState;
        LevelEditor::Instance().m_EditorMode = true;
        // Shows a side effect of quitting: after "yes" the list of listeners is empty, after "no"
        // or "cancel" this one is still in it.
        RecordingListener listener;
        Input().AddListener(&listener);
        Frame([] { KeyDown(27); });
        Frame([] {
            KeyUp(27);
            KeyDown('x'); // a press in the frame of the release: still one question
        });
        EXPECT_EQ(g_Questions, 1) << c.answer;
        EXPECT_EQ(states.m_NextState == GS_QUIT, c.quits) << c.answer;
        EXPECT_EQ(Input().m_Listeners.empty(), c.quits) << c.answer;
        // The listener lives only for this pass of the loop, so its pointer must not stay in the
        // shared input state.
        Input().RemoveListener(&listener);
    }
    PLATFORM::SetMessageBoxHandler(nullptr);
    states.m_NextState = next;
    states.m_PreviousState = previous;
}
} // namespace
