// Bounding volumes: the sphere, axis-aligned box and oriented box that every model and every physics body carries.
//
// A model keeps one of each, fitted once in model space; a body keeps copies refreshed into world space whenever
// its object's transform changes. They are plain value types: copying one copies everything, the debug mesh
// lists included, while the GL objects of the debug mesh stay owned by the debug model they came from.
#pragma once

#include "engine/Vertex.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace ZENDAR
{

enum BVTYPE : int32_t
{
    BVTYPE_NONE = -1,
    BVTYPE_SPHERE = 0,
    BVTYPE_AABB = 1,
    BVTYPE_OBB = 2,
};

struct BV
{
    BV() = default;

    // Empties the debug lists and marks the volume as none. The GL names are left alone: they are borrowed.
    void Reset();

    // Takes a copy of a model's mesh as the outline drawn for this volume. The GL names are shared, not owned.
    void SetDebugMesh(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices,
                      uint32_t vertexCount, uint32_t faceCount, uint32_t indexCount, uint32_t vao, uint32_t vbo,
                      uint32_t ibo);

    // Whether the two volumes overlap now. Only like kinds are compared, plus sphere against axis-aligned box;
    // every other pair, and any volume of kind none, answers false.
    static bool TestIntersection(const BV& a, const BV& b);

    std::vector<Vertex> m_DebugVertices;
    std::vector<uint32_t> m_DebugIndices;
    uint32_t m_DebugVertexCount = 0;
    uint32_t m_DebugFaceCount = 0;
    uint32_t m_DebugIndexCount = 0;
    uint32_t m_DebugVAO = 0;
    uint32_t m_DebugVBO = 0;
    uint32_t m_DebugIBO = 0;
    glm::vec3 m_Center{0.0f};
    BVTYPE m_BVType = BVTYPE_NONE;
};

struct BS : BV
{
    void Reset();

    // Ritter's sphere over the positions of the first `count` vertices: a start on the most distant pair of
    // extreme points, then grown one vertex at a time until each lies inside.
    void GrowToContain(const std::vector<Vertex>& vertices, size_t count);

    // The sphere seeded on the pair of vertices, before any growing.
    void FromDistantPoints(const glm::vec3& a, const glm::vec3& b);

    // World sphere from a model sphere: centre placed under rotation and scale, radius times the largest scale.
    void Update(const glm::vec3& scale, const glm::vec3& position, const glm::vec3& rotation, const BS& source);

    float m_Radius = 0.0f;
};

struct AABB : BV
{
    // The reflection records of the geometric types: "BV", "BS", "AABB", "Line" and "Plane", in that order.
    static void RegisterMeta();

    // The smallest axis-aligned box around the vertex positions.
    void FitToVertices(const std::vector<Vertex>& vertices);

    // World box from a model box (Arvo's method): the rotated, scaled box is re-boxed along the world axes.
    void Update(const glm::vec3& scale, const glm::vec3& position, const glm::vec3& rotation, const AABB& source);

    glm::vec3 m_HalfExtents{0.0f};
};

struct OBB : BV
{
    OBB();

    // Fits a box to the positions (a model's vertices, or world-space points) and gives its centre, which is
    // also stored as m_Center. Sets the model-space fields only; Update places the box in the world.
    void FitToVertices(const std::vector<Vertex>& vertices, glm::vec3& centreOut);
    void FitToVertices(const std::vector<glm::vec3>& points, glm::vec3& centreOut);

    // The box around `points` whose first axis is the unit direction u.
    void FitAlongLine(const glm::vec3& u, const std::vector<glm::vec3>& points, glm::vec3& centreOut);

    // World box from this box's own model-space data: the rotation goes into the axes, the scale into the half
    // extents, so the world box always encloses the scaled model box.
    void Update(const glm::vec3& scale, const glm::vec3& position, const glm::vec3& rotation);

    // The matrix that maps the unit cube centred at the origin onto the world box.
    void UpdateDebugMatrix();

    // The eight corners of the world box placed around `centre`, in the fixed sign order (+++ ++- +-- +-+ -++ -+-
    // --- --+) along the three axes.
    void GetCorners(std::vector<glm::vec3>& corners, const glm::vec3& centre) const;
    void GetCorners(glm::vec3 (&corners)[8], const glm::vec3& centre) const;

    glm::mat4 m_DebugMatrix{1.0f};
    glm::vec3 m_ModelHalfExtents{0.0f};
    glm::vec3 m_ModelAxes[3] = {glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f)};
    glm::vec3 m_HalfExtents{0.0f};
    glm::vec3 m_Axes[3] = {glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f)};
    glm::vec3 m_WorldCenter{0.0f};
};

// A line as a point and a direction.
struct Line
{
    glm::vec3 m_Point{0.0f};
    glm::vec3 m_Vector{0.0f};
};

// The plane a x + b y + c z + d = 0.
struct Plane
{
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
};

// Steps of the oriented-box fit, shared with the tests.
namespace BVFit
{

// The seven sample directions of the fit, not normalised.
extern const glm::vec3 kSampleDirections[7];

struct Extremes
{
    float minProj[7];
    float maxProj[7];
    glm::vec3 minVert[7];
    glm::vec3 maxVert[7];
};

void FindExtremalPoints(const std::vector<glm::vec3>& points, Extremes& out);
// Smallest and largest projection of the points on `axis`.
void ProjectionRange(const std::vector<glm::vec3>& points, const glm::vec3& axis, float& minOut, float& maxOut);
// The same with the points that give them (the first reaching an extreme wins).
void FindExtremalPointsAlong(const std::vector<glm::vec3>& points, const glm::vec3& axis, float& minOut,
                             float& maxOut, glm::vec3& minVert, glm::vec3& maxVert);

// Sphere seed: the indices of the most separated pair among the extremes along x, y and z.
void FindMostSeparatedPair(const std::vector<Vertex>& vertices, size_t count, size_t& minIndex, size_t& maxIndex);

} // namespace BVFit

} // namespace ZENDAR
