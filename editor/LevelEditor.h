// The in-game level editor: an editing layer over a running level. It owns the editor's fixed bars (object
// creation, object list, instructions, level selection), the group selection and the copy buffer, the editor-mode
// and panel-mode flags and the level file's path; it runs once per frame from the frame loop, opens the file
// dialogs, saves the level and deletes the objects chosen in the editor.
//
// The editor keeps pointers to level objects (selection, copy buffer, picks, the gizmo's target, the open panel);
// every one of them is dropped the moment its object ends or the level is freed (see EditorObjectList).
#pragma once

#include "editor/CreateObjectsPanel.h"
#include "editor/EditorBar.h"
#include "editor/EditorSelection.h"
#include "editor/LevelSelectionPanel.h"
#include "engine/Application.h"

#include <string>

namespace ZENDAR
{
class GameObjInst;

class LevelEditor
{
public:
    static constexpr const char* kDefaultLevelFile = "Resources\\XML\\Levels\\Level1.xml";

    // Built on first use. It is never destroyed at exit: its bars belong to the panel layer, which may have gone
    // by then, and the process ends with both.
    static LevelEditor& Instance();
    // Destroys the editor; the next Instance builds a new one (tests start from a fresh editor this way).
    static void Reset();

    LevelEditor(const LevelEditor&) = delete;
    LevelEditor& operator=(const LevelEditor&) = delete;

    // Once per frame, in every game state; past the editor-mode switch it returns at once outside editor mode
    // and panel mode.
    void Update();
    // Leaves the editor's visible state: bars hidden, game camera back, panels closed, selection and copy buffer
    // empty.
    void HideBars();

    // Asks, then writes the level's layout, its lights and the level manifest; says which file failed, if any.
    void Save();
    // Loads a layout chosen in the file dialog into the current level, after asking whether unsaved changes may go.
    void OpenLevelFile();
    // Writes the layout to a file chosen in the file dialog; the level loads and saves that file from then on, while
    // the level manifest keeps naming the level's own.
    void SaveLevelFileAs();
    // Removes an object chosen in the editor from the level; the Player, the Companion and the Baka stay.
    void DeleteObject(GameObjInst* object);
    // Whether DeleteObject can remove the object (the panels offer "Delete Object" only then).
    static bool CanDelete(const GameObjInst* object);

    void CopyObjects(const ObjectList& list);
    // Clones of the copy buffer, half a unit from their sources, become the selection; the last one is picked.
    void Paste();

    // The key that enters editor mode in a playing level and leaves it again: F5, as the instructions say.
    static constexpr int kModeKey = 5; // GLUT_KEY_F5
    // The key that leads from the main menu to the particle-effect editor (game state 7) and back: F6.
    static constexpr int kParticleEditorKey = 6; // GLUT_KEY_F6
    // A special key no panel took: the mode key asks for the switch, which the next Update carries out; the
    // particle editor's key asks for its state, or for the main menu from it.
    void OnSpecialKey(int key);
    void RequestModeSwitch() { m_ModeSwitchRequested = true; }

    // The object ends or leaves the level: it leaves the selection, the copy buffer and every pick.
    void Forget(GameObjInst* object);
    // The level was freed: the editor holds nothing of it.
    void OnLevelCleared();

    bool m_ShowInstructions = false;
    CreateObjectsPanel m_CreatePanel;
    EditorBar m_ObjectList;
    EditorBar m_InstructionsBar;
    ObjectList m_Selection;
    ObjectList m_CopyBuffer;
    LevelSelectionPanel m_LevelSelection;
    // The engine's flag under the editor's name: the editor switches it, the layers below read it.
    bool& m_EditorMode = Application::m_EditorMode;
    bool m_PanelMode = false;
    std::string m_LevelFilePath;

    // Hides the pointer again as the game goes back to its own controls; replaceable where there is no window.
    static void (*s_HideCursor)();

private:
    LevelEditor();
    ~LevelEditor();

    void SwitchMode();
    void EnterEditorControls();
    void LeaveEditorControls();
    void ApplyPanelChoices();
    // The level's layout file for the rest of the run is this one: the next load reads it and the next save
    // writes it.
    void UseLayoutFile(const std::string& path);

    bool m_ModeSwitchRequested = false;
    // The "Debug" bar's display flag as it was before editor mode showed the panels.
    bool m_PanelsShownBefore = false;
};
} // namespace ZENDAR
