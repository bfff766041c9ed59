// The two small camera bars at the window's top right. The editor's holds the camera-mode switch: on, the editor
// looks through the game's follow camera; off, it flies its own free camera.
#pragma once

#include "platform/TweakBar.h"

#include <string>

namespace ZENDAR
{
struct CameraControlPanel
{
    // The editor panel's bar with its "Use Game Camera" switch, when it is not there yet.
    void CreateSwitchBar();
    void DeleteBar();
    // Places the editor panel at the window's right edge (the game panel 230 pixels left of it).
    void ApplyLayout();
    void ApplyGamePanelLayout();

    TwBar* m_Bar = nullptr;
    int m_Width = 220;
    int m_Height = 130;
    int m_X = 0;
    int m_Y = 0;
    std::string m_Name;
    bool m_UseGameCamera = false;

private:
    void Place(int x);
};

CameraControlPanel& GetEditorCameraControlPanel();
CameraControlPanel& GetGameCameraControlPanel();
} // namespace ZENDAR
