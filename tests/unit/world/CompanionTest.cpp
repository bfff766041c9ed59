/*
 * These tests drive the companion's state machine frame by frame and check where it flies, when it
 * counts as arrived and how it returns to the player. The companion and the player are shared
 * singletons, so the fixture sets their fields before each test and restores part of them
 * afterwards. With the player 10 units away on the x axis, distances and frame counts can be
 * worked out by hand. Each frame passes a time step in seconds to the companion's update, after
 * which the tests read its state name, position, velocity or target.
 */
#include "WorldFixture.h"

#include "world/Companion.h"
#include "world/Interactable.h"
#include "world/PHYComponent.h"
#include "world/Player.h"

#include <memory>

using namespace ZENDAR;

namespace
{

class CompanionTest : public worldtest::WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        Companion& c = Companion::Instance();
        c.m_IsAlive = true;
        c.m_scanRange = Companion::kDefaultScanRange;
        c.m_orbitRange = 1.0f;
        c.m_flySpeed = Companion::kDefaultFlySpeed;
        c.m_rotateSpeed = Companion::kDefaultRotateSpeed;
        c.m_RotVec = glm::vec3(0.0f);
        c.m_PHYComponent->SetPosition(glm::vec3(0.0f));
        c.InitStates();
        // A player whose scale has length 1, so the arrival distance is 0.5 + 1 = 1.5.
        Player::Instance().m_ScaleVec = glm::vec3(1, 0, 0);
        Player::Instance().m_PHYComponent->SetPosition(glm::vec3(10, 0, 0));
    }
    void TearDown() override
    {
        // The player outlives the test. With a scale of (1, 1, 1) the length is about 1.73, which
        // would put the arrival distance near 2.23 instead of 1.5.
        Player::Instance().m_ScaleVec = glm::vec3(1.0f);
        Companion::Instance().InitStates();
        WorldTest::TearDown();
    }
    static void Frame(double dt)
    {
        Companion::Instance().Update(&dt);
    }
    static glm::vec3 Position() { return Companion::Instance().m_PHYComponent->m_Position; }
};

// With the speeds it ships with, the companion reaches the player and keeps near as the player walks on.
TEST_F(CompanionTest, FollowsThePlayerWithItsStartingSpeeds)
{
    Companion& c = Companion::Instance();
    for (int i = 0; i < 600; ++i)
    {
        // The player moves before the companion updates, at 2.5 units a second for ten seconds,
        // ending near x = 35. The final limit of 2.5 is wider than the arrival distance because
        // the target keeps moving.
        Player::Instance().m_PHYComponent->SetPosition(glm::vec3(10 + 2.5f * i / 60.0f, 0, 0)); // walking
        Frame(1.0 / 60.0);
    }
    EXPECT_EQ(c.m_stateMachine.GetStateName(), "PlayerIdle");
    EXPECT_LT(glm::length(Player::Instance().m_PHYComponent->m_Position - Position()), 2.5f);
}

TEST_F(CompanionTest, StandsStillWithoutSpeed)
{
    Companion::Instance().m_flySpeed = 0.0f;
    for (int i = 0; i < 60; ++i)
        Frame(1.0 / 60.0);
    EXPECT_EQ(Position(), glm::vec3(0.0f));
    EXPECT_EQ(Companion::Instance().m_stateMachine.GetStateName(), "FlyToObj");
}

// Speed 2 with the player 10 away: straight at the player at 2 units a second, idle on the first frame within 1.5.
TEST_F(CompanionTest, FliesStraightAndArrivesWithinItsDistance)
{
    Companion& c = Companion::Instance();
    c.m_flySpeed = 2.0f;
    int frames = 0;
    // The cap ends the loop if the companion never arrives, so the test fails instead of hanging.
    while (c.m_stateMachine.GetStateName() == "FlyToObj" && frames < 1000)
    {
        Frame(0.1);
        ++frames;
        EXPECT_EQ(Position().y, 0.0f);
    }
    // After 42 frames it is at 8.4, still 1.6 away; frame 43 brings it to 8.6, a gap of 1.4, and
    // switches the state in that same frame.
    EXPECT_EQ(frames, 43); // 8.5 units at 0.2 a frame
    EXPECT_LE(10.0f - Position().x, 1.5f);
    EXPECT_GT(10.0f - Position().x, 1.3f);
    EXPECT_EQ(c.m_stateMachine.GetStateName(), "PlayerIdle");
}

TEST_F(CompanionTest, KeepsNearWithAVelocityThatShrinksAsItCloses)
{
    Companion& c = Companion::Instance();
    c.m_flySpeed = 2.0f;
    c.m_stateMachine.SetState("PlayerIdle");
    c.m_PHYComponent->SetPosition(glm::vec3(5, 0, 0)); // 5 from the player
    Frame(0.01);
    // Speed 2 times the distance of 5 gives 10, so the velocity falls as the gap closes.
    EXPECT_NEAR(c.m_PHYComponent->m_Velocity.x, 10.0f, 1e-4f);
    c.m_PHYComponent->SetPosition(glm::vec3(8.6f, 0, 0)); // within 1.5: no adjustment
    Frame(0.01);
    EXPECT_EQ(Position(), glm::vec3(8.6f, 0, 0));
}

TEST_F(CompanionTest, SpinStaysWithinATurn)
{
    Companion& c = Companion::Instance();
    c.m_stateMachine.SetState("PlayerIdle");
    // Placed on the player, so only the spin changes.
    c.m_PHYComponent->SetPosition(glm::vec3(10, 0, 0));
    c.m_rotateSpeed = 90.0f;
    Frame(1.0);
    EXPECT_NEAR(c.m_RotVec.y, 90.0f, 1e-4f);
    for (int i = 0; i < 40; ++i)
    {
        Frame(1.0);
        // The angle runs 90, 180, 270, 360 and then 90 again: a full turn stays 360 and does not
        // become 0.
        EXPECT_GT(c.m_RotVec.y, 0.0f);
        EXPECT_LE(c.m_RotVec.y, 360.0f);
    }
    // Floats near 1e30 lie about 7.6e22 apart, so taking off 360 at a time would never change the
    // value and a loop doing so would not end.
    c.m_RotVec.y = 1e30f; // from a damaged layout: still one frame's work
    Frame(1.0);
    EXPECT_LE(c.m_RotVec.y, 360.0f);
}

TEST_F(CompanionTest, IdlingAtAnObjectUntilThePlayerLeaves)
{
    Companion& c = Companion::Instance();
    auto object = std::make_unique<Interactable>();
    object->m_PHYComponent->SetPosition(glm::vec3(0, 0, 0));
    // The target is a plain pointer that does not own the object; the object must live until the
    // companion has turned back to the player.
    c.m_target = object.get();
    // Half a unit from the object is already within reach, so one frame is enough. The idle state
    // is ObjIdle because the target is not the player.
    c.m_PHYComponent->SetPosition(glm::vec3(0.5f, 0, 0));
    c.m_stateMachine.SetState("FlyToObj");
    Frame(0.01);
    EXPECT_EQ(c.m_stateMachine.GetStateName(), "ObjIdle");

    c.m_scanRange = 0.0f; // the player is always "far": back at once
    Frame(0.01);
    EXPECT_EQ(c.m_stateMachine.GetStateName(), "FlyToObj");
    EXPECT_EQ(c.m_target, &Player::Instance());
}

// Sent to an object of a level that has since ended, it goes back to the player instead of reading a freed object.
TEST_F(CompanionTest, ATargetThatIsGoneGivesWayToThePlayer)
{
    Companion& c = Companion::Instance();
    {
        // The object is destroyed at the end of this block while the companion still points to it,
        // so the next update must replace the target without reading through it.
        auto object = std::make_unique<Interactable>();
        c.m_target = object.get();
    }
    Frame(0.1);
    EXPECT_EQ(c.m_target, &Player::Instance());
}

TEST_F(CompanionTest, AtItsTargetsPositionItHasArrived)
{
    Companion& c = Companion::Instance();
    c.m_PHYComponent->SetPosition(glm::vec3(10, 0, 0));
    Frame(0.1);
    // At zero distance there is no direction to normalise; a NaN from dividing by that length
    // would fail this comparison.
    EXPECT_EQ(c.m_PHYComponent->m_Velocity, glm::vec3(0.0f));
    EXPECT_EQ(c.m_stateMachine.GetStateName(), "PlayerIdle");
}

TEST_F(CompanionTest, LoadRestartsTowardsThePlayer)
{
    Companion& c = Companion::Instance();
    // Starting from another state makes the restart visible.
    c.m_stateMachine.SetState("ObjIdle");
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* e = doc.NewElement("Companion");
    doc.InsertEndChild(e);
    // No speed attribute is given, so the load must leave the default speed in place.
    e->SetAttribute("ClassName", "Companion");
    testing::internal::CaptureStdout();
    c.LoadClassFromXML(e);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(c.m_stateMachine.GetStateName(), "FlyToObj");
    EXPECT_EQ(c.m_target, &Player::Instance());
    EXPECT_EQ(c.m_flySpeed, Companion::kDefaultFlySpeed);
}

} // namespace
