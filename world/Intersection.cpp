/*
 * Answers overlap questions for pairs of bounding volumes. BV::TestIntersection looks at the two
 * kind tags and picks a formula: squared distances for spheres, per-axis intervals for
 * axis-aligned boxes, and the separating-axis test for two oriented boxes. The oriented box
 * functions wrap the pair in a SATFrame and pass it to the overloads that take a frame, where the
 * loops over the axes are.
 */
#include "world/Intersection.h"

#include "world/SATFrame.h"

#include <cfloat>
#include <cmath>

namespace ZENDAR
{

// The tag alone decides the cast, so m_BVType must match the volume's real class. A pairing
// without a branch here, such as a sphere with an oriented box, gives false wherever the two are.
bool BV::TestIntersection(const BV& a, const BV& b)
{
    const auto asSphere = [](const BV& v) -> const BS& { return static_cast<const BS&>(v); };
    const auto asAABB = [](const BV& v) -> const AABB& { return static_cast<const AABB&>(v); };
    // The sphere-box tolerance goes on the squared radius.
    constexpr float kSphereBoxSlack = 2e-4f;

    if (a.m_BVType == BVTYPE_SPHERE && b.m_BVType == BVTYPE_SPHERE)
    {
        const BS& sa = asSphere(a);
        const BS& sb = asSphere(b);
        const glm::vec3 d = sa.m_Center - sb.m_Center;
        const float r = sa.m_Radius + sb.m_Radius;
        // Comparing squares saves the square root, and equality counts as overlap: radii 1 and 2
        // with centres 3 apart give 9 >= 9, which is true.
        return r * r >= glm::dot(d, d);
    }
    if (a.m_BVType == BVTYPE_SPHERE && b.m_BVType == BVTYPE_AABB)
    {
        const BS& s = asSphere(a);
        return SphereAABBDistanceSq(s.m_Center, asAABB(b)) <= s.m_Radius * s.m_Radius + kSphereBoxSlack;
    }
    if (a.m_BVType == BVTYPE_AABB && b.m_BVType == BVTYPE_SPHERE)
    {
        const BS& s = asSphere(b);
        return SphereAABBDistanceSq(s.m_Center, asAABB(a)) <= s.m_Radius * s.m_Radius + kSphereBoxSlack;
    }
    if (a.m_BVType == BVTYPE_AABB && b.m_BVType == BVTYPE_AABB)
    {
        const AABB& ba = asAABB(a);
        const AABB& bb = asAABB(b);
        // One axis with a gap is enough to part the boxes. Half extents 1 and 2 with centres 3.5
        // apart on x give 3.5 > 3, so the answer is false whatever y and z are.
        for (int i = 0; i < 3; ++i)
            if (std::fabs(ba.m_Center[i] - bb.m_Center[i]) > std::fabs(ba.m_HalfExtents[i] + bb.m_HalfExtents[i]))
                return false;
        return true;
    }
    if (a.m_BVType == BVTYPE_OBB && b.m_BVType == BVTYPE_OBB)
        return TestOBBvsOBB(static_cast<const OBB&>(a), static_cast<const OBB&>(b));
    return false;
}

// Adds up the squared excess on each axis where the point lies outside the box's interval. For a
// box from -1 to 1 on all axes and the point (3, 0, 2), x adds 4, y nothing and z 1, which gives
// 5.
float SphereAABBDistanceSq(const glm::vec3& p, const AABB& box)
{
    float d2 = 0.0f;
    for (int i = 0; i < 3; ++i)
    {
        const float lo = box.m_Center[i] - box.m_HalfExtents[i];
        const float hi = box.m_Center[i] + box.m_HalfExtents[i];
        if (p[i] < lo)
            d2 += (lo - p[i]) * (lo - p[i]);
        else if (p[i] > hi)
            d2 += (p[i] - hi) * (p[i] - hi);
    }
    return d2;
}

bool TestOBBvsOBB(const OBB& a, const OBB& b)
{
    return TestOBBvsOBB(SATFrame(a, b));
}

bool TestOBBvsOBBWithContact(const OBB& a, const OBB& b, glm::vec3& normal, float& depth)
{
    return TestOBBvsOBBWithContact(SATFrame(a, b), normal, depth);
}

bool TestOBBvsOBB(const SATFrame& f)
{
    // The first separating axis settles the answer, so only overlapping boxes pay for the full
    // loop.
    for (int axis = 0; axis < SATFrame::kAxisCount; ++axis)
        if (f.Separates(f.Measure(axis)))
            return false;
    return true;
}

bool TestOBBvsOBBWithContact(const SATFrame& f, glm::vec3& normal, float& depth)
{
    float bestDepth = FLT_MAX;
    glm::vec3 bestAxis(0.0f);
    for (int axis = 0; axis < SATFrame::kAxisCount; ++axis)
    {
        const SATFrame::Projection p = f.Measure(axis);
        // Leaving here comes before any write to normal or depth, which is what keeps the caller's
        // values on no overlap.
        if (f.Separates(p))
            return false;
        // Edge pairs are measured along their unnormalised cross product; the depth is brought to unit length
        // so that it compares with the face depths. Nearly parallel edges have no direction of their own (the
        // face axes cover them), and left in they would win with a depth of about the tolerance term.
        float overlap = p.ra + p.rb - p.s;
        const glm::vec3 worldAxis = f.WorldAxis(axis);
        if (SATFrame::IsEdgeAxis(axis))
        {
            const float length = glm::length(worldAxis);
            if (length < SATFrame::kMinEdgeAxisLength)
                continue;
            // For example, an overlap of 0.3 along a cross product of length 0.5 is a depth of
            // 0.6.
            overlap /= length;
        }
        // The comparison is strict, so of two axes with equal depth the one measured first is
        // kept.
        if (overlap < bestDepth)
        {
            bestDepth = overlap;
            bestAxis = worldAxis;
        }
    }
    depth = bestDepth;
    normal = glm::normalize(bestAxis);
    return true;
}

} // namespace ZENDAR
