// Reflected properties putting themselves on a panel: labels, row kinds, bound addresses and the buttons of nested
// objects and lists.
#include <gtest/gtest.h>

#include "ReflectionTestSupport.h"
#include "editor/TweakBarMgr.h"
#include "platform/TweakBarModel.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaMethod.h"
#include "reflection/MetaProperty.h"
#include "unit/editor/PanelManagerState.h"

#include <cstring>

namespace BindingTest
{
// A physics body: a polymorphic class over a plain reflected base, so the base part does not start at the body.
struct PanelPhysics
{
    glm::vec3 position{1, 2, 3};
    bool gravity = true;
};
// The virtual destructor gives this class a vtable pointer that its base lacks, so a PanelBody
// address can't simply be reused as a PanelPhysics address.
struct PanelBody : PanelPhysics
{
    virtual ~PanelBody() = default;
    float mass = 1;
};
// PanelAbility data: a record with a reflected base, nested in another record.
struct PanelCommon
{
    float delay = 0.5f;
};
struct PanelScale : PanelCommon
{
    float minScale = 1;
};
struct PanelAbility
{
    PanelScale SD;
};
// Holds one value for each way a property can reach a panel: accessor, direct member, nested
// record and list.
struct PanelHost
{
    float alpha = 0.5f;
    std::string id = "Host0";
    std::string name = "First";
    PanelBody body;
    PanelAbility ability;
    std::vector<ReflectionTest::Inner> list;
};
} // namespace BindingTest

TOVALINE_TYPE_NAME(BindingTest::PanelPhysics, "struct BindingTest::PanelPhysics")
TOVALINE_TYPE_NAME(BindingTest::PanelBody, "class BindingTest::PanelBody")
TOVALINE_TYPE_NAME(BindingTest::PanelCommon, "struct BindingTest::PanelCommon")
TOVALINE_TYPE_NAME(BindingTest::PanelScale, "struct BindingTest::PanelScale")
TOVALINE_TYPE_NAME(BindingTest::PanelAbility, "struct BindingTest::PanelAbility")
TOVALINE_TYPE_NAME(BindingTest::PanelHost, "struct BindingTest::PanelHost")

namespace
{
using namespace ZENDAR;
using namespace BindingTest;

// The MetaMethod objects here have only a name until RegisterBindingRecords assigns their
// callbacks. The MetaProperty objects are complete at once, because the member pointer is all they
// need.
MetaMethod<PanelPhysics, glm::vec3> g_Position("Position");
MetaProperty<PanelPhysics, bool> g_Gravity("Has Gravity", &PanelPhysics::gravity);
MetaProperty<PanelCommon, float> g_Delay("m_abilityDelay", &PanelCommon::delay);
MetaProperty<PanelScale, float> g_MinScale("m_minScale", &PanelScale::minScale);
MetaProperty<PanelAbility, PanelScale> g_SD("SD", &PanelAbility::SD);
MetaMethod<PanelHost, float> g_Alpha("Alpha");
MetaMethod<PanelHost, std::string> g_Id("m_GoInstID");
MetaProperty<PanelHost, std::string> g_Name("Name", &PanelHost::name);
MetaMethod<PanelHost, PanelBody> g_Body("PHYComponent");
MetaProperty<PanelHost, PanelAbility> g_AbilityData("m_AbilityData", &PanelHost::ability);
MetaMethod<PanelHost, std::vector<ReflectionTest::Inner>> g_List("Waypt List");

void RegisterBindingRecords()
{
    ReflectionTest::RegisterTestRecords();
    static MetaClass physics("Physics", sizeof(PanelPhysics), TypeID<PanelPhysics>, 0, 0, 0);
    // The cast tells a walk up the chain how to turn a body address into its base part; without
    // it, the Position and Has Gravity rows would point at the wrong bytes.
    static MetaClass body("PHYComponent", sizeof(PanelBody), TypeID<PanelBody>, TypeID<PanelPhysics>, 0, 0,
                          MakeBaseCast<PanelBody, PanelPhysics>());
    static MetaClass common("CommonAbilityData", sizeof(PanelCommon), TypeID<PanelCommon>, 0, 0, 0);
    static MetaClass scale("ScaleData", sizeof(PanelScale), TypeID<PanelScale>, TypeID<PanelCommon>, 0, 0,
                           MakeBaseCast<PanelScale, PanelCommon>());
    static MetaClass ability("AbilityData", sizeof(PanelAbility), TypeID<PanelAbility>, 0, 0, 0);
    static MetaClass host("Host", sizeof(PanelHost), TypeID<PanelHost>, 0, 0, 0);
    // Initialising a static runs the lambda once per process. SetUp calls this function before
    // every test, and a plain block would add the same properties to the records again each time.
    static const bool filled = [] {
        g_Position.m_getter = [](PanelPhysics* p) { return &p->position; };
        // The client pointer is the object that owns the value, here the PanelPhysics part rather
        // than the whole body. All three floats are copied in one go.
        g_Position.m_twGetCallback = [](void* value, void* client) {
            std::memcpy(value, &static_cast<PanelPhysics*>(client)->position, sizeof(glm::vec3));
        };
        g_Position.m_twSetCallback = [](const void* value, void* client) {
            std::memcpy(&static_cast<PanelPhysics*>(client)->position, value, sizeof(glm::vec3));
        };
        g_Alpha.m_getter = [](PanelHost* h) { return &h->alpha; };
        g_Alpha.m_twGetCallback = [](void* value, void* client) {
            *static_cast<float*>(value) = static_cast<PanelHost*>(client)->alpha;
        };
        g_Alpha.m_twSetCallback = [](const void* value, void* client) {
            static_cast<PanelHost*>(client)->alpha = *static_cast<const float*>(value);
        };
        g_Id.m_getter = [](PanelHost* h) { return &h->id; };
        g_Id.m_twGetCallback = [](void* value, void* client) {
            // The library manages its own character buffers, so the text is copied through its
            // helper instead of handing over the string's pointer. No set callback is assigned for
            // this property, which is what makes its row read-only.
            TwCopyCDStringToLibrary(static_cast<char**>(value), static_cast<PanelHost*>(client)->id.c_str());
        };
        g_Body.m_getter = [](PanelHost* h) { return &h->body; };
        g_List.m_getter = [](PanelHost* h) { return &h->list; };
        // Only the getter and the add callback are given, so this list can grow but offers no
        // removing or moving.
        g_List.m_addElement = [](PanelHost* h) { h->list.emplace_back(); };
        physics.AddProperties({&g_Position, &g_Gravity});
        common.AddProperties({&g_Delay});
        scale.AddProperties({&g_MinScale});
        ability.AddProperties({&g_SD});
        host.AddProperties({&g_Alpha, &g_Id, &g_Name, &g_Body, &g_AbilityData, &g_List});
        return true;
    }();
    (void)filled;
}

// A fresh model and manager, and one bar to add to.
class BindingTest : public ::testing::Test
{
protected:
    // Old bars and panel state go before the new bar is made, so each test starts with Host as the
    // only bar and no entries. The tests that count bars and entries depend on this.
    void SetUp() override
    {
        RegisterBindingRecords();
        TweakBarModel::Instance().DeleteAllBars();
        editortest::ForgetPanelState();
        m_Bar = TwNewBar("Host");
    }
    // Rows and entries hold raw addresses inside m_Host. They are dropped here, while the fixture
    // and its host still exist.
    void TearDown() override
    {
        editortest::ForgetPanelState();
        TweakBarModel::Instance().DeleteAllBars();
    }
    std::vector<std::string> RowNames(TwBar* bar) const
    {
        std::vector<std::string> names;
        // The model can keep removed rows in its list marked dead, so they are skipped to leave
        // just the live labels, in panel order.
        for (const auto& row : TweakBarModel::Instance().GetBar(bar)->rows)
            if (!row->dead)
                names.push_back(row->name);
        return names;
    }
    const TwRowModel& Row(const std::string& name) const
    {
        const TwRowModel* row = TweakBarModel::Instance().FindRow(m_Bar, name);
        // A reference can't express a missing row, so a wrong label throws and fails the test with
        // the name in the message.
        if (!row)
            throw std::runtime_error("no row '" + name + "'");
        return *row;
    }
    static void Press(TwBar* bar, const std::string& name)
    {
        // The action names its bar and row by id, not by pointer. Queueing and then running it at
        // once means the button's effects are complete when Press returns.
        TwAction action;
        action.barId = TweakBarModel::Instance().GetBar(bar)->id;
        action.rowId = TweakBarModel::Instance().FindRow(bar, name)->id;
        TweakBarModel::Instance().QueueAction(action);
        TweakBarModel::Instance().RunActions();
    }

    TwBar* m_Bar = nullptr;
    PanelHost m_Host;
};
} // namespace

TEST(PanelTypeCodes, AccessorValuesGetTheirBarTypes)
{
    EXPECT_EQ((MetaMethod<PanelHost, std::vector<ReflectionTest::Inner>>::GetTwType()), 0);
    EXPECT_EQ((MetaMethod<PanelHost, PanelBody>::GetTwType()), 0);
    // Plain numbers are compared here, so a changed enum value fails even though a comparison with
    // the named constant would still pass.
    EXPECT_EQ((MetaMethod<PanelHost, glm::vec3>::GetTwType()), 21);
    EXPECT_EQ((MetaMethod<PanelHost, glm::vec4>::GetTwType()), 16);
    EXPECT_EQ((MetaMethod<PanelHost, unsigned int>::GetTwType()), 11);
    EXPECT_EQ((MetaMethod<PanelHost, long>::GetTwType()), 10);
    EXPECT_EQ((MetaMethod<PanelHost, std::string>::GetTwType()), 17);
    EXPECT_EQ((MetaMethod<PanelHost, bool>::GetTwType()), 1);
}

TEST_F(BindingTest, AccessorsBecomeCallbackRowsOnTheObject)
{
    // With -1, a nested member or list becomes a button; a simple value gets an ordinary row
    // either way. The last argument is a label prefix, and the label is prefix, name and one
    // space, giving "Alpha " here.
    g_Alpha.AddToTweakBar(m_Bar, &m_Host, -1, "");
    g_Id.AddToTweakBar(m_Bar, &m_Host, -1, "");
    const TwRowModel& alpha = Row("Alpha ");
    EXPECT_EQ(alpha.type, TW_TYPE_FLOAT);
    EXPECT_EQ(alpha.clientData, &m_Host);
    // An accessor row has no variable address: the bar reaches the value through the callbacks,
    // with the host as client data.
    EXPECT_EQ(alpha.var, nullptr);
    EXPECT_FALSE(alpha.readOnly);
    const TwRowModel& id = Row("m_GoInstID ");
    EXPECT_EQ(id.type, TW_TYPE_CDSTRING);
    EXPECT_TRUE(id.readOnly);

    TwValue value;
    // 0.25 is exact in both double and float, so passing through the set callback loses nothing
    // and the equality check holds.
    value.num[0] = 0.25;
    TweakBarModel::Instance().WriteValue(const_cast<TwRowModel&>(alpha), value);
    EXPECT_EQ(m_Host.alpha, 0.25f);
    TweakBarModel::Instance().ReadValue(id, value);
    EXPECT_EQ(value.text, "Host0");
}

TEST_F(BindingTest, AnAccessorOfARecordShowsItsChainInline)
{
    g_Body.AddToTweakBar(m_Bar, &m_Host, -1, "");
    // An accessor that returns a record is expanded in place even with -1, its own name becoming
    // the prefix of the inner rows. No button is made, so the manager gets no entry.
    EXPECT_EQ(RowNames(m_Bar), (std::vector<std::string>{"PHYComponent Position ", "PHYComponent Has Gravity "}));
    EXPECT_TRUE(TweakBarMgr::Instance().m_Entries.empty());
    // Both rows reach the body's base part, which does not start where the body does.
    PanelPhysics* physics = &m_Host.body;
    EXPECT_NE(static_cast<void*>(physics), static_cast<void*>(&m_Host.body));
    EXPECT_EQ(Row("PHYComponent Position ").clientData, physics);
    // Has Gravity is a direct member, so its row holds the address of the bool itself, while the
    // Position row holds the object for its callbacks.
    EXPECT_EQ(Row("PHYComponent Has Gravity ").var, &physics->gravity);
    TwValue value;
    TweakBarModel::Instance().ReadValue(Row("PHYComponent Position "), value);
    // Index 2 is the z of the default position {1, 2, 3}, read through the get callback from the
    // adjusted base address.
    EXPECT_EQ(value.num[2], 3);
}

TEST_F(BindingTest, AStringMemberSetsTheCopyFunctionEachTime)
{
    // The copier is one setting shared by the whole library. Clearing it before each add shows
    // that every string row installs it again and does not rely on an earlier one.
    TwCopyStdStringToClientFunc(nullptr);
    g_Name.AddToTweakBar(m_Bar, &m_Host, -1, "");
    EXPECT_EQ(TweakBarModel::Instance().StdStringCopier(), &CopyStdStringToClient);
    TwCopyStdStringToClientFunc(nullptr);
    g_Name.AddToTweakBar(m_Bar, &m_Host, -1, "Again ");
    EXPECT_EQ(TweakBarModel::Instance().StdStringCopier(), &CopyStdStringToClient);
    EXPECT_EQ(Row("Name ").var, &m_Host.name);
    TwValue value;
    value.text = "Second";
    // The prefix "Again " and the label "Name " make this key. Both rows are bound to the same
    // string, so writing through the second changes the host's name.
    TweakBarModel::Instance().WriteValue(const_cast<TwRowModel&>(Row("Again Name ")), value);
    EXPECT_EQ(m_Host.name, "Second");
}

TEST_F(BindingTest, ANestedMemberIsAButtonThatOpensItsSubPanel)
{
    g_AbilityData.AddToTweakBar(m_Bar, &m_Host, -1, "");
    TweakBarMgr& manager = TweakBarMgr::Instance();
    EXPECT_EQ(RowNames(m_Bar), (std::vector<std::string>{"m_AbilityData "}));
    ASSERT_EQ(manager.m_Entries.size(), 1u);
    // This reference is used again after the manager has added and dropped other entries, so the
    // container must keep existing elements in place.
    const PanelEntry& entry = manager.m_Entries.front();
    // A nested record leaves the property empty and is described by its data address alone; a list
    // fills it in.
    EXPECT_EQ(entry.property, nullptr);
    EXPECT_EQ(entry.owner, &m_Host);
    EXPECT_EQ(entry.data, &m_Host.ability);
    EXPECT_EQ(entry.parentBar, m_Bar);

    Press(m_Bar, "m_AbilityData ");
    ASSERT_NE(entry.childBar, nullptr);
    EXPECT_STREQ(manager.FindBarName(entry.childBar), "m_AbilityData ");
    EXPECT_EQ(RowNames(entry.childBar), (std::vector<std::string>{"Close m_AbilityData ", "SD "}));
    // The sub-panel's own nested member opens one more level, beside it.
    TwBar* abilityPanel = entry.childBar;
    Press(abilityPanel, "SD ");
    // Filling the first sub-panel added an entry for its SD button, and that newest entry is at
    // the back.
    const PanelEntry& sd = manager.m_Entries.back();
    ASSERT_NE(sd.childBar, nullptr);
    // After the close button come the record's own properties, then those of its base.
    EXPECT_EQ(RowNames(sd.childBar), (std::vector<std::string>{"Close SD ", "m_minScale ", "m_abilityDelay "}));
    EXPECT_EQ(TweakBarModel::Instance().FindRow(sd.childBar, "m_abilityDelay ")->var, &m_Host.ability.SD.delay);

    // Pressed again, the button closes its sub-panel and everything opened from it.
    Press(m_Bar, "m_AbilityData ");
    // Closing clears the child bar but keeps the entry, because its button is still on the host
    // panel. The SD entry goes with the panel that held its button, so one bar and one entry
    // remain.
    EXPECT_EQ(entry.childBar, nullptr);
    EXPECT_EQ(TweakBarModel::Instance().Bars().size(), 1u);
    EXPECT_EQ(manager.m_Entries.size(), 1u);
}

TEST_F(BindingTest, AListIsAButtonWithItsPropertyInTheEntry)
{
    g_List.AddToTweakBar(m_Bar, &m_Host, -1, "");
    EXPECT_EQ(RowNames(m_Bar), (std::vector<std::string>{"Waypt List "}));
    ASSERT_EQ(TweakBarMgr::Instance().m_Entries.size(), 1u);
    const PanelEntry& entry = TweakBarMgr::Instance().m_Entries.front();
    // The entry keeps the property because the list callbacks, such as m_addElement, live there
    // and not in the vector; owner is the object they are called with.
    EXPECT_EQ(entry.property, &g_List);
    EXPECT_EQ(entry.data, &m_Host.list);
    EXPECT_EQ(entry.owner, &m_Host);
}

TEST_F(BindingTest, ModeOneExpandsNestedRecordsInlineWithTheirBases)
{
    // Mode 1 replaces buttons with inline rows at every depth. The prefix grows on the way down:
    // "m_AbilityData ", then "m_AbilityData SD ", then the member's label.
    g_AbilityData.AddToTweakBar(m_Bar, &m_Host, 1, "");
    EXPECT_EQ(RowNames(m_Bar),
              (std::vector<std::string>{"m_AbilityData SD m_minScale ", "m_AbilityData SD m_abilityDelay "}));
    EXPECT_EQ(Row("m_AbilityData SD m_abilityDelay ").var, &m_Host.ability.SD.delay);
    EXPECT_TRUE(TweakBarMgr::Instance().m_Entries.empty());
}

TEST_F(BindingTest, AnObjectPanelWalksTheChainThroughEveryBasePart)
{
    ReflectionTest::Leaf leaf;
    // The template argument picks the record where the walk starts. It lists Leaf first, then
    // Middle, then Root, each in the order its properties were added.
    TweakBarMgr::Instance().FillObjectPanel<ReflectionTest::Leaf>(m_Bar, &leaf);
    EXPECT_EQ(RowNames(m_Bar), (std::vector<std::string>{"leafFlag ", "leafCode ", "middleSpeed ", "middlePoint ",
                                                         "rootCount ", "rootName "}));
    EXPECT_EQ(Row("leafCode ").var, &leaf.leafCode);
    // Matching addresses prove that both base steps were adjusted: Leaf to Middle has to pass the
    // Tag data, and Middle to Root has to pass the vtable pointer.
    EXPECT_EQ(Row("middleSpeed ").var, &leaf.middleSpeed);
    EXPECT_EQ(Row("rootCount ").var, &leaf.rootCount);
    EXPECT_EQ(Row("rootName ").var, &leaf.rootName);
}
