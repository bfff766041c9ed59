/*
 * Works out the relation of two oriented boxes once, so that measuring a candidate axis takes only
 * a few products. The constructor stores the rotation terms and the centre offset in a's frame;
 * Measure and WorldAxis then answer for the same axis index. The boxes are held by reference and
 * must outlive the frame, and the stored terms do not follow a box changed afterwards.
 */
#include "world/SATFrame.h"

#include <cmath>

namespace ZENDAR
{

SATFrame::SATFrame(const OBB& a, const OBB& b, const glm::vec3& d)
    : m_A(a), m_B(b), m_Ea(glm::abs(a.m_HalfExtents)), m_Eb(glm::abs(b.m_HalfExtents))
{
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            m_R[i][j] = glm::dot(a.m_Axes[i], b.m_Axes[j]);
            m_AbsR[i][j] = std::fabs(m_R[i][j]) + kEpsilon;
        }
        m_T[i] = glm::dot(d, a.m_Axes[i]);
    }
}

SATFrame::Projection SATFrame::Measure(int axis) const
{
    Projection p;
    if (axis < 3)
    {
        const int i = axis;
        p.ra = m_Ea[i];
        p.rb = m_Eb[0] * m_AbsR[i][0] + m_Eb[1] * m_AbsR[i][1] + m_Eb[2] * m_AbsR[i][2];
        p.s = std::fabs(m_T[i]);
        return p;
    }
    if (axis < 6)
    {
        const int j = axis - 3;
        p.ra = m_Ea[0] * m_AbsR[0][j] + m_Ea[1] * m_AbsR[1][j] + m_Ea[2] * m_AbsR[2][j];
        p.rb = m_Eb[j];
        p.s = std::fabs(m_T[0] * m_R[0][j] + m_T[1] * m_R[1][j] + m_T[2] * m_R[2][j]);
        return p;
    }
    // Axis 10 gives i = 1 and j = 1, hence i1 = j1 = 2 and i2 = j2 = 0. The edges that span the
    // axis are perpendicular to it, so only each box's other two extents add to its radius.
    const int i = (axis - 6) / 3, j = (axis - 6) % 3;
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
    p.ra = m_Ea[i1] * m_AbsR[i2][j] + m_Ea[i2] * m_AbsR[i1][j];
    p.rb = m_Eb[j1] * m_AbsR[i][j2] + m_Eb[j2] * m_AbsR[i][j1];
    p.s = std::fabs(m_T[i2] * m_R[i1][j] - m_T[i1] * m_R[i2][j]);
    return p;
}

glm::vec3 SATFrame::WorldAxis(int axis) const
{
    if (axis < 3)
        return m_A.m_Axes[axis];
    if (axis < 6)
        return m_B.m_Axes[axis - 3];
    return glm::cross(m_A.m_Axes[(axis - 6) / 3], m_B.m_Axes[(axis - 6) % 3]);
}

} // namespace ZENDAR
