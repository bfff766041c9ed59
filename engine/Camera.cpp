/*
 * Turns a yaw, a pitch and a radius around m_Target into an eye position and a view matrix, and
 * builds the two projection matrices. Values go from the XML file into m_Config, and Reset copies
 * them into the live fields that the other methods change. The orbit methods change the angles or
 * their targets and rebuild the view themselves. UpdateSmoothOrbit and the awake branch of
 * UpdateIdleSway change only angles and offsets, so these show at the next UpdateView. After
 * Reset, SetPerspective has to run before a new field of view or depth range reaches m_Projection.
 */
#include "engine/Camera.h"

#include "engine/AttributeReader.h"
#include "engine/FrameLoop.h"
#include "engine/InputState.h"
#include "platform/DataFile.h"
#include "platform/XmlFile.h"

#include <glm/gtc/matrix_transform.hpp>
#include <tinyxml2.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ZENDAR
{
namespace
{
constexpr float kTwoPi = 6.2831853f;
constexpr float kPi = 3.14159265f;

bool IsFinite(const glm::mat4& m)
{
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r]))
                return false;
    return true;
}

// What the projection needs of the file. A field of view of 180 degrees or more, a near plane at or behind the eye,
// or a far plane not beyond the near one gives no usable perspective (or a degenerate depth range).
bool MakesAProjection(const CameraConfig& c)
{
    // NaN already fails the comparisons; the finite test on the far plane matters because infinity
    // would pass farPlane > nearPlane.
    return std::isfinite(c.fovX) && c.fovX > 0.0f && c.fovX < 180.0f && std::isfinite(c.nearPlane) &&
           c.nearPlane > 0.0f && std::isfinite(c.farPlane) && c.farPlane > c.nearPlane;
}
} // namespace

// The fields start at zero, so until Reset has loaded a file SetPerspective refuses the field of
// view of 0.
Camera& Camera::Instance()
{
    static Camera camera;
    return camera;
}

bool Camera::LoadConfig(const std::string& path)
{
    std::string text;
    const PLATFORM::DataFileStatus status = PLATFORM::ReadDataFile(path, text);
    if (status != PLATFORM::DataFileStatus::Ok)
    {
        std::printf("Camera: unable to load %s (%s); the camera keeps its settings\n", path.c_str(),
                    PLATFORM::XmlFault(status).c_str());
        return false;
    }
    return ParseConfig(text, path);
}

bool Camera::ParseConfig(const std::string& text, const std::string& path)
{
    tinyxml2::XMLDocument doc;
    if (!PLATFORM::ParseXmlText(doc, text, path))
    {
        std::printf("Camera: unable to load %s (%s); the camera keeps its settings\n", path.c_str(),
                    PLATFORM::XmlFault(doc, text).c_str());
        return false;
    }
    const ScopedDocumentName name(doc, path);
    const tinyxml2::XMLElement* node = doc.FirstChildElement("CameraNode");
    if (node == nullptr)
    {
        std::printf("Camera: %s has no CameraNode element; the camera keeps its settings\n", path.c_str());
        return false;
    }
    const AttributeReader read(node);
    // Filled apart from m_Config, which is replaced only once the element was found, so an earlier
    // failure leaves the old settings whole.
    CameraConfig c;
    c.fovX = read.Float("CameraFOVX");
    c.fovY = read.Float("CameraFOVY");
    c.eyeRadius = read.Float("EyeRadius");
    c.eyeAlpha = read.Float("EyeAlpha");
    c.eyeBeta = read.Float("EyeBeta");
    c.position = read.Vec3("CameraPos");
    c.up = read.Vec3("CameraUpVec");
    c.target = read.Vec3("CameraTarget");
    c.nearPlane = read.Float("CameraNear");
    c.farPlane = read.Float("CameraFar");
    c.speed = read.Float("CameraSpeed");
    if (!MakesAProjection(c))
    {
        std::printf("Camera: %s gives no usable projection (field of view %g, near %g, far %g); the defaults "
                    "%g, %g and %g are kept\n",
                    path.c_str(), c.fovX, c.nearPlane, c.farPlane, kDefaultFOV, kDefaultNear, kDefaultFar);
        // The three values are replaced together even if one is bad: 75 degrees with near 5 and
        // far 2 becomes 60, 0.1 and 2500. The other values of the file stand and the load still
        // succeeds.
        c.fovX = kDefaultFOV;
        c.nearPlane = kDefaultNear;
        c.farPlane = kDefaultFar;
    }
    m_Config = c;
    return true;
}

void Camera::Reset(const std::string& configPath)
{
    // A failed load changes nothing, so the camera goes on from its present angles and sway.
    if (!LoadConfig(configPath))
        return;
    alpha = m_TargetAlpha = m_Config.eyeAlpha;
    beta = m_TargetBeta = m_Config.eyeBeta;
    m_FOV = m_Config.fovX;
    m_FOVY = m_Config.fovY;
    m_Radius = m_Config.eyeRadius;
    m_Speed = m_Config.speed;
    m_Near = m_Config.nearPlane;
    m_Far = m_Config.farPlane;
    m_Target = m_Config.target;
    m_Up = m_Config.up;
    // The position and up vector of the file last only if UpdateView rejects the view; otherwise
    // it replaces both with the computed ones.
    m_Eye = m_Config.position;
    UpdateView();
    m_SideSwayOffset = m_SideSwayVelocity = m_SideSwayImpulse = 0.0f;
    m_BobOffset = m_BobVelocity = m_BobImpulse = 0.0f;
    m_StepPhase = 0;
    m_IdleCountdown = 0.0f;
    m_Idle = true;
    m_NodTime = 0.0f;
    m_LastNod = m_LastSideNod = 0.0f;
    m_ViewChanged = true;
    m_ProjectionChanged = true;
}

glm::vec3 Camera::ComputeEye() const
{
    const float a = alpha + m_AlphaOffset;
    const float b = beta + m_BetaOffset;
    // h is the horizontal part of the radius. With radius 10 and beta 0, alpha 0 puts the eye at
    // target + (0, 0, 10) and alpha pi/2 at target + (10, 0, 0).
    const float h = m_Radius * std::max(std::cos(b), 0.0f);
    return m_Target + glm::vec3(h * std::sin(a), m_Radius * std::sin(b), h * std::cos(a));
}

void Camera::UpdateView()
{
    const glm::vec3 eye = s_ClearEye ? s_ClearEye(m_Target, ComputeEye()) : ComputeEye();
    // ClampBeta keeps beta at or below 1.3, short of pi/2 (about 1.57), so a clamped pitch gets
    // the upright vector.
    const glm::vec3 up = (beta > kPi / 2 && beta < 3 * kPi / 2) ? glm::vec3(0, -1, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 toTarget = m_Target - eye;
    // lookAt divides by the eye-target distance and by the length of forward x up: either being 0 (or a NaN input)
    // would poison every later frame, so the last good view stays instead.
    if (!std::isfinite(eye.x) || !std::isfinite(eye.y) || !std::isfinite(eye.z) ||
        glm::dot(toTarget, toTarget) <= 1e-12f ||
        glm::length(glm::cross(glm::normalize(toTarget), up)) <= 1e-6f)
        return;
    const glm::mat4 view = glm::lookAt(eye, m_Target, up);
    if (!IsFinite(view))
        return;
    // Eye, up and view are stored together after every check, so they describe the same view.
    m_Eye = eye;
    m_Up = up;
    m_View = view;
    m_ViewChanged = true;
}

// Shifts the angle and its target by the same turn, so the gap still to be eased stays the same:
// 6.4 and 6.6 become about 0.12 and 0.32. One call moves by one turn at most.
void Camera::WrapAlpha()
{
    if (alpha > kTwoPi)
    {
        alpha -= kTwoPi;
        m_TargetAlpha -= kTwoPi;
    }
    else if (alpha < 0.0f)
    {
        alpha += kTwoPi;
        m_TargetAlpha += kTwoPi;
    }
}

// Stopping the target too ends an easing that runs into the limit. With a target of 1.5, beta
// would otherwise be held at 1.3, never equal it, and keep the camera from going idle.
void Camera::ClampBeta()
{
    if (beta > kMaxBeta)
        beta = m_TargetBeta = kMaxBeta;
    else if (beta < kMinBeta)
        beta = m_TargetBeta = kMinBeta;
}

void Camera::Orbit(int dx, int dy)
{
    // Applied at once, without easing: a dx of 20 turns the yaw by 1 radian.
    alpha -= dx * 0.05f;
    beta += dy * 0.05f;
    WrapAlpha();
    ClampBeta();
    UpdateView();
}

void Camera::OrbitScaled(int dx, int dy, float s)
{
    alpha -= dx * 0.01f * s;
    beta += dy * 0.01f * s;
    WrapAlpha();
    ClampBeta();
    UpdateView();
}

void Camera::OrbitSmooth(int dx, int dy, float s)
{
    m_TargetAlpha -= dx * 0.01f * s;
    m_TargetBeta += dy * 0.01f * s;
    // The rates are set to close the whole remaining gap in 0.035 seconds, whatever its size: a
    // gap of 0.07 gives 2 radians per second.
    m_AlphaRate = std::fabs(alpha - m_TargetAlpha) / 0.035f;
    m_BetaRate = std::fabs(beta - m_TargetBeta) / 0.035f;
    UpdateView();
}

// Moves each angle at its rate and lands exactly on the target when the step would reach it. At 2
// radians per second and dt 0.016, a gap of 0.07 closes by 0.032, 0.032 and then the rest. The
// exact landing matters, since UpdateIdleSway compares the angles with ==.
void Camera::UpdateSmoothOrbit(float dt)
{
    if (alpha != m_TargetAlpha)
    {
        const float step = m_AlphaRate * dt;
        const float gap = m_TargetAlpha - alpha;
        if (step >= std::fabs(gap))
            alpha = m_TargetAlpha;
        else
            alpha += gap > 0 ? step : -step;
        WrapAlpha();
    }
    if (beta != m_TargetBeta)
    {
        const float step = m_BetaRate * dt;
        const float gap = m_TargetBeta - beta;
        if (step >= std::fabs(gap))
            beta = m_TargetBeta;
        else
            beta += gap > 0 ? step : -step;
        ClampBeta();
    }
}

void Camera::BobStep(bool down, int phase)
{
    // Each half-step starts its bob afresh; the footstep sounds as the head comes up.
    if (m_StepPhase != phase)
    {
        m_StepPhase = phase;
        m_BobVelocity = 0.0f;
        if (!down && s_Footstep)
            s_Footstep();
    }
    // Set, not added, and used up by the next awake UpdateIdleSway, so the bob lasts only while
    // this is called again.
    m_BobImpulse = down ? -0.05f : 0.05f;
}

void Camera::BobForward(float walkTime)
{
    // Times up to 0.35 give an even count and a downward step; 0.4 gives 1, an upward one, whose
    // start sounds the footstep.
    const bool down = int(walkTime / 0.35f) % 2 == 0;
    BobStep(down, down ? 1 : 0);
}

void Camera::BobBackward(float walkTime)
{
    // Backwards the steps are twice as long and the phases the other way round.
    const bool down = int(walkTime / 0.7f) % 2 != 0;
    // After Reset the phase is 0, so walking backwards from time 0 enters phase 1 and sounds a
    // footstep at once.
    BobStep(down, down ? 0 : 1);
}

void Camera::UpdateIdleSway()
{
    const bool activity = (s_IsPlayerActive && s_IsPlayerActive()) || InputState::Instance().m_LeftButton;
    UpdateIdleSway(static_cast<float>(g_DeltaTime), activity);
}

// Runs in one of two modes: awake, where impulses drive the decaying sway and bob offsets, or
// idle, where a slow sine nods the pitch. Going idle takes angles at their targets, both offsets
// at exactly 0 and then a second without activity.
void Camera::UpdateIdleSway(float dt, bool activity)
{
    if (activity || alpha != m_TargetAlpha || beta != m_TargetBeta)
    {
        m_NodTime = -1.5f;
        m_IdleCountdown = 1.0f;
        m_Idle = false;
    }
    else if (m_SideSwayOffset == 0.0f && m_BobOffset == 0.0f && !m_Idle)
    {
        if (m_IdleCountdown >= 0.0f)
            m_IdleCountdown -= dt;
        if (m_IdleCountdown <= 0.0f)
        {
            m_Idle = true;
            m_LastNod = m_LastSideNod = 0.0f;
            m_NodTime = 0.0f;
        }
    }

    if (m_Idle)
    {
        const float s = std::sin(m_NodTime) * 0.05f * 0.3f;
        // Last frame's nod is taken out before the new one goes in, so the nods do not add up;
        // beta swings about 0.015 radians either side of its resting pitch.
        beta -= m_LastNod;
        ClampBeta();
        UpdateView();
        alpha -= m_LastSideNod;
        WrapAlpha();
        UpdateView();
        m_LastNod = s;
        m_LastSideNod = 0.0f;
        beta += s;
        ClampBeta();
        UpdateView();
        WrapAlpha();
        UpdateView();
        // The targets follow the nod; otherwise the next call would see angles off their targets
        // and take that for activity.
        m_TargetAlpha = alpha;
        m_TargetBeta = beta;
        m_NodTime += dt;
        return;
    }

    // The decay factors apply per call, not per second; only the step from velocity to offset
    // scales with dt.
    m_SideSwayVelocity = m_SideSwayVelocity * 0.85f + m_SideSwayImpulse;
    m_SideSwayImpulse = 0.0f;
    m_SideSwayOffset = m_SideSwayOffset * 0.9f + m_SideSwayVelocity * dt;
    m_BobVelocity = m_BobVelocity * 0.3f + m_BobImpulse;
    m_BobImpulse = 0.0f;
    // Under a steady impulse of 0.05 the velocity settles near 0.071, and at dt 0.016 the offset
    // reaches its limit of 0.005. Once impulses stop, tiny offsets snap to 0, which the idle test
    // needs.
    m_BobOffset = m_BobOffset * 0.9f + m_BobVelocity * dt;
    if (std::fabs(m_SideSwayOffset) < 0.0001f)
        m_SideSwayOffset = 0.0f;
    else
        m_SideSwayOffset = glm::clamp(m_SideSwayOffset, -0.5f, 0.5f);
    if (std::fabs(m_BobOffset) < 0.0001f)
        m_BobOffset = 0.0f;
    else
        m_BobOffset = glm::clamp(m_BobOffset, -0.005f, 0.005f);
    // Kept apart from alpha and beta, so sway and bob never shift the real angles; ComputeEye adds
    // them.
    m_AlphaOffset = m_SideSwayOffset;
    m_BetaOffset = m_BobOffset;
}

void Camera::SetPerspective(int width, int height)
{
    const float fov = glm::radians(m_FOV);
    // The negated ranges also catch NaN, which fails every comparison.
    if (width <= 0 || height <= 0 || !(m_FOV > 0.0f && m_FOV < 180.0f) || !(m_Far > m_Near))
    {
        std::printf("Camera: cannot build a projection (size %d x %d, field of view %g, near %g, far %g); "
                    "the last one stays\n",
                    width, height, m_FOV, m_Near, m_Far);
        return;
    }
    // glm takes this angle as the vertical one and widens the view by the aspect: 60 degrees at
    // 1600 x 900 spans about 91 across.
    m_Projection = glm::perspectiveFov(fov, float(width), float(height), m_Near, m_Far);
    m_ProjectionChanged = true;
}

void Camera::SetOrtho(int width, int height)
{
    const int w2 = width / 2;
    const int h2 = height / 2;
    // A size of 1 also halves to 0, and glm::ortho would divide by that zero extent.
    if (w2 == 0 || h2 == 0)
        return;
    // The origin is the window's centre with y upwards, one unit to a pixel.
    m_Ortho = glm::ortho(float(-w2), float(w2), float(-h2), float(h2));
}
} // namespace ZENDAR
