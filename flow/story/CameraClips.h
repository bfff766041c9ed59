// The pieces of a scripted camera shot: flights along cubic curves that look at a point or follow an object,
// pauses that hold the camera where it is, and stretches that hand the camera back to the player for a while; and
// the named list that plays them one after the other.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace ZENDAR
{
class GameObjInst;

// One camera clip. Times are seconds; dt is the frame timer's duration of the last frame.
class IClip
{
public:
    virtual void Start() = 0;
    virtual void Update(double dt) = 0;
    virtual bool IsDone() const = 0;
    virtual ~IClip() = default;
};

// Turns the camera at e to look at t: the target one unit ahead of e, alpha and beta (with their targets) set so
// that the orbit puts the eye back at e. When e and t coincide there is no direction, and lastDirection (the unit
// direction of the previous aim) is kept; otherwise it receives the new one.
void AimCamera(const glm::vec3& e, const glm::vec3& t, glm::vec3& lastDirection);

// A flight: the camera runs along one curve while it looks at points of another, or at an object it follows.
class MoveClip : public IClip
{
public:
    MoveClip(const glm::vec3& l0, const glm::vec3& l1, const glm::vec3& l2, const glm::vec3& l3, const glm::vec3& c0,
             const glm::vec3& c1, const glm::vec3& c2, const glm::vec3& c3, double seconds);
    MoveClip(GameObjInst* followed, const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2,
             const glm::vec3& c3, double seconds);

    void Start() override;
    void Update(double dt) override;
    bool IsDone() const override { return m_Elapsed >= m_Duration; }

    glm::vec3 m_L0, m_L3, m_LT0, m_LT1; // look-at curve: end points and tangents
    glm::vec3 m_C0, m_C3, m_CT0, m_CT1; // camera curve
    double m_Duration;                  // 0 or less becomes 0.1
    double m_Elapsed = 0.0;
    GameObjInst* m_Followed = nullptr;
    glm::vec3 m_LookDirection{0.0f, 0.0f, -1.0f};

private:
    glm::vec3 LookPoint(float u) const;
};

// Holds the camera where the previous clip left it.
class DelayClip : public IClip
{
public:
    explicit DelayClip(double seconds) : m_Duration(seconds > 0.0 ? seconds : 0.1) {}

    void Start() override { m_Elapsed = 0.0; }
    void Update(double dt) override { m_Elapsed += dt; }
    bool IsDone() const override { return m_Elapsed >= m_Duration; }

    double m_Duration;
    double m_Elapsed = 0.0;
};

// Gives the player the camera back for a while, then takes it again.
class SkipClip : public IClip
{
public:
    explicit SkipClip(double seconds) : m_Remaining(seconds) {}

    void Start() override;
    void Update(double dt) override;
    bool IsDone() const override { return m_Remaining <= 0.0; }

    double m_Remaining;
    bool m_GaveBack = false;
};

// A named shot sequence; it owns its clips.
class ClipList
{
public:
    explicit ClipList(const std::string& name) : m_Name(name) {}
    ClipList(const ClipList&) = delete;
    ClipList& operator=(const ClipList&) = delete;

    void AddMoveLookPosition(const glm::vec3& l0, const glm::vec3& l1, const glm::vec3& l2, const glm::vec3& l3,
                             const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2, const glm::vec3& c3,
                             double seconds);
    // Follows the object while the camera runs straight from `from` to `to`.
    void AddMoveLookTarget(GameObjInst* object, const glm::vec3& from, const glm::vec3& to, double seconds);
    void AddMoveLookTargetCurve(GameObjInst* object, const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2,
                                const glm::vec3& c3, double seconds);
    void AddDelayClip(double seconds);
    void AddClip(std::unique_ptr<IClip> clip) { m_Clips.push_back(std::move(clip)); }

    // Updates the current clip; when it is done, the next one (if any) becomes current and starts.
    void Update(double dt);
    void Clear() { m_Clips.clear(); }

    IClip* CurrentClip() const { return m_Index < m_Clips.size() ? m_Clips[m_Index].get() : nullptr; }
    bool IsFinished() const { return m_Index >= m_Clips.size(); }

    std::string m_Name;
    std::vector<std::unique_ptr<IClip>> m_Clips;
    unsigned m_Index = 0;
    float m_StartDelay = 0.0f;
};
} // namespace ZENDAR
