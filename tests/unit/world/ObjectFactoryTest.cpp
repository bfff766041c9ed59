/*
 * Checks how the factory names, hands out and copies placed objects, then how one object is
 * killed, relays a notification and drops a listener. The factory, the class registries and the
 * object manager are shared by the whole test program, so the name checks compare numbers with the
 * first one drawn instead of fixed values. The tests own new objects and clones through
 * unique_ptr, while Baka is one shared instance and is not owned here.
 */
#include "WorldFixture.h"

#include "engine/Utilities.h"
#include "world/Baka.h"
#include "world/Environment.h"
#include "world/Interactable.h"
#include "world/ObjectFactory.h"
#include "world/PHYComponent.h"
#include "world/Prop.h"

#include <algorithm>
#include <memory>
#include <set>

using namespace ZENDAR;

namespace
{
using ObjectFactoryTest = worldtest::WorldTest;

// The number behind the prefix: "Prop12" with "Prop" gives 12. The prefix is measured, not
// compared, and std::stoi throws when no digits follow it.
int NameNumber(const GameObjInst& object, const std::string& prefix)
{
    return std::stoi(object.m_GoInstID.substr(prefix.size()));
}

// The three vectors run in parallel: index i holds the name, sender and source of the same
// notification.
struct CountingListener : IListener
{
    void OnNotify(INotification* n) override
    {
        names.push_back(n->GetName());
        senders.push_back(n->GetSender());
        sources.push_back(n->GetSource());
    }
    std::vector<std::string> names;
    std::vector<void*> senders;
    std::vector<void*> sources;
};
} // namespace

TEST_F(ObjectFactoryTest, RegistryHoldsTheSevenPlacedClasses)
{
    std::set<std::string> names;
    for (const auto& entry : ObjectFactory::Instance().GetCreators())
        names.insert(entry.first);
    EXPECT_EQ(names, (std::set<std::string>{"AI", "AIWaypoint", "Baka", "Environment", "Interactable", "Prop",
                                             "Trigger"}));
    // Names must match exactly: a class without a creator and a known one in lower case both give
    // null.
    EXPECT_EQ(ObjectFactory::Instance().Create("Player"), nullptr);
    EXPECT_EQ(ObjectFactory::Instance().Create("prop"), nullptr);
    // Creating "Baka" hands out the one Baka, under its own name.
    EXPECT_EQ(ObjectFactory::Instance().Create("Baka"), &Baka::Instance());
    EXPECT_EQ(ObjectFactory::Instance().Create("Baka"), &Baka::Instance());
    EXPECT_EQ(Baka::Instance().m_GoInstID, "Baka");
}

TEST_F(ObjectFactoryTest, CreatorsDrawConsecutiveFreeNames)
{
    std::vector<std::unique_ptr<GameObjInst>> made;
    for (int i = 0; i < 3; ++i)
        made.emplace_back(ObjectFactory::Instance().Create("Prop"));
    const int first = NameNumber(*made[0], "Prop");
    EXPECT_EQ(NameNumber(*made[1], "Prop"), first + 1);
    EXPECT_EQ(NameNumber(*made[2], "Prop"), first + 2);

    // Names a loaded object holds in the class registry are skipped.
    std::unique_ptr<GameObjInst> probe(ObjectFactory::Instance().Create("Environment"));
    // If the probe is Environment4, next is 5, the holders take 5 and 6, and the following object
    // has to be Environment7, which is next + 2.
    const int next = NameNumber(*probe, "Environment") + 1;
    Environment holder1, holder2;
    EnvironmentRegistry["Environment" + IntToString(next)] = &holder1;
    EnvironmentRegistry["Environment" + IntToString(next + 1)] = &holder2;
    std::unique_ptr<GameObjInst> skipped(ObjectFactory::Instance().Create("Environment"));
    EXPECT_EQ(NameNumber(*skipped, "Environment"), next + 2);
    // The entries point at the two locals above, which die at the end of this test.
    EnvironmentRegistry.clear();
}

// A copy carries the source's state under its own name, and the source keeps its place in the class list and
// the class registry.
TEST_F(ObjectFactoryTest, CloneLeavesTheSourceInPlace)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    mgr.CreateAndInitGameObjects(SampleLevel());
    Interactable* source = mgr.m_InteractableMap.at("Crate");

    std::unique_ptr<GameObjInst> clone(ObjectFactory::Instance().Clone(source));
    ASSERT_NE(clone, nullptr);
    const Interactable& copy = static_cast<const Interactable&>(*clone);
    EXPECT_NE(copy.m_GoInstID, "Crate");
    EXPECT_EQ(copy.m_ActiveAbilities, source->m_ActiveAbilities);
    // Fixed values from the sample level, since a comparison with the source would also pass if
    // both had lost their data.
    EXPECT_EQ(copy.m_AbilityData.SD.m_maxScale, 2.0f);
    EXPECT_EQ(copy.m_AbilityData.MD.m_WaypointList.size(), 2u);
    EXPECT_EQ(copy.m_PHYComponent->m_Position, source->m_PHYComponent->m_Position);

    EXPECT_EQ(InteractableRegistry.at("Crate"), source);
    // Both have to be listed afterwards; a copy that took over the source's entry would fail the
    // first search.
    EXPECT_NE(std::find(InteractableList.begin(), InteractableList.end(), source), InteractableList.end());
    EXPECT_NE(std::find(InteractableList.begin(), InteractableList.end(), &copy), InteractableList.end());

    // Nothing to copy into for classes without a creator of their own objects.
    EXPECT_EQ(ObjectFactory::Instance().Clone(&Baka::Instance()), nullptr);
}

TEST_F(ObjectFactoryTest, KillAndNotify)
{
    std::unique_ptr<GameObjInst> prop(ObjectFactory::Instance().Create("Prop"));
    PHYComponent& body = *prop->m_PHYComponent;
    prop->m_IsAlive = true;
    // These start non-zero because a fresh body could pass the checks below without Kill touching
    // it.
    body.m_Velocity = body.m_Force = glm::vec3(1.0f);
    body.m_CarriesPlayer = true;
    body.m_CarryNormal = glm::vec3(0, 1, 0);
    body.m_Impulses.push_back(Impulse{glm::vec3(1.0f), 3});
    prop->Kill();
    EXPECT_FALSE(prop->m_IsAlive);
    EXPECT_EQ(body.m_Velocity, glm::vec3(0.0f));
    EXPECT_EQ(body.m_Force, glm::vec3(0.0f));
    EXPECT_TRUE(body.m_Impulses.empty());
    EXPECT_FALSE(body.m_CarriesPlayer);
    EXPECT_EQ(body.m_CarryNormal, glm::vec3(0.0f));

    // The relay goes to the object's own listeners with the object as sender and the source kept.
    CountingListener first, second;
    prop->m_Listeners = {&first, &second};
    Notification n;
    n.SetName("OnCollision");
    int source = 0;
    n.SetSource(&source);
    prop->OnNotify(&n);
    EXPECT_EQ(first.names, std::vector<std::string>{"OnCollision"});
    EXPECT_EQ(second.senders, std::vector<void*>{prop.get()});
    EXPECT_EQ(second.sources, std::vector<void*>{&source});
    prop->RemoveListener(&first);
    // Removing a listener that is already gone must leave the rest of the list as it is.
    prop->RemoveListener(&first);
    EXPECT_EQ(prop->m_Listeners, std::vector<IListener*>{&second});
}
