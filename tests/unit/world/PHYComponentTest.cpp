/*
 * Pins down the arithmetic of one physics step for a single body. Integrate turns force, impulses
 * and input into momentum and uses up the step's input; Move then turns momentum into velocity and
 * displacement, so a full step calls them in that order. Later tests cover values that are not
 * numbers, the drift at the top of a jump and a mover taking the player along. Those that change
 * the shared camera or player put the old values back.
 */
#include "engine/Camera.h"
#include "world/PHYComponent.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ZENDAR;

namespace
{
constexpr float kDt = 1.0f / 60.0f;
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// A body as the player has it: full integration with gravity, the player's damping.
PHYComponent ActiveBody()
{
    PHYComponent body;
    body.m_IsActive = true;
    body.m_Damping = 0.7f;
    return body;
}

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct IntegrateCase
{
    const char* name;
    bool active;
    bool gravity;
    glm::vec3 force;
    glm::vec3 momentum;
    glm::vec3 input;
    glm::vec3 external;
    glm::vec3 expectedForce;
    glm::vec3 expectedMomentum;
};

TEST(PHYComponentIntegrate, OneStepOfForces)
{
    // Share of the force left after one damped step, 1 - 0.7 / 60 = 0.9883. Gravity first adds 18
    // / 60 = 0.3 downward, so a body at rest ends at about -0.2965.
    const float f = 1.0f - 0.7f * kDt;
    // Momentum comes out as the new force plus the input. An inactive body skips gravity, damping
    // and the one-step force: in the last row 0 + 0.5 gives 0.5 on x, and the 9s have no effect.
    const IntegrateCase cases[] = {
        {"gravity pulls down", true, true, {}, {}, {}, {}, {0, -18 * kDt * f, 0}, {0, -18 * kDt * f, 0}},
        {"without gravity no vertical motion", true, false, {1, 5, 0}, {0, 3, 0}, {}, {}, {f, 0, 0}, {f, 0, 0}},
        {"damping shrinks the force", true, false, {6, 0, -6}, {}, {}, {}, {6 * f, 0, -6 * f}, {6 * f, 0, -6 * f}},
        {"walking adds to the momentum only", true, false, {}, {}, {2.5f, 0, 0}, {}, {}, {2.5f, 0, 0}},
        {"the one-step force joins before damping", true, false, {}, {}, {}, {0, 0, 3}, {0, 0, 3 * f}, {0, 0, 3 * f}},
        {"small sideways momentum stops", true, false, {0.009f, 0, -0.009f}, {}, {}, {}, {0.009f * f, 0, -0.009f * f},
         {0, 0, 0}},
        {"an inactive body keeps its force undamped", false, true, {0, -4, 1}, {}, {0.5f, 0, 0}, {9, 9, 9},
         {0, -4, 1}, {0.5f, -4, 1}},
    };
    for (const IntegrateCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        PHYComponent body = ActiveBody();
        body.m_IsActive = c.active;
        body.m_HasGravity = c.gravity;
        body.m_Force = c.force;
        body.m_Momentum = c.momentum;
        body.m_MovementInput = c.input;
        body.m_ExternalForce = c.external;
        body.Integrate(kDt);
        ExpectVec(body.m_Force, c.expectedForce);
        ExpectVec(body.m_Momentum, c.expectedMomentum);
        // Whatever the kind of body, the step's input is consumed.
        EXPECT_EQ(body.m_MovementInput, glm::vec3(0.0f));
        // The inactive row did not use its 9s, yet they must go, or they would be left for a later
        // step.
        EXPECT_EQ(body.m_ExternalForce, glm::vec3(0.0f));
    }
}

TEST(PHYComponentIntegrate, SnapKeepsMomentumOfOneHundredth)
{
    PHYComponent body = ActiveBody();
    body.m_HasGravity = false;
    // Given as input because damping would shrink a force below the limit. The table's 0.009 snaps
    // to zero, while 0.01 stays, for either sign.
    body.m_MovementInput = glm::vec3(-0.01f, 0.0f, 0.01f);
    body.Integrate(kDt);
    ExpectVec(body.m_Momentum, {-0.01f, 0, 0.01f}, 1e-7f);
}

TEST(PHYComponentIntegrate, ImpulsesRunOutOneErasedPerStep)
{
    PHYComponent body = ActiveBody();
    body.m_HasGravity = false;
    body.m_Damping = 0.0f;
    // Over 1/60 s a force of 60 adds 1. In step 1 the two z impulses cancel and are both spent,
    // but one is erased; the other goes in step 2 and must not push again, or z would leave 0. The
    // x impulse adds its last 1 in step 3 and is erased there.
    body.m_Impulses = {Impulse{{60, 0, 0}, 3}, Impulse{{0, 0, 60}, 1}, Impulse{{0, 0, -60}, 1}};
    // Steps 1..4: force added per step, impulses left afterwards.
    const struct
    {
        glm::vec3 force;
        size_t left;
    } expected[] = {{{1, 0, 0}, 2}, {{2, 0, 0}, 1}, {{3, 0, 0}, 0}, {{3, 0, 0}, 0}};
    for (const auto& e : expected)
    {
        body.Integrate(kDt);
        ExpectVec(body.m_Force, e.force, 1e-4f);
        EXPECT_EQ(body.m_Impulses.size(), e.left);
    }
}

TEST(PHYComponentIntegrate, ForceThatIsNoNumberStopsTheBodyOnEveryAxis)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        SCOPED_TRACE(axis);
        PHYComponent body = ActiveBody();
        body.m_Position = glm::vec3(1, 2, 3);
        body.m_Force = glm::vec3(1, 1, 1);
        // This impulse has steps left, so if it were kept the body would start moving again by
        // itself.
        body.m_Impulses = {Impulse{{0, 10, 0}, 3}};
        glm::vec3 bad(0.0f);
        bad[axis] = kNaN;
        body.m_ExternalForce = bad;
        body.Integrate(kDt);
        EXPECT_TRUE(PHYComponent::IsFinite(body.m_Force));
        EXPECT_TRUE(PHYComponent::IsFinite(body.m_Momentum));
        EXPECT_TRUE(body.m_Impulses.empty());
        body.Move(kDt);
        EXPECT_EQ(body.m_Position, glm::vec3(1, 2, 3));
        // And it moves again on the next push.
        body.m_MovementInput = glm::vec3(6, 0, 0);
        body.m_HasGravity = false;
        body.Integrate(kDt);
        body.Move(kDt);
        // 6 / 60 takes x from 1 to 1.1; a leftover of the old force would show as extra distance.
        EXPECT_NEAR(body.m_Position.x, 1.1f, 1e-5f);
    }
}

TEST(PHYComponentMove, PositionAndVelocityIgnoreNoNumberOnEveryAxis)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        SCOPED_TRACE(axis);
        // One bad axis rejects the whole vector: the two good 1s must not reach the position
        // either.
        glm::vec3 bad(1.0f);
        bad[axis] = kNaN;
        PHYComponent body;
        body.m_Position = glm::vec3(4, 5, 6);
        body.m_Velocity = glm::vec3(1, 1, 1);
        body.SetPosition(bad);
        body.SetVelocity(bad);
        EXPECT_EQ(body.m_Position, glm::vec3(4, 5, 6));
        EXPECT_EQ(body.m_Velocity, glm::vec3(1, 1, 1));
        body.m_Momentum = bad;
        body.Move(kDt);
        EXPECT_EQ(body.m_Position, glm::vec3(4, 5, 6));
        EXPECT_EQ(body.m_Velocity, glm::vec3(1, 1, 1));
    }
}

TEST(PHYComponentMove, VelocityAndDisplacementFromMomentum)
{
    PHYComponent body;
    body.m_Position = glm::vec3(1, 1, 1);
    body.m_Momentum = glm::vec3(6, -12, 0);
    body.Move(kDt);
    ExpectVec(body.m_Velocity, {6, -12, 0});
    ExpectVec(body.m_Position, {1.1f, 0.8f, 1});
}

class ApexTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Camera& camera = Camera::Instance();
        m_Eye = camera.m_Eye;
        m_Target = camera.m_Target;
        // Target minus eye is (3, -1, 4); without the height its length is 5, which gives 0.6 and
        // 0.8.
        camera.m_Eye = glm::vec3(0, 2, 0);
        camera.m_Target = glm::vec3(3, 1, 4); // horizontal view (0.6, 0, 0.8)
    }
    void TearDown() override
    {
        Camera::Instance().m_Eye = m_Eye;
        Camera::Instance().m_Target = m_Target;
    }

    // A body rising with momentum y 0.5 whose step brings it to -0.1.
    static PHYComponent RisingBody(bool nudges)
    {
        PHYComponent body = ActiveBody();
        body.m_NudgesAtApex = nudges;
        body.m_Damping = 0.0f;
        body.m_Momentum = glm::vec3(0, 0.5f, 0);
        // Gravity takes 0.3 in the step, so with damping off the force goes from 0.2 to -0.1.
        // Momentum follows the force, and its change of sign from 0.5 to -0.1 marks the top of the
        // jump.
        body.m_Force = glm::vec3(0, -0.1f + 18 * kDt, 0);
        return body;
    }

    glm::vec3 m_Eye, m_Target;
};

TEST_F(ApexTest, OnlyThePlayersBodyDriftsAlongTheView)
{
    PHYComponent player = RisingBody(true);
    // Integrate itself shifts the position here, without Move: 0.025 along the view, which is
    // 0.015 on x and 0.02 on z.
    player.Integrate(kDt);
    ExpectVec(player.m_Position, {0.015f, 0, 0.02f});
    player.Integrate(kDt); // past the top: no second drift
    ExpectVec(player.m_Position, {0.015f, 0, 0.02f});

    PHYComponent other = RisingBody(false);
    other.Integrate(kDt);
    EXPECT_EQ(other.m_Position, glm::vec3(0.0f));
    // The player's own body is the one flagged.
    EXPECT_TRUE(Player::Instance().m_PHYComponent->m_NudgesAtApex);
}

TEST_F(ApexTest, CameraLookingStraightDownGivesNoDriftAndTheStepStillEnds)
{
    // The view now has no horizontal part, and normalizing that would divide zero by zero.
    Camera::Instance().m_Target = glm::vec3(0, -5, 0);
    PHYComponent body = RisingBody(true);
    // Below the 0.01 limit, so its snap to zero shows that the step went on past the drift.
    body.m_MovementInput = glm::vec3(0.005f, 0, 0);
    body.m_ExternalForce = glm::vec3(0, 0, 0);
    body.Integrate(kDt);
    EXPECT_EQ(body.m_Position, glm::vec3(0.0f));
    EXPECT_EQ(body.m_MovementInput, glm::vec3(0.0f));
    EXPECT_EQ(body.m_Momentum.x, 0.0f); // snapped as in any other step
    EXPECT_TRUE(PHYComponent::IsFinite(body.m_Momentum));
}

TEST(PHYComponentCarry, MoverTakesThePlayerOnlyWhenPushingOrBelow)
{
    // The normal points from the mover to the player. From the side, momentum has to run along it:
    // 6 on x carries, -6 does not. From below, a sinking mover carries too, although its -3 runs
    // against the normal.
    struct
    {
        const char* name;
        glm::vec3 normal;
        glm::vec3 momentum;
        bool carries;
        bool carried;
    } cases[] = {
        {"riding on top", {0, 1, 0}, {0, -3, 6}, true, true},
        {"pushed from the side toward the player", {1, 0, 0}, {6, 0, 0}, true, true},
        {"side contact moving away", {1, 0, 0}, {-6, 0, 0}, true, false},
        {"mover standing still", {0, 1, 0}, {0, 0, 0}, true, false},
        {"no player contact this step", {0, 1, 0}, {6, 0, 0}, false, false},
    };
    PHYComponent& player = *Player::Instance().m_PHYComponent;
    const glm::vec3 saved = player.m_Position;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        player.m_Position = glm::vec3(0, 1, 0);
        PHYComponent mover;
        mover.m_CarriesPlayer = c.carries;
        mover.m_CarryNormal = c.normal;
        mover.m_Momentum = c.momentum;
        mover.Move(kDt);
        // The player gets the mover's whole displacement, not just the part along the normal:
        // momentum (0, -3, 6) shifts it by (0, -0.05, 0.1).
        const glm::vec3 moved = mover.m_Momentum * kDt;
        ExpectVec(player.m_Position, c.carried ? glm::vec3(0, 1, 0) + moved : glm::vec3(0, 1, 0));
    }
    player.m_Position = saved;
}

} // namespace
