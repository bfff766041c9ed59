// The level editor's bars (create, object list, level selection, instructions), deleting, what the editor lets go
// of when objects end, and the file commands.
#include "EditorFixture.h"

#include "engine/ModelMgr.h"
#include "flow/level/LevelManifest.h"
#include "flow/states/LevelLoad.h"
#include "platform/Paths.h"
#include "support/ListFile.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "world/Baka.h"
#include "world/Interactable.h"
#include "world/Player.h"
#include "world/Prop.h"
#include "world/Trigger.h"

#include <filesystem>

#include <unistd.h>

using namespace ZENDAR;
using editortest::EditorTest;

namespace
{
// Works the editor through its bars, keys and dialogs with scripted answers, then checks the
// objects, the panels and the files on disk. Press finds a row by name, queues an action with the
// ids of bar and row, and runs the queue at once, so its effects are visible when it returns.
// Answers for message boxes and file dialogs go into Asked() before the key or press that needs
// them, and the boxes shown are read back from there. The editor, object manager and level
// manifest are shared singletons, so tests that change the manifest put it back. SaveTest adds a
// working folder of its own, where saving can write real files.
void Press(TwBar* bar, const std::string& row)
{
    TwRowModel* found = TweakBarModel::Instance().FindRow(bar, row);
    // A fatal assertion leaves just this helper, not the test that called it, which goes on and
    // checks a press that did not happen.
    ASSERT_NE(found, nullptr) << row;
    TwAction action;
    action.barId = TweakBarModel::Instance().GetBar(bar)->id;
    action.rowId = found->id;
    TweakBarModel::Instance().QueueAction(action);
    TweakBarModel::Instance().RunActions();
}
} // namespace

TEST_F(EditorTest, TheInstructionBarHoldsTheTwentySixRows)
{
    const TwBarModel* bar = Bar("Editor Instructions");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->rows.size(), 26u);
    EXPECT_EQ(bar->rows[0]->name, "WELCOME TO EDITOR MODE!");
    EXPECT_EQ(bar->rows[1]->name, "Kindly inform the development team if there is/are any bug(s) found.");
    // A sample of the rows, by index, so adding or moving a row in the bar shifts these numbers.
    // The leading space in keys such as " <I>" is part of the text.
    const struct
    {
        std::size_t row;
        const char* key;
        const char* description;
        const char* group;
    } rows[] = {
        {2, "<ESC>", "Exit without saving", "System"},
        {5, "<F5>", "Go back to game mode", "System"},
        {7, " <I>", "Toggle Instruction Panel", "System"},
        {8, "<Mouse wheel>", "Zoom In/out", "Camera Navigations"},
        {14, " <1>", "Toggle Skybox", "Others"},
        {16, "ALT +Left Mouse click", "Delete Object", "Camera Navigations"},
        {22, "CRTL + V", "Paste selected object at mouse position", "Camera Navigations"},
        {25, "CRTL + Left Mouse click", "Groups objects", "Camera Navigations"},
    };
    for (const auto& r : rows)
    {
        std::string key = r.key;
        // The key is padded with spaces to 40 characters so that the descriptions line up: "<ESC>"
        // has 5 characters and gets 35 spaces. A key longer than 40 would be cut.
        key.resize(40, ' ');
        EXPECT_EQ(bar->rows[r.row]->name, key + r.description);
        EXPECT_EQ(bar->rows[r.row]->group, r.group) << r.key;
        EXPECT_TRUE(bar->rows[r.row]->IsTextRow()) << "text only";
    }
    EXPECT_TRUE(bar->rows[0]->group.empty());
}

TEST_F(EditorTest, TheObjectListFollowsTheObjectsOfTheLevel)
{
    GameObjInst* prop = Add("Prop", {0, 0, 0}, "Crate");
    Add("Interactable", {1, 0, 0}, "Box");
    TwBar* list = Editor().m_ObjectList.m_Bar;
    const TwRowModel* crate = TweakBarModel::Instance().FindRow(list, "Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->group, "Prop");
    // The Player and the Companion stand ungrouped.
    Player::Instance().m_GoInstID = "Player";
    // The Player is a singleton that Add did not make here, so its row is added by hand, after the
    // id by which the row is looked up.
    EditorBar::AddObjectButton(&Player::Instance());
    EXPECT_TRUE(TweakBarModel::Instance().FindRow(list, Player::Instance().m_GoInstID)->group.empty());

    // A press opens the object's panel; it neither picks the object nor changes the selection.
    EnterEditorMode();
    // The selection holds a different object from the one pressed, so a press that replaced or
    // extended it would show.
    Editor().m_Selection = {prop};
    Press(list, "Box");
    EXPECT_EQ(Panels().m_Object, GameObjMgr::Instance().m_InteractableMap["Box"]);
    EXPECT_EQ(Controls().m_PickState->picked, nullptr);
    EXPECT_EQ(Editor().m_Selection, std::vector<GameObjInst*>{prop});

    // Deleted directly, not through the key and its question: this checks just that the list drops
    // the row of an object that ends.
    Editor().DeleteObject(prop);
    EXPECT_EQ(TweakBarModel::Instance().FindRow(list, "Crate"), nullptr);
}

TEST_F(EditorTest, NewObjectsGetTheLookOfTheirClass)
{
    const struct
    {
        const char* className;
        float alpha;
        const char* texture;
        const char* model;
    } cases[] = {
        {"Trigger", 0.5f, "TEX_DEEP_RED", "MODEL_CUBE"},
        // Without the interactable cube loaded it keeps the default cube, and nothing is added to the models.
        {"Interactable", 1.0f, "TEX_EMPTY", "MODEL_CUBE"},
        {"Prop", 1.0f, "TEX_BMETAL", "MODEL_CUBE"},
        {"Environment", 1.0f, "TEX_BMETAL", "MODEL_CUBE"},
    };
    // These presses take the path a user takes: the row is named after the class, and the press
    // creates the object, opens its panel and lists it.
    TwBar* bar = Editor().m_CreatePanel.m_Bar;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.className);
        const std::size_t before = GameObjMgr::Instance().m_AllObjects.size();
        Press(bar, c.className);
        ASSERT_EQ(GameObjMgr::Instance().m_AllObjects.size(), before + 1);
        // The test does not know the id given to the new object, so it reaches it through the
        // panel that the creation opened.
        GameObjInst* made = static_cast<GameObjInst*>(Panels().m_Object);
        ASSERT_NE(made, nullptr) << "its panel is open";
        EXPECT_EQ(made->GetClassName(), c.className);
        EXPECT_TRUE(made->m_IsAlive);
        EXPECT_FLOAT_EQ(made->m_Alpha, c.alpha);
        EXPECT_EQ(made->m_GFXComponent->m_TextureID, c.texture);
        EXPECT_EQ(made->m_GFXComponent->m_ModelID, c.model);
        EXPECT_NE(TweakBarModel::Instance().FindRow(Editor().m_ObjectList.m_Bar, made->m_GoInstID), nullptr);
    }
    // Looked up with count, which adds no entry, unlike the index operator of a map.
    EXPECT_EQ(ModelMgr::Instance().GetModels().count("INT_CUBE"), 0u);

    // The Baka is the only one there is: refused, with a message.
    const std::size_t before = GameObjMgr::Instance().m_AllObjects.size();
    Press(bar, "Baka");
    EXPECT_EQ(GameObjMgr::Instance().m_AllObjects.size(), before);
    // The boxes are not cleared in this test, so one box in all also shows that the four creations
    // above raised none.
    ASSERT_EQ(Asked().boxes.size(), 1u);
    EXPECT_NE(Asked().boxes[0].text.find("only one Baka"), std::string::npos);
    // WhyNotCreatable returns the reason for a refusal, and an empty text means the class can be
    // created. A class name it does not know gets a reason too.
    for (const char* single : {"Player", "Companion", "Baka"})
        EXPECT_FALSE(WhyNotCreatable(single).empty()) << single;
    EXPECT_FALSE(WhyNotCreatable("Nothing").empty());
    EXPECT_TRUE(WhyNotCreatable("Prop").empty());
}

TEST_F(EditorTest, UpdateAllPropsSetsEveryPropOfTheLevel)
{
    Prop* first = static_cast<Prop*>(Add("Prop", {0, 0, 0}, "P1"));
    Prop* second = static_cast<Prop*>(Add("Prop", {1, 0, 0}, "P2"));
    // Both start with the opposite value, so a press that reached just one of the props would be
    // noticed.
    first->useNonLinearMotion = second->useNonLinearMotion = false;
    TwBar* bar = Editor().m_CreatePanel.m_Bar;
    // The panel keeps its settings in static members, which the press reads. They outlive the
    // test, so they are put back at the end.
    CreateObjectsPanel::s_EaseFunctionIndex = 3;
    CreateObjectsPanel::s_UseNonLinearMotion = true;
    Press(bar, "Update All Props");
    for (Prop* prop : {first, second})
    {
        EXPECT_EQ(prop->easingFunctionIndex, 3);
        EXPECT_TRUE(prop->useNonLinearMotion);
    }
    CreateObjectsPanel::s_EaseFunctionIndex = 0;
    CreateObjectsPanel::s_UseNonLinearMotion = false;
}

TEST_F(EditorTest, DeleteAsksAndOnlyYesDeletes)
{
    GameObjInst* a = Add("Interactable", {0, 0, 0}, "A");
    GameObjInst* b = Add("Prop", {2, 0, 0}, "B");
    GameObjInst* c = Add("Trigger", {4, 0, 0}, "C");
    EnterEditorMode();

    const struct
    {
        int reply;
        bool deleted;
    } single[] = {{IDNO, false}, {IDCANCEL, false}, {IDYES, true}};
    // Yes has to come last, because it ends the object that the other two rounds still need.
    for (const auto& s : single)
    {
        // Selected anew in each round, so a refusal is tested from the same start whatever the
        // round before left behind. The boxes are cleared so that index 0 is this round's
        // question.
        Controls().SelectObject(a);
        Asked().boxes.clear();
        Asked().replies = {s.reply};
        // 127 is the ASCII code of the Delete key.
        Tap(127);
        ASSERT_EQ(Asked().boxes.size(), 1u);
        EXPECT_EQ(Asked().boxes[0].text, "Confirm delete object: 'A' ?");
        EXPECT_EQ(Asked().boxes[0].caption, "Delete Single Object");
        // An object is registered twice, in the map of its class and in the map of all objects. A
        // deletion has to clear both, and a refusal has to leave both alone.
        EXPECT_EQ(GameObjMgr::Instance().m_InteractableMap.count("A"), s.deleted ? 0u : 1u);
        EXPECT_EQ(GameObjMgr::Instance().m_AllObjects.count("A"), s.deleted ? 0u : 1u);
    }
    // Nothing of the deleted object is held any longer.
    EXPECT_EQ(Panels().m_SelectedObject, nullptr);
    EXPECT_EQ(Panels().m_Object, nullptr);
    EXPECT_EQ(Gizmo::Instance().m_Target, nullptr);
    EXPECT_EQ(Controls().m_PickState->picked, nullptr);
    // The pick map is keyed by id, so an entry left behind would still lead a click to the deleted
    // object.
    EXPECT_EQ(Controls().m_PickState->pickMap.count("A"), 0u);

    // A group: one question for all of it, the singles that cannot go left out of the count.
    Editor().m_Selection = {b, &Baka::Instance(), c};
    Asked().boxes.clear();
    Asked().replies = {IDYES};
    Tap(127);
    ASSERT_EQ(Asked().boxes.size(), 1u);
    EXPECT_EQ(Asked().boxes[0].text, "Confirm delete 2 objects ?");
    EXPECT_EQ(Asked().boxes[0].caption, "Delete Multiple Objects");
    // The Baka survives, yet it leaves the selection with the others.
    EXPECT_TRUE(Editor().m_Selection.empty());
    EXPECT_TRUE(GameObjMgr::Instance().m_PropMap.empty());
    EXPECT_TRUE(GameObjMgr::Instance().m_TriggerMap.empty());

    // The Baka's own panel: it cannot be deleted, and no question pretends it could.
    OpenObjectPanel(&Baka::Instance());
    Asked().boxes.clear();
    // Yes is waiting as the answer, so if a question were asked and obeyed, the Baka would be
    // deleted.
    Asked().replies = {IDYES};
    Tap(127);
    ASSERT_EQ(Asked().boxes.size(), 1u);
    // The low four bits of a message box type hold its set of buttons and the icon flags lie above
    // them. The mask leaves the buttons, and MB_OK means a plain notice with nothing to confirm.
    EXPECT_EQ(Asked().boxes[0].type & 0xF, unsigned(MB_OK));
    EXPECT_FALSE(LevelEditor::CanDelete(&Baka::Instance()));
    EXPECT_FALSE(LevelEditor::CanDelete(&Player::Instance()));
}

TEST_F(EditorTest, AFreedLevelLeavesTheEditorHoldingNothingOfIt)
{
    GameObjInst* a = Add("Interactable", {0, 0, 0}, "A");
    GameObjInst* b = Add("Prop", {2, 0, 0}, "B");
    EnterEditorMode();
    // The click fills the gizmo and the panel with a. The lines after it fill the group, the copy
    // buffer and the pick by hand, so that every holder checked below has something to let go.
    Click(ScreenOf(PositionOf(a)));
    Editor().m_Selection = {a, b};
    Editor().m_CopyBuffer = {a, b};
    Controls().m_PickState->picked = b;
    // Checked beforehand, since the null checks after the deletion would prove nothing if these
    // had been empty all along.
    ASSERT_EQ(Gizmo::Instance().m_Target, a);
    ASSERT_EQ(Panels().m_SelectedObject, a);

    // This goes to the object manager and not to the editor, as when a level is freed, so the
    // editor has to learn of it without being asked.
    GameObjMgr::Instance().DeleteAll();
    EXPECT_TRUE(Editor().m_Selection.empty());
    EXPECT_TRUE(Editor().m_CopyBuffer.empty());
    EXPECT_EQ(Controls().m_PickState->picked, nullptr);
    EXPECT_TRUE(Controls().m_PickState->pickMap.empty());
    EXPECT_EQ(Gizmo::Instance().m_Target, nullptr);
    EXPECT_FALSE(Gizmo::Instance().m_Active);
    EXPECT_EQ(Panels().m_SelectedObject, nullptr);
    EXPECT_EQ(Panels().m_OpenBar, nullptr);
    // The bar itself stays for the next level; just its rows go.
    EXPECT_TRUE(TweakBarModel::Instance().GetBar(Editor().m_ObjectList.m_Bar)->rows.empty());
    // Still in editor mode: the next key run sets the free camera up from the new level's start.
    EXPECT_TRUE(Application::m_EditorMode);
    Frame();
    EXPECT_FALSE(Controls().m_GameCamActive);
    EXPECT_NEAR(Camera::Instance().m_Radius, 0.01f, 1e-6);
    // A paste after it pastes nothing.
    Tap(22, GLUT_ACTIVE_CTRL);
    // The copy buffer held a and b before the level was freed. A pointer kept there would be
    // cloned by this paste, or read after its object had ended.
    EXPECT_TRUE(GameObjMgr::Instance().m_AllObjects.empty());
}

TEST_F(EditorTest, LevelSelectionHasOneButtonPerLevelAndAsksBeforeGoing)
{
    LevelManifest& manifest = LevelManifest::Instance();
    // A full copy, because the manifest is shared with other tests and is emptied on the next
    // line.
    const auto saved = manifest.m_Levels;
    manifest.m_Levels.clear();
    for (const char* title : {"1-2 The Two Towers", "1-1 The Beginning", "TEST LEVEL"})
        manifest.m_Levels[title];
    EnterEditorMode();
    PressModeKey();
    // Added between two entries into editor mode, so the second entry has to pick up a new level
    // as well as replace the old buttons.
    manifest.m_Levels["1-3 Three"];
    EnterEditorMode(); // again: the buttons are made anew, one per level

    TwBar* bar = Editor().m_LevelSelection.m_Bar;
    const TwBarModel* model = TweakBarModel::Instance().GetBar(bar);
    // Three buttons from the first entry and four from the second would make 7 if the old ones
    // were kept.
    ASSERT_EQ(model->rows.size(), 4u);
    for (const auto& row : model->rows)
        EXPECT_EQ(*static_cast<const std::string*>(row->clientData), row->name) << "each points at its own title";

    GameObjMgr& objects = GameObjMgr::Instance();
    objects.m_CurrentLevel = 0;
    // Set beforehand so that its loss after Yes can be seen: with a checkpoint kept, the new level
    // would begin at a place from the old one.
    Player::Instance().m_HasCheckpoint = true;
    Asked().replies = {IDNO};
    Press(bar, "1-2 The Two Towers");
    EXPECT_EQ(objects.m_CurrentLevel, 0);
    EXPECT_FALSE(GameStateMgr::Instance().m_RestartLevel);
    ASSERT_EQ(Asked().boxes.size(), 1u);
    EXPECT_EQ(Asked().boxes[0].caption, "Confirm Level Change");

    Asked().replies = {IDYES};
    Press(bar, "1-2 The Two Towers");
    // The level number is the place of its title in sorted order, counted from 0: "1-1 The
    // Beginning" is 0 and "1-2 The Two Towers" is 1, although it was added first.
    EXPECT_EQ(objects.m_CurrentLevel, 1);
    EXPECT_TRUE(GameStateMgr::Instance().m_RestartLevel);
    EXPECT_FALSE(Player::Instance().m_HasCheckpoint) << "the level starts from its beginning";
    manifest.m_Levels = saved;
    objects.m_CurrentLevel = 0;
}

// Open and Save As choose the file the level loads and the editor writes; the level's manifest record keeps naming
// its own file, so a saved manifest never moves the level to another layout.
TEST_F(EditorTest, OpenLoadsTheChosenLayoutOnlyWhenAskedToAndSaveAsMakesItTheFileTheEditorWrites)
{
    TempDir dir;
    const std::string layout = dir.Write("Chosen.xml", "<Crate ClassName=\"Prop\" GO_ID=\"Crate\"/>\n");
    // Well-formed XML with another root element, so refusing it takes a look at the content and
    // not just a successful parse.
    const std::string lights = dir.Write("Lights.xml", "<Lights><PointLight Name=\"L\"/></Lights>\n");
    constexpr const char* kOwnLayout = "Resources\\XML\\Levels\\Level1.xml";
    constexpr const char* kTitle = "EDITED LEVEL";
    LevelManifest& manifest = LevelManifest::Instance();
    LevelData record;
    record.levelLayoutFilePath = kOwnLayout;
    // The active level is about to point at a local record, so the old pointer is kept and put
    // back before that record goes out of scope.
    LevelData* savedActive = manifest.m_ActiveLevel;
    const std::string savedTitle = manifest.m_ActiveTitle;
    manifest.m_ActiveLevel = &record;
    manifest.m_ActiveTitle = kTitle;
    EnterEditorMode();
    GameStateMgr& states = GameStateMgr::Instance();

    // The order matters: the row answered Yes sets the restart flag and the chosen file, which the
    // rows before it expect to be untouched.
    const struct
    {
        const char* name;
        std::vector<std::string> files;
        std::vector<int> replies;
        bool opened;
        std::size_t boxes;
    } cases[] = {
        {"cancelled dialog", {}, {}, false, 0},
        {"not a layout", {lights}, {IDYES}, false, 1},
        {"answered No", {layout}, {IDNO}, false, 1},
        {"answered Cancel", {layout}, {IDCANCEL}, false, 1},
        {"answered Yes", {layout}, {IDYES}, true, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Asked().boxes.clear();
        // An empty list stands for a cancelled dialog.
        Asked().files.assign(c.files.begin(), c.files.end());
        // The file that is no layout also has Yes waiting, so it is refused for its content and
        // not for the answer.
        Asked().replies.assign(c.replies.begin(), c.replies.end());
        Tap('o');
        ASSERT_EQ(Asked().fileDialogs.size(), 1u);
        EXPECT_FALSE(Asked().fileDialogs.back().save);
        EXPECT_EQ(Asked().fileDialogs.back().title, "A Single-Selection Dialog");
        EXPECT_EQ(Asked().boxes.size(), c.boxes);
        EXPECT_EQ(states.m_RestartLevel, c.opened);
        // The choice is kept beside the record: LayoutFileOf returns the chosen file while the
        // path in the record stays the level's own.
        EXPECT_EQ(LayoutFileOf(kTitle, record), c.opened ? layout : kOwnLayout);
        EXPECT_EQ(record.levelLayoutFilePath, kOwnLayout);
        EXPECT_EQ(Editor().m_LevelFilePath, c.opened ? layout : LevelEditor::kDefaultLevelFile);
        // Cleared at the end of each round, so that the next one again finds exactly one dialog.
        Asked().fileDialogs.clear();
    }
    states.m_RestartLevel = false;

    // Save As writes the layout alone and makes it the file the next save writes.
    Add("Environment", {1, 2, 3}, "Floor");
    // This file does not exist yet. Save As has to create it, and it then takes the place of the
    // layout opened above.
    const std::string target = (std::filesystem::path(dir.Path()) / "level.xml").string();
    Asked().files = {target};
    Tap('p');
    ASSERT_EQ(Asked().fileDialogs.size(), 1u);
    // A reference into the recorded dialogs, to be used before the next key adds another one.
    const PLATFORM::FileDialogOptions& asked = Asked().fileDialogs.back();
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.fileName, "level.xml");
    EXPECT_EQ(asked.defaultExtension, "xml");
    EXPECT_EQ(asked.okLabel, "Save");
    EXPECT_NE(ReadWholeFile(target).find("GO_ID=\"Floor\""), std::string::npos);
    EXPECT_EQ(LayoutFileOf(kTitle, record), target);
    EXPECT_EQ(record.levelLayoutFilePath, kOwnLayout);
    EXPECT_EQ(ReadWholeFile(lights), "<Lights><PointLight Name=\"L\"/></Lights>\n") << "nothing else is written";

    // A file that cannot be written is reported and changes nothing.
    Asked().boxes.clear();
    // The folder named missing is not created, so the file cannot be opened for writing.
    Asked().files = {(std::filesystem::path(dir.Path()) / "missing" / "x.xml").string()};
    Tap('p');
    ASSERT_EQ(Asked().boxes.size(), 1u);
    EXPECT_EQ(Asked().boxes[0].caption, "Save failed.");
    // The file chosen earlier stays in use: a choice takes effect after a successful write, not
    // when the dialog closes.
    EXPECT_EQ(LayoutFileOf(kTitle, record), target);

    // The choice belongs to the level it was made in.
    LevelData other;
    other.levelLayoutFilePath = "Resources\\XML\\Levels\\Other.xml";
    EXPECT_EQ(LayoutFileOf("OTHER LEVEL", other), other.levelLayoutFilePath);
    // An empty path takes the choice back, so the level falls back on its own layout. It also
    // keeps the choice from reaching later tests.
    UseLayoutFile(kTitle, "");
    EXPECT_EQ(LayoutFileOf(kTitle, record), kOwnLayout);
    // Has to happen before the test returns, since the manifest would otherwise keep pointing at
    // the local record.
    manifest.m_ActiveLevel = savedActive;
    manifest.m_ActiveTitle = savedTitle;
}

TEST_F(EditorTest, OutsideEditorModeTheEditorsKeysDoNothing)
{
    // A file is waiting, so a dialog opened by mistake would go through and be recorded.
    Asked().files = {"anything.xml"};
    for (unsigned char key : {'o', 'p', 't'})
        Tap(key);
    EXPECT_TRUE(Asked().fileDialogs.empty());
    // One press of 't' reaching the editor would have turned snapping off, so true means the key
    // was ignored.
    EXPECT_TRUE(Gizmo::Instance().m_Snap);
    EXPECT_FALSE(GameStateMgr::Instance().m_RestartLevel);

    // In editor mode 't' turns snapping off and on again.
    EnterEditorMode();
    // Capturing starts after entering editor mode, so the text holds the output of the two key
    // presses and nothing earlier.
    testing::internal::CaptureStdout();
    Tap('t');
    EXPECT_FALSE(Gizmo::Instance().m_Snap);
    Tap('t');
    EXPECT_TRUE(Gizmo::Instance().m_Snap);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Snap:0\n"), std::string::npos);
    EXPECT_NE(out.find("Snap:1\n"), std::string::npos);
}

namespace
{
// Runs in a folder of its own with the level manifest there, as the game runs in its folder with Resources.
class SaveTest : public EditorTest
{
protected:
    // The order matters: the fixture file is read while the old working folder still applies, the
    // folders are made, and then the process moves there. The manifest is loaded last, by a
    // relative path, so that what a test saves later lands in the temporary folder.
    void SetUp() override
    {
        EditorTest::SetUp();
        char buffer[4096];
        // getcwd returns null when it fails, for example when the path does not fit the buffer.
        // "." then stands in, and TearDown stays where it is.
        m_Previous = getcwd(buffer, sizeof buffer) ? buffer : ".";
        // A copy, so that saving overwrites this one and leaves the fixture in the source tree as
        // it was.
        m_Dir.Write("LevelDataManifest.xml",
                    ReadWholeFile(std::string(TOVALINE_FIXTURES_DIR) + "/reflection/LevelDataManifest.xml"));
        // Saving needs these folders to exist; a layout path in a folder that does not exist makes
        // the save fail, as a test below shows.
        std::filesystem::create_directories(std::filesystem::path(m_Dir.Path()) / "Resources/XML/Levels");
        std::filesystem::create_directories(std::filesystem::path(m_Dir.Path()) / "Resources/XML/Lights");
        ASSERT_EQ(chdir(m_Dir.Path().c_str()), 0);
        LevelManifest& manifest = LevelManifest::Instance();
        // Taken before Load, which fills the shared manifest with the fixture's levels.
        m_Saved = manifest.m_Levels;
        m_SavedTitle = manifest.m_ActiveTitle;
        ASSERT_TRUE(manifest.Load("LevelDataManifest.xml"));
        manifest.m_ActiveTitle = "TEST LEVEL";
        // Looked up after Load, so that it points at a record of the levels just loaded.
        manifest.m_ActiveLevel = manifest.Find("TEST LEVEL");
        ASSERT_NE(manifest.m_ActiveLevel, nullptr);
    }
    // Undoes SetUp: the choice a Save As may have left for this level is dropped first, then the
    // manifest and the working folder are put back. The base class comes last.
    void TearDown() override
    {
        UseLayoutFile("TEST LEVEL", "");
        LevelManifest& manifest = LevelManifest::Instance();
        manifest.m_Levels = m_Saved;
        manifest.m_ActiveTitle = m_SavedTitle;
        // Set to null instead of being restored, as the record it pointed at belonged to the
        // levels replaced above.
        manifest.m_ActiveLevel = nullptr;
        manifest.m_Document = TiXmlDocument();
        // Reported without leaving the function, so the base class is still torn down. The folder
        // is left here because m_Dir is destroyed after TearDown.
        if (chdir(m_Previous.c_str()) != 0)
            ADD_FAILURE() << "back to " << m_Previous;
        EditorTest::TearDown();
    }

    // Takes the paths in the spelling of the level files, with backslashes, and converts them for
    // the file system.
    static bool Exists(const char* path) { return std::filesystem::exists(PLATFORM::NativePath(path)); }

    TempDir m_Dir;
    std::string m_Previous;
    std::map<std::string, LevelData> m_Saved;
    std::string m_SavedTitle;
};

// These have to match what the fixture's manifest gives for TEST LEVEL, as the tests look for the
// saved files at these paths.
constexpr const char* kLayout = "Resources\\XML\\Levels\\Test.xml";
constexpr const char* kLights = "Resources\\XML\\Lights\\Test.xml";
} // namespace

TEST_F(SaveTest, OnlyYesWritesTheLayoutTheLightsAndTheManifest)
{
    Add("Environment", {1, 2, 3}, "Floor");
    EnterEditorMode();
    const std::string manifestBefore = ReadWholeFile("LevelDataManifest.xml");
    // Cancel has to act like No: anything but Yes leaves the disk as it was.
    for (int reply : {IDNO, IDCANCEL})
    {
        Asked().boxes.clear();
        Asked().replies = {reply};
        // 19 is the control code of S, the nineteenth letter.
        Tap(19, GLUT_ACTIVE_CTRL); // Ctrl+S
        ASSERT_EQ(Asked().boxes.size(), 1u);
        EXPECT_EQ(Asked().boxes[0].text, "Do you want to save?");
        EXPECT_EQ(Asked().boxes[0].caption, "Confirm Save");
        EXPECT_FALSE(Exists(kLayout));
        EXPECT_FALSE(Exists(kLights));
        // Compared as whole text, so even a rewrite with the same levels but another layout of the
        // file would show.
        EXPECT_EQ(ReadWholeFile("LevelDataManifest.xml"), manifestBefore);
    }

    Asked().boxes.clear();
    Asked().replies = {IDYES};
    Tap(19, GLUT_ACTIVE_CTRL);
    // The first box is the question and the second reports the result.
    ASSERT_EQ(Asked().boxes.size(), 2u);
    EXPECT_EQ(Asked().boxes[1].text, "Data saved.");
    EXPECT_EQ(Asked().boxes[1].caption, "Save success.");
    EXPECT_NE(ReadWholeFile(PLATFORM::NativePath(kLayout)).find("GO_ID=\"Floor\""), std::string::npos);
    EXPECT_TRUE(Exists(kLights));
    // A second manifest reads the file back from disk. The shared one would know the level even if
    // nothing had been written.
    LevelManifest again;
    ASSERT_TRUE(again.Load("LevelDataManifest.xml"));
    EXPECT_NE(again.Find("TEST LEVEL"), nullptr);
}

TEST_F(SaveTest, AFailedFileIsNamedAndNothingClaimsTheSaveWorked)
{
    Add("Environment", {1, 2, 3}, "Floor");
    // The folder Missing is not made in SetUp, so the layout fails while the lights and the
    // manifest can still be written.
    LevelManifest::Instance().m_ActiveLevel->levelLayoutFilePath = "Resources\\XML\\Missing\\Test.xml";
    EnterEditorMode();
    Asked().replies = {IDYES};
    Tap(19, GLUT_ACTIVE_CTRL);
    ASSERT_EQ(Asked().boxes.size(), 2u);
    EXPECT_EQ(Asked().boxes[1].caption, "Save failed.");
    EXPECT_NE(Asked().boxes[1].text.find("Resources\\XML\\Missing\\Test.xml"), std::string::npos)
        << Asked().boxes[1].text;
    // One failed file is enough to withhold the success message, even though the others were
    // saved.
    EXPECT_EQ(Asked().boxes[1].text.find("Data saved."), std::string::npos);
    // The other files were written, each whole.
    EXPECT_TRUE(Exists(kLights));
    LevelManifest again;
    ASSERT_TRUE(again.Load("LevelDataManifest.xml"));
    // This path was set in memory alone, so finding it in the file shows that the manifest was
    // written after the layout had failed.
    EXPECT_EQ(again.Find("TEST LEVEL")->levelLayoutFilePath, "Resources\\XML\\Missing\\Test.xml");
}

// The manifest names the layout the level loads: after Save As the editor writes the file chosen, and the manifest it
// saves with it, like its record in memory, still names the level's own layout.
TEST_F(SaveTest, AfterSaveAsTheSaveWritesTheChosenFileAndTheManifestKeepsTheLevelsOwn)
{
    Add("Environment", {1, 2, 3}, "Floor");
    EnterEditorMode();
    // A relative path, so the folder is made inside the temporary one, where SetUp moved the
    // process.
    std::filesystem::create_directories("Mine");
    Asked().files = {"Mine/Chosen.xml"};
    Tap('p');
    ASSERT_TRUE(Exists("Mine/Chosen.xml"));
    // Added after Save As, so finding it in the chosen file shows that the later save wrote there
    // again.
    Add("Prop", {4, 5, 6}, "Lift");
    Asked().boxes.clear();
    Asked().replies = {IDYES};
    Tap(19, GLUT_ACTIVE_CTRL);
    ASSERT_EQ(Asked().boxes.size(), 2u);
    EXPECT_EQ(Asked().boxes[1].text, "Data saved.");
    EXPECT_NE(ReadWholeFile("Mine/Chosen.xml").find("GO_ID=\"Lift\""), std::string::npos);
    EXPECT_FALSE(Exists(kLayout)) << "the level's own layout is not written";
    EXPECT_TRUE(Exists(kLights));

    // Checked in memory here and in the saved file below: the choice made with Save As must reach
    // neither.
    EXPECT_EQ(LevelManifest::Instance().Find("TEST LEVEL")->levelLayoutFilePath, kLayout);
    LevelManifest again;
    ASSERT_TRUE(again.Load("LevelDataManifest.xml"));
    ASSERT_NE(again.Find("TEST LEVEL"), nullptr);
    EXPECT_EQ(again.Find("TEST LEVEL")->levelLayoutFilePath, kLayout);
}

// The creation test runs without the interactable cube loaded and compares identifiers alone, so
// it passes even if the files are absent. This one follows two identifiers through the shipped
// lists to the files themselves.
TEST(EditorContent, TheLooksOfNewObjectsAreShipped)
{
    // Has to stay alive for the whole test, because the list paths below are relative to the
    // source folder.
    fixture::InSourceDir root;
    ASSERT_TRUE(root.Ok());
    const struct
    {
        const char* list;
        const char* identifier;
    } rows[] = {
        {"Resources/Config/ModelFileList_NonPrimitives.txt", "INT_CUBE"},
        {"Resources/Config/Texture3DFileList.txt", "TEX_DEEP_RED"},
    };
    for (const auto& row : rows)
    {
        const std::string path = fixture::ListEntry(row.list, row.identifier);
        // An empty path means the list has no such entry. It ends the test here, before the check
        // below looks for a file without a name.
        ASSERT_FALSE(path.empty()) << row.identifier << " in " << row.list;
        // Being listed is not enough: the path has to lead to a real file, and a folder of that
        // name would not count.
        EXPECT_TRUE(std::filesystem::is_regular_file(PLATFORM::NativePath(path))) << row.identifier << ": " << path;
    }
}
