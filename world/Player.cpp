/*
 * Sets up the single player and its active body, advances its death timer or its live upkeep each
 * frame, and carries its abilities through load, save and level initialisation.
 */
#include "world/Player.h"

#include "reflection/TypeID.h"
#include "world/ContactResponse.h"
#include "world/LayoutAttributes.h"
#include "world/PHYComponent.h"


namespace ZENDAR
{

const std::string Player::kClassName = "Player";

Player& Player::Instance()
{
    static Player player;
    return player;
}

Player::Player() : m_FootstepSounds{"SFX_STEP1", "SFX_STEP2", "SFX_STEP3", "SFX_STEP4"}
{
    m_ClassName = kClassName;
    m_PHYComponent->SetHasGravity(true);
    m_PHYComponent->m_Damping = 0.7f;
    m_PHYComponent->m_IsActive = true;
    m_PHYComponent->m_NudgesAtApex = true;
}

int Player::GetTypeID() const
{
    return TypeID<Player>;
}

void Player::Update(double* dt)
{
    const double step = dt ? *dt : 0.0;
    if (m_IsDying)
    {
        // Tested before the timer advances: with the timer at 0 and a step of 0.016 the flag is
        // true in this update and false in the next. A null dt counts as 0 and leaves the timer
        // where it was.
        m_IsJustDying = m_DeathTimer < 1.1920929e-7f;
        if (m_DeathTimer < m_DeathDuration)
            m_DeathTimer += static_cast<float>(step);
    }
    if (!m_IsAlive)
        return;
    RefitBodyVolumes(this);
    TransferTick(static_cast<float>(step));
}

void Player::LoadClassFromXML(tinyxml2::XMLElement* element)
{
    GameObjInst::LoadFromXML(element);
    m_ActiveAbilities = static_cast<uint32_t>(Layout::ReadInt(element, "ActiveAbilities"));
    // Taken after the base load, so start position and saved abilities record the state as loaded.
    m_StartPos = m_PHYComponent->m_Position;
    m_SavedAbilities = m_ActiveAbilities;
}

void Player::SaveToXML(tinyxml2::XMLElement* element) const
{
    GameObjInst::SaveToXML(element);
    Layout::WriteUnsigned(element, "ActiveAbilities", m_ActiveAbilities);
}

void Player::ApplyInitData(const GameObjInitData& data)
{
    GameObjInst::ApplyInitData(data);
    // Abilities are cleared before the icon update, which therefore runs with none active.
    m_ActiveAbilities = 0;
    UpdateAbilityIcon();
    // The particle manager frees every system with the level, so each level takes a new one, made when its first
    // transfer needs it.
    m_Particles = nullptr;
}

} // namespace ZENDAR
