#include "GeometryFixtures.h"
#include "ReferenceSAT.h"

#include "world/Sweep.h"

#include <gtest/gtest.h>

#include <random>

using namespace ZENDAR;
using geomtest::MakeOBB;

namespace
{
constexpr float kDt = 1.0f / 60.0f;
const glm::vec3 kHalf(0.5f);
} // namespace

TEST(Sweep, UnitCubesAlongX)
{
    const OBB b = MakeOBB({1.5f, 0, 0}, kHalf, {0, 0, 0});
    const struct
    {
        const char* name;
        glm::vec3 centreA, velA;
        bool hit;
        float time;
    } cases[] = {
        // The x face axis gives the only entry time: the half-unit gap closed at 60 units per second.
        {"closes within the step", {0, 0, 0}, {60, 0, 0}, true, 0.5f / 60.0f},
        {"too slow to close", {0, 0, 0}, {15, 0, 0}, false, 0},
        {"moving away", {0, 0, 0}, {-60, 0, 0}, false, 0},
        {"both at rest and apart", {0, 0, 0}, {0, 0, 0}, false, 0},
        {"passing beside", {0, 1.2f, 0}, {60, 0, 0}, false, 0},
        {"overlapping at the start", {0.8f, 0, 0}, {0, 0, 0}, true, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const OBB a = MakeOBB(c.centreA, kHalf, {0, 0, 0});
        float time = -1.0f;
        ASSERT_EQ(SweepOBBvsOBB(a, b, c.velA, glm::vec3(0.0f), kDt, time), c.hit);
        if (c.hit)
            EXPECT_NEAR(time, c.time, 1e-6f);
        else
            EXPECT_EQ(time, -1.0f) << "time is not written on no contact";

        // The contact form agrees, and carries a depth only when the boxes overlap at the start.
        glm::vec3 normal(5.0f);
        float depth = 5.0f, contactTime = -1.0f;
        ASSERT_EQ(SweepOBBvsOBBWithContact(a, b, c.velA, glm::vec3(0.0f), kDt, contactTime, normal, depth), c.hit);
        if (c.hit && c.time == 0.0f)
        {
            EXPECT_NEAR(depth, 0.3f, 1e-5f);
            EXPECT_NEAR(std::fabs(normal.x), 1.0f, 1e-6f);
        }
        else
        {
            EXPECT_EQ(depth, 0.0f);
            EXPECT_EQ(normal, glm::vec3(5.0f));
        }
    }
}

TEST(Sweep, SpherePreTestAlwaysAccepts)
{
    BS s0, s1;
    s0.m_Center = {0, 0, 0};
    s1.m_Center = {2, 0, 0};
    const struct
    {
        glm::vec3 vel1;
        float value;
    } cases[] = {{{-1, 0, 0}, 0.0f}, {{1, 0, 0}, 0.5f}, {{10, 0, 0}, kDt}};
    for (const auto& c : cases)
    {
        float value = -1.0f;
        EXPECT_TRUE(SweepBSvsBS(s0, s1, glm::vec3(0.0f), c.vel1, kDt, value));
        EXPECT_FLOAT_EQ(value, c.value);
    }
}

// Random boxes and velocities against the double-precision reference sampled along the step: a sweep that says
// "no contact" never overlaps at any sampled time; a reported time lies within the step, the boxes are still
// apart before it, and when they do meet it is their first contact.
TEST(Sweep, AgreesWithSampledDoublePrecisionReference)
{
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const auto halfExtents = [&] {
        return glm::vec3(0.2f + std::fabs(unit(rng)), 0.2f + std::fabs(unit(rng)), 0.2f + std::fabs(unit(rng)));
    };
    const auto rotation = [&] { return glm::vec3(180 * unit(rng), 180 * unit(rng), 180 * unit(rng)); };
    constexpr int kSamples = 64;
    constexpr double kMargin = 1e-4;
    int impactsChecked = 0;

    for (int trial = 0; trial < 3000; ++trial)
    {
        SCOPED_TRACE(trial);
        const OBB a = MakeOBB({0, 0, 0}, halfExtents(), rotation());
        const OBB b = MakeOBB({3 * unit(rng), 3 * unit(rng), 3 * unit(rng)}, halfExtents(), rotation());
        const glm::vec3 velA(150 * unit(rng), 150 * unit(rng), 150 * unit(rng));
        const glm::vec3 velB(60 * unit(rng), 60 * unit(rng), 60 * unit(rng));
        const glm::dvec3 w = glm::dvec3(velB) - glm::dvec3(velA);
        const geomtest::RefBox ra = geomtest::ToRef(a);
        const auto penetrationAt = [&](double t) { return geomtest::RefPenetration(ra, geomtest::ToRef(b, w * t)); };

        float time = -1.0f;
        const bool hit = SweepOBBvsOBB(a, b, velA, velB, kDt, time);
        if (!hit)
        {
            for (int k = 0; k <= kSamples; ++k)
                ASSERT_LT(penetrationAt(kDt * k / kSamples), kMargin) << "overlap at sample " << k;
            continue;
        }
        ASSERT_GE(time, 0.0f);
        ASSERT_LE(time, kDt);
        if (penetrationAt(0.0) > -kMargin)
            continue;
        for (int k = 0; k < kSamples; ++k)
            ASSERT_LT(penetrationAt(time * k / kSamples), kMargin) << "overlap before the time of impact";

        // First contact by bisection, when the boxes meet within the step at all.
        double meet = -1.0;
        for (int k = 1; k <= kSamples && meet < 0.0; ++k)
            if (penetrationAt(kDt * k / kSamples) > 0.0)
                meet = kDt * k / kSamples;
        if (meet < 0.0)
            continue;
        double lo = 0.0, hi = meet;
        for (int it = 0; it < 60; ++it)
            (penetrationAt((lo + hi) / 2) > 0.0 ? hi : lo) = (lo + hi) / 2;
        // A tolerance in time equal to a thousandth of a unit at the relative speed.
        EXPECT_NEAR(time, hi, 1e-3 / glm::length(w) + 1e-7);
        ++impactsChecked;
    }
    EXPECT_GT(impactsChecked, 0);
}
