/*
 * Checks bounding-volume overlap in four ways: a table of mixed kinds through the generic entry
 * point, oriented boxes with hand-worked contacts, a box on a floor under quarter turns, and
 * random pairs against a double-precision reference. Small builders make the volumes, and the
 * tests share no mutable state. For oriented boxes, the plain test and the one that reports a
 * contact are held to the same verdict where both run. Normal and depth are judged only after an
 * overlap has been confirmed.
 */
#include "GeometryFixtures.h"
#include "ReferenceSAT.h"

#include "world/Intersection.h"

#include <gtest/gtest.h>

#include <random>

using namespace ZENDAR;
using geomtest::MakeOBB;

namespace
{

BS Sphere(const glm::vec3& c, float r)
{
    BS s;
    s.m_BVType = BVTYPE_SPHERE;
    s.m_Center = c;
    s.m_Radius = r;
    return s;
}

// h holds half extents, so 0.5 on each axis gives a box one unit wide.
AABB Box(const glm::vec3& c, const glm::vec3& h)
{
    AABB b;
    b.m_BVType = BVTYPE_AABB;
    b.m_Center = c;
    b.m_HalfExtents = h;
    return b;
}

// Float machine epsilon. The expected depths add 1.5 times this, about 1.8e-7, which is far below
// the 1e-5 tolerance they are compared with.
constexpr float kEps = 1.1920929e-7f;

} // namespace

TEST(Intersection, GenericTestDispatchesOnKinds)
{
    const BS unitSphere = Sphere({0, 0, 0}, 1.0f);
    const AABB unitBox = Box({0, 0, 0}, {0.5f, 0.5f, 0.5f});
    const OBB obb = MakeOBB({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 0});
    BV none;
    none.m_Center = {0, 0, 0};

    // Touching counts as a hit: centres 2 apart with radii 1 + 1 pass, 2.01 fails. An oriented box
    // paired with another kind expects false although both volumes share a centre here, so false
    // does not always mean apart.
    const struct
    {
        const char* name;
        // References keep each volume's derived type, where a BV held by value would slice it. The
        // temporaries in the table live as long as the table, because brace initialization binds
        // them directly to these members.
        const BV& a;
        const BV& b;
        bool expected;
    } cases[] = {
        {"spheres touching", unitSphere, Sphere({2, 0, 0}, 1.0f), true},
        {"spheres apart", unitSphere, Sphere({2.01f, 0, 0}, 1.0f), false},
        // The slack goes on the squared radius: 0.01 outside is within it, 0.1 outside needs r >= 0.099.
        {"point sphere just outside a face", Sphere({0.51f, 0, 0}, 0.0f), unitBox, true},
        {"box and point sphere, box first", unitBox, Sphere({0.51f, 0, 0}, 0.0f), true},
        {"small sphere 0.1 outside", Sphere({0.6f, 0, 0}, 0.098f), unitBox, false},
        {"sphere 0.1 outside with r 0.1", Sphere({0.6f, 0, 0}, 0.1f), unitBox, true},
        {"boxes sharing a face", unitBox, Box({1, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
        {"boxes with a gap on z", unitBox, Box({0, 0, 1.001f}, {0.5f, 0.5f, 0.5f}), false},
        {"oriented boxes", obb, MakeOBB({0.9f, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}), true},
        {"sphere with oriented box", unitSphere, obb, false},
        {"axis-aligned with oriented box", unitBox, obb, false},
        {"none with sphere", none, unitSphere, false},
        {"sphere with none", unitSphere, none, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BV::TestIntersection(c.a, c.b), c.expected) << c.name;
}

TEST(Intersection, OrientedBoxContacts)
{
    const OBB a = MakeOBB({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 0});
    const struct
    {
        const char* name;
        OBB b;
        bool overlap;
        // Normal and depth are placeholders in the rows without overlap; the loop leaves before
        // reading them.
        glm::vec3 normal;
        // Half widths along the normal minus the centre distance: 0.5 + 0.5 - 0.75 = 0.25. Turned
        // by 45 degrees, a box reaches sqrt(0.5), about 0.707, so contact ends near 1.207: 1.2
        // still overlaps and 1.25 does not.
        float depth;
    } cases[] = {
        {"aligned 0.75 apart", MakeOBB({0.75f, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}), true, {1, 0, 0},
         0.25f + 1.5f * kEps},
        {"aligned 1.01 apart", MakeOBB({1.01f, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}), false, {}, 0},
        {"touching faces", MakeOBB({0, 1.0f, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}), true, {0, 1, 0}, 1.5f * kEps},
        {"turned 45 degrees, corner in", MakeOBB({1.2f, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 45}), true, {1, 0, 0},
         0.5f + std::sqrt(0.5f) - 1.2f},
        {"turned 45 degrees, apart", MakeOBB({1.25f, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 45}), false, {}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TestOBBvsOBB(a, c.b), c.overlap);
        // No unit normal has a component of 7 and no row expects that depth, so a stray write
        // shows up.
        glm::vec3 normal(7.0f);
        float depth = 7.0f;
        ASSERT_EQ(TestOBBvsOBBWithContact(a, c.b, normal, depth), c.overlap);
        if (!c.overlap)
        {
            // Untouched on no overlap.
            EXPECT_EQ(normal, glm::vec3(7.0f));
            EXPECT_EQ(depth, 7.0f);
            continue;
        }
        // The absolute value accepts a normal pointing either way; only its line is checked.
        EXPECT_NEAR(std::fabs(glm::dot(normal, c.normal)), 1.0f, 1e-5f);
        EXPECT_NEAR(depth, c.depth, 1e-5f);
    }
}

// A box resting 0.1 deep on a floor, both turned by quarter turns about each axis: the contact is always the
// floor's vertical and the true depth. Exact quarter turns leave axis pairs parallel to within float rounding,
// whose degenerate edge axes must not win with a near-zero depth or a sideways normal.
TEST(Intersection, FloorContactUnderQuarterTurns)
{
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // 144 placements, each tested in both argument orders.
    for (int floorAxis = 0; floorAxis < 3; ++floorAxis)
        for (int floorTurn = 0; floorTurn < 4; ++floorTurn)
            for (int boxAxis = 0; boxAxis < 3; ++boxAxis)
                for (int boxTurn = 0; boxTurn < 4; ++boxTurn)
                {
                    // A cube floor keeps its shape under every quarter turn.
                    const OBB floor = MakeOBB({0, -5, 0}, glm::vec3(5.0f), axes[floorAxis] * (90.0f * floorTurn));
                    // The floor's top is at -5 + 5 = 0 and the box's bottom at 0.4 - 0.5 = -0.1,
                    // hence the depth of 0.1. Sideways the overlap is above 5, so the vertical is
                    // clearly the least.
                    const OBB box = MakeOBB({0.3f, 0.4f, -0.2f}, glm::vec3(0.5f), axes[boxAxis] * (90.0f * boxTurn));
                    SCOPED_TRACE(testing::Message() << "floor " << floorAxis << "/" << floorTurn << " box " << boxAxis
                                                    << "/" << boxTurn);
                    for (const bool floorFirst : {true, false})
                    {
                        // Zeros fail both checks below, so a call that returns true without
                        // writing its results is caught.
                        glm::vec3 normal(0.0f);
                        float depth = 0.0f;
                        ASSERT_TRUE(floorFirst ? TestOBBvsOBBWithContact(floor, box, normal, depth)
                                               : TestOBBvsOBBWithContact(box, floor, normal, depth));
                        EXPECT_NEAR(std::fabs(normal.y), 1.0f, 1e-5f);
                        EXPECT_NEAR(depth, 0.1f, 1e-4f);
                    }
                }
}

// Random pairs against the double-precision reference: the overlap verdict agrees wherever the margin is clear
// of rounding, and the contact depth and axis are those of least penetration.
TEST(Intersection, AgreesWithDoublePrecisionReference)
{
    // The fixed seed makes a failure repeatable with the same build. The distribution's output is
    // not fixed by the standard, so another library may draw other pairs.
    std::mt19937 rng(2024);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    int contactsChecked = 0;
    for (int trial = 0; trial < 4000; ++trial)
    {
        const OBB a = MakeOBB({unit(rng), unit(rng), unit(rng)},
                              {0.2f + std::fabs(unit(rng)), 0.2f + std::fabs(unit(rng)), 0.2f + std::fabs(unit(rng))},
                              {180 * unit(rng), 180 * unit(rng), 180 * unit(rng)});
        // Half extents run from 0.2 to 1.2, and this centre is spread twice as wide as the first,
        // which gives both overlapping and separate pairs.
        const OBB b = MakeOBB({2 * unit(rng), 2 * unit(rng), 2 * unit(rng)},
                              {0.2f + std::fabs(unit(rng)), 0.2f + std::fabs(unit(rng)), 0.2f + std::fabs(unit(rng))},
                              {180 * unit(rng), 180 * unit(rng), 180 * unit(rng)});
        glm::dvec3 refAxis;
        // Positive is the depth of least penetration; zero or below means no overlap.
        const double ref = geomtest::RefPenetration(geomtest::ToRef(a), geomtest::ToRef(b), &refAxis);
        // Within 1e-4 of touching, float rounding may tip the verdict either way, so such pairs
        // are left out.
        if (std::fabs(ref) < 1e-4)
            continue;
        SCOPED_TRACE(trial);
        ASSERT_EQ(TestOBBvsOBB(a, b), ref > 0.0);
        // Both may stay unset when there is no overlap, so they are read only past the exit for
        // ref <= 0.
        glm::vec3 normal;
        float depth;
        ASSERT_EQ(TestOBBvsOBBWithContact(a, b, normal, depth), ref > 0.0);
        if (ref <= 0.0)
            continue;
        ++contactsChecked;
        EXPECT_NEAR(depth, ref, 1e-4);
        // The reported axis must give (nearly) the least overlap itself, whichever axis ties for it.
        const geomtest::RefBox ra = geomtest::ToRef(a), rb = geomtest::ToRef(b);
        const glm::dvec3 n(normal);
        // Starts from minus the centre distance along the normal; the loop adds both boxes'
        // projected half widths. The normal must have unit length, or the sum is scaled by it.
        double overlapAlongNormal = -std::fabs(glm::dot(rb.c - ra.c, n));
        for (int k = 0; k < 3; ++k)
            overlapAlongNormal += ra.e[k] * std::fabs(glm::dot(ra.u[k], n)) + rb.e[k] * std::fabs(glm::dot(rb.u[k], n));
        // A poorer axis would show a larger overlap than the reference, even if the reported depth
        // were right.
        EXPECT_NEAR(overlapAlongNormal, ref, 1e-4);
    }
    // Keeps the test from passing when no trial reached the contact checks.
    EXPECT_GT(contactsChecked, 0);
}
