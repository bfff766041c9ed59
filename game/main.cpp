// The game's entry point: the layers are wired and built and the first state runs (game/Startup.h), then GLUT takes
// over.
#include "platform/GLApi.h"
#include "game/Startup.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // The log is read while the game runs, often from a pipe or a file: hand it over line by line.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ZENDAR::StartGame(argc, argv);
    glutMainLoop();
    return 0;
}
