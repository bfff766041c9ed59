// The base of the scripted characters of a level: it moves with a velocity or along a curve and plays the
// script actions queued for it.
#pragma once

#include "world/GameObjInst.h"

#include <string>
#include <unordered_map>

namespace ZENDAR
{

class AI;

// Unique name to AI, filled by loading; keeps generated names unique. It does not own the characters.
extern std::unordered_map<std::string, AI*> AIRegistry;

class AI : public GameObjInst
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;

    static GameObjInst* Create();

    AI();
    ~AI() override;

    void Update(double* dt) override;
    const std::string& GetClassName() const override { return kClassName; }
    int GetTypeID() const override;
    // The common attributes, then "MinMoveSpeed" and "MaxMoveSpeed" (written, but not read back: a load
    // restores the class's speeds).
    void SaveToXML(tinyxml2::XMLElement* element) const override;
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;
    void Init() override;
    virtual void InitStates();

    glm::vec3 m_Velocity{0.0f};
    float m_MaxMovementSpeed = 2.0f;
    float m_MinMovementSpeed = 1.0f;
};

} // namespace ZENDAR
