// The six conditions against boxes placed in a level: touching and apart, objects the level lacks, a player box
// that is no number, and the level-started flag that one condition reads and another takes.
#include "TriggerFixture.h"

#include "flow/triggers/TriggerConditions.h"

#include <cmath>
#include <limits>

using namespace triggertest;

namespace
{
class TriggerConditions : public TriggerLevel
{
protected:
    void SetUp() override
    {
        TriggerLevel::SetUp();
        // A 2 x 2 x 2 pad at the origin.
        m_Pad = AddTrigger("Pad", glm::vec3(0.0f), glm::vec3(2.0f));
    }

    Trigger* m_Pad = nullptr;
};

TEST_F(TriggerConditions, TouchingTestsFollowTheBoxesAndTheNames)
{
    AddInteractable("On", glm::vec3(1.2f, 0.0f, 0.0f));
    AddInteractable("Off", glm::vec3(3.0f, 0.0f, 0.0f));
    AddProp("Lid", glm::vec3(0.0f, 1.4f, 0.0f));
    AddProp("Far", glm::vec3(0.0f, 9.0f, 0.0f));

    struct Case
    {
        const char* object;
        bool touches;   // InteractableCollides and PropCollides
        bool uncollides; // InteractableUncollides
    };
    const Case interactables[] = {{"On", true, false}, {"Off", false, true}, {"Missing", false, false}};
    for (const Case& c : interactables)
    {
        InteractableCollidesWithTriggerCondition touch;
        touch.SetName("Pad");
        touch.m_InteractableName = c.object;
        EXPECT_EQ(touch.Invoke(), c.touches) << c.object;
        InteractableUncollidesWithTriggerCondition apart;
        apart.m_TriggerName = "Pad";
        apart.m_InteractableName = c.object;
        EXPECT_EQ(apart.Invoke(), c.uncollides) << c.object;
    }
    const Case props[] = {{"Lid", true, false}, {"Far", false, false}, {"Missing", false, false}};
    for (const Case& c : props)
    {
        PropCollidesWithTriggerCondition touch;
        touch.m_TriggerName = "Pad";
        touch.m_PropName = c.object;
        EXPECT_EQ(touch.Invoke(), c.touches) << c.object;
    }

    // A trigger the level lacks: every test is false, the one for "apart" too.
    InteractableCollidesWithTriggerCondition touch;
    touch.SetName("Gone");
    touch.m_InteractableName = "On";
    EXPECT_FALSE(touch.Invoke());
    InteractableUncollidesWithTriggerCondition apart;
    apart.m_TriggerName = "Gone";
    apart.m_InteractableName = "Off";
    EXPECT_FALSE(apart.Invoke());
    PropCollidesWithTriggerCondition lid;
    lid.m_TriggerName = "Gone";
    lid.m_PropName = "Lid";
    EXPECT_FALSE(lid.Invoke());
}

TEST_F(TriggerConditions, APlayerStandingInsideTouchesEveryUpdate)
{
    PlayerCollidesWithTriggerCondition touch;
    touch.SetName("Pad");
    PlacePlayer(glm::vec3(0.5f, 0.0f, 0.5f));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(touch.Invoke()) << i;

    PlacePlayer(glm::vec3(4.0f, 0.0f, 0.0f));
    EXPECT_FALSE(touch.Invoke());

    PlacePlayer(glm::vec3(0.0f));
    Player::Instance().m_PHYComponent->m_BVSet->m_OBB.m_WorldCenter.x = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(touch.Invoke());

    PlacePlayer(glm::vec3(0.0f));
    touch.SetName("Gone");
    EXPECT_FALSE(touch.Invoke());
}

TEST_F(TriggerConditions, TheLevelStartIsReadByLevelLoadedAndTakenByTheFirstLevelStarted)
{
    GameObjMgr& level = GameObjMgr::Instance();
    LevelLoadedTriggerCondition loaded;
    LevelStartedCondition started;
    LevelStartedCondition later;
    EXPECT_FALSE(loaded.Invoke());
    EXPECT_FALSE(started.Invoke());

    level.m_IsLevelStarted = true;
    std::string out = Output([&] {
        EXPECT_TRUE(loaded.Invoke());
        EXPECT_TRUE(loaded.Invoke());
        EXPECT_TRUE(level.m_IsLevelStarted);
        EXPECT_TRUE(started.Invoke());
        EXPECT_FALSE(later.Invoke());
        EXPECT_FALSE(loaded.Invoke());
    });
    EXPECT_EQ(out, "LevelStartedTriggerCondition::Invoke()\nLevelStartedTriggerCondition::Invoke()\n"
                   "LevelStartedCondition::Invoke()\n");

    // Behind a condition that fails, a LevelStarted is not asked, and the flag stays for the trigger that needs it.
    level.m_IsLevelStarted = true;
    auto* away = new PlayerCollidesWithTriggerCondition;
    away->SetName("Pad");
    m_Pad->m_Conditions = {away, new LevelStartedCondition};
    double dt = 1.0 / 60.0;
    Output([&] { m_Pad->Update(&dt); });
    EXPECT_FALSE(m_Pad->m_IsFired);
    EXPECT_TRUE(level.m_IsLevelStarted);
}

} // namespace
