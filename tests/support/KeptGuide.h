// The guide lives for the whole program, and every layout that places it rewrites its tuning and run-time state (a
// layout load gives it speeds 1 and 2, no state, no collision checks). A test that loads layouts keeps what the
// guide held before and puts it back when it ends, so the tests after it in the same process meet the guide as they
// would in a process of their own. Its particle system is the particle manager's and is not kept.
#pragma once

#include "world/Baka.h"
#include "world/PHYComponent.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

namespace fixture
{
class KeptGuide
{
public:
    KeptGuide() : m_Guide(ZENDAR::Baka::Instance()) { Transfer(m_Guide, m_Kept); }
    ~KeptGuide() { Transfer(m_Kept, m_Guide); }
    KeptGuide(const KeptGuide&) = delete;
    KeptGuide& operator=(const KeptGuide&) = delete;

private:
    struct State
    {
        std::string name;
        bool alive = false, hasGravity = false, freeMove = false, checkCollisions = false, touching = false;
        float alpha = 1.0f, minSpeed = 0.0f, maxSpeed = 0.0f, pathDuration = 0.0f, pathTime = 0.0f;
        glm::vec3 scale{1.0f}, rotation{0.0f}, position{0.0f}, bodyVelocity{0.0f}, velocity{0.0f};
        glm::vec3 path[6] = {};
        std::deque<std::string> scripts;
        int32_t phase = 0;
        ZENDAR::AIStateFn current = nullptr, next = nullptr, logged = nullptr;
        std::deque<ZENDAR::AIStateFn> history;
        ZENDAR::AITransitionTable transitions;
        std::vector<ZENDAR::GameObjInst*> touching1, touching2, touching3;
    };

    // The same fields both ways: from the guide into the keeper, and back.
    static void Transfer(const ZENDAR::Baka& g, State& s)
    {
        s.name = g.m_GoInstID;
        s.alive = g.m_IsAlive;
        s.alpha = g.m_Alpha;
        s.scale = g.m_ScaleVec;
        s.rotation = g.m_RotVec;
        s.hasGravity = g.m_PHYComponent->m_HasGravity;
        s.position = g.m_PHYComponent->m_Position;
        s.bodyVelocity = g.m_PHYComponent->m_Velocity;
        s.freeMove = g.m_FreeMove;
        s.checkCollisions = g.m_CheckCollisions;
        s.touching = g.m_IsTouching;
        s.minSpeed = g.m_MinMovementSpeed;
        s.maxSpeed = g.m_MaxMovementSpeed;
        s.pathDuration = g.m_PathDuration;
        s.pathTime = g.m_PathTime;
        s.velocity = g.m_Velocity;
        const glm::vec3 path[6] = {g.m_PathStart, g.m_PathControl1, g.m_PathControl2,
                                   g.m_PathEnd,   g.m_PathStartTangent, g.m_PathEndTangent};
        std::copy(std::begin(path), std::end(path), std::begin(s.path));
        s.scripts = g.m_ScriptQueue;
        s.phase = g.m_Phase;
        s.current = g.m_CurrentState;
        s.next = g.m_NextState;
        s.logged = g.m_LoggedState;
        s.history = g.m_StateHistory;
        s.transitions = g.m_Transitions;
        s.touching1 = g.m_Touching1;
        s.touching2 = g.m_Touching2;
        s.touching3 = g.m_Touching3;
    }
    static void Transfer(const State& s, ZENDAR::Baka& g)
    {
        g.m_GoInstID = s.name;
        g.m_IsAlive = s.alive;
        g.m_Alpha = s.alpha;
        g.m_ScaleVec = s.scale;
        g.m_RotVec = s.rotation;
        g.m_PHYComponent->m_HasGravity = s.hasGravity;
        g.m_PHYComponent->m_Position = s.position;
        g.m_PHYComponent->m_Velocity = s.bodyVelocity;
        g.m_FreeMove = s.freeMove;
        g.m_CheckCollisions = s.checkCollisions;
        g.m_IsTouching = s.touching;
        g.m_MinMovementSpeed = s.minSpeed;
        g.m_MaxMovementSpeed = s.maxSpeed;
        g.m_PathDuration = s.pathDuration;
        g.m_PathTime = s.pathTime;
        g.m_Velocity = s.velocity;
        g.m_PathStart = s.path[0];
        g.m_PathControl1 = s.path[1];
        g.m_PathControl2 = s.path[2];
        g.m_PathEnd = s.path[3];
        g.m_PathStartTangent = s.path[4];
        g.m_PathEndTangent = s.path[5];
        g.m_ScriptQueue = s.scripts;
        g.m_Phase = s.phase;
        g.m_CurrentState = s.current;
        g.m_NextState = s.next;
        g.m_LoggedState = s.logged;
        g.m_StateHistory = s.history;
        g.m_Transitions = s.transitions;
        g.m_Touching1 = s.touching1;
        g.m_Touching2 = s.touching2;
        g.m_Touching3 = s.touching3;
    }

    ZENDAR::Baka& m_Guide;
    State m_Kept;
};
} // namespace fixture
