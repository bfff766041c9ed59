/*
 * Builds the game's window from its XML settings and keeps the size that drawing uses. Init works
 * in a fixed order: GLUT, the context request, the settings, the desktop limit, the window, then
 * the screen mode. The fields m_WinWidth and m_WinHeight change meaning on the way: the configured
 * size after loading, the desktop's after GetDesktopResolution, and the size in use once
 * ToggleFullScreen has run.
 */
#include "GLUTWindow.h"

#include "engine/AttributeReader.h"
#include "platform/GLApi.h"
#include "platform/MessageBox.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "platform/SystemServices.h"
#include "platform/XmlFile.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <iostream>

namespace ZENDAR
{
const char* const GLUTWindow::kConfigPath = "Resources\\XML\\WinConfig.xml";

namespace
{
// A window cannot be 0 or fewer pixels wide, and the camera and the 2D layouts divide by these sizes.
void KeepUsableSize(int& size, int fallback, const char* name, const std::string& source)
{
    // Only the lower bound is checked here: a width of 0 or -5 becomes 1440, while 1 is kept.
    if (size > 0)
        return;
    std::cout << source << ": " << name << " " << size << " cannot size a window; using " << fallback << "\n";
    size = fallback;
}
} // namespace

void GLUTWindow::LimitToDesktop(int& width, int& height, int desktopWidth, int desktopHeight)
{
    // A window larger than the screen is never seen whole, and a huge one makes every frame crawl.
    const auto limit = [](int& size, int desktop, const char* name) {
        // Each side is limited by itself, so 2560 x 900 on a 1920 x 1080 desktop becomes 1920 x
        // 900 and the proportions change.
        if (desktop <= 0 || size <= desktop)
            return;
        std::cout << "WinConfig.xml: " << name << " " << size << " is larger than the desktop; using " << desktop
                  << "\n";
        size = desktop;
    };
    limit(width, desktopWidth, "WinWidth");
    limit(height, desktopHeight, "WinHeight");
}

GLUTWindow::WarpFn GLUTWindow::s_WarpPointer = glutWarpPointer;

void GLUTWindow::WarpPointerToCentre()
{
    const GLUTWindow& window = Instance();
    // The halves are cut to whole pixels: 1440 x 900 gives 720, 450, and a width of 1365 gives
    // 682.
    s_WarpPointer(static_cast<int>(window.m_WinWidth * 0.5), static_cast<int>(window.m_WinHeight * 0.5));
}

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
    std::string text;
    const PLATFORM::DataFileStatus status = PLATFORM::ReadDataFile(path, text);
    if (status != PLATFORM::DataFileStatus::Ok)
    {
        // Kept as text as well as returning false, because Init shows it in its message box.
        m_ConfigFault = PLATFORM::NativePath(path) + ": " + PLATFORM::XmlFault(status);
        return false;
    }
    return ParseConfig(text, path);
}

bool GLUTWindow::ParseConfig(const std::string& text, const std::string& source)
{
    m_ConfigFault.clear();
    tinyxml2::XMLDocument doc;
    if (!PLATFORM::ParseXmlText(doc, text, source))
    {
        m_ConfigFault = PLATFORM::NativePath(source) + ": " + PLATFORM::XmlFault(doc, text);
        return false;
    }
    const ScopedDocumentName name(doc, source);
    const tinyxml2::XMLElement* node = doc.FirstChildElement("WindowNode");
    if (!node)
    {
        m_ConfigFault = PLATFORM::NativePath(source) + ": no WindowNode element";
        return false;
    }

    const AttributeReader read(node);
    // The failures above return before this point, so a file that does not parse leaves the
    // earlier settings as they were.
    m_WinTitle = read.Text("WinTitle");
    m_WinPosX = read.Int("WinPosX");
    m_WinPosY = read.Int("WinPosY");
    m_WinWidth = read.Int("WinWidth");
    m_WinHeight = read.Int("WinHeight");
    m_ScreenMode = read.Bool("ScreenMode");
    KeepUsableSize(m_WinWidth, kReferenceWidth, "WinWidth", source);
    KeepUsableSize(m_WinHeight, kReferenceHeight, "WinHeight", source);
    return true;
}

void GLUTWindow::RequestContext()
{
    // GLUT applies these requests when a window is created, so they have to come before
    // glutCreateWindow.
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
    // No forward-compatible flag: with it Mesa hands out a core context, which has no vertex array 0 and no
    // extension string (SOIL's loader needs it). Without it the compatibility profile gives 3.3 or later.
    glutInitContextVersion(3, 3);
    glutInitContextProfile(GLUT_COMPATIBILITY_PROFILE);
}

void GLUTWindow::Init(int argc, char** argv)
{
    glutInit(&argc, argv);
    PLATFORM::ReleaseConsole();
    RequestContext();

    if (!LoadConfig())
    {
        // The box says what is wrong itself: this build writes no log file that it could point to.
        const std::string text = "GLUTWindow:Init() - Error Detected!\n" + m_ConfigFault;
        MessageBoxA(nullptr, text.c_str(), "SYSTEM ERROR.", MB_OKCANCEL | MB_ICONINFORMATION);
        std::exit(1);
    }
    // The configured size must be copied before GetDesktopResolution overwrites the m_Win fields,
    // which then serve as the limits. With 2560 configured on a 1920 desktop, m_InitialWidth ends
    // as 1920.
    m_InitialWidth = m_WinWidth;
    m_InitialHeight = m_WinHeight;
    GetDesktopResolution();
    LimitToDesktop(m_InitialWidth, m_InitialHeight, m_WinWidth, m_WinHeight);

    glutInitWindowSize(m_InitialWidth, m_InitialHeight);
    m_WindowID = glutCreateWindow(m_WinTitle.c_str());
    // The window is created at the windowed size in either mode. At this point the m_Win fields
    // still hold the desktop's size; in windowed mode this call puts them back to the windowed
    // one.
    ToggleFullScreen();
}

void GLUTWindow::ToggleFullScreen()
{
    std::cout << "ToggleFullScreen(): " << (m_ScreenMode ? 1 : 0) << "\n"
              << "m_WinWidth: " << m_WinWidth << "\n"
              << "m_WinHeight: " << m_WinHeight << "\n";
    if (m_ScreenMode)
    {
        // The desktop size is read again on each switch, and before glViewport, which takes it
        // from the fields.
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
