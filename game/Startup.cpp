/*
 * Brings the program from launch to its first state, ready for the frame loop. StartGame is the
 * outer sequence: it connects the layers, has InitApplication set up the engine systems, resources
 * and registrations, then loads and initialises the state chosen there. The order matters, above
 * all because the graphics work needs the OpenGL context that comes with the window.
 */
#include "game/Startup.h"

#include "engine/Application.h"
#include "engine/AudioMgr.h"
#include "engine/DebugBar.h"
#include "engine/FrameTimer.h"
#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/MenuCursor.h"
#include "engine/ModelMgr.h"
#include "engine/OpenGLStartup.h"
#include "engine/ShaderMgr.h"
#include "engine/TextureMgr.h"
#include "engine/UIRenderer.h"
#include "flow/triggers/TriggerFactory.h"
#include "game/RegisterAllMetaClasses.h"
#include "game/RegisterGameStates.h"
#include "game/Wiring.h"
#include "platform/TweakBar.h"
#include "world/RegisterObjectCreators.h"

namespace ZENDAR
{
void InitCoreSystems(int argc, char** argv)
{
    GLUTWindow::Instance().Init(argc, argv);
    // OpenGL calls need a current context, which exists only once GLUT has created the window.
    InitOpenGL();

    // The main program's uniforms, the silhouette ones among them; without a main program they are all -1.
    ShaderMgr& shaders = ShaderMgr::Instance();
    shaders.LoadShaders("Resources\\Config\\ShaderFileList.txt");
    shaders.InitMainUniforms();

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
    // In a core profile, vertex attribute setup and drawing need a bound vertex array, so this one
    // is bound before the models load.
    glBindVertexArray(g_SharedVertexArray);
    ModelMgr::Instance().LoadModels("Resources\\Config\\ModelFileList_Primitives.txt");
}

void StartGame(int argc, char** argv)
{
    ConnectLayers();
    InputState::Instance().Init();
    InitApplication(argc, argv);
    GameStateMgr& states = GameStateMgr::Instance();
    states.CallLoad();
    states.CallInit();
    InitGLState();
    RegisterGlutCallbacks();
    GetMenuCursor(); // the frame loop always finds the cursor
}

void InitApplication(int argc, char** argv)
{
    InitCoreSystems(argc, argv);
    LoadStartupResources();
    RegisterAllMetaClasses();
    RegisterObjectCreators();

    GameStateMgr& states = GameStateMgr::Instance();
    states.Reserve();
    RegisterGameStates(states);
    // All three ids start equal, so no change of state is pending; the splash state is the one
    // StartGame then loads and initialises.
    states.m_PreviousState = states.m_NextState = states.m_CurrentState = GS_SPLASH;
    states.ApplyState();
}
} // namespace ZENDAR
