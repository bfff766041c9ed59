#include "world/Baka.h"

#include "engine/Camera.h"
#include "engine/ParticleMgr.h"
#include "reflection/TypeID.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/WorldHooks.h"

#include <algorithm>
#include <cmath>

namespace ZENDAR
{

const std::string Baka::kClassName = "Baka";
const char* const Baka::kParticleEffect = "Companion4";

float g_BakaIdleTime = 0.0f;
float g_BakaAsideTimer = 2.0f;
float g_BakaTalkTimer = 0.0f;
bool g_BakaIdleAnimDone = false;

namespace
{
// acos in radians to degrees, with the constant the guide's angles were tuned with.
constexpr float kDegreesPerRadian = 57.32484f;

const PHYComponent& PlayerBody() { return *Player::Instance().m_PHYComponent; }

float PlayerDistance(AI* ai) { return glm::length(PlayerBody().m_Position - ai->m_PHYComponent->m_Position); }

bool PlayerIsStill()
{
    const PHYComponent& body = PlayerBody();
    return glm::length(body.m_Velocity) <= 0.0f && glm::length(body.m_Force) <= 0.0f;
}

void StopMoving(AI* ai)
{
    ai->m_PathDuration = 0.0f;
    ai->m_PathTime = 0.0f;
    ai->m_Velocity = glm::vec3(0.0f);
}

bool CurveRunning(const AI* ai) { return ai->m_PathDuration > 0.0f; }

// ---- Predicates -------------------------------------------------------------------------------------------------
bool IsIdleAnimationDone(AI*) { return g_BakaIdleAnimDone; }
bool IsCameraFree(AI*) { return !g_WorldHooks.IsCameraClipPlaying(); }
bool IdleTimeOver(AI*) { return g_BakaIdleTime > 4.0f; }
bool HasScript(AI* ai) { return !ai->m_ScriptQueue.empty(); }
bool HasNoScript(AI* ai) { return ai->m_ScriptQueue.empty(); }
bool IsDialogPlaying(AI*) { return g_WorldHooks.IsDialogPlaying(); }
bool IsDialogIdle(AI*) { return !g_WorldHooks.IsDialogPlaying(); }
bool IsPlayerNear(AI* ai) { return PlayerDistance(ai) <= 1.5f; }
bool IsPlayerFar(AI* ai) { return PlayerDistance(ai) > 3.0f; }
bool IsPlayerVeryFar(AI* ai) { return PlayerDistance(ai) > 4.0f; }
bool IsPlayerStill(AI*) { return PlayerIsStill(); }
bool IsPlayerMoving(AI*) { return !PlayerIsStill(); }
} // namespace

// ---- States -----------------------------------------------------------------------------------------------------

void Baka_Idle(AI* ai)
{
    if (ai->m_Phase == 0)
    {
        StopMoving(ai);
        ai->m_PHYComponent->m_Velocity = glm::vec3(0.0f);
        g_BakaAsideTimer = 2.0f;
        g_BakaIdleTime = 0.0f;
        ai->AdvancePhase();
        return;
    }
    if (ai->m_Phase == 2)
    {
        ai->AdvancePhase();
        return;
    }

    const float step = AI::GetTimeStep();
    g_BakaIdleTime += step;
    if (CurveRunning(ai) || g_WorldHooks.IsCameraClipPlaying() || PlayerIsStill())
        return;
    ai->m_Velocity = glm::vec3(0.0f);

    const Camera& camera = Camera::Instance();
    const glm::vec3 self = ai->m_PHYComponent->m_Position;
    const glm::vec3 back = glm::normalize(camera.m_Eye - camera.m_Target);
    const glm::vec3 toSelf = glm::normalize(self - camera.m_Eye);
    // Rounding can take the cosine a hair past 1, which acos would turn into no angle at all.
    const float angle = std::acos(std::clamp(glm::dot(toSelf, back), -1.0f, 1.0f)) * kDegreesPerRadian;
    if (angle < 30.0f)
        return; // behind the camera already
    g_BakaAsideTimer -= step;
    if (g_BakaAsideTimer >= 0.0f)
        return;
    if (angle <= 135.0f)
    {
        g_BakaAsideTimer = 2.0f;
        return;
    }
    // In front of the camera, within 45 degrees of the view: glide past its side to just behind it.
    const glm::vec3 forward = glm::normalize(camera.m_Target - camera.m_Eye);
    const glm::vec3 side = glm::normalize(glm::vec3(forward.z, 0.0f, -forward.x));
    const float reach = glm::length(camera.m_Eye - self);
    const float r = std::min(reach, 1.0f);
    ai->SetPathBySpeed(self + (camera.m_Eye - self) / reach * r, camera.m_Eye + side * r, camera.m_Eye - forward * r);
    g_BakaAsideTimer = 2.0f;
}

void Baka_FollowPlayer(AI* ai)
{
    if (ai->m_Phase == 0)
    {
        StopMoving(ai);
        ai->AdvancePhase();
        return;
    }
    if (ai->m_Phase == 2)
    {
        ai->AdvancePhase();
        return;
    }
    if (CurveRunning(ai))
        return;
    const glm::vec3 toPlayer = PlayerBody().m_Position - ai->m_PHYComponent->m_Position;
    const float distance = glm::length(toPlayer);
    ai->m_Velocity = distance > 0.0f ? toPlayer / distance * ai->m_MaxMovementSpeed : glm::vec3(0.0f);
}

void Baka_TalkingToPlayer(AI* ai)
{
    if (ai->m_Phase == 0)
    {
        StopMoving(ai);
        g_BakaTalkTimer = 2.0f;
        ai->AdvancePhase();
        return;
    }
    if (ai->m_Phase == 2)
    {
        ai->AdvancePhase();
        return;
    }
    g_BakaTalkTimer -= AI::GetTimeStep();
    if (g_BakaTalkTimer > 0.0f || g_WorldHooks.IsCameraClipPlaying())
        return;
    // Come to a point in front of the camera, so that the one speaking is in view.
    const Camera& camera = Camera::Instance();
    const glm::vec3 goal = camera.m_Eye + 1.5f * glm::normalize(camera.m_Target - camera.m_Eye);
    const glm::vec3 self = ai->m_PHYComponent->m_Position;
    const glm::vec3 d = goal - self;
    if (glm::length(d) > 0.1f)
        ai->SetPathByTime(self + d / 3.0f, self + 2.0f * d / 3.0f, goal, 3.0f);
    g_BakaTalkTimer = 2.0f;
}

void Baka_PlayIdleAnimation(AI* ai)
{
    if (ai->m_Phase == 0)
    {
        StopMoving(ai);
        ai->BuildSpiralScript();
        g_BakaIdleAnimDone = false;
        ai->AdvancePhase();
        return;
    }
    if (ai->m_Phase == 2)
    {
        g_BakaIdleAnimDone = false;
        ai->AdvancePhase();
        return;
    }
    g_BakaIdleAnimDone = ai->m_ActionQueue.Update(AI::GetTimeStep(), ai);
}

void Baka_PlayingScript(AI* ai)
{
    if (ai->m_Phase == 0)
    {
        StopMoving(ai);
        const std::string name = ai->GetFrontScriptName();
        if (!name.empty())
        {
            if (g_WorldHooks.buildAIScript)
                g_WorldHooks.buildAIScript(ai, name);
            else
                ai->ClearActions(); // no script files: the script is empty and ends at once
        }
        ai->AdvancePhase();
        return;
    }
    if (ai->m_Phase == 2)
    {
        ai->AdvancePhase();
        return;
    }
    // Once the actions have run out the runner drops the script's name each frame, which ends the state.
    ai->m_ActionQueue.Update(AI::GetTimeStep(), ai);
}

void Baka_RevertState(AI* ai)
{
    if (ai->m_StateHistory.size() > 1)
        ai->m_CurrentState = ai->m_StateHistory[1];
}

// ---- Baka -------------------------------------------------------------------------------------------------------

Baka& Baka::Instance()
{
    static Baka baka;
    return baka;
}

GameObjInst* Baka::Create()
{
    return &Instance();
}

Baka::Baka()
{
    m_ClassName = kClassName;
    m_GoInstID = kClassName;
    Init();
}

void Baka::Init()
{
    m_PHYComponent->SetHasGravity(true);
    m_PHYComponent->m_IsCollidable = false;
    m_FreeMove = true;
    m_CheckCollisions = true;
    m_MinMovementSpeed = 3.0f;
    m_MaxMovementSpeed = 5.0f;
    m_CurrentState = &Baka_Idle;
    m_NextState = nullptr;
    InitStates();
    DropParticles();
}

void Baka::Reset()
{
    ClearActions();
    m_ScriptQueue.clear();
    m_Transitions.clear();
    m_CurrentState = &Baka_Idle;
    m_NextState = nullptr;
    InitStates();
    // The bob's base height restarts at the player's height: left where the last level ended (after a fall far
    // below it, say), the guide would start the new level out of sight and take seconds to climb back.
    for (HoverEntry& entry : GetHoverList())
        if (entry.hovering == this && entry.reference != nullptr)
        {
            entry.baseHeight = entry.reference->m_PHYComponent->m_Position.y;
            entry.angle = 0.0f;
        }
}

void Baka::InitStates()
{
    AddHover(GetHoverList(), this, &Player::Instance(), 0.15f, 2.0f);

    NameState(&Baka_FollowPlayer, "Baka_FollowPlayer");
    NameState(&Baka_Idle, "Baka_Idle");
    NameState(&Baka_PlayIdleAnimation, "Baka_PlayIdleAnimation");
    NameState(&Baka_PlayingScript, "Baka_PlayingScript");
    NameState(&Baka_RevertState, "Baka_RevertState");
    NameState(&Baka_TalkingToPlayer, "Baka_TalkingToPlayer");

    // Per source state, in the order they are tested: the first that holds wins.
    AddTransition(&Baka_FollowPlayer, &Baka_Idle, {&IsPlayerNear});
    AddTransition(&Baka_FollowPlayer, &Baka_TalkingToPlayer, {}, {&IsDialogPlaying, &IsPlayerStill});
    AddTransition(&Baka_Idle, &Baka_PlayingScript, {&HasScript});
    AddTransition(&Baka_Idle, &Baka_PlayIdleAnimation, {}, {&IdleTimeOver, &IsDialogIdle, &IsCameraFree});
    AddTransition(&Baka_Idle, &Baka_TalkingToPlayer, {}, {&IsDialogPlaying, &IsPlayerStill});
    AddTransition(&Baka_Idle, &Baka_FollowPlayer, {&IsPlayerFar});
    AddTransition(&Baka_PlayingScript, &Baka_RevertState, {&HasNoScript});
    AddTransition(&Baka_TalkingToPlayer, &Baka_PlayingScript, {&HasScript});
    AddTransition(&Baka_TalkingToPlayer, &Baka_Idle, {&IsDialogIdle, &IsPlayerMoving});
    AddTransition(&Baka_PlayIdleAnimation, &Baka_Idle, {&IsIdleAnimationDone});
    AddTransition(&Baka_PlayIdleAnimation, &Baka_FollowPlayer, {&IsPlayerVeryFar});
    AddTransition(&Baka_PlayIdleAnimation, &Baka_PlayingScript, {&HasScript});
}

void Baka::ApplyInitData(const GameObjInitData& data)
{
    AI::ApplyInitData(data);
    // A second guide element in one layout replaces the first one's system instead of leaving it emitting.
    DropParticles();
    m_Particle = ParticleMgr::GetInstance()->createParticleSystem(kParticleEffect);
    const float s = m_ScaleVec.x;
    m_Particle->m_effect.spawnMin = glm::vec3(-s);
    m_Particle->m_effect.spawnMax = glm::vec3(s);
    m_Particle->m_emitTimer = m_Particle->m_effect.emissionRate;
    m_Particle->m_effect.emissionCount = 0;
    m_Particle->m_isActive = true;
}

void Baka::Kill()
{
    DropParticles();
    AI::Kill();
}

void Baka::DropParticles()
{
    if (m_Particle != nullptr)
        ParticleMgr::GetInstance()->destroyParticleSystem(m_Particle);
    m_Particle = nullptr;
}

void Baka::SetShown(bool shown)
{
    m_IsAlive = shown;
    // Whoever frees every particle system (a level's free, a state's) frees this one too, perhaps before the
    // guide hears of it: only a system the manager still holds is touched.
    if (!ParticleMgr::GetInstance()->Contains(m_Particle))
    {
        m_Particle = nullptr;
        return;
    }
    m_Particle->m_isActive = shown;
    if (shown)
    {
        m_Particle->m_effect.emissionCount = 0;
        m_Particle->m_emitTimer = m_Particle->m_effect.emissionRate;
    }
}

void Baka::Update(double* dt)
{
    AI::Update(dt);
    if (m_Particle != nullptr)
        m_Particle->m_position = m_PHYComponent->m_Position;
}

int Baka::GetTypeID() const
{
    return TypeID<Baka>;
}

} // namespace ZENDAR
