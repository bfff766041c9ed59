/*
 * Keeps the paused and journal states in step with the mouse pointer and with the engine hooks,
 * and connects the GLUT window to the engine. Each state change sets its flags first, then runs
 * its hook, then shows or hides the cursor, so a hook already sees the new state.
 * RegisterGlutCallbacks gives GLUT its handlers, among them CloseCallback, which takes the game
 * down in a fixed order that starts with the game states and ends with the shader programs.
 */
#include "Application.h"

#include "engine/AudioMgr.h"
#include "engine/EngineHooks.h"
#include "engine/FrameLoop.h"
#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/MenuCursor.h"
#include "engine/ModelMgr.h"
#include "engine/ParticleMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/TextRenderer.h"
#include "engine/TextureMgr.h"
#include "platform/ModalDialog.h"

namespace ZENDAR
{
GLuint g_SharedVertexArray = 0;

namespace
{
void HideMenuCursorAndCentrePointer()
{
    glutSetCursor(GLUT_CURSOR_NONE);
    MenuCursor* cursor = GetMenuCursor();
    if (cursor->m_sprite)
        cursor->m_sprite->m_isVisible = false;
    GLUTWindow::WarpPointerToCentre();
}
} // namespace

Application& Application::Instance()
{
    static Application app;
    return app;
}

void Application::Pause()
{
    // An open journal has already set m_IsPaused, so a pause asked for then returns here as well
    // and onPause does not run.
    if (m_EditorMode || m_IsPaused)
        return;
    m_IsPaused = true;
    EngineHooks::Run(g_EngineHooks.onPause);
    ShowMenuCursor();
}

void Application::Resume()
{
    m_IsPaused = false;
    EngineHooks::Run(g_EngineHooks.onResume);
    HideMenuCursorAndCentrePointer();
}

void Application::OpenJournal()
{
    if (m_EditorMode)
        return;
    m_IsPaused = m_IsJournalOpen = true;
    EngineHooks::Run(g_EngineHooks.onOpenJournal);
    ShowMenuCursor();
}

void Application::CloseJournal()
{
    // Both flags fall together, so closing the journal also lets the game run again without a call
    // to Resume.
    m_IsPaused = m_IsJournalOpen = false;
    EngineHooks::Run(g_EngineHooks.onCloseJournal);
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
    // The display handler doubles as the idle handler, so frames keep coming whenever GLUT has no
    // events to deliver.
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
        // The sprite goes before the cursor that points to it, and both pointers are cleared so
        // that later null tests hold.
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
    // The array is unbound before it is deleted, and the zeroed name makes a repeated delete
    // harmless, since OpenGL ignores the name 0.
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &g_SharedVertexArray);
    g_SharedVertexArray = 0;
    TextureMgr::Instance().ReleaseAll();
    // The programs go now too: the destructors that run at process exit come after the context is gone.
    ShaderMgr::Instance().ReleaseAll();
}
} // namespace ZENDAR
