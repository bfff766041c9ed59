#include "driver/Steering.h"

#include "driver/FrameDriver.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "world/GameControls.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/PHYComponent.h"
#include "world/Player.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

using namespace ZENDAR;

namespace driver
{
namespace
{
// A hand moves the mouse so far in one frame at most; a larger turn takes several frames.
constexpr int kMaxMousePixels = 240;
// Within this angle the walking direction counts as towards the point: the key goes down.
constexpr float kWalkAngle = 0.6f;
constexpr float kFaceAngle = 0.02f;
// Frames the player may stand with the key down before the key is pressed afresh.
constexpr int kStuckFrames = 20;

float WrapAngle(float a)
{
    const float twoPi = glm::two_pi<float>();
    a = std::fmod(a, twoPi);
    if (a > glm::pi<float>())
        a -= twoPi;
    else if (a < -glm::pi<float>())
        a += twoPi;
    return a;
}

// The mouse look's radians per pixel.
float RadiansPerPixel()
{
    return 0.01f * GameControls::GetInstance()->m_MouseSensitivity;
}

int Pixels(float radians)
{
    const float perPixel = RadiansPerPixel();
    if (!(perPixel > 0.0f))
        return 0;
    const long pixels = std::lround(radians / perPixel);
    return static_cast<int>(std::clamp<long>(pixels, -kMaxMousePixels, kMaxMousePixels));
}

// The camera's yaw that looks along the ground-plane direction (dx, dz).
float YawTowards(float dx, float dz)
{
    return std::atan2(-dx, -dz);
}

// Moves the mouse by the turn that brings the camera's yaw (and pitch, when given) to the wanted angles.
void Turn(FrameDriver& game, float yaw, const float* pitch)
{
    const Camera& camera = Camera::Instance();
    const int dx = -Pixels(WrapAngle(yaw - camera.m_TargetAlpha));
    const int dy = pitch ? Pixels(*pitch - camera.m_TargetBeta) : 0;
    if (dx != 0 || dy != 0)
        game.MoveMouseBy(dx, dy);
}

glm::vec3 PlayerAt()
{
    const Player& player = Player::Instance();
    return player.m_PHYComponent ? player.m_PHYComponent->m_Position : glm::vec3(0.0f);
}

std::string Where(const glm::vec3& p)
{
    std::ostringstream out;
    out << "the player is at (" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}
} // namespace

bool WalkTo(FrameDriver& game, float x, float z, float radius, int maxFrames, std::string& why)
{
    bool down = false;
    int still = 0;
    glm::vec3 last = PlayerAt();
    for (int i = 0; i <= maxFrames; ++i)
    {
        const glm::vec3 p = PlayerAt();
        const float dx = x - p.x, dz = z - p.z;
        if (std::sqrt(dx * dx + dz * dz) <= radius)
        {
            if (down)
                game.KeyUp('w');
            return true;
        }
        if (i == maxFrames)
            break;
        if (Application::Instance().m_IsPaused)
        {
            // The journal or the pause menu took over: walking on is for the script to decide.
            if (down)
                game.KeyUp('w');
            why = "the game paused on the way; " + Where(p);
            return false;
        }
        const float yaw = YawTowards(dx, dz);
        Turn(game, yaw, nullptr);
        const bool standing = !Player::Instance().m_IsJumping;
        const float error = std::fabs(WrapAngle(yaw - Camera::Instance().m_TargetAlpha));
        still = glm::length(p - last) < 1e-4f ? still + 1 : 0;
        last = p;
        if (down && standing && still >= kStuckFrames)
        {
            // Something let go of the walk (a respawn, a clip): a person presses the key again.
            game.KeyUp('w');
            down = false;
            still = 0;
        }
        else if (!down && standing && error < kWalkAngle)
        {
            game.KeyDown('w');
            down = true;
        }
        game.Frame();
    }
    if (down)
        game.KeyUp('w');
    std::ostringstream out;
    out << "not within " << radius << " of (" << x << ", " << z << ") after " << maxFrames << " frames; "
        << Where(PlayerAt());
    why = out.str();
    return false;
}

bool Face(FrameDriver& game, float x, float z, int maxFrames, std::string& why)
{
    for (int i = 0; i <= maxFrames; ++i)
    {
        const glm::vec3 p = PlayerAt();
        const float yaw = YawTowards(x - p.x, z - p.z);
        const Camera& camera = Camera::Instance();
        if (std::fabs(WrapAngle(yaw - camera.m_TargetAlpha)) < kFaceAngle &&
            std::fabs(WrapAngle(camera.alpha - camera.m_TargetAlpha)) < kFaceAngle)
            return true;
        if (i == maxFrames)
            break;
        Turn(game, yaw, nullptr);
        game.Frame();
    }
    why = "the camera did not turn towards the point within " + std::to_string(maxFrames) + " frames";
    return false;
}

bool Aim(FrameDriver& game, const std::string& name, int maxFrames, std::string& why)
{
    GameObjMgr& objects = GameObjMgr::Instance();
    for (int i = 0; i <= maxFrames; ++i)
    {
        const auto found = objects.m_InteractableMap.find(name);
        if (found == objects.m_InteractableMap.end() || !found->second || !found->second->m_PHYComponent)
        {
            why = "the level has no interactable \"" + name + "\"";
            return false;
        }
        Interactable* picked = nullptr;
        game.Quietly([&] { picked = Player::PickInteractable(); });
        if (picked == found->second)
            return true;
        if (i == maxFrames)
            break;

        // The orbit camera looks from its eye, on a sphere about its target, through the target. The eye that
        // looks through the object lies where the direction from the object to the eye is the sphere's own
        // direction at the eye; a few rounds of that find it.
        const Camera& camera = Camera::Instance();
        const glm::vec3 target = camera.m_Target;
        const glm::vec3 object = found->second->m_PHYComponent->m_Position;
        glm::vec3 u = target - object;
        if (!(glm::length(u) > 1e-4f))
        {
            why = "the camera's target is on \"" + name + "\"";
            return false;
        }
        u = glm::normalize(u);
        for (int k = 0; k < 24; ++k)
            u = glm::normalize(target - object + camera.m_Radius * u);
        const float yaw = std::atan2(u.x, u.z);
        const float pitch = std::clamp(std::asin(std::clamp(u.y, -1.0f, 1.0f)), Camera::kMinBeta, Camera::kMaxBeta);
        Turn(game, yaw, &pitch);
        game.Frame();
    }
    why = "the crosshair did not come onto \"" + name + "\" within " + std::to_string(maxFrames) + " frames; " +
          Where(PlayerAt());
    return false;
}
} // namespace driver
