// The editor's input mode: a free-flying camera (W/S/A/D/Q/E, Tab to hurry, right-drag to look, wheel to zoom),
// picking and selecting objects with the mouse, dragging them, and the editor's keys ('i', Ctrl+S, Shift, Delete,
// Ctrl+C, Ctrl+V). It keeps two camera states, the editor's and the game's, and switches between them.
#pragma once

#include "engine/InputResponseSet.h"
#include "editor/EditorSelection.h"

#include <glm/glm.hpp>

#include <string>
#include <unordered_map>

namespace ZENDAR
{
class GameObjInst;
class MarkedLight;

// What picking works on and what it found.
struct EditorPickState
{
    int lastX = 0;
    int lastY = 0;
    GameObjInst* picked = nullptr;
    PickMap pickMap;
    MarkedLight* pickedLight = nullptr;
    std::unordered_map<std::string, MarkedLight*> lightMap;
};

class EditorControls : public InputResponseSet
{
public:
    // Built on first use and kept to the end of the process, like the editor.
    static EditorControls* GetInstance();
    // Destroys the instance; the next GetInstance builds a new one (tests).
    static void Reset();

    EditorControls();
    ~EditorControls() override;
    EditorControls(const EditorControls&) = delete;
    EditorControls& operator=(const EditorControls&) = delete;

    void OnPassiveMouseMove(int x, int y) override;
    void OnMouseWheel(int wheel, int direction, int x, int y) override;
    void OnMouseButton(int button, int state, int x, int y) override;
    void OnMouseDrag(int x, int y) override;
    void HandleKeys() override;
    void OnSpecialKey(int, int, int) override {}
    void Leave() override { ExitEditorMode(); }
    void Enter() override { EnterEditorMode(); }
    void RequestApply() override;
    void Update(float) override {}

    void EnterEditorMode();
    void ExitEditorMode();

    // Picks the object, opens its panel and makes it the gizmo's target.
    void SelectObject(GameObjInst* object);
    // True while the game camera is in use (the camera-mode switch is on); follows the switch.
    bool UpdateCameraMode();
    // Stores the game camera and puts the editor camera in place (set up from the game camera the first time).
    void RestoreCameraState();
    // Stores the editor camera and puts the game camera back.
    void SaveCameraState();
    // Puts the camera m_FocusDistance before the point, looking at it along the current view direction.
    void FocusCameraOn(const glm::vec3& point);

    // The object ends or leaves the level: no pick or drag keeps it.
    void Forget(const GameObjInst* object);
    // The level is gone: nothing picked, and the camera now shows the next level's start, so the editor camera is
    // set up from it afresh on the next key run.
    void OnLevelCleared();
    // The lights the editor can pick, from the level's light records as they are now (every key run, like the
    // objects); a picked light that has gone is let go.
    void RefreshLightMap();

    // What the editor asks of the window, replaceable where there is none (tests): the editor's pointer shape, and
    // the pointer put back at the window centre.
    static void (*s_ShowCursor)();
    static void (*s_WarpPointer)(int x, int y);

    EditorPickState* m_PickState;
    glm::vec3 m_GameCamTarget{0.0f};
    float m_GameCamAlpha = 0.0f;
    float m_GameCamBeta = 0.0f;
    float m_GameCamRadius = 0.0f;
    glm::vec3 m_EditorCamTarget{0.0f};
    float m_EditorCamAlpha = 0.0f;
    float m_EditorCamBeta = 0.0f;
    glm::vec3 m_EditorCamEye{0.0f};
    float m_MoveSpeed = 5.0f;
    float m_FastMoveSpeed = 10.0f;
    bool m_LookStart = false;
    bool m_EditorCamSet = false;
    float m_ZoomLimit = 300.0f;
    float m_FocusDistance = 20.0f;
    bool m_GizmoDrag = false;
    bool m_GameCamActive = false;
    DragTrack m_DragTrack;

private:
    void FlyCamera();
    void HandleEditorKeys();
    void DeleteSelected();
    void CopySelected();
    void PlacePanels();
};

// The object's panel, by its class: the panel of the last object opened replaces the one before.
void OpenObjectPanel(GameObjInst* object);
} // namespace ZENDAR
