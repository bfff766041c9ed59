#include "GLUTWindow.h"

#include "platform/GLApi.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/SystemServices.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace ZENDAR
{
const char* const GLUTWindow::kConfigPath = "Resources\\XML\\WinConfig.xml";

namespace
{
// An attribute read with "%d": leading digits count, text that is no number leaves 0.
bool ReadIntAttribute(const tinyxml2::XMLElement* node, const char* name, int& out)
{
    out = 0;
    const char* text = node->Attribute(name);
    if (!text)
    {
        std::cout << "DIE\n";
        return false;
    }
    if (std::sscanf(text, "%d", &out) != 1)
        out = 0;
    return true;
}

// An integer (non-zero is true) or the words "true" / "false"; anything else is false.
bool ReadBoolAttribute(const tinyxml2::XMLElement* node, const char* name, bool& out)
{
    out = false;
    const char* text = node->Attribute(name);
    if (!text)
    {
        std::cout << "DIE\n";
        return false;
    }
    int value = 0;
    if (std::sscanf(text, "%d", &value) == 1)
        out = value != 0;
    else
        out = std::strcmp(text, "true") == 0;
    return true;
}

// A window cannot be 0 or fewer pixels wide, and the camera and the 2D layouts divide by these sizes.
void KeepUsableSize(int& size, int fallback, const char* name)
{
    if (size > 0)
        return;
    std::cout << "WinConfig.xml: " << name << " " << size << " cannot size a window; using " << fallback << "\n";
    size = fallback;
}
} // namespace

GLUTWindow& GLUTWindow::Instance()
{
    static GLUTWindow window;
    return window;
}

bool GLUTWindow::LoadConfig()
{
    return LoadConfig(kConfigPath);
}

bool GLUTWindow::LoadConfig(const std::string& path)
{
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(PLATFORM::NativePath(path).c_str()) != tinyxml2::XML_SUCCESS)
        return false;
    const tinyxml2::XMLElement* node = doc.FirstChildElement("WindowNode");
    if (!node)
        return false;

    const char* title = node->Attribute("WinTitle");
    if (!title)
        std::cout << "DIE\n";
    m_WinTitle = title ? title : "";
    ReadIntAttribute(node, "WinPosX", m_WinPosX);
    ReadIntAttribute(node, "WinPosY", m_WinPosY);
    ReadIntAttribute(node, "WinWidth", m_WinWidth);
    ReadIntAttribute(node, "WinHeight", m_WinHeight);
    ReadBoolAttribute(node, "ScreenMode", m_ScreenMode);
    KeepUsableSize(m_WinWidth, kReferenceWidth, "WinWidth");
    KeepUsableSize(m_WinHeight, kReferenceHeight, "WinHeight");
    return true;
}

void GLUTWindow::Init(int argc, char** argv)
{
    glutInit(&argc, argv);
    PLATFORM::ReleaseConsole();
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
    // No forward-compatible flag: with it Mesa hands out a core context, which has no vertex array 0 and no
    // extension string (SOIL's loader needs it). Without it the compatibility profile gives 3.3 or later.
    glutInitContextVersion(3, 3);
    glutInitContextProfile(GLUT_COMPATIBILITY_PROFILE);

    if (!LoadConfig())
    {
        MessageBoxA(nullptr, "GLUTWindow:Init() - Error Detected!\nPlease check error log file.", "SYSTEM ERROR.",
                    MB_OKCANCEL | MB_ICONINFORMATION);
        std::exit(1);
    }
    m_InitialWidth = m_WinWidth;
    m_InitialHeight = m_WinHeight;
    GetDesktopResolution();

    glutInitWindowSize(m_InitialWidth, m_InitialHeight);
    m_WindowID = glutCreateWindow(m_WinTitle.c_str());
    ToggleFullScreen();
}

void GLUTWindow::ToggleFullScreen()
{
    std::cout << "ToggleFullScreen(): " << (m_ScreenMode ? 1 : 0) << "\n"
              << "m_WinWidth: " << m_WinWidth << "\n"
              << "m_WinHeight: " << m_WinHeight << "\n";
    if (m_ScreenMode)
    {
        GetDesktopResolution();
        glViewport(0, 0, m_WinWidth, m_WinHeight);
        glutFullScreen();
    }
    else
    {
        m_WinWidth = m_InitialWidth;
        m_WinHeight = m_InitialHeight;
        glutReshapeWindow(m_InitialWidth, m_InitialHeight);
    }
    std::cout << "m_InitialWidth: " << m_InitialWidth << "\n"
              << "m_InitialHeight: " << m_InitialHeight << "\n"
              << "m_WinWidth: " << m_WinWidth << "\n"
              << "m_WinHeight: " << m_WinHeight << "\n";
}

void GLUTWindow::GetDesktopResolution()
{
    PLATFORM::GetDesktopSize(m_WinWidth, m_WinHeight);
    std::cout << "GetDesktopResolution()\n"
              << "m_WinWidth: " << m_WinWidth << "\n"
              << "m_WinHeight: " << m_WinHeight << "\n";
}
} // namespace ZENDAR
