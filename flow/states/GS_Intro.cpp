/*
 * Plays the intro: a fading picture under rain, timed by a short sound. Init starts all three,
 * Update advances picture and rain and asks for the loading state once the sound ends or the
 * player skips, and Free drops the picture and the rain. The screen and the sound flag are
 * function-local statics, so they outlast the state itself.
 */
#include "flow/states/GS_Intro.h"

#include "engine/AudioMgr.h"
#include "engine/Camera.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/ParticleMgr.h"
#include "engine/ParticleSystem.h"
#include "engine/ScreenLayout.h"
#include "engine/TransitionScreen.h"
#include "engine/UIElement.h"

namespace ZENDAR
{
namespace
{
const char* const kIntroSound = "SFX_INTROSHORT";

// Whether the intro's sound was heard starting. Without it (a missing sound, no audio at all) the intro would have
// ended on its first frame; it then lasts as long as its picture does.
bool& IntroSoundStarted()
{
    static bool started = false;
    return started;
}

} // namespace

TransitionScreen& IntroScreen()
{
    static TransitionScreen screen;
    return screen;
}

void StopAllSounds()
{
    AudioMgr::GetInstance()->StopAll();
}

void GS_Intro_StartRain()
{
    // The system stays with the manager, where GS_Intro_Free destroys it, so no pointer is stored
    // here.
    ParticleSystem* rain = ParticleMgr::GetInstance()->createParticleSystem("Rain");
    rain->m_position = glm::vec3(0.0f);
    rain->m_isActive = true;
    rain->m_effect.emissionCount = 0;
    rain->m_emitTimer = rain->m_effect.emissionRate;
}

void GS_Intro_Init()
{
    Camera::Instance().Reset();
    TransitionScreen& screen = IntroScreen();
    screen.InitStill("TEX_BLACK", 1.0f, 5.0f);
    screen.SetTexture("TEX_BY_TEAM");
    // Measures the texture just set, so it has to follow SetTexture.
    SizeFromTexture(screen);
    screen.StartSequence();
    GS_Intro_StartRain();
    AudioMgr* audio = AudioMgr::GetInstance();
    audio->Play(kIntroSound, 0);
    IntroSoundStarted() = audio->IsPlaying(kIntroSound);
}

void GS_Intro_Update(float dt)
{
    TransitionScreen& screen = IntroScreen();
    screen.UpdateFade(dt);
    // A sound that started decides the end, even in mid-fade; otherwise the picture does, after 1
    // + 5 + 1 = 7 seconds.
    const bool over = IntroSoundStarted() ? !AudioMgr::GetInstance()->IsPlaying(kIntroSound)
                                          : screen.SequenceOver();
    if (over || IsSkipInput())
        GameStateMgr::Instance().RequestState(GS_LOADING);
    ParticleMgr::GetInstance()->Update(dt);
}

void GS_Intro_Draw()
{
    IntroScreen().Draw();
    ParticleMgr::GetInstance()->Draw();
}

void GS_Intro_Free()
{
    IntroScreen().Free();
    // Clears every particle system the manager holds, not just the rain.
    ParticleMgr::GetInstance()->destroyAllParticleSystem();
}
} // namespace ZENDAR
