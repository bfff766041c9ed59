// The sound layer without a device: channels keep time by the system's clock, handles stay safe after their play.
#include "platform/FMOD.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// An empty name gives the audio folder itself, which the refusal test uses as a path that exists
// but is no file.
std::string Fixture(const char* name)
{
    return std::string(TOVALINE_FIXTURES_DIR) + "/audio/" + name;
}

// A silent system on a clock the test moves by hand.
class SilentSystem : public ::testing::Test
{
protected:
    // Output type and clock are set before init, so the system starts silent and on the test's
    // time. A failed ASSERT leaves SetUp early, and the framework then skips the test body but
    // still runs TearDown.
    void SetUp() override
    {
        ASSERT_EQ(FMOD_System_Create(&m_System), FMOD_OK);
        ASSERT_EQ(m_System->setOutput(FMOD_OUTPUTTYPE_NOSOUND), FMOD_OK);
        // The lambda captures the fixture and reads m_Now at the moment of the call, so changing
        // the member is enough to move time. The system therefore must not be used after the
        // fixture is gone; TearDown releases it first.
        m_System->setClock([this] { return m_Now; });
        ASSERT_EQ(m_System->init(m_Voices, FMOD_INIT_NORMAL, nullptr), FMOD_OK);
        ASSERT_TRUE(m_System->isSilent());
    }
    void TearDown() override
    {
        // Null here means that creation failed in SetUp, and then there is nothing to release.
        if (m_System)
            m_System->release();
    }

    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. A failed load is
    // recorded, but the test goes on with whatever the call left in the pointer.
    FMOD::Sound* Load(const char* name, bool stream = false)
    {
        FMOD::Sound* sound = nullptr;
        const std::string path = Fixture(name);
        const FMOD_RESULT r = stream ? m_System->createStream(path.c_str(), FMOD_DEFAULT, nullptr, &sound)
                                     : m_System->createSound(path.c_str(), FMOD_DEFAULT, nullptr, &sound);
        EXPECT_EQ(r, FMOD_OK) << name;
        return sound;
    }
    // Takes an absolute time, not a step; callers that want a step pass m_Now plus the step. The
    // clock moves before update, so the update already works with the new time.
    void AdvanceTo(double t)
    {
        m_Now = t;
        m_System->update();
    }
    // The result code is dropped on purpose: a stale handle answers with an error and writes
    // false, so it reads here as not playing.
    static bool Playing(FMOD::Channel* channel)
    {
        bool playing = false;
        channel->isPlaying(&playing);
        return playing;
    }

    FMOD::System* m_System = nullptr;
    // Starting away from zero shows up a play timed from the clock's zero: a 0.1 s sound would
    // then be over at once.
    double m_Now = 100.0;
    // Read by SetUp at init, so a test that wants another count must change it, release the system
    // and run SetUp again.
    int m_Voices = 4;
};

// A loop count of n means n further passes after the first. With a count of 2 the sound runs three
// times, 0.3 s, so it must still play at 0.29 and be over at 0.31. The count matters only in loop
// mode: with looping off, a count of 5 still ends after 0.1 s.
TEST_F(SilentSystem, LoopCountsDecideWhenAPlayEnds)
{
    // tone_100ms lasts 0.1 s.
    struct Case
    {
        const char* name;
        FMOD_MODE mode;
        int loopCount;
        double stillPlayingAt;
        double endedAt; // < 0: never ends
    };
    const Case cases[] = {
        {"once", FMOD_LOOP_NORMAL, 0, 0.09, 0.11},
        {"two more times", FMOD_LOOP_NORMAL, 2, 0.29, 0.31},
        {"endless", FMOD_LOOP_NORMAL, -1, 500.0, -1.0},
        {"loop off ignores the count", FMOD_LOOP_OFF, 5, 0.09, 0.11},
        {"default mode plays once", FMOD_DEFAULT, 3, 0.09, 0.11},
    };
    FMOD::Sound* tone = Load("tone_100ms.wav");
    for (const Case& c : cases)
    {
        // The clock is never set back between cases (the endless one leaves it 500 s further on),
        // so the times in the table are offsets from this moment.
        const double start = m_Now;
        FMOD::Channel* channel = nullptr;
        ASSERT_EQ(m_System->playSound(FMOD_CHANNEL_FREE, tone, false, &channel), FMOD_OK);
        // Mode and count are set after the play has begun, so they have to take effect on a
        // running channel.
        channel->setMode(c.mode);
        channel->setLoopCount(c.loopCount);
        AdvanceTo(start + c.stillPlayingAt);
        EXPECT_TRUE(Playing(channel)) << c.name;
        if (c.endedAt >= 0)
        {
            AdvanceTo(start + c.endedAt);
            EXPECT_FALSE(Playing(channel)) << c.name;
        }
        // Needed for the endless case, which would otherwise go on holding a voice. For the others
        // the play is already over and the result of stop does not matter.
        channel->stop();
        EXPECT_FALSE(Playing(channel)) << c.name;
    }
}

TEST_F(SilentSystem, PausedTimeDoesNotCount)
{
    FMOD::Sound* tone = Load("tone_100ms.wav");
    FMOD::Channel* channel = nullptr;
    m_System->playSound(FMOD_CHANNEL_FREE, tone, false, &channel);
    AdvanceTo(m_Now + 0.05);
    channel->setPaused(true);
    AdvanceTo(m_Now + 10.0);
    EXPECT_TRUE(Playing(channel)) << "a paused channel still counts as playing";
    channel->setPaused(false);
    AdvanceTo(m_Now + 0.04);
    EXPECT_TRUE(Playing(channel));
    AdvanceTo(m_Now + 0.02);
    EXPECT_FALSE(Playing(channel));
}

TEST_F(SilentSystem, AStaleHandleNeverReachesALaterPlay)
{
    // The framework has already run SetUp with four voices. The count is fixed at init, so that
    // system is released and a new one made.
    m_System->release();
    m_Voices = 1; // every play takes the same voice
    SetUp();
    FMOD::Sound* tone = Load("tone_100ms.wav");

    struct Case
    {
        const char* name;
        bool firstEndsOnItsOwn; // else the second play takes the busy voice over
    };
    for (const Case c : {Case{"after its play ended", true}, Case{"after its voice was taken over", false}})
    {
        FMOD::Channel* first = nullptr;
        m_System->playSound(FMOD_CHANNEL_FREE, tone, false, &first);
        first->setMode(FMOD_LOOP_NORMAL);
        // With 0 the first play is over before the 0.2 s step ends. With -1 it is still looping,
        // so the second play can get a voice only by taking this one.
        first->setLoopCount(c.firstEndsOnItsOwn ? 0 : -1);
        AdvanceTo(m_Now + 0.2);

        FMOD::Channel* second = nullptr;
        ASSERT_EQ(m_System->playSound(FMOD_CHANNEL_FREE, tone, false, &second), FMOD_OK) << c.name;
        second->setVolume(0.7f);

        // Starts as true so that the check below proves isPlaying writes false even when it
        // returns an error.
        bool playing = true;
        EXPECT_EQ(first->isPlaying(&playing), FMOD_ERR_INVALID_HANDLE) << c.name;
        EXPECT_FALSE(playing) << c.name;
        EXPECT_EQ(first->setVolume(0.1f), FMOD_ERR_INVALID_HANDLE) << c.name;
        EXPECT_EQ(first->setLoopCount(-1), FMOD_ERR_INVALID_HANDLE) << c.name;
        EXPECT_EQ(first->stop(), FMOD_ERR_INVALID_HANDLE) << c.name;

        // The second play was set to 0.7; reading 0.1 here would mean that the stale handle's
        // setVolume had got through.
        float volume = 0.0f;
        second->getVolume(&volume);
        EXPECT_FLOAT_EQ(volume, 0.7f) << c.name;
        EXPECT_TRUE(Playing(second)) << c.name;
        AdvanceTo(m_Now + 0.11);
        EXPECT_FALSE(Playing(second)) << c.name << ": the stale handle must not have made it loop";
    }
}

// The first play is 0.06 s in when the second starts. Another 0.06 s on, a play that had merely
// continued would be at 0.12 s and over, while a restarted one is at 0.06 s. The last step brings
// the restart to 0.11 s, past its end.
TEST_F(SilentSystem, PlayingAStreamAgainRestartsIt)
{
    FMOD::Sound* stream = Load("tone_100ms.wav", true);
    FMOD::Channel* first = nullptr;
    m_System->playSound(FMOD_CHANNEL_FREE, stream, false, &first);
    AdvanceTo(m_Now + 0.06);
    FMOD::Channel* second = nullptr;
    m_System->playSound(FMOD_CHANNEL_FREE, stream, false, &second);
    EXPECT_FALSE(Playing(first));
    // Four voices are free to use, so a count of 1 shows that the restart replaced the first play
    // instead of running beside it.
    int playing = 0;
    m_System->getChannelsPlaying(&playing);
    EXPECT_EQ(playing, 1);
    AdvanceTo(m_Now + 0.06);
    EXPECT_TRUE(Playing(second)) << "the restart begins at the start";
    AdvanceTo(m_Now + 0.05);
    EXPECT_FALSE(Playing(second));
}

TEST_F(SilentSystem, VolumeIsClampedToTheUnitRange)
{
    FMOD::Sound* tone = Load("tone_100ms.wav");
    FMOD::Channel* channel = nullptr;
    m_System->playSound(FMOD_CHANNEL_FREE, tone, false, &channel);
    for (const auto& c : {std::pair<float, float>{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}})
    {
        channel->setVolume(c.first);
        // Starts outside the allowed range, so a getVolume that wrote nothing would fail all three
        // cases.
        float volume = -1.0f;
        channel->getVolume(&volume);
        EXPECT_FLOAT_EQ(volume, c.second) << c.first;
    }
}

TEST_F(SilentSystem, BadFilesAndBadCallsAreRefusedWithoutHarm)
{
    struct Case
    {
        const char* file;
        FMOD_RESULT expected;
    };
    for (const Case& c : {Case{"no_such_sound.wav", FMOD_ERR_FILE_NOTFOUND}, Case{"not_a_sound.wav", FMOD_ERR_FORMAT},
                          Case{"", FMOD_ERR_FILE_NOTFOUND}})
    {
        // Any address that is not null will do; it is compared but never followed.
        FMOD::Sound* sound = reinterpret_cast<FMOD::Sound*>(&m_Now); // must be overwritten
        EXPECT_EQ(m_System->createSound(Fixture(c.file).c_str(), FMOD_DEFAULT, nullptr, &sound), c.expected)
            << c.file;
        EXPECT_EQ(sound, nullptr) << c.file;
    }

    FMOD::Channel* channel = reinterpret_cast<FMOD::Channel*>(&m_Now);
    EXPECT_EQ(m_System->playSound(FMOD_CHANNEL_FREE, nullptr, false, &channel), FMOD_ERR_INVALID_PARAM);
    EXPECT_EQ(channel, nullptr);

    // A channel object made by hand, not handed out by playSound, must behave like a stale handle.
    FMOD::Channel unbound;
    bool playing = true;
    EXPECT_EQ(unbound.isPlaying(&playing), FMOD_ERR_INVALID_HANDLE);
    EXPECT_FALSE(playing);
    EXPECT_EQ(unbound.stop(), FMOD_ERR_INVALID_HANDLE);

    // Created but never initialised. The file does exist, so the error must come from the system's
    // state, and release has to work in that state too.
    FMOD::System* fresh = nullptr;
    FMOD_System_Create(&fresh);
    FMOD::Sound* sound = nullptr;
    EXPECT_EQ(fresh->createSound(Fixture("tone_100ms.wav").c_str(), FMOD_DEFAULT, nullptr, &sound),
              FMOD_ERR_UNINITIALIZED);
    EXPECT_EQ(fresh->update(), FMOD_ERR_UNINITIALIZED);
    fresh->release();
}

TEST_F(SilentSystem, OggAndWavReportTheirLength)
{
    struct Case
    {
        const char* file;
        unsigned int ms;
    };
    for (const Case& c : {Case{"tone_100ms.wav", 100}, Case{"tone_250ms.ogg", 250}, Case{"stereo_tone.wav", 250}})
    {
        FMOD::Sound* sound = Load(c.file);
        ASSERT_NE(sound, nullptr);
        unsigned int ms = 0;
        sound->getLength(&ms, FMOD_TIMEUNIT_MS);
        // One millisecond of slack allows for rounding when a length is turned into whole
        // milliseconds. EXPECT_NEAR compares as double, so a length below the expected one does
        // not wrap round as unsigned.
        EXPECT_NEAR(ms, c.ms, 1) << c.file;
    }
}
} // namespace
