// The small flying companion of the player. A three-state machine drives it: it flies to its target, idles near
// the player while spinning, or idles at an object it was sent to until the player leaves, then flies back. Its
// target is the player unless something sends it elsewhere.
#pragma once

#include "world/GameObjInst.h"
#include "world/StateMachine.h"

namespace ZENDAR
{

class Companion : public GameObjInst
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;

    // Speeds it starts with. Nothing in a layout sets them, so these are what every level flies with unless the
    // editor changes them: a little faster than the player walks, so it always catches up.
    static constexpr float kDefaultFlySpeed = 4.0f;    // units per second, and the keep-near gain per second
    static constexpr float kDefaultRotateSpeed = 90.0f; // degrees per second
    static constexpr float kDefaultScanRange = 5.0f;   // the player's reach: farther than this, it flies back

    static Companion& Instance();

    void Update(double* dt) override;
    const std::string& GetClassName() const override { return kClassName; }
    // The common attributes, then the states restart: flying to the player.
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;
    // "PlayerIdle", "FlyToObj" and "ObjIdle"; the target becomes the player and "FlyToObj" current.
    virtual void InitStates();

    // The keep-near move: while farther than the arrival distance from the target, close in with a velocity
    // proportional to the distance left.
    void MoveTowardsTarget(float t);

    // The state functions.
    static void PlayerIdle(GameObjInst* owner, double* dt);
    static void FlyToObj(GameObjInst* owner, double* dt);
    static void ObjIdle(GameObjInst* owner, double* dt);
    static void ObjIdleExit(GameObjInst* owner);

    float m_scanRange = kDefaultScanRange;
    float m_orbitRange = 1.0f; // added to half the target's scale length: the arrival and keep-away distance
    float m_flySpeed = kDefaultFlySpeed;
    float m_rotateSpeed = kDefaultRotateSpeed;
    GameObjInst* m_target = nullptr;
    StateMachine m_stateMachine;

private:
    Companion();
    // The target, or the player when none is set or the object it named is gone.
    GameObjInst& Target();
    // Half the target's scale length plus the orbit range.
    float ArrivalDistance();
    void Spin(float t);
};

} // namespace ZENDAR
