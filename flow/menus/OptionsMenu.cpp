/*
 * Runs the options panel and ties its controls to the window and the audio manager. Values go both
 * ways: Show copies the manager's volumes into the sliders, and the change callbacks send a moved
 * slider's value back. The toggles flip their state in the click callback, while Update picks
 * their textures again from state and hover on each call. Init must run before the panel is shown,
 * since it sets up and places every widget.
 */
#include "flow/menus/OptionsMenu.h"

#include "engine/AudioMgr.h"
#include "engine/GLUTWindow.h"
#include "flow/menus/MainMenu.h"
#include "flow/menus/PauseMenu.h"

#include <algorithm>

namespace ZENDAR
{
namespace
{
// The knob follows the value: the bar's left end at 0, its right end at 1, on the bar's line.
void SetSliderValue(UISlider& slider, float value)
{
    // Clamped before KnobX is called: a value of 1.3 is kept as 1, so the knob stays on the bar.
    slider.m_value = std::clamp(value, 0.0f, 1.0f);
    slider.m_knob.m_position.x = slider.KnobX();
    slider.m_knob.m_position.y = slider.m_position.y;
}

void SetupVolumeSlider(UISlider& slider, float volume, UISlider::Callback onChange)
{
    slider.Setup(glm::vec3(0.0f), glm::vec2(0.315f, 0.02f), 1.0f, "TEX_SLIDER_BACK", glm::vec2(0.035f), 1.0f,
                 "TEX_BTN_OFF", volume, OnButtonHover, onChange);
    // Setup is given a single knob texture; the names for the idle and hovered knob are stored
    // separately.
    slider.m_knobTextureOff = "TEX_BTN_OFF";
    slider.m_knobTextureOn = "TEX_BTN_ON";
}

void PlaceVolumeSlider(UISlider& slider, float px, float py)
{
    SizeFromTexture(slider, glm::vec2(2.5f, 0.1f));
    SizeFromTexture(slider.m_knob, glm::vec2(0.25f));
    PlaceAtReferencePixel(slider, px, py);
    // Comes last because the knob's position depends on the bar's. Passing the slider's own value
    // back moves the knob without changing the volume.
    SetSliderValue(slider, slider.m_value);
}

// Writes the sliders directly, without calling their change callbacks, so showing the volumes does
// not set them again.
void ShowVolumes(OptionsMenu& menu)
{
    const AudioMgr* audio = AudioMgr::GetInstance();
    SetSliderValue(menu.m_sfxVolume, audio->m_SFXVolume);
    SetSliderValue(menu.m_bgmVolume, audio->m_BGMVolume);
}
} // namespace

std::string ToggleTexture(const char* what, bool on, bool hovered)
{
    // The state comes before the hover: FULLSCREEN, on and not hovered, gives
    // "TEX_BTN_FULLSCREEN_ON_OFF". Starting with a std::string is what lets + join the character
    // pointers.
    return std::string("TEX_BTN_") + what + (on ? "_ON" : "_OFF") + (hovered ? "_ON" : "_OFF");
}

OptionsMenu* OptionsMenu::Instance()
{
    static OptionsMenu menu;
    return &menu;
}

Widgets OptionsMenu::AllWidgets()
{
    return {&m_background, &m_title, &m_words, &m_fullScreen, &m_mute, &m_back, &m_sfxVolume, &m_bgmVolume};
}

void OptionsMenu::Init()
{
    FreeWidgets(AllWidgets());
    m_background.Init(glm::vec3(0.0f, 0.0f, 0.8f), glm::vec2(0.95f), 1.0f, 1.0f, "TEX_PAUSEMENU");
    m_title.Init(glm::vec3(0.0f, 0.0f, 0.9f), glm::vec2(1.0f), 1.0f, 1.0f, "TEX_OPTIONSMENU_TITLE");
    m_words.Init(glm::vec3(0.0f, 0.0f, 0.8f), glm::vec2(0.95f), 1.0f, 1.0f, "TEX_OPTIONSMENU_WORDS");
    const AudioMgr* audio = AudioMgr::GetInstance();
    SetupVolumeSlider(m_sfxVolume, audio->m_SFXVolume, OnSFXVolumeChanged);
    SetupVolumeSlider(m_bgmVolume, audio->m_BGMVolume, OnBGMVolumeChanged);
    const glm::vec2 toggleScale(0.1675f, 0.25f);
    // The hovered name serves as both normal and hover texture, since one pair cannot cover two
    // states times two hovers. It is also the texture the toggle is sized from below; Update then
    // chooses the right one.
    const std::string mute = ToggleTexture("MUTE", m_isMuted, true);
    SetupMenuButton(m_mute, toggleScale, mute, mute, OnToggleMute);
    const std::string fullScreen = ToggleTexture("FULLSCREEN", GLUTWindow::Instance().m_ScreenMode, true);
    SetupMenuButton(m_fullScreen, toggleScale, fullScreen, fullScreen, OnToggleFullScreen);
    SetupMenuButton(m_back, glm::vec2(0.08375f, 0.125f), "TEX_BTN_MAINMENU_OFF", "TEX_BTN_MAINMENU_ON",
                    OnOptionsBack);
    Hide();
    CentreFromTexture(m_background);
    PlaceFromTexture(m_title, 720.0f, 218.0f);
    PlaceFromTexture(m_words, 393.0f, 492.0f);
    PlaceFromTexture(m_mute, 594.0f, 685.0f);
    PlaceFromTexture(m_fullScreen, 848.0f, 685.0f);
    PlaceFromTexture(m_back, 1296.0f, 738.0f, glm::vec2(0.5f));
    PlaceVolumeSlider(m_sfxVolume, 812.0f, 450.0f);
    PlaceVolumeSlider(m_bgmVolume, 812.0f, 524.0f);
}

void OptionsMenu::Update(float dt)
{
    // Runs while the panel is hidden too; only the Esc check below asks whether it is open.
    UpdateWidgets(AllWidgets(), dt);
    // Chosen after the widgets' update, so a click or hover change made there shows in the same
    // frame.
    m_fullScreen.SetTexture(
        ToggleTexture("FULLSCREEN", GLUTWindow::Instance().m_ScreenMode, m_fullScreen.m_isHovered));
    m_mute.SetTexture(ToggleTexture("MUTE", m_isMuted, m_mute.m_isHovered));
    ShowHoverTexture(m_back);
    if (IsOpen() && IsEscapeReleased())
    {
        // Esc takes the same path as a click on Back, with its sound. Taking the key afterwards
        // keeps a menu updated later in the frame from acting on the same release.
        OnOptionsBack(&m_back);
        TakeEscape();
    }
}

void OptionsMenu::Draw()
{
    DrawWidgets(AllWidgets());
}

void OptionsMenu::Show()
{
    ShowVolumes(*this);
    ShowWidgets(AllWidgets());
}

void OptionsMenu::Hide()
{
    HideWidgets(AllWidgets());
}

void OptionsMenu::Free()
{
    FreeWidgets(AllWidgets());
}

void OnToggleFullScreen(UIButton* button)
{
    PlayClickSound();
    GLUTWindow& window = GLUTWindow::Instance();
    // Flipped first, so the flag already holds the new mode when the texture is named and
    // ToggleFullScreen runs.
    window.m_ScreenMode = !window.m_ScreenMode;
    button->SetTexture(ToggleTexture("FULLSCREEN", window.m_ScreenMode, true));
    window.ToggleFullScreen();
}

void OnToggleMute(UIButton* button)
{
    OptionsMenu* menu = OptionsMenu::Instance();
    AudioMgr* audio = AudioMgr::GetInstance();
    if (!menu->m_isMuted)
    {
        menu->m_isMuted = true;
        // The click has to start before the mute; in the other branch the mute is lifted first, so
        // that the click can be heard.
        PlayClickSound();
        button->SetTexture(ToggleTexture("MUTE", true, true));
        audio->MuteAll(true);
    }
    else
    {
        menu->m_isMuted = false;
        button->SetTexture(ToggleTexture("MUTE", false, true));
        audio->MuteAll(false);
        PlayClickSound();
    }
}

void OnOptionsBack(UIButton*)
{
    PlayClickSound();
    OptionsMenu::Instance()->Hide();
    // The panel does not remember which menu opened it, so both get their buttons back.
    MainMenu::Instance()->EnableButtons();
    PauseMenu::Instance()->EnableButtons();
}

// While muted a volume change is kept for when the sound comes back, and the sound stays silent until then (the
// audio manager never lifts a mute by itself), so the mute toggle stays true.
void OnSFXVolumeChanged(UISlider* slider)
{
    AudioMgr::GetInstance()->SetSFXVolume(slider->m_value);
}

void OnBGMVolumeChanged(UISlider* slider)
{
    // Follows the same rule as the sound effects: the value is passed on whether or not the audio
    // is muted.
    AudioMgr::GetInstance()->SetBGMVolume(slider->m_value);
}
} // namespace ZENDAR
