// The AI characters' scripts as queues of small timed actions: straight moves, moves along cubic curves and
// pauses, each of which may start a line of dialog after a delay. They sit with the AI that owns the queue; the
// script files that fill it belong to the game flow (flow/story/ScriptFiles.h), and the dialog lines are started
// through the world's hooks (world/WorldHooks.h).
#pragma once

#include <glm/glm.hpp>

#include <deque>
#include <memory>
#include <string>

namespace ZENDAR
{
class AI;

namespace AI_Script
{
// One queued script action. Its first update only starts it; later ones count its time down. The runner ends
// and destroys it once it reports done.
class IAction
{
public:
    virtual ~IAction() = default;
    // The AI stops its own movement; an action that drives the height stops the AI's hover bobbing.
    virtual void Start(AI* ai, float dt);
    // True when the action has finished.
    virtual bool Update(AI* ai, float dt) = 0;
    // An action that drove the height hands it back to the hover bobbing, from where it left the AI.
    virtual void End(AI* ai, float dt);

    // The dialog countdown every action shares: once the delay has run out the line plays, once.
    void UpdateDialog(float dt);

    bool m_Started = false;
    std::string m_DialogKey; // empty: no dialog
    std::string m_DialogOrigin; // the script line that gave the key, for the message when no line has it
    float m_DialogDelay = 0.0f;
    bool m_HeightFromPath = false;
};

// A move along a path over a duration: the first counted update at or past the duration puts the AI on the path's
// end and finishes; before that the AI stands where the elapsed share of the duration puts it.
class PathMove : public IAction
{
public:
    explicit PathMove(float seconds) : m_Duration(seconds) {}
    bool Update(AI* ai, float dt) override;

    float m_Elapsed = 0.0f;
    float m_Duration;

protected:
    // The point at share u of the path (u below 1), and its end.
    virtual glm::vec3 PointAt(float u) const = 0;
    virtual glm::vec3 EndPoint() const = 0;
};

// A straight move from one point to another.
class Move : public PathMove
{
public:
    Move(const glm::vec3& from, const glm::vec3& to, float seconds);

    glm::vec3 m_From, m_To, m_Delta;

protected:
    glm::vec3 PointAt(float u) const override { return m_From + m_Delta * u; }
    glm::vec3 EndPoint() const override { return m_To; }
};

// A move along the cubic Bezier curve of four control points.
class MoveSpline : public PathMove
{
public:
    MoveSpline(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float seconds);

    glm::vec3 m_P0, m_P1, m_P2, m_P3;
    glm::vec3 m_StartTangent, m_EndTangent; // p1 - p0, p3 - p2

protected:
    glm::vec3 PointAt(float u) const override;
    glm::vec3 EndPoint() const override { return m_P3; }
};

// A pause.
class Idle : public IAction
{
public:
    explicit Idle(float seconds) : m_Remaining(seconds) {}
    // A dialog delay longer than the pause is cut to it.
    void Start(AI* ai, float dt) override;
    bool Update(AI* ai, float dt) override;

    float m_Remaining;
};
} // namespace AI_Script

// An AI's queue of actions, front first; it owns them.
class ScriptRunner
{
public:
    ScriptRunner() = default;
    ~ScriptRunner() { Clear(); }
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Each appends its action at the back and returns it. A move whose duration comes out as no finite positive
    // number (a speed of 0, a move of no length) lasts no time: it ends at its first counted update.
    AI_Script::Move* AddMoveSpeed(const glm::vec3& from, const glm::vec3& to, float speed);
    AI_Script::Move* AddMoveTime(const glm::vec3& from, const glm::vec3& to, float seconds);
    AI_Script::MoveSpline* AddMoveSplineSpeed(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                              const glm::vec3& p3, float speed);
    AI_Script::MoveSpline* AddMoveSplineTime(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                             const glm::vec3& p3, float seconds);
    AI_Script::Idle* AddIdle(float seconds);
    // Takes the action and appends it.
    AI_Script::IAction* Add(std::unique_ptr<AI_Script::IAction> action);

    // Plays the front action for one frame; once it reports done it is ended and destroyed (the next one starts
    // on the next call). When the queue is then empty, the AI's front script name is dropped. True when no
    // action is left.
    bool Update(float dt, AI* ai);
    // Every queued action drives the height too.
    void SetAllHeightFromPath();
    // Destroys every action without ending it.
    void Clear() { m_Actions.clear(); }

    bool Empty() const { return m_Actions.empty(); }
    size_t Size() const { return m_Actions.size(); }

    std::deque<std::unique_ptr<AI_Script::IAction>> m_Actions;
};
} // namespace ZENDAR
