// Object panels: the rows of the nine placeable classes, sub-panels opened and closed from their buttons, the
// refresh, and the delete button's question.
#include "PanelFixture.h"

#include "flow/story/ScriptFiles.h"
#include "reflection/MetaRegistry.h"
#include "world/AI.h"
#include "world/AIWaypoint.h"
#include "world/BV.h"
#include "world/Baka.h"
#include "world/Companion.h"
#include "world/Environment.h"
#include "world/GFXComponent.h"
#include "world/Interactable.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/Prop.h"
#include "world/Trigger.h"

#include <functional>
#include <memory>
#include <sstream>

using namespace ZENDAR;
using paneltest::PanelTest;

namespace
{
using Rows = std::vector<std::string>;

// The rows every object panel is expected to end with. Names are compared exactly, so the trailing
// space counts: in these lists a member's row carries one, while an editor control such as
// "Models" or "Delete Object" does not.
const Rows kGameObjectRows = {"m_GoInstID ",        "m_IsAlive ", "Alpha ", "m_ScaleVec ", "m_RotVec ",
                              "PHYComponent Position ", "PHYComponent Velocity ", "PHYComponent Has Gravity "};

// Appends the parts in the order given, keeping duplicates. Order matters because the result is
// compared with the panel's rows as a whole vector, so a row in the wrong place fails just as a
// missing one does.
Rows Join(std::initializer_list<Rows> parts)
{
    Rows all;
    for (const Rows& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Holds the objects whose panels the tests open. Each test builds a panel through the panel
// manager, presses rows by name and then checks which bars, rows and manager fields are left.
class ObjectPanelTest : public PanelTest
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // Two AI scripts and one camera script go into the shared tables, giving the AIScript and
        // CameraScript rows of the AIWaypoint panel something to list. The tests here check that
        // those rows exist, not what they offer.
        std::istringstream ai("Script: Intro\nIdle|1\n\nScript: Outro\nIdle|2\n");
        ReadScriptTable(ai, AIScriptTable());
        std::istringstream cam("Script: Pan\nWait|1\n");
        ReadScriptTable(cam, CameraScriptTable());
    }
    void TearDown() override
    {
        // The script tables are reached through global accessors and so outlast the fixture.
        // Reading them again from an empty stream keeps this test's scripts from reaching the next
        // one. One stream serves both reads, since it has nothing to give either time.
        std::istringstream none("");
        ReadScriptTable(none, AIScriptTable());
        ReadScriptTable(none, CameraScriptTable());
        PanelTest::TearDown();
    }

    // Gives the object the first test model and texture and returns the same object, so the call
    // can wrap an Instance() or a fresh object in one expression. The object must already have its
    // GFXComponent, which is dereferenced unchecked.
    template <typename T>
    T& Look(T& object)
    {
        object.m_GFXComponent->m_ModelID = paneltest::kModels[0];
        object.m_GFXComponent->m_TextureID = paneltest::kTextures[0];
        return object;
    }
    template <typename T>
    T& Make()
    {
        // The vector stores base pointers, so the new element is cast back to T. That holds
        // because it was created as T one step earlier. The returned reference survives later
        // calls: growing the vector moves the pointers, not the objects they own.
        m_Owned.push_back(std::make_unique<T>());
        return Look(static_cast<T&>(*m_Owned.back()));
    }

    // Owns what Make creates until the fixture is destroyed, which comes after TearDown, so these
    // objects outlive the test body and its panels. Player, Companion and Baka come from
    // Instance() and are never put here.
    std::vector<std::unique_ptr<GameObjInst>> m_Owned;
};
} // namespace

// Close and Refresh first; the editor's controls just before the members of the class that derives directly from
// the game-object base (for Baka, its base AI); the base's members last. Delete only where the editor can delete.
TEST_F(ObjectPanelTest, EveryPlaceableClassShowsItsChainWithTheEditorsControls)
{
    const Rows lists = {"Models", "Textures"};
    const Rows abilities = {"Dilate", "Radiance", "Ethereal", "Anti-Gravity", "Motion"};
    const Rows aiMembers = {"m_MinMovementSpeed ", "m_MaxMovementSpeed "};
    const Rows del = {"Delete Object"};
    // One case per class: the expected bar name, a function that opens the panel, and the rows
    // after the close and refresh buttons. Opening is deferred to the loop because each new panel
    // replaces the last; building them all up front would leave only one to look at.
    const struct
    {
        const char* name;
        std::function<GameObjInst*()> open;
        Rows rows;
    } cases[] = {
        {"Player",
         [&] {
             Player& p = Look(Player::Instance());
             Mgr().BuildObjectPanel(&p, p.GetClassName());
             return &p;
         },
         Join({lists, {"m_IsJumping "}, kGameObjectRows})},
        {"Companion",
         [&] {
             Companion& c = Look(Companion::Instance());
             Mgr().BuildObjectPanel(&c, c.GetClassName());
             return &c;
         },
         Join({lists, {"m_scanRange ", "m_orbitRange ", "m_flySpeed ", "m_rotateSpeed "}, kGameObjectRows})},
        {"Interactable",
         [&] {
             Interactable& o = Make<Interactable>();
             Mgr().BuildObjectPanel(&o, o.GetClassName());
             return &o;
         },
         Join({del, lists, abilities, {"m_AbilityData "}, kGameObjectRows})},
        {"Environment",
         [&] {
             Environment& o = Make<Environment>();
             Mgr().BuildObjectPanel(&o, o.GetClassName());
             return &o;
         },
         Join({del, lists, kGameObjectRows})},
        {"Prop",
         [&] {
             Prop& o = Make<Prop>();
             Mgr().BuildObjectPanel(&o, o.GetClassName());
             return &o;
         },
         Join({del, lists, {"useNonLinearMotion ", "easingFunctionIndex "}, kGameObjectRows})},
        {"Trigger",
         [&] {
             Trigger& o = Make<Trigger>();
             Mgr().BuildObjectPanel(&o, o.GetClassName());
             return &o;
         },
         Join({del, lists, {"m_TriggerName ", "m_OutcomeFileName ", "m_ConditionFileName "}, kGameObjectRows})},
        {"AI",
         [&] {
             AI& o = Make<AI>();
             Mgr().BuildObjectPanel(&o, o.GetClassName());
             return &o;
         },
         Join({del, lists, aiMembers, kGameObjectRows})},
        {"Baka",
         [&] {
             Baka& b = Look(Baka::Instance());
             Mgr().BuildObjectPanel(&b, b.GetClassName());
             return &b;
         },
         Join({lists, aiMembers, kGameObjectRows})},
        {"AIWaypoint",
         [&] {
             AIWaypoint& o = Make<AIWaypoint>();
             Mgr().BuildObjectPanel(&o, o.GetClassName());
             return &o;
         },
         Join({del, lists, {"AIScript", "CameraScript", "m_DetectionRadius "}, kGameObjectRows})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObjInst* object = c.open();
        TwBar* panel = Mgr().m_OpenBar;
        ASSERT_TRUE(Alive(panel));
        EXPECT_EQ(Model().GetBar(panel)->name, c.name);
        EXPECT_EQ(Model().GetBar(panel)->x, 10);
        // The whole row list is compared, order included. For Prop that is "Close Prop" and
        // "Refresh", then "Delete Object", the two lists, its two own members and the eight base
        // rows: 2 + 1 + 2 + 2 + 8 = 15 rows.
        EXPECT_EQ(RowNames(panel), Join({{std::string("Close ") + c.name, "Refresh"}, c.rows}));
        EXPECT_EQ(Mgr().m_Object, static_cast<void*>(object));
        EXPECT_EQ(Mgr().m_Name, c.name);
        EXPECT_EQ(Mgr().m_SelectedObject, object);
        // The panel's own entry, by which an ending object finds its panel.
        ASSERT_FALSE(Mgr().m_Entries.empty());
        EXPECT_EQ(Mgr().m_Entries.front().owner, static_cast<void*>(object));
        EXPECT_EQ(Mgr().m_Entries.front().parentBar, panel);
        // Opening the next panel replaces this one.
    }
    // Nine panels were opened and none was closed by hand, so only the last case's bar may remain.
    EXPECT_EQ(BarNames(), Rows{"AIWaypoint"});
}

TEST_F(ObjectPanelTest, SubPanelsOpenBesideTheirBarOnePerBar)
{
    Interactable& object = Make<Interactable>();
    Mgr().BuildObjectPanel(&object, object.GetClassName());
    TwBar* panel = Mgr().m_OpenBar;

    Press(panel, "m_AbilityData ");
    TwBar* abilities = BarNamed("m_AbilityData ");
    ASSERT_TRUE(Alive(abilities));
    // Each level stands 220 to the right of the bar it was opened from: the object panel at 10,
    // this one at 10 + 220 = 230, and the Motion panel below at 230 + 220 = 450.
    EXPECT_EQ(Model().GetBar(abilities)->x, 230);
    EXPECT_EQ(RowNames(abilities), (Rows{"Close m_AbilityData ", "SD ", "ED ", "MD "}));

    Press(abilities, "MD ");
    TwBar* motion = BarNamed("MD ");
    ASSERT_TRUE(Alive(motion));
    EXPECT_EQ(Model().GetBar(motion)->x, 450);
    EXPECT_EQ(RowNames(motion), (Rows{"Close MD ", "Waypt List ", "m_Wait_Limit ", "m_Waypoint_Speed ",
                                      "m_abilityDelay ", "m_abilityDelayCurrent "}));
    // The rows edit the object's own ability data.
    Set(motion, "m_Waypoint_Speed ", 7.5);
    EXPECT_FLOAT_EQ(object.m_AbilityData.MD.m_Waypoint_Speed, 7.5f);

    // Another button of the same bar closes the open sub-panel, with what was opened from it.
    Press(abilities, "ED ");
    EXPECT_FALSE(Alive(motion));
    TwBar* ethereal = BarNamed("ED ");
    ASSERT_TRUE(Alive(ethereal));
    EXPECT_EQ(RowNames(ethereal), (Rows{"Close ED ", "m_IsCollidable ", "m_abilityDelay ", "m_abilityDelayCurrent "}));
    // The same button again closes its own.
    Press(abilities, "ED ");
    EXPECT_FALSE(Alive(ethereal));
    Press(abilities, "SD ");
    EXPECT_EQ(RowNames(BarNamed("SD ")), (Rows{"Close SD ", "m_minScale ", "m_maxScale ", "m_scaleFactor ",
                                               "m_abilityDelay ", "m_abilityDelayCurrent "}));
    // The object panel's button closes its sub-panel with everything opened from it...
    Press(abilities, "MD ");
    Press(panel, "m_AbilityData ");
    EXPECT_EQ(BarNames(), Rows{"Interactable"});
    // ...and so does the sub-panel's own close button, after which the button opens it again.
    Press(panel, "m_AbilityData ");
    // The bar has to be looked up again: the earlier pointer names the bar that was closed above,
    // and reopening builds a new one.
    abilities = BarNamed("m_AbilityData ");
    Press(abilities, "MD ");
    Press(abilities, "Close m_AbilityData ");
    EXPECT_EQ(BarNames(), Rows{"Interactable"});
    Press(panel, "m_AbilityData ");
    EXPECT_TRUE(Alive(BarNamed("m_AbilityData ")));
}

TEST_F(ObjectPanelTest, RefreshRebuildsInTheNextEditorFrameWithSubPanelsClosed)
{
    Interactable& object = Make<Interactable>();
    Mgr().BuildObjectPanel(&object, object.GetClassName());
    TwBar* panel = Mgr().m_OpenBar;
    // Taken before any sub-panel opens, as the measure for the rebuilt panel, which must show the
    // same rows in the same order.
    const Rows rows = RowNames(panel);
    Press(panel, "m_AbilityData ");
    Press(BarNamed("m_AbilityData "), "MD ");

    Press(panel, "Refresh");
    // Only a flag: the bar whose button ran is still there.
    EXPECT_TRUE(Mgr().m_RefreshRequested);
    EXPECT_TRUE(Alive(panel));
    ASSERT_NE(Mgr().m_RefreshPanel, nullptr);
    (Mgr().*Mgr().m_RefreshPanel)();

    EXPECT_FALSE(Alive(panel));
    EXPECT_EQ(BarNames(), Rows{"Interactable"});
    // The rebuild made a new bar, so the rows are read through m_OpenBar; the pointer saved at the
    // start is dead by now.
    EXPECT_EQ(RowNames(Mgr().m_OpenBar), rows);
    EXPECT_EQ(Model().GetBar(Mgr().m_OpenBar)->x, 10);
    EXPECT_EQ(Mgr().m_Object, static_cast<void*>(&object));
    EXPECT_EQ(Mgr().m_Name, "Interactable");
}

TEST_F(ObjectPanelTest, TheObjectPanelsCloseButtonClosesItWithItsSubPanels)
{
    Prop& object = Make<Prop>();
    Mgr().BuildObjectPanel(&object, object.GetClassName());
    Press(Mgr().m_OpenBar, "Close Prop");
    EXPECT_TRUE(BarNames().empty());
    EXPECT_EQ(Mgr().m_OpenBar, nullptr);
    // A new panel after a close starts from the left again.
    Mgr().BuildObjectPanel(&object, object.GetClassName());
    EXPECT_EQ(Model().GetBar(Mgr().m_OpenBar)->x, 10);
}

TEST_F(ObjectPanelTest, DeleteAsksAndOnlyYesDeletes)
{
    Environment& object = Make<Environment>();
    object.m_GoInstID = "Environment7";
    // Both ways of refusing must leave the panel open and the object selected. The Yes answer is
    // pressed in ObjectPanelEditorTest, on objects that the game object manager holds.
    for (int answer : {IDNO, IDCANCEL})
    {
        Mgr().BuildObjectPanel(&object, object.GetClassName());
        s_Answer = answer;
        // Emptied on each turn so that the comparison sees this press's question alone. An entry
        // is the box's caption and its text joined by a bar character.
        s_Asked.clear();
        Press(Mgr().m_OpenBar, "Delete Object");
        EXPECT_EQ(s_Asked, Rows{"Delete Object|Confirm delete object: 'Environment7' ?"});
        EXPECT_TRUE(Alive(Mgr().m_OpenBar));
        EXPECT_EQ(Mgr().m_SelectedObject, &object);
    }
}

// A type the registry does not know has no chain to walk: its sub-panel opens empty, and nothing is read.
TEST_F(ObjectPanelTest, ATypeWithoutARecordFillsNothing)
{
    // A type local to this test, so the registry cannot have a record of it.
    struct Unregistered
    {
        int value = 0;
    } nested;
    TwBar* bar = Mgr().NewBar("Host");
    Mgr().FillSubPanel<Unregistered>(bar, &nested);
    EXPECT_TRUE(RowNames(bar).empty());
    PanelEntry& entry = Mgr().AddPanelEntry(&nested, &nested, nullptr, bar, "m_BVType ");
    // The type id decides what the sub-panel is filled with, so it is replaced by that of an enum
    // without a record. This takes the same case through the button's path, where the bar still
    // opens and gets its close button but no member rows.
    entry.typeID = TypeID<BVTYPE>;
    Mgr().ToggleSubPanel(entry);
    EXPECT_EQ(RowNames(entry.childBar), Rows{"Close m_BVType "});
}
