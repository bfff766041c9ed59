// The player's movement: walking once per physics step, the jump impulse, landing, falling, dying, respawning
// and footsteps.
#include "world/Player.h"

#include "engine/AudioMgr.h"
#include "engine/Camera.h"
#include "engine/FrameTimer.h"
#include "world/GameControls.h"
#include "world/PHYComponent.h"
#include "world/PhysicsMgr.h"

#include <cstdlib>

namespace ZENDAR
{

namespace
{
constexpr float kJumpSteer = 40.0f;      // the walking direction's share of the jump force
constexpr float kJumpViewPush = 0.1f;    // and the camera's forward direction's
constexpr uint32_t kJumpSteps = 3;       // physics steps the jump force is spread over
constexpr double kJumpCooldown = 0.3;    // seconds after a landing before the next jump
// Below this a direction has none (opposite keys held together, a camera looking straight down).
constexpr float kMinDirectionLength = 1e-6f;

double RunTime()
{
    return FrameTimer::Instance().GetElapsedTime();
}

// One of the sounds at random; the choice is free, only the spread matters.
const char* PickSound(const char* const* sounds, int count)
{
    return sounds[std::rand() % count];
}

void PlayOnceUnlessPlaying(const char* sound, float volume)
{
    AudioMgr* audio = AudioMgr::GetInstance();
    if (audio->IsPlaying(sound))
        return;
    audio->SetSoundVolume(sound, volume);
    audio->Play(sound, 0);
}
} // namespace

void Player::Move()
{
    m_MoveDirection = m_ForwardInput + m_StrafeInput;
    if (m_ForwardInput == glm::vec3(0.0f) && m_StrafeInput == glm::vec3(0.0f))
        return;
    m_ForwardInput = m_StrafeInput = glm::vec3(0.0f);
    const int32_t step = PhysicsMgr::Instance().m_StepCount;
    if (m_LastMoveStep == step)
        return; // this step has its walking input already
    const float length = glm::length(m_MoveDirection);
    if (!(length > kMinDirectionLength))
        return;
    glm::vec3 v = m_MoveDirection / length * kWalkSpeed;
    if (m_IsSlowed)
        v *= kBackwardFactor;
    m_PHYComponent->m_MovementInput += v;
    m_StepWalk = v;
    m_LastMoveStep = step;
}

void Player::RepeatWalk()
{
    const int32_t step = PhysicsMgr::Instance().m_StepCount;
    if (m_LastMoveStep != step - 1 || m_IsJumping)
        return;
    m_PHYComponent->m_MovementInput += m_StepWalk;
    m_LastMoveStep = step;
}

void Player::Jump(float strength)
{
    if (m_IsJumping || !(RunTime() > m_JumpReadyTime))
        return;
    glm::vec3 force = m_MoveDirection * kJumpSteer;
    force.y += strength;
    const Camera& camera = Camera::Instance();
    const glm::vec3 view(camera.m_Target.x - camera.m_Eye.x, 0.0f, camera.m_Target.z - camera.m_Eye.z);
    const float length = glm::length(view);
    if (length > kMinDirectionLength)
        force += view / length * kJumpViewPush;

    PHYComponent& body = *m_PHYComponent;
    if (body.m_Impulses.empty() && PHYComponent::IsFinite(force))
        body.m_Impulses.push_back(Impulse{force, kJumpSteps});
    m_IsJumping = true;
    body.m_HasGravity = true;
    m_JumpPending = true;
    m_GroundedSteps = 0;
    PlayJumpSound();
}

void Player::PlayJumpSound()
{
    // There is no third jump sound.
    static const char* const kSounds[] = {"SFX_JUMP1", "SFX_JUMP2", "SFX_JUMP4"};
    const char* sound = PickSound(kSounds, 3);
    AudioMgr* audio = AudioMgr::GetInstance();
    audio->SetSoundVolume(sound, 1.0f);
    audio->Play(sound, 0);
}

void Player::SetIsJumping(bool airborne)
{
    PHYComponent& body = *m_PHYComponent;
    if (!airborne && m_JumpPending && !body.m_Impulses.empty())
    {
        // Taking off: the ground the jump starts from is still touched while its force builds up. Treating that
        // as standing would switch gravity off, and with it clear the vertical force, so the jump would keep
        // only the last of its three pushes. It counts as a grounded step and the jump goes on.
        ++m_GroundedSteps;
        return;
    }
    m_IsJumping = airborne;
    body.m_HasGravity = airborne;
    if (airborne)
        return;
    body.m_Force.y = 0.0f;
    // The third grounded step after a jump ends it: its forces go and the next jump may start shortly after.
    if (m_JumpPending && m_GroundedSteps == 2)
    {
        m_JumpPending = false;
        body.ResetDynamicForces();
        m_GroundedSteps = 0;
        m_JumpReadyTime = RunTime() + kJumpCooldown;
    }
    ++m_GroundedSteps;
}

void Player::Fall()
{
    m_IsDying = m_IsJustDying = true;
    static const char* const kSounds[] = {"SFX_FALL1", "SFX_FALL2"};
    PlayOnceUnlessPlaying(PickSound(kSounds, 2), 0.4f);
    m_IsFalling = true;
}

void Player::Die()
{
    m_IsDying = m_IsJustDying = true;
    m_IsAlive = false;
    m_PHYComponent->m_HasGravity = false;
    m_PHYComponent->m_Force.y = 0.0f;
    m_IsDead = true;
    static const char* const kSounds[] = {"SFX_DEATH1", "SFX_DEATH2"};
    PlayOnceUnlessPlaying(PickSound(kSounds, 2), 0.4f);
    // The level is reloaded after a death; nothing may stay in flight toward one of its objects.
    CancelTransfer();
}

void Player::Respawn()
{
    AudioMgr::GetInstance()->Play("SFX_RESPAWN", 0);
    if (m_HasCheckpoint)
    {
        m_PHYComponent->SetPosition(m_CheckpointPos);
    }
    else
    {
        m_PHYComponent->SetPosition(m_StartPos);
        m_ActiveAbilities = m_SavedAbilities;
        UpdateAbilityIcon();
    }
    m_JumpPending = false;
    m_GroundedSteps = 0;
    m_JumpReadyTime = 0.0;
    SetIsJumping(false);
    m_PHYComponent->m_HasGravity = true;
    GameControls::GetInstance()->GetPlayerMovementInput()->Reset();
    m_IsDying = m_IsJustDying = false;
    m_DeathTimer = 0.0f;
}

void Player::Reset()
{
    // A level start: the particle system went with the level before, and whatever was in flight belonged to it.
    m_Particles = nullptr;
    CancelTransfer();
    m_JumpPending = false;
    m_GroundedSteps = 0;
    m_IsDying = m_IsJustDying = false;
    m_DeathTimer = 0.0f;
    m_JumpReadyTime = 0.0;
    SetIsJumping(false);
    m_PHYComponent->m_HasGravity = true;
    m_IsFalling = m_IsDead = false;
    m_PHYComponent->SetPosition(m_StartPos);
    m_ActiveAbilities = m_SavedAbilities;
    UpdateAbilityIcon();
    m_PHYComponent->Reset();
}

void Player::PlayFootstep()
{
    if (m_IsJumping || m_FootstepSounds.empty())
        return;
    const std::string& sound = m_FootstepSounds[std::rand() % m_FootstepSounds.size()];
    AudioMgr::GetInstance()->Play(sound.c_str(), 0);
}

} // namespace ZENDAR
