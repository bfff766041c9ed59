/*
 * Drives a game character frame by frame. Update moves it along a timed curve or by its velocity,
 * runs the functions that always apply and then the current state, and lastly tests the
 * transitions out of that state. A state change passes through three phases, 0, 1 and 2, stepped
 * by AdvancePhase; the new state is installed on leaving phase 2. States are plain function
 * pointers, which also key the transition table and the names used for logging. The hover list and
 * the registry are shared by all characters and hold raw pointers, so the destructor takes the
 * character out of both.
 */
#include "world/AI.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Curves.h"
#include "engine/FrameLoop.h"
#include "reflection/TypeID.h"
#include "world/ClassRegistry.h"
#include "world/Environment.h"
#include "world/GFXComponent.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/Intersection.h"
#include "world/LayoutAttributes.h"
#include "world/PHYComponent.h"
#include "world/Prop.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace ZENDAR
{

std::unordered_map<std::string, AI*> AIRegistry;

const std::string AI::kClassName = "AI";

namespace
{

// The history length a load leaves: enough for the guide to go back to the state before a script.
constexpr size_t kHistoryLength = 5;

// Built on first use, so a state can be named during static initialization whatever the order of
// the source files.
std::map<AIStateFn, const char*>& StateNames()
{
    static std::map<AIStateFn, const char*> names;
    return names;
}

template <typename T>
void AppendOnce(std::vector<T>& list, T value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

// Appends to the list without clearing it. Entries need a physics component with a bounding set;
// null entries and the object itself are skipped.
template <typename Map>
void CollectTouching(const Map& map, const GameObjInst& self, std::vector<GameObjInst*>& out)
{
    const BVSet& own = *self.m_PHYComponent->m_BVSet;
    for (const auto& entry : map)
    {
        GameObjInst* other = entry.second;
        if (other == nullptr || other == &self)
            continue;
        const BVSet& set = *other->m_PHYComponent->m_BVSet;
        const float reach = set.m_BS.m_Radius + own.m_BS.m_Radius;
        const glm::vec3 between = own.m_BS.m_Center - set.m_BS.m_Center;
        // The cheap sphere test comes first and spares most box tests between distant objects.
        // Comparing squares avoids a root: radii 1 and 2 with centres 3 apart give 9 >= 9, so
        // touching spheres still go on to the box test.
        if (reach * reach >= glm::dot(between, between) && TestOBBvsOBB(set.m_OBB, own.m_OBB))
            out.push_back(other);
    }
}
} // namespace

// ---- Hover list -------------------------------------------------------------------------------------------------

std::vector<HoverEntry>& GetHoverList()
{
    static std::vector<HoverEntry> list;
    return list;
}

// An object hovers at most once: adding it again keeps the first entry and ignores the new
// amplitude and speed. The base height is the reference's height at the time of the call.
void AddHover(std::vector<HoverEntry>& list, GameObjInst* hovering, GameObjInst* reference, float amplitude,
              float speed)
{
    if (hovering == nullptr || reference == nullptr || hovering == reference)
        return;
    for (const HoverEntry& entry : list)
        if (entry.hovering == hovering)
            return;
    HoverEntry entry;
    entry.amplitude = amplitude;
    entry.baseHeight = reference->m_PHYComponent->m_Position.y;
    entry.speed = speed;
    entry.hovering = hovering;
    entry.reference = reference;
    list.push_back(entry);
}

// Matches both roles, because an object may hover itself or be the reference of another, and
// either pointer would dangle once it is destroyed.
void RemoveHovers(std::vector<HoverEntry>& list, const GameObjInst* object)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [object](const HoverEntry& e) { return e.hovering == object || e.reference == object; }),
               list.end());
}

void UpdateHovers(std::vector<HoverEntry>& list, float dt)
{
    for (HoverEntry& entry : list)
    {
        if (!entry.active || entry.hovering == nullptr)
            continue;
        float d = 0.0f;
        if (entry.reference != nullptr)
        {
            // The gap is measured before the base moves, and the same value decides further down
            // whether to bob. Up to 0.1 the base stays put, so small movements of the reference
            // are ignored.
            d = entry.reference->m_PHYComponent->m_Position.y - entry.baseHeight;
            if (std::fabs(d) > 0.1f)
            {
                // Far from the reference's height the base catches up twenty times faster.
                const float rate = entry.speed * entry.amplitude * dt * (std::fabs(d) > 1.0f ? 20.0f : 1.0f);
                // With speed 2, amplitude 0.5 and a step of 0.1 the base moves 0.1 for a gap of
                // 0.5, but 2 for a gap of 3.
                entry.baseHeight += d > 0.0f ? rate : -rate;
            }
        }
        PHYComponent& body = *entry.hovering->m_PHYComponent;
        glm::vec3 position = body.m_Position;
        if (std::fabs(d) <= 1.0f)
        {
            // The angle is in radians and wraps by a whole turn, so the bob never jumps however long it runs.
            entry.angle = std::fmod(entry.angle + entry.speed * dt, glm::two_pi<float>());
            position.y = entry.baseHeight + entry.amplitude * std::sin(entry.angle);
        }
        else
        {
            // No bob while catching up. The angle is left alone, so the bob later resumes from
            // where it stopped.
            position.y = entry.baseHeight;
        }
        body.SetPosition(position);
    }
}

// ---- AI ---------------------------------------------------------------------------------------------------------

AI::AI()
{
    // An AI that is never loaded starts as a load would leave it.
    m_StateHistory.assign(kHistoryLength, nullptr);
}

AI::~AI()
{
    ClearActions();
    RemoveHovers(GetHoverList(), this);
    EraseRegistryEntry(AIRegistry, m_GoInstID, this);
}

void AI::Update(double* dt)
{
    const float t = static_cast<float>(*dt);
    if (m_IsAlive)
        Move(t);
    else
        Park();

    // Copied before the state functions run, since they may advance the phase themselves. A state
    // that goes from 0 to 1 in this frame has its transitions tested from the next one.
    const int32_t phase = m_Phase;
    for (AIStateFn always : m_AlwaysFunctions)
        always(this);
    if (m_CurrentState != nullptr)
        m_CurrentState(this);
    // A state is logged as it is entered, not every frame it runs: a line a frame would bury what designers read.
    if (m_CurrentState != m_LoggedState)
    {
        // Remembered even when the state has no name, so the name is looked up once for each
        // change.
        m_LoggedState = m_CurrentState;
        if (const char* name = StateName(m_CurrentState))
            std::cout << name << std::endl;
    }
    // Transitions are tested only in a frame that began in the update phase.
    if (phase == 1)
        TestTransitions();
}

void AI::Move(float t)
{
    PHYComponent& body = *m_PHYComponent;
    // A positive duration is what marks a path as active; while it lasts, velocity does not move
    // the character.
    if (m_PathDuration > 0.0f)
    {
        m_PathTime += t;
        // Capped so that the last frame lands on the end point: at 1.9 of 2 seconds, a step of 0.2
        // gives 1.05, which becomes 1.
        const float s = std::min(m_PathTime / m_PathDuration, 1.0f);
        const glm::vec3 p = HermiteBezier(m_PathStart, m_PathEnd, m_PathStartTangent, m_PathEndTangent, s);
        // The path steers only x and z; the height stays with whatever else sets it.
        body.SetPosition(glm::vec3(p.x, body.m_Position.y, p.z));
        if (m_PathTime >= m_PathDuration)
            m_PathDuration = m_PathTime = 0.0f;
    }
    else
    {
        body.SetPosition(body.m_Position + m_Velocity * t);
    }

    UpdateTransform();
    // The margin is added to the present extents, so it stays at 0.02 only while UpdateTransform
    // sets them afresh each frame.
    if (m_GFXComponent->m_Model != nullptr)
        body.m_BVSet->m_OBB.m_HalfExtents += glm::vec3(0.02f);

    if (!m_FreeMove)
    {
        // Must come before the step is taken back, so that the lists show what the attempted step
        // would touch. When the check is off they keep their last contents.
        if (m_CheckCollisions)
            QueryCollisions();
        // A character that may not move freely takes this frame's velocity step back.
        body.SetPosition(body.m_Position - m_Velocity * t);
        // Without free movement a velocity lasts one frame and must be set again; with it, the
        // velocity persists.
        m_Velocity = glm::vec3(0.0f);
    }
}

void AI::Park()
{
    // A hidden character waits just in front of the camera, below the view, so that it appears from there.
    const Camera& camera = Camera::Instance();
    const glm::vec3 view = camera.m_Target - camera.m_Eye;
    const float length = glm::length(view);
    // If eye and target coincide there is no direction to divide by, and the position is kept.
    // With the eye at (0, 2, 0) looking along -z, the character waits at (0, 1, -1.5).
    if (length > 0.0f)
        m_PHYComponent->SetPosition(camera.m_Eye + view / length * 1.5f - glm::vec3(0.0f, 1.0f, 0.0f));
    m_PHYComponent->m_Velocity = glm::vec3(0.0f);
}

// Takes the first transition, in the order they were added, that has one true anyOf predicate or a
// non-empty allOf list that is wholly true.
void AI::TestTransitions()
{
    const auto it = m_Transitions.find(m_CurrentState);
    if (it == m_Transitions.end())
        return;
    for (const auto& [target, transition] : it->second)
    {
        bool holds = false;
        for (AIPredicate p : transition.anyOf)
            if (p(this))
            {
                holds = true;
                break;
            }
        // The check for an empty list matters: the loop would otherwise leave holds true, and a
        // transition without predicates would fire at once.
        if (!holds && !transition.allOf.empty())
        {
            holds = true;
            for (AIPredicate p : transition.allOf)
                if (!p(this))
                {
                    holds = false;
                    break;
                }
        }
        if (holds)
        {
            m_NextState = target;
            AdvancePhase();
            return;
        }
    }
}

void AI::AdvancePhase()
{
    if (m_Phase == 0)
    {
        m_Phase = 1;
    }
    else if (m_Phase == 1)
    {
        m_Phase = 2;
    }
    else
    {
        if (!m_StateHistory.empty())
        {
            // Newest first, and one drops off the end for each one added, so the length set by the
            // load never changes. The outgoing state must be saved before it is overwritten below.
            m_StateHistory.push_front(m_CurrentState);
            m_StateHistory.pop_back();
        }
        // If no target was set since the last change, this leaves the character without a state.
        m_CurrentState = m_NextState;
        m_NextState = nullptr;
        m_Phase = 0;
    }
}

float AI::GetTimeStep()
{
    if (Application::Instance().m_EditorMode || Application::Instance().m_IsPaused)
        return 0.0f;
    return g_LevelFrameTime;
}

void AI::QueueScript(const std::string& name)
{
    m_ScriptQueue.push_back(name);
}

std::string AI::GetFrontScriptName() const
{
    return m_ScriptQueue.empty() ? std::string() : m_ScriptQueue.front();
}

void AI::PopScriptName()
{
    if (!m_ScriptQueue.empty())
        m_ScriptQueue.pop_front();
}

void AI::ClearActions()
{
    m_ActionQueue.Clear();
}

// The path starts from where the character is now and replaces a path in progress. Zero or fewer
// seconds means no path, since Move looks for a positive duration.
void AI::SetPathByTime(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float seconds)
{
    m_PathStart = m_PHYComponent->m_Position;
    m_PathControl1 = p1;
    m_PathControl2 = p2;
    m_PathEnd = p3;
    m_PathStartTangent = p1 - m_PathStart;
    m_PathEndTangent = p3 - p2;
    m_PathTime = 0.0f;
    m_PathDuration = seconds;
}

void AI::SetPathBySpeed(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3)
{
    const glm::vec3 p0 = m_PHYComponent->m_Position;
    // The polygon through the control points stands in for the curve's length. Three legs of 3
    // units at speed 1.5 take 6 seconds. The speed must be above zero, or the duration becomes
    // infinite and the path never ends.
    const float polygon = glm::length(p1 - p0) + glm::length(p2 - p1) + glm::length(p3 - p2);
    SetPathByTime(p1, p2, p3, polygon / m_MinMovementSpeed);
}

void AI::QueryCollisions()
{
    m_Touching1.clear();
    m_Touching2.clear();
    m_Touching3.clear();
    const GameObjMgr& mgr = GameObjMgr::Instance();
    CollectTouching(mgr.m_EnvironmentMap, *this, m_Touching1);
    CollectTouching(mgr.m_InteractableMap, *this, m_Touching2);
    CollectTouching(mgr.m_PropMap, *this, m_Touching3);
    m_IsTouching = !m_Touching1.empty() || !m_Touching2.empty() || !m_Touching3.empty();
}

// Calls with the same pair of states are merged: new predicates join the existing transition,
// repeated ones are dropped, and its place in the testing order stays.
void AI::AddTransition(AIStateFn from, AIStateFn to, std::vector<AIPredicate> anyOf, std::vector<AIPredicate> allOf)
{
    auto& list = m_Transitions[from];
    auto it = std::find_if(list.begin(), list.end(), [to](const auto& entry) { return entry.first == to; });
    if (it == list.end())
    {
        list.emplace_back(to, AITransition{});
        // Fetched again because emplace_back may move the list and invalidate the old iterator.
        it = list.end() - 1;
    }
    for (AIPredicate p : anyOf)
        AppendOnce(it->second.anyOf, p);
    for (AIPredicate p : allOf)
        AppendOnce(it->second.allOf, p);
}

// Keeps the pointer, not a copy, so the text must outlive its use; a string literal does.
void AI::NameState(AIStateFn state, const char* name)
{
    StateNames()[state] = name;
}

const char* AI::StateName(AIStateFn state)
{
    if (state == nullptr)
        return nullptr;
    const auto& names = StateNames();
    const auto it = names.find(state);
    return it == names.end() ? nullptr : it->second;
}

void AI::SaveToXML(tinyxml2::XMLElement* element) const
{
    GameObjInst::SaveToXML(element);
    Layout::WriteFloat(element, "MinMoveSpeed", m_MinMovementSpeed);
    Layout::WriteFloat(element, "MaxMoveSpeed", m_MaxMovementSpeed);
}

void AI::LoadClassFromXML(tinyxml2::XMLElement* element)
{
    GameObjInst::LoadFromXML(element);
    // Loading one character switches on every entry in the shared list, not just its own.
    for (HoverEntry& entry : GetHoverList())
        entry.active = true;
    m_IsAlive = true;
    m_Velocity = glm::vec3(0.0f);
    m_MinMovementSpeed = 1.0f;
    m_MaxMovementSpeed = 2.0f;
    m_CheckCollisions = false;
    m_Phase = 0;
    m_ScriptQueue.clear();
    m_CurrentState = nullptr;
    m_NextState = nullptr;
    m_Transitions.clear();
    m_Touching1.clear();
    m_Touching2.clear();
    m_Touching3.clear();
    m_PathDuration = m_PathTime = 0.0f;
    m_PathStart = m_PathControl1 = m_PathControl2 = m_PathEnd = glm::vec3(0.0f);
    m_PathStartTangent = m_PathEndTangent = glm::vec3(0.0f);
    m_StateHistory.assign(kHistoryLength, nullptr);
    m_LoggedState = nullptr; // each level's log names the state the AI starts it in
    // Needs the id, so it follows the base class load. A later character with the same id takes
    // over the entry.
    AIRegistry[m_GoInstID] = this;
}

void AI::Init() {}

void AI::InitStates() {}

} // namespace ZENDAR
