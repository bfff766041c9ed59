// The editor's input mode: the switch into and out of editor mode, the flying camera, the two camera states and
// the keys.
#include "EditorFixture.h"

using namespace ZENDAR;
using editortest::EditorTest;

namespace
{
bool Visible(const char* bar)
{
    const TwBarModel* model = TweakBarModel::Instance().FindBar(bar);
    return model != nullptr && model->visible;
}

const char* const kFixedBars[] = {"Edit Existing Objects", "Create New Objects", "Editor Instructions",
                                  "Level Selection"};
} // namespace

TEST_F(EditorTest, F5EntersEditorModeInAPlayingLevelAndLeavesIt)
{
    // Outside a playing level the key does nothing.
    GameStateMgr& states = GameStateMgr::Instance();
    const struct
    {
        const char* name;
        int state;
        bool paused;
    } refused[] = {
        {"main menu", GS_MAINMENU, false},
        {"level paused (title card, pause menu, journal)", GS_LEVEL, true},
    };
    for (const auto& c : refused)
    {
        states.m_FrameState = c.state;
        Application::Instance().m_IsPaused = c.paused;
        PressModeKey();
        EXPECT_FALSE(Application::m_EditorMode) << c.name;
        EXPECT_EQ(g_CurrentInputResponseSet, GameControls::GetInstance()) << c.name;
    }
    states.m_FrameState = GS_LEVEL;
    Application::Instance().m_IsPaused = false;

    for (const char* bar : kFixedBars)
        EXPECT_FALSE(Visible(bar)) << bar << " before";
    EnterEditorMode();
    EXPECT_EQ(g_CurrentInputResponseSet, EditorControls::GetInstance());
    EXPECT_TRUE(DebugBar::Instance().m_Display) << "the panels are drawn";
    EXPECT_TRUE(Visible("Editor Instructions"));
    EXPECT_FALSE(Visible("Edit Existing Objects"));
    EXPECT_TRUE(Visible("Editor Camera Control"));
    // The free camera is in use from the first frame, so the editor's keys work.
    EXPECT_FALSE(Controls().m_GameCamActive);
    EXPECT_NEAR(Camera::Instance().m_Radius, 0.01f, 1e-6);

    // The first 'i' shows the other three bars and hides the instructions.
    Tap('i');
    EXPECT_FALSE(Visible("Editor Instructions"));
    EXPECT_TRUE(Visible("Edit Existing Objects"));
    EXPECT_TRUE(Visible("Create New Objects"));
    EXPECT_TRUE(Visible("Level Selection"));

    GameObjInst* a = Add("Interactable", {0, 0, 0}, "A");
    Editor().m_Selection = {a};
    Editor().m_CopyBuffer = {a};
    PressModeKey();
    EXPECT_FALSE(Application::m_EditorMode);
    EXPECT_EQ(g_CurrentInputResponseSet, GameControls::GetInstance());
    EXPECT_FALSE(DebugBar::Instance().m_Display) << "back as it was";
    for (const char* bar : kFixedBars)
        EXPECT_FALSE(Visible(bar)) << bar << " after";
    EXPECT_EQ(Bar("Editor Camera Control"), nullptr);
    EXPECT_TRUE(Editor().m_Selection.empty());
    EXPECT_TRUE(Editor().m_CopyBuffer.empty()) << "a later paste pastes nothing";
    EXPECT_NEAR(Camera::Instance().m_Radius, 10.0f, 1e-5) << "the game camera is back";

    // A level that gives way to another state takes editor mode along.
    EnterEditorMode();
    states.m_FrameState = GS_CREDITS;
    Frame();
    EXPECT_FALSE(Application::m_EditorMode);
    EXPECT_EQ(g_CurrentInputResponseSet, GameControls::GetInstance());
}

TEST_F(EditorTest, FlyingKeysMoveTheCameraByItsSpeedAndTheFrameTime)
{
    EnterEditorMode();
    const float dt = float(g_DeltaTime);
    const struct
    {
        std::string keys;
        glm::vec3 direction; // the camera looks down -z with +y up
        float speed;
    } cases[] = {
        {"w", {0, 0, -1}, 5},        {"s", {0, 0, 1}, 5},       {"a", {-1, 0, 0}, 5},
        {"d", {1, 0, 0}, 5},         {"q", {0, 1, 0}, 5},       {"e", {0, -1, 0}, 5},
        {"ws", {0, 0, 0}, 0},        {"ad", {0, 0, 0}, 0},      {"\tw", {0, 0, -1}, 10},
        {"wd", {0.70710678f, 0, -0.70710678f}, 5},
    };
    Camera& camera = Camera::Instance();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.keys == "\tw" ? "Tab+w" : c.keys);
        for (char key : c.keys)
            KeyDown(key);
        Frame(); // pressed
        const glm::vec3 eye = camera.m_Eye, target = Controls().m_EditorCamTarget;
        Frame(); // held
        const glm::vec3 expected = c.direction * c.speed * dt;
        EXPECT_NEAR(glm::length(camera.m_Eye - eye - expected), 0.0f, 1e-4);
        EXPECT_NEAR(glm::length(Controls().m_EditorCamTarget - target - expected), 0.0f, 1e-4);
        for (char key : c.keys)
            KeyUp(key);
        Frame();
    }

    // Keys that a panel's text field takes drive nothing: no flight, no save question.
    Asked().panelTakesKeys = true;
    const glm::vec3 eye = camera.m_Eye;
    KeyDown('w');
    Frame();
    Frame();
    KeyUp('w');
    Tap(19, GLUT_ACTIVE_CTRL);
    EXPECT_EQ(camera.m_Eye, eye);
    EXPECT_TRUE(Asked().boxes.empty());
}

TEST_F(EditorTest, TheTwoCameraStatesRoundTrip)
{
    Camera& camera = Camera::Instance();
    camera.alpha = camera.m_TargetAlpha = 0.4f;
    camera.beta = camera.m_TargetBeta = 0.2f;
    camera.m_Target = glm::vec3(1, 2, 3);
    camera.UpdateView();
    const glm::vec3 gameEye = camera.m_Eye, gameTarget = camera.m_Target;
    const glm::vec3 gameView = glm::normalize(gameTarget - gameEye);

    // The free camera takes over where the game camera's eye was, looking the same way.
    EnterEditorMode();
    EXPECT_NEAR(camera.m_Radius, 0.01f, 1e-6);
    EXPECT_NEAR(glm::length(Controls().m_EditorCamTarget - gameEye), 0.0f, 1e-4);
    EXPECT_NEAR(glm::dot(glm::normalize(camera.m_Target - camera.m_Eye), gameView), 1.0f, 1e-4);

    // Fly a little, then leave: the game camera is back exactly.
    KeyDown('d');
    Frame();
    Frame();
    KeyUp('d');
    Frame();
    const glm::vec3 editorTarget = Controls().m_EditorCamTarget;
    const float editorAlpha = camera.alpha, editorBeta = camera.beta;
    PressModeKey();
    EXPECT_EQ(camera.m_Target, gameTarget);
    EXPECT_FLOAT_EQ(camera.alpha, 0.4f);
    EXPECT_FLOAT_EQ(camera.beta, 0.2f);
    EXPECT_FLOAT_EQ(camera.m_Radius, 10.0f);
    EXPECT_NEAR(glm::length(camera.m_Eye - gameEye), 0.0f, 1e-4);

    // Back in: the free camera is where it was left.
    camera.alpha = 1.0f;
    EnterEditorMode();
    EXPECT_EQ(camera.m_Target, editorTarget);
    EXPECT_FLOAT_EQ(camera.alpha, editorAlpha);
    EXPECT_FLOAT_EQ(camera.beta, editorBeta);

    // The bar's switch looks through the game camera; the editor's keys rest meanwhile.
    TwRowModel* row = TweakBarModel::Instance().FindRow(Bar("Editor Camera Control")->handle, "Use Game Camera");
    ASSERT_NE(row, nullptr);
    TwValue on;
    on.num[0] = 1;
    ASSERT_TRUE(TweakBarModel::Instance().WriteValue(*row, on));
    Frame();
    EXPECT_TRUE(Controls().m_GameCamActive);
    EXPECT_FLOAT_EQ(camera.m_Radius, 10.0f);
    KeyDown('w');
    Frame();
    Frame();
    KeyUp('w');
    EXPECT_FLOAT_EQ(camera.m_Radius, 10.0f);
    TwValue off;
    ASSERT_TRUE(TweakBarModel::Instance().WriteValue(*row, off));
    Frame();
    EXPECT_FALSE(Controls().m_GameCamActive);
    EXPECT_EQ(Controls().m_EditorCamTarget, editorTarget);
}

TEST_F(EditorTest, ShiftPutsTheCameraBeforeTheSelectedObject)
{
    GameObjInst* a = Add("Interactable", {4, 1, -30}, "A");
    EnterEditorMode();
    OpenObjectPanel(a);
    ASSERT_EQ(Panels().m_SelectedObject, a);
    Camera& camera = Camera::Instance();
    const glm::vec3 view = glm::normalize(Controls().m_EditorCamTarget - camera.m_Eye);
    ZENDAR::SpecialCallback(GLUT_KEY_SHIFT_L, 0, 0);
    Frame();
    const glm::vec3 toObject = PositionOf(a) - camera.m_Eye;
    EXPECT_NEAR(glm::length(toObject), 19.0f, 0.05f);
    EXPECT_NEAR(glm::dot(glm::normalize(toObject), view), 1.0f, 1e-4) << "looking at it the same way";
}
