// The AI characters' scripts as queues of small timed actions, and the runner that plays the front action of a
// queue each frame. They sit with the AI that owns the queue; the script files that fill it belong to the game
// flow (flow/ScriptFiles.h).
#pragma once

#include <deque>

namespace ZENDAR
{
class AI;

namespace AI_Script
{
// One queued script action. Its first update starts it; it reports when it is done and is then ended and deleted
// by the runner.
class IAction
{
public:
    virtual ~IAction() = default;
    virtual void Start(AI* ai, float dt) = 0;
    // True when the action has finished.
    virtual bool Update(AI* ai, float dt) = 0;
    virtual void End(AI* ai, float dt) = 0;
};
} // namespace AI_Script

class ScriptRunner
{
public:
    // Plays the front action for one frame, ending and deleting it once it reports done. Once the queue has run
    // empty the AI's front script name is dropped. True when no action is left.
    static bool Update(std::deque<AI_Script::IAction*>& queue, float dt, AI* ai);
};
} // namespace ZENDAR
