// The physics body of a placed object: its position and the quantities of the fixed-step integration, its three
// bounding volumes, the per-face contact records and the earliest hit of the current step.
#pragma once

#include "world/BV.h"

#include <glm/glm.hpp>

#include <cfloat>
#include <cstdint>
#include <memory>
#include <vector>

namespace ZENDAR
{

class GameObjInst;

// A body's three world volumes, refreshed together whenever its object's transform changes.
struct BVSet
{
    BVSet();

    AABB m_AABB;
    BS m_BS;
    OBB m_OBB;
};

// A force applied for a number of physics steps (the player's jump).
struct Impulse
{
    glm::vec3 force{0.0f};
    uint32_t steps = 0;
};

struct FaceContact
{
    const OBB* otherBox = nullptr;
    glm::vec3 normal{0.0f};
    bool hit = false;
};

using ResponseFn = void (*)(GameObjInst* object, float dt);

// The reflection base of a body: what the editor and the XML form show of it (position, velocity and the gravity
// flag), reached through accessors on the body itself.
class Physics
{
};

class PHYComponent
{
public:
    // The records "PHYComponent" and its base "Physics".
    static void RegisterMeta();

    PHYComponent();
    // Copies are whole: the copy gets its own volume set, so either body can go without the other.
    PHYComponent(const PHYComponent& other);
    PHYComponent& operator=(const PHYComponent& other);
    ~PHYComponent() = default;

    // Velocity, force, momentum and movement input to zero, and no pending impulses.
    void Reset();
    void ResetDynamicForces();
    void ClearContacts();

    // Stores the vector unless a component is not a finite number; then nothing changes.
    void SetPosition(const glm::vec3& position);
    void SetVelocity(const glm::vec3& velocity);
    // Switching gravity off also clears the vertical force.
    void SetHasGravity(bool on);

    static bool IsFinite(const glm::vec3& v);

    // One fixed step of the forces: impulses, gravity, damping and the step's movement input give the momentum.
    // Only an active body (the player's) feels impulses, gravity and damping; the others take their force and
    // input as they are. The movement input and the one-step force are consumed.
    void Integrate(float dt);
    // Velocity and position from the momentum; a mover that carries the player takes the player along.
    void Move(float dt);

    glm::vec3 m_Position{0.0f};
    glm::vec3 m_Velocity{0.0f};
    glm::vec3 m_Force{0.0f};
    glm::vec3 m_Momentum{0.0f};
    glm::vec3 m_ExternalForce{0.0f};
    glm::vec3 m_MovementInput{0.0f};
    float m_Mass = 1.0f;
    glm::vec3 m_CarryNormal{0.0f};
    std::unique_ptr<BVSet> m_BVSet;
    float m_Damping = 1.0f;
    bool m_IsDilated = false;
    bool m_HasGravity = true;
    bool m_IsActive = false;
    bool m_IsCollidable = true;
    bool m_CarriesPlayer = false;
    // Set while an interactable's scale changes, so its box is refitted to the model.
    bool m_IsResizing = false;
    // Set on the player's body only: at the top of a jump it drifts a little along the camera's view.
    bool m_NudgesAtApex = false;
    FaceContact m_FaceContacts[6];
    std::vector<Impulse> m_Impulses;
    // Seconds from the start of the step to the earliest contact found; FLT_MAX when none.
    float m_HitTime = FLT_MAX;
    GameObjInst* m_HitObject = nullptr;
    ResponseFn m_Response = nullptr;

private:
    void NudgeAlongView();
    void DropIfNotFinite();
};

} // namespace ZENDAR
