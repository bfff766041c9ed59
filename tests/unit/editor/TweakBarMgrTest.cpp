// The editor's bar manager: placement, recursive deletion, clearing, and entries that keep their addresses.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include "PanelManagerState.h"
#include "editor/TweakBarMgr.h"
#include "platform/TweakBarModel.h"

using namespace ZENDAR;

namespace
{
// Drives the manager and reads the outcome back from the bar model. Both are singletons shared by
// the tests of the process, and they hold separate state: the manager can forget a bar that the
// model still has. So each is emptied by its own call, before and after every test.
class TweakBarMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TweakBarModel::Instance().DeleteAllBars();
        Reset();
    }
    void TearDown() override
    {
        Reset();
        TweakBarModel::Instance().DeleteAllBars();
    }
    static void Reset() { editortest::ForgetPanelState(); }
    // Dereferences the lookup unchecked, so the bar must be alive; ask Alive first about one that
    // may be gone.
    static TwBarModel& Bar(TwBar* bar) { return *TweakBarModel::Instance().GetBar(bar); }
    // Takes handles of deleted bars too: the handle is only looked up in the model, and null means
    // the bar is gone.
    static bool Alive(TwBar* bar) { return TweakBarModel::Instance().GetBar(bar) != nullptr; }
    // Acts as a click on a row. The row must exist, since the result of FindRow is dereferenced at
    // once.
    static void Press(TwBar* bar, const std::string& row)
    {
        TwAction action;
        action.barId = Bar(bar).id;
        action.rowId = TweakBarModel::Instance().FindRow(bar, row)->id;
        TweakBarModel::Instance().QueueAction(action);
        // Runs the queued action now, so the callback's effects can be checked as soon as Press
        // returns.
        TweakBarModel::Instance().RunActions();
    }

    TweakBarMgr& m_Mgr = TweakBarMgr::Instance();
};
} // namespace

TEST_F(TweakBarMgrTest, BarsStandSideBySideByHowManyAreRegistered)
{
    TwBar* first = m_Mgr.NewBar("Interactable");
    TwBar* second = m_Mgr.NewBar("m_AbilityData ");
    TwBar* third = m_Mgr.NewBar("MD ");
    ASSERT_TRUE(first && second && third);
    // x is 10 plus 220, one bar's width, for each bar already registered: 10, 230, 450. y stays
    // 10.
    EXPECT_EQ(Bar(first).x, 10);
    EXPECT_EQ(Bar(second).x, 230);
    EXPECT_EQ(Bar(third).x, 450);
    EXPECT_EQ(Bar(third).y, 10);
    EXPECT_EQ(Bar(third).width, 220);
    EXPECT_EQ(Bar(third).height, 300);
    // The placement text is kept as a label too, the first one here. Its leading and doubled
    // spaces are part of the expected string.
    EXPECT_EQ(m_Mgr.m_Labels.front().second, " 'Interactable' size = '220 300'  position='10 10' ");
    // The trailing space belongs to the name and must come back unchanged.
    EXPECT_STREQ(m_Mgr.FindBarName(second), "m_AbilityData ");
    EXPECT_EQ(m_Mgr.FindBarName(nullptr), nullptr);

    // After one closes, the next takes its place from the count and may cover a bar still open.
    m_Mgr.DeleteBar(first);
    TwBar* fourth = m_Mgr.NewBar("ED ");
    // Two bars are left, so x is 10 + 2 * 220 = 450, which is exactly where the third one still
    // is.
    EXPECT_EQ(Bar(fourth).x, 450);
    // A refused bar records nothing.
    EXPECT_EQ(m_Mgr.NewBar("ED "), nullptr);
    // The second, third and fourth bars. The repeated name must not raise the count, or the next
    // bar would be placed 220 too far right.
    EXPECT_EQ(m_Mgr.m_Bars.size(), 3u);
}

TEST_F(TweakBarMgrTest, DeletingABarDeletesWhatWasOpenedFromItOnly)
{
    int owner = 0;
    TwBar* panel = m_Mgr.NewBar("Interactable");
    TwBar* ability = m_Mgr.NewBar("m_AbilityData ");
    TwBar* motion = m_Mgr.NewBar("MD ");
    TwBar* other = m_Mgr.NewBar("Other");
    TwBar* otherChild = m_Mgr.NewBar("Other child");
    // An entry links the bar it sits on, the fourth argument, to the bar opened from it, childBar.
    // The chain here is panel, ability, motion; other and otherChild form a second one that must
    // stay untouched.
    m_Mgr.AddPanelEntry(&owner, nullptr, nullptr, panel, "m_AbilityData ").childBar = ability;
    m_Mgr.AddPanelEntry(&owner, nullptr, nullptr, ability, "MD ").childBar = motion;
    m_Mgr.AddPanelEntry(&owner, nullptr, nullptr, motion, "Waypt List ");
    // This reference is used again after DeleteBar has erased other entries, so erasing must not
    // move the ones that remain.
    PanelEntry& unrelated = m_Mgr.AddPanelEntry(&owner, nullptr, nullptr, other, "Other child");
    unrelated.childBar = otherChild;
    m_Mgr.KeepLabel(ability, "Close m_AbilityData ");

    m_Mgr.DeleteBar(ability);
    EXPECT_FALSE(Alive(ability));
    EXPECT_FALSE(Alive(motion));
    EXPECT_TRUE(Alive(panel));
    EXPECT_TRUE(Alive(otherChild));
    // Of four entries, the two that sat on ability and motion are gone. Those on panel and other
    // remain.
    ASSERT_EQ(m_Mgr.m_Entries.size(), 2u);
    // The panel's entry stays, and no longer names the deleted bar.
    EXPECT_EQ(m_Mgr.m_Entries.front().childBar, nullptr);
    EXPECT_EQ(m_Mgr.m_Entries.back().childBar, otherChild);
    // Covers the placement texts of both deleted bars as well as the close label kept for ability.
    for (const auto& label : m_Mgr.m_Labels)
        EXPECT_TRUE(label.first != ability && label.first != motion);
    EXPECT_EQ(m_Mgr.FindBarName(motion), nullptr);

    // Closes the bar opened from other but leaves other and its entry in place, so unrelated may
    // still be read below.
    m_Mgr.CloseChildBars(other, nullptr);
    EXPECT_FALSE(Alive(otherChild));
    EXPECT_EQ(unrelated.childBar, nullptr);
}

TEST_F(TweakBarMgrTest, ClearClosesTheObjectPanelAndForgetsTheState)
{
    int object = 0;
    // No object panel: nothing changes, a pending refresh included.
    m_Mgr.m_RefreshRequested = true;
    // Registered but never made m_OpenBar, so Clear sees no object panel and returns without
    // touching it.
    TwBar* stray = m_Mgr.NewBar("Stray");
    m_Mgr.Clear();
    EXPECT_TRUE(m_Mgr.m_RefreshRequested);
    EXPECT_EQ(m_Mgr.m_Bars.size(), 1u);

    m_Mgr.m_OpenBar = m_Mgr.NewBar("Interactable");
    m_Mgr.m_Object = &object;
    m_Mgr.m_Name = "Interactable";
    m_Mgr.AddPanelEntry(&object, nullptr, nullptr, m_Mgr.m_OpenBar, "Interactable");
    // Saved first, because Clear sets m_OpenBar to null and the handle is needed to ask whether
    // the bar is gone.
    TwBar* open = m_Mgr.m_OpenBar;
    m_Mgr.Clear();
    EXPECT_FALSE(Alive(open));
    EXPECT_EQ(m_Mgr.m_OpenBar, nullptr);
    EXPECT_EQ(m_Mgr.m_Object, nullptr);
    EXPECT_TRUE(m_Mgr.m_Name.empty());
    EXPECT_TRUE(m_Mgr.m_Entries.empty() && m_Mgr.m_Bars.empty() && m_Mgr.m_Labels.empty());
    // Clear leaves a pending refresh alone even when it closes a panel, unlike CloseObjectPanel,
    // which drops it.
    EXPECT_TRUE(m_Mgr.m_RefreshRequested);
    // Forgotten, not deleted: the next panel starts at x = 10 again.
    EXPECT_TRUE(Alive(stray));
    // The place comes from the manager's own list, now empty, not from the model, where the stray
    // bar still exists.
    EXPECT_EQ(Bar(m_Mgr.NewBar("Prop")).x, 10);
}

TEST_F(TweakBarMgrTest, TheCloseButtonClosesThePanelAndLetsItsObjectGo)
{
    int object = 0;
    m_Mgr.m_OpenBar = m_Mgr.NewBar("Interactable");
    m_Mgr.m_Object = &object;
    // The address of an int is used as the selected object, so the code run here may compare or
    // reset this pointer but must not read through it.
    m_Mgr.m_SelectedObject = reinterpret_cast<GameObjInst*>(&object);
    m_Mgr.m_Name = "Interactable";
    // Receives the address of m_OpenBar rather than its value; the press below has to leave that
    // member null. The row is named "Close " plus the given name.
    m_Mgr.AddCloseButton(&m_Mgr.m_OpenBar, "Interactable");
    TwAddButton(m_Mgr.m_OpenBar, "Refresh", TweakBarMgr::OnRefreshButton, &m_Mgr.m_RefreshRequested, nullptr);
    PanelEntry& sub = m_Mgr.AddPanelEntry(&object, nullptr, nullptr, m_Mgr.m_OpenBar, "m_AbilityData ");
    sub.childBar = m_Mgr.NewBar("m_AbilityData ");
    // Both handles are copied now: closing nulls m_OpenBar and deletes the entry that sub refers
    // to.
    TwBar* panel = m_Mgr.m_OpenBar;
    TwBar* child = sub.childBar;
    ASSERT_NE(TweakBarModel::Instance().FindRow(panel, "Close Interactable"), nullptr);

    // Pressed before the close button, since Press needs a live bar and closing takes both rows
    // away.
    Press(panel, "Refresh");
    EXPECT_TRUE(m_Mgr.m_RefreshRequested);
    // The callback deletes the very bar whose row is being run, so the model must not use that bar
    // after the callback returns.
    Press(panel, "Close Interactable");
    EXPECT_FALSE(Alive(panel));
    EXPECT_FALSE(Alive(child));
    EXPECT_EQ(m_Mgr.m_OpenBar, nullptr);
    // The list choices, Delete and Shift no longer act on it; the panel's own record stays.
    EXPECT_EQ(m_Mgr.m_SelectedObject, nullptr);
    EXPECT_EQ(m_Mgr.m_Object, &object);
    EXPECT_EQ(m_Mgr.m_Name, "Interactable");
}

TEST_F(TweakBarMgrTest, AnEndedObjectsPanelClosesAndTheClearAfterIsHarmless)
{
    int object = 0, other = 0;
    m_Mgr.m_OpenBar = m_Mgr.NewBar("Prop");
    m_Mgr.m_SelectedObject = reinterpret_cast<GameObjInst*>(&object);
    m_Mgr.AddPanelEntry(&object, nullptr, nullptr, m_Mgr.m_OpenBar, "Prop");
    TwBar* panel = m_Mgr.m_OpenBar;

    m_Mgr.CloseObjectPanel(&other);  // no panel of that object
    EXPECT_TRUE(Alive(panel));
    // Set just before the close so that the checks below can see them being reset.
    m_Mgr.m_Object = &object;
    m_Mgr.m_RefreshRequested = true;
    m_Mgr.CloseObjectPanel(&object);
    EXPECT_FALSE(Alive(panel));
    EXPECT_EQ(m_Mgr.m_OpenBar, nullptr);
    EXPECT_EQ(m_Mgr.m_SelectedObject, nullptr);
    // Nothing is left that would rebuild a panel of the ended object.
    EXPECT_EQ(m_Mgr.m_Object, nullptr);
    EXPECT_FALSE(m_Mgr.m_RefreshRequested);
    m_Mgr.Clear();
    TwBar* next = m_Mgr.NewBar("Prop");
    // A name in use is refused, so getting a bar here also shows that "Prop" was released.
    EXPECT_NE(next, nullptr);
}

TEST_F(TweakBarMgrTest, EntriesKeepTheirAddressesAsMoreAreAdded)
{
    int owner = 0;
    TwBar* panel = m_Mgr.NewBar("Interactable");
    PanelEntry* first = &m_Mgr.AddPanelEntry(&owner, nullptr, nullptr, panel, "m_AbilityData ");
    std::pair<TwBar*, std::string>* label = &m_Mgr.KeepLabel(panel, "Close ");
    // Enough additions to make a container that relocates its elements do so, which would leave
    // first and label dangling.
    for (int i = 0; i < 5000; ++i)
    {
        m_Mgr.AddPanelEntry(&owner, nullptr, nullptr, panel, "Element " + std::to_string(i));
        m_Mgr.KeepLabel(panel, std::to_string(i));
    }
    EXPECT_EQ(&m_Mgr.m_Entries.front(), first);
    EXPECT_EQ(first->name, "m_AbilityData ");
    // Writes through the old pointer; the check below then finds the text in the list itself.
    label->second += "Interactable";
    EXPECT_EQ(std::next(m_Mgr.m_Labels.begin())->second, "Close Interactable");  // after the bar's placement
}

TEST_F(TweakBarMgrTest, ACopiedChoiceListPointsAtItsOwnTexts)
{
    // Lives outside the inner block, so it outlasts source. Had the copy kept source's Label
    // pointers, they would dangle by the time of the checks.
    auto copy = std::make_unique<PanelEntry>(nullptr, nullptr, nullptr, nullptr, "Models");
    {
        PanelEntry source(nullptr, nullptr, nullptr, nullptr, "Models");
        for (const char* name : {"INT_CUBE", "MODEL_SPHERE"})
        {
            source.labels.push_back(name);
            // Label points into the string just stored, so labels must not move its strings as it
            // grows. The values are the positions, 0 and 1.
            source.enumValues.push_back(TwEnumVal{static_cast<int>(source.enumValues.size()),
                                                  source.labels.back().c_str()});
        }
        *copy = source;
    }
    ASSERT_EQ(copy->enumValues.size(), 2u);
    EXPECT_STREQ(copy->enumValues[1].Label, "MODEL_SPHERE");
    // Compares addresses, not text: equal text alone would not show whose string it is.
    EXPECT_EQ(copy->enumValues[1].Label, copy->labels.back().c_str());
}

TEST(CopyStdStringToClient, CopiesUnlessBothAreOne)
{
    std::string destination = "old", source = "new";
    CopyStdStringToClient(destination, source);
    EXPECT_EQ(destination, "new");
    // Copying a string onto itself must not empty it first, or the text would be lost.
    CopyStdStringToClient(destination, destination);
    EXPECT_EQ(destination, "new");
}
