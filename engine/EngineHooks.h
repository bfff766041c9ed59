// The calls the engine makes into the layers above it, which it cannot name: the pause menu and the screens over
// it, the journal, the physics clock, the level editor and the level progress. The composition root fills them at
// start-up (game/Wiring.cpp); one left empty does nothing, so the engine runs, and is tested, on its own.
#pragma once

namespace ZENDAR
{
struct EngineHooks
{
    using Fn = void (*)();

    Fn onPause = nullptr;         // the game has just paused: the pause menu shows, the physics clock stops
    Fn onResume = nullptr;        // every screen over the level hides, the physics clock goes on
    Fn onOpenJournal = nullptr;   // the journal opens at its first page
    Fn onCloseJournal = nullptr;  // the journal hides
    Fn editorUpdate = nullptr;    // every frame, before the audio update
    Fn onReshape = nullptr;       // the window took a new size: the level editor and its gizmo exist
    Fn unlockAllLevels = nullptr; // the unlock key: every level opens, and the save file says so
    Fn resetPlayerInput = nullptr; // every change of state: the player's walking keys are let go
    // A special key (GLUT_KEY_*) that no panel took, at event time: the editor's mode key.
    void (*specialKey)(int key) = nullptr;

    static void Run(Fn hook)
    {
        if (hook)
            hook();
    }
};

// Plain pointers, so the table is filled before any static object could call through it.
inline EngineHooks g_EngineHooks;
} // namespace ZENDAR
