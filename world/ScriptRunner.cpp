#include "world/ScriptRunner.h"

#include "engine/Curves.h"
#include "engine/DataSite.h"
#include "world/AI.h"
#include "world/PHYComponent.h"
#include "world/WorldHooks.h"

#include <algorithm>
#include <cmath>

namespace ZENDAR
{
namespace AI_Script
{
namespace
{
HoverEntry* HoverEntryOf(AI* ai)
{
    for (HoverEntry& entry : GetHoverList())
        if (entry.hovering == ai)
            return &entry;
    return nullptr;
}

// x and z from the path; y too when the action drives the height, else the height the bobbing gives.
void PlaceOnPath(AI* ai, const glm::vec3& p, bool heightFromPath)
{
    PHYComponent& body = *ai->m_PHYComponent;
    body.SetPosition(glm::vec3(p.x, heightFromPath ? p.y : body.m_Position.y, p.z));
}

// A duration that is no finite positive number (a speed of 0 gives infinity, a move of no length at speed 0 gives
// NaN) would hold the guide on its first point for the rest of the level: such a move takes no time instead.
float UsableDuration(float seconds)
{
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}
} // namespace

void IAction::Start(AI* ai, float)
{
    if (m_HeightFromPath)
        if (HoverEntry* entry = HoverEntryOf(ai))
            entry->active = false;
    ai->m_Velocity = glm::vec3(0.0f);
    m_Started = true;
}

void IAction::End(AI* ai, float)
{
    if (!m_HeightFromPath)
        return;
    if (HoverEntry* entry = HoverEntryOf(ai))
    {
        entry->active = true;
        entry->angle = 0.0f;
        entry->baseHeight = ai->m_PHYComponent->m_Position.y;
    }
}

void IAction::UpdateDialog(float dt)
{
    if (m_DialogKey.empty())
        return;
    if (m_DialogDelay > 0.0f)
    {
        m_DialogDelay -= dt;
        return;
    }
    if (g_WorldHooks.playDialog)
    {
        const ScopedDataSite site(m_DialogOrigin);
        g_WorldHooks.playDialog(m_DialogKey);
    }
    m_DialogKey.clear();
}

bool PathMove::Update(AI* ai, float dt)
{
    if (!m_Started)
    {
        Start(ai, dt);
        return false;
    }
    UpdateDialog(dt);
    m_Elapsed += dt;
    if (m_Duration <= m_Elapsed)
    {
        PlaceOnPath(ai, EndPoint(), m_HeightFromPath);
        return true;
    }
    PlaceOnPath(ai, PointAt(m_Elapsed / m_Duration), m_HeightFromPath);
    return false;
}

Move::Move(const glm::vec3& from, const glm::vec3& to, float seconds)
    : PathMove(seconds), m_From(from), m_To(to), m_Delta(to - from)
{
}

MoveSpline::MoveSpline(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                       float seconds)
    : PathMove(seconds), m_P0(p0), m_P1(p1), m_P2(p2), m_P3(p3), m_StartTangent(p1 - p0), m_EndTangent(p3 - p2)
{
}

glm::vec3 MoveSpline::PointAt(float u) const
{
    return HermiteBezier(m_P0, m_P3, m_StartTangent, m_EndTangent, std::min(u, 1.0f));
}

void Idle::Start(AI* ai, float dt)
{
    IAction::Start(ai, dt);
    if (m_Remaining < m_DialogDelay)
        m_DialogDelay = m_Remaining;
}

bool Idle::Update(AI* ai, float dt)
{
    if (!m_Started)
    {
        Start(ai, dt);
        return false;
    }
    UpdateDialog(dt);
    m_Remaining -= dt;
    const bool done = m_Remaining <= 0.0f;
    // A delay cut to the pause runs out in the pause's last update, one update before the line would play: it
    // plays now, or it would be lost with the pause.
    if (done && !m_DialogKey.empty() && m_DialogDelay <= 0.0f)
        UpdateDialog(0.0f);
    return done;
}
} // namespace AI_Script

AI_Script::IAction* ScriptRunner::Add(std::unique_ptr<AI_Script::IAction> action)
{
    m_Actions.push_back(std::move(action));
    return m_Actions.back().get();
}

AI_Script::Move* ScriptRunner::AddMoveSpeed(const glm::vec3& from, const glm::vec3& to, float speed)
{
    return AddMoveTime(from, to, (1.0f / speed) * glm::length(to - from));
}

AI_Script::Move* ScriptRunner::AddMoveTime(const glm::vec3& from, const glm::vec3& to, float seconds)
{
    return static_cast<AI_Script::Move*>(
        Add(std::make_unique<AI_Script::Move>(from, to, AI_Script::UsableDuration(seconds))));
}

AI_Script::MoveSpline* ScriptRunner::AddMoveSplineSpeed(const glm::vec3& p0, const glm::vec3& p1,
                                                        const glm::vec3& p2, const glm::vec3& p3, float speed)
{
    const float polygon = glm::length(p1 - p0) + glm::length(p2 - p1) + glm::length(p3 - p2);
    return AddMoveSplineTime(p0, p1, p2, p3, polygon * (1.0f / speed));
}

AI_Script::MoveSpline* ScriptRunner::AddMoveSplineTime(const glm::vec3& p0, const glm::vec3& p1,
                                                       const glm::vec3& p2, const glm::vec3& p3, float seconds)
{
    return static_cast<AI_Script::MoveSpline*>(
        Add(std::make_unique<AI_Script::MoveSpline>(p0, p1, p2, p3, AI_Script::UsableDuration(seconds))));
}

AI_Script::Idle* ScriptRunner::AddIdle(float seconds)
{
    return static_cast<AI_Script::Idle*>(Add(std::make_unique<AI_Script::Idle>(seconds)));
}

bool ScriptRunner::Update(float dt, AI* ai)
{
    if (!m_Actions.empty())
    {
        AI_Script::IAction& front = *m_Actions.front();
        if (front.Update(ai, dt))
        {
            front.End(ai, dt);
            m_Actions.pop_front();
        }
    }
    if (m_Actions.empty() && !ai->m_ScriptQueue.empty())
        ai->PopScriptName();
    return m_Actions.empty();
}

void ScriptRunner::SetAllHeightFromPath()
{
    for (auto& action : m_Actions)
        action->m_HeightFromPath = true;
}

void AI::BuildSpiralScript()
{
    ClearActions();
    const glm::vec3 at = m_PHYComponent->m_Position;
    struct Step
    {
        glm::vec3 p0, p1, p2, p3;
        float seconds; // an Idle when the points are all zero
        bool idle;
    };
    // A rising spiral of narrowing turns about the starting point, a breath at the top, and the drop back.
    const Step steps[] = {
        {{0, 0, 0}, {0, 0.1f, 1}, {0.95f, 0.2f, 0}, {0, 0.3f, -0.9f}, 3.0f, false},
        {{0, 0.3f, -0.9f}, {-0.85f, 0.4f, 0}, {0, 0.5f, 0.8f}, {0.75f, 0.6f, 0}, 3.0f, false},
        {{0.75f, 0.6f, 0}, {0, 0.7f, -0.7f}, {-0.65f, 0.8f, 0}, {0, 0.9f, 0.6f}, 3.0f, false},
        {{0, 0.9f, 0.6f}, {0.55f, 1.0f, 0}, {0, 1.1f, -0.5f}, {-0.45f, 1.2f, 0}, 2.0f, false},
        {{-0.45f, 1.2f, 0}, {0, 1.3f, 0.4f}, {0.35f, 1.4f, 0}, {0, 1.5f, -0.3f}, 1.0f, false},
        {{}, {}, {}, {}, 0.1f, true},
        {{0, 1.5f, -0.3f}, {-0.2f, 1.5f, 0}, {0, 0.7f, 0.1f}, {0, 0, 0}, 1.0f, false},
        {{}, {}, {}, {}, 0.1f, true},
    };
    for (const Step& step : steps)
    {
        if (step.idle)
            m_ActionQueue.AddIdle(step.seconds);
        else
            m_ActionQueue.AddMoveSplineTime(at + step.p0, at + step.p1, at + step.p2, at + step.p3, step.seconds);
    }
    m_ActionQueue.SetAllHeightFromPath();
}
} // namespace ZENDAR
