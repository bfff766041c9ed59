// The audio manager over the silent sound layer: volumes, mute, loops and the sound list's odd entries.
#include "engine/AudioMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{
// Ends in a slash because file names are appended to it directly.
const std::string kFixtures = std::string(TOVALINE_FIXTURES_DIR) + "/audio/";

// Gives each test a loaded manager over an audio system without output whose time is m_Now. Sounds
// therefore end when Advance says so, not when real time passes, and results are read from the
// volume and state of the channels.
class AudioMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A system left over from another test would be lost when the pointer is overwritten
        // below.
        ASSERT_EQ(g_FMODSystem, nullptr);
        FMOD::System* system = nullptr;
        FMOD_System_Create(&system);
        // The output type has to be chosen before init, which opens it.
        system->setOutput(FMOD_OUTPUTTYPE_NOSOUND);
        // The clock captures this, so the system must be released before the fixture goes;
        // TearDown does that.
        system->setClock([this] { return m_Now; });
        ASSERT_EQ(system->init(32, FMOD_INIT_NORMAL, nullptr), FMOD_OK);
        // Must be set before the list is loaded, as the manager makes its sounds through this
        // pointer.
        g_FMODSystem = system;
        m_Audio = std::make_unique<AudioMgr>();
        // As the team splash screen does before it reads the list.
        m_Audio->m_BGMVolume = m_Audio->m_SFXVolume = 1.0f;
        // What loading prints is kept in m_Log, where the test of odd entries looks for its
        // reports.
        testing::internal::CaptureStdout();
        m_Audio->LoadSoundList(kFixtures + "AudioFileList.xml", kFixtures);
        m_Log = testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        m_Audio.reset();
        // Also sets g_FMODSystem back to null, which the next SetUp insists on.
        ReleaseFMOD();
    }

    // Moves the clock first and updates afterwards, so the update already sees the new time and
    // can end sounds that have run out.
    void Advance(double seconds)
    {
        m_Now += seconds;
        UpdateFMOD();
    }
    // The volume the channel of id's last play has, or -1 without a live channel.
    float ChannelVolume(const char* id)
    {
        const SoundEntry* entry = m_Audio->FindSound(id);
        // Stays -1 for an unknown id or a sound without a channel, and is put back to -1 when the
        // channel refuses the call. That keeps "no channel" apart from a silent one at 0.
        float volume = -1.0f;
        if (entry && entry->record->channel && entry->record->channel->getVolume(&volume) != FMOD_OK)
            volume = -1.0f;
        return volume;
    }

    double m_Now = 10.0;
    std::unique_ptr<AudioMgr> m_Audio;
    std::string m_Log;
};

TEST_F(AudioMgrTest, VolumesAndMuteReachTheChannel)
{
    struct Case
    {
        const char* name;
        std::function<void(AudioMgr&)> steps;
        const char* id;
        float expected; // the channel's volume afterwards
    };
    // The expected value is the sound's own volume, 0.5 unless set, times its group's volume, or 0
    // while muted.
    const Case cases[] = {
        {"a fresh sound at full group volume plays at 0.5", [](AudioMgr& a) { a.Play("SFX_TONE", 0); }, "SFX_TONE",
         0.5f},
        {"music too", [](AudioMgr& a) { a.Play("BGM_TEST", 0); }, "BGM_TEST", 0.5f},
        {"a group volume above 1 is taken as 1",
         [](AudioMgr& a) {
             a.SetBGMVolume(1.7f);
             EXPECT_EQ(a.m_BGMVolume, 1.0f);
             a.Play("BGM_TEST", 0);
         },
         "BGM_TEST", 0.5f},
        {"a group volume below 0 is taken as 0",
         [](AudioMgr& a) {
             // Clamped to 0, which silences the sound but does not stop it: the loop below still
             // expects it to be playing.
             a.SetBGMVolume(-0.2f);
             EXPECT_EQ(a.m_BGMVolume, 0.0f);
             a.Play("BGM_TEST", 0);
         },
         "BGM_TEST", 0.0f},
        {"a group change reaches a playing sound",
         [](AudioMgr& a) {
             a.Play("SFX_TONE", 0);
             // 0.5 * 0.6 = 0.3, applied to the channel that is already running.
             a.SetSFXVolume(0.6f);
         },
         "SFX_TONE", 0.3f},
        {"a sound's own volume is scaled by its group",
         [](AudioMgr& a) {
             a.SetSFXVolume(0.5f);
             a.Play("SFX_TONE", 0);
             // 1.0 * 0.5 = 0.5. Without this call the channel would be at 0.5 * 0.5 = 0.25.
             a.SetSoundVolume("SFX_TONE", 1.0f);
         },
         "SFX_TONE", 0.5f},
        {"the next group change puts the sound back at half the group",
         [](AudioMgr& a) {
             a.Play("SFX_TONE", 0);
             a.SetSoundVolume("SFX_TONE", 1.0f);
             // A group change resets the sound's own volume to 0.5, giving 0.5 * 0.8 = 0.4. Had
             // the 1.0 been kept, it would be 0.8.
             a.SetSFXVolume(0.8f);
         },
         "SFX_TONE", 0.4f},
        {"muted, then played: starts at 0",
         [](AudioMgr& a) {
             // Muted before any channel exists, so Play itself has to take the mute into account.
             a.MuteAll(true);
             a.Play("SFX_TONE", 0);
         },
         "SFX_TONE", 0.0f},
        {"unmuting restores the stored volume",
         [](AudioMgr& a) {
             a.MuteAll(true);
             a.Play("SFX_TONE", 0);
             // The channel was at 0 from its start, so the 0.5 must come from the manager's record
             // and not from the channel.
             a.MuteAll(false);
         },
         "SFX_TONE", 0.5f},
        {"a group change while muted stays silent",
         [](AudioMgr& a) {
             a.MuteAll(true);
             a.Play("BGM_TEST", 0);
             a.SetBGMVolume(0.8f);
         },
         "BGM_TEST", 0.0f},
        {"and the mute lifted gives the new level",
         [](AudioMgr& a) {
             a.MuteAll(true);
             a.Play("BGM_TEST", 0);
             a.SetBGMVolume(0.8f);
             // 0.5 * 0.8 = 0.4: the change made during the mute counts, not the level from before
             // it.
             a.MuteAll(false);
         },
         "BGM_TEST", 0.4f},
        {"a sound's own volume while muted stays silent",
         [](AudioMgr& a) {
             a.MuteAll(true);
             a.Play("SFX_TONE", 0);
             a.SetSoundVolume("SFX_TONE", 1.0f);
         },
         "SFX_TONE", 0.0f},
        {"a never-played sound keeps its volume for the first play",
         [](AudioMgr& a) {
             // There is no channel yet, so the volume can only be stored. The Stop that follows
             // must not lose it.
             a.SetSoundVolume("SFX_TONE", 0.3f);
             a.Stop("SFX_TONE");
             EXPECT_FALSE(a.IsPlaying("SFX_TONE"));
             a.Play("SFX_TONE", 0);
         },
         "SFX_TONE", 0.3f},
    };
    for (const Case& c : cases)
    {
        // Called by hand so that each case starts with a new system and manager; the last pair is
        // closed by the framework's own TearDown.
        TearDown();
        SetUp();
        c.steps(*m_Audio);
        EXPECT_FLOAT_EQ(ChannelVolume(c.id), c.expected) << c.name;
        // Holds for the muted cases too: a silent sound keeps running.
        EXPECT_TRUE(m_Audio->IsPlaying(c.id)) << c.name;
    }
}

// The pause menu's duck turns the music down over the player's own volume and mute: a volume chosen meanwhile is
// the one the music comes back to, and mute stays silence.
TEST_F(AudioMgrTest, TheMusicDuckScalesMusicAloneAndLeavesVolumeAndMuteAlone)
{
    // A loop count of -1 repeats without end, so both channels stay live throughout.
    m_Audio->Play("BGM_TEST", -1);
    m_Audio->Play("SFX_TONE", -1);
    m_Audio->SetBGMDuck(0.2f);
    // 0.5 * 1.0 * 0.2 = 0.1; the effect sound below stays at 0.5.
    EXPECT_FLOAT_EQ(ChannelVolume("BGM_TEST"), 0.1f);
    EXPECT_FLOAT_EQ(ChannelVolume("SFX_TONE"), 0.5f);
    m_Audio->SetBGMVolume(0.6f);
    // 0.5 * 0.6 * 0.2 = 0.06: the new volume is ducked at once.
    EXPECT_FLOAT_EQ(ChannelVolume("BGM_TEST"), 0.06f);
    m_Audio->MuteAll(true);
    m_Audio->SetBGMDuck(1.0f);
    EXPECT_FLOAT_EQ(ChannelVolume("BGM_TEST"), 0.0f) << "muted stays silent";
    m_Audio->MuteAll(false);
    // 0.5 * 0.6 * 1.0 = 0.3, as the duck was lifted during the mute.
    EXPECT_FLOAT_EQ(ChannelVolume("BGM_TEST"), 0.3f) << "back at the volume chosen while ducked";
    EXPECT_FLOAT_EQ(m_Audio->m_BGMVolume, 0.6f);
    // Clamped to 0; a negative factor would give a negative volume.
    m_Audio->SetBGMDuck(-3.0f);
    EXPECT_EQ(m_Audio->m_BGMDuck, 0.0f);
}

TEST_F(AudioMgrTest, OddListEntriesAndUnknownIdentifiersAreHarmless)
{
    EXPECT_EQ(m_Audio->FindSound("SFX_LOWER"), nullptr) << "\"bgm\" is not \"BGM\"";
    EXPECT_EQ(m_Audio->FindSound("BGM_NOTYPE"), nullptr);
    EXPECT_NE(m_Log.find("DIE\n"), std::string::npos) << "a missing attribute is reported";
    EXPECT_NE(m_Log.find("Audio init successfully.\n"), std::string::npos);

    // Identifiers with no entry and entries without a usable sound go through the same four calls,
    // which must simply return.
    for (const char* id : {"SFX_LOWER", "SFX_MISSING", "SFX_BROKEN", "SFX_NOT_LISTED", "BGM_NOTYPE", ""})
    {
        m_Audio->Play(id, -1);
        m_Audio->SetSoundVolume(id, 0.7f);
        EXPECT_FALSE(m_Audio->IsPlaying(id)) << id;
        m_Audio->Stop(id);
    }
    // The calls for a whole group or table visit the entries without a channel as well, so those
    // must be passed over.
    m_Audio->SetBGMVolume(0.5f);
    m_Audio->MuteAll(true);
    m_Audio->StopAll();
    m_Audio->MuteAll(false);
    ASSERT_NE(m_Audio->FindSound("SFX_MISSING"), nullptr) << "a sound that failed to load keeps its entry";
    EXPECT_EQ(m_Audio->FindSound("SFX_MISSING")->record->sound, nullptr);
    EXPECT_NE(m_Log.find("no_such_sound.wav"), std::string::npos) << "a sound that failed to load is reported";

    // A channel whose sound has ended answers as such.
    m_Audio->Play("SFX_TONE", 0);
    // The tone lasts 100 ms, so at 150 ms it has ended.
    Advance(0.15);
    EXPECT_FALSE(m_Audio->IsPlaying("SFX_TONE"));
    // The later of two entries with one identifier wins: SFX_DUP is the 250 ms file. Its play takes the voice the
    // ended tone left, and calls on the tone's old channel must not reach it.
    m_Audio->Play("SFX_DUP", 0);
    // Still inside the 250 ms; a shorter file under this identifier could have ended by now.
    Advance(0.2);
    EXPECT_TRUE(m_Audio->IsPlaying("SFX_DUP"));
    m_Audio->SetSoundVolume("SFX_TONE", 1.0f);
    m_Audio->Stop("SFX_TONE");
    EXPECT_TRUE(m_Audio->IsPlaying("SFX_DUP"));
    // The default of 0.5. A value of 1.0 would mean that the volume set for the ended tone had
    // landed on this sound.
    EXPECT_FLOAT_EQ(ChannelVolume("SFX_DUP"), 0.5f);
}

TEST_F(AudioMgrTest, LoopCountsEndWhenTheyShould)
{
    struct Case
    {
        // Repeats after the first pass: 0 plays 100 ms, 2 plays three times and ends at 300 ms,
        // and -1 is still playing after a minute.
        int loopCount;
        double playingAt; // seconds after Play, for the 100 ms tone
        double endedAt;   // < 0: plays on
    };
    for (const Case& c : {Case{0, 0.09, 0.11}, Case{2, 0.29, 0.31}, Case{-1, 60.0, -1.0}})
    {
        m_Audio->Play("SFX_TONE", c.loopCount);
        Advance(c.playingAt);
        EXPECT_TRUE(m_Audio->IsPlaying("SFX_TONE")) << c.loopCount;
        if (c.endedAt >= 0)
        {
            // Advance takes a step, not a moment, so for the second case this adds 0.31 - 0.29 =
            // 0.02 seconds.
            Advance(c.endedAt - c.playingAt);
            EXPECT_FALSE(m_Audio->IsPlaying("SFX_TONE")) << c.loopCount;
        }
        // Needed for the endless case, which would otherwise never end.
        m_Audio->StopAll();
        EXPECT_FALSE(m_Audio->IsPlaying("SFX_TONE")) << c.loopCount;
    }
}

TEST_F(AudioMgrTest, RecordsStayInPlaceAsTheTableGrows)
{
    // Keeps the record, not the entry: it is the record's address that has to survive the table's
    // growth.
    const SoundRecord* first = m_Audio->FindSound("SFX_TONE")->record;
    for (int i = 0; i < 200; ++i)
        m_Audio->AddSound(("SFX_MANY" + std::to_string(i)).c_str(), "SFX", "tone_100ms.wav");
    EXPECT_EQ(m_Audio->FindSound("SFX_TONE")->record, first);
    m_Audio->Play("SFX_TONE", 0);
    // AddSound was given a bare file name, so this also shows that the folder passed to
    // LoadSoundList is remembered.
    m_Audio->Play("SFX_MANY199", 0);
    EXPECT_TRUE(m_Audio->IsPlaying("SFX_TONE"));
    EXPECT_TRUE(m_Audio->IsPlaying("SFX_MANY199"));
}

TEST_F(AudioMgrTest, AMissingListGivesAnEmptyTable)
{
    // A manager of its own, since the fixture's has already loaded a list and its table is not
    // empty.
    AudioMgr audio;
    testing::internal::CaptureStdout();
    audio.LoadSoundList(kFixtures + "no_such_list.xml", kFixtures);
    // The game's words, then which file and what is wrong with it.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Unable to load XML file. " + kFixtures + "no_such_list.xml: no such file\n");
    EXPECT_TRUE(audio.m_Sounds.empty());
    audio.Play("SFX_TONE", 0);
    EXPECT_FALSE(audio.IsPlaying("SFX_TONE"));
}

TEST(AudioStartup, InitFMODGivesAWorkingSystemWithOrWithoutADevice)
{
    ASSERT_EQ(g_FMODSystem, nullptr);
    UpdateFMOD(); // no system yet: nothing to call
    ASSERT_TRUE(InitFMOD());
    ASSERT_NE(g_FMODSystem, nullptr);
    {
        AudioMgr audio;
        audio.m_BGMVolume = audio.m_SFXVolume = 1.0f;
        audio.LoadSoundList(kFixtures + "AudioFileList.xml", kFixtures);
        // Looped, so it is still playing at the check however much real time passes.
        audio.Play("SFX_TONE", -1);
        UpdateFMOD();
        EXPECT_TRUE(audio.IsPlaying("SFX_TONE"));
        // Released while the manager is alive, so the calls below reach a manager whose system is
        // gone.
        ReleaseFMOD();
        EXPECT_EQ(g_FMODSystem, nullptr);
        // After the close step's release, late calls find no system and do nothing.
        audio.Play("SFX_TONE", 0);
        EXPECT_FALSE(audio.IsPlaying("SFX_TONE"));
        audio.MuteAll(true);
    }
    UpdateFMOD();
    // A second release, with no system left, must do nothing.
    ReleaseFMOD();
}

// Sounds and channels belong to the audio system that made them; once it is released no call may reach them, even
// after another system has been made.
TEST(AudioStartup, ReleasingTheSystemLeavesNoRecordHoldingItsHandles)
{
    ASSERT_EQ(g_FMODSystem, nullptr);
    ASSERT_TRUE(InitFMOD());
    AudioMgr* audio = AudioMgr::GetInstance();
    testing::internal::CaptureStdout();
    audio->LoadSoundList(kFixtures + "AudioFileList.xml", kFixtures);
    testing::internal::GetCapturedStdout();
    audio->Play("SFX_TONE", -1);
    ReleaseFMOD();
    // With a new system in place, a check for a null g_FMODSystem no longer stops late calls. The
    // records themselves must have dropped their old handles.
    ASSERT_TRUE(InitFMOD());
    // The entry outlives the release; just its channel and sound are emptied.
    const SoundEntry* entry = audio->FindSound("SFX_TONE");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->record->channel, nullptr);
    EXPECT_EQ(entry->record->sound, nullptr);
    audio->StopAll(); // would touch the released system's channel
    audio->MuteAll(true);
    audio->MuteAll(false);
    EXPECT_FALSE(audio->IsPlaying("SFX_TONE"));
    // This manager is the shared instance and outlives the test, so its table is emptied for
    // whoever uses it next.
    audio->m_Sounds.clear();
    ReleaseFMOD();
}

TEST(AudioContent, TheShippedListLoadsEverySound)
{
    FMOD::System* system = nullptr;
    FMOD_System_Create(&system);
    system->setOutput(FMOD_OUTPUTTYPE_NOSOUND);
    ASSERT_EQ(system->init(32, FMOD_INIT_NORMAL, nullptr), FMOD_OK);
    g_FMODSystem = system;
    {
        AudioMgr audio;
        const std::string resources = std::string(TOVALINE_SOURCE_DIR) + "/Resources/";
        testing::internal::CaptureStdout();
        audio.LoadSoundList(resources + "XML/AudioFileList.xml", resources + "Audio/");
        const std::string log = testing::internal::GetCapturedStdout();
        // Exact equality: a report about even one entry would add text and fail the test.
        EXPECT_EQ(log, "Audio init successfully.\n");
        for (const auto& item : audio.m_Sounds)
        {
            EXPECT_NE(item.second.record->sound, nullptr) << item.first;
            // The type is 0 for identifiers that begin with BGM_ and 1 for the others. rfind with
            // position 0 matches only at the start.
            EXPECT_EQ(item.second.type, item.first.rfind("BGM_", 0) == 0 ? 0 : 1) << item.first;
        }
        // The sounds the engine itself names.
        for (const char* id : {"SFX_CYCLEABILITY", "SFX_STEP1", "SFX_STEP2", "SFX_STEP3", "SFX_STEP4"})
            EXPECT_NE(audio.FindSound(id), nullptr) << id;
    }
    ReleaseFMOD();
}
} // namespace

namespace
{
// The manager over the real mix, read back through OpenAL's loopback device.
TEST(AudioMix, MuteIsSilenceInTheMix)
{
    FMOD::System* system = nullptr;
    FMOD_System_Create(&system);
    system->setOutput(FMOD_OUTPUTTYPE_LOOPBACK);
    if (system->init(8, FMOD_INIT_NORMAL, nullptr) != FMOD_OK)
    {
        // Released directly, because g_FMODSystem has not been set yet and ReleaseFMOD would not
        // find this system.
        system->release();
        GTEST_SKIP() << "this OpenAL has no loopback device";
    }
    g_FMODSystem = system;
    // The loudest sample of the next `seconds` of the mix, rendered in 10 ms blocks as a sound card takes it, after
    // the first two blocks: the mixer ramps a volume change over a block so that it does not click.
    const auto peak = [system](double seconds) {
        // Frames in 10 ms: at a rate of 48000 that is 480 frames, or 960 floats for the two
        // channels.
        const unsigned int block = static_cast<unsigned int>(system->getOutputRate() / 100);
        std::vector<float> mix(block * 2);
        float p = 0.0f;
        // peak(0.1) renders 2 + 10 = 12 blocks and measures the last ten. The first two must still
        // be rendered, as that is what carries the mixer past its ramp.
        for (int b = 0; b < 2 + static_cast<int>(seconds * 100); ++b)
        {
            system->mixLoopback(mix.data(), block);
            for (float s : mix)
                if (b >= 2)
                    p = std::max(p, std::fabs(s));
        }
        return p;
    };
    {
        AudioMgr audio;
        audio.m_BGMVolume = audio.m_SFXVolume = 1.0f;
        testing::internal::CaptureStdout();
        audio.LoadSoundList(kFixtures + "AudioFileList.xml", kFixtures);
        audio.AddSound("SFX_STEREO", "SFX", "stereo_tone.wav"); // a 0.5 sine
        testing::internal::GetCapturedStdout();

        audio.Play("SFX_STEREO", -1);
        // 0.5 in the recording times the sound's own 0.5 gives 0.25.
        EXPECT_NEAR(peak(0.1), 0.25f, 0.02f) << "half of the recording at full group volume";
        audio.MuteAll(true);
        EXPECT_NEAR(peak(0.1), 0.0f, 1e-4f) << "muted";
        // The group comes first because it resets the sound's own volume to 0.5. In the opposite
        // order the 1.0 would be lost and the last peak would be 0.25.
        audio.SetSFXVolume(1.0f);
        audio.SetSoundVolume("SFX_STEREO", 1.0f);
        EXPECT_NEAR(peak(0.1), 0.0f, 1e-4f) << "volume changes while muted";
        audio.Stop("SFX_STEREO");
        // Not looped, so the recording must still be sounding in the second of the two peaks that
        // follow, each 0.12 seconds long.
        audio.Play("SFX_STEREO", 0);
        EXPECT_NEAR(peak(0.1), 0.0f, 1e-4f) << "played while muted";
        audio.MuteAll(false);
        // 0.5 * 1.0 * 1.0 = 0.5: stopping and playing again during the mute kept the volume set
        // before.
        EXPECT_NEAR(peak(0.1), 0.5f, 0.02f) << "unmuted at the sound's own volume of 1";
    }
    ReleaseFMOD();
}
} // namespace
