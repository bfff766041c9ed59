// The game's entry point: the build order lives in Application; this runs the first state and hands over to GLUT.
#include "engine/Application.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/MenuCursor.h"
#include "engine/OpenGLStartup.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace ZENDAR;
    // The log is read while the game runs, often from a pipe or a file: hand it over line by line.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    InputState::Instance().Init();
    Application::Instance().Init(argc, argv);
    GameStateMgr& states = GameStateMgr::Instance();
    states.CallLoad();
    states.CallInit();
    InitGLState();
    RegisterGlutCallbacks();
    GetMenuCursor(); // the frame loop always finds the cursor
    glutMainLoop();
    return 0;
}
