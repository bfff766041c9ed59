// Fitting the three model-space volumes to a mesh: min/max for the axis-aligned box, Ritter for the sphere, and
// DiTO-14 for the oriented box (seven sample directions, a large base triangle and the two tetrahedra over it),
// which keeps the axis-aligned box whenever no oriented frame is strictly better.
#include "world/BV.h"

#include <cfloat>
#include <cmath>

namespace ZENDAR
{

namespace BVFit
{

// The first three entries must stay the x, y and z axes, because the oriented fit reads the
// axis-aligned box out of projections 0 to 2. The four diagonals have length sqrt(3), which does
// no harm: projections are only compared within one direction.
const glm::vec3 kSampleDirections[7] = {
    {1.0f, 0.0f, 0.0f},  {0.0f, 1.0f, 0.0f},  {0.0f, 0.0f, 1.0f},   {1.0f, 1.0f, 1.0f},
    {1.0f, 1.0f, -1.0f}, {1.0f, -1.0f, 1.0f}, {1.0f, -1.0f, -1.0f},
};

namespace
{

constexpr float kTolerance = 1e-6f;

glm::vec3 Position(const Vertex& v)
{
    return glm::vec3(v.position);
}

// Half the surface area of a box with these edge lengths: the measure the fit minimises.
float Quality(const glm::vec3& len)
{
    // A 1 x 2 x 3 box gives 2 + 6 + 3 = 11. Unlike volume, this still ranks boxes that are flat
    // along one axis.
    return len.x * len.y + len.y * len.z + len.z * len.x;
}

// The best frame found so far and its quality value.
struct Frame
{
    // Measured on the sampled points, so it can be lower than the value the same axes give over
    // the whole mesh.
    float quality;
    glm::vec3 axes[3];
};

// Tries the three frames (e, n, e x n) that a triangle with unit normal n and unit edges e0..e2 offers.
void TryAxesFromTriangle(const std::vector<glm::vec3>& s, const glm::vec3& n, const glm::vec3& e0,
                         const glm::vec3& e1, const glm::vec3& e2, Frame& best)
{
    // The extent along n is shared by all three frames, so it is measured once.
    float lo, hi;
    ProjectionRange(s, n, lo, hi);
    const float ln = hi - lo;
    const glm::vec3* edges[3] = {&e0, &e1, &e2};
    for (const glm::vec3* e : edges)
    {
        // Already unit length, since e is a unit edge lying in the plane that n is normal to.
        const glm::vec3 m = glm::cross(*e, n);
        ProjectionRange(s, *e, lo, hi);
        const float le = hi - lo;
        ProjectionRange(s, m, lo, hi);
        const float lm = hi - lo;
        const float q = lm * le + le * ln + lm * ln;
        // A NaN axis leaves its range at -infinity, which makes q NaN or +infinity, so this
        // comparison also rejects degenerate frames. On a tie the earlier frame stays.
        if (best.quality > q)
        {
            best.quality = q;
            best.axes[0] = *e;
            best.axes[1] = n;
            best.axes[2] = m;
        }
    }
}

// The pair (minVert_k, maxVert_k) farthest apart; the first wins a tie.
void FindFurthestPair(const Extremes& ex, glm::vec3& p0, glm::vec3& p1)
{
    // Starts below zero so that a pair at distance 0 is still taken and p0 and p1 are set even
    // when all points coincide.
    float best = -1.0f;
    for (int k = 0; k < 7; ++k)
    {
        const glm::vec3 d = ex.maxVert[k] - ex.minVert[k];
        const float d2 = glm::dot(d, d);
        if (d2 > best)
        {
            best = d2;
            p0 = ex.minVert[k];
            p1 = ex.maxVert[k];
        }
    }
}

// The edges are unit vectors: e0 runs from p1 to p0, e1 from p2 to p1, e2 from p0 to p2.
// TryTetrahedron relies on this pairing. Result 1 leaves everything but p0 and p1 unset; result 2
// leaves e1, e2 and n unset.
struct BaseTriangle
{
    glm::vec3 p0, p1, p2;
    glm::vec3 e0, e1, e2;
    glm::vec3 n;
};

// 0: a triangle was found and its frames tried; 1: all points coincide; 2: all points lie on the line along e0.
int FindAxesFromBaseTriangle(const std::vector<glm::vec3>& s, const Extremes& ex, BaseTriangle& t, Frame& best)
{
    FindFurthestPair(ex, t.p0, t.p1);
    const glm::vec3 d01 = t.p0 - t.p1;
    if (glm::dot(d01, d01) < kTolerance)
        return 1;
    t.e0 = glm::normalize(d01);

    // Squared distance from q to the line through p0 along e0, by Pythagoras: for u = (3, 4, 0)
    // and e0 = (1, 0, 0) it is 25 - 9 = 16. Rounding may push it slightly below zero, which still
    // counts as on the line.
    const auto lineDist2 = [&](const glm::vec3& q) {
        const glm::vec3 u = q - t.p0;
        const float along = glm::dot(u, t.e0);
        return glm::dot(u, u) - along * along / glm::dot(t.e0, t.e0);
    };
    t.p2 = s[0];
    float farthest = lineDist2(s[0]);
    for (size_t i = 1; i < s.size(); ++i)
    {
        const float d2 = lineDist2(s[i]);
        if (d2 > farthest)
        {
            farthest = d2;
            t.p2 = s[i];
        }
    }
    if (farthest < kTolerance)
        return 2;

    t.e1 = glm::normalize(t.p1 - t.p2);
    t.e2 = glm::normalize(t.p2 - t.p0);
    // Which way n points does not matter: extents ignore its sign, and the tetrahedron step looks
    // on both sides of the plane.
    t.n = glm::normalize(glm::cross(t.e1, t.e0));
    TryAxesFromTriangle(s, t.n, t.e0, t.e1, t.e2, best);
    return 0;
}

// The three side triangles of the tetrahedron over the base triangle with apex q.
void TryTetrahedron(const std::vector<glm::vec3>& s, const BaseTriangle& t, const glm::vec3& q, Frame& best)
{
    // Each side triangle joins q to one base edge, so its normal comes from that edge crossed with
    // a side edge, and its three edges are passed along with it. The base triangle's own frames
    // have been tried by then.
    const glm::vec3 f0 = glm::normalize(q - t.p0);
    const glm::vec3 f1 = glm::normalize(q - t.p1);
    const glm::vec3 f2 = glm::normalize(q - t.p2);
    const glm::vec3 c0 = glm::normalize(glm::cross(f1, t.e0));
    const glm::vec3 c1 = glm::normalize(glm::cross(f2, t.e1));
    const glm::vec3 c2 = glm::normalize(glm::cross(f0, t.e2));
    TryAxesFromTriangle(s, c0, t.e0, f1, f0, best);
    TryAxesFromTriangle(s, c1, t.e1, f2, f1, best);
    TryAxesFromTriangle(s, c2, t.e2, f0, f2, best);
}

void ImproveAxesFromTetrahedra(const std::vector<glm::vec3>& s, const BaseTriangle& t, Frame& best)
{
    float lo, hi;
    glm::vec3 q0, q1;
    FindExtremalPointsAlong(s, t.n, lo, hi, q0, q1);
    // All three corners share this projection, so p0 stands for the whole plane.
    const float plane = glm::dot(t.n, t.p0);
    // An apex must rise clear of the plane; one lying in it would only repeat the base normal or
    // give a zero cross product. A flat sample therefore tries neither side.
    if (hi - kTolerance > plane)
        TryTetrahedron(s, t, q1, best);
    if (lo + kTolerance < plane)
        TryTetrahedron(s, t, q0, best);
}

} // namespace

void FindExtremalPoints(const std::vector<glm::vec3>& points, Extremes& out)
{
    for (int k = 0; k < 7; ++k)
    {
        // Needs at least one point; OBB::FitToVertices returns early on an empty list. Starting
        // from a real point also makes the first one win ties.
        out.minProj[k] = out.maxProj[k] = glm::dot(points[0], kSampleDirections[k]);
        out.minVert[k] = out.maxVert[k] = points[0];
    }
    // One sweep for all seven directions.
    for (size_t i = 1; i < points.size(); ++i)
    {
        const glm::vec3& p = points[i];
        for (int k = 0; k < 7; ++k)
        {
            const float proj = glm::dot(p, kSampleDirections[k]);
            if (proj < out.minProj[k])
            {
                out.minProj[k] = proj;
                out.minVert[k] = p;
            }
            if (proj > out.maxProj[k])
            {
                out.maxProj[k] = proj;
                out.maxVert[k] = p;
            }
        }
    }
}

void ProjectionRange(const std::vector<glm::vec3>& points, const glm::vec3& axis, float& minOut, float& maxOut)
{
    // With no points the range stays inverted, minimum above maximum.
    minOut = FLT_MAX;
    maxOut = -FLT_MAX;
    for (const glm::vec3& p : points)
    {
        const float proj = glm::dot(p, axis);
        minOut = std::fmin(minOut, proj);
        maxOut = std::fmax(maxOut, proj);
    }
}

void FindExtremalPointsAlong(const std::vector<glm::vec3>& points, const glm::vec3& axis, float& minOut,
                             float& maxOut, glm::vec3& minVert, glm::vec3& maxVert)
{
    minOut = maxOut = glm::dot(points[0], axis);
    minVert = maxVert = points[0];
    for (size_t i = 1; i < points.size(); ++i)
    {
        const float proj = glm::dot(points[i], axis);
        if (proj < minOut)
        {
            minOut = proj;
            minVert = points[i];
        }
        if (proj > maxOut)
        {
            maxOut = proj;
            maxVert = points[i];
        }
    }
}

void FindMostSeparatedPair(const std::vector<Vertex>& vertices, size_t count, size_t& minIndex, size_t& maxIndex)
{
    // Vertex 0 is read whatever the count, so the caller must make sure there is one, as
    // GrowToContain does.
    size_t minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    for (size_t i = 1; i < count; ++i)
    {
        const glm::vec4& p = vertices[i].position;
        if (p.x < vertices[minX].position.x) minX = i;
        if (p.x > vertices[maxX].position.x) maxX = i;
        if (p.y < vertices[minY].position.y) minY = i;
        if (p.y > vertices[maxY].position.y) maxY = i;
        if (p.z < vertices[minZ].position.z) minZ = i;
        if (p.z > vertices[maxZ].position.z) maxZ = i;
    }
    // The full 3D distance between the two extremes, not just their spread along the axis that
    // picked them.
    const auto dist2 = [&](size_t a, size_t b) {
        const glm::vec3 d = Position(vertices[b]) - Position(vertices[a]);
        return glm::dot(d, d);
    };
    const float dx2 = dist2(minX, maxX), dy2 = dist2(minY, maxY), dz2 = dist2(minZ, maxZ);
    minIndex = minX;
    maxIndex = maxX;
    // Another axis takes over only by strictly beating both others; otherwise the x pair stays.
    // The choice affects only the seed, as growing covers the remaining vertices.
    if (dy2 > dx2 && dy2 > dz2)
    {
        minIndex = minY;
        maxIndex = maxY;
    }
    if (dz2 > dx2 && dz2 > dy2)
    {
        minIndex = minZ;
        maxIndex = maxZ;
    }
}

} // namespace BVFit

void AABB::FitToVertices(const std::vector<Vertex>& vertices)
{
    glm::vec3 lo(FLT_MAX), hi(-FLT_MAX);
    for (const Vertex& v : vertices)
    {
        lo = glm::min(lo, glm::vec3(v.position));
        hi = glm::max(hi, glm::vec3(v.position));
    }
    m_Center = (lo + hi) * 0.5f;
    m_HalfExtents = m_Center - lo;
}

void BS::FromDistantPoints(const glm::vec3& a, const glm::vec3& b)
{
    m_Center = (a + b) * 0.5f;
    m_Radius = glm::length(b - m_Center);
}

void BS::GrowToContain(const std::vector<Vertex>& vertices, size_t count)
{
    // Clamped so that a count larger than the list cannot index past its end.
    count = std::min(count, vertices.size());
    if (count == 0)
    {
        m_Center = glm::vec3(0.0f);
        m_Radius = 0.0f;
        return;
    }
    size_t lo, hi;
    BVFit::FindMostSeparatedPair(vertices, count, lo, hi);
    FromDistantPoints(glm::vec3(vertices[lo].position), glm::vec3(vertices[hi].position));

    for (size_t i = 0; i < count; ++i)
    {
        const glm::vec3 d = glm::vec3(vertices[i].position) - m_Center;
        const float d2 = glm::dot(d, d);
        // Comparing squares saves the square root for vertices already inside. Past this test dist
        // is above zero, so the division below is defined.
        if (d2 > m_Radius * m_Radius)
        {
            const float dist = std::sqrt(d2);
            // The new sphere touches the vertex and the far side of the old sphere, so it encloses
            // the old one and earlier vertices stay covered. With radius 1 and a vertex at
            // distance 3, the radius becomes 2 and the centre moves 1 towards the vertex. The
            // result depends on vertex order.
            const float newRadius = (m_Radius + dist) * 0.5f;
            m_Center += d * ((newRadius - m_Radius) / dist);
            m_Radius = newRadius;
        }
    }
}

void OBB::FitToVertices(const std::vector<Vertex>& vertices, glm::vec3& centreOut)
{
    std::vector<glm::vec3> points;
    points.reserve(vertices.size());
    for (const Vertex& v : vertices)
        points.emplace_back(v.position);
    FitToVertices(points, centreOut);
}

void OBB::FitToVertices(const std::vector<glm::vec3>& points, glm::vec3& centreOut)
{
    const glm::vec3 identity[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    const auto setAxes = [this](const glm::vec3* axes) {
        for (int k = 0; k < 3; ++k)
            m_ModelAxes[k] = axes[k];
    };

    // Must come before the extremal search, which reads the first point unconditionally.
    if (points.empty())
    {
        centreOut = m_Center = glm::vec3(0.0f);
        m_ModelHalfExtents = glm::vec3(0.0f);
        setAxes(identity);
        return;
    }

    BVFit::Extremes ex;
    BVFit::FindExtremalPoints(points, ex);

    const glm::vec3 aabbLen(ex.maxProj[0] - ex.minProj[0], ex.maxProj[1] - ex.minProj[1],
                            ex.maxProj[2] - ex.minProj[2]);
    const glm::vec3 aabbMid((ex.maxProj[0] + ex.minProj[0]) * 0.5f, (ex.maxProj[1] + ex.minProj[1]) * 0.5f,
                            (ex.maxProj[2] + ex.minProj[2]) * 0.5f);
    const float aabbQuality = BVFit::Quality(aabbLen);
    const auto axisAligned = [&]() {
        centreOut = m_Center = aabbMid;
        m_ModelHalfExtents = glm::abs(aabbLen * 0.5f);
        setAxes(identity);
    };

    // Seeded with the axis-aligned box, so a candidate frame has to beat it to be kept.
    BVFit::Frame best{aabbQuality, {identity[0], identity[1], identity[2]}};

    // Small meshes sample their 14 extremal points (duplicates included) so that the triangle search has enough.
    std::vector<glm::vec3> extremal;
    const std::vector<glm::vec3>* sample = &points;
    if (points.size() < 14)
    {
        extremal.assign(ex.minVert, ex.minVert + 7);
        extremal.insert(extremal.end(), ex.maxVert, ex.maxVert + 7);
        sample = &extremal;
    }

    BVFit::BaseTriangle tri;
    const int result = BVFit::FindAxesFromBaseTriangle(*sample, ex, tri, best);
    // Both degenerate results must leave here, because the tetrahedron step needs the normal and
    // edges that only result 0 fills in.
    if (result == 1)
    {
        axisAligned();
        return;
    }
    if (result == 2)
    {
        // Takes the full point list rather than the sample, so the extents cover every point.
        FitAlongLine(tri.e0, points, centreOut);
        return;
    }
    BVFit::ImproveAxesFromTetrahedra(*sample, tri, best);

    // The final extents run over every point, so the box holds the whole mesh whatever was sampled.
    glm::vec3 len(0.0f), mid(0.0f);
    for (int k = 0; k < 3; ++k)
    {
        float lo, hi;
        BVFit::ProjectionRange(points, best.axes[k], lo, hi);
        len[k] = hi - lo;
        mid[k] = (hi + lo) * 0.5f;
    }
    // Compared again because the sampled score may have been too low: in a small mesh, a point
    // that is extreme in none of the seven directions can still stick out along the new axes.
    if (aabbQuality > BVFit::Quality(len))
    {
        setAxes(best.axes);
        m_ModelHalfExtents = glm::abs(len * 0.5f);
        // The midpoints are coordinates in the box's own frame; summing along the axes turns them
        // back into a model-space centre.
        centreOut = m_Center = best.axes[0] * mid[0] + best.axes[1] * mid[1] + best.axes[2] * mid[2];
        return;
    }
    axisAligned();
}

void OBB::FitAlongLine(const glm::vec3& u, const std::vector<glm::vec3>& points, glm::vec3& centreOut)
{
    // Dropping the largest component of u gives a vector not parallel to it. For u = (0.8, 0.6,
    // 0), r is (0, 0.6, 0), so v becomes (0, 0, 1) and w (0.6, -0.8, 0).
    glm::vec3 r = u;
    const glm::vec3 a = glm::abs(u);
    if (a.x > a.y && a.x > a.z)
        r.x = 0.0f;
    else if (a.y > a.z)
        r.y = 0.0f;
    else
        r.z = 0.0f;
    // When u lies along a coordinate axis, nothing is left of r and the cross product would
    // vanish; (1, 1, 1) is parallel to no such axis.
    if (glm::dot(r, r) < BVFit::kTolerance)
        r = glm::vec3(1.0f);

    // Any perpendicular pair will do, since points on a line have next to no width across it.
    const glm::vec3 v = glm::normalize(glm::cross(u, r));
    const glm::vec3 w = glm::normalize(glm::cross(u, v));
    const glm::vec3 axes[3] = {u, v, w};
    glm::vec3 centre(0.0f);
    for (int k = 0; k < 3; ++k)
    {
        float lo, hi;
        BVFit::ProjectionRange(points, axes[k], lo, hi);
        m_ModelAxes[k] = axes[k];
        m_ModelHalfExtents[k] = std::fabs((hi - lo) * 0.5f);
        centre += axes[k] * ((hi + lo) * 0.5f);
    }
    centreOut = m_Center = centre;
}

} // namespace ZENDAR
