// The companion that flies between the player and the objects it is sent to.
#pragma once

#include "world/GameObjInst.h"

namespace ZENDAR
{

class Companion : public GameObjInst
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;

    static Companion& Instance();

    void Update(double* dt) override;
    const std::string& GetClassName() const override { return kClassName; }
    // The common attributes, then the states restart.
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;
    virtual void InitStates();

    float m_scanRange = 0.0f;
    float m_orbitRange = 0.0f;
    float m_flySpeed = 0.0f;
    float m_rotateSpeed = 0.0f;

private:
    Companion();
};

} // namespace ZENDAR
