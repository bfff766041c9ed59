/*
 * Drives the Player singleton through walking, jumping, dying and level start, and reads the
 * outcome from its flags and its physics body. Input is put in the player's fields or passed to
 * Walk; Move and Jump turn it into movement input or an impulse on the body, which a physics step
 * or RunFrames then carries out. Player, Camera and PhysicsMgr are reached through Instance(), so
 * the tests set the fields they depend on before acting.
 */
#include "PhysicsFixture.h"

#include "engine/Camera.h"
#include "engine/FrameTimer.h"

#include <cmath>

using namespace ZENDAR;

namespace
{
using PlayerMovementTest = phystest::PhysicsTest;

TEST_F(PlayerMovementTest, WalkingAddsItsSpeedOncePerStep)
{
    const glm::vec3 f(0, 0, -1), side(1, 0, 0);
    // The diagonal f + side has length 1.41, so without normalising it would walk at about 3.54
    // instead of 2.5. The cancelling strafe keys sum to a zero vector, which cannot be normalised;
    // the finiteness check below covers that.
    const struct
    {
        const char* name;
        glm::vec3 forward;
        glm::vec3 strafe;
        bool slowed;
        float speed;
    } cases[] = {
        {"forward", f, {}, false, 2.5f},
        {"backward is slower", -f, {}, true, 2.0f},
        {"diagonal is no faster", f, side, false, 2.5f},
        {"strafing alone", {}, side, false, 2.5f},
        {"both strafe keys cancel", {}, side - side, false, 0.0f},
    };
    Player& player = Player::Instance();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlacePlayer({0, 0, 0});
        player.m_IsSlowed = c.slowed;
        // Three frames between two steps: only the first one's input counts.
        for (int frame = 0; frame < 3; ++frame)
        {
            // Move uses up both inputs and leaves them at zero, so they are filled in again before
            // each call. If all three calls counted, the forward case would reach 7.5.
            player.m_ForwardInput = c.forward;
            player.m_StrafeInput = c.strafe;
            player.Move();
        }
        const glm::vec3 input = PlayerBody().m_MovementInput;
        EXPECT_TRUE(PHYComponent::IsFinite(input));
        EXPECT_NEAR(glm::length(input), c.speed, 1e-5f);
        EXPECT_EQ(player.m_ForwardInput, glm::vec3(0.0f));
        EXPECT_EQ(player.m_StrafeInput, glm::vec3(0.0f));
        // After the step the next frame's input counts again.
        PhysicsMgr::Instance().Step();
        // Cleared so that the walk after the step has full speed in the slowed case too. Forward
        // input left over from before the step would make 5 in the first case, not 2.5.
        player.m_IsSlowed = false;
        player.m_ForwardInput = f;
        player.Move();
        EXPECT_NEAR(glm::length(PlayerBody().m_MovementInput), 2.5f, 1e-5f);
    }
}

TEST_F(PlayerMovementTest, JumpRisesLandsAndWaitsBeforeTheNext)
{
    AddFloor();
    PlacePlayer({0, 0.52f, 0});
    // Lets the body settle before the ground height is read, since both the rise and the landing
    // are measured against it.
    RunFrames(30);
    Player& player = Player::Instance();
    ASSERT_FALSE(player.m_IsJumping);
    const float ground = PlayerBody().m_Position.y;

    player.Jump(Player::kJumpStrength);
    EXPECT_TRUE(player.m_IsJumping);
    ASSERT_EQ(PlayerBody().m_Impulses.size(), 1u);
    // Pressed again while its impulse is pending: no second impulse.
    player.m_IsJumping = false;
    // The flag was cleared by hand just above, so it cannot be what refuses this call.
    player.Jump(Player::kJumpStrength);
    EXPECT_EQ(PlayerBody().m_Impulses.size(), 1u);

    float highest = ground;
    int airborne = 0;
    testing::internal::CaptureStdout();
    for (int i = 0; i < 120; ++i)
    {
        RunFrames(1);
        highest = std::fmax(highest, PlayerBody().m_Position.y);
        // Counting the frames with the flag set shows that it outlasts the take-off, where the
        // player still touches the floor.
        airborne += player.m_IsJumping ? 1 : 0;
    }
    const std::string out = testing::internal::GetCapturedStdout();
    // All three pushes count, the first one too, though it starts on the ground: high enough to clear a box.
    EXPECT_GT(highest - ground, 1.2f);
    EXPECT_GT(airborne, 10);
    EXPECT_FALSE(player.m_IsJumping);
    EXPECT_FALSE(player.m_JumpPending);
    EXPECT_NE(out.find("reset dynamic forces"), std::string::npos);
    EXPECT_NEAR(PlayerBody().m_Position.y, ground, 0.002f);
    // Both jump flags are clear by now, so the refusal below rests on this time still lying ahead.
    EXPECT_GT(player.m_JumpReadyTime, FrameTimer::Instance().GetElapsedTime());

    // Within the cool-down nothing starts.
    player.Jump(Player::kJumpStrength);
    EXPECT_FALSE(player.m_IsJumping);
    EXPECT_TRUE(PlayerBody().m_Impulses.empty());
}

// The box top is at 1.0, its centre height 0.5 plus its half height 0.5. The feet may end up from
// 0.005 below that to 0.045 above it.
TEST_F(PlayerMovementTest, RunningJumpLandsOnABox)
{
    AddFloor();
    AddEnvironment("Box", {2.5f, 0.5f, 0}, {0.5f, 0.5f, 2}); // a cube's height, its near face at x = 2
    PlacePlayer({0, 0.52f, 0});
    RunFrames(30);
    Player& player = Player::Instance();
    for (int i = 0; i < 20; ++i)
    {
        // Walk is called before each run-up frame and no more after take-off, so the travel onto
        // the box has to come from the run-up and the jump.
        Walk({1, 0, 0});
        RunFrames(1);
    }
    player.Jump(Player::kJumpStrength);
    // Ends at the first frame with both flags clear; the limit of 120 frames keeps a jump that
    // never lands from hanging the test.
    for (int i = 0; i < 120 && (player.m_IsJumping || player.m_JumpPending); ++i)
        RunFrames(1);
    EXPECT_FALSE(player.m_IsJumping);
    // Centre plus half width is the leading edge, so it is enough for the front of the player to
    // be past the near face.
    EXPECT_GT(PlayerBody().m_Position.x + phystest::kPlayerHalf.x, 2.0f); // over the box
    EXPECT_GT(PlayerFeet(), 1.0f - 0.005f);
    EXPECT_LT(PlayerFeet(), 1.0f + 0.045f);
}

TEST_F(PlayerMovementTest, ThirdGroundedStepAfterAJumpEndsIt)
{
    // Ground contact in each of the three steps after the jump: the first two are its take-off, the third ends it.
    Player& player = Player::Instance();
    player.m_IsJumping = false;
    player.Jump(Player::kJumpStrength);
    testing::internal::CaptureStdout();
    for (int step = 1; step <= 3; ++step)
    {
        // Integration and ground report are called by hand instead of through a physics step,
        // which gives exactly one contact per integration. The pending flag must then read true,
        // true, false.
        PlayerBody().Integrate(PhysicsMgr::kStepLength);
        player.SetIsJumping(false);
        EXPECT_EQ(player.m_JumpPending, step < 3) << step;
    }
    // The whole output is compared, so the forces must be reset once and not at every contact.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "reset dynamic forces\n");
    EXPECT_TRUE(PlayerBody().m_Impulses.empty());
    EXPECT_EQ(PlayerBody().m_Force, glm::vec3(0.0f));
    EXPECT_NEAR(player.m_JumpReadyTime, FrameTimer::Instance().GetElapsedTime() + 0.3, 1e-9);
}

// With the eye straight above the target the view direction is (0, -10, 0), whose horizontal part
// has length 0. Normalising that gives NaN, which would spread from the impulse to the body's
// position, so both are checked.
TEST_F(PlayerMovementTest, JumpWithTheCameraLookingStraightDownStaysANumber)
{
    Camera& camera = Camera::Instance();
    // The Camera instance is shared, so the old view is kept and put back at the end.
    const glm::vec3 eye = camera.m_Eye, target = camera.m_Target;
    camera.m_Eye = glm::vec3(0, 10, 0);
    camera.m_Target = glm::vec3(0, 0, 0);
    Player& player = Player::Instance();
    player.m_IsJumping = false;
    player.m_MoveDirection = glm::vec3(0, 0, -1);
    player.Jump(Player::kJumpStrength);
    ASSERT_EQ(PlayerBody().m_Impulses.size(), 1u);
    EXPECT_TRUE(PHYComponent::IsFinite(PlayerBody().m_Impulses[0].force));
    RunFrames(40); // through the top of the jump
    EXPECT_TRUE(PHYComponent::IsFinite(PlayerBody().m_Position));
    camera.m_Eye = eye;
    camera.m_Target = target;
}

// The checkpoint flag decides both place and abilities. With it the player returns to (5, 1, 5)
// and keeps the Ethereal it held when it died; without it, it gets m_StartPos and the saved
// Dilate.
TEST_F(PlayerMovementTest, RespawnAtTheCheckpointKeepsTheHeldAbility)
{
    const struct
    {
        const char* name;
        bool checkpoint;
        glm::vec3 position;
        uint32_t abilities;
    } cases[] = {
        {"with a checkpoint", true, {5, 1, 5}, Ethereal},
        {"without one", false, {1, 2, 3}, Dilate},
    };
    Player& player = Player::Instance();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlacePlayer({0, -50, 0});
        player.m_StartPos = glm::vec3(1, 2, 3);
        player.m_SavedAbilities = Dilate;
        player.m_CheckpointPos = glm::vec3(5, 1, 5);
        player.m_HasCheckpoint = c.checkpoint;
        player.m_ActiveAbilities = Ethereal;
        player.Die();
        EXPECT_FALSE(player.m_IsAlive);
        double dt = 0.5;
        // Five updates of 0.5 add up to 2.5, yet the timer must read 2.0 afterwards.
        for (int i = 0; i < 5; ++i)
            player.Update(&dt);
        EXPECT_FLOAT_EQ(player.m_DeathTimer, 2.0f);
        player.Respawn();
        EXPECT_EQ(PlayerBody().m_Position, c.position);
        EXPECT_EQ(player.m_ActiveAbilities, c.abilities);
        EXPECT_FALSE(player.m_IsDying);
        EXPECT_FALSE(player.m_IsJumping);
        EXPECT_TRUE(PlayerBody().m_HasGravity);
        EXPECT_EQ(player.m_DeathTimer, 0.0f);
    }
}

TEST_F(PlayerMovementTest, LevelStartPutsThePlayerBackOnItsFeet)
{
    Player& player = Player::Instance();
    player.m_StartPos = glm::vec3(2, 3, 4);
    player.m_SavedAbilities = Motion;
    player.Fall();
    player.Die();
    // Momentum and the fall and death before it give Reset something to clear; without them the
    // checks below could pass on untouched values.
    PlayerBody().m_Momentum = glm::vec3(1, 2, 3);
    player.Reset();
    EXPECT_EQ(PlayerBody().m_Position, glm::vec3(2, 3, 4));
    EXPECT_EQ(PlayerBody().m_Momentum, glm::vec3(0.0f));
    EXPECT_EQ(player.m_ActiveAbilities, uint32_t(Motion));
    EXPECT_FALSE(player.m_IsFalling || player.m_IsDead || player.m_IsDying || player.m_IsJumping);
}

} // namespace
