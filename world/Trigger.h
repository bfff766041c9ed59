// An invisible box placed in a level like any other object. It tests its conditions while the level runs and,
// once they all hold and its delay has passed, runs its outcomes. The box is the world's (physics posts collisions
// to it, the layout places it); what it tests and does comes from the game flow through world/TriggerParts.h.
#pragma once

#include "world/GameObjInst.h"

#include <string>
#include <unordered_map>

namespace ZENDAR
{

class Trigger;

// Every trigger loaded from a layout, under the name it was loaded with. A trigger replaced under its name by a
// later load is deleted.
extern std::unordered_map<std::string, Trigger*> TriggerNameMap;

class Trigger : public GameObjInst
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;

    static GameObjInst* Create();

    Trigger();
    ~Trigger() override;

    void Update(double* dt) override;
    const std::string& GetClassName() const override { return kClassName; }
    int GetTypeID() const override;
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;

    std::string m_TriggerName;
    bool m_IsActive = true;
    bool m_IsLooping = false;
    std::string m_OutcomeFileName;
    std::string m_ConditionFileName;
    float m_Delay = 0.0f;
    float m_Elapsed = 0.0f;
    bool m_IsFired = false;
};

} // namespace ZENDAR
