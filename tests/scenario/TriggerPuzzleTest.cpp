// The test level's puzzle played through the frame driver: the door across the floor holds the player back until
// the player has stood on the pressure pad, which raises it; beyond it the exit ends the level and the level it
// names is built afresh, its door shut and its pad waiting again.
#include "scenario/ScenarioTest.h"

#include "engine/Application.h"
#include "engine/GameStateMgr.h"
#include "flow/states/GS_Level.h"
#include "world/GameObjMgr.h"
#include "world/LevelNames.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/Prop.h"
#include "world/Trigger.h"

using namespace ZENDAR;
using scenario::Game;

namespace
{
const glm::vec3 kDoorShut(0.0f, 1.5f, -4.0f);
const glm::vec3 kDoorOpen(0.0f, 4.6f, -4.0f);
// The door's near face; the player's box is half a unit deep.
constexpr float kDoorFace = -3.75f;

class TriggerPuzzle : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Game.StartLevel("TEST LEVEL")) << m_Game.Error();
        ASSERT_TRUE(m_Game.PressStart());
        m_Game.Frame(30); // on the floor before a key is taken
    }

    static Prop* Door() { return GameObjMgr::Find(GameObjMgr::Instance().m_PropMap, "Door"); }
    static glm::vec3 DoorPosition() { return Door()->m_PHYComponent->m_Position; }

    driver::FrameDriver& m_Game = Game();
    LevelState& m_Level = LevelState::Instance();
};

TEST_F(TriggerPuzzle, TheDoorHoldsBackAPlayerWhoPassesThePad)
{
    ASSERT_NE(Door(), nullptr);
    // A step to the left, short of the journal's trigger, to pass beside the pad.
    m_Game.KeyDown('a');
    const bool aside = m_Game.RunUntil([&] { return m_Game.PlayerPosition().x < -1.6f; }, 200);
    m_Game.KeyUp('a');
    ASSERT_TRUE(aside) << "at x " << m_Game.PlayerPosition().x;
    m_Game.KeyDown('w');
    m_Game.Frame(360);
    m_Game.KeyUp('w');
    EXPECT_GT(m_Game.PlayerPosition().z, kDoorFace) << "the shut door is in the way";
    EXPECT_LT(m_Game.PlayerPosition().z, kDoorFace + 0.5f)
        << "the player walked up to it; at x " << m_Game.PlayerPosition().x;
    EXPECT_EQ(DoorPosition(), kDoorShut);
    EXPECT_EQ(Door()->m_StateMachine.GetStateName(), "NotMoving");
    EXPECT_FALSE(m_Level.m_LevelEnding);
}

TEST_F(TriggerPuzzle, ThePadRaisesTheDoorAndTheExitBuildsTheLevelItNames)
{
    ASSERT_NE(Door(), nullptr);
    Trigger* pad = GameObjMgr::Find(GameObjMgr::Instance().m_TriggerMap, "Pad");
    ASSERT_NE(pad, nullptr);
    m_Game.KeyDown('w');
    ASSERT_TRUE(m_Game.RunUntil([&] { return Door()->m_StateMachine.GetStateName() == "Moving"; }, 120))
        << "the pad never fired; the player is at z " << m_Game.PlayerPosition().z;
    EXPECT_FALSE(pad->m_IsActive) << "a pad that fires once";
    EXPECT_GT(m_Game.PlayerPosition().z, 2.0f) << "it fires as the player steps on it";

    // The door is up before the player reaches it, and the way is clear to the exit.
    ASSERT_TRUE(m_Game.RunUntil([&] { return Door()->m_StateMachine.GetStateName() == "NotMoving"; }, 120));
    EXPECT_GT(m_Game.PlayerPosition().z, kDoorFace);
    EXPECT_NEAR(glm::length(DoorPosition() - kDoorOpen), 0.0f, 1e-3f);
    const size_t mark = m_Game.LogSize();
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Level.m_LevelEnding; }, 400))
        << "the exit never fired; the player is at z " << m_Game.PlayerPosition().z;
    m_Game.KeyUp('w');
    EXPECT_LT(m_Game.PlayerPosition().z, -8.5f);
    EXPECT_NE(m_Game.LogSince(mark).find("EndOfLevelOutcome::Invoke()"), std::string::npos);

    // The level the exit names (the test level plays itself again) is freed and built anew.
    ASSERT_TRUE(m_Game.RunUntil(
        [&] { return m_Game.LogSince(mark).find("GS_Level_Init() success!") != std::string::npos; }, 300));
    const std::string log = m_Game.LogSince(mark);
    EXPECT_NE(log.find("   ***   freeLevel() : TEST LEVEL   ***   "), std::string::npos) << log;
    EXPECT_NE(log.find("   ***   initLevel() : TEST LEVEL   ***   "), std::string::npos) << log;
    EXPECT_EQ(LevelNames[GameObjMgr::Instance().m_CurrentLevel], "TEST LEVEL");
    EXPECT_EQ(m_Game.State(), GS_LEVEL);
    EXPECT_FALSE(m_Level.m_TitleCardPassed) << "the level waits at its title card";
    ASSERT_NE(Door(), nullptr);
    EXPECT_EQ(DoorPosition(), kDoorShut);
    Trigger* freshPad = GameObjMgr::Find(GameObjMgr::Instance().m_TriggerMap, "Pad");
    ASSERT_NE(freshPad, nullptr);
    EXPECT_TRUE(freshPad->m_IsActive);
    EXPECT_EQ(freshPad->m_Outcomes.size(), 1u);
}

} // namespace
