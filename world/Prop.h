// A piece of scenery that trigger outcomes can move: it waits a given time, travels in a straight line to a target
// point at a given speed and stops there, carrying the player along while the player stands on it. Its motion is
// the state machine's "Moving" and "NotMoving".
#pragma once

#include "world/PlacedClass.h"
#include "world/StateMachine.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ZENDAR
{

class Prop;

// Every live prop, in construction order; the physics step resolves and moves them in this order.
extern std::vector<Prop*> MovingPropList;
// Unique name to Prop, filled by loading; keeps generated names unique. It does not own the props.
extern std::unordered_map<std::string, Prop*> PropRegistry;

// Its counter starts one higher than the other classes': the first generated name is "Prop1".
class Prop : public PlacedClass<Prop, PropRegistry, 0>
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;


    Prop();
    ~Prop() override;

    // The model matrix and volumes, then one frame of the current motion state.
    void Update(double* dt) override;
    // Before a further physics step of a slow frame: the volumes where the body now is and the motion's look at
    // its path, with no time passing (the frame's update keeps the delay).
    void UpdateBetweenSteps();
    // The common attributes, then the registry entry under the loaded name; a prop registered under that name
    // before is no longer moved by the physics step.
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;

    // A move request: wait `delay` seconds, then travel to `target` at `speed` from where the prop stands then.
    // A request during a move starts the wait and the path again.
    void RequestMove(float delay, float speed, const glm::vec3& target);

    float m_MoveTimer = 0.0f;
    float m_MoveDelay = 0.0f;
    float m_MoveSpeed = 0.0f;
    double m_MoveStartTime = 0.0; // run time of the request; kept with the move, not read by it
    glm::vec3 m_MoveTarget{0.0f};
    glm::vec3 m_MoveStart{0.0f};
    int32_t m_LastMoveStep = 0;
    // Editor settings; the motion does not read them.
    bool useNonLinearMotion = true;
    int easingFunctionIndex = 0;
    StateMachine m_StateMachine;
};

} // namespace ZENDAR
