#include "world/GameControls.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/DebugBar.h"
#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "platform/GLApi.h"
#include "world/Environment.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/Prop.h"
#include "world/WorldHooks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ZENDAR
{
namespace
{
void GlutWarp(int x, int y)
{
    GLUTWindow::s_WarpPointer(x, y);
}

bool InLevel()
{
    return GameStateMgr::Instance().m_FrameState == 5;
}

// Where the segment from + t * ray (t from 0 to 1) enters the box grown by `margin` on every side; false when it
// starts inside that box or does not reach it.
bool EntersGrownBox(const glm::vec3& from, const glm::vec3& ray, const OBB& box, float margin, float& t)
{
    constexpr float kParallel = 1e-7f;
    float tMin = 0.0f, tMax = 1.0f;
    bool inside = true;
    const glm::vec3 toCentre = box.m_WorldCenter - from;
    for (int i = 0; i < 3; ++i)
    {
        const float f = glm::dot(box.m_Axes[i], toCentre);
        const float g = glm::dot(box.m_Axes[i], ray);
        const float h = std::fabs(box.m_HalfExtents[i]) + margin;
        inside = inside && std::fabs(f) <= h;
        if (std::fabs(g) > kParallel)
        {
            float t1 = (f - h) / g, t2 = (f + h) / g;
            if (t1 > t2)
                std::swap(t1, t2);
            tMin = std::max(tMin, t1);
            tMax = std::min(tMax, t2);
            if (tMax < tMin)
                return false;
        }
        else if (std::fabs(f) > h)
        {
            return false; // parallel to this pair of faces and outside them
        }
    }
    if (inside)
        return false;
    t = tMin;
    return true;
}

bool IsSolidBlock(const GameObjInst* object)
{
    return object != nullptr && object->m_IsAlive && object->m_PHYComponent != nullptr &&
           object->m_PHYComponent->m_IsCollidable && object->m_PHYComponent->m_BVSet != nullptr;
}
} // namespace

GameControls::WarpFn GameControls::s_WarpPointer = GlutWarp;

// The game's mode is current from before main to the end of the run.
const bool g_GameControlsInstalled = [] {
    g_CurrentInputResponseSet = GameControls::GetInstance();
    return true;
}();

PlayerMovementInput* GameControls::GetPlayerMovementInput()
{
    if (!m_PlayerMovementInput)
        m_PlayerMovementInput = std::make_unique<PlayerMovementInput>();
    return m_PlayerMovementInput.get();
}

bool GameControls::IsPlayerActive()
{
    const PlayerMovementInput& keys = *GetInstance()->GetPlayerMovementInput();
    return keys.m_KeyW || keys.m_KeyS || keys.m_KeyA || keys.m_KeyD || Player::Instance().m_IsJumping;
}

glm::vec3 GameControls::KeepEyeClear(const glm::vec3& target, const glm::vec3& orbitEye)
{
    if (Application::m_EditorMode || !InLevel() || g_WorldHooks.IsCameraClipPlaying())
        return orbitEye;
    const glm::vec3 ray = orbitEye - target;
    if (!std::isfinite(ray.x) || !std::isfinite(ray.y) || !std::isfinite(ray.z))
        return orbitEye;
    float nearest = 1.0f;
    const auto consider = [&](const auto& map) {
        for (const auto& entry : map)
        {
            if (!IsSolidBlock(entry.second))
                continue;
            const OBB& box = entry.second->m_PHYComponent->m_BVSet->m_OBB;
            float surface = 1.0f;
            if (!EntersGrownBox(target, ray, box, 0.0f, surface))
                continue; // not in the way before the eye, or the target is inside it
            // The eye keeps the clearance from the block; with her closer to it than that (her back to a wall), it
            // stops half way to its surface.
            float clear = 0.0f;
            EntersGrownBox(target, ray, box, kEyeClearance, clear);
            nearest = std::min(nearest, std::max(clear, 0.5f * surface));
        }
    };
    const GameObjMgr& objects = GameObjMgr::Instance();
    consider(objects.m_EnvironmentMap);
    consider(objects.m_PropMap);
    consider(objects.m_InteractableMap);
    return target + ray * nearest;
}

bool GameControls::AwayFromCentre(int x, int y, int& cx, int& cy)
{
    const GLUTWindow& window = GLUTWindow::Instance();
    cx = static_cast<int>(window.m_WinWidth * 0.5);
    cy = static_cast<int>(window.m_WinHeight * 0.5);
    return x != cx || y != cy;
}

void GameControls::OnPassiveMouseMove(int x, int y)
{
    if (Application::Instance().m_IsPaused)
        return;
    if (!g_WorldHooks.IsCameraClipPlaying() && InLevel())
    {
        GetPlayerMovementInput();
        MouseLook(m_MouseSensitivity, x, y);
    }
}

void GameControls::MouseLook(float sensitivity, int x, int y)
{
    int cx = 0, cy = 0;
    if (InputState::Instance().IsKeyHeld('p') || !AwayFromCentre(x, y, cx, cy))
        return;
    s_WarpPointer(cx, cy);
    Camera& camera = Camera::Instance();
    camera.m_TargetAlpha -= (x - cx) * 0.01f * sensitivity;
    camera.m_TargetBeta += (y - cy) * 0.01f * sensitivity;
    camera.m_AlphaRate = std::fabs(camera.alpha - camera.m_TargetAlpha) / 0.035f;
    camera.m_BetaRate = std::fabs(camera.beta - camera.m_TargetBeta) / 0.035f;
    camera.UpdateView();
}

void GameControls::OnMouseDrag(int x, int y)
{
    int cx = 0, cy = 0;
    if (Application::Instance().m_IsPaused || g_WorldHooks.IsCameraClipPlaying() || !InLevel() ||
        InputState::Instance().IsKeyHeld('p') || !AwayFromCentre(x, y, cx, cy))
        return;
    s_WarpPointer(cx, cy);
    Camera& camera = Camera::Instance();
    if (DebugBar::Instance().m_Display)
        camera.OrbitScaled(x - cx, y - cy, m_MouseSensitivity);
    else
        camera.OrbitSmooth(x - cx, y - cy, m_MouseSensitivity);
}

void GameControls::HandleKeys()
{
    InputState& input = InputState::Instance();
    if (input.IsKeyPressed(' ') && g_WorldHooks.IsCameraClipPlaying() && g_WorldHooks.stopCameraClip)
    {
        g_WorldHooks.stopCameraClip();
        input.TakeKey(' '); // the press is spent on the shot, not also on a jump
    }
    if (Application::Instance().m_IsPaused || g_WorldHooks.IsCameraClipPlaying())
        return;
    Player& player = Player::Instance();
    if (!player.m_IsJumping)
        GetPlayerMovementInput()->Update();
    player.Move();
}

void GameControls::UpdateFollowCamera()
{
    if (Application::Instance().m_IsPaused || g_WorldHooks.IsCameraClipPlaying())
        return;
    Player& player = Player::Instance();
    if (!player.m_PHYComponent)
        return;
    Camera& camera = Camera::Instance();
    const glm::vec3 p = player.m_PHYComponent->m_Position;
    const glm::vec3 toPlayer = p - camera.m_Eye;
    const float distance = glm::length(toPlayer);
    // With the eye on the player there is no "away from the camera": the target only rises above the player.
    const glm::vec3 d = distance > 1e-6f ? toPlayer / distance : glm::vec3(0.0f);
    const glm::vec3 target = p + m_FollowHeight * camera.m_Up + m_FollowAhead * glm::vec3(d.x, 0.0f, d.z);
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z))
        return;
    camera.m_Target = target;
    camera.UpdateView();
}

void GameControls::LookAtPoint(const glm::vec3& point)
{
    Player& player = Player::Instance();
    if (!player.m_PHYComponent)
        return;
    Camera& camera = Camera::Instance();
    const glm::vec3 p = player.m_PHYComponent->m_Position;
    const glm::vec3 toPoint = point - p;
    const float distance = glm::length(toPoint);
    // A point on the player gives no direction to look in; the camera keeps its angles.
    if (!(distance > 1e-6f) || !std::isfinite(distance))
        return;
    const glm::vec3 d = toPoint / distance;
    const float pitch = std::asin(glm::clamp(-d.y, -1.0f, 1.0f));
    const float yaw = std::atan2(-d.x, -d.z);
    camera.alpha = camera.m_TargetAlpha = yaw;
    camera.beta = camera.m_TargetBeta = pitch;
    camera.m_Target = p;
    camera.UpdateView();
}
} // namespace ZENDAR
