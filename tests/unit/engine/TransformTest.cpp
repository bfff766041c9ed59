/*
 * Checks how a position, angles in degrees and a scale become a model matrix. Results are compared
 * with hand-worked columns and transformed vectors within 1e-5, while the bad-input test wants
 * exact equality, since a refused build must leave the caller's matrix untouched.
 */
#include <gtest/gtest.h>

#include "engine/Transform.h"

#include <cmath>

using namespace ZENDAR;

namespace
{
void ExpectVec(const glm::vec4& got, const glm::vec4& want)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-5f) << i;
}
} // namespace

TEST(Transform, ModelMatrixIsTranslationRotationScale)
{
    glm::mat4 m;
    BuildModelMatrix(m, {1, 2, 3}, {0, 0, 0}, {2, 2, 2});
    ExpectVec(m[0], {2, 0, 0, 0});
    ExpectVec(m[1], {0, 2, 0, 0});
    ExpectVec(m[2], {0, 0, 2, 0});
    ExpectVec(m[3], {1, 2, 3, 1});

    // Scale first, then Z, Y, X rotation, then the move: (1, 0, 0) scaled by 3 along x, turned 90 about z onto y.
    BuildModelMatrix(m, {10, 0, 0}, {0, 0, 90}, {3, 1, 1});
    ExpectVec(m * glm::vec4(1, 0, 0, 1), {10, 3, 0, 1});
}

// The third case is the one that tells the order apart: Z turns (1, 0, 0) onto y, then X turns y
// onto z. With X first the vector would stay put and end on y.
TEST(Transform, RotationAppliesZThenYThenX)
{
    struct Case
    {
        glm::vec3 angles;
        glm::vec4 in, out;
    } cases[] = {
        {{90, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}},
        {{0, 0, 90}, {1, 0, 0, 0}, {0, 1, 0, 0}},
        {{90, 0, 90}, {1, 0, 0, 0}, {0, 0, 1, 0}},
        {{0, 90, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}},
    };
    for (const Case& c : cases)
        ExpectVec(MakeRotationMatrix(c.angles.x, c.angles.y, c.angles.z) * c.in, c.out);
}

TEST(Transform, MatrixThatWouldNotBeANumberKeepsTheLastGoodOne)
{
    glm::mat4 m;
    BuildModelMatrix(m, {1, 2, 3}, {10, 20, 30}, {1, 1, 1});
    const glm::mat4 good = m;
    const float nan = std::nanf("");
    BuildModelMatrix(m, {nan, 0, 0}, {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(m, good);
    BuildModelMatrix(m, {0, 0, 0}, {0, nan, 0}, {1, 1, 1});
    EXPECT_EQ(m, good);
    // Infinity is not NaN itself, but infinity times a zero of the unrotated matrix is.
    BuildModelMatrix(m, {0, 0, 0}, {0, 0, 0}, {INFINITY, 1, 1});
    EXPECT_EQ(m, good);
}
