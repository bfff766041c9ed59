// Game state 6: the credits after the last level. Three pages fade in and out, then a tall image scrolls up, and
// the game returns to the main menu; a key or a button pressed during the credits ends them at once. Its Unload is
// StopAllSounds (GS_Intro.h).
#pragma once

#include "flow/states/GS_Intro.h"

#include <glm/glm.hpp>

namespace ZENDAR
{
void GS_Credits_Init();
void GS_Credits_Update(float dt);
void GS_Credits_Draw();
void GS_Credits_Free();

// The credits' progress: the page shown (3 is the scroll) and the scroll's points, in window fractions about the
// centre with y up.
struct CreditsProgress
{
    int m_PageIndex = 0;
    glm::vec2 m_Start{0.0f};
    glm::vec2 m_Target{0.0f};
    glm::vec2 m_Current{0.0f};
    glm::vec2 m_Velocity{0.0f}; // window fractions per second
};
CreditsProgress& Credits();

// The scroll of an image `imageHeight` pixels tall in a window `windowHeight` tall: from (0, -y0) to (0, y0) at 0.1
// window heights a second, where y0 puts the image's top edge at the window's top. An image as tall as the window
// gives a scroll of zero length, which stands still. The credits pass the reference window's height, the one their
// image is sized against.
void SetUpCreditScroll(CreditsProgress& credits, int imageHeight, int windowHeight);
} // namespace ZENDAR
