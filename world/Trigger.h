// An invisible box placed in a level like any other object. It tests its conditions while the level runs and,
// once they all hold and its delay has passed, runs its outcomes. The box is the world's (physics posts collisions
// to it, the layout places it); what it tests and does comes from the game flow through world/TriggerParts.h.
//
// Its logic has three states: waiting (active, not fired: it tests its conditions), armed (fired: it counts its
// delay, then runs every outcome) and spent (inactive: a trigger that does not loop fires once per level load).
#pragma once

#include "world/PlacedClass.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ZENDAR
{

class ICondition;
class IOutcome;
class ParticleSystem;
class Trigger;

// Every trigger loaded from a layout, under the name it was loaded with. It does not own them: the object manager
// ends and destroys a level's objects, and a trigger's destructor takes it out of this map.
extern std::unordered_map<std::string, Trigger*> TriggerNameMap;

class Trigger : public PlacedClass<Trigger, TriggerNameMap>
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;


    Trigger();
    ~Trigger() override;

    // In editor mode only the box follows the object (so that it can be picked and dragged); otherwise one step
    // of the logic: count an armed delay down and fire, or test the conditions and arm.
    void Update(double* dt) override;
    // The common attributes, then the registry entry under the loaded name.
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;
    // Deletes the conditions and outcomes, then the common kill. Killing twice deletes nothing twice.
    void Kill() override;

    void DeleteConditions();
    void DeleteOutcomes();
    // Takes ownership.
    void AddOutcome(IOutcome* outcome);
    // A new particle system of the named effect at the trigger, emitting at once. The particle manager owns it.
    void AttachParticle(const std::string& effectName);
    // Inactive, or without conditions: false. Otherwise the conditions in order, stopping at the first false one;
    // when all hold, the trigger stays active only if keepActive says so.
    bool AllConditionsTrue(bool keepActive);

    std::vector<ICondition*> m_Conditions; // owned
    std::vector<IOutcome*> m_Outcomes;     // owned
    std::string m_TriggerName;
    bool m_IsActive = true;
    bool m_IsLooping = false;
    std::string m_OutcomeFileName;
    std::string m_ConditionFileName;
    float m_Delay = 0.0f;
    float m_Elapsed = 0.0f;
    ParticleSystem* m_Particle = nullptr; // owned by the particle manager
    bool m_IsFired = false;               // armed: the delay is being counted
};

} // namespace ZENDAR
