// List panels: the waypoint list of an Interactable's Motion data, opened from its sub-panel; the rows and buttons
// of lists of 0, 1 and 3 elements, and every button's change and rebuild.
#include "PanelFixture.h"

#include "world/AbilityData.h"
#include "world/Interactable.h"
#include "world/PHYComponent.h"

using namespace ZENDAR;
using paneltest::PanelTest;

namespace
{
using Rows = std::vector<std::string>;

class ListPanelTest : public PanelTest
{
protected:
    // The object's panel, its ability data's, its Motion data's, then the list's.
    TwBar* OpenList(const Rows& names)
    {
        for (const std::string& name : names)
        {
            Waypoint point;
            point.Name = name;
            m_Object.m_AbilityData.MD.m_WaypointList.push_back(point);
        }
        m_Object.m_PHYComponent->m_Position = glm::vec3(1, 2, 3);
        Mgr().BuildObjectPanel(&m_Object, m_Object.GetClassName());
        Press(Mgr().m_OpenBar, "m_AbilityData ");
        Press(BarNamed("m_AbilityData "), "MD ");
        m_Motion = BarNamed("MD ");
        Press(m_Motion, "Waypt List ");
        return ListBar();
    }
    static TwBar* ListBar() { return BarNamed("Waypt List"); }
    Rows Names() const
    {
        Rows names;
        for (const Waypoint& point : m_Object.m_AbilityData.MD.m_WaypointList)
            names.push_back(point.Name);
        return names;
    }
    // The list panel's buttons, without the element rows.
    static Rows Buttons(TwBar* bar)
    {
        Rows buttons;
        for (const std::string& row : RowNames(bar))
            if (row.find(" Name ") == std::string::npos && row.find(" Waypt ") == std::string::npos)
                buttons.push_back(row);
        return buttons;
    }
    // The entry a button of the list panel carries.
    static PanelEntry& EntryOf(const std::string& button)
    {
        return *static_cast<PanelEntry*>(Row(ListBar(), button).clientData);
    }

    Interactable m_Object;
    TwBar* m_Motion = nullptr;
};
} // namespace

TEST_F(ListPanelTest, RowsAndButtonsFollowTheListsLength)
{
    const Rows ops = {"Waypt List Add Index", "Waypt List Remove All"};
    const struct
    {
        Rows names;
        Rows buttons;
    } cases[] = {
        {{}, ops},
        {{"A"}, {"Waypt List Add Index", "Waypt List Remove All", "Waypt List Remove Index 0", "Waypt List separator0"}},
        {{"A", "B", "C"},
         {"Waypt List Add Index", "Waypt List Remove All",                                  //
          "Waypt List Move Down 0", "Waypt List Remove Index 0", "Waypt List separator0",  //
          "Waypt List Move Up 1", "Waypt List Move Down 1", "Waypt List Remove Index 1", "Waypt List separator1",
          "Waypt List Move Up 2", "Waypt List Remove Index 2", "Waypt List separator2"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.names.size());
        m_Object.m_AbilityData.MD.m_WaypointList.clear();
        TwBar* list = OpenList(c.names);
        ASSERT_TRUE(Alive(list));
        EXPECT_EQ(Model().GetBar(list)->x, 670);
        EXPECT_EQ(Buttons(list), c.buttons);
        // The two operations sit in a group that starts folded; the elements do not.
        TwGroupModel* group = Model().GetBar(list)->FindGroup("Waypt List operations");
        ASSERT_NE(group, nullptr);
        EXPECT_FALSE(group->opened);
        for (const std::string& op : ops)
            EXPECT_EQ(Row(list, op).group, "Waypt List operations");
        EXPECT_EQ(RowNames(list).size(), c.buttons.size() + 4 * c.names.size());
    }
    // Each element's members inline, bound to the element itself.
    TwBar* list = ListBar();
    EXPECT_EQ(Row(list, "Waypt List 2 Waypt x ").group, "");
    Set(list, "Waypt List 1 Waypt y ", 4.5);
    EXPECT_FLOAT_EQ(m_Object.m_AbilityData.MD.m_WaypointList[1].Waypt.y, 4.5f);
    const Rows first = {"Waypt List 0 Name ", "Waypt List 0 Waypt x ", "Waypt List 0 Waypt y ",
                        "Waypt List 0 Waypt z "};
    const Rows rows = RowNames(list);
    EXPECT_EQ(Rows(rows.begin() + 2, rows.begin() + 6), first);
}

TEST_F(ListPanelTest, AddingAppendsAtTheObjectAndRebuilds)
{
    TwBar* list = OpenList({});
    Press(list, "Waypt List Add Index");
    ASSERT_EQ(m_Object.m_AbilityData.MD.m_WaypointList.size(), 1u);
    EXPECT_EQ(m_Object.m_AbilityData.MD.m_WaypointList[0].Waypt, glm::vec3(1, 2, 3));
    EXPECT_FALSE(Alive(list));
    list = ListBar();
    EXPECT_TRUE(HasRow(list, "Waypt List Remove Index 0"));
    Press(list, "Waypt List Add Index");
    EXPECT_EQ(m_Object.m_AbilityData.MD.m_WaypointList.size(), 2u);
    EXPECT_TRUE(HasRow(ListBar(), "Waypt List Move Up 1"));

    // With no object panel's object to stand at, adding adds nothing and touches nothing.
    Mgr().m_SelectedObject = nullptr;
    Press(ListBar(), "Waypt List Add Index");
    EXPECT_EQ(m_Object.m_AbilityData.MD.m_WaypointList.size(), 2u);
    EXPECT_TRUE(Alive(ListBar()));
}

TEST_F(ListPanelTest, MovingDownThenUpRestoresTheOrder)
{
    OpenList({"A", "B", "C"});
    Press(ListBar(), "Waypt List Move Down 0");
    EXPECT_EQ(Names(), (Rows{"B", "A", "C"}));
    Press(ListBar(), "Waypt List Move Up 1");
    EXPECT_EQ(Names(), (Rows{"A", "B", "C"}));
    Press(ListBar(), "Waypt List Move Down 1");
    EXPECT_EQ(Names(), (Rows{"A", "C", "B"}));
    // The callbacks check the index again: an entry that names no movable element moves nothing.
    for (int bad : {-1, 2, 3})
    {
        EntryOf("Waypt List Move Down 1").value = bad;
        Press(ListBar(), "Waypt List Move Down 1");
        EXPECT_EQ(Names(), (Rows{"A", "C", "B"})) << bad;
    }
    for (int bad : {0, -1, 3})
    {
        EntryOf("Waypt List Move Up 1").value = bad;
        Press(ListBar(), "Waypt List Move Up 1");
        EXPECT_EQ(Names(), (Rows{"A", "C", "B"})) << bad;
    }
}

TEST_F(ListPanelTest, RemovingAsksAndOnlyYesRemoves)
{
    OpenList({"A", "B", "C"});
    for (int answer : {IDNO, IDCANCEL})
    {
        s_Answer = answer;
        s_Asked.clear();
        Press(ListBar(), "Waypt List Remove Index 1");
        EXPECT_EQ(s_Asked, Rows{"Delete 'Element Waypt List 1' ?|Confirm delete selected element?"});
        Press(ListBar(), "Waypt List Remove All");
        EXPECT_EQ(s_Asked.back(), "Clear 'Container Waypt List' ?|Confirm delete ALL element?");
        EXPECT_EQ(Names(), (Rows{"A", "B", "C"}));
    }
    s_Answer = IDYES;
    Press(ListBar(), "Waypt List Remove Index 1");
    EXPECT_EQ(Names(), (Rows{"A", "C"}));
    // The later element moved down and its rows and buttons were renumbered.
    EXPECT_EQ(Buttons(ListBar()), (Rows{"Waypt List Add Index", "Waypt List Remove All", "Waypt List Move Down 0",
                                        "Waypt List Remove Index 0", "Waypt List separator0", "Waypt List Move Up 1",
                                        "Waypt List Remove Index 1", "Waypt List separator1"}));
    // An index outside the list, at either end, removes nothing.
    for (int bad : {-1, 2})
    {
        EntryOf("Waypt List Remove Index 1").value = bad;
        Press(ListBar(), "Waypt List Remove Index 1");
        EXPECT_EQ(Names(), (Rows{"A", "C"})) << bad;
        EntryOf("Waypt List Remove Index 1").value = 1;
    }
    Press(ListBar(), "Waypt List Remove All");
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(Buttons(ListBar()), (Rows{"Waypt List Add Index", "Waypt List Remove All"}));
    // On an empty list it just rebuilds.
    Press(ListBar(), "Waypt List Remove All");
    EXPECT_TRUE(Alive(ListBar()));
}

TEST_F(ListPanelTest, TheListButtonClosesThePanelWithItsEntries)
{
    TwBar* list = OpenList({"A", "B"});
    const size_t open = Mgr().m_Entries.size();
    Press(m_Motion, "Waypt List ");
    EXPECT_FALSE(Alive(list));
    // One container entry and one entry per element went with it.
    EXPECT_EQ(Mgr().m_Entries.size(), open - 3);
    Press(m_Motion, "Waypt List ");
    EXPECT_TRUE(Alive(ListBar()));
    // Closing the Motion panel takes the list panel along.
    Press(m_Motion, "Close MD ");
    EXPECT_FALSE(Alive(ListBar()));
    EXPECT_EQ(BarNames(), (Rows{"Interactable", "m_AbilityData "}));
}
