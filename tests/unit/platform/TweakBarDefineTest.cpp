/*
 * Checks the text definitions that shape a panel: their grammar, their targets (bar, row or group)
 * and the rule that a refused text changes nothing. The fixture builds one bar with a number, a
 * string, an enum and a button, plus a second bar with an awkward name. Definitions come in
 * through TwDefine or as the last argument when a row is added, and the result is read back from
 * the model. The table test rebuilds the fixture before each entry, so entries cannot affect one
 * another.
 */
#include "TweakBarTestSupport.h"

#include <functional>

namespace
{
// One bar with a row of each kind the definitions name, as the game's panels build them.
class DefineTest : public PanelModelTest
{
public:
    // Also called by hand from the table test. It creates bars under fixed names, and a name in
    // use is refused, so TearDown has to come first.
    void SetUp() override
    {
        PanelModelTest::SetUp();
        m_Bar = TwNewBar("Panel");
        m_Wide = TwNewBar("Wide Bar/One");
        // The items get their values by position: None is 0 and Point Light is 1.
        m_Enum = TwDefineEnumFromString("DefineTestEnum", "None, Point Light");
        ASSERT_TRUE(TwAddVarRW(m_Bar, "Speed", TW_TYPE_UINT32, &m_Speed, ""));
        // The blank at the end belongs to the name, so a definition can reach this row only by
        // quoting it.
        ASSERT_TRUE(TwAddVarRW(m_Bar, "Name ", TW_TYPE_STDSTRING, &m_Name, ""));
        ASSERT_TRUE(TwAddVarRW(m_Bar, "Light Type", m_Enum, &m_Choice, ""));
        // The button has no callback; its purpose is to make Group A exist as a target for
        // definitions.
        ASSERT_TRUE(TwAddButton(m_Bar, "Go", nullptr, nullptr, "group='Group A'"));
    }

    void TearDown() override { PanelModelTest::TearDown(); }
    // The model gives null for a deleted bar, so this may be called only while the Panel bar
    // exists.
    TwBarModel& Bar() { return *Model().GetBar(m_Bar); }

    // These members are public because the checks in the table reach them through a DefineTest
    // reference. C++ does not allow that for protected members, even from a test class derived
    // from this one.
    TwBar* m_Bar = nullptr;
    TwBar* m_Wide = nullptr;
    TwType m_Enum = TW_TYPE_UNDEF;
    unsigned int m_Speed = 0;
    std::string m_Name;
    int m_Choice = 0;
};

struct DefineCase
{
    const char* text;
    bool accepted;
    // What must hold afterwards; for a refused text, that nothing changed.
    std::function<void(DefineTest&, TwBarModel&)> check;
};
}  // namespace

TEST_F(DefineTest, GrammarAndParameters)
{
    // A model that no definition has touched supplies the default width and height, so the test
    // holds no copy of those numbers.
    const TwBarModel defaults;
    // Looks at the Panel bar even when the refused text names another target, which also catches a
    // definition that lands on the wrong bar.
    const auto unchanged = [&defaults](DefineTest&, TwBarModel& bar) {
        EXPECT_EQ(bar.width, defaults.width);
        EXPECT_EQ(bar.height, defaults.height);
        EXPECT_TRUE(bar.visible);
        EXPECT_TRUE(bar.label.empty());
    };
    // Names and values may be bare or in single, double or back quotes, and a line break separates
    // two definitions. A text is judged as a whole: in size='300 200' bogus=1 the size is valid,
    // but the unknown parameter after it means the width must keep its default. Limits on a string
    // row, an enum on a number row and limits on a group are refused because the target cannot
    // carry them.
    const std::vector<DefineCase> cases = {
        // quote styles, blanks around '=', several parameters
        {" Panel refresh = 0.5 size='250 160' position = '10 5'", true,
         [](DefineTest&, TwBarModel& b) {
             EXPECT_DOUBLE_EQ(b.refresh, 0.5);
             EXPECT_EQ(b.width, 250);
             EXPECT_EQ(b.height, 160);
             EXPECT_EQ(b.x, 10);
             EXPECT_EQ(b.y, 5);
         }},
        {"'Panel' position = '750 10' size = '250 300'", true,
         [](DefineTest&, TwBarModel& b) {
             EXPECT_EQ(b.x, 750);
             EXPECT_EQ(b.height, 300);
         }},
        {"`Panel` visible=false", true, [](DefineTest&, TwBarModel& b) { EXPECT_FALSE(b.visible); }},
        {"\"Panel\" label=`Shown Name`", true, [](DefineTest&, TwBarModel& b) { EXPECT_EQ(b.label, "Shown Name"); }},
        {"Panel color='255 255 255' alpha=255 text=dark", true,
         [](DefineTest&, TwBarModel& b) {
             EXPECT_EQ(b.color[0], 255);
             EXPECT_EQ(b.alpha, 255);
             EXPECT_TRUE(b.darkText);
         }},
        {"Panel visible=false\nPanel label=Two", true,
          [](DefineTest&, TwBarModel& b) {
             EXPECT_FALSE(b.visible);
             EXPECT_EQ(b.label, "Two");
         }},
        // a quoted bar name holding blanks and '/'
        {"'Wide Bar/One' visible=false", true,
         [](DefineTest& t, TwBarModel&) { EXPECT_FALSE(t.Model().GetBar(t.m_Wide)->visible); }},
        // rows and groups
        {"Panel/Speed min=1 max=100 keyIncr=c keyDecr=C help='Step it.'", true,
         [](DefineTest& t, TwBarModel&) {
             const TwRowModel& r = t.Row(t.m_Bar, "Speed");
             EXPECT_TRUE(r.hasMin && r.hasMax);
             EXPECT_EQ(r.max, 100);
             // The two keys differ only in case, so reading key names without regard to case would
             // make them the same.
             EXPECT_EQ(r.keyIncr.character, 'c');
             EXPECT_EQ(r.keyDecr.character, 'C');
             EXPECT_EQ(r.help, "Step it.");
         }},
        {"'Panel'/'Name ' label='Your name'", true,
         [](DefineTest& t, TwBarModel&) { EXPECT_EQ(t.Row(t.m_Bar, "Name ").ShownLabel(), "Your name"); }},
        {"'Panel'/'Group A' opened=false", true,
         [](DefineTest&, TwBarModel& b) { EXPECT_FALSE(b.FindGroup("Group A")->opened); }},
        {"Panel/Speed group='Group A'", true,
         [](DefineTest& t, TwBarModel&) { EXPECT_EQ(t.Row(t.m_Bar, "Speed").group, "Group A"); }},
        {"'Panel'/'Light Type' enum='0{Smoke}, 1{Rain}'", true,
         [](DefineTest& t, TwBarModel&) {
             // The enum type behind this row also has two items, so the count alone proves little.
             // It is the label Rain in place of Point Light that shows the list was replaced.
             const auto* items = t.Model().EnumItems(t.Row(t.m_Bar, "Light Type"));
             ASSERT_EQ(items->size(), 2u);
             EXPECT_EQ((*items)[1].label, "Rain");
         }},
        // an empty list built without its closing quote still empties the items
        {"Panel/'Light Type' enum='", true,
         [](DefineTest& t, TwBarModel&) { EXPECT_TRUE(t.Model().EnumItems(t.Row(t.m_Bar, "Light Type"))->empty()); }},
        // refusals: nothing of the text takes effect
        {"Nowhere visible=false", false, unchanged},
        {"bar_0 label=`New name`", false, unchanged},
        {"Panel/Nothing label=x", false, unchanged},
        {"Panel bogus=1", false, unchanged},
        {"Panel size='abc'", false, unchanged},
        {"Panel size='300 200' bogus=1", false, unchanged},
        {"Panel visible=true\nNowhere visible=false", false, unchanged},
        {"Panel visible=maybe", false, unchanged},
        {"Panel alpha=300", false, unchanged},
        {"Panel label", false, unchanged},
        {"'Panel visible=false", false, unchanged},
        {"", false, unchanged},
        {"Panel/'Name ' min=1", false,
         [](DefineTest& t, TwBarModel&) { EXPECT_FALSE(t.Row(t.m_Bar, "Name ").hasMin); }},
        {"Panel/Speed keyIncr=NOTAKEY", false,
         [](DefineTest& t, TwBarModel&) { EXPECT_FALSE(t.Row(t.m_Bar, "Speed").keyIncr.IsSet()); }},
        {"Panel/Speed enum='0{A}'", false,
         [](DefineTest& t, TwBarModel&) { EXPECT_FALSE(t.Row(t.m_Bar, "Speed").hasOwnEnum); }},
        {"Panel/'Group A' min=1", false, unchanged},
        {"Panel/'Group A' group='Group A'", false,
         [](DefineTest&, TwBarModel& b) { EXPECT_TRUE(b.FindGroup("Group A")->parent.empty()); }},
    };
    for (const DefineCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Starts from new bars for this entry. The framework has already run SetUp once and will
        // run TearDown after the last entry, so this order keeps the calls paired.
        TearDown();
        SetUp();
        EXPECT_EQ(TwDefine(c.text), c.accepted ? 1 : 0);
        // Bar is looked up again here because SetUp has just made a new Panel; a reference from an
        // earlier round would point to a deleted bar.
        c.check(*this, Bar());
    }
}

TEST_F(DefineTest, RowDefinitionsGiveLabelGroupAndLimits)
{
    unsigned int level = 3;
    // The trigger panel's read-only row, as that panel defines it.
    ASSERT_TRUE(TwAddVarRO(m_Bar, "Currently Worked On Level", TW_TYPE_UINT32, &level,
                           " label='Current level being worked on.' min=1 max=100 keyIncr=c keyDecr=C "
                           "help='Current level being worked on.' "));
    const TwRowModel& row = Row(m_Bar, "Currently Worked On Level");
    // The row is found under the name it was added with, while the label changes only what is
    // shown.
    EXPECT_EQ(row.ShownLabel(), "Current level being worked on.");
    EXPECT_TRUE(row.readOnly);
    EXPECT_EQ(row.min, 1);

    // A bad definition refuses the row altogether.
    EXPECT_FALSE(TwAddVarRW(m_Bar, "Broken", TW_TYPE_UINT32, &level, "min=low"));
    // The row must not be left behind without its limits; a lookup has to find nothing.
    EXPECT_EQ(Model().FindRow(m_Bar, "Broken"), nullptr);
}

TEST_F(DefineTest, GroupsShowInTheOrderTheyAppear)
{
    // The object list: player and companion at the top, every other object in a group named after its class.
    TwBar* list = TwNewBar("Edit Existing Objects");
    // The order of these calls is the test. Prop appears before Companion, so its group takes the
    // second place, and Prop1 must join that group although Trigger0 was added in between.
    TwAddButton(list, "Player", nullptr, nullptr, "");
    TwAddButton(list, "Prop0", nullptr, nullptr, "group='Prop'");
    TwAddButton(list, "Companion", nullptr, nullptr, "");
    TwAddButton(list, "Trigger0", nullptr, nullptr, "group='Trigger'");
    TwAddButton(list, "Prop1", nullptr, nullptr, "group='Prop'");
    TwBarModel& bar = *Model().GetBar(list);
    std::vector<std::string> top;
    // An item is either a row or a group, and row is null for a group. Groups are put in brackets
    // so that one list shows both kind and order.
    for (const auto& item : bar.ContainerItems(""))
        top.push_back(item.row ? item.row->name : "[" + item.group->name + "]");
    EXPECT_EQ(top, (std::vector<std::string>{"Player", "[Prop]", "Companion", "[Trigger]"}));
    std::vector<std::string> props;
    for (const auto& item : bar.ContainerItems("Prop"))
        props.push_back(item.row->name);
    EXPECT_EQ(props, (std::vector<std::string>{"Prop0", "Prop1"}));

    // A group left without rows is not shown.
    TwRemoveVar(list, "Trigger0");
    // The bar reference is still good here: a row was removed, not the bar.
    EXPECT_FALSE(bar.GroupHasRows("Trigger"));
    EXPECT_TRUE(bar.GroupHasRows("Prop"));
}
