// The options panel, shared by the main menu and the pause menu: full screen, mute, and the sound-effect and music
// volumes. What it shows is always the real state: the window's screen mode, the player's mute choice and the
// audio manager's group volumes.
#pragma once

#include "engine/Application.h"
#include "engine/UIBase.h"
#include "engine/UIButton.h"
#include "engine/UISlider.h"
#include "flow/menus/MenuWidgets.h"

namespace ZENDAR
{
class OptionsMenu
{
public:
    static OptionsMenu* Instance();

    // Builds and lays the panel out, hidden.
    void Init();
    // The widgets (drag and change callbacks), the toggles' textures by state and hover, and Esc while open.
    void Update(float dt);
    void Draw();
    // Shows the panel with the sliders at the current volumes.
    void Show();
    void Hide();
    void Free();
    bool IsOpen() const { return m_background.m_isVisible; }
    Widgets AllWidgets();

    // The player muted all audio with the toggle; while set, regaining the window focus leaves the audio muted.
    // The engine keeps the flag, since its frame loop reads it when the focus comes back.
    bool& m_isMuted = Application::m_IsMutedByPlayer;
    UIBase m_background;
    UIBase m_title;
    UIBase m_words;
    UIButton m_fullScreen;
    UIButton m_mute;
    UIButton m_back;
    UISlider m_sfxVolume; // the upper slider
    UISlider m_bgmVolume;
};

void OnToggleFullScreen(UIButton* button);
void OnToggleMute(UIButton* button);
// Back: hides the panel and makes the main-menu and pause-menu buttons usable again.
void OnOptionsBack(UIButton* button);
void OnSFXVolumeChanged(UISlider* slider);
void OnBGMVolumeChanged(UISlider* slider);

// The toggles' texture names: "TEX_BTN_" + FULLSCREEN or MUTE + "_" + (state ON or OFF) + "_" + (hover ON or OFF).
std::string ToggleTexture(const char* what, bool on, bool hovered);
} // namespace ZENDAR
