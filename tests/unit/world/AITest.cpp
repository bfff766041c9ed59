/*
 * Tests what an AI does in a frame: bobbing through the hover list, running its state machine, and
 * moving along a curve or by velocity. The hover tests call the free functions on a list directly,
 * while the fixture tests drive one AI through Update, one call per frame. State functions log
 * each call in Probe and read its switches in their predicates, so a test sets a switch, runs
 * frames and reads the log or the state. Probe, the camera, the editor and the application are
 * shared by the whole process, so what a test changes there lasts until it is reset.
 */
#include "WorldFixture.h"

#include "editor/LevelEditor.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "world/AI.h"
#include "world/PHYComponent.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{

// ---- Hover list -------------------------------------------------------------------------------------------------

struct Bobber
{
    // The list reaches both objects by pointer without owning them. It is declared last, so it is
    // destroyed before the objects its entries refer to.
    std::unique_ptr<AI> hovering = std::make_unique<AI>();
    std::unique_ptr<AI> reference = std::make_unique<AI>();
    std::vector<HoverEntry> list;
};

TEST(HoverList, AddsOneEntryPerObjectAndNoneForNonsense)
{
    Bobber b;
    AddHover(b.list, b.hovering.get(), b.reference.get(), 0.15f, 2.0f);
    // The same pair again, with other values: the first entry stays as it was, which the amplitude
    // of 0.15 below shows.
    AddHover(b.list, b.hovering.get(), b.reference.get(), 0.5f, 1.0f);
    AddHover(b.list, nullptr, b.reference.get(), 0.5f, 1.0f);
    AddHover(b.list, b.hovering.get(), nullptr, 0.5f, 1.0f);
    AddHover(b.list, b.reference.get(), b.reference.get(), 0.5f, 1.0f);
    ASSERT_EQ(b.list.size(), 1u);
    EXPECT_EQ(b.list[0].amplitude, 0.15f);
    EXPECT_TRUE(b.list[0].active);
    EXPECT_EQ(b.list[0].angle, 0.0f);
    // Removal is asked for by the reference, not by the hovering object, and the entry still goes.
    RemoveHovers(b.list, b.reference.get());
    EXPECT_TRUE(b.list.empty());
}

// An hour of bobbing at 60 frames a second: the height changes smoothly every frame, with no jump when the angle
// comes round, and the angle stays within one turn.
TEST(HoverList, BobsSmoothlyOverLongTimes)
{
    Bobber b;
    b.reference->m_PHYComponent->SetPosition(glm::vec3(0, 2, 0));
    AddHover(b.list, b.hovering.get(), b.reference.get(), 0.15f, 2.0f);
    const float dt = 1.0f / 60.0f;
    // The fastest point of the bob bounds each step: 0.15 x 2 / 60 = 0.005. The 1 % and the 1e-5
    // allow for float rounding.
    const float largestStep = 0.15f * 2.0f * dt * 1.01f + 1e-5f; // amplitude x angular speed x dt
    float previous = b.hovering->m_PHYComponent->m_Position.y;
    float worst = 0.0f;
    for (int frame = 0; frame < 60 * 3600; ++frame)
    {
        UpdateHovers(b.list, dt);
        const float y = b.hovering->m_PHYComponent->m_Position.y;
        // The first frame may carry the object from its own height to the base at 2, which is no
        // step of the bob, so it is left out.
        if (frame > 0)
            worst = std::max(worst, std::fabs(y - previous));
        previous = y;
        // Without coming round, the angle would reach 2 x 3600 = 7200 after the hour. Floats that
        // large lie about 0.0005 apart, so the steps would grow uneven.
        ASSERT_GE(b.list[0].angle, 0.0f);
        ASSERT_LT(b.list[0].angle, glm::two_pi<float>());
        ASSERT_NEAR(y, 2.0f, 0.15f + 1e-4f);
    }
    EXPECT_LE(worst, largestStep);
}

// A reference 5 units above: the base rises at twenty times the slow rate and the object is held at the base
// without bobbing until it is within 1 unit; then the base creeps on and the object bobs.
TEST(HoverList, BaseFollowsTheReferenceHeight)
{
    Bobber b;
    AddHover(b.list, b.hovering.get(), b.reference.get(), 0.15f, 2.0f);
    // Moved only after AddHover, so the entry's base still starts at height 0 and has the full 5
    // units to climb.
    b.reference->m_PHYComponent->SetPosition(glm::vec3(0, 5, 0));
    const float dt = 0.01f;
    UpdateHovers(b.list, dt);
    // The fast rate: 20 x 2 x 0.15 x 0.01 = 0.06 for this frame.
    EXPECT_NEAR(b.list[0].baseHeight, 20.0f * 2.0f * 0.15f * dt, 1e-6f);
    EXPECT_EQ(b.hovering->m_PHYComponent->m_Position.y, b.list[0].baseHeight);
    EXPECT_EQ(b.list[0].angle, 0.0f);
    // At 0.06 a frame the gap shrinks from 5 to 1 in about 67 frames. The limit of 2000 only keeps
    // a base that never rises from hanging the test.
    for (int i = 0; i < 2000 && 5.0f - b.list[0].baseHeight > 1.0f; ++i)
        UpdateHovers(b.list, dt);
    const float base = b.list[0].baseHeight;
    UpdateHovers(b.list, dt);
    // Within 1 unit the factor of 20 is gone, so the base rises by 0.003, and only now does the
    // angle start to move.
    EXPECT_NEAR(b.list[0].baseHeight - base, 2.0f * 0.15f * dt, 1e-5f);
    EXPECT_GT(b.list[0].angle, 0.0f);

    // An inactive entry leaves its object alone.
    b.list[0].active = false;
    // A height far from both the base, near 4, and the reference at 5, so any write by the update
    // would show.
    b.hovering->m_PHYComponent->SetPosition(glm::vec3(0, 9, 0));
    UpdateHovers(b.list, dt);
    EXPECT_EQ(b.hovering->m_PHYComponent->m_Position.y, 9.0f);
}

// ---- State machine ----------------------------------------------------------------------------------------------

// States that count their calls per phase; predicates read switches.
struct Probe
{
    // States and predicates are plain function pointers that receive only the AI, so they have
    // nowhere else to keep a log or switches. SetUp clears these for each test.
    static inline std::vector<std::string> log;
    static inline bool a = false, b = false, c = false;
};
// Phase 0 is enter, 1 is update and 2 is exit. The state itself moves on from enter and exit, but
// stays in update until a transition takes it out. StateB and StateC follow the same pattern.
void StateA(AI* ai)
{
    Probe::log.push_back("A" + std::to_string(ai->m_Phase));
    if (ai->m_Phase != 1)
        ai->AdvancePhase();
}
void StateB(AI* ai)
{
    Probe::log.push_back("B" + std::to_string(ai->m_Phase));
    if (ai->m_Phase != 1)
        ai->AdvancePhase();
}
void StateC(AI* ai)
{
    Probe::log.push_back("C" + std::to_string(ai->m_Phase));
    if (ai->m_Phase != 1)
        ai->AdvancePhase();
}
bool PredA(AI*) { return Probe::a; }
bool PredB(AI*) { return Probe::b; }
bool PredC(AI*) { return Probe::c; }

class AIStateTest : public worldtest::WorldTest
{
protected:
    // Also called by hand for each row in TransitionRules, so it has to rebuild everything a row
    // may have changed. An AI that is not alive takes the hidden path instead, hence the flag.
    void SetUp() override
    {
        WorldTest::SetUp();
        Probe::log.clear();
        Probe::a = Probe::b = Probe::c = false;
        m_AI = std::make_unique<AI>();
        m_AI->m_IsAlive = true;
        m_AI->m_CurrentState = &StateA;
    }
    void Frame(double dt = 0.1) { m_AI->Update(&dt); }
    std::unique_ptr<AI> m_AI;
};

TEST_F(AIStateTest, AChangeOfStateTakesThreeFramesAndIsRemembered)
{
    m_AI->AddTransition(&StateA, &StateB, {&PredA});
    Frame(); // A enters
    // Switched on only after the enter frame, so the transition fires in the first update frame.
    Probe::a = true;
    Frame(); // A updates; the transition fires
    Frame(); // A exits
    Frame(); // B enters
    Frame(); // B updates
    EXPECT_EQ(Probe::log, (std::vector<std::string>{"A0", "A1", "A2", "B0", "B1"}));
    EXPECT_EQ(m_AI->m_CurrentState, &StateB);
    // One change leaves the length at five with the state just left in front: the history has a
    // fixed length and does not grow with the changes.
    ASSERT_EQ(m_AI->m_StateHistory.size(), 5u);
    EXPECT_EQ(m_AI->m_StateHistory.front(), &StateA);
}

TEST_F(AIStateTest, TransitionRules)
{
    struct Case
    {
        const char* what;
        // The table for B is added before the one for C, so B is tested first. An empty allOf
        // would hold trivially under a plain "all of them" test, so the second row demands that a
        // transition with two empty lists does not fire.
        std::vector<AIPredicate> anyOfB, allOfB, anyOfC, allOfC;
        bool a, b, c;
        AIStateFn expected; // state after the change, or A when none fires
    } cases[] = {
        {"the first that holds wins", {&PredA}, {}, {&PredA}, {}, true, false, false, &StateB},
        {"empty lists never fire", {}, {}, {&PredC}, {}, true, true, false, &StateA},
        {"any one of anyOf is enough", {&PredA, &PredB}, {}, {}, {}, false, true, false, &StateB},
        {"allOf needs all", {}, {&PredA, &PredB}, {&PredC}, {}, true, false, true, &StateC},
        {"allOf with all holding fires", {}, {&PredA, &PredB}, {&PredC}, {}, true, true, true, &StateB},
        {"nothing holds", {&PredA}, {&PredB}, {&PredC}, {}, false, false, false, &StateA},
    };
    for (const Case& c : cases)
    {
        SetUp();
        m_AI->AddTransition(&StateA, &StateB, c.anyOfB, c.allOfB);
        m_AI->AddTransition(&StateA, &StateC, c.anyOfC, c.allOfC);
        Frame();
        // Set after the enter frame. The three frames that follow are the update that fires, the
        // exit of A and the enter of the new state. When nothing fires, A simply keeps updating.
        Probe::a = c.a, Probe::b = c.b, Probe::c = c.c;
        for (int i = 0; i < 3; ++i)
            Frame();
        EXPECT_EQ(m_AI->m_CurrentState, c.expected) << c.what;
    }
}

TEST_F(AIStateTest, TransitionsAreNotTestedInEnterOrExitFrames)
{
    m_AI->AddTransition(&StateA, &StateB, {&PredA});
    // Uses the same switch, which stays on throughout, so a test made in B's enter frame would
    // leave StateC in m_NextState.
    m_AI->AddTransition(&StateB, &StateC, {&PredA});
    Probe::a = true;
    Frame(); // A enters: no test
    EXPECT_EQ(m_AI->m_Phase, 1);
    Frame(); // A updates: fires
    Frame(); // A exits: no test
    Frame(); // B enters: no test, although its transition holds
    EXPECT_EQ(m_AI->m_CurrentState, &StateB);
    EXPECT_EQ(m_AI->m_Phase, 1);
    EXPECT_EQ(m_AI->m_NextState, nullptr);
}

TEST_F(AIStateTest, BuildingTheSameTableTwiceChangesNothing)
{
    for (int i = 0; i < 2; ++i)
    {
        m_AI->AddTransition(&StateA, &StateB, {&PredA, &PredB});
        m_AI->AddTransition(&StateA, &StateC, {}, {&PredC});
    }
    // Every count is what a single pass gives: one entry per target state, and each predicate once
    // in its list.
    ASSERT_EQ(m_AI->m_Transitions[&StateA].size(), 2u);
    EXPECT_EQ(m_AI->m_Transitions[&StateA][0].second.anyOf.size(), 2u);
    EXPECT_EQ(m_AI->m_Transitions[&StateA][1].second.allOf.size(), 1u);
}

// ---- Motion -----------------------------------------------------------------------------------------------------

TEST_F(AIStateTest, CurveEndsOnItsLastPointThenVelocityMovesResume)
{
    AI& ai = *m_AI;
    // With no state function, a frame only moves the character. Free movement has to be on as
    // well, or the position would be held.
    ai.m_CurrentState = nullptr;
    ai.m_FreeMove = true;
    ai.m_PHYComponent->SetPosition(glm::vec3(0, 7, 0));
    // The curve starts at the current position, and these three points complete its control
    // polygon.
    ai.SetPathByTime({1, 9, 0}, {2, 9, 2}, {4, 9, 4}, 3.0f);
    // Set while the curve is running: it must add nothing until the curve is done, or x would end
    // past 4.
    ai.m_Velocity = glm::vec3(1, 0, 0);
    // 24 x 0.125 = 3, and 0.125 is exact in binary, so the curve ends on the last of these frames
    // and not one later.
    for (int i = 0; i < 24; ++i) // 3 s in steps that add up exactly
    {
        Frame(0.125);
        EXPECT_EQ(ai.m_PHYComponent->m_Position.y, 7.0f); // the height is not the curve's
    }
    EXPECT_NEAR(ai.m_PHYComponent->m_Position.x, 4.0f, 1e-4f);
    EXPECT_NEAR(ai.m_PHYComponent->m_Position.z, 4.0f, 1e-4f);
    // A duration of 0 means that no curve is running, so the next frame moves by velocity: 4 + 1 x
    // 0.5 = 4.5.
    EXPECT_EQ(ai.m_PathDuration, 0.0f);
    Frame(0.5);
    EXPECT_NEAR(ai.m_PHYComponent->m_Position.x, 4.5f, 1e-4f);

    // By speed: the control polygon's length over the slow speed.
    ai.m_MinMovementSpeed = 2.0f;
    // The sides measure 3, 4 and 3 from the current position, and 10 units at speed 2 take 5
    // seconds.
    ai.SetPathBySpeed(ai.m_PHYComponent->m_Position + glm::vec3(3, 0, 0),
                      ai.m_PHYComponent->m_Position + glm::vec3(3, 0, 4), ai.m_PHYComponent->m_Position + glm::vec3(6, 0, 4));
    EXPECT_NEAR(ai.m_PathDuration, 5.0f, 1e-5f);
}

TEST_F(AIStateTest, ACharacterThatMayNotMoveFreelyEndsWhereItStarted)
{
    AI& ai = *m_AI;
    ai.m_CurrentState = nullptr;
    ai.m_PHYComponent->SetPosition(glm::vec3(1, 2, 3));
    ai.m_Velocity = glm::vec3(5, 0, 0);
    // At speed 5 this frame would carry it 1 unit. Without free movement the position is kept and
    // the velocity is dropped.
    Frame(0.2);
    EXPECT_NEAR(glm::length(ai.m_PHYComponent->m_Position - glm::vec3(1, 2, 3)), 0.0f, 1e-6f);
    EXPECT_EQ(ai.m_Velocity, glm::vec3(0.0f));
}

TEST_F(AIStateTest, AHiddenCharacterWaitsInFrontOfTheCamera)
{
    AI& ai = *m_AI;
    ai.m_IsAlive = false;
    Camera& camera = Camera::Instance();
    camera.m_Eye = glm::vec3(0, 2, 10);
    camera.m_Target = glm::vec3(0, 2, 0);
    ai.m_PHYComponent->m_Velocity = glm::vec3(1, 1, 1);
    Frame();
    // The view runs along -z, so the place is 1.5 ahead of the eye, 10 - 1.5 = 8.5, and 1 below
    // it, 2 - 1 = 1.
    EXPECT_NEAR(glm::length(ai.m_PHYComponent->m_Position - glm::vec3(0, 1, 8.5f)), 0.0f, 1e-5f);
    EXPECT_EQ(ai.m_PHYComponent->m_Velocity, glm::vec3(0.0f));
}

TEST_F(AIStateTest, TheStepStandsStillInTheEditorAndWhilePaused)
{
    // The step comes from globals and singletons, so each is put back by hand before the next
    // check or test reads it.
    g_LevelFrameTime = 0.25f;
    EXPECT_EQ(AI::GetTimeStep(), 0.25f);
    LevelEditor::Instance().m_EditorMode = true;
    EXPECT_EQ(AI::GetTimeStep(), 0.0f);
    LevelEditor::Instance().m_EditorMode = false;
    Application::Instance().m_IsPaused = true;
    EXPECT_EQ(AI::GetTimeStep(), 0.0f);
    Application::Instance().m_IsPaused = false;
    g_LevelFrameTime = 0.0f;
}

// A saved AI loads back with the class's speeds and a fresh run-time state.
TEST_F(AIStateTest, LoadRestoresTheClassSpeedsAndAFreshState)
{
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* element = doc.NewElement("Drone");
    doc.InsertEndChild(element);
    m_AI->m_GoInstID = "Drone";
    m_AI->m_MinMovementSpeed = 7.0f;
    m_AI->m_MaxMovementSpeed = 9.0f;
    m_AI->SaveToXML(element);
    // The file does hold the 7, so the 1 and 2 found after loading show that the load sets the
    // class's speeds over the saved ones.
    EXPECT_STREQ(element->Attribute("MinMoveSpeed"), "7");

    AI loaded;
    // Leftovers of an earlier life: a state, a queued script and a transition, each of which the
    // load has to clear.
    loaded.m_CurrentState = &StateA;
    loaded.QueueScript("left over");
    loaded.AddTransition(&StateA, &StateB, {&PredA});
    testing::internal::CaptureStdout();
    loaded.LoadClassFromXML(element);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(loaded.m_MinMovementSpeed, 1.0f);
    EXPECT_EQ(loaded.m_MaxMovementSpeed, 2.0f);
    EXPECT_TRUE(loaded.m_IsAlive);
    EXPECT_EQ(loaded.m_CurrentState, nullptr);
    EXPECT_TRUE(loaded.m_ScriptQueue.empty());
    EXPECT_TRUE(loaded.m_Transitions.empty());
    EXPECT_EQ(loaded.m_StateHistory, std::deque<AIStateFn>(5, nullptr));
    EXPECT_EQ(AIRegistry.at("Drone"), &loaded);
}

} // namespace
