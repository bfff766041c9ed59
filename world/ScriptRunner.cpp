#include "world/ScriptRunner.h"

#include "world/AI.h"

namespace ZENDAR
{
bool ScriptRunner::Update(std::deque<AI_Script::IAction*>& queue, float dt, AI* ai)
{
    if (!queue.empty())
    {
        AI_Script::IAction* front = queue.front();
        if (front->Update(ai, dt))
        {
            front->End(ai, dt);
            queue.pop_front();
            delete front;
        }
    }
    if (queue.empty() && !ai->m_ScriptQueue.empty())
        ai->PopScriptName();
    return queue.empty();
}

// The idle flight is made of the script actions; until they are built the queue simply stays empty, which the
// guide takes as a flight that has played out.
void AI::BuildSpiralScript()
{
    ClearActions();
}
} // namespace ZENDAR
