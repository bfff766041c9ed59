/*
 * Tests how a prop carries out a requested move and how props register under a name. RequestMove
 * takes a delay, a speed and a target; Update then waits, pushes the body through its movement
 * input and returns the state machine to "NotMoving" on arrival. Pushes are tied to the physics
 * step count, not to frames.
 */
#include "PhysicsFixture.h"

#include "world/MotionStates.h"

#include <tinyxml2.h>

using namespace ZENDAR;

namespace
{
using PropMotionTest = phystest::PhysicsTest;
using phystest::kFrame;

TEST_F(PropMotionTest, MoveWaitsItsDelayThenPushesOncePerStep)
{
    Prop* prop = AddProp("P", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    ++PhysicsMgr::Instance().m_StepCount; // a step the prop has not pushed in yet
    prop->RequestMove(2.0f, 3.0f, glm::vec3(0, 0, 30));
    PHYComponent& body = *prop->m_PHYComponent;
    double dt = 0.5;
    for (int i = 0; i < 4; ++i)
        prop->Update(&dt);
    EXPECT_EQ(body.m_MovementInput, glm::vec3(0.0f)); // 2 s of waiting
    prop->Update(&dt);
    prop->Update(&dt); // a second frame before the next step adds nothing
    // The direction (0, 0, 1) times the speed 3; a push from both frames would give 6.
    EXPECT_EQ(body.m_MovementInput, glm::vec3(0, 0, 3));
    EXPECT_EQ(prop->m_StateMachine.GetStateName(), "Moving");
}

TEST_F(PropMotionTest, PropStopsExactlyOnTargetAndTheRiderTakesTheLastSnap)
{
    Prop* prop = AddProp("P", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    PHYComponent& body = *prop->m_PHYComponent;
    prop->RequestMove(0.0f, 6.0f, glm::vec3(1, 0, 0));
    body.m_Position = glm::vec3(0.99995f, 0, 0); // 99.995 % of the way
    body.m_CarriesPlayer = true;
    PlacePlayer({0.5f, 1, 0});
    double dt = kFrame;
    prop->Update(&dt);
    EXPECT_EQ(body.m_Position, glm::vec3(1, 0, 0));
    EXPECT_EQ(prop->m_StateMachine.GetStateName(), "NotMoving");
    // The snap covers the last 0.00005 of the path and the rider must move by as much, from 0.5 to
    // 0.50005. The tolerance is far smaller than that, so a rider left behind fails.
    EXPECT_NEAR(PlayerBody().m_Position.x, 0.50005f, 1e-6f);

    // A path of length 0 arrives at once.
    prop->RequestMove(0.0f, 6.0f, body.m_Position);
    prop->Update(&dt);
    EXPECT_EQ(prop->m_StateMachine.GetStateName(), "NotMoving");
    EXPECT_EQ(body.m_MovementInput, glm::vec3(0.0f));
}

// Both props load the same GO_ID. The later one must own the registry entry, and the earlier one
// must also leave the moving list, so that one name does not stand for two moving props.
TEST_F(PropMotionTest, SecondPropLoadedUnderANameTakesTheFirstOnesPlace)
{
    tinyxml2::XMLDocument doc;
    doc.Parse("<P ClassName=\"Prop\" GO_ID=\"Lift\"/>");
    auto first = std::make_unique<Prop>();
    auto second = std::make_unique<Prop>();
    testing::internal::CaptureStdout();
    first->LoadClassFromXML(doc.FirstChildElement());
    second->LoadClassFromXML(doc.FirstChildElement());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(PropRegistry.at("Lift"), second.get());
    EXPECT_EQ(std::count(MovingPropList.begin(), MovingPropList.end(), first.get()), 0);
    EXPECT_EQ(std::count(MovingPropList.begin(), MovingPropList.end(), second.get()), 1);
}

} // namespace
