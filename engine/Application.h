// The one application object: owns the game-wide pause and journal flags and the flags the layers above set for the
// engine and the world to read, and holds the start-up and shut-down steps that GLUT calls. The build order itself
// belongs to the composition root (game/Startup.h), which alone knows every layer.
#pragma once

#include "platform/GLApi.h"

namespace ZENDAR
{
class Application
{
public:
    static Application& Instance();

    // Pauses the game (pause menu, menu cursor); outside editor mode only. Pausing while paused changes
    // nothing, so the frame loop may ask every frame the window spends in the background.
    void Pause();
    void Resume();
    void OpenJournal();
    void CloseJournal();

    bool m_IsPaused = false;
    bool m_IsJournalOpen = false; // whenever set, m_IsPaused is set too
    // The level editor is on: one flag for the program. The editor owns the switch (LevelEditor::m_EditorMode names
    // this flag); it lives here because the frame loop, the pause and the world below the editor read it.
    static inline bool m_EditorMode = false;
    // The player's mute choice: sound stays off when the window comes back to the front. The options screen owns
    // it (OptionsMenu::m_isMuted names this flag); the frame loop reads it.
    static inline bool m_IsMutedByPlayer = false;
};

// The GLUT callbacks of the game, in their fixed order.
void RegisterGlutCallbacks();

// The tear-down GLUT runs as the window goes, while its context is still current.
void CloseCallback();

// The system arrow in editor mode, else the menu cursor.
void ShowMenuCursor();

// The vertex array bound for the whole run.
extern GLuint g_SharedVertexArray;
} // namespace ZENDAR
