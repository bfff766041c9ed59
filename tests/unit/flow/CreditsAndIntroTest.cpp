// The credits' pages and scroll, and the intro's end, without a window: frame by frame at 60 a second.
#include <gtest/gtest.h>

#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/TransitionScreen.h"
#include "engine/UIRenderer.h"
#include "flow/states/GS_Credits.h"
#include "flow/states/GS_Intro.h"
#include "support/SilentSounds.h"

#include <cmath>

using namespace ZENDAR;

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

class ShortStates : public testing::Test
{
protected:
    void SetUp() override
    {
        GLUTWindow& window = GLUTWindow::Instance();
        window.m_WinWidth = window.m_InitialWidth = 1440;
        window.m_WinHeight = window.m_InitialHeight = 900;
        InputState::Instance().Reset();
        // Ending a frame right after the reset makes the empty input the previous frame's as well,
        // so a key set later in a test counts as newly pressed.
        InputState::Instance().EndFrame();
        Enter(GS_CREDITS);
    }
    void TearDown() override
    {
        InputState::Instance().Reset();
        UIRenderer::Instance().Clear();
        Enter(0);
    }

    // Sets the three states to the same value, which means that no change is pending. Left()
    // relies on this, as it sees a request to leave only as a difference between next and current
    // state.
    static void Enter(int state)
    {
        GameStateMgr& states = GameStateMgr::Instance();
        states.m_CurrentState = states.m_NextState = states.m_PreviousState = state;
    }
    static bool Left() { return GameStateMgr::Instance().m_NextState != GameStateMgr::Instance().m_CurrentState; }

    // Frames of the state's update until it asks to leave; the frames it took, or -1 within the limit.
    template <typename Update>
    static int FramesUntilLeft(Update update, int limit)
    {
        for (int frame = 1; frame <= limit; ++frame)
        {
            update(kFrame);
            // The frame is closed after the update, as in the running game, so input that was down
            // during it counts as held from the next update on.
            InputState::Instance().EndFrame();
            if (Left())
                return frame;
        }
        return -1;
    }
};
} // namespace

TEST_F(ShortStates, CreditPagesLastFourSecondsEachThenTheScrollBegins)
{
    flowtest::SilentSounds sounds({"BGM_CREDITS"});
    GS_Credits_Init();
    CreditsProgress& credits = Credits();
    // Each page: 1 s in, 2 s held, 1 s out.
    for (int page = 0; page < 3; ++page)
    {
        // The end of a page is bracketed, not hit exactly, because sums of 1/60 are rounded. For
        // the first page, 235 frames make about 3.92 s and the ten after them bring it to 4.08 s,
        // on either side of 4 s.
        for (int frame = 0; frame < 235; ++frame)
            GS_Credits_Update(kFrame);
        EXPECT_EQ(credits.m_PageIndex, page) << "still page " << page << " at 3.9 s into it";
        for (int frame = 0; frame < 10; ++frame)
            GS_Credits_Update(kFrame);
        EXPECT_EQ(credits.m_PageIndex, page + 1) << "page " << page << " ended by 4.1 s";
        EXPECT_FALSE(Left());
    }
    GS_Credits_Free();
}

TEST_F(ShortStates, TheScrollRunsATenthOfTheWindowASecondAndEndsTheCreditsPastItsTarget)
{
    struct Case
    {
        int imageHeight;
        float y0;
    };
    // y0 is half of what the image's height in windows exceeds 1: (1800 / 900 - 1) / 2 = 0.5 and
    // (450 / 900 - 1) / 2 = -0.25. The scroll runs from -y0 to y0, so its sign also decides the
    // direction.
    const Case cases[] = {
        {1800, 0.5f},   // twice the window: from the top edge at the top to the bottom edge at the bottom
        {450, -0.25f},  // half the window: it scrolls downward
    };
    for (const Case& c : cases)
    {
        CreditsProgress credits;
        SetUpCreditScroll(credits, c.imageHeight, 900);
        EXPECT_FLOAT_EQ(credits.m_Start.y, -c.y0);
        EXPECT_FLOAT_EQ(credits.m_Target.y, c.y0);
        EXPECT_FLOAT_EQ(credits.m_Velocity.y, c.y0 > 0 ? 0.1f : -0.1f);
        EXPECT_FLOAT_EQ(credits.m_Velocity.x, 0.0f);
    }

    // Through the state: a 2 x 0.5 window-height path at 0.1 a second takes 10 s.
    GS_Credits_Init();
    CreditsProgress& credits = Credits();
    // The pages have the indexes 0 to 2, so 3 skips straight to the scroll. The scroll is then set
    // up by hand with a known image height.
    credits.m_PageIndex = 3;
    SetUpCreditScroll(credits, 1800, 900);
    // From -0.5 to 0.5 is a path of 1, which takes 600 frames. The limit of 1200 leaves a scroll
    // that never ends to fail the check with -1 and not hang the test.
    const int frames = FramesUntilLeft(GS_Credits_Update, 20 * 60);
    EXPECT_NEAR(frames, 600, 2);
    EXPECT_EQ(GameStateMgr::Instance().m_NextState, GS_MAINMENU);
    GS_Credits_Free();
}

TEST_F(ShortStates, AScrollOfNoLengthStandsStillUntilAKeyGoesDown)
{
    CreditsProgress credits;
    // An image as high as the window gives y0 = 0, so start and target coincide and the path
    // between them has no direction to normalize.
    SetUpCreditScroll(credits, 900, 900);
    EXPECT_EQ(credits.m_Velocity, glm::vec2(0.0f)) << "no direction to scroll in: still, not NaN";

    GS_Credits_Init();
    Credits().m_PageIndex = 3;
    SetUpCreditScroll(Credits(), 900, 900);
    // Here -1 is the wanted result: in 1800 frames the credits never asked to leave, as a target
    // that is never passed cannot end them.
    EXPECT_EQ(FramesUntilLeft(GS_Credits_Update, 30 * 60), -1);
    EXPECT_TRUE(std::isfinite(Credits().m_Current.y));
    EXPECT_FLOAT_EQ(Credits().m_Current.y, 0.0f);
    InputState::Instance().m_Keys[' '] = true;
    GS_Credits_Update(kFrame);
    EXPECT_EQ(GameStateMgr::Instance().m_NextState, GS_MAINMENU);
    GS_Credits_Free();
}

TEST_F(ShortStates, OnlyAPressDuringTheCreditsEndsThem)
{
    InputState& input = InputState::Instance();
    struct Case
    {
        const char* name;
        void (*before)(InputState&); // held since before the credits
        void (*during)(InputState&); // goes down during them; null: nothing
    };
    const Case cases[] = {
        {"left button held from the level", [](InputState& in) { in.m_LeftButton = true; }, nullptr},
        {"space held from the level", [](InputState& in) { in.m_Keys[' '] = true; }, nullptr},
        {"left button pressed", nullptr, [](InputState& in) { in.m_LeftButton = true; }},
        {"right button pressed", nullptr, [](InputState& in) { in.m_RightButton = true; }},
        {"Esc pressed", nullptr, [](InputState& in) { in.m_Keys[27] = true; }},
        {"Enter pressed", nullptr, [](InputState& in) { in.m_Keys['\r'] = true; }},
    };
    for (const Case& c : cases)
    {
        input.Reset();
        Enter(GS_CREDITS);
        if (c.before)
            c.before(input);
        // Closes the frame before the credits begin, so input set by before counts as already
        // held. Without this, the button that was down in the level would look like a press and
        // end the credits at once.
        input.EndFrame();
        GS_Credits_Init();
        // Half a second falls well within the first page, so nothing but input could make the
        // credits leave here.
        for (int frame = 0; frame < 30; ++frame)
        {
            GS_Credits_Update(kFrame);
            input.EndFrame();
        }
        EXPECT_EQ(Left(), false) << c.name;
        if (c.during)
        {
            c.during(input);
            GS_Credits_Update(kFrame);
            EXPECT_EQ(GameStateMgr::Instance().m_NextState, GS_MAINMENU) << c.name;
        }
        GS_Credits_Free();
    }
}

TEST_F(ShortStates, TheIntroEndsWithItsSoundOrOnASkip)
{
    flowtest::SilentSounds sounds({"SFX_INTROSHORT"}); // 100 ms
    Enter(GS_INTRO);
    GS_Intro_Init();
    int frame = 0;
    // The counter goes up after each update and so equals the updates run when the loop stops. The
    // 100 ms sound spans six frames of 1/60 s; the upper bound of 8 allows for rounding and for
    // the frame that notices the end.
    for (; frame < 60 && !Left(); ++frame)
    {
        sounds.Advance(kFrame);
        GS_Intro_Update(kFrame);
    }
    EXPECT_GE(frame, 6) << "not before the sound ends";
    EXPECT_LE(frame, 8) << "as soon as it has ended";
    EXPECT_EQ(GameStateMgr::Instance().m_NextState, GS_LOADING);
    GS_Intro_Free();

    // A skip on the first frame, while the picture has only begun to fade in.
    Enter(GS_INTRO);
    GS_Intro_Init();
    // SetUp left no key down and none was set since, so this is a fresh press, and it has to work
    // in the very first update.
    InputState::Instance().m_Keys[' '] = true;
    GS_Intro_Update(kFrame);
    EXPECT_EQ(GameStateMgr::Instance().m_NextState, GS_LOADING);
    GS_Intro_Free();
}

TEST_F(ShortStates, WithoutItsSoundTheIntroLastsAsLongAsItsPicture)
{
    // A sound that cannot be found must not be taken for one that has ended, or the intro would
    // leave at once. The picture's 7 s, about 420 frames, decide instead.
    flowtest::SilentSounds sounds({"SFX_OTHER"}); // the intro's sound is not in the list
    Enter(GS_INTRO);
    GS_Intro_Init();
    // 1 s in, 5 s held, 1 s out.
    const int frames = FramesUntilLeft([&](float dt) { sounds.Advance(dt); GS_Intro_Update(dt); }, 10 * 60);
    EXPECT_NEAR(frames, 7 * 60, 3);
    EXPECT_EQ(GameStateMgr::Instance().m_NextState, GS_LOADING);
    GS_Intro_Free();
}
