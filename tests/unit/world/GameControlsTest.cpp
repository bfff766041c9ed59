#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "world/Environment.h"
#include "world/GameControls.h"
#include "world/GameObjMgr.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/WorldHooks.h"

#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{
std::vector<std::pair<int, int>> g_Warps;
void RecordWarp(int x, int y) { g_Warps.emplace_back(x, y); }

// A level frame with the camera behind the player looking along -z, and no keys down.
class GameControlsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        saved = GameControls::s_WarpPointer;
        GameControls::s_WarpPointer = RecordWarp;
        g_Warps.clear();
        InputState& input = InputState::Instance();
        std::fill(std::begin(input.m_Keys), std::end(input.m_Keys), false);
        std::fill(std::begin(input.m_PrevKeys), std::end(input.m_PrevKeys), false);
        GameStateMgr::Instance().m_FrameState = 5;
        Application::Instance().m_IsPaused = false;
        GLUTWindow::Instance().m_WinWidth = 801;
        GLUTWindow::Instance().m_WinHeight = 600;
        Camera& c = Camera::Instance();
        c = Camera();
        c.m_Radius = 5.0f;
        c.UpdateView(); // eye at +z of the target
        g_DeltaTime = 0.1;
        Player& p = Player::Instance();
        p.m_ForwardInput = p.m_StrafeInput = glm::vec3(0.0f);
        p.m_IsJumping = p.m_IsSlowed = false;
        p.m_PHYComponent->m_Position = glm::vec3(0.0f);
        movement = GameControls::GetInstance()->GetPlayerMovementInput();
        *movement = PlayerMovementInput();
    }
    void TearDown() override { GameControls::s_WarpPointer = saved; }

    // One frame of key state: the keys down now; the previous frame's become the "before". A frame written with a
    // leading '-' is one the movement input does not read (she is in the air, the journal is open, a shot runs).
    void Frame(const std::string& down)
    {
        InputState& input = InputState::Instance();
        const bool unread = !down.empty() && down[0] == '-';
        std::copy(std::begin(input.m_Keys), std::end(input.m_Keys), std::begin(input.m_PrevKeys));
        std::fill(std::begin(input.m_Keys), std::end(input.m_Keys), false);
        for (char k : down.substr(unread ? 1 : 0))
            input.m_Keys[static_cast<unsigned char>(k)] = true;
        ++input.m_FrameCount;
        Player::Instance().m_ForwardInput = Player::Instance().m_StrafeInput = glm::vec3(0.0f);
        if (!unread)
            movement->Update();
    }

    GameControls::WarpFn saved = nullptr;
    PlayerMovementInput* movement = nullptr;
};
} // namespace

TEST_F(GameControlsTest, WalkingKeysMoveAlongTheView)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> frames;
        glm::vec3 forward, strafe;
        bool slowed;
        float walkTime;
    } cases[] = {
        {"w first frame only marks the key", {"w"}, {0, 0, 0}, {0, 0, 0}, false, 0.0f},
        {"w held walks toward the target", {"w", "w"}, {0, 0, -1}, {0, 0, 0}, false, 0.1f},
        {"s held walks back, slowed", {"s", "s", "s"}, {0, 0, 1}, {0, 0, 0}, true, 0.2f},
        // s is handled first and w last: w wins, and the walk time grows twice a frame.
        {"w and s together", {"ws", "ws"}, {0, 0, -1}, {0, 0, 0}, false, 0.2f},
        {"a held steps left", {"a", "a"}, {0, 0, 0}, {-1, 0, 0}, false, 0.0f},
        {"d held steps right", {"d", "d"}, {0, 0, 0}, {1, 0, 0}, false, 0.0f},
        {"released key stops", {"w", "w", ""}, {0, 0, 0}, {0, 0, 0}, false, 0.0f},
        {"press and release between frames leaves nothing", {"", ""}, {0, 0, 0}, {0, 0, 0}, false, 0.0f},
        // Keys that went down or up while the input was not read count as they are once it reads again.
        {"w pressed unread walks as soon as it is read", {"", "-w", "w"}, {0, 0, -1}, {0, 0, 0}, false, 0.1f},
        {"w pressed over two unread frames", {"", "-w", "-w", "w"}, {0, 0, -1}, {0, 0, 0}, false, 0.1f},
        {"s pressed unread walks back", {"", "-s", "s"}, {0, 0, 1}, {0, 0, 0}, true, 0.1f},
        {"a pressed unread steps", {"-a", "a"}, {0, 0, 0}, {-1, 0, 0}, false, 0.0f},
        {"w let go unread stops", {"w", "w", "-", ""}, {0, 0, 0}, {0, 0, 0}, false, 0.0f},
        {"w held through unread frames walks on", {"w", "w", "-w", "w"}, {0, 0, -1}, {0, 0, 0}, false, 0.2f},
        {"w let go and pressed again unread walks", {"w", "w", "-", "-w", "w"}, {0, 0, -1}, {0, 0, 0}, false, 0.2f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        for (const std::string& f : c.frames)
            Frame(f);
        const Player& p = Player::Instance();
        EXPECT_NEAR(glm::distance(p.m_ForwardInput, c.forward), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(p.m_StrafeInput, c.strafe), 0.0f, 1e-5f);
        EXPECT_EQ(p.m_IsSlowed, c.slowed);
        EXPECT_NEAR(movement->m_WalkTime, c.walkTime, 1e-5f);
    }
}

TEST_F(GameControlsTest, KeysChangedWhileUnreadAreTheKeysDownOnceReadAgain)
{
    // Let go while unread: the key no longer counts as down, so it keeps nothing awake.
    Frame("wd");
    Frame("wd");
    Frame("-");
    Frame("");
    EXPECT_FALSE(movement->m_KeyW);
    EXPECT_FALSE(movement->m_KeyD);
    EXPECT_FALSE(GameControls::IsPlayerActive());

    // Pressed while unread: marked as down from the first frame read.
    Frame("-a");
    Frame("a");
    EXPECT_TRUE(movement->m_KeyA);
    EXPECT_TRUE(GameControls::IsPlayerActive());

    // Input switched off reads nothing; switched on again, the keys down then count.
    movement->m_Enabled = false;
    Frame("a");
    Frame("");
    Frame("w");
    movement->m_Enabled = true;
    Frame("w");
    EXPECT_FALSE(movement->m_KeyA);
    EXPECT_TRUE(movement->m_KeyW);
    EXPECT_NEAR(glm::distance(Player::Instance().m_ForwardInput, glm::vec3(0, 0, -1)), 0.0f, 1e-5f);
}

TEST_F(GameControlsTest, StrafingSwaysAndDisabledInputDoesNothing)
{
    Frame("d");
    Frame("d");
    EXPECT_FLOAT_EQ(Camera::Instance().m_SideSwayImpulse, -0.02f);
    EXPECT_TRUE(movement->m_KeyD);
    movement->Reset();
    EXPECT_FALSE(movement->m_KeyD);

    movement->m_Enabled = false;
    Frame("w");
    Frame("w");
    EXPECT_FALSE(movement->m_KeyW);
    EXPECT_EQ(Player::Instance().m_ForwardInput, glm::vec3(0.0f));
}

TEST_F(GameControlsTest, MouseLookTurnsTheTargetAnglesFromTheWindowCentre)
{
    GameControls& controls = *GameControls::GetInstance();
    Camera& camera = Camera::Instance();
    controls.OnPassiveMouseMove(400, 300); // the centre of 801 x 600, truncated
    EXPECT_TRUE(g_Warps.empty());
    EXPECT_EQ(camera.m_TargetAlpha, 0.0f);

    controls.OnPassiveMouseMove(410, 295);
    ASSERT_EQ(g_Warps.size(), 1u);
    EXPECT_EQ(g_Warps[0], std::make_pair(400, 300));
    EXPECT_NEAR(camera.m_TargetAlpha, -10 * 0.01f * 0.1f, 1e-6f);
    EXPECT_NEAR(camera.m_TargetBeta, -5 * 0.01f * 0.1f, 1e-6f);
    EXPECT_NEAR(camera.m_AlphaRate, 0.01f / 0.035f, 1e-4f);

    // Paused, outside a level, or with p held, the mouse leaves the camera alone.
    g_Warps.clear();
    Application::Instance().m_IsPaused = true;
    controls.OnPassiveMouseMove(500, 300);
    controls.OnMouseDrag(500, 300);
    Application::Instance().m_IsPaused = false;
    GameStateMgr::Instance().m_FrameState = 2;
    controls.OnPassiveMouseMove(500, 300);
    controls.OnMouseDrag(500, 300);
    GameStateMgr::Instance().m_FrameState = 5;
    Frame("p");
    Frame("p");
    controls.OnPassiveMouseMove(500, 300);
    controls.OnMouseDrag(500, 300);
    EXPECT_TRUE(g_Warps.empty());
}

TEST_F(GameControlsTest, FollowCameraAndLookAtPoint)
{
    GameControls& controls = *GameControls::GetInstance();
    Camera& camera = Camera::Instance();
    Player::Instance().m_PHYComponent->m_Position = glm::vec3(1, 2, 3);
    controls.m_FollowAhead = 0.5f;
    controls.UpdateFollowCamera();
    // Above the player by the follow height, ahead by the horizontal part of the unit direction from the eye
    // (0, 0, 5) to the player: (1, 2, -2) / 3.
    const glm::vec3 t = camera.m_Target;
    EXPECT_NEAR(t.y, 2.0f + 0.7f, 1e-4f);
    EXPECT_NEAR(t.x, 1.0f + 0.5f / 3.0f, 1e-4f);
    EXPECT_NEAR(t.z, 3.0f - 1.0f / 3.0f, 1e-4f);
    controls.m_FollowAhead = 0.0f;

    controls.LookAtPoint(glm::vec3(1, 2, 4)); // one unit along +z from the player
    EXPECT_NEAR(std::fabs(camera.alpha), 3.1415927f, 1e-4f);
    EXPECT_NEAR(camera.beta, 0.0f, 1e-5f);
    EXPECT_EQ(camera.m_Target, glm::vec3(1, 2, 3));
    EXPECT_EQ(camera.alpha, camera.m_TargetAlpha);

    // The eye exactly on the player, and a point on the player: no NaN reaches the camera.
    camera.m_Eye = glm::vec3(1, 2, 3);
    controls.UpdateFollowCamera();
    controls.LookAtPoint(glm::vec3(1, 2, 3));
    EXPECT_FALSE(std::isnan(camera.alpha) || std::isnan(camera.m_Target.x) || std::isnan(camera.m_View[0][0]));
}

TEST_F(GameControlsTest, TheEyeComesInBeforeASolidBlockAndOnlyThen)
{
    // One block of the level, the floor's slab from y = -1 to 0 under the whole test; the target 1.2 above it.
    Environment block;
    OBB& box = block.m_PHYComponent->m_BVSet->m_OBB;
    box.m_Axes[0] = glm::vec3(1, 0, 0);
    box.m_Axes[1] = glm::vec3(0, 1, 0);
    box.m_Axes[2] = glm::vec3(0, 0, 1);
    block.m_IsAlive = true;
    GameObjMgr& objects = GameObjMgr::Instance();
    objects.m_EnvironmentMap["Block"] = &block;
    const float c = GameControls::kEyeClearance;

    struct Case
    {
        const char* name;
        glm::vec3 centre, halfExtents;
        bool collidable;
        glm::vec3 target, orbitEye, eye;
    } const cases[] = {
        {"nothing in the way", {0, -0.5f, 0}, {10, 0.5f, 10}, true, {0, 1.2f, 0}, {0, 3, 6}, {0, 3, 6}},
        {"the floor under the eye: it stops the clearance above it", {0, -0.5f, 0}, {10, 0.5f, 10}, true,
         {0, 1.2f, 0}, {0, -1.2f, 4}, {0, c, (1.2f - c) / 2.4f * 4}},
        {"a wall behind her", {0, 0, 5}, {10, 10, 0.5f}, true, {0, 1, 0}, {0, 1, 8}, {0, 1, 4.5f - c}},
        {"her back to the wall: half way to it", {0, 0, 0.6f}, {10, 10, 0.5f}, true, {0, 1, 0}, {0, 1, 6},
         {0, 1, 0.05f}},
        {"the target inside the block", {0, 0, 0}, {10, 10, 10}, true, {0, 1, 0}, {0, 1, 6}, {0, 1, 6}},
        {"a passable block", {0, 0, 5}, {10, 10, 0.5f}, false, {0, 1, 0}, {0, 1, 8}, {0, 1, 8}},
        {"beyond the eye", {0, 0, 9}, {10, 10, 0.5f}, true, {0, 1, 0}, {0, 1, 8}, {0, 1, 8}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        box.m_WorldCenter = k.centre;
        box.m_HalfExtents = k.halfExtents;
        block.m_PHYComponent->m_IsCollidable = k.collidable;
        const glm::vec3 eye = GameControls::KeepEyeClear(k.target, k.orbitEye);
        EXPECT_NEAR(glm::distance(eye, k.eye), 0.0f, 1e-4f) << eye.x << ", " << eye.y << ", " << eye.z;
    }

    // A camera shot places its eye where it likes, and so does the editor; outside a level nothing is moved.
    box.m_WorldCenter = glm::vec3(0, 0, 5);
    box.m_HalfExtents = glm::vec3(10, 10, 0.5f);
    block.m_PHYComponent->m_IsCollidable = true;
    const glm::vec3 target(0, 1, 0), behind(0, 1, 8);
    const WorldHooks hooks = g_WorldHooks;
    g_WorldHooks.isCameraClipPlaying = [] { return true; };
    EXPECT_EQ(GameControls::KeepEyeClear(target, behind), behind);
    g_WorldHooks = hooks;
    Application::m_EditorMode = true;
    EXPECT_EQ(GameControls::KeepEyeClear(target, behind), behind);
    Application::m_EditorMode = false;
    GameStateMgr::Instance().m_FrameState = 2;
    EXPECT_EQ(GameControls::KeepEyeClear(target, behind), behind);
    GameStateMgr::Instance().m_FrameState = 5;
    EXPECT_NE(GameControls::KeepEyeClear(target, behind), behind);
    objects.m_EnvironmentMap.erase("Block");
}
