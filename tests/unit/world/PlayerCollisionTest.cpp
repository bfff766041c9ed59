/*
 * Runs the player's collision handling against boxes placed by hand. Some tests step whole frames
 * with RunFrames and check where the player ends up; others call one collide or response function
 * directly and read the position, the pending hit, the grounded flag or the momentum. Loops that
 * place new boxes first empty the fixture's lists they fill, so that a box from the case before
 * takes no part. Positions after whole frames are compared with kSink and kFloat as bounds,
 * because the collision boxes are slightly larger than the models.
 */
#include "PhysicsFixture.h"

#include <cmath>

using namespace ZENDAR;

namespace
{
using PlayerCollisionTest = phystest::PhysicsTest;
using phystest::kPlayerHalf;

// How far the player's model box may float above what it stands on: both collision boxes are kept 0.02 larger
// than their models.
constexpr float kFloat = 0.045f;
// How far it may sink into it.
constexpr float kSink = 0.005f;

TEST_F(PlayerCollisionTest, LandsOnFloorsOfEveryTurnAndRestsWithoutSinking)
{
    // The half sizes are chosen so that each floor is 1 thick and 20 wide once turned. {0.5, 10,
    // 10} turned 90 degrees about z, for example, has its short x side pointing up.
    const struct
    {
        const char* name;
        glm::vec3 half;
        glm::vec3 rotation;
    } floors[] = {
        {"level", {10, 0.5f, 10}, {0, 0, 0}},
        {"turned 90 degrees about z", {0.5f, 10, 10}, {0, 0, 90}},
        {"turned 90 degrees about x", {10, 10, 0.5f}, {90, 0, 0}},
        {"turned 90 degrees about y", {10, 0.5f, 10}, {0, 90, 0}},
    };
    for (const auto& f : floors)
    {
        SCOPED_TRACE(f.name);
        m_Environments.clear();
        AddEnvironment("Floor", {0, -0.5f, 0}, f.half, f.rotation); // its top at y = 0
        PlacePlayer({0.3f, 1.5f, -0.2f});
        // 90 frames, or 1.5 s, are enough to fall from 1.5 and come to rest.
        RunFrames(90);
        EXPECT_FALSE(Player::Instance().m_IsJumping);
        EXPECT_GT(PlayerFeet(), -kSink);
        EXPECT_LT(PlayerFeet(), kFloat);
        const float landed = PlayerBody().m_Position.y;
        // Four more seconds bring out a slow sinking or sideways creep that the first check is too
        // early to see. The height may change by no more than 0.002 in that time.
        RunFrames(240);
        EXPECT_NEAR(PlayerBody().m_Position.y, landed, 0.002f);
        EXPECT_FALSE(Player::Instance().m_IsJumping);
        EXPECT_NEAR(PlayerBody().m_Position.x, 0.3f, 0.01f);
        EXPECT_NEAR(PlayerBody().m_Position.z, -0.2f, 0.01f);
    }
}

TEST_F(PlayerCollisionTest, WalkingIntoAWallSlidesAlongIt)
{
    // Both rows describe the same wall, 1 thick along x and 20 long along z; the second gets there
    // through a rotation, so the results must agree.
    const struct
    {
        const char* name;
        glm::vec3 half;
        glm::vec3 rotation;
    } walls[] = {
        {"upright", {0.5f, 2, 10}, {0, 0, 0}},
        {"turned 90 degrees about y", {10, 2, 0.5f}, {0, 90, 0}},
    };
    for (const auto& w : walls)
    {
        SCOPED_TRACE(w.name);
        m_Environments.clear();
        AddFloor();
        AddEnvironment("Wall", {2, 2, 0}, w.half, w.rotation); // its face toward the player at x = 1.5
        PlacePlayer({0, 0.52f, 0});
        RunFrames(10);
        // Half of the walk's direction points into the wall and half along it. The part along z is
        // 1.77 units a second, at most 4.4 in 2.5 s, so asking for more than 3 leaves room for the
        // start and the contact but not for sticking.
        const glm::vec3 diagonal = glm::normalize(glm::vec3(1, 0, 1));
        for (int i = 0; i < 150; ++i)
        {
            Walk(diagonal);
            RunFrames(1);
        }
        const glm::vec3 p = PlayerBody().m_Position;
        EXPECT_LT(p.x + kPlayerHalf.x, 1.5f + kSink) << "went into the wall";
        EXPECT_GT(p.x + kPlayerHalf.x, 1.5f - kFloat) << "stopped short of the wall";
        // Along the wall it keeps its share of the walk: 2.5 / sqrt(2) units a second for most of 2.5 s.
        EXPECT_GT(p.z, 3.0f);
        EXPECT_GT(PlayerFeet(), -kSink);
    }
}

TEST_F(PlayerCollisionTest, WalkingAwayFromAWallKeepsTheWholeWalk)
{
    AddFloor();
    AddEnvironment("Wall", {2, 2, 0}, {0.5f, 2, 10});
    // The model starts 0.01 from the wall's face at x = 1.5. That is less than the 0.02 by which
    // each collision box exceeds its model, so the two boxes already meet.
    PlacePlayer({1.5f - kPlayerHalf.x - 0.01f, 0.52f, 0});
    RunFrames(10);
    const float start = PlayerBody().m_Position.x;
    for (int i = 0; i < 60; ++i)
    {
        Walk({-1, 0, 0});
        RunFrames(1);
    }
    // 60 frames at 2.5 units a second make 2.5 units. A response that slowed the player although
    // it walks away from the face would fall short of that.
    EXPECT_NEAR(start - PlayerBody().m_Position.x, 2.5f, 0.1f);
}

TEST_F(PlayerCollisionTest, WalksUpALowStepButNotATallOne)
{
    const struct
    {
        const char* name;
        float height;
        bool climbs;
    } steps[] = {
        {"a low step", 0.15f, true},
        {"a box as tall as the player", 1.0f, false},
    };
    for (const auto& s : steps)
    {
        SCOPED_TRACE(s.name);
        m_Environments.clear();
        AddFloor();
        // The centre lies at half the height so that the box stands on the floor: a step 0.15 high
        // has its centre at 0.075 and its top at 0.15. Its near face is at x = 1.5 and its far one
        // at 2.5.
        AddEnvironment("Step", {2, s.height * 0.5f, 0}, {0.5f, s.height * 0.5f, 3});
        PlacePlayer({0, 0.52f, 0});
        RunFrames(10);
        for (int i = 0; i < 60; ++i) // far enough to reach the step, not to walk off it again
        {
            Walk({1, 0, 0});
            RunFrames(1);
        }
        const glm::vec3 p = PlayerBody().m_Position;
        if (s.climbs)
        {
            // Beyond x = 1.8 the player's centre is over the step, so the height checks that
            // follow measure standing on it and not the approach.
            EXPECT_GT(p.x, 1.8f);
            EXPECT_GT(PlayerFeet(), s.height - kSink);
            EXPECT_LT(PlayerFeet(), s.height + kFloat);
        }
        else
        {
            EXPECT_LT(p.x + kPlayerHalf.x, 1.5f + kSink);
            EXPECT_LT(PlayerFeet(), kFloat);
        }
    }
}

TEST_F(PlayerCollisionTest, MovingPlatformCarriesThePlayerAndDropsItAtTheGoal)
{
    const struct
    {
        const char* name;
        glm::vec3 goal;
    } moves[] = {
        {"sideways", {3, -0.25f, 1}},
        {"upward", {0, 1.75f, 0}},
        {"downward", {0, -1.25f, 0}},
    };
    for (const auto& m : moves)
    {
        SCOPED_TRACE(m.name);
        m_Props.clear();
        m_Objects.clear();
        Prop* platform = AddProp("Platform", {0, -0.25f, 0}, {1, 0.25f, 1}); // its top at y = 0
        PlacePlayer({0.2f, 0.6f, 0});
        RunFrames(30);
        // The player must already stand on the platform; otherwise the offset taken next would
        // describe a fall.
        ASSERT_FALSE(Player::Instance().m_IsJumping);
        // Offsets from the platform are compared, not positions, so the same bounds serve the
        // sideways, upward and downward moves.
        const glm::vec3 onPlatform = PlayerBody().m_Position - platform->m_PHYComponent->m_Position;
        platform->RequestMove(0.0f, 1.5f, m.goal);
        RunFrames(240);
        EXPECT_EQ(platform->m_StateMachine.GetStateName(), "NotMoving");
        // The comparison is exact, so the last step must set the goal itself rather than stop
        // close to it.
        EXPECT_EQ(platform->m_PHYComponent->m_Position, m.goal);
        // Ten frames after the stop would show a player that keeps sliding, or one that loses its
        // footing when the carrying ends.
        RunFrames(10);
        const glm::vec3 now = PlayerBody().m_Position - platform->m_PHYComponent->m_Position;
        EXPECT_NEAR(now.x, onPlatform.x, 0.05f);
        EXPECT_NEAR(now.z, onPlatform.z, 0.05f);
        EXPECT_NEAR(now.y, onPlatform.y, 0.01f) << "sank into or floated off the platform";
        EXPECT_FALSE(Player::Instance().m_IsJumping);
    }
}

TEST_F(PlayerCollisionTest, PushOutDependsOnWhatThePlayerSinksInto)
{
    // The other box stands beside the player, overlapping it by the depth along x; the player stands still.
    const struct
    {
        const char* name;
        int kind; // 0 environment, 1 prop, 2 interactable
        float depth;
        float pushed;
    } cases[] = {
        {"deep in an environment", 0, 0.05f, 0.05f},
        {"barely in an environment", 0, 0.0005f, 0.0f},
        {"barely in a prop", 1, 0.0005f, 0.0005f},
        {"deep in an interactable: leaves a little inside", 2, 0.05f, 0.049f},
    };
    // The kinds treat the same depth differently. 0.05 is undone fully for an environment, but for
    // an interactable 0.001 of it is left. 0.0005 is ignored for an environment and corrected for
    // a prop.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Objects.clear();
        m_Environments.clear();
        m_Props.clear();
        m_Interactables.clear();
        PlacePlayer({0, 0, 0});
        Player::Instance().m_GFXComponent->m_Model = nullptr; // keep the box exactly where it is set
        const float playerFace = PlayerBox().m_HalfExtents.x;
        // The other box has a half size of 1, so its near face lies the chosen depth inside the
        // player's +x face. With a depth of 0.05 the push is 0.05 towards -x and the back-off
        // returns 0.001, which leaves the player at x = -0.049.
        const glm::vec3 centre(playerFace + 1.0f - c.depth, 0, 0);
        GameObjInst* other = nullptr;
        if (c.kind == 0)
            other = Place(m_Environments, "E", centre, {1, 1, 1});
        else if (c.kind == 1)
            other = Place(m_Props, "P", centre, {1, 1, 1});
        else
            other = Place(m_Interactables, "I", centre, {1, 1, 1});
        // Box sizes exactly as given.
        other->m_PHYComponent->m_BVSet->m_OBB.m_HalfExtents = glm::vec3(1.0f);
        if (c.kind == 0)
            CollidePlayerWithEnvironment(&Player::Instance(), other, PhysicsMgr::kStepLength);
        else if (c.kind == 1)
            CollidePlayerWithProp(&Player::Instance(), other, PhysicsMgr::kStepLength);
        else
            CollidePlayerWithInteractable(&Player::Instance(), other, PhysicsMgr::kStepLength);
        // The touching contact's response then sets the player 0.001 against the face it touches.
        EXPECT_NEAR(-(PlayerBody().m_Position.x - Contact::kBackOff), c.pushed, 1e-5f);
        EXPECT_EQ(PlayerBody().m_HitObject, other) << "a touching contact stays pending for the resolve pass";
    }
}

TEST_F(PlayerCollisionTest, TouchingContactIsAnsweredNowAndAgainInTheResolvePass)
{
    AddFloor();
    PlacePlayer({0, 0.52f, 0});
    RunFrames(30);
    // The log is attached after 30 frames of settling, so it holds the resting contact of one
    // frame and nothing from the landing.
    phystest::CollisionLog log;
    PhysicsMgr::Instance().m_Listener = &log;
    RunFrames(1);
    // Both answers of the resting contact notify; the kept second answer is what the tuned resting feel uses.
    ASSERT_EQ(log.pairs.size(), 2u);
    EXPECT_EQ(log.pairs[0].first, &Player::Instance());
    EXPECT_EQ(log.pairs[0].second, m_Environments["Floor"]);
    EXPECT_EQ(log.pairs[1], log.pairs[0]);
    EXPECT_FALSE(Player::Instance().m_IsJumping);
}

TEST_F(PlayerCollisionTest, EarlierHitWinsAndEqualTimesKeepTheFirstFound)
{
    PlacePlayer({0, 0, 0});
    PHYComponent& body = PlayerBody();
    body.m_Momentum = glm::vec3(30, 0, 0); // half a unit in the step
    // Each centre adds up the player's half size, its margin of 0.02, the box's half size of 1 and
    // the gap. The gaps of 0.4 and 0.2 are both within the 0.5 moved in the step, so each box
    // alone would be hit.
    Environment* far = Place(m_Environments, "Far", {kPlayerHalf.x + 0.02f + 1.0f + 0.4f, 0, 0}, {1, 1, 1});
    Environment* nearer = Place(m_Environments, "Near", {kPlayerHalf.x + 0.02f + 1.0f + 0.2f, 0, 0}, {1, 1, 1});
    Prop* level = Place(m_Props, "Level", {kPlayerHalf.x + 0.02f + 1.0f + 0.2f, 0, 0}, {1, 1, 1});
    for (GameObjInst* o : {(GameObjInst*)far, (GameObjInst*)nearer, (GameObjInst*)level})
        o->m_PHYComponent->m_BVSet->m_OBB.m_HalfExtents = glm::vec3(1.0f);
    const float dt = PhysicsMgr::kStepLength;
    // The order of the calls is the test: the far box comes first, so the nearer one has to
    // replace it. The prop comes last at the same distance as the nearer box, so it must not.
    CollidePlayerWithEnvironment(&Player::Instance(), far, dt);
    EXPECT_EQ(body.m_HitObject, far);
    CollidePlayerWithEnvironment(&Player::Instance(), nearer, dt);
    EXPECT_EQ(body.m_HitObject, nearer);
    // 0.2 units at 30 a second take 0.0067 s; as a share of the step the value would be 0.4.
    EXPECT_NEAR(body.m_HitTime, 0.2f / 30.0f, 1e-4f) << "seconds, not a share of the step";
    CollidePlayerWithProp(&Player::Instance(), level, dt);
    EXPECT_EQ(body.m_HitObject, nearer);
}

TEST_F(PlayerCollisionTest, GroundIsAFaceWhoseNormalPointsUpAtLeastHalfway)
{
    const struct
    {
        float normalY;
        bool grounds;
    } cases[] = {{0.49f, false}, {0.5f, true}, {1.0f, true}};
    AddFloor();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.normalY);
        PlacePlayer({0, 0.52f, 0});
        // The flag is a global that outlasts the call, so it is cleared here; otherwise a grounded
        // case would hide a later one that fails to set it.
        PlayerGroundedThisStep = false;
        // The response is called without a collide pass before it, so the object it answers to is
        // put in by hand.
        PlayerBody().m_HitObject = m_Environments["Floor"];
        // The x part fills the normal up to length 1: with 0.5 upward it is 0.866 sideways.
        const glm::vec3 n(std::sqrt(1.0f - c.normalY * c.normalY), c.normalY, 0.0f);
        PlayerCollisionResponse(&Player::Instance(), 0.0f, PhysicsMgr::kStepLength, glm::vec3(0.0f), n);
        EXPECT_EQ(PlayerGroundedThisStep, c.grounds);
    }
}

TEST_F(PlayerCollisionTest, StepUpLiftsOnlyOffUprightBoxesNearTheirTop)
{
    // A player of half height 0.5 whose nearest point on the other box lies 0.3 below its centre.
    const struct
    {
        const char* name;
        glm::vec3 rotation;
        float lift;
    } cases[] = {
        {"upright box", {0, 0, 0}, 0.0199f},
        {"box tilted past the upright limit", {0, 0, 40}, 0.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Environments.clear();
        m_Objects.clear();
        PlacePlayer({0, 0.3f, 0});
        Player::Instance().m_GFXComponent->m_Model = nullptr;
        // PlayerBox hands out a const box, but the worked numbers need exact half sizes, so the
        // const is cast away to set them.
        OBB& own = const_cast<OBB&>(PlayerBox());
        own.m_HalfExtents = glm::vec3(0.25f, 0.5f, 0.25f);
        // Untilted, the box has its top at y = 0 and its near face at x = 0.25, flush with the
        // player's side. The player's centre at y = 0.3 puts its feet at -0.2, so they are 0.2
        // below that top.
        Environment* box = Place(m_Environments, "Box", {0.75f, -0.5f, 0}, {0.5f, 0.5f, 0.5f}, c.rotation);
        box->m_PHYComponent->m_BVSet->m_OBB.m_HalfExtents = glm::vec3(0.5f);
        PlayerBody().m_HitObject = box;
        // The normal points sideways and the velocity passed is zero, so a change in height comes
        // from the step-up and not from motion.
        PlayerCollisionResponse(&Player::Instance(), 0.0f, PhysicsMgr::kStepLength, glm::vec3(0.0f),
                                glm::vec3(-1, 0, 0));
        EXPECT_NEAR(PlayerBody().m_Position.y - 0.3f, c.lift, 1e-5f);
    }
}

TEST_F(PlayerCollisionTest, InteractablesDrivingIntoEachOtherBothStopUnlessOneIsPassable)
{
    const struct
    {
        const char* name;
        glm::vec3 first;
        glm::vec3 second;
        bool firstStops;
        bool secondStops;
        bool firstPassable = false;
        bool secondPassable = false;
    } cases[] = {
        {"head on", {3, 0, 0}, {-3, 0, 0}, true, true},
        {"one drives away", {-3, 0, 0}, {-3, 0, 0}, false, true},
        {"into a passable second", {3, 0, 0}, {-3, 0, 0}, false, false, false, true},
        {"into a passable first", {3, 0, 0}, {-3, 0, 0}, false, false, true, false},
    };
    // B lies on A's +x side, so a positive x momentum drives A into B and a negative one drives B
    // into A. When both have -3, A is leaving and keeps its momentum while B is stopped. If either
    // of them is passable, both keep theirs.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Objects.clear();
        m_Interactables.clear();
        Interactable* a = AddInteractable("A", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
        // The centres are 0.99 apart with half sizes of 0.5, so the two boxes overlap by about
        // 0.01 before the call.
        Interactable* b = AddInteractable("B", {0.99f, 0, 0}, {0.5f, 0.5f, 0.5f});
        a->m_PHYComponent->m_Momentum = c.first;
        b->m_PHYComponent->m_Momentum = c.second;
        a->m_PHYComponent->m_IsCollidable = !c.firstPassable;
        b->m_PHYComponent->m_IsCollidable = !c.secondPassable;
        StopInteractablePair(a, b);
        EXPECT_EQ(a->m_PHYComponent->m_Momentum == glm::vec3(0.0f), c.firstStops);
        EXPECT_EQ(b->m_PHYComponent->m_Momentum == glm::vec3(0.0f), c.secondStops);
    }
}

TEST_F(PlayerCollisionTest, ContactFacePrefersTheTopNearAnEdge)
{
    // A stands on B's top face close to B's +x edge, reaching over it a little.
    const OBB b = geomtest::MakeOBB({0, 0, 0}, {1, 1, 1}, {0, 0, 0});
    // A's centre is already 0.05 past B's edge, yet the top has to win. The overlap is 0.01 in
    // height, from 0.99 to 1, against 0.2 along x, from 0.8 to 1.
    const OBB a = geomtest::MakeOBB({1.05f, 1.49f, 0}, {0.25f, 0.5f, 0.25f}, {0, 0, 0});
    glm::vec3 n(0.0f);
    int face = -1;
    FindContactFace(a, b, n, face);
    EXPECT_EQ(n, glm::vec3(0, 1, 0));
    // The face number goes with the normal: +y is 2 here, and +x is 0 below.
    EXPECT_EQ(face, 2);
    // Beside B, clear of its top, it is the side face.
    const OBB side = geomtest::MakeOBB({1.2f, 0, 0}, {0.25f, 0.5f, 0.25f}, {0, 0, 0});
    // Now the overlap along x is 0.05, from 0.95 to 1, while A reaches up to y = 0.5, well below
    // B's top at 1.
    n = glm::vec3(0.0f);
    FindContactFace(side, b, n, face);
    EXPECT_EQ(n, glm::vec3(1, 0, 0));
    EXPECT_EQ(face, 0);
}

} // namespace
