// A double-precision separating-axis reference for two oriented boxes, with every axis normalised, to check the
// single-precision tests against.
#pragma once

#include "world/BV.h"

#include <glm/glm.hpp>

#include <cfloat>
#include <cmath>

namespace geomtest
{

struct RefBox
{
    glm::dvec3 c;
    glm::dvec3 u[3];
    glm::dvec3 e;
};

inline RefBox ToRef(const ZENDAR::OBB& b, const glm::dvec3& shift = glm::dvec3(0.0))
{
    RefBox r;
    r.c = glm::dvec3(b.m_WorldCenter) + shift;
    for (int k = 0; k < 3; ++k)
        r.u[k] = glm::dvec3(b.m_Axes[k]);
    r.e = glm::abs(glm::dvec3(b.m_HalfExtents));
    return r;
}

// The least overlap over all candidate axes: positive is the penetration depth along `axis`, negative means the
// boxes are that far apart along the best separating candidate.
inline double RefPenetration(const RefBox& a, const RefBox& b, glm::dvec3* axis = nullptr)
{
    double best = DBL_MAX;
    const auto tryAxis = [&](glm::dvec3 l) {
        const double len = glm::length(l);
        if (len < 1e-9)
            return;
        l /= len;
        double ra = 0.0, rb = 0.0;
        for (int k = 0; k < 3; ++k)
        {
            ra += a.e[k] * std::fabs(glm::dot(a.u[k], l));
            rb += b.e[k] * std::fabs(glm::dot(b.u[k], l));
        }
        const double overlap = ra + rb - std::fabs(glm::dot(b.c - a.c, l));
        if (overlap < best)
        {
            best = overlap;
            if (axis)
                *axis = l;
        }
    };
    for (int k = 0; k < 3; ++k)
    {
        tryAxis(a.u[k]);
        tryAxis(b.u[k]);
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            tryAxis(glm::cross(a.u[i], b.u[j]));
    return best;
}

} // namespace geomtest
