#include <gtest/gtest.h>

#include "engine/Vertex.h"
#include "world/GFXComponent.h"

#include <glm/glm.hpp>

#include <array>
#include <vector>

using namespace ZENDAR;

namespace
{
struct Mesh
{
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

// One vertex per corner of every triangle, as a mesh file with a normal per face gives them.
Mesh Triangles(const std::vector<glm::vec3>& points, const std::vector<std::array<int, 3>>& faces)
{
    Mesh mesh;
    for (const std::array<int, 3>& face : faces)
        for (const int corner : face)
        {
            Vertex v;
            v.position = glm::vec4(points[size_t(corner)], 1.0f);
            mesh.indices.push_back(uint32_t(mesh.vertices.size()));
            mesh.vertices.push_back(v);
        }
    return mesh;
}

const std::vector<glm::vec3> kTetrahedron = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
} // namespace

// Back faces are culled only where the front faces hide them: a mesh that closes round a volume, wound
// counter-clockwise from outside. An open mesh, one wound inside out or one face the wrong way round shows its back.
TEST(GFXComponent, OnlyClosedOutwardMeshesShowOnlyTheirFrontFaces)
{
    const struct
    {
        const char* name;
        std::vector<std::array<int, 3>> faces;
        bool closed;
    } cases[] = {
        {"tetrahedron", {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}}, true},
        {"inside out", {{0, 1, 2}, {0, 3, 1}, {0, 2, 3}, {1, 3, 2}}, false},
        {"one face missing", {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}}, false},
        {"one face turned", {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 3, 2}}, false},
        {"a face drawn twice", {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}, {1, 2, 3}}, false},
        {"a single triangle", {{0, 1, 2}}, false},
        {"no triangles", {}, false},
    };
    for (const auto& c : cases)
    {
        const Mesh mesh = Triangles(kTetrahedron, c.faces);
        EXPECT_EQ(IsClosedAndOutward(mesh.vertices, mesh.indices), c.closed) << c.name;
    }

    Mesh shared; // the tetrahedron with its four corners shared by index
    for (const glm::vec3& p : kTetrahedron)
    {
        shared.vertices.emplace_back();
        shared.vertices.back().position = glm::vec4(p, 1.0f);
    }
    shared.indices = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    EXPECT_TRUE(IsClosedAndOutward(shared.vertices, shared.indices));
    shared.indices.back() = 7;
    EXPECT_FALSE(IsClosedAndOutward(shared.vertices, shared.indices)) << "an index past the vertices";
}
