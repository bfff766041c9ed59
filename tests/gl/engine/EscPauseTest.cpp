// Esc in a running level pauses and resumes the real game, once per frame whatever else the frame holds.
#include "support/InputTestSupport.h"

#include "engine/Application.h"
#include "engine/AudioMgr.h"

#include <functional>

using namespace ZENDAR;
using namespace inputtest;

namespace
{
class EscPauseTest : public InputTest
{
protected:
    // The Application singleton outlives each test, so a test that ends while paused would leave
    // the next one paused. Resume runs before the base TearDown, while the input fixture is still
    // in place.
    void TearDown() override
    {
        Application& app = Application::Instance();
        if (app.m_IsPaused)
            app.Resume();
        app.m_IsJournalOpen = false;
        InputTest::TearDown();
    }
    // One level frame: its events, the frame loop's global keys, the frame's end.
    static void Frame(const std::function<void()>& events)
    {
        events();
        HandleReleasedGlobalKeys();
        HandleGlobalKeys();
        EndFrame();
    }
    // Presses and releases Esc in two separate frames. The extra callback runs after the release
    // but before that frame's key handling, so whatever it does shares the frame with the Esc
    // release.
    static void TapEsc(const std::function<void()>& alsoInTheReleaseFrame)
    {
        Frame([] { KeyDown(27); });
        Frame([&] {
            KeyUp(27);
            alsoInTheReleaseFrame();
        });
    }
};

TEST_F(EscPauseTest, EscTogglesPauseOncePerFrame)
{
    struct Case
    {
        const char* name;
        std::function<void()> releaseFrame;
    };
    const Case cases[] = {
        {"Esc alone", [] {}},
        {"with another key pressed in the same frame", [] { KeyDown('w'); KeyDown('a'); }},
        {"with the global keys run twice in the frame",
         [] {
             // Frame runs both handlers again after this, so a release acted on twice would pause
             // and resume at once and leave the game running.
             HandleReleasedGlobalKeys();
             HandleGlobalKeys();
         }},
    };
    Application& app = Application::Instance();
    for (const Case& c : cases)
    {
        ASSERT_FALSE(app.m_IsPaused) << c.name;
        AudioMgr::GetInstance()->m_BGMVolume = 0.7f;
        TapEsc(c.releaseFrame);
        EXPECT_TRUE(app.m_IsPaused) << c.name;
        EXPECT_FLOAT_EQ(AudioMgr::GetInstance()->m_SavedBGMVolume, 0.7f) << c.name << ": the volume to come back to";
        AudioMgr::GetInstance()->m_BGMVolume = 0.1f; // the pause fade
        // This tap resumes. With the current volume down at 0.1, saving it again here would
        // replace the 0.7 the music has to return to.
        TapEsc(c.releaseFrame);
        EXPECT_FALSE(app.m_IsPaused) << c.name;
        EXPECT_FLOAT_EQ(AudioMgr::GetInstance()->m_SavedBGMVolume, 0.7f) << c.name << ": kept while paused";
        EXPECT_GT(m_Mode.handleKeys, 0) << c.name;
    }
}

TEST_F(EscPauseTest, WithTheJournalOpenEscIsLeftToTheJournal)
{
    Application& app = Application::Instance();
    // Both flags are set directly, so only the tap could change them; a pause toggle would clear
    // m_IsPaused.
    app.m_IsPaused = app.m_IsJournalOpen = true;
    TapEsc([] {});
    EXPECT_TRUE(app.m_IsPaused);
    EXPECT_TRUE(app.m_IsJournalOpen);
    EXPECT_EQ(m_Mode.handleKeys, 0) << "the game is paused";
}

TEST_F(EscPauseTest, EscOutsideALevelDoesNotPause)
{
    GameStateMgr::Instance().m_FrameState = GS_MAINMENU;
    Frame([] { KeyDown(27); });
    Frame([] {
        KeyUp(27);
        KeyDown('x');
    });
    EXPECT_FALSE(Application::Instance().m_IsPaused);
}
} // namespace
