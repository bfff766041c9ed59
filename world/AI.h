// The base of the scripted characters of a level. It runs a small state machine of plain functions with tested
// transitions, moves either with a velocity or along a cubic curve, and plays the script actions queued for it.
// The only subclass is the guide, Baka, which supplies the states; a plain AI only hovers, follows curves and plays
// what its scripts give it.
//
// The same source owns the hover list, which makes characters bob about a base height that follows another
// object (the guide bobs beside the player).
#pragma once

#include "world/PlacedClass.h"
#include "world/ScriptRunner.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZENDAR
{

class AI;

// A state function reads the AI's phase (0 enter, 1 update, 2 exit) and does that part of its work.
using AIStateFn = void (*)(AI* ai);
using AIPredicate = bool (*)(AI* ai);

// Holds when any predicate of anyOf holds or, failing that, when allOf is not empty and all of it holds.
struct AITransition
{
    std::vector<AIPredicate> anyOf;
    std::vector<AIPredicate> allOf;
};

// Per source state, its transitions in the order they are tested.
using AITransitionTable = std::map<AIStateFn, std::vector<std::pair<AIStateFn, AITransition>>>;

// One bobbing object: it rises and falls by amplitude about baseHeight, and the base follows the reference's height.
struct HoverEntry
{
    float amplitude = 0.0f;
    float baseHeight = 0.0f;
    float speed = 0.0f;
    float angle = 0.0f; // radians
    GameObjInst* hovering = nullptr;
    GameObjInst* reference = nullptr;
    bool active = true;
};

// Unique name to AI, filled by loading; keeps generated names unique. It does not own the characters.
extern std::unordered_map<std::string, AI*> AIRegistry;

// The process-wide hover list.
std::vector<HoverEntry>& GetHoverList();
// Nothing when either object is none, both are the same, or the hovering object has an entry already.
void AddHover(std::vector<HoverEntry>& list, GameObjInst* hovering, GameObjInst* reference, float amplitude,
              float speed);
// Drops every entry that names the object, so no entry outlives an object it points at.
void RemoveHovers(std::vector<HoverEntry>& list, const GameObjInst* object);
void UpdateHovers(std::vector<HoverEntry>& list, float dt);

class AI : public PlacedClass<AI, AIRegistry>
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;


    AI();
    ~AI() override;

    void Update(double* dt) override;
    // The common attributes, then "MinMoveSpeed" and "MaxMoveSpeed" (written, but not read back: a load
    // restores the class's speeds).
    void SaveToXML(tinyxml2::XMLElement* element) const override;
    // The common attributes, then a fresh run-time state: alive, no states or transitions, speeds 1 and 2.
    void LoadClassFromXML(tinyxml2::XMLElement* element) override;
    void Init() override;
    virtual void InitStates();

    // The state machine one phase on: enter to update, update to exit, and from exit into m_NextState (the left
    // state goes to the front of the history, whose length stays).
    void AdvancePhase();
    // The step of the state functions: 0 while the editor is on or the game is paused, else the level frame time.
    static float GetTimeStep();

    void QueueScript(const std::string& name);
    // The front name of the script queue, which must not be empty.
    std::string GetFrontScriptName() const;
    void PopScriptName();
    // Deletes every queued action without ending it.
    void ClearActions();
    // The guide's idle flight: a rising spiral of curve moves about the current position (built by the scripts).
    void BuildSpiralScript();

    // A curve from the current position through the three points, taking its control polygon's length over
    // m_MinMovementSpeed, or the given seconds.
    void SetPathBySpeed(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3);
    void SetPathByTime(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float seconds);
    // Which objects of the level's environments, interactables and props touch the AI now.
    void QueryCollisions();

    // Adds the transition from -> to with these predicates; a predicate or transition present already is kept
    // once, so building a table twice builds the same table.
    void AddTransition(AIStateFn from, AIStateFn to, std::vector<AIPredicate> anyOf,
                       std::vector<AIPredicate> allOf = {});
    // The name written to standard output when the AI enters the state (the guide names its states); null for none.
    static void NameState(AIStateFn state, const char* name);
    static const char* StateName(AIStateFn state);

    ScriptRunner m_ActionQueue;
    std::deque<std::string> m_ScriptQueue;
    int32_t m_Phase = 0;
    AIStateFn m_CurrentState = nullptr;
    AIStateFn m_NextState = nullptr;
    AIStateFn m_LoggedState = nullptr; // the state last named in the log
    std::deque<AIStateFn> m_StateHistory; // most recent first
    std::vector<AIStateFn> m_AlwaysFunctions;
    AITransitionTable m_Transitions;
    glm::vec3 m_Velocity{0.0f};
    bool m_IsTouching = false;
    bool m_FreeMove = false;
    bool m_CheckCollisions = false;
    std::vector<GameObjInst*> m_Touching1; // environments
    std::vector<GameObjInst*> m_Touching2; // interactables
    std::vector<GameObjInst*> m_Touching3; // props
    float m_PathDuration = 0.0f; // 0: no curve
    float m_PathTime = 0.0f;
    glm::vec3 m_PathStart{0.0f};
    glm::vec3 m_PathControl1{0.0f};
    glm::vec3 m_PathControl2{0.0f};
    glm::vec3 m_PathEnd{0.0f};
    glm::vec3 m_PathStartTangent{0.0f};
    glm::vec3 m_PathEndTangent{0.0f};
    float m_MaxMovementSpeed = 2.0f;
    float m_MinMovementSpeed = 1.0f;

private:
    void Move(float t);
    void Park();
    void TestTransitions();
};

} // namespace ZENDAR
