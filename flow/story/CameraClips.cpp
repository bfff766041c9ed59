/*
 * Plays scripted camera shots by setting the shared orbit camera from an eye point and a look
 * point. A ClipList owns its clips and runs one at a time. A MoveClip works out both points for
 * the elapsed fraction of its duration and passes them to AimCamera, while a SkipClip goes through
 * ClipPlayer to return the camera and take it again.
 */
#include "flow/story/CameraClips.h"

#include "engine/Camera.h"
#include "engine/Curves.h"
#include "flow/story/ClipPlayer.h"
#include "world/GameObjInst.h"
#include "world/PHYComponent.h"

#include <cmath>

namespace ZENDAR
{
namespace
{
bool IsFinite(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// An object without a physics component counts as standing at the origin.
glm::vec3 PositionOf(const GameObjInst* object)
{
    return object->m_PHYComponent ? object->m_PHYComponent->m_Position : glm::vec3(0.0f);
}
} // namespace

void AimCamera(const glm::vec3& e, const glm::vec3& t, glm::vec3& lastDirection)
{
    // A shot whose camera passes through the point it looks at has no direction there; normalising would fill
    // the camera with NaN for the rest of the level.
    const glm::vec3 toward = t - e;
    const float length = glm::length(toward);
    // An infinite component divides to NaN, so the finite test rejects it and the previous
    // direction stays.
    if (length > 0.0f && IsFinite(toward / length))
        lastDirection = toward / length;
    const glm::vec3 d = lastDirection;

    Camera& camera = Camera::Instance();
    camera.m_Target = e + d;
    // The angles describe the way back from target to eye, hence the minus signs. With radius 1, d
    // = (0, -0.5, -0.866) gives alpha 0 and beta asin(0.5), about 0.524 radians. The radius must
    // be at least |d.y|, or asin has no result.
    camera.alpha = camera.m_TargetAlpha = std::atan2(-d.x, -d.z);
    camera.beta = camera.m_TargetBeta = std::asin(-d.y / camera.m_Radius);
    camera.UpdateView();
}

// ---- MoveClip ---------------------------------------------------------------------------------------------------

MoveClip::MoveClip(const glm::vec3& l0, const glm::vec3& l1, const glm::vec3& l2, const glm::vec3& l3,
                   const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2, const glm::vec3& c3, double seconds)
    : m_L0(l0), m_L3(l3), m_LT0(l1 - l0), m_LT1(l3 - l2), m_C0(c0), m_C3(c3), m_CT0(c1 - c0), m_CT1(c3 - c2),
      m_Duration(seconds > 0.0 ? seconds : 0.1)
{
}

MoveClip::MoveClip(GameObjInst* followed, const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2,
                   const glm::vec3& c3, double seconds)
    : MoveClip(glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), c0, c1, c2, c3, seconds)
{
    // Set in the body because a delegating constructor cannot initialise members as well. A null
    // object leaves the all-zero look curve in use.
    m_Followed = followed;
}

glm::vec3 MoveClip::LookPoint(float u) const
{
    return m_Followed ? PositionOf(m_Followed) : HermiteBezier(m_L0, m_L3, m_LT0, m_LT1, u);
}

void MoveClip::Start()
{
    m_Elapsed = 0.0;
    AimCamera(m_C0, LookPoint(0.0f), m_LookDirection);
}

void MoveClip::Update(double dt)
{
    m_Elapsed += dt;
    float u = static_cast<float>(m_Elapsed / m_Duration);
    // The last frame usually overshoots: 2.1 s into a 2 s flight gives 1.05, and the clamp ends
    // the flight at the curve's end.
    if (u > 1.0f)
        u = 1.0f;
    AimCamera(HermiteBezier(m_C0, m_C3, m_CT0, m_CT1, u), LookPoint(u), m_LookDirection);
}

// ---- SkipClip ---------------------------------------------------------------------------------------------------

void SkipClip::Start()
{
    ClipPlayer& player = ClipPlayer::Instance();
    if (player.m_CameraTaken)
    {
        player.RestoreCamera();
        m_GaveBack = true;
    }
    else
    {
        // With no camera to give back there is nothing to wait for, so the clip is done at its
        // next update, and m_GaveBack stays false to keep that update from taking the camera.
        m_Remaining = 0.0;
    }
}

void SkipClip::Update(double dt)
{
    m_Remaining -= dt;
    if (m_Remaining <= 0.0 && m_GaveBack)
    {
        // Saved before the radius changes, while the camera is still as the player left it.
        ClipPlayer::Instance().SaveCamera();
        Camera::Instance().m_Radius = 1.0f;
    }
}

// ---- ClipList ---------------------------------------------------------------------------------------------------

void ClipList::AddMoveLookPosition(const glm::vec3& l0, const glm::vec3& l1, const glm::vec3& l2, const glm::vec3& l3,
                                   const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2, const glm::vec3& c3,
                                   double seconds)
{
    AddClip(std::make_unique<MoveClip>(l0, l1, l2, l3, c0, c1, c2, c3, seconds));
}

void ClipList::AddMoveLookTarget(GameObjInst* object, const glm::vec3& from, const glm::vec3& to, double seconds)
{
    // Inner points at one and two thirds make both end tangents equal: from x = 0 to x = 9 they
    // lie at 3 and 6, and each tangent is 3.
    AddMoveLookTargetCurve(object, from, from + (to - from) / 3.0f, from + 2.0f * (to - from) / 3.0f, to, seconds);
}

void ClipList::AddMoveLookTargetCurve(GameObjInst* object, const glm::vec3& c0, const glm::vec3& c1,
                                      const glm::vec3& c2, const glm::vec3& c3, double seconds)
{
    AddClip(std::make_unique<MoveClip>(object, c0, c1, c2, c3, seconds));
}

void ClipList::AddDelayClip(double seconds)
{
    AddClip(std::make_unique<DelayClip>(seconds));
}

void ClipList::Update(double dt)
{
    IClip* clip = CurrentClip();
    if (clip == nullptr)
        return;
    clip->Update(dt);
    if (!clip->IsDone())
        return;
    // Time left over is dropped: a 1 s clip at 0.9 s given 0.3 s ends, and the next starts from
    // zero. Only clips that follow another are started here; the first gets no Start from this
    // method.
    ++m_Index;
    if (IClip* next = CurrentClip())
        next->Start();
}
} // namespace ZENDAR
