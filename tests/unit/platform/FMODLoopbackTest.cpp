// The sound layer's real mix, read back through OpenAL's loopback device: what a speaker would get.
#include "platform/FMOD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// Plays a known tone through the sound layer and measures the mix it produces, with no speaker or
// real-time waiting: the tests step through the sound by asking for the next stretch of samples.
// The fixture sets up a loopback system and one loaded sound, and each test compares peak levels
// before and after a change to the channel.
std::string Fixture(const char* name)
{
    return std::string(TOVALINE_FIXTURES_DIR) + "/audio/" + name;
}

class LoopbackSystem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(FMOD_System_Create(&m_System), FMOD_OK);
        ASSERT_EQ(m_System->setOutput(FMOD_OUTPUTTYPE_LOOPBACK), FMOD_OK);
        const FMOD_RESULT r = m_System->init(8, FMOD_INIT_NORMAL, nullptr);
        // Only this result skips the test; any other failure to start is caught by the assertion
        // that follows.
        if (r == FMOD_ERR_OUTPUT_INIT)
            GTEST_SKIP() << "this OpenAL has no loopback device";
        ASSERT_EQ(r, FMOD_OK);
        ASSERT_FALSE(m_System->isSilent());
        // stereo_tone: a 441 Hz sine at amplitude 0.5 on both channels, 0.25 s at the output rate.
        ASSERT_EQ(m_System->getOutputRate(), 44100);
        ASSERT_EQ(m_System->createSound(Fixture("stereo_tone.wav").c_str(), FMOD_DEFAULT, nullptr, &m_Tone), FMOD_OK);
    }
    void TearDown() override
    {
        if (m_System)
            m_System->release();
    }

    // The loudest sample of the next `seconds` of the mix.
    float Peak(double seconds)
    {
        // Two floats per frame for stereo, while the mixer is asked for frames: 0.1 s gives 4410
        // frames in 8820 floats. The fixed 44100 relies on the rate asserted in SetUp.
        std::vector<float> mix(static_cast<size_t>(seconds * 44100) * 2);
        m_System->mixLoopback(mix.data(), static_cast<unsigned int>(mix.size() / 2));
        float peak = 0.0f;
        for (float s : mix)
            peak = std::max(peak, std::fabs(s));
        return peak;
    }

    FMOD::System* m_System = nullptr;
    FMOD::Sound* m_Tone = nullptr;
};

TEST_F(LoopbackSystem, APlayIsHeardAtItsVolumeAndSilentAtZero)
{
    struct Case
    {
        float volume;
        float expectedPeak;
    };
    // The expected peak is the volume times the tone's amplitude of 0.5. Measuring 0.1 s stays
    // well inside the 0.25 s tone, so its end cannot lower the result.
    for (const Case& c : {Case{1.0f, 0.5f}, Case{0.5f, 0.25f}, Case{0.0f, 0.0f}})
    {
        FMOD::Channel* channel = nullptr;
        ASSERT_EQ(m_System->playSound(FMOD_CHANNEL_FREE, m_Tone, false, &channel), FMOD_OK);
        channel->setVolume(c.volume);
        EXPECT_NEAR(Peak(0.1), c.expectedPeak, 0.02f) << "volume " << c.volume;
        channel->stop();
        EXPECT_NEAR(Peak(0.05), 0.0f, 1e-4f) << "stopped, volume " << c.volume;
    }
}

TEST_F(LoopbackSystem, AFiniteLoopIsHeardForItsPlaysThenEnds)
{
    FMOD::Channel* channel = nullptr;
    m_System->playSound(FMOD_CHANNEL_FREE, m_Tone, false, &channel);
    channel->setMode(FMOD_LOOP_NORMAL);
    channel->setLoopCount(2); // three plays of 0.25 s
    // Seven steps reach 0.7 s, just short of the 0.75 s the three plays last, so each step must be
    // loud.
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_GT(Peak(0.1), 0.4f) << "at " << i * 0.1 << " s";
        m_System->update();
    }
    Peak(0.1); // the end of the third play falls in here
    m_System->update();
    EXPECT_NEAR(Peak(0.1), 0.0f, 1e-4f);
    m_System->update();
    // Starts true so that the false expected below has to come from the call.
    bool playing = true;
    channel->isPlaying(&playing);
    EXPECT_FALSE(playing);

    m_System->playSound(FMOD_CHANNEL_FREE, m_Tone, false, &channel);
    channel->setMode(FMOD_LOOP_NORMAL);
    channel->setLoopCount(-1);
    // Runs for 1.2 s, well past the 0.75 s at which the finite loop ended.
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_GT(Peak(0.1), 0.4f) << "endless, at " << i * 0.1 << " s";
        m_System->update();
    }
    channel->stop();
    EXPECT_NEAR(Peak(0.05), 0.0f, 1e-4f);
}
} // namespace
