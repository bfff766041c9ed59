// Whether two bounding volumes overlap at one instant: the separating-axis test of two oriented boxes, plain and
// with a contact normal and depth, and the sphere-box distance.
#pragma once

#include "world/BV.h"

namespace ZENDAR
{

// Squared distance from the point to the box; 0 inside.
float SphereAABBDistanceSq(const glm::vec3& p, const AABB& box);

// The 15-axis separating-axis test on the world boxes. Touching boxes overlap.
bool TestOBBvsOBB(const OBB& a, const OBB& b);

// As TestOBBvsOBB; on overlap also gives the axis of least penetration as a unit normal (not oriented: it may
// point from a to b or from b to a) and the depth along it. On no overlap the outputs are left as they were.
bool TestOBBvsOBBWithContact(const OBB& a, const OBB& b, glm::vec3& normal, float& depth);

class SATFrame;
// The same two tests on a frame already built for the pair (the swept test builds one anyway).
bool TestOBBvsOBB(const SATFrame& frame);
bool TestOBBvsOBBWithContact(const SATFrame& frame, glm::vec3& normal, float& depth);

} // namespace ZENDAR
