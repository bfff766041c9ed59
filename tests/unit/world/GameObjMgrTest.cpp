#include "WorldFixture.h"

#include "engine/GameStateMgr.h"
#include "world/Background.h"
#include "world/Environment.h"
#include "world/ObjectFactory.h"
#include "world/Prop.h"

using namespace ZENDAR;

namespace
{
using GameObjMgrTest = worldtest::WorldTest;
}

TEST_F(GameObjMgrTest, SetLevelByCode)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    const struct
    {
        const char* name;
        int current;
    } cases[] = {
        {"2-1", 5},
        {"2-1 ANY TITLE AT ALL", 5},
        {"TEST LEVEL", 16},
        {"1-1", 0},
        {"9-9", 0},  // no such level: the indices stay
        {"4-3", 14},
    };
    for (const auto& c : cases)
    {
        const int before = mgr.m_CurrentLevel;
        testing::internal::CaptureStdout();
        mgr.SetLevel(c.name);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(mgr.m_CurrentLevel, c.current) << c.name;
        if (c.current != before)
        {
            EXPECT_EQ(mgr.m_PreviousLevel, before) << c.name;
        }
    }

    // The end of the game goes to the credits and one level on, without the table.
    GameStateMgr& states = GameStateMgr::Instance();
    testing::internal::CaptureStdout();
    mgr.SetLevel("END_OF_LEVEL");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(mgr.m_CurrentLevel, 15);
    EXPECT_EQ(mgr.m_PreviousLevel, 14);
    EXPECT_EQ(states.m_NextState, GS_CREDITS);
}

// Objects added in the editor are listed by class; deleting one kills it and takes it out of the all-objects map
// only (its class map is the caller's to clear), and the level's end frees it.
TEST_F(GameObjMgrTest, AddAndDeleteObjects)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    Environment* environment = static_cast<Environment*>(ObjectFactory::Instance().Create("Environment"));
    GameObjInst* prop = ObjectFactory::Instance().Create("Prop");
    mgr.AddObject("Environment", environment);
    mgr.AddObject("Prop", prop);
    mgr.AddObject("Unknown", prop);
    EXPECT_EQ(mgr.m_EnvironmentMap.at(environment->m_GoInstID), environment);
    EXPECT_EQ(environment->m_UpdateFn, &Environment::AutoUpdate);
    EXPECT_EQ(mgr.m_PropMap.size(), 1u);
    EXPECT_EQ(mgr.m_AllObjects.size(), 2u);

    prop->m_IsAlive = true;
    mgr.DeleteObject(prop);
    EXPECT_FALSE(prop->m_IsAlive);
    EXPECT_EQ(mgr.m_AllObjects.count(prop->m_GoInstID), 0u);
    EXPECT_EQ(mgr.m_PropMap.size(), 1u);
    mgr.m_PropMap.clear();

    mgr.DeleteAll();
    EXPECT_TRUE(MovingPropList.empty());
    EXPECT_TRUE(EnvironmentList.empty());
}

TEST(Background, SkyChosenByLevelIndex)
{
    const struct
    {
        int level;
        const char* sky;
    } cases[] = {{0, "LEVEL_BLACK"}, {1, "LEVEL_NIGHT"}, {3, "LEVEL_NIGHT"}, {6, "LEVEL_NIGHT"},
                 {7, "LEVEL_DAY"},   {14, "LEVEL_DAY"},  {-1, "LEVEL_DAY"}};
    for (const auto& c : cases)
        EXPECT_STREQ(Background::SkyFor(c.level), c.sky) << c.level;
    // The program-wide background is built first and takes the first name.
    EXPECT_EQ(BackgroundSettings.m_Name, "Level_0");
    EXPECT_TRUE(BackgroundSettings.m_IsSkyboxOn);
    EXPECT_EQ(BackgroundSettings.m_Skybox.m_CubeTexture, 0u);
}

TEST_F(GameObjMgrTest, OverlayWithUnknownTextureShowsNothing)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    testing::internal::CaptureStdout();
    mgr.ShowOverlay("Hint", "TEX_NOT_THERE", 2.0f, 10, 10);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("TEX_NOT_THERE"), std::string::npos);
    EXPECT_TRUE(mgr.m_Overlays.empty());
    mgr.HideOverlay("Hint");
    EXPECT_TRUE(mgr.m_Overlays.empty());
}
