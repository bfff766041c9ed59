// The level's fixed-step physics: the clock that turns frame time into 1/60 s steps, and the step itself, which
// integrates every moving body, runs the swept collision passes, resolves each body's earliest hit, moves the
// bodies (movers carry the player), posts "OnCollision" and tells the player whether it stands on something.
//
// The level state points the manager at its copies of the level's object maps; the player and the companion are
// reached through their single instances.
#pragma once

#include "world/GameObjMgr.h"

#include <cstdint>

namespace ZENDAR
{

class GameObjInst;
class IListener;

// Set by the player's contact response when it meets an upward face during a step; read at the step's end.
extern bool PlayerGroundedThisStep;

class PhysicsMgr
{
public:
    // The single-precision 1/60, and that same value widened, which the clock compares against.
    static constexpr float kStepLength = 1.0f / 60.0f;
    static constexpr double kStep = static_cast<double>(kStepLength);
    // A slow frame runs up to this many steps, so the game keeps real time down to 20 frames a second, where the
    // timers that count frame time (trigger delays, fades, dialog) keep it too.
    static constexpr int kMaxStepsPerFrame = 3;
    // Time a slower frame still falls behind piles up here, and only this much of it is kept: after a slow
    // stretch the game catches up a few steps instead of fast-forwarding through seconds of backlog.
    static constexpr double kMaxBacklog = 3.0 * kStep;
    // A live player this far below the lowest point of every environment has fallen out of the level.
    static constexpr float kFallOutDepth = 10.0f;

    static PhysicsMgr& Instance();

    // Once a frame while the level runs: the clock from the frame timer, then as many steps as the backlog holds,
    // at most kMaxStepsPerFrame.
    void Update();
    // The same with the clock reading given; the number of steps that ran.
    int Update(double now);
    void Step();

    // The two "OnCollision" notifications of a pair: to a (source b), to b (source a), and the first again to the
    // listener when there is one.
    void PostCollision(GameObjInst* a, GameObjInst* b, int typeA, int typeB);
    void PostCollision(GameObjInst* a, GameObjInst* b);

    // Pausing (and freeing a level): the time since the clock's last reading joins the backlog now. The reading
    // itself stays where it was.
    void AddTimeSinceLastUpdate(double now) { m_Accumulator += now - m_LastTime; }
    // Resuming: the clock reads `now`, so the paused time never reaches the backlog.
    void SkipTimeTo(double now) { m_LastTime = now; }

    // The lowest point of the level's environment boxes; false when the level has none.
    bool LowestEnvironmentPoint(float& lowest) const;

    GameObjMgr::ObjectMap<Interactable>* m_Interactables = nullptr;
    GameObjMgr::ObjectMap<Prop>* m_Props = nullptr;
    GameObjMgr::ObjectMap<Environment>* m_Environments = nullptr;
    GameObjMgr::ObjectMap<Trigger>* m_Triggers = nullptr;
    float m_StepLength = kStepLength;
    double m_Accumulator = 0.0; // real time not yet simulated, seconds
    int32_t m_StepCount = 0;    // steps run since creation; movers act once per change
    double m_LastTime = 0.0;    // clock reading at the last update
    IListener* m_Listener = nullptr;
    // Raised at the end of a step in which the live player has fallen out of the level; the level state then
    // runs the player's death. Each step decides it anew.
    bool m_DeathFlag = false;

private:
    PhysicsMgr() = default;
    PhysicsMgr(const PhysicsMgr&) = delete;
    PhysicsMgr& operator=(const PhysicsMgr&) = delete;

    // What a frame does for the step it runs, done again before each further step of a slow frame.
    void PrepareFurtherStep();
    void IntegrateBodies();
    void CollideBodies();
    void ResolveHits();
    void PostTriggerCollisions();
    void DecideDeath();
};

} // namespace ZENDAR
