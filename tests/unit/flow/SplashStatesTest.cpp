// The splash states' timing without a window: when each asks for the next state, how the team picture fades, and
// how the two pictures are laid out.
#include <gtest/gtest.h>

#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/TextureMgr.h"
#include "engine/TransitionScreen.h"
#include "engine/UIElement.h"
#include "engine/UIRenderer.h"
#include "flow/menus/LogoSplash.h"
#include "flow/states/GS_Splash.h"
#include "flow/states/GS_TeamSplash.h"

#include <vector>

using namespace ZENDAR;

namespace
{
class SplashStatesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GLUTWindow& window = GLUTWindow::Instance();
        m_saved = {window.m_WinWidth, window.m_WinHeight, window.m_InitialWidth, window.m_InitialHeight};
        window.m_WinWidth = window.m_InitialWidth = 1440;
        window.m_WinHeight = window.m_InitialHeight = 900;
        TextureMgr::Instance().GetInterweaveList().clear(); // nothing left to load
        InputState::Instance().Reset();
        GameStateMgr& states = GameStateMgr::Instance();
        states.m_CurrentState = states.m_NextState = states.m_PreviousState = GS_TEAMSPLASH;
    }
    void TearDown() override
    {
        GLUTWindow& window = GLUTWindow::Instance();
        window.m_WinWidth = m_saved[0];
        window.m_WinHeight = m_saved[1];
        window.m_InitialWidth = m_saved[2];
        window.m_InitialHeight = m_saved[3];
        InputState::Instance().Reset();
        UIRenderer::Instance().Clear();
        TeamSplashScreen().m_element = nullptr;
        GameStateMgr& states = GameStateMgr::Instance();
        states.m_CurrentState = states.m_NextState = states.m_PreviousState = 0;
    }

    std::vector<int> m_saved;
};
} // namespace

TEST_F(SplashStatesTest, LogoStateLeavesOnItsFirstUpdateWithNothingToLoad)
{
    GameStateMgr& states = GameStateMgr::Instance();
    states.m_CurrentState = states.m_NextState = GS_SPLASH;
    LogoSplash::Init();
    GS_Splash_Update(0.016f);
    EXPECT_EQ(states.m_NextState, GS_TEAMSPLASH);
    EXPECT_EQ(states.m_PreviousState, GS_SPLASH);

    // The background more than covers the window; the logo is 70 % by 40 % of it, just below the centre.
    UIBase* images = LogoSplash::Images();
    for (const glm::vec2& size : {glm::vec2(1440, 900), glm::vec2(800, 600)})
    {
        GLUTWindow::Instance().m_WinWidth = int(size.x);
        GLUTWindow::Instance().m_WinHeight = int(size.y);
        GS_Splash_Update(0.016f);
        EXPECT_GE(images[0].m_element->m_size.x, size.x);
        EXPECT_GE(images[0].m_element->m_size.y, size.y);
        EXPECT_EQ(images[0].m_element->m_textureName, "TEX_WHITE");
        EXPECT_FLOAT_EQ(images[1].m_element->m_size.x, 0.7f * size.x);
        EXPECT_FLOAT_EQ(images[1].m_element->m_size.y, 0.4f * size.y);
        EXPECT_FLOAT_EQ(images[1].m_element->m_position.x, 0.0f);
        EXPECT_NEAR(images[1].m_element->m_position.y, -0.00533f * size.y, 1e-3f);
        EXPECT_EQ(images[1].m_element->m_textureName, "TEX_MV_LOGO");
    }
    images[0].Free();
    images[1].Free();
}

TEST_F(SplashStatesTest, TeamPictureFadesOutFromHalfwayAndTheStateEndsAtThreeSeconds)
{
    TeamSplashTime() = 0.0f;
    GS_TeamSplash_Init();
    TransitionScreen& screen = TeamSplashScreen();
    ASSERT_NE(screen.m_element, nullptr);
    // Without its picture (no texture in this test) the screen keeps the scale (1, 1).
    EXPECT_EQ(screen.m_scale, glm::vec2(1.0f));
    EXPECT_EQ(screen.m_element->m_textureName, "TEX_TEAMSPLASH");

    GameStateMgr& states = GameStateMgr::Instance();
    struct Step
    {
        float at;        // state time after the update
        float alpha;     // of the picture
        bool leaves;     // main menu requested
    };
    const Step steps[] = {
        {0.5f, 1.0f, false}, {1.0f, 1.0f, false}, {1.5f, 1.0f, false}, // the fade starts at 1.5 s ...
        {2.0f, 2.0f / 3, false}, {2.5f, 1.0f / 3, false},              // ... and takes 1.5 s
        {3.0f, 0.0f, true},
    };
    testing::internal::CaptureStdout();
    for (const Step& s : steps)
    {
        GS_TeamSplash_Update(0.5f);
        EXPECT_NEAR(screen.m_element->m_alpha, s.alpha, 1e-5f) << "at " << s.at << " s";
        EXPECT_EQ(states.m_NextState == GS_MAINMENU, s.leaves) << "at " << s.at << " s";
    }
    // Loaded from the start, it waits out its three seconds and says how long the loading took once.
    const std::string log = testing::internal::GetCapturedStdout();
    const size_t first = log.find("Interweave loading time: ");
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("Interweave loading time: ", first + 1), std::string::npos) << log;
    GS_TeamSplash_Free();
    EXPECT_EQ(screen.m_element, nullptr);
    EXPECT_FALSE(screen.m_isVisible);
}

TEST_F(SplashStatesTest, SkipInputEndsTheTeamSplashOnceLoaded)
{
    struct Case
    {
        const char* name;
        unsigned char key;
        bool leftButton;
    };
    for (const Case& c : {Case{"space", ' ', false}, Case{"enter", 13, false}, Case{"escape", 27, false},
                          Case{"mouse button held", 0, true}})
    {
        SCOPED_TRACE(c.name);
        TeamSplashTime() = 0.0f;
        GameStateMgr& states = GameStateMgr::Instance();
        states.m_NextState = GS_TEAMSPLASH;
        GS_TeamSplash_Update(0.1f);
        EXPECT_EQ(states.m_NextState, GS_TEAMSPLASH) << "nothing pressed";
        InputState& input = InputState::Instance();
        if (c.key)
            input.m_Keys[c.key] = true;
        input.m_LeftButton = c.leftButton;
        GS_TeamSplash_Update(0.1f);
        EXPECT_EQ(states.m_NextState, GS_MAINMENU);
        input.Reset();
    }
}

TEST_F(SplashStatesTest, SkipInputWhileTexturesStillLoadDoesNothing)
{
    // Two entries still to load, one per update (of a kind the manager skips, so no GL is needed).
    std::vector<TextureEntry>& loading = TextureMgr::Instance().GetInterweaveList();
    loading = {{"TEX_SPLASH_PENDING_1", "none.bmp", "bmp"}, {"TEX_SPLASH_PENDING_2", "none.bmp", "bmp"}};
    TeamSplashTime() = 0.0f;
    GameStateMgr& states = GameStateMgr::Instance();
    InputState& input = InputState::Instance();
    input.m_Keys[static_cast<unsigned char>(' ')] = true;
    GS_TeamSplash_Update(0.1f);
    GS_TeamSplash_Update(0.1f);
    EXPECT_EQ(states.m_NextState, GS_TEAMSPLASH) << "a key while loading";
    EXPECT_TRUE(loading.empty());
    // Loaded now: the same key skips on the next update.
    GS_TeamSplash_Update(0.1f);
    EXPECT_EQ(states.m_NextState, GS_MAINMENU);
}
