// The CPU side of a particle system: the emission schedule, the update values and the random seed.
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"

#include <cmath>
#include <cstdlib>

using ZENDAR::ParticleSystem;

namespace
{
struct Schedule
{
    unsigned int mode, amount;
    float rate;
    unsigned int count, max;
};

bool Finite(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

TEST(ParticleSystem, NewSystemRunsTheBuiltInEffectInactive)
{
    ParticleSystem s;
    EXPECT_FALSE(s.m_isActive);
    EXPECT_EQ(s.m_effect.name, "default effect");
    EXPECT_EQ(s.m_effect.position, glm::vec3(0, 0, -30));
    EXPECT_TRUE(s.m_effect.isLightSource);
    EXPECT_EQ(s.m_effect.textureName, "TEX_METALBALL2");
    EXPECT_FLOAT_EQ(s.m_emitTimer, 0.0f);
}

TEST(ParticleSystem, EmissionScheduleOverFrames)
{
    struct Case
    {
        const char* name;
        Schedule schedule;
        std::vector<float> frames;
        std::vector<unsigned int> emitted; // per frame
        float timerAfter;
        unsigned int countAfter;
    };
    Case cases[] = {
        // One emission per pass at most; the time left over is used up one emission per later frame.
        {"long frame", Schedule{0, 5, 0.1f, 0, 0}, {0.35f, 0.0f, 0.0f, 0.0f}, {5, 5, 5, 0}, 0.05f, 0},
        {"short frames add up", Schedule{0, 2, 0.1f, 0, 0}, {0.04f, 0.04f, 0.04f}, {0, 0, 2}, 0.02f, 0},
        // A limited effect emits maxEmissionCount times and then never again.
        {"limited", Schedule{1, 3, 0.1f, 0, 3}, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {3, 3, 3, 0, 0}, 0.0f, 3},
        {"limited, already spent", Schedule{2, 3, 0.1f, 5, 3}, {0.1f}, {0}, 0.0f, 5},
        // More than the geometry stage can write in one pass is cut to what it can.
        {"over the shader limit", Schedule{0, 500, 0.0f, 0, 0}, {0.1f}, {ParticleSystem::kMaxEmissionPerPass},
         0.1f, 0},
    };
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ParticleSystem system;
        system.m_effect.emissionMode = c.schedule.mode;
        system.m_effect.emissionAmount = c.schedule.amount;
        system.m_effect.emissionRate = c.schedule.rate;
        system.m_effect.emissionCount = c.schedule.count;
        system.m_effect.maxEmissionCount = c.schedule.max;
        for (size_t f = 0; f < c.frames.size(); ++f)
            EXPECT_EQ(system.ScheduleEmission(c.frames[f]), c.emitted[f]) << "frame " << f;
        EXPECT_NEAR(system.m_emitTimer, c.timerAfter, 1e-5f);
        EXPECT_EQ(system.m_effect.emissionCount, c.countAfter);
    }
}

TEST(ParticleSystem, UpdateValuesFromTheEffect)
{
    GRAPHICS::ParticleEffect e;
    e.lifeTimeMin = 1.0f;
    e.lifeTimeMax = 4.0f;
    e.spawnMin = glm::vec3(-1);
    e.spawnMax = glm::vec3(3);
    e.directionMin = glm::vec3(0.5f);
    e.directionMax = glm::vec3(1.5f);
    e.sizeStart = 2.0f;
    e.sizeEnd = 10.0f;
    e.colorStart = glm::vec3(1, 0, 0);
    e.colorEnd = glm::vec3(0, 0, 1);
    e.position = glm::vec3(0, 1, 0);
    e.affectorStrength1 = 3.0f;
    e.affectorStrength2 = 3.0f;

    const ZENDAR::ParticleUpdateValues v = ZENDAR::ComputeUpdateValues(e, glm::vec3(5, 0, 0), glm::vec3(0, 0, 2));
    EXPECT_EQ(v.spawnRange, glm::vec3(4));
    EXPECT_EQ(v.directionOffset, glm::vec3(1));
    EXPECT_FLOAT_EQ(v.lifeTimeRange, 3.0f);
    EXPECT_FLOAT_EQ(v.scaleFactor, 2.0f); // 8 over the 4 s lifetime
    EXPECT_EQ(v.colorRate, glm::vec3(-0.25f, 0, 0.25f));
    EXPECT_EQ(v.position, glm::vec3(5, 1, 0));
    EXPECT_EQ(v.parentVelocity, glm::vec3(0, 0, 2));

    // Affector modes: 1 pulls with the strength as it is, 2 negates it, anything else switches it off.
    const unsigned int modes[] = {0, 1, 2, 3};
    const float expected[] = {0.0f, 3.0f, -3.0f, 0.0f};
    for (int i = 0; i < 4; ++i)
    {
        e.affectorMode1 = modes[i];
        e.affectorMode2 = modes[i];
        const ZENDAR::ParticleUpdateValues m = ZENDAR::ComputeUpdateValues(e, glm::vec3(0), glm::vec3(0));
        EXPECT_FLOAT_EQ(m.affectorStrength1, expected[i]) << "mode " << modes[i];
        EXPECT_FLOAT_EQ(m.affectorStrength2, expected[i]) << "mode " << modes[i];
    }

    // No lifetime: nothing changes over it, and the shader gets no infinity or NaN.
    for (float lifetime : {0.0f, -1.0f})
    {
        e.lifeTimeMin = 0.0f;
        e.lifeTimeMax = lifetime;
        const ZENDAR::ParticleUpdateValues z = ZENDAR::ComputeUpdateValues(e, glm::vec3(0), glm::vec3(0));
        EXPECT_FLOAT_EQ(z.scaleFactor, 0.0f) << lifetime;
        EXPECT_TRUE(Finite(z.colorRate)) << lifetime;
        EXPECT_EQ(z.colorRate, glm::vec3(0)) << lifetime;
    }
}

TEST(ParticleSystem, RandomSeedIsScaledByRandMax)
{
    std::srand(1234);
    const double r1 = std::rand() / double(RAND_MAX), r2 = std::rand() / double(RAND_MAX),
                 r3 = std::rand() / double(RAND_MAX);
    std::srand(1234);
    const glm::vec3 seed = ZENDAR::DrawRandomSeed();
    EXPECT_NEAR(seed.x, 20 * r3 - 10, 1e-4);
    EXPECT_NEAR(seed.y, 20 * r2 - 10, 1e-4);
    EXPECT_NEAR(seed.z, 20 * r1 - 10, 1e-4);
    for (int i = 0; i < 1000; ++i)
    {
        const glm::vec3 s = ZENDAR::DrawRandomSeed();
        ASSERT_TRUE(s.x >= -10 && s.x <= 10 && s.y >= -10 && s.y <= 10 && s.z >= -10 && s.z <= 10)
            << s.x << " " << s.y << " " << s.z;
    }
}
