// The game's single window: GLUT set-up, the OpenGL context request, the window settings of WinConfig.xml, and
// the switch between full screen and a window. Its size fields are the program-wide screen size.
#pragma once

#include <string>

namespace ZENDAR
{
class GLUTWindow
{
public:
    static GLUTWindow& Instance();

    // GLUT initialisation, the context request, the configuration (a failure to read it ends the program with
    // status 1 after a message box), the window itself and the screen mode.
    void Init(int argc, char** argv);
    // The display mode and the OpenGL context the game's window asks for; GLUT must be initialised. The GL tests
    // open their window with it too, so they run on the context the game gets.
    static void RequestContext();

    // Reads the window settings into the fields; false when the file does not load or has no WindowNode, and
    // m_ConfigFault then names the file and what is wrong with it.
    bool LoadConfig();
    bool LoadConfig(const std::string& path);
    // The same from the file's text; source names it in messages.
    bool ParseConfig(const std::string& text, const std::string& source);

    // Applies m_ScreenMode (it does not flip it).
    void ToggleFullScreen();

    // m_WinWidth, m_WinHeight = the desktop size.
    void GetDesktopResolution();

    // A configured size beyond the desktop's (when the desktop's is known, above 0) becomes the desktop's, with a
    // message.
    static void LimitToDesktop(int& width, int& height, int desktopWidth, int desktopHeight);

    std::string m_WinTitle;
    int m_WinPosX = 0; // read and kept; the system places the window
    int m_WinPosY = 0;
    int m_WinWidth = 0; // the current drawing size: the desktop's in full screen
    int m_WinHeight = 0;
    bool m_ScreenMode = false; // true = full screen
    int m_InitialWidth = 0; // the configured size, which every 2D layout is designed against
    int m_InitialHeight = 0;
    int m_WindowID = 0;
    std::string m_ConfigFault;

    // Every warp of the pointer the game makes goes through this: GLUT's by default; the test driver moves its own
    // pointer instead, so nothing the real pointer does reaches a scripted run.
    using WarpFn = void (*)(int x, int y);
    static WarpFn s_WarpPointer;
    // The pointer to the centre of the window, as a level start, a resume and the mouse look put it back.
    static void WarpPointerToCentre();

    static const char* const kConfigPath;
    // The size the game's screens were laid out for; also what a configured size that cannot make a window
    // falls back to.
    static constexpr int kReferenceWidth = 1440;
    static constexpr int kReferenceHeight = 900;
};
} // namespace ZENDAR
