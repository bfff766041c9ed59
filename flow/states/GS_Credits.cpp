#include "flow/states/GS_Credits.h"

#include "engine/AudioMgr.h"
#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/ScreenLayout.h"
#include "engine/Texture.h"
#include "engine/TextureMgr.h"
#include "engine/TransitionScreen.h"
#include "engine/UIElement.h"

namespace ZENDAR
{
namespace
{
const char* const kPageTextures[] = {"TEX_TITLE_BLACK", "TEX_BY_TEAM", "TEX_BLACK_AND_WHITE_MORVANE",
                                     "TEX_SCROLLING_CREDIT"};
constexpr int kScrollPage = 3;
constexpr float kScrollSpeed = 0.1f; // window heights a second

TransitionScreen& PageScreen()
{
    static TransitionScreen screen;
    return screen;
}

TransitionScreen& ScrollScreen()
{
    static TransitionScreen screen;
    return screen;
}

void StartPage(TransitionScreen& screen, int index)
{
    screen.SetTexture(kPageTextures[index]);
    SizeFromTexture(screen);
    screen.StartSequence();
}

// A key or a button that goes down during the credits ends them; one held since before they began does not.
bool ExitPressed()
{
    const InputState& input = InputState::Instance();
    return input.IsKeyPressed(' ') || input.IsKeyPressed(27) || input.IsKeyPressed('\r') || input.IsLeftPressed() ||
           input.IsRightPressed();
}
} // namespace

CreditsProgress& Credits()
{
    static CreditsProgress credits;
    return credits;
}

void SetUpCreditScroll(CreditsProgress& credits, int imageHeight, int windowHeight)
{
    const float y0 = windowHeight > 0 ? static_cast<float>(imageHeight / 2 - windowHeight / 2) / windowHeight : 0.0f;
    credits.m_Start = credits.m_Current = glm::vec2(0.0f, -y0);
    credits.m_Target = glm::vec2(0.0f, y0);
    // No distance to cover gives no direction: the image stands still instead of taking a velocity of NaN.
    const glm::vec2 path = credits.m_Target - credits.m_Start;
    const float length = glm::length(path);
    credits.m_Velocity = length > 0.0f ? path / length * kScrollSpeed : glm::vec2(0.0f);
}

void GS_Credits_Init()
{
    CreditsProgress& credits = Credits();
    credits.m_PageIndex = 0;
    TransitionScreen& page = PageScreen();
    page.InitStill("TEX_BLACK", 1.0f, 2.0f);
    StartPage(page, 0);

    const Texture* image = TextureMgr::Instance().GetTexture("TEX_SCROLLING_CREDIT");
    // The image is sized against the reference window (ScreenLayout.h), whatever the window's pixels: measured
    // against the real height instead, a window of 300 pixels scrolled three times too far, through a minute and
    // a half of black, and a taller one stopped before the last names came into view.
    SetUpCreditScroll(credits, image ? image->m_Height : 0, GLUTWindow::kReferenceHeight);
    TransitionScreen& scroll = ScrollScreen();
    scroll.InitStill("TEX_BLACK");
    scroll.SetTexture("TEX_SCROLLING_CREDIT");
    SizeFromTexture(scroll);
    scroll.m_position = glm::vec3(credits.m_Start, 0.0f);
    AudioMgr::GetInstance()->Play("BGM_CREDITS", 0);
}

void GS_Credits_Update(float dt)
{
    CreditsProgress& credits = Credits();
    GameStateMgr& states = GameStateMgr::Instance();
    if (credits.m_PageIndex != kScrollPage)
    {
        TransitionScreen& page = PageScreen();
        page.UpdateFade(dt);
        if (page.SequenceOver())
            StartPage(page, ++credits.m_PageIndex);
    }
    if (credits.m_PageIndex == kScrollPage)
    {
        TransitionScreen& scroll = ScrollScreen();
        scroll.UpdateFade(dt);
        credits.m_Current += credits.m_Velocity * dt;
        scroll.m_position = glm::vec3(credits.m_Current, 0.0f);
        if (glm::dot(credits.m_Target - credits.m_Current, credits.m_Velocity) < 0.0f)
            states.RequestState(GS_MAINMENU);
    }
    if (ExitPressed())
        states.RequestState(GS_MAINMENU);
}

void GS_Credits_Draw()
{
    if (Credits().m_PageIndex == kScrollPage)
        ScrollScreen().Draw();
    else
        PageScreen().Draw();
}

void GS_Credits_Free()
{
    ScrollScreen().Free();
    PageScreen().Free();
}
} // namespace ZENDAR
