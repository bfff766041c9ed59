#include "Application.h"

#include "editor/LevelEditor.h"
#include "engine/AudioMgr.h"
#include "engine/DebugBar.h"
#include "engine/FrameLoop.h"
#include "engine/FrameTimer.h"
#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/MenuCursor.h"
#include "engine/ModelMgr.h"
#include "engine/OpenGLStartup.h"
#include "engine/ParticleMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/TextRenderer.h"
#include "engine/TextureMgr.h"
#include "engine/UIRenderer.h"
#include "flow/ConfirmationScreen.h"
#include "flow/ControlsMenu.h"
#include "flow/JournalScreen.h"
#include "flow/LevelSelectScreen.h"
#include "flow/OptionsMenu.h"
#include "flow/PauseMenu.h"
#include "flow/TriggerFactory.h"
#include "platform/ModalDialog.h"
#include "platform/TweakBar.h"
#include "reflection/RegisterAllMetaClasses.h"
#include "world/PhysicsMgr.h"
#include "world/RegisterObjectCreators.h"

namespace ZENDAR
{
GLuint g_SharedVertexArray = 0;

namespace
{
void LookUpSilhouetteUniforms()
{
    ShaderMgr& shaders = ShaderMgr::Instance();
    // A missing or short shader list leaves no main program; the silhouette pass then finds -1 and draws nothing.
    const ShaderProgram* main = shaders.GetProgram(0);
    if (!main || main->program == 0)
    {
        shaders.m_SilhouetteShaderLoc = shaders.m_SilhouetteColLoc = shaders.m_SilhouetteSizeLoc = -1;
        return;
    }
    shaders.m_SilhouetteShaderLoc = glGetUniformLocation(main->program, "silhouetteShader");
    shaders.m_SilhouetteColLoc = glGetUniformLocation(main->program, "SilhouetteCol");
    shaders.m_SilhouetteSizeLoc = glGetUniformLocation(main->program, "SilhouetteSize");
}

void HideMenuCursorAndCentrePointer()
{
    glutSetCursor(GLUT_CURSOR_NONE);
    MenuCursor* cursor = GetMenuCursor();
    if (cursor->m_sprite)
        cursor->m_sprite->m_isVisible = false;
    const GLUTWindow& window = GLUTWindow::Instance();
    glutWarpPointer(static_cast<int>(window.m_WinWidth * 0.5), static_cast<int>(window.m_WinHeight * 0.5));
}
} // namespace

Application& Application::Instance()
{
    static Application app;
    return app;
}

void InitCoreSystems(int argc, char** argv)
{
    GLUTWindow::Instance().Init(argc, argv);
    InitOpenGL();

    ShaderMgr& shaders = ShaderMgr::Instance();
    shaders.LoadShaders("Resources\\Config\\ShaderFileList.txt");
    shaders.InitMainUniforms();
    LookUpSilhouetteUniforms();

    if (TwInit(TW_OPENGL_CORE, nullptr))
        TwWindowSize(300, 400);
    CreateDebugBar(DebugBar::Instance());

    InitFMOD();
    FrameTimer::Instance().Start();
    TriggerFactory::RegisterAll();
    glutSetCursor(GLUT_CURSOR_NONE);
}

void LoadStartupResources()
{
    TextureMgr::Instance().LoadTextureList("Resources\\Config\\StartupTextureFileList.txt");
    UIRenderer::Instance().Init();
    glGenVertexArrays(1, &g_SharedVertexArray);
    glBindVertexArray(g_SharedVertexArray);
    ModelMgr::Instance().LoadModels("Resources\\Config\\ModelFileList_Primitives.txt");
}

void Application::Init(int argc, char** argv)
{
    InitCoreSystems(argc, argv);
    LoadStartupResources();
    RegisterAllMetaClasses();
    RegisterObjectCreators();

    GameStateMgr& states = GameStateMgr::Instance();
    states.Reserve();
    RegisterGameStates(states);
    states.m_PreviousState = states.m_NextState = states.m_CurrentState = GS_SPLASH;
    states.ApplyState();
}

void Application::Pause()
{
    if (m_EditorMode || m_IsPaused)
        return;
    m_IsPaused = true;
    PauseMenu::Instance()->Show();
    ShowMenuCursor();
    PhysicsMgr& physics = PhysicsMgr::Instance();
    physics.m_Accumulator += FrameTimer::Instance().GetElapsedTime() - physics.m_LastTime;
}

void Application::Resume()
{
    m_IsPaused = false;
    PauseMenu::Instance()->HideAndEnableButtons();
    LevelSelectScreen::Instance()->Hide();
    OptionsMenu::Instance()->Hide();
    ControlsMenu::Instance()->Hide();
    ConfirmationScreen* confirmation = ConfirmationScreen::Instance();
    confirmation->Hide();
    confirmation->m_isActive = false;
    // The paused time never reaches the physics backlog.
    PhysicsMgr::Instance().m_LastTime = FrameTimer::Instance().GetElapsedTime();
    HideMenuCursorAndCentrePointer();
}

void Application::OpenJournal()
{
    if (m_EditorMode)
        return;
    m_IsPaused = m_IsJournalOpen = true;
    JournalScreen::Instance()->Open();
    ShowMenuCursor();
}

void Application::CloseJournal()
{
    m_IsPaused = m_IsJournalOpen = false;
    JournalScreen::Instance()->Hide();
    HideMenuCursorAndCentrePointer();
}

void ShowMenuCursor()
{
    if (Application::Instance().m_EditorMode)
    {
        glutSetCursor(GLUT_CURSOR_RIGHT_ARROW);
        return;
    }
    MenuCursor* cursor = GetMenuCursor();
    if (cursor->m_sprite)
        cursor->m_sprite->m_isVisible = true;
}

void RegisterGlutCallbacks()
{
    glutDisplayFunc(DisplayCallback);
    glutIdleFunc(DisplayCallback);
    glutReshapeFunc(ReshapeCallback);
    glutCloseFunc(CloseCallback);
    glutKeyboardFunc(KeyboardCallback);
    glutKeyboardUpFunc(KeyboardUpCallback);
    glutSpecialFunc(SpecialCallback);
    glutMouseWheelFunc(MouseWheelCallback);
    glutMouseFunc(MouseCallback);
    glutMotionFunc(MotionCallback);
    glutPassiveMotionFunc(PassiveMotionCallback);
    // A dialog sets the frame aside while it waits for its answer, then puts the game's callbacks back with this.
    PLATFORM::SetDialogCallbackRestorer(RegisterGlutCallbacks);
}

void CloseCallback()
{
    GameStateMgr& states = GameStateMgr::Instance();
    states.CallFree();
    if (g_MenuCursor)
    {
        delete g_MenuCursor->m_sprite;
        g_MenuCursor->m_sprite = nullptr;
        delete g_MenuCursor;
        g_MenuCursor = nullptr;
    }
    states.CallUnload();
    ParticleMgr::ReleaseIfCreated();
    DialogTextBoxes& boxes = DialogTextBoxes::Instance();
    boxes.m_first.Release();
    boxes.m_second.Release();
    ReleaseFMOD();
    ModelMgr::Instance().ClearModels();
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &g_SharedVertexArray);
    g_SharedVertexArray = 0;
    TextureMgr::Instance().ReleaseAll();
    // The programs go now too: the destructors that run at process exit come after the context is gone.
    ShaderMgr::Instance().ReleaseAll();
}
} // namespace ZENDAR
