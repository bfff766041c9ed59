/*
 * Tests when a waypoint fires and what it hands over. Each frame the waypoint weighs the editor
 * mode, the player's distance and the scenery between them; when it fires, it queues its AI script
 * with the guide, Baka, and empties its own script names. Those emptied names are what keeps it
 * from firing again. Player, Baka and the object manager are singletons, so the fixture resets the
 * parts it uses, and each test places a waypoint with Make before stepping it with Frame.
 */
#include "WorldFixture.h"

#include "editor/LevelEditor.h"
#include "world/AIWaypoint.h"
#include "world/Baka.h"
#include "world/Environment.h"
#include "world/PHYComponent.h"
#include "world/Player.h"

#include <memory>
#include <string>

using namespace ZENDAR;

namespace
{

// Writes the box directly in world space, aligned with the axes. Setting a component's position is
// a separate step, so SetUp does both for the player.
void SetBox(GameObjInst& object, const glm::vec3& centre, const glm::vec3& half)
{
    OBB& box = object.m_PHYComponent->m_BVSet->m_OBB;
    box.m_WorldCenter = centre;
    box.m_Axes[0] = {1, 0, 0};
    box.m_Axes[1] = {0, 1, 0};
    box.m_Axes[2] = {0, 0, 1};
    box.m_HalfExtents = half;
}

class AIWaypointTest : public worldtest::WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The guide outlives each test, and scripts left in its queue would falsify the next
        // test's counts. TearDown clears it again for tests outside this fixture.
        Baka::Instance().m_ScriptQueue.clear();
        Player::Instance().m_PHYComponent->SetPosition(glm::vec3(0.0f));
        SetBox(Player::Instance(), glm::vec3(0.0f), glm::vec3(0.25f, 0.5f, 0.25f));
    }
    void TearDown() override
    {
        Baka::Instance().m_ScriptQueue.clear();
        WorldTest::TearDown();
    }

    // The vector holds pointers, so a returned reference stays valid when later waypoints make it
    // grow. Output printed during construction is swallowed.
    AIWaypoint& Make(const glm::vec3& at, float radius, const std::string& ai, const std::string& cam)
    {
        testing::internal::CaptureStdout();
        m_Waypoints.push_back(std::make_unique<AIWaypoint>());
        testing::internal::GetCapturedStdout();
        AIWaypoint& w = *m_Waypoints.back();
        w.m_PHYComponent->SetPosition(at);
        w.m_DetectionRadius = radius;
        w.m_AIScript = ai;
        w.m_CamScript = cam;
        return w;
    }

    static void Frame(AIWaypoint& w)
    {
        double dt = 1.0 / 60.0;
        w.Update(&dt);
    }

    void AddEnvironment(const glm::vec3& centre, const glm::vec3& half)
    {
        Environment* e = new Environment; // the manager destroys what its maps hold
        // The map's size makes the id, Wall0 and then Wall1, which stays unique as long as walls
        // are only added or all deleted at once.
        e->m_GoInstID = "Wall" + std::to_string(GameObjMgr::Instance().m_EnvironmentMap.size());
        SetBox(*e, centre, half);
        GameObjMgr::Instance().m_EnvironmentMap[e->m_GoInstID] = e;
    }

    std::vector<std::unique_ptr<AIWaypoint>> m_Waypoints;
};

TEST_F(AIWaypointTest, FiresByDistance)
{
    struct Case
    {
        const char* what;
        glm::vec3 at;
        float radius;
        bool fires;
    } cases[] = {
        {"no distance: fires wherever the player is", {50, 0, 0}, 0.0f, true},
        {"a negative distance is no distance", {50, 0, 0}, -1.0f, true},
        {"exactly at the distance", {3, 0, 0}, 3.0f, true},
        {"just beyond it", {3, 0, 0}, 2.99f, false},
    };
    for (const Case& c : cases)
    {
        // Waypoints of earlier rows stay alive, but only the one passed to Frame is updated, so an
        // empty queue is enough to separate the rows.
        Baka::Instance().m_ScriptQueue.clear();
        AIWaypoint& w = Make(c.at, c.radius, "Greeting", "");
        Frame(w);
        EXPECT_EQ(Baka::Instance().m_ScriptQueue.size(), c.fires ? 1u : 0u) << c.what;
        // The name is emptied exactly when the waypoint fires. One out of reach keeps it and may
        // still fire later.
        EXPECT_EQ(w.m_AIScript.empty(), c.fires) << c.what;
        Frame(w); // fires once per load
        EXPECT_EQ(Baka::Instance().m_ScriptQueue.size(), c.fires ? 1u : 0u) << c.what;
    }
}

TEST_F(AIWaypointTest, ACameraOnlyWaypointLeavesTheGuideAlone)
{
    AIWaypoint& w = Make({1, 0, 0}, 0.0f, "", "Overview");
    Frame(w);
    // The camera script is used up, yet the empty AI script must not reach the queue as an empty
    // name.
    EXPECT_TRUE(w.m_CamScript.empty());
    EXPECT_TRUE(Baka::Instance().m_ScriptQueue.empty());
}

TEST_F(AIWaypointTest, NeverFiresInTheEditor)
{
    AIWaypoint& w = Make({1, 0, 0}, 0.0f, "Greeting", "Overview");
    LevelEditor::Instance().m_EditorMode = true;
    Frame(w);
    LevelEditor::Instance().m_EditorMode = false;
    EXPECT_EQ(w.m_AIScript, "Greeting");
    EXPECT_EQ(w.m_CamScript, "Overview");
    EXPECT_TRUE(Baka::Instance().m_ScriptQueue.empty());
}

// Scenery right in front of the player, inside the reach of the player's own box along the ray, holds the
// waypoint back; scenery farther on does not.
TEST_F(AIWaypointTest, SceneryRightInFrontOfThePlayerHoldsItBack)
{
    // The wall spans x from 0.2 to 0.4 and the player's box reaches 0.25, so a ray towards the
    // waypoint meets the wall at 0.2, within that reach.
    AddEnvironment({0.3f, 0, 0}, {0.1f, 1, 1}); // starts inside the player's box towards the waypoint
    AIWaypoint& w = Make({4, 0, 0}, 0.0f, "Greeting", "");
    Frame(w);
    EXPECT_EQ(w.m_AIScript, "Greeting");

    GameObjMgr::Instance().DeleteAll();
    // This wall starts at x = 1.9, far beyond 0.25, so the same waypoint, which still has its
    // script, now fires.
    AddEnvironment({2, 0, 0}, {0.1f, 1, 1});
    Frame(w);
    EXPECT_TRUE(w.m_AIScript.empty());
    ASSERT_EQ(Baka::Instance().m_ScriptQueue.size(), 1u);
    EXPECT_EQ(Baka::Instance().m_ScriptQueue.front(), "Greeting");
}

TEST_F(AIWaypointTest, LoadJoinsScriptNamesWithoutWhiteSpace)
{
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* e = doc.NewElement("Lookout");
    doc.InsertEndChild(e);
    e->SetAttribute("ClassName", "AIWaypoint");
    e->SetAttribute("GO_ID", "Lookout");
    e->SetAttribute("Distance", "2.5");
    // White space goes from the middle as well as from both ends, tabs and line breaks included,
    // so the parts of a name close up.
    e->SetAttribute("AIScript", " Big\tHello\n");
    e->SetAttribute("CAMScript", "Pan  Left");
    AIWaypoint& w = Make({0, 0, 0}, 0.0f, "", "");
    testing::internal::CaptureStdout();
    w.LoadClassFromXML(e);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(w.m_AIScript, "BigHello");
    EXPECT_EQ(w.m_CamScript, "PanLeft");
    EXPECT_EQ(w.m_DetectionRadius, 2.5f);
    EXPECT_EQ(AIWaypointRegistry.at("Lookout"), &w);
}

} // namespace
