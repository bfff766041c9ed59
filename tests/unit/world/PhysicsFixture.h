// A small level for the physics tests: unit-cube models, environments, props and interactables placed by centre
// and size, the physics manager pointed at them, and the player put back on its feet before and after each test.
#pragma once

#include "GeometryFixtures.h"

#include "engine/Model.h"
#include "world/Companion.h"
#include "world/ContactResponse.h"
#include "world/Environment.h"
#include "world/GFXComponent.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/PHYComponent.h"
#include "world/PhysicsMgr.h"
#include "world/Player.h"
#include "world/Prop.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

namespace phystest
{
using namespace ZENDAR;

constexpr double kFrame = 1.0 / 60.0;
// The player's model box: 0.5 x 1 x 0.5.
const glm::vec3 kPlayerHalf(0.25f, 0.5f, 0.25f);

// Records what the physics manager's listener hears.
struct CollisionLog : IListener
{
    void OnNotify(INotification* n) override
    {
        if (n->GetName() == "OnCollision")
            pairs.push_back({n->GetSender(), n->GetSource()});
    }
    std::vector<std::pair<void*, void*>> pairs;
};

class PhysicsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Cube = geomtest::CubeModel();
        PhysicsMgr& mgr = PhysicsMgr::Instance();
        mgr.m_Interactables = &m_Interactables;
        mgr.m_Props = &m_Props;
        mgr.m_Environments = &m_Environments;
        mgr.m_Triggers = &m_Triggers;
        mgr.m_Listener = nullptr;
        mgr.m_Accumulator = 0.0;
        mgr.m_LastTime = 0.0;
        PlacePlayer(glm::vec3(0.0f, 5.0f, 0.0f));
        PHYComponent& companion = *Companion::Instance().m_PHYComponent;
        companion.Reset();
    }

    void TearDown() override
    {
        PhysicsMgr& mgr = PhysicsMgr::Instance();
        mgr.m_Interactables = nullptr;
        mgr.m_Props = nullptr;
        mgr.m_Environments = nullptr;
        mgr.m_Triggers = nullptr;
        mgr.m_Listener = nullptr;
        Player& player = Player::Instance();
        player.m_GFXComponent->m_Model = nullptr;
        player.m_Target = nullptr;
        player.m_TargetName.clear();
        player.m_Particles = nullptr;
        m_Objects.clear();
    }

    // The player standing still, alive and on no ground yet, its box fitted at the position.
    void PlacePlayer(const glm::vec3& position)
    {
        Player& p = Player::Instance();
        p.m_IsAlive = true;
        p.m_GFXComponent->m_Model = m_Cube.get();
        p.m_ScaleVec = kPlayerHalf * 2.0f;
        p.m_RotVec = glm::vec3(0.0f);
        PHYComponent& body = *p.m_PHYComponent;
        body.Reset();
        body.m_ExternalForce = glm::vec3(0.0f);
        body.m_Position = position;
        body.m_HasGravity = true;
        body.m_HitObject = nullptr;
        body.m_HitTime = FLT_MAX;
        body.m_Response = nullptr;
        body.ClearContacts();
        p.m_IsJumping = true;
        p.m_JumpPending = false;
        p.m_GroundedSteps = 0;
        p.m_JumpReadyTime = -1.0;
        p.m_IsDying = p.m_IsJustDying = p.m_IsDead = p.m_IsFalling = false;
        p.m_DeathTimer = 0.0f;
        p.m_HasCheckpoint = false;
        p.m_ActiveAbilities = 0;
        p.m_IsExtracting = p.m_IsGiving = p.m_IsTransferring = false;
        p.m_Target = nullptr;
        p.m_TargetName.clear();
        p.m_LastMoveStep = -1;
        p.m_ForwardInput = p.m_StrafeInput = p.m_MoveDirection = glm::vec3(0.0f);
        p.m_IsSlowed = false;
        RefitBodyVolumes(&p);
    }

    template <typename T>
    T* Place(GameObjMgr::ObjectMap<T>& map, const std::string& name, const glm::vec3& centre, const glm::vec3& half,
             const glm::vec3& rotation = glm::vec3(0.0f))
    {
        auto object = std::make_unique<T>();
        T* raw = object.get();
        raw->m_GoInstID = name;
        raw->m_IsAlive = true;
        raw->m_GFXComponent->m_Model = m_Cube.get();
        raw->m_ScaleVec = half * 2.0f;
        raw->m_RotVec = rotation;
        raw->m_PHYComponent->m_Position = centre;
        RefitBodyVolumes(raw);
        map[name] = raw;
        m_Objects.push_back(std::move(object));
        return raw;
    }

    Environment* AddEnvironment(const std::string& name, const glm::vec3& centre, const glm::vec3& half,
                                const glm::vec3& rotation = glm::vec3(0.0f))
    {
        Environment* e = Place(m_Environments, name, centre, half, rotation);
        e->RebuildCollision();
        return e;
    }

    // A floor whose top face lies at y = 0.
    Environment* AddFloor(float halfWidth = 10.0f) { return AddEnvironment("Floor", {0, -0.5f, 0}, {halfWidth, 0.5f, halfWidth}); }

    Prop* AddProp(const std::string& name, const glm::vec3& centre, const glm::vec3& half)
    {
        return Place(m_Props, name, centre, half);
    }

    Interactable* AddInteractable(const std::string& name, const glm::vec3& centre, const glm::vec3& half)
    {
        return Place(m_Interactables, name, centre, half);
    }

    // What the level runs for the physics each frame: the player's update, one step, then the level's objects.
    void RunFrames(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            double dt = kFrame;
            Player::Instance().Update(&dt);
            PhysicsMgr::Instance().Step();
            for (auto& entry : m_Props)
                entry.second->Update(&dt);
            for (auto& entry : m_Interactables)
                entry.second->Update(&dt);
        }
    }

    // Walking input for this frame, as the movement keys give it, then the player's walk.
    void Walk(const glm::vec3& direction)
    {
        Player::Instance().m_ForwardInput = direction;
        Player::Instance().Move();
    }

    static PHYComponent& PlayerBody() { return *Player::Instance().m_PHYComponent; }
    static const OBB& PlayerBox() { return PlayerBody().m_BVSet->m_OBB; }
    // The bottom of the player's model box (its collision box is kept a little larger).
    static float PlayerFeet() { return PlayerBody().m_Position.y - kPlayerHalf.y; }

    std::unique_ptr<Model> m_Cube;
    GameObjMgr::ObjectMap<Interactable> m_Interactables;
    GameObjMgr::ObjectMap<Prop> m_Props;
    GameObjMgr::ObjectMap<Environment> m_Environments;
    GameObjMgr::ObjectMap<Trigger> m_Triggers;
    std::vector<std::unique_ptr<GameObjInst>> m_Objects;
};

} // namespace phystest
