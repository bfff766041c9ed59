// The one player character. It walks, jumps, falls, lands and trades abilities with interactables; it is also
// the input listener that hears the mouse buttons.
#pragma once

#include "world/GameObjInst.h"

#include <cstdint>

namespace ZENDAR
{

class Player : public GameObjInst, public IListener
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;

    static Player& Instance();

    void Update(double* dt) override;
    const std::string& GetClassName() const override { return kClassName; }
    int GetTypeID() const override;
    // The common attributes, then "ActiveAbilities"; the loaded position and abilities become the start ones.
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;
    void SaveToXML(tinyxml2::XMLElement* element) const override;
    void ApplyInitData(const GameObjInitData& data) override;

    using GameObjInst::OnNotify;
    void OnNotify(INotification* notification) override;

    // Walking and jumping as the game controls and the camera's bob call them; the movement itself comes with the
    // player's physics.
    void Move() {}
    void Jump(float) {}
    void PlayFootstep() {}
    // Airborne or landed.
    void SetIsJumping(bool airborne) { m_IsJumping = airborne; }

    uint32_t m_ActiveAbilities = 0;
    uint32_t m_SavedAbilities = 0;
    glm::vec3 m_StartPosition{0.0f};
    bool m_IsJumping = false;
    bool m_IsSlowed = false; // walking backward: 0.8 of the speed
    glm::vec3 m_ForwardInput{0.0f};
    glm::vec3 m_StrafeInput{0.0f};

private:
    Player();
};

} // namespace ZENDAR
