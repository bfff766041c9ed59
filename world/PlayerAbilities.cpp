// The player's mouse actions and ability transfers: the pick under the crosshair, extracting an interactable's
// ability, giving the held one, cycling, and the timed transfer that the particle effects show.
#include "world/Player.h"

#include "engine/Application.h"
#include "engine/AudioMgr.h"
#include "engine/GLUTWindow.h"
#include "engine/ParticleMgr.h"
#include "reflection/TypeID.h"
#include "world/AbilityData.h"
#include "world/Baka.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/PHYComponent.h"
#include "world/Picking.h"
#include "world/Trigger.h"
#include "world/WorldHooks.h"

#include <vector>

namespace ZENDAR
{

namespace
{
// Below this a length or a time is taken as none: no direction to aim along, nothing left to divide by.
constexpr float kTiny = 1e-6f;

GRAPHICS::ParticleEffect* FindListedEffect(const std::string& name)
{
    return ParticleMgr::GetInstance()->FindEffect(name);
}

const glm::vec3& PositionOf(const GameObjInst* object)
{
    return object->m_PHYComponent->m_Position;
}
} // namespace

Player::EffectFinder Player::s_FindEffect = FindListedEffect;

const char* AbilityIconTexture(uint32_t heldAbility)
{
    switch (heldAbility)
    {
    case Dilate:
        return "TEX_INNER_DILATE";
    case Ethereal:
        return "TEX_INNER_ETHEREAL";
    case Motion:
        return "TEX_INNER_MOTION";
    case Radiance:
    case AntiGravity:
        return nullptr;
    default:
        return "TEX_INNER_EMPTY";
    }
}

const char* ExtractEffectName(uint32_t ability)
{
    switch (ability)
    {
    case Dilate:
        return "ExplodeDilate";
    case Ethereal:
        return "ExplodeEthereal";
    case Motion:
        return "ExplodeMotion";
    default:
        return nullptr;
    }
}

const char* GiveEffectName(uint32_t ability)
{
    switch (ability)
    {
    case Dilate:
        return "GiveDilate";
    case Ethereal:
        return "GiveEthereal";
    case Motion:
        return "GiveMotion";
    default:
        return nullptr;
    }
}

const char* ReceiveEffectName(uint32_t ability)
{
    switch (ability)
    {
    case Dilate:
        return "ReceiveDilate";
    case Ethereal:
        return "ReceiveEthereal";
    case Motion:
        return "ReceiveMotion";
    default:
        return nullptr;
    }
}

void Player::OnNotify(INotification* notification)
{
    if (!notification)
        return;
    const std::string& name = notification->GetName();
    if (!Application::Instance().m_EditorMode && !Application::Instance().m_IsPaused)
    {
        if (name == "GLUT_LEFT_BUTTON")
        {
            // The crosshair shrinks to three quarters in about 0.4 s while the button is held...
            if (g_WorldHooks.easeCrosshair)
                g_WorldHooks.easeCrosshair(0.75f, glm::vec2(0.07503f, 0.1f));
        }
        else if (name == "GLUT_LEFT_BUTTON_ON_RELEASE")
        {
            // ...and is back at full size about 0.1 s after the release.
            if (g_WorldHooks.easeCrosshair)
                g_WorldHooks.easeCrosshair(1.0f, glm::vec2(0.30012f, 0.4f));
            UseAbility();
        }
        else if (name == "GLUT_RIGHT_BUTTON")
        {
            Interactable* target = PickInteractable();
            if (target && InReach(target) && target->CycleAbility())
                AudioMgr::GetInstance()->Play("SFX_CYCLEABILITY", 0);
        }
    }
    Notification relay;
    relay.SetName(name);
    relay.SetSource(notification->GetSource());
    relay.SetSourceTypeId(notification->GetSourceTypeId());
    relay.SetSender(static_cast<GameObjInst*>(this));
    relay.SetSenderTypeId(TypeID<Player>);
    NotifyListeners(m_Listeners, &relay);
}

void Player::OnNotify(Notification* notification)
{
    OnNotify(static_cast<INotification*>(notification));
}

Interactable* Player::PickInteractable()
{
    GameObjMgr& objects = GameObjMgr::Instance();
    // The guide character flies about the player and would stand in front of whatever the player looks at, so
    // the pick looks past it; the level still lists it, for the scripts and outcomes that find it by name.
    std::vector<GameObjInst*> candidates;
    candidates.reserve(objects.m_AllObjects.size());
    for (const auto& entry : objects.m_AllObjects)
        if (entry.second && entry.second->GetTypeID() != TypeID<Baka>)
            candidates.push_back(entry.second);

    const GLUTWindow& window = GLUTWindow::Instance();
    const float x = window.m_WinWidth * 0.5f, y = window.m_WinHeight * 0.5f;
    GameObjInst* picked = nullptr;
    PickObjectAtScreenPoint(candidates, picked, x, y);
    if (dynamic_cast<Trigger*>(picked))
    {
        // A trigger volume never hides an interactable behind it.
        picked = nullptr;
        PickObjectAtScreenPoint(objects.m_InteractableMap, picked, x, y);
        return dynamic_cast<Interactable*>(picked);
    }
    return dynamic_cast<Interactable*>(picked);
}

bool Player::InReach(const GameObjInst* target) const
{
    const glm::vec3 d = PositionOf(target) - PositionOf(this);
    return glm::dot(d, d) < kReachSquared;
}

void Player::UseAbility()
{
    UseAbilityOn(PickInteractable());
}

void Player::UseAbilityOn(Interactable* target)
{
    if (m_IsTransferring || !target || !InReach(target))
        return;
    SetTarget(target);
    // A held ability is only ever given, never swapped for the target's, so a click cannot lose it.
    if (m_ActiveAbilities == 0)
        Extract();
    else
        Give();
}

void Player::SetTarget(Interactable* target)
{
    m_Target = target;
    m_TargetName = target ? target->m_GoInstID : std::string();
}

Interactable* Player::LiveTarget()
{
    if (!m_Target)
        return nullptr;
    // The target may belong to a level that has been freed since: it is only trusted while the level still lists
    // a live interactable under its name, and then that object is the target.
    const auto& map = GameObjMgr::Instance().m_InteractableMap;
    const auto it = map.find(m_TargetName);
    if (it == map.end() || !it->second || !it->second->m_IsAlive)
    {
        m_Target = nullptr;
        return nullptr;
    }
    m_Target = it->second;
    return m_Target;
}

void Player::Extract()
{
    Interactable* target = LiveTarget();
    if (!target)
        return;
    const uint32_t ability = target->GetCurrentAbility();
    m_TransferAbility = ability;
    if (ability == 0)
        return;
    target->RemoveAbility(ability);
    AudioMgr::GetInstance()->Play("SFX_EXTRACT", 0);
    LoadEffect(ExtractEffectName(ability));
    StartTransfer(PositionOf(target), true);
}

void Player::Give()
{
    Interactable* target = LiveTarget();
    if (!target)
        return;
    m_TransferAbility = m_ActiveAbilities;
    if ((target->m_ActiveAbilities & m_TransferAbility) != 0)
        return; // it has that one already: the player keeps it
    if (m_ActiveAbilities != 0)
    {
        m_ActiveAbilities = 0;
        UpdateAbilityIcon();
    }
    AudioMgr::GetInstance()->Play("SFX_GIVE", 0);
    LoadEffect(GiveEffectName(m_TransferAbility));
    StartTransfer(PositionOf(this), false);
    if (GRAPHICS::ParticleEffect* effect = Effect())
    {
        // Aimed so that the particles reach the target at the end of their life.
        const glm::vec3 toTarget = PositionOf(target) - PositionOf(this);
        const float distance = glm::length(toTarget);
        if (distance > kTiny)
            effect->direction = toTarget / distance;
        effect->speed = effect->lifeTimeMax > kTiny ? distance / effect->lifeTimeMax : 0.0f;
    }
}

void Player::DropAbility()
{
    Interactable* target = LiveTarget();
    if (!target || m_IsTransferring || m_ActiveAbilities == 0)
        return;
    m_TransferAbility = m_ActiveAbilities;
    if (m_ActiveAbilities != 0)
    {
        m_ActiveAbilities = 0;
        UpdateAbilityIcon();
    }
    LoadEffect(ExtractEffectName(m_TransferAbility));
    StartTransfer(PositionOf(this) + glm::vec3(0.0f, 0.5f, 0.0f), true);
    // It travels like an extract but ends like a give: the source gets it back at the middle event.
    m_IsExtracting = false;
    m_IsGiving = true;
}

void Player::StartTransfer(const glm::vec3& position, bool lifeFirst)
{
    const GRAPHICS::ParticleEffect* effect = Effect();
    const float life = effect ? effect->lifeTimeMax : 0.0f;
    const float rate = effect ? effect->emissionRate : 0.0f;
    // An extract (and a return) lasts the effect's life with its middle event one emission in; a give lasts one
    // emission with its middle event when the first particles arrive.
    m_TransferTime = lifeFirst ? life : rate;
    m_TransferMidTime = lifeFirst ? life - rate : rate - life;
    StartEmitting(position);
    m_IsExtracting = lifeFirst;
    m_IsGiving = !lifeFirst;
    m_IsTransferring = true;
    m_TransferMidDone = false;
}

void Player::TransferTick(float dt)
{
    if (!m_IsTransferring)
        return;
    Interactable* target = LiveTarget();
    if (!target)
    {
        // The target has gone (killed, or its level freed): whatever was in flight comes back.
        CancelTransfer();
        return;
    }
    if (m_TransferTime < 0.0f)
    {
        FinishTransfer();
        return;
    }
    m_TransferTime -= dt;
    if (m_IsExtracting)
    {
        if (!m_TransferMidDone)
        {
            if (m_TransferMidTime >= m_TransferTime)
            {
                Absorb();
                m_TransferMidDone = true;
            }
        }
        else if (GRAPHICS::ParticleEffect* effect = Effect())
        {
            m_AbsorbPoint += m_AbsorbVelocity * dt;
            effect->affectorPosition1 = m_AbsorbPoint - PositionOf(target);
        }
        return;
    }
    if (m_IsGiving && !m_TransferMidDone && m_TransferMidTime >= m_TransferTime)
    {
        Receive();
        m_TransferMidDone = true;
    }
}

void Player::FinishTransfer()
{
    if (m_Particles)
        m_Particles->m_isActive = false;
    if (m_IsExtracting)
    {
        TakeAbility(m_TransferAbility);
    }
    else if (m_IsGiving && !m_TransferMidDone)
    {
        // A give whose particles outlive it would otherwise end with the ability nowhere.
        Receive();
    }
    m_IsExtracting = m_IsGiving = m_IsTransferring = false;
    m_TransferMidDone = true;
}

void Player::TakeAbility(uint32_t ability)
{
    if (ability == 0 || (m_ActiveAbilities & ability) != 0)
        return;
    if (m_ActiveAbilities != 0)
    {
        // The player holds one ability at most; one that arrived meanwhile stays, and this one goes back.
        if (Interactable* target = LiveTarget())
            target->AddAbility(ability);
        return;
    }
    m_ActiveAbilities = ability;
    UpdateAbilityIcon();
}

void Player::CancelTransfer()
{
    if (m_IsTransferring)
    {
        Interactable* target = LiveTarget();
        if (m_IsExtracting)
        {
            // Taken from the target but not yet arrived: it goes back when the target is still there; else the
            // player keeps it rather than lose it.
            if (target && !m_TransferMidDone)
                target->AddAbility(m_TransferAbility);
            else
                TakeAbility(m_TransferAbility);
        }
        else if (m_IsGiving && !m_TransferMidDone)
        {
            TakeAbility(m_TransferAbility);
        }
        m_IsExtracting = m_IsGiving = m_IsTransferring = false;
        m_TransferMidDone = true;
    }
    if (m_Particles)
        m_Particles->m_isActive = false;
}

void Player::Absorb()
{
    LoadEffect("Absorb");
    Interactable* target = LiveTarget();
    if (!target)
        return;
    m_AbsorbFrom = PositionOf(this);
    m_AbsorbPoint = PositionOf(target);
    // The attractor travels from the target to the player in the time left; with none left it is there at once.
    if (m_TransferTime > kTiny)
    {
        m_AbsorbVelocity = (m_AbsorbFrom - m_AbsorbPoint) / m_TransferTime;
    }
    else
    {
        m_AbsorbVelocity = glm::vec3(0.0f);
        m_AbsorbPoint = m_AbsorbFrom;
    }
    if (GRAPHICS::ParticleEffect* effect = Effect())
        effect->affectorPosition1 = m_AbsorbPoint - PositionOf(target);
}

void Player::Receive()
{
    Interactable* target = LiveTarget();
    if (!target)
    {
        TakeAbility(m_TransferAbility);
        return;
    }
    target->AddAbility(m_TransferAbility);
    LoadEffect(ReceiveEffectName(m_TransferAbility));
    if (m_Particles)
    {
        m_Particles->m_position = PositionOf(target);
        m_Particles->m_effect.emissionCount = 0;
        m_Particles->m_emitTimer = m_Particles->m_effect.emissionRate;
    }
}

void Player::UpdateAbilityIcon()
{
    const char* texture = AbilityIconTexture(m_ActiveAbilities);
    if (texture && g_WorldHooks.setCrosshairTexture)
        g_WorldHooks.setCrosshairTexture(texture);
}

bool Player::LoadEffect(const char* effectName)
{
    if (!effectName || !s_FindEffect)
        return false;
    if (!m_Particles)
        m_Particles = ParticleMgr::GetInstance()->createParticleSystem("");
    const GRAPHICS::ParticleEffect* effect = s_FindEffect(effectName);
    if (!effect || !m_Particles)
        return false;
    m_Particles->m_effect = *effect;
    m_Particles->m_texture = ParticleMgr::GetInstance()->EffectTexture(*effect);
    return true;
}

GRAPHICS::ParticleEffect* Player::Effect()
{
    return m_Particles ? &m_Particles->m_effect : nullptr;
}

void Player::StartEmitting(const glm::vec3& position)
{
    if (!m_Particles)
        return;
    m_Particles->m_position = position;
    m_Particles->m_isActive = true;
    m_Particles->m_effect.emissionCount = 0;
    m_Particles->m_emitTimer = m_Particles->m_effect.emissionRate;
}

} // namespace ZENDAR
