// Whether two oriented boxes moving at constant velocities meet during one step, and when.
#pragma once

#include "world/BV.h"

#include <cstddef>

namespace ZENDAR
{

// True when the boxes may meet within dt: `time` gets the time of impact in seconds (0 when they overlap now,
// never above dt). False when some axis keeps them apart for the whole step; `time` is then left alone.
bool SweepOBBvsOBB(const OBB& a, const OBB& b, const glm::vec3& velA, const glm::vec3& velB, float dt,
                   float& time);

// As SweepOBBvsOBB. When the boxes overlap at the start, `normal` and `depth` get the contact of
// TestOBBvsOBBWithContact and the time is 0; otherwise depth is set to 0 and normal is left as it was.
bool SweepOBBvsOBBWithContact(const OBB& a, const OBB& b, const glm::vec3& velA, const glm::vec3& velB, float dt,
                              float& time, glm::vec3& normal, float& depth);

// The sphere pre-test the physics passes run before the box sweep. It accepts every pair (always true); the
// value it writes is overwritten by the box sweep that follows.
bool SweepBSvsBS(const BS& s0, const BS& s1, const glm::vec3& vel0, const glm::vec3& vel1, float dt, float& value);

// Smallest and largest projection of the points on the axis.
void ProjectPointsOnAxis(const glm::vec3* points, size_t count, const glm::vec3& axis, float& minOut,
                         float& maxOut);
// The same over every point p and p + displacement: the interval the points sweep along the axis.
void ProjectSweptPointsOnAxis(const glm::vec3* points, size_t count, const glm::vec3& axis,
                              const glm::vec3& displacement, float& minOut, float& maxOut);

} // namespace ZENDAR
