// The level object that holds abilities: the player takes its selected ability, gives it a held one and cycles
// the selection; the abilities change how it behaves.
#pragma once

#include "world/AbilityData.h"
#include "world/PlacedClass.h"
#include "world/StateMachine.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ZENDAR
{

class Interactable;
class ParticleSystem;

// Every constructed Interactable, in construction order; the physics step walks it.
extern std::vector<Interactable*> InteractableList;
// Unique name to Interactable, filled by loading; keeps generated names unique. It does not own the objects.
extern std::unordered_map<std::string, Interactable*> InteractableRegistry;

// The level object that holds abilities. Every frame its abilities change it: Dilate grows it to its maximum scale
// and lets it pulse there (and shrinks it back once the ability leaves), Ethereal makes it passable and
// translucent, Motion runs it along its waypoints with a rest at each and shows an aura. Radiance and Anti-Gravity
// are only held and passed on. It never falls.
class Interactable : public PlacedClass<Interactable, InteractableRegistry>
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;
    // The particle effect of the Motion aura.
    static const char* const kMotionAuraEffect;

    static GameObjInst* Create();

    Interactable();
    ~Interactable() override;

    void Update(double* dt) override;
    // Before a further physics step of a slow frame: the box where the body now is and the motion's look at its
    // leg, with no time passing (the frame's update keeps the pulse, the leg's time-out and the wait).
    void UpdateBetweenSteps();
    // The whole class load, so that a copy carries the ability settings too.
    void LoadFromXML(tinyxml2::XMLElement* element) override;
    void SaveToXML(tinyxml2::XMLElement* element) const override;
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;
    void Init() override;
    // Drops the aura as well as the object's part in the level.
    void Kill() override;
    // The motion states "patrol", "wait" and "none".
    virtual void InitStates();

    // The only ways the player and the editor change the abilities. The argument is one ability bit; other values
    // are held like any other and show as no ability.
    void AddAbility(const unsigned& ability);
    void RemoveAbility(const unsigned& ability);
    // Moves the selection to the next lower held ability, wrapping from 1 to 16; true when it changed.
    bool CycleAbility();
    int CountAbilities() const;
    // The selection, first cleared when nothing is held.
    unsigned& GetCurrentAbility();
    // The texture that shows the selected ability.
    void SetAbilityTexture();

    AbilityData m_AbilityData;
    int32_t m_LastPhysicsStep = -1; // the physics step in which the patrol last pushed the body
    StateMachine m_StateMachine;
    uint32_t m_ActiveAbilities = 0;
    uint32_t m_CurrentAbility = 0;
    ParticleSystem* m_MotionParticles = nullptr; // the Motion aura; the particle manager owns it
    float m_PulseTime = 0.0f;                   // phase of the pulse at full size, in [0, 1)
    bool m_IsFullSize = false;

private:
    // What Init and a layout load both end with: the states, the look and the collision that the ability bits give.
    void ApplyAbilityState();
    void CreateMotionParticles();
    // One frame of Dilate: growing, pulsing at full size, or shrinking back without the ability.
    void UpdateDilate(float dt);
    // While the scale changes the box is fitted to the transformed model, so it hugs the object as it grows.
    void RefitOBB();
};

} // namespace ZENDAR
