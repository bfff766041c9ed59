#include "world/Player.h"

#include "reflection/TypeID.h"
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

Player::Player()
{
    m_ClassName = kClassName;
}

void Player::Update(double*)
{
    UpdateTransform();
}

int Player::GetTypeID() const
{
    return TypeID<Player>;
}

void Player::LoadClassFromXML(tinyxml2::XMLElement* element)
{
    GameObjInst::LoadFromXML(element);
    m_ActiveAbilities = static_cast<uint32_t>(Layout::ReadInt(element, "ActiveAbilities"));
    m_StartPosition = m_PHYComponent->m_Position;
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
    m_ActiveAbilities = 0;
}

void Player::OnNotify(INotification*) {}

} // namespace ZENDAR
