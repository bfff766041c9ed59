// The swept test is a separating-axis test in which box b, moved relative to box a, is tested over its whole
// path: first the axes perpendicular to the relative motion (on which the gap cannot change), then the 15 box
// axes with b's corners swept along the motion. The time of impact is the latest time at which an axis gap
// closes.
#include "world/Sweep.h"

#include "world/Intersection.h"
#include "world/SATFrame.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace ZENDAR
{

namespace
{

// The axes W x a.u_i and W x b.u_j stay perpendicular to the relative motion W, so the centre distance along
// them is the same at both ends of the step; if it exceeds the projected radii at both ends, the boxes never
// meet.
bool MotionAxisSeparates(const SATFrame& f, const glm::vec3& w, const glm::vec3& d, const glm::vec3& d1)
{
    const float wa[3] = {glm::dot(w, f.m_A.m_Axes[0]), glm::dot(w, f.m_A.m_Axes[1]), glm::dot(w, f.m_A.m_Axes[2])};
    const float wb[3] = {glm::dot(w, f.m_B.m_Axes[0]), glm::dot(w, f.m_B.m_Axes[1]), glm::dot(w, f.m_B.m_Axes[2])};
    const auto apart = [&](const glm::vec3& l, float r) {
        const float ld = glm::dot(l, d), ld1 = glm::dot(l, d1);
        const bool sameSide = (ld <= 0.0f && ld1 <= 0.0f) || (ld >= 0.0f && ld1 >= 0.0f);
        return r < std::fabs(ld) && r < std::fabs(ld1) && sameSide;
    };
    for (int i = 0; i < 3; ++i)
    {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        const float ra = f.m_Ea[i1] * std::fabs(wa[i2]) + f.m_Ea[i2] * std::fabs(wa[i1]);
        float rb = 0.0f;
        for (int k = 0; k < 3; ++k)
            rb += f.m_Eb[k] * std::fabs(wa[i2] * f.m_R[i1][k] - wa[i1] * f.m_R[i2][k]);
        if (apart(glm::cross(w, f.m_A.m_Axes[i]), ra + rb))
            return true;
    }
    for (int j = 0; j < 3; ++j)
    {
        const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
        const float rb = f.m_Eb[j1] * std::fabs(wb[j2]) + f.m_Eb[j2] * std::fabs(wb[j1]);
        float ra = 0.0f;
        for (int k = 0; k < 3; ++k)
            ra += f.m_Ea[k] * std::fabs(wb[j2] * f.m_R[k][j1] - wb[j1] * f.m_R[k][j2]);
        if (apart(glm::cross(w, f.m_B.m_Axes[j]), ra + rb))
            return true;
    }
    return false;
}

bool IntervalsMeet(float minA, float maxA, float minB, float maxB)
{
    return (minA >= minB && minA <= maxB) || (maxA >= minB && maxA <= maxB) || (minB >= minA && minB <= maxA) ||
           (maxB >= minA && maxB <= maxA);
}

bool Sweep(const OBB& a, const OBB& b, const glm::vec3& velA, const glm::vec3& velB, float dt, float& time,
           glm::vec3* normal, float* depth)
{
    const glm::vec3 d = b.m_WorldCenter - a.m_WorldCenter;
    const glm::vec3 w = velB - velA;
    const glm::vec3 step = w * dt;
    const glm::vec3 d1 = d + step;
    // The smallest positive normal float, so a true result never reports a time of exactly 0 from the axes.
    float toi = FLT_MIN;

    const SATFrame f(a, b, d);
    if (normal != nullptr)
    {
        if (TestOBBvsOBBWithContact(f, *normal, *depth))
        {
            time = 0.0f;
            return true;
        }
        *depth = 0.0f;
    }
    else if (TestOBBvsOBB(f))
    {
        time = 0.0f;
        return true;
    }

    if (MotionAxisSeparates(f, w, d, d1))
        return false;

    // Made on the first axis that needs them: most pairs far apart end on an axis before that.
    glm::vec3 cornersA[8], cornersB[8];
    bool haveCorners = false;

    for (int axis = 0; axis < SATFrame::kAxisCount; ++axis)
    {
        glm::vec3 l = f.WorldAxis(axis);
        const SATFrame::Projection p = f.Measure(axis);
        float r = p.ra + p.rb, s = p.s;
        if (SATFrame::IsEdgeAxis(axis))
        {
            // The gap of an edge pair is measured along the unnormalised cross product; bring it to the unit
            // axis the speed is measured on, or the time comes out too early by the sine of the edge angle.
            // Nearly parallel edges give no usable direction and are left to the face axes.
            const float length = glm::length(l);
            if (!(length >= SATFrame::kMinEdgeAxisLength))
                continue;
            l /= length;
            r /= length;
            s /= length;
        }
        if (r >= s)
            continue;

        if (!haveCorners)
        {
            a.GetCorners(cornersA, glm::vec3(0.0f));
            b.GetCorners(cornersB, d);
            haveCorners = true;
        }
        float minA, maxA, minB, maxB;
        ProjectPointsOnAxis(cornersA, 8, l, minA, maxA);
        ProjectSweptPointsOnAxis(cornersB, 8, l, step, minB, maxB);
        if (!IntervalsMeet(minA, maxA, minB, maxB))
            return false;

        const float speed = std::fabs(glm::dot(w, l));
        if (speed >= SATFrame::kEpsilon)
        {
            const float t = std::fabs(s - r) / speed;
            if (t <= dt)
                toi = std::max(toi, t);
        }
    }
    time = std::min(toi, dt);
    return true;
}

} // namespace

bool SweepOBBvsOBB(const OBB& a, const OBB& b, const glm::vec3& velA, const glm::vec3& velB, float dt,
                   float& time)
{
    return Sweep(a, b, velA, velB, dt, time, nullptr, nullptr);
}

bool SweepOBBvsOBBWithContact(const OBB& a, const OBB& b, const glm::vec3& velA, const glm::vec3& velB, float dt,
                              float& time, glm::vec3& normal, float& depth)
{
    return Sweep(a, b, velA, velB, dt, time, &normal, &depth);
}

bool SweepBSvsBS(const BS& s0, const BS& s1, const glm::vec3& vel0, const glm::vec3& vel1, float dt, float& value)
{
    const glm::vec3 v = vel1 - vel0;
    const glm::vec3 d = s0.m_Center - s1.m_Center;
    const float h = -glm::dot(d, v);
    const float b = glm::dot(d, d);
    if (h <= 0.0f)
        value = 0.0f;
    else if (h >= b)
        value = dt;
    else
        value = h / b;
    return true;
}

void ProjectPointsOnAxis(const glm::vec3* points, size_t count, const glm::vec3& axis, float& minOut,
                         float& maxOut)
{
    minOut = maxOut = glm::dot(points[0], axis);
    for (size_t i = 1; i < count; ++i)
    {
        const float p = glm::dot(points[i], axis);
        minOut = std::min(minOut, p);
        maxOut = std::max(maxOut, p);
    }
}

void ProjectSweptPointsOnAxis(const glm::vec3* points, size_t count, const glm::vec3& axis,
                              const glm::vec3& displacement, float& minOut, float& maxOut)
{
    minOut = FLT_MAX;
    maxOut = -FLT_MAX;
    const float shift = glm::dot(displacement, axis);
    for (size_t i = 0; i < count; ++i)
    {
        const float p = glm::dot(points[i], axis);
        minOut = std::min(minOut, std::min(p, p + shift));
        maxOut = std::max(maxOut, std::max(p, p + shift));
    }
}

} // namespace ZENDAR
