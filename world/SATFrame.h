// The separating-axis bookkeeping of two oriented boxes, shared by the static and the swept tests: box b's axes
// expressed in box a's frame, and the projected radii and centre distance on each of the 15 candidate axes.
#pragma once

#include "world/BV.h"

namespace ZENDAR
{

class SATFrame
{
public:
    static constexpr int kAxisCount = 15;
    // Added to every |R_ij| so that nearly parallel edge pairs cannot produce a false separation.
    static constexpr float kEpsilon = 1.1920929e-7f;
    // Below this cross-product length two edges count as parallel: their axis has no reliable direction.
    static constexpr float kMinEdgeAxisLength = 1e-3f;

    struct Projection
    {
        float ra;
        float rb;
        float s;
    };

    // `d` is b's centre minus a's centre.
    SATFrame(const OBB& a, const OBB& b, const glm::vec3& d);
    SATFrame(const OBB& a, const OBB& b) : SATFrame(a, b, b.m_WorldCenter - a.m_WorldCenter) {}

    // Axes 0-2 are a's faces, 3-5 b's, 6-14 the edge pairs a.u_i x b.u_j in row order.
    static bool IsEdgeAxis(int axis) { return axis >= 6; }
    static bool Separates(const Projection& p) { return p.s > p.ra + p.rb; }

    // For an edge pair the three values are those of the unnormalised cross product a.u_i x b.u_j, so they are
    // scaled by its length.
    Projection Measure(int axis) const;
    // The world direction of the axis, unnormalised for edge pairs.
    glm::vec3 WorldAxis(int axis) const;

    const OBB& m_A;
    const OBB& m_B;
    float m_R[3][3];
    float m_AbsR[3][3];
    float m_T[3];
    glm::vec3 m_Ea;
    glm::vec3 m_Eb;
};

} // namespace ZENDAR
