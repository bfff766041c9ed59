#include "WorldFixture.h"

#include "editor/LevelEditor.h"
#include "editor/TweakBarMgr.h"
#include "engine/Model.h"
#include "engine/ModelMgr.h"
#include "engine/ParticleMgr.h"
#include "world/GFXComponent.h"
#include "world/Interactable.h"
#include "world/ModelVolumes.h"
#include "world/MotionStates.h"
#include "world/PHYComponent.h"
#include "world/PhysicsMgr.h"
#include "world/Player.h"

#include <cmath>
#include <memory>
#include <vector>

using namespace ZENDAR;

namespace
{

// One physics step as the level runs it for a mover: the object's frame update, then its movement input moves
// the body (mass 1, no forces) and the step count advances.
void Frame(Interactable& object, double dt)
{
    object.Update(&dt);
    PHYComponent& body = *object.m_PHYComponent;
    body.m_Position += body.m_MovementInput * static_cast<float>(dt);
    body.m_MovementInput = glm::vec3(0.0f);
    ++PhysicsMgr::Instance().m_StepCount;
}

// A unit cube (half size 0.5) built in memory, with its volumes fitted as the model list would fit them; no GL.
Model& UnitCube()
{
    static Model cube("unit cube");
    static const bool built = [] {
        for (int i = 0; i < 8; ++i)
        {
            Vertex v;
            v.position = glm::vec4((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.0f);
            cube.m_Vertices.push_back(v);
        }
        cube.m_VertexCount = 8;
        FitModelVolumes(cube, ModelMgr::Instance(), "MODEL_TESTCUBE");
        return true;
    }();
    (void)built;
    return cube;
}

class InteractableTest : public worldtest::WorldTest
{
protected:
    Interactable& Make(uint32_t abilities = 0, std::vector<glm::vec3> waypoints = {})
    {
        m_Objects.push_back(std::make_unique<Interactable>());
        Interactable& object = *m_Objects.back();
        object.m_GoInstID = "Test" + std::to_string(m_Objects.size());
        for (const glm::vec3& w : waypoints)
            object.m_AbilityData.MD.AddWaypoint(w);
        testing::internal::CaptureStdout();
        object.Init();
        testing::internal::GetCapturedStdout();
        object.m_PHYComponent->SetPosition(glm::vec3(0.0f));
        object.m_GFXComponent->m_Model = &UnitCube();
        for (uint32_t bit = 1; bit != 0; bit <<= 1)
            if (abilities & bit)
                object.AddAbility(bit);
        return object;
    }

    void TearDown() override
    {
        for (auto& object : m_Objects)
            object->Kill();
        m_Objects.clear();
        Player::Instance().m_PHYComponent->SetPosition(glm::vec3(0.0f));
        WorldTest::TearDown();
    }

    std::vector<std::unique_ptr<Interactable>> m_Objects;
};

TEST_F(InteractableTest, FreshObjectDefaults)
{
    Interactable& object = Make();
    const AbilityData& a = object.m_AbilityData;
    EXPECT_EQ(a.SD.m_minScale, 1.0f);
    EXPECT_EQ(a.SD.m_maxScale, 1.0f);
    EXPECT_EQ(a.SD.m_scaleFactor, 3.0f);
    EXPECT_TRUE(a.ED.m_IsCollidable);
    EXPECT_EQ(a.MD.m_Wait_Limit, 1.0f);
    EXPECT_EQ(a.MD.m_Waypoint_Speed, 2.0f);
    EXPECT_EQ(object.m_GFXComponent->m_TextureID, "TEX_EMPTY");
    EXPECT_EQ(object.m_StateMachine.GetStateName(), "none");
    EXPECT_FALSE(object.m_PHYComponent->m_HasGravity);
    ASSERT_NE(object.m_MotionParticles, nullptr);
    EXPECT_FALSE(object.m_MotionParticles->m_isActive);
}

// What each ability does to the object when it comes and when it goes.
TEST_F(InteractableTest, EachAbilityChangesTheObjectAndGivesItBack)
{
    struct Case
    {
        uint32_t ability;
        const char* texture;
        bool collidable;
        float alpha;
        bool resizing;
        const char* state;
        bool aura;
    } cases[] = {
        {Dilate, "TEX_DILATE", true, 1.0f, true, "none", false},
        {Radiance, "TEX_EMPTY", true, 1.0f, false, "none", false},
        {Ethereal, "TEX_ETHEREAL", false, 0.7f, false, "none", false},
        {AntiGravity, "TEX_EMPTY", true, 1.0f, false, "none", false},
        {Motion, "TEX_MOTION", true, 1.0f, false, "patrol", true},
        {32u, "TEX_EMPTY", true, 1.0f, false, "none", false},
    };
    for (const Case& c : cases)
    {
        Interactable& object = Make(0, {{0, 0, 0}, {4, 0, 0}});
        object.AddAbility(c.ability);
        EXPECT_EQ(object.m_ActiveAbilities, c.ability);
        EXPECT_EQ(object.GetCurrentAbility(), c.ability);
        EXPECT_EQ(object.m_GFXComponent->m_TextureID, c.texture) << c.ability;
        EXPECT_EQ(object.m_PHYComponent->m_IsCollidable, c.collidable) << c.ability;
        EXPECT_EQ(object.m_Alpha, c.alpha) << c.ability;
        EXPECT_EQ(object.m_PHYComponent->m_IsResizing, c.resizing) << c.ability;
        EXPECT_EQ(object.m_StateMachine.GetStateName(), c.state) << c.ability;
        EXPECT_EQ(object.m_MotionParticles->m_isActive, c.aura) << c.ability;

        object.RemoveAbility(c.ability);
        EXPECT_EQ(object.m_ActiveAbilities, 0u);
        EXPECT_EQ(object.GetCurrentAbility(), 0u);
        EXPECT_EQ(object.m_GFXComponent->m_TextureID, "TEX_EMPTY") << c.ability;
        EXPECT_TRUE(object.m_PHYComponent->m_IsCollidable) << c.ability;
        EXPECT_EQ(object.m_Alpha, 1.0f) << c.ability;
        EXPECT_EQ(object.m_StateMachine.GetStateName(), "none") << c.ability;
        EXPECT_FALSE(object.m_MotionParticles->m_isActive) << c.ability;
    }
}

// Every combination of held bits, unknown ones included: giving them one by one, cycling through them and taking
// them away one by one keeps the selection on a held ability and ends with an empty object.
TEST_F(InteractableTest, AddCycleRemoveOverEveryCombination)
{
    const uint32_t extras[] = {0u, 32u, 0x80000000u};
    for (uint32_t known = 0; known <= kKnownAbilities; ++known)
        for (uint32_t extra : extras)
        {
            const uint32_t held = known | extra;
            Interactable& object = Make(held);
            EXPECT_EQ(object.m_ActiveAbilities, held);
            EXPECT_EQ(object.CountAbilities(), CountAbilityBits(held));

            // A full round of the cycle comes back to where it started and reports a change exactly when there
            // is more than one ability to choose from.
            // The selection starts on the last bit given, which may be an unknown one.
            const uint32_t start = object.GetCurrentAbility();
            const int abilities = CountAbilityBits(known);
            for (int i = 0; i < abilities; ++i)
            {
                const bool fromUnknown = i == 0 && (start & known) == 0;
                const bool changed = object.CycleAbility();
                EXPECT_EQ(changed, abilities > 1 || fromUnknown) << held;
                EXPECT_NE(object.m_CurrentAbility & known, 0u) << held;
            }
            if (abilities == 0)
            {
                EXPECT_FALSE(object.CycleAbility()) << held; // unknown bits alone: nothing to cycle to
            }

            // Taking a bit that is not held changes nothing.
            const uint32_t absent = ~held & kKnownAbilities;
            if (absent != 0)
            {
                const uint32_t before = object.m_CurrentAbility;
                object.RemoveAbility(absent & (~absent + 1));
                EXPECT_EQ(object.m_ActiveAbilities, held);
                EXPECT_EQ(object.m_CurrentAbility, before);
            }

            for (uint32_t bit = 1; bit != 0; bit <<= 1)
                if (held & bit)
                {
                    object.RemoveAbility(bit);
                    const uint32_t left = object.m_ActiveAbilities;
                    if ((left & kKnownAbilities) != 0)
                    {
                        EXPECT_NE(object.m_CurrentAbility & left & kKnownAbilities, 0u) << held;
                    }
                    else
                    {
                        EXPECT_TRUE(object.m_CurrentAbility == 0 || (left & object.m_CurrentAbility) != 0) << held;
                    }
                }
            EXPECT_EQ(object.m_ActiveAbilities, 0u);
            EXPECT_EQ(object.GetCurrentAbility(), 0u);
            EXPECT_EQ(object.m_GFXComponent->m_TextureID, "TEX_EMPTY");
        }
}

TEST_F(InteractableTest, CycleNamedCases)
{
    Interactable& both = Make(Dilate | Motion);
    EXPECT_EQ(both.m_CurrentAbility, static_cast<uint32_t>(Motion));
    EXPECT_TRUE(both.CycleAbility());
    EXPECT_EQ(both.m_CurrentAbility, static_cast<uint32_t>(Dilate));
    EXPECT_EQ(both.m_GFXComponent->m_TextureID, "TEX_DILATE");

    Interactable& single = Make(Motion);
    EXPECT_FALSE(single.CycleAbility());
    EXPECT_EQ(single.m_CurrentAbility, static_cast<uint32_t>(Motion));
}

// Growing from 1 toward 2 with factor 3: 0.3 per tenth of a second, landing exactly on 2; then a one-second pulse
// between 1.92 and 2.0; without Dilate it shrinks back at the same rate.
TEST_F(InteractableTest, GrowthPulseAndShrinkOverTime)
{
    Interactable& object = Make();
    object.m_AbilityData.SD.SetMaxScale(2.0f);
    object.AddAbility(Dilate);
    const float expected[] = {1.3f, 1.6f, 1.9f, 2.0f};
    for (float e : expected)
    {
        Frame(object, 0.1);
        EXPECT_NEAR(object.m_ScaleVec.x, e, 1e-5f);
        EXPECT_EQ(object.m_ScaleVec.x, object.m_ScaleVec.z);
    }
    // While it grows its box is fitted to the grown model.
    EXPECT_NEAR(object.m_PHYComponent->m_BVSet->m_OBB.m_HalfExtents.x, 1.0f + 0.01f, 1e-4f);
    Frame(object, 0.1); // settles at full size
    EXPECT_TRUE(object.m_IsFullSize);
    EXPECT_FALSE(object.m_PHYComponent->m_IsResizing);

    float lowest = 10.0f, highest = 0.0f;
    std::vector<float> firstSecond;
    for (int i = 0; i < 600; ++i) // ten seconds at 60 frames a second
    {
        Frame(object, 1.0 / 60.0);
        lowest = std::min(lowest, object.m_ScaleVec.x);
        highest = std::max(highest, object.m_ScaleVec.x);
        if (i < 60)
        {
            firstSecond.push_back(object.m_ScaleVec.x);
        }
        else if (i < 120)
        {
            EXPECT_NEAR(object.m_ScaleVec.x, firstSecond[i - 60], 1e-3f) << "period of one second";
        }
        EXPECT_GE(object.m_PulseTime, 0.0f);
        EXPECT_LT(object.m_PulseTime, 1.0f);
    }
    EXPECT_NEAR(lowest, 1.92f, 1e-3f);
    EXPECT_NEAR(highest, 2.0f, 1e-3f);

    object.RemoveAbility(Dilate);
    float previous = object.m_ScaleVec.x;
    for (int i = 0; i < 10; ++i)
    {
        Frame(object, 0.1);
        EXPECT_LE(object.m_ScaleVec.x, previous);
        EXPECT_GE(object.m_ScaleVec.x, 1.0f);
        EXPECT_FALSE(object.m_IsFullSize);
        previous = object.m_ScaleVec.x;
    }
    EXPECT_EQ(object.m_ScaleVec.x, 1.0f);
    EXPECT_FALSE(object.m_PHYComponent->m_IsResizing);
}

// A player standing on the object is scaled about the object's centre with it.
TEST_F(InteractableTest, GrowthCarriesTheStandingPlayer)
{
    struct Case
    {
        const char* what;
        float startScale, minScale, maxScale;
        uint32_t abilities;
        bool carrying;
        float distanceAfter;
    } cases[] = {
        {"growing 1.0 to 1.3 lifts the player to 1.43", 1.0f, 1.0f, 2.0f, Dilate, true, 1.43f},
        {"a player not standing on it stays", 1.0f, 1.0f, 2.0f, Dilate, false, 1.0f},
        {"shrinking 2.0 to 1.7 pulls the player to 0.85", 2.0f, 1.0f, 2.0f, 0, true, 0.85f},
        {"from scale 0 the player stays where it is", 0.0f, 0.0f, 2.0f, Dilate, true, 1.0f},
        {"a shrink to 0 never throws the player through", 0.1f, 0.0f, 2.0f, 0, true, 0.0f},
    };
    PHYComponent& player = *Player::Instance().m_PHYComponent;
    for (const Case& c : cases)
    {
        Interactable& object = Make();
        object.m_AbilityData.SD.SetMaxScale(c.maxScale);
        object.m_AbilityData.SD.SetMinScale(c.minScale);
        object.m_ScaleVec = glm::vec3(c.startScale);
        if (c.abilities)
            object.AddAbility(c.abilities);
        object.m_PHYComponent->SetPosition(glm::vec3(5, 0, 0));
        object.m_PHYComponent->m_CarriesPlayer = c.carrying;
        player.SetPosition(glm::vec3(5, 1, 0));
        double dt = 0.1;
        object.Update(&dt);
        EXPECT_NEAR(glm::length(player.m_Position - glm::vec3(5, 0, 0)), c.distanceAfter, 1e-5f) << c.what;
        EXPECT_TRUE(PHYComponent::IsFinite(player.m_Position)) << c.what;
    }
}

TEST_F(InteractableTest, EditorModeStopsGrowthAndPatrolButNotTheVolumes)
{
    Interactable& object = Make(Dilate | Motion, {{0, 0, 0}, {10, 0, 0}});
    object.m_AbilityData.SD.SetMaxScale(2.0f);
    LevelEditor::Instance().m_EditorMode = true;
    for (int i = 0; i < 30; ++i)
        Frame(object, 0.1);
    LevelEditor::Instance().m_EditorMode = false;
    EXPECT_EQ(object.m_ScaleVec.x, 1.0f);
    EXPECT_EQ(object.m_PHYComponent->m_Position, glm::vec3(0.0f));
    object.m_PHYComponent->SetPosition(glm::vec3(3, 0, 0));
    double dt = 0;
    LevelEditor::Instance().m_EditorMode = true;
    object.Update(&dt);
    LevelEditor::Instance().m_EditorMode = false;
    EXPECT_EQ(object.m_PHYComponent->m_BVSet->m_OBB.m_WorldCenter, glm::vec3(3, 0, 0));
}

// ---- Patrol -----------------------------------------------------------------------------------------------------

struct PatrolTrace
{
    std::vector<std::string> states;   // one per frame
    std::vector<glm::vec3> positions;  // one per frame
};

PatrolTrace RunFor(Interactable& object, double seconds, double dt = 1.0 / 60.0)
{
    PatrolTrace trace;
    for (double t = 0.0; t < seconds; t += dt)
    {
        Frame(object, dt);
        trace.states.push_back(object.m_StateMachine.GetStateName());
        trace.positions.push_back(object.m_PHYComponent->m_Position);
    }
    return trace;
}

// Two waypoints 10 apart with speed 1: legs at 2 units a second (about 5 s), a snap onto each waypoint, a rest of
// the wait limit at each end, and round again.
TEST_F(InteractableTest, PatrolLegsWithRests)
{
    Interactable& object = Make(0, {{0, 0, 0}, {10, 0, 0}});
    object.m_AbilityData.MD.m_Waypoint_Speed = 1.0f;
    object.m_AbilityData.MD.m_Wait_Limit = 1.0f;
    object.AddAbility(Motion);
    EXPECT_EQ(object.m_AbilityData.MD.m_TargetWaypoint, 0);

    // Heading for waypoint 0 from the last one while standing on it: arrives at once and rests.
    const PatrolTrace trace = RunFor(object, 16.0);
    ASSERT_EQ(trace.states.front(), "wait");
    size_t i = 0;
    auto runOf = [&](const std::string& state) {
        size_t n = 0;
        while (i < trace.states.size() && trace.states[i] == state)
            ++n, ++i;
        return n;
    };
    const size_t rest1 = runOf("wait");
    const size_t leg1 = runOf("patrol");
    EXPECT_EQ(trace.positions[i], glm::vec3(10, 0, 0)) << "snapped onto waypoint 1";
    const size_t rest2 = runOf("wait");
    const size_t leg2 = runOf("patrol");
    EXPECT_EQ(trace.positions[i], glm::vec3(0, 0, 0)) << "back on waypoint 0";
    EXPECT_NEAR(rest1 / 60.0, 1.0, 0.05);
    EXPECT_NEAR(rest2 / 60.0, 1.0, 0.05);
    EXPECT_NEAR(leg1 / 60.0, 5.0, 0.1);
    EXPECT_NEAR(leg2 / 60.0, 5.0, 0.1);
    for (const glm::vec3& p : trace.positions)
    {
        EXPECT_TRUE(PHYComponent::IsFinite(p));
        EXPECT_GE(p.x, -1e-3f);
        EXPECT_LE(p.x, 10.0f + 1e-3f);
    }
}

// Degenerate paths: nothing divides by zero, nothing becomes NaN, and the object stays put between its rests.
TEST_F(InteractableTest, PatrolWithOneWaypointOrTwoAtOnePlace)
{
    struct Case
    {
        const char* what;
        std::vector<glm::vec3> waypoints;
    } cases[] = {
        {"one waypoint", {{3, 0, 0}}},
        {"two waypoints at one place", {{3, 0, 0}, {3, 0, 0}}},
    };
    for (const Case& c : cases)
    {
        Interactable& object = Make(0, c.waypoints);
        object.m_PHYComponent->SetPosition(glm::vec3(1, 0, 0));
        object.AddAbility(Motion);
        const PatrolTrace trace = RunFor(object, 5.0);
        bool sawPatrol = false, sawWait = false;
        for (size_t k = 0; k < trace.states.size(); ++k)
        {
            sawPatrol |= trace.states[k] == "patrol";
            sawWait |= trace.states[k] == "wait";
            EXPECT_EQ(trace.positions[k], glm::vec3(1, 0, 0)) << c.what;
        }
        EXPECT_TRUE(sawWait) << c.what;
        EXPECT_TRUE(sawPatrol) << c.what;
        EXPECT_TRUE(PHYComponent::IsFinite(object.m_PHYComponent->m_MovementInput)) << c.what;
    }
}

// An object pushed back behind the waypoint it left has not arrived anywhere: it comes back along the leg instead
// of jumping onto the target.
TEST_F(InteractableTest, PatrolPushedBehindItsStartComesBack)
{
    Interactable& object = Make(0, {{0, 0, 0}, {10, 0, 0}});
    object.m_AbilityData.MD.m_Waypoint_Speed = 1.0f;
    object.AddAbility(Motion);
    RunFor(object, 1.5); // rests on waypoint 0, then starts toward waypoint 1
    ASSERT_EQ(object.m_StateMachine.GetStateName(), "patrol");
    object.m_PHYComponent->SetPosition(glm::vec3(-3, 0, 0));

    Frame(object, 1.0 / 60.0);
    EXPECT_EQ(object.m_StateMachine.GetStateName(), "patrol");
    EXPECT_GT(object.m_PHYComponent->m_Position.x, -3.0f);
    EXPECT_LT(object.m_PHYComponent->m_Position.x, 0.0f);
    const PatrolTrace trace = RunFor(object, 8.0);
    for (const glm::vec3& p : trace.positions)
        EXPECT_TRUE(PHYComponent::IsFinite(p));
    // It reached waypoint 1 by travelling, not by a jump.
    bool arrived = false;
    for (size_t k = 1; k < trace.positions.size(); ++k)
    {
        EXPECT_LT(glm::length(trace.positions[k] - trace.positions[k - 1]), 0.1f);
        arrived |= trace.positions[k] == glm::vec3(10, 0, 0);
    }
    EXPECT_TRUE(arrived);
}

// A leg that cannot be finished (the object is held back) ends after its length over the speed, where the object
// stands, without the snap.
TEST_F(InteractableTest, BlockedLegEndsByItsTimeWithoutSnapping)
{
    Interactable& object = Make(0, {{0, 0, 0}, {10, 0, 0}});
    object.m_AbilityData.MD.m_Waypoint_Speed = 1.0f;
    object.m_AbilityData.MD.m_TargetWaypoint = 1;
    object.m_AbilityData.MD.m_PatrolTime = 0.0f; // a fresh record starts its first leg one second in
    object.AddAbility(Motion);
    double dt = 1.0 / 60.0;
    int frames = 0;
    while (object.m_StateMachine.GetStateName() == "patrol" && frames < 2000)
    {
        object.Update(&dt); // never moved: blocked
        object.m_PHYComponent->m_MovementInput = glm::vec3(0.0f);
        ++PhysicsMgr::Instance().m_StepCount;
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 10.0, 0.05);
    EXPECT_EQ(object.m_StateMachine.GetStateName(), "wait");
    EXPECT_EQ(object.m_PHYComponent->m_Position, glm::vec3(0.0f));
    EXPECT_EQ(object.m_AbilityData.MD.m_TargetWaypoint, 0);
}

// The snap onto a waypoint takes a standing player along; the push is added once per physics step only.
TEST_F(InteractableTest, PatrolSnapCarriesThePlayerAndPushesOncePerStep)
{
    Interactable& object = Make(0, {{0, 0, 0}, {1, 0, 0}});
    object.m_AbilityData.MD.m_TargetWaypoint = 1;
    object.m_AbilityData.MD.m_PatrolTime = 0.0f;
    object.AddAbility(Motion);
    double dt = 1.0 / 60.0;
    object.Update(&dt);
    object.Update(&dt); // a second frame in the same physics step
    EXPECT_NEAR(object.m_PHYComponent->m_MovementInput.x, 4.0f, 1e-5f);

    object.m_PHYComponent->m_MovementInput = glm::vec3(0.0f);
    object.m_PHYComponent->SetPosition(glm::vec3(0.9995f, 0, 0));
    object.m_PHYComponent->m_CarriesPlayer = true;
    Player::Instance().m_PHYComponent->SetPosition(glm::vec3(0.9995f, 1, 0));
    ++PhysicsMgr::Instance().m_StepCount;
    object.Update(&dt);
    EXPECT_EQ(object.m_StateMachine.GetStateName(), "wait");
    EXPECT_EQ(object.m_PHYComponent->m_Position, glm::vec3(1, 0, 0));
    EXPECT_NEAR(Player::Instance().m_PHYComponent->m_Position.x, 1.0f, 1e-6f);
}

// The editor may take waypoints away from an object that is on its way.
TEST_F(InteractableTest, PatrolSurvivesWaypointsRemovedUnderIt)
{
    Interactable& object = Make(0, {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
    object.m_AbilityData.MD.m_TargetWaypoint = 2;
    object.AddAbility(Motion);
    object.m_AbilityData.MD.RemoveWaypoint(2);
    RunFor(object, 0.5);
    EXPECT_LT(object.m_AbilityData.MD.m_TargetWaypoint, 2);
    object.m_AbilityData.MD.RemoveWaypoint(0);
    object.m_AbilityData.MD.RemoveWaypoint(0);
    RunFor(object, 0.5);
    EXPECT_TRUE(PHYComponent::IsFinite(object.m_PHYComponent->m_Position));
}

TEST_F(InteractableTest, KillHandsTheAuraBack)
{
    Interactable& object = Make(Motion);
    ParticleMgr& particles = *ParticleMgr::GetInstance();
    ParticleSystem* aura = object.m_MotionParticles;
    ASSERT_NE(std::find(particles.m_systems.begin(), particles.m_systems.end(), aura), particles.m_systems.end());
    object.Kill();
    EXPECT_EQ(object.m_MotionParticles, nullptr);
    EXPECT_EQ(std::find(particles.m_systems.begin(), particles.m_systems.end(), aura), particles.m_systems.end());
    EXPECT_FALSE(object.m_IsAlive);
    double dt = 0.1;
    object.Update(&dt); // a killed object may still be updated
}

} // namespace

namespace
{
// The panel's add button puts a waypoint where the object of the open panel stands, and does nothing without one.
TEST_F(InteractableTest, PanelAddsAWaypointAtTheEditedObject)
{
    Interactable& object = Make();
    object.m_PHYComponent->SetPosition(glm::vec3(2, 3, 4));
    TweakBarMgr& bars = TweakBarMgr::Instance();
    bars.m_SelectedObject = nullptr;
    object.m_AbilityData.MD.AddWaypointAtEditedObject();
    EXPECT_TRUE(object.m_AbilityData.MD.m_WaypointList.empty());
    bars.m_SelectedObject = &object;
    object.m_AbilityData.MD.AddWaypointAtEditedObject();
    bars.m_SelectedObject = nullptr;
    ASSERT_EQ(object.m_AbilityData.MD.m_WaypointList.size(), 1u);
    EXPECT_EQ(object.m_AbilityData.MD.m_WaypointList[0].Waypt, glm::vec3(2, 3, 4));
    EXPECT_EQ(object.m_AbilityData.MD.m_WaypointList[0].Name, "Waypoint1");
}
} // namespace
