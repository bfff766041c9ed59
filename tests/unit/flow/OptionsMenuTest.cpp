// The options panel against the real audio state: the mute toggle shows the player's choice whenever it is laid
// out, the sliders show the group volumes, and a drag while muted keeps the sound silent and the toggle true.
#include "support/MenuTestSupport.h"

#include "flow/menus/MainMenu.h"
#include "flow/menus/OptionsMenu.h"

using namespace ZENDAR;

namespace
{
const float kFrame = 1.0f / 60.0f;

class OptionsMenuTest : public menutest::MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        StartAudio();
    }
    void TearDown() override
    {
        OptionsMenu::Instance()->Free();
        OptionsMenu::Instance()->m_isMuted = false;
        MenuTest::TearDown();
    }
    static void InitAndShow()
    {
        testing::internal::CaptureStdout();
        OptionsMenu::Instance()->Init();
        OptionsMenu::Instance()->Show();
        Frame(Update);
        testing::internal::GetCapturedStdout();
    }
    static void Update() { OptionsMenu::Instance()->Update(kFrame); }
    static std::string MuteTexture() { return OptionsMenu::Instance()->m_mute.m_element->m_textureName; }

    // Drags a slider's knob to a pixel column of the window.
    static void Drag(UISlider& slider, float toX)
    {
        PointAt(slider.m_knob);
        Frame(Update);
        InputState::Instance().m_LeftButton = true;
        Frame(Update);
        PointAtPixel(toX, InputState::Instance().m_MouseY);
        Frame(Update);
        InputState::Instance().m_LeftButton = false;
        Frame(Update);
    }
};
} // namespace

TEST_F(OptionsMenuTest, APanelLaidOutAgainShowsTheRealMuteStateAndVolumes)
{
    struct Case
    {
        bool muted;
        float sfx, bgm;
        const char* texture; // the toggle with the pointer away
    };
    const Case cases[] = {{false, 1.0f, 1.0f, "TEX_BTN_MUTE_OFF_OFF"},
                          {true, 0.3f, 0.7f, "TEX_BTN_MUTE_ON_OFF"},
                          {false, 0.0f, 0.55f, "TEX_BTN_MUTE_OFF_OFF"}};
    for (const Case& c : cases)
    {
        OptionsMenu* menu = OptionsMenu::Instance();
        menu->m_isMuted = c.muted;
        AudioMgr::GetInstance()->SetSFXVolume(c.sfx);
        AudioMgr::GetInstance()->SetBGMVolume(c.bgm);
        InitAndShow();
        EXPECT_EQ(MuteTexture(), c.texture);
        EXPECT_FLOAT_EQ(menu->m_sfxVolume.m_value, c.sfx);
        EXPECT_FLOAT_EQ(menu->m_bgmVolume.m_value, c.bgm);
        // The knob sits where the value says: the bar's left end at 0, its right end at 1.
        const UISlider& bar = menu->m_bgmVolume;
        EXPECT_FLOAT_EQ(bar.m_knob.m_position.x, bar.m_position.x + (c.bgm - 0.5f) * bar.m_scale.x);
        EXPECT_FLOAT_EQ(bar.m_knob.m_position.y, bar.m_position.y);
    }
}

TEST_F(OptionsMenuTest, TheMuteToggleSilencesTheAudioAndBringsItBack)
{
    InitAndShow();
    AudioMgr* audio = AudioMgr::GetInstance();
    audio->Play("BGM_TEST", -1);
    ASSERT_FLOAT_EQ(ChannelVolume("BGM_TEST"), 0.5f);

    Click(OptionsMenu::Instance()->m_mute, Update);
    EXPECT_TRUE(OptionsMenu::Instance()->m_isMuted);
    EXPECT_TRUE(audio->m_BGMMuted && audio->m_SFXMuted);
    EXPECT_EQ(ChannelVolume("BGM_TEST"), 0.0f);
    EXPECT_EQ(MuteTexture(), "TEX_BTN_MUTE_ON_ON") << "muted, under the pointer";

    Click(OptionsMenu::Instance()->m_mute, Update);
    EXPECT_FALSE(OptionsMenu::Instance()->m_isMuted);
    EXPECT_FALSE(audio->m_BGMMuted || audio->m_SFXMuted);
    EXPECT_FLOAT_EQ(ChannelVolume("BGM_TEST"), 0.5f);
    EXPECT_EQ(MuteTexture(), "TEX_BTN_MUTE_OFF_ON");
}

TEST_F(OptionsMenuTest, DraggingAVolumeWhileMutedKeepsTheSilenceAndTheToggleTrue)
{
    InitAndShow();
    AudioMgr* audio = AudioMgr::GetInstance();
    audio->Play("BGM_TEST", -1);
    Click(OptionsMenu::Instance()->m_mute, Update);
    ASSERT_TRUE(OptionsMenu::Instance()->m_isMuted);

    UISlider& music = OptionsMenu::Instance()->m_bgmVolume;
    // Past the bar's left end: the volume goes to 0 and no further.
    Drag(music, 0.0f);
    EXPECT_EQ(music.m_value, 0.0f);
    EXPECT_EQ(audio->m_BGMVolume, 0.0f);
    // The middle of the bar.
    Drag(music, music.m_position.x * 1440.0f + 720.0f);
    EXPECT_NEAR(audio->m_BGMVolume, 0.5f, 0.01f);
    EXPECT_EQ(ChannelVolume("BGM_TEST"), 0.0f) << "still silent";
    EXPECT_TRUE(OptionsMenu::Instance()->m_isMuted);
    EXPECT_EQ(MuteTexture(), "TEX_BTN_MUTE_ON_OFF");

    // Unmuted, the sound comes back at the volume chosen meanwhile.
    Click(OptionsMenu::Instance()->m_mute, Update);
    EXPECT_NEAR(ChannelVolume("BGM_TEST"), 0.5f * audio->m_BGMVolume, 1e-6);
}

TEST_F(OptionsMenuTest, BackAndEscCloseThePanelAndEnableTheMenuBelow)
{
    for (bool useEscape : {false, true})
    {
        InitAndShow();
        MainMenu::Instance()->DisableButtons();
        if (useEscape)
            PressEscape(Update);
        else
            Click(OptionsMenu::Instance()->m_back, Update);
        EXPECT_FALSE(OptionsMenu::Instance()->IsOpen()) << useEscape;
        EXPECT_TRUE(MainMenu::Instance()->m_buttons[MainMenu::Start].m_isEnabled) << useEscape;
    }
}
