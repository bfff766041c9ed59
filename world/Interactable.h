// The level object that holds abilities: the player takes its selected ability, gives it a held one and cycles
// the selection; the abilities change how it behaves.
#pragma once

#include "world/AbilityData.h"
#include "world/GameObjInst.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ZENDAR
{

class Interactable;

// Every constructed Interactable, in construction order; the physics step walks it.
extern std::vector<Interactable*> InteractableList;
// Unique name to Interactable, filled by loading; keeps generated names unique. It does not own the objects.
extern std::unordered_map<std::string, Interactable*> InteractableRegistry;

class Interactable : public GameObjInst
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;

    static GameObjInst* Create();

    Interactable();
    ~Interactable() override;

    void Update(double* dt) override;
    const std::string& GetClassName() const override { return kClassName; }
    int GetTypeID() const override;
    // The whole class load, so that a copy carries the ability settings too.
    void LoadFromXML(tinyxml2::XMLElement* element) override;
    void SaveToXML(tinyxml2::XMLElement* element) const override;
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;
    void Init() override;
    virtual void InitStates();

    // Moves the selection to the next lower held ability, wrapping from 1 to 16; true when it changed.
    bool CycleAbility();
    int CountAbilities() const;
    // The texture that shows the selected ability.
    void SetAbilityTexture();

    AbilityData m_AbilityData;
    int32_t m_LastPhysicsStep = -1;
    uint32_t m_ActiveAbilities = 0;
    uint32_t m_CurrentAbility = 0;
    float m_PulseTime = 0.0f;
    bool m_IsFullSize = false;

private:
    // What Init and a layout load both end with: the look and the collision that the ability bits give.
    void ApplyAbilityState();
};

} // namespace ZENDAR
