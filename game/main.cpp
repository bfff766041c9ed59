// The game's entry point: the layers are wired and built (game/Startup.h), the first state runs, and GLUT takes
// over.
#include "engine/Application.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/MenuCursor.h"
#include "engine/OpenGLStartup.h"
#include "game/Startup.h"
#include "game/Wiring.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace ZENDAR;
    // The log is read while the game runs, often from a pipe or a file: hand it over line by line.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ConnectLayers();
    InputState::Instance().Init();
    InitApplication(argc, argv);
    GameStateMgr& states = GameStateMgr::Instance();
    states.CallLoad();
    states.CallInit();
    InitGLState();
    RegisterGlutCallbacks();
    GetMenuCursor(); // the frame loop always finds the cursor
    glutMainLoop();
    return 0;
}
