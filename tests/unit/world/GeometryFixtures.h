// Small meshes and boxes shared by the geometry tests.
#pragma once

#include "engine/Model.h"
#include "engine/Transform.h"
#include "world/BV.h"
#include "world/ModelVolumes.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace geomtest
{

inline std::vector<ZENDAR::Vertex> ToVertices(const std::vector<glm::vec3>& points)
{
    std::vector<ZENDAR::Vertex> out(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        out[i].position = glm::vec4(points[i], 1.0f);
    return out;
}

// The eight corners of the axis-aligned box centre +- half.
inline std::vector<glm::vec3> BoxCorners(const glm::vec3& centre, const glm::vec3& half)
{
    std::vector<glm::vec3> out;
    for (int i = 0; i < 8; ++i)
        out.push_back(centre + half * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    return out;
}

// A cube the way a mesh file holds it: four vertices per face, 24 in all, each corner repeated three times.
inline std::vector<glm::vec3> CubeMesh24(float half)
{
    std::vector<glm::vec3> out;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-half, half})
            for (int corner = 0; corner < 4; ++corner)
            {
                glm::vec3 p;
                p[axis] = side;
                p[(axis + 1) % 3] = corner & 1 ? half : -half;
                p[(axis + 2) % 3] = corner & 2 ? half : -half;
                out.push_back(p);
            }
    return out;
}

inline std::vector<glm::vec3> Rotated(const std::vector<glm::vec3>& points, const glm::vec3& degrees)
{
    const glm::mat3 r(ZENDAR::MakeRotationMatrix(degrees.x, degrees.y, degrees.z));
    std::vector<glm::vec3> out;
    for (const glm::vec3& p : points)
        out.push_back(r * p);
    return out;
}

// Whether p lies in the world box, allowing `tol` on each axis.
inline bool InsideOBB(const ZENDAR::OBB& box, const glm::vec3& p, float tol)
{
    const glm::vec3 d = p - box.m_WorldCenter;
    for (int k = 0; k < 3; ++k)
        if (std::fabs(glm::dot(d, box.m_Axes[k])) > box.m_HalfExtents[k] + tol)
            return false;
    return true;
}

// An oriented box placed in the world directly (identity model frame, unit scale).
inline ZENDAR::OBB MakeOBB(const glm::vec3& centre, const glm::vec3& half, const glm::vec3& rotationDegrees)
{
    ZENDAR::OBB box;
    box.m_ModelAxes[0] = {1, 0, 0};
    box.m_ModelAxes[1] = {0, 1, 0};
    box.m_ModelAxes[2] = {0, 0, 1};
    box.m_ModelHalfExtents = half;
    box.Update(glm::vec3(1.0f), centre, rotationDegrees);
    return box;
}

// A unit cube model built in memory, its volumes fitted as the model manager fits them (no GL, no outlines).
inline std::unique_ptr<ZENDAR::Model> CubeModel()
{
    auto model = std::make_unique<ZENDAR::Model>("");
    model->m_Vertices = ToVertices(CubeMesh24(0.5f));
    ZENDAR::EditVolumesOf(*model).FitToVertices(model->m_Vertices);
    return model;
}

} // namespace geomtest
