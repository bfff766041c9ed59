// One physics step of a level: the player walking on a floor among 200 bodies (110 environment blocks, 40 props,
// half of them travelling, 40 interactables and 10 triggers), with the step's integration, every collision pass,
// the resolve pass and the trigger notifications. The goal is under 0.1 ms a step.

#include "unit/world/GeometryFixtures.h"

#include "engine/Model.h"
#include "world/ContactResponse.h"
#include "world/Environment.h"
#include "world/GFXComponent.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/PHYComponent.h"
#include "world/PhysicsMgr.h"
#include "world/Player.h"
#include "world/Prop.h"
#include "world/Trigger.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

using namespace ZENDAR;

namespace
{

struct Level
{
    Level()
    {
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        auto scatter = [&](float height) { return glm::vec3(14 * unit(rng), height, 14 * unit(rng)); };
        auto size = [&] { return glm::vec3(0.3f + 0.5f * std::fabs(unit(rng)), 0.3f + 0.5f * std::fabs(unit(rng)),
                                           0.3f + 0.5f * std::fabs(unit(rng))); };

        Add(environments, "Floor", {0, -0.5f, 0}, {16, 0.5f, 16}, {0, 0, 0});
        for (int i = 1; i < 110; ++i)
            Add(environments, "E" + std::to_string(i), scatter(0.5f), size(), {0, 90 * unit(rng), 0});
        for (int i = 0; i < 40; ++i)
        {
            Prop* prop = Add(props, "P" + std::to_string(i), scatter(1.5f), size(), {0, 0, 0});
            if (i % 2 == 0)
                prop->RequestMove(0.0f, 1.0f, prop->m_PHYComponent->m_Position + glm::vec3(0, 0, 1000));
        }
        for (int i = 0; i < 40; ++i)
            Add(interactables, "I" + std::to_string(i), scatter(0.5f), size(), {0, 0, 0});
        for (int i = 0; i < 10; ++i)
            Add(triggers, "T" + std::to_string(i), scatter(1.0f), size(), {0, 0, 0});

        PhysicsMgr& mgr = PhysicsMgr::Instance();
        mgr.m_Environments = &environments;
        mgr.m_Props = &props;
        mgr.m_Interactables = &interactables;
        mgr.m_Triggers = &triggers;

        Player& player = Player::Instance();
        player.m_IsAlive = true;
        player.m_GFXComponent->m_Model = cube.get();
        player.m_ScaleVec = glm::vec3(0.5f, 1.0f, 0.5f);
        PlacePlayer();
    }

    ~Level()
    {
        PhysicsMgr& mgr = PhysicsMgr::Instance();
        mgr.m_Environments = nullptr;
        mgr.m_Props = nullptr;
        mgr.m_Interactables = nullptr;
        mgr.m_Triggers = nullptr;
        Player::Instance().m_GFXComponent->m_Model = nullptr;
    }

    template <typename T>
    T* Add(GameObjMgr::ObjectMap<T>& map, const std::string& name, const glm::vec3& centre, const glm::vec3& half,
           const glm::vec3& rotation)
    {
        auto object = std::make_unique<T>();
        T* raw = object.get();
        raw->m_GoInstID = name;
        raw->m_IsAlive = true;
        raw->m_GFXComponent->m_Model = cube.get();
        raw->m_ScaleVec = half * 2.0f;
        raw->m_RotVec = rotation;
        raw->m_PHYComponent->m_Position = centre;
        RefitBodyVolumes(raw);
        if constexpr (std::is_same_v<T, Environment>)
            raw->RebuildCollision();
        map[name] = raw;
        owned.push_back(std::move(object));
        return raw;
    }

    void PlacePlayer()
    {
        PHYComponent& body = *Player::Instance().m_PHYComponent;
        body.Reset();
        body.m_Position = glm::vec3(0, 0.54f, 0);
        RefitBodyVolumes(&Player::Instance());
    }

    // What the level runs around the step each frame: the player's walk and update, then the objects' updates.
    void Frame(int i)
    {
        Player& player = Player::Instance();
        player.m_ForwardInput = glm::vec3(std::sin(i * 0.01f), 0, std::cos(i * 0.01f));
        player.Move();
        double dt = 1.0 / 60.0;
        player.Update(&dt);
        PhysicsMgr::Instance().Step();
        for (auto& p : props)
            p.second->Update(&dt);
        for (auto& p : interactables)
            p.second->Update(&dt);
    }

    std::unique_ptr<Model> cube = geomtest::CubeModel();
    GameObjMgr::ObjectMap<Environment> environments;
    GameObjMgr::ObjectMap<Prop> props;
    GameObjMgr::ObjectMap<Interactable> interactables;
    GameObjMgr::ObjectMap<Trigger> triggers;
    std::vector<std::unique_ptr<GameObjInst>> owned;
};

// Models made in memory report that they have no file: the set-up runs with standard output muted. The player
// is then settled on the floor.
std::unique_ptr<Level> SettledLevel()
{
    std::fflush(stdout);
    const int savedOut = dup(STDOUT_FILENO);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    auto level = std::make_unique<Level>();
    for (int i = 0; i < 120; ++i)
        level->Frame(i);
    std::fflush(stdout);
    dup2(savedOut, STDOUT_FILENO);
    close(quiet);
    close(savedOut);
    return level;
}

void BM_PhysicsStepPlayerAnd200Bodies(benchmark::State& state)
{
    const std::unique_ptr<Level> owner = SettledLevel();
    Level& level = *owner;
    int frame = 0;
    PhysicsMgr& mgr = PhysicsMgr::Instance();
    Player& player = Player::Instance();
    double dt = 1.0 / 60.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        player.m_ForwardInput = glm::vec3(std::sin(frame * 0.01f), 0, std::cos(frame * 0.01f));
        player.Move();
        player.Update(&dt);
        state.ResumeTiming();
        mgr.Step();
        state.PauseTiming();
        for (auto& p : level.props)
            p.second->Update(&dt);
        for (auto& p : level.interactables)
            p.second->Update(&dt);
        if (++frame % 600 == 0)
            level.PlacePlayer();
        state.ResumeTiming();
    }
    state.counters["bodies"] = static_cast<double>(level.owned.size());
}
BENCHMARK(BM_PhysicsStepPlayerAnd200Bodies)->Unit(benchmark::kMicrosecond);

// The same level's whole frame of physics work: the player's walk and update, the step, and the props' and
// interactables' updates that refit their volumes; no paused timing in the loop.
void BM_PhysicsFrameWithObjectUpdates(benchmark::State& state)
{
    const std::unique_ptr<Level> owner = SettledLevel();
    Level& level = *owner;
    int frame = 0;
    for (auto _ : state)
    {
        level.Frame(frame);
        if (++frame % 600 == 0)
            level.PlacePlayer();
    }
}
BENCHMARK(BM_PhysicsFrameWithObjectUpdates)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
