#include "editor/CameraControlPanel.h"

#include "engine/GLUTWindow.h"

namespace ZENDAR
{
namespace
{
CameraControlPanel Named(const char* name)
{
    CameraControlPanel panel;
    panel.m_Name = name;
    return panel;
}
} // namespace

CameraControlPanel& GetEditorCameraControlPanel()
{
    static CameraControlPanel panel = Named("Editor Camera Control");
    return panel;
}

CameraControlPanel& GetGameCameraControlPanel()
{
    static CameraControlPanel panel = Named("Game Camera Control");
    return panel;
}

void CameraControlPanel::CreateSwitchBar()
{
    if (m_Bar != nullptr)
        return;
    m_Bar = TwNewBar(m_Name.c_str());
    if (m_Bar == nullptr)
        return;
    TwAddVarRW(m_Bar, "Use Game Camera", TW_TYPE_BOOLCPP, &m_UseGameCamera, "");
    // A new bar is placed by the next key run, which compares against the last placement.
    m_X = m_Y = 0;
}

void CameraControlPanel::DeleteBar()
{
    if (m_Bar != nullptr)
        TwDeleteBar(m_Bar);
    m_Bar = nullptr;
}

void CameraControlPanel::ApplyLayout()
{
    Place(GLUTWindow::Instance().m_WinWidth - m_Width - 10);
}

void CameraControlPanel::ApplyGamePanelLayout()
{
    Place(GLUTWindow::Instance().m_WinWidth - m_Width - 240);
}

void CameraControlPanel::Place(int x)
{
    m_X = x;
    m_Y = 10;
    // A panel without its bar only keeps the place, for when it has one.
    if (m_Bar == nullptr)
        return;
    const std::string definition = " '" + m_Name + "' size = '" + std::to_string(m_Width) + " " +
                                   std::to_string(m_Height) + "' " + " position='" + std::to_string(m_X) + " " +
                                   std::to_string(m_Y) + "' ";
    TwDefine(definition.c_str());
}
} // namespace ZENDAR
