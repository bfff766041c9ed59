// Picking and selecting with the mouse, snapping, dragging in the screen plane, copy and paste.
#include "EditorFixture.h"

#include "world/Interactable.h"

#include <cmath>
#include <limits>

using namespace ZENDAR;
using editortest::EditorTest;

namespace
{
// Drives the editor through the same mouse and key callbacks the game uses, then reads what its
// singletons hold. The fixture sets three objects on the x axis at -3, 0 and 3 and enters editor
// mode. A test projects an object's position to a pixel, moves the pointer there, presses, moves
// or runs frames, and releases. The group in m_Selection, the picked object, the gizmo's target
// and the open panel are separate pieces of state, so they are checked separately. Two tests
// without the fixture check the snapping and drag arithmetic on plain numbers.
class EditorSelectionTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        m_A = Add("Interactable", {-3, 0, 0}, "A");
        m_B = Add("Interactable", {0, 0, 0}, "B");
        m_C = Add("Prop", {3, 0, 0}, "C");
        EnterEditorMode();
    }
    // Plain pointers that the fixture itself does not delete. A test that deletes one of these
    // objects must stop using its pointer afterwards.
    GameObjInst* m_A = nullptr;
    GameObjInst* m_B = nullptr;
    GameObjInst* m_C = nullptr;
};
} // namespace

TEST_F(EditorSelectionTest, ClicksPickSelectAndGroupAsTheModifiersSay)
{
    // The two empty-space cases rely on no object being drawn at this pixel. A change to the
    // fixture's camera or window can break them.
    const glm::vec2 empty(400, 50);
    struct Case
    {
        const char* name;
        std::vector<GameObjInst*> selectedBefore;
        GameObjInst* clicked; // null: empty space
        int modifiers;
        GameObjInst* picked;  // the gizmo's target and the open panel's object afterwards
        // Compared as a vector, so the order counts: an object added with Ctrl goes to the end of
        // the group.
        std::vector<GameObjInst*> selectedAfter;
    };
    // A single picked object is not a group of one: the first case ends with m_A picked and
    // m_Selection empty.
    const Case cases[] = {
        {"a plain click selects one object", {}, m_A, 0, m_A, {}},
        {"a plain click on empty space lets everything go", {m_A, m_B}, nullptr, 0, nullptr, {}},
        {"a plain click on a group member keeps the group", {m_A, m_B}, m_B, 0, m_B, {m_A, m_B}},
        {"a plain click outside the group ends it", {m_A, m_B}, m_C, 0, m_C, {}},
        {"Ctrl+click adds to the group", {m_A}, m_B, GLUT_ACTIVE_CTRL, m_B, {m_A, m_B}},
        // Taken out of the group, the object is still the one picked, with its panel open.
        {"Ctrl+click on a member takes it out", {m_A, m_B}, m_A, GLUT_ACTIVE_CTRL, m_A, {m_B}},
        {"Ctrl+click on empty space keeps the group", {m_A, m_B}, nullptr, GLUT_ACTIVE_CTRL, nullptr, {m_A, m_B}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this reset the gizmo and panel of the previous case would remain, and could
        // satisfy or spoil the checks of this one.
        Gizmo::Instance().Release();
        Panels().Clear();
        Editor().m_Selection = c.selectedBefore;
        const glm::vec2 at = c.clicked ? ScreenOf(PositionOf(c.clicked)) : empty;
        // The pointer arrives before the press, as with a real mouse. The casts drop the fraction,
        // so it lies less than a pixel from the projected centre.
        ZENDAR::PassiveMotionCallback(int(at.x), int(at.y));
        Button(GLUT_LEFT_BUTTON, GLUT_DOWN, at, c.modifiers);
        // The pick is settled by the press itself, before a frame runs; gizmo, panel and group are
        // checked after the release.
        EXPECT_EQ(Controls().m_PickState->picked, c.picked);
        Frame();
        Button(GLUT_LEFT_BUTTON, GLUT_UP, at, c.modifiers);
        Frame();
        EXPECT_EQ(Editor().m_Selection, c.selectedAfter);
        EXPECT_EQ(Gizmo::Instance().m_Target, c.picked);
        EXPECT_EQ(Gizmo::Instance().m_Active, c.picked != nullptr);
        EXPECT_EQ(Panels().m_Object, c.picked);
        if (c.picked)
        {
            EXPECT_NE(Bar(c.picked->GetClassName()), nullptr);
        }
    }

    // A right click picks nothing and changes nothing.
    Editor().m_Selection = {m_A};
    // The table's last case picked nothing, so null here shows that the right press did not pick
    // m_B.
    Button(GLUT_RIGHT_BUTTON, GLUT_DOWN, ScreenOf(PositionOf(m_B)));
    EXPECT_EQ(Controls().m_PickState->picked, nullptr);
    EXPECT_EQ(Editor().m_Selection, std::vector<GameObjInst*>{m_A});
    Button(GLUT_RIGHT_BUTTON, GLUT_UP, ScreenOf(PositionOf(m_B)));
}

TEST(SnapToGrid, RoundsToTheNearestLineOfTheGrid)
{
    // NaN makes every ordered comparison false, so a guard that tests only for step <= 0 would let
    // it through as a step.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float value, step, expected;
    } cases[] = {
        {1.1f, 0.5f, 1.0f},   {1.3f, 0.5f, 1.5f},   {1.45f, 0.5f, 1.5f}, {-1.45f, 0.5f, -1.5f},
        {1.24f, 0.5f, 1.0f},  {1.26f, 0.5f, 1.5f},  {-1.24f, 0.5f, -1.0f}, {-1.26f, 0.5f, -1.5f},
        {1.25f, 0.5f, 1.5f},  {-1.25f, 0.5f, -1.5f}, {0.0f, 0.5f, 0.0f},  {7.0f, 2.0f, 8.0f},
        // A step that is no step leaves the value alone.
        {1.3f, 0.0f, 1.3f},   {1.3f, -0.5f, 1.3f},  {1.3f, nan, 1.3f},
    };
    for (const auto& c : cases)
    {
        float value = c.value;
        // The value is changed in place. Halves go away from zero: 1.25 / 0.5 is 2.5, which rounds
        // to 3 and gives 1.5, while -1.25 gives -1.5.
        SnapToGrid(value, c.step);
        EXPECT_FLOAT_EQ(value, c.expected) << c.value << " by " << c.step;
    }
    // NaN needs a check of its own, since EXPECT_FLOAT_EQ does not hold for NaN even against
    // itself.
    float notANumber = nan;
    SnapToGrid(notANumber, 0.5f);
    EXPECT_TRUE(std::isnan(notANumber));
}

TEST_F(EditorSelectionTest, ASlowDragMovesInStepsAndEndsOnTheGrid)
{
    const glm::vec2 start = ScreenOf(PositionOf(m_B));
    ZENDAR::PassiveMotionCallback(int(start.x), int(start.y));
    Button(GLUT_LEFT_BUTTON, GLUT_DOWN, start);
    ASSERT_EQ(Controls().m_PickState->picked, m_B);
    // One pixel at a time: every step on its own is far below the grid's half step.
    std::vector<float> seen;
    // If the drag kept just the snapped position, each pixel would round back to the start and the
    // object would stay at 0. The unsnapped motion has to add up across the calls.
    for (int x = 1; x <= 60; ++x)
    {
        ZENDAR::MotionCallback(int(start.x) + x, int(start.y));
        const float px = PositionOf(m_B).x;
        // Records changes of position, not calls, so more than two entries mean at least two
        // separate jumps.
        if (seen.empty() || seen.back() != px)
            seen.push_back(px);
    }
    Button(GLUT_LEFT_BUTTON, GLUT_UP, start + glm::vec2(60, 0));
    ASSERT_GT(seen.size(), 2u) << "the object moves";
    for (float x : seen)
        EXPECT_FLOAT_EQ(std::fmod(x, 0.5f), 0.0f) << x;
    EXPECT_FLOAT_EQ(PositionOf(m_B).y, 0.0f);
    EXPECT_FLOAT_EQ(PositionOf(m_B).z, 0.0f);

    // Without snapping the object follows the pointer exactly.
    Gizmo::Instance().m_Snap = false;
    // Projected again because the first drag moved the object; the old pixel may no longer hit it.
    const glm::vec2 from = ScreenOf(PositionOf(m_B));
    ZENDAR::PassiveMotionCallback(int(from.x), int(from.y));
    Button(GLUT_LEFT_BUTTON, GLUT_DOWN, from);
    ZENDAR::MotionCallback(int(from.x) + 7, int(from.y) - 5);
    // The pointer moves by whole pixels from the press, so the object's projection shifts by
    // exactly that much and keeps its own fraction. Screen y grows downward, so -5 is up.
    EXPECT_NEAR(ScreenOf(PositionOf(m_B)).x, from.x + 7, 1e-2);
    EXPECT_NEAR(ScreenOf(PositionOf(m_B)).y, from.y - 5, 1e-2);
    Button(GLUT_LEFT_BUTTON, GLUT_UP, from);
}

TEST_F(EditorSelectionTest, AGroupDragPullsEveryMemberOntoTheGrid)
{
    // m_A starts off the grid on two axes, so the drag has something to correct besides the
    // motion.
    m_A->m_PHYComponent->SetPosition({-3.1f, 0.2f, 0.0f});
    m_A->UpdateTransform();
    // The press on m_B below has no modifier, and a plain click on a member keeps the group, so
    // both objects move.
    Editor().m_Selection = {m_A, m_B};
    const glm::vec2 start = ScreenOf(PositionOf(m_B));
    ZENDAR::PassiveMotionCallback(int(start.x), int(start.y));
    Button(GLUT_LEFT_BUTTON, GLUT_DOWN, start);
    for (int y = 1; y <= 40; ++y)
        ZENDAR::MotionCallback(int(start.x), int(start.y) - y);
    Button(GLUT_LEFT_BUTTON, GLUT_UP, start);
    for (GameObjInst* member : {m_A, m_B})
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(std::fmod(PositionOf(member)[k], 0.5f), 0.0f) << member->m_GoInstID << " axis " << k;
    // Both went up by the same motion, each then snapped on its own.
    EXPECT_FLOAT_EQ(PositionOf(m_A).y, 1.0f);
    // One motion has to suit both results: 0.2 plus the motion and 0 plus the motion both round to
    // 1.0, so it lies between about 0.75 and 1.05 units.
    EXPECT_FLOAT_EQ(PositionOf(m_B).y, 1.0f);
    // The upward drag adds nothing on x, yet this axis is snapped too: -3.1 / 0.5 is -6.2, which
    // rounds to -6 and gives -3.0.
    EXPECT_FLOAT_EQ(PositionOf(m_A).x, -3.0f);
}

TEST(ScreenDragDelta, TheSameShareOfTheWindowGivesTheSameMotionAtAnySize)
{
    const glm::mat4 view = glm::lookAt(glm::vec3(1, 2, 10), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    const glm::vec3 point(0.5f, 0.25f, -1.0f);
    glm::vec3 motion[2];
    const int sizes[2][2] = {{800, 600}, {1440, 900}};
    for (int i = 0; i < 2; ++i)
    {
        const int w = sizes[i][0], h = sizes[i][1];
        // The aspect stays 4:3 for both sizes, so the share of the window is all that can make the
        // motions agree.
        const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 4.0f / 3.0f, 0.1f, 100.0f);
        // A quarter of the window's width right and a fifth of its height up.
        motion[i] = ScreenDragDelta(point, w / 4, -h / 5, projection, view, w, h);
        // The point stays under the pointer.
        const glm::vec4 before = projection * view * glm::vec4(point, 1.0f);
        const glm::vec4 after = projection * view * glm::vec4(point + motion[i], 1.0f);
        // Normalized coordinates span 2 across the window, so a quarter of the width is 0.5 and a
        // fifth of the height is 0.4. Both sizes divide without remainder: 800 / 4 is 200 and 1440
        // / 4 is 360.
        EXPECT_NEAR(after.x / after.w - before.x / before.w, 0.5f, 1e-4);
        EXPECT_NEAR(after.y / after.w - before.y / before.w, 0.4f, 1e-4);
        EXPECT_NEAR(after.z / after.w, before.z / before.w, 1e-5) << "at the same depth";
    }
    EXPECT_NEAR(glm::length(motion[0] - motion[1]), 0.0f, 1e-4);
    EXPECT_GT(glm::length(motion[0]), 0.1f);
    // A window without a size moves nothing.
    EXPECT_EQ(ScreenDragDelta(point, 10, 10, glm::mat4(1.0f), view, 0, 600), glm::vec3(0.0f));
}

TEST_F(EditorSelectionTest, FlyingCarriesTheHeldObject)
{
    const glm::vec2 at = ScreenOf(PositionOf(m_A));
    ZENDAR::PassiveMotionCallback(int(at.x), int(at.y));
    Button(GLUT_LEFT_BUTTON, GLUT_DOWN, at);
    KeyDown('w');
    Frame();
    Frame(); // held from here
    // One of the two frames counts: 5 times 0.1 is 0.5 toward negative z. If the first frame
    // carried the object as well, it would stand at -1.0.
    EXPECT_NEAR(PositionOf(m_A).z, -0.5f, 1e-4) << "5 units a second for 0.1 s, straight ahead";
    KeyUp('w');
    Button(GLUT_LEFT_BUTTON, GLUT_UP, at);
    Frame();
}

TEST_F(EditorSelectionTest, PastingThreeSelectsTheThreeClonesOffsetFromTheirSources)
{
    for (GameObjInst* object : {m_A, m_B, m_C})
        Click(ScreenOf(PositionOf(object)), GLUT_ACTIVE_CTRL);
    ASSERT_EQ(Editor().m_Selection.size(), 3u);
    // GLUT reports a letter typed with Ctrl as its control code, the letter's place in the
    // alphabet: C is 3 and V is 22.
    Tap(3, GLUT_ACTIVE_CTRL); // Ctrl+C
    ASSERT_EQ(Editor().m_CopyBuffer, (std::vector<GameObjInst*>{m_A, m_B, m_C}));
    const std::size_t before = GameObjMgr::Instance().m_AllObjects.size();
    Tap(22, GLUT_ACTIVE_CTRL); // Ctrl+V

    // The paste replaces the sources in the selection with their clones in the same order, so
    // index i pairs a clone with its source.
    const std::vector<GameObjInst*>& clones = Editor().m_Selection;
    ASSERT_EQ(clones.size(), 3u);
    EXPECT_EQ(GameObjMgr::Instance().m_AllObjects.size(), before + 3);
    const GameObjInst* sources[] = {m_A, m_B, m_C};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NE(clones[i], sources[i]);
        EXPECT_EQ(clones[i]->GetClassName(), sources[i]->GetClassName());
        // Objects are looked up by id, so a clone that kept its source's id could not be told
        // apart from it.
        EXPECT_NE(clones[i]->m_GoInstID, sources[i]->m_GoInstID);
        const glm::vec3 offset = PositionOf(clones[i]) - PositionOf(sources[i]);
        EXPECT_NEAR(glm::length(offset - glm::vec3(0.5f)), 0.0f, 1e-5);
        EXPECT_NE(TweakBarModel::Instance().FindRow(Editor().m_ObjectList.m_Bar, clones[i]->m_GoInstID), nullptr);
    }
    // With several clones the last becomes the single picked object, and the panel and gizmo
    // follow it.
    EXPECT_EQ(Controls().m_PickState->picked, clones.back());
    EXPECT_EQ(Panels().m_Object, clones.back());
    EXPECT_EQ(Gizmo::Instance().m_Target, clones.back());
    EXPECT_TRUE(Asked().boxes.empty());

    // A copied object that has since been deleted is no longer in the buffer.
    ZENDAR::LevelEditor::Instance().DeleteObject(m_B);
    EXPECT_EQ(Editor().m_CopyBuffer, (std::vector<GameObjInst*>{m_A, m_C}));
}

TEST_F(EditorSelectionTest, TheOnlyObjectsOfTheirKindAreNotPasted)
{
    GameObjInst* baka = ObjectFactory::Instance().Create("Baka");
    // The refused object comes first in the buffer, so the test also shows that it does not stop
    // the paste of those behind it.
    Editor().CopyObjects({baka, m_A});
    const std::size_t before = GameObjMgr::Instance().m_AllObjects.size();
    Editor().Paste();
    EXPECT_EQ(GameObjMgr::Instance().m_AllObjects.size(), before + 1) << "the interactable only";
    ASSERT_EQ(Editor().m_Selection.size(), 1u);
    EXPECT_EQ(Editor().m_Selection.front()->GetClassName(), "Interactable");
    ASSERT_EQ(Asked().boxes.size(), 1u);
    EXPECT_NE(Asked().boxes[0].text.find("Baka"), std::string::npos) << Asked().boxes[0].text;
}
