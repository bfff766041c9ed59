#include "SystemServices.h"

#include "DataFile.h"
#include "Paths.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace PLATFORM
{
namespace
{
bool PointerIsOver(Display* display, Window window)
{
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(display, window, &root, &child, &rootX, &rootY, &winX, &winY, &mask))
        return false; // the pointer is on another screen
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    return winX >= 0 && winY >= 0 && winX < attributes.width && winY < attributes.height;
}

// With the focus at PointerRoot, or on the root window itself, X gives the keys to whatever window lies under the
// pointer. That is the state of a server without a window manager (Xvfb), and also what the focus falls back to
// when a focused window goes away.
bool FocusFollowsPointer(Display* display, Window focus)
{
    return focus == PointerRoot || focus == DefaultRootWindow(display);
}

// Reads one KEY="value" line of user-dirs.dirs; false for comments and other keys.
bool ParseUserDirLine(const std::string& line, const std::string& key, const std::string& home, std::string& out)
{
    size_t pos = line.find_first_not_of(" \t");
    if (pos == std::string::npos || line[pos] == '#' || line.compare(pos, key.size(), key) != 0)
        return false;
    pos = line.find_first_not_of(" \t", pos + key.size());
    if (pos == std::string::npos || line[pos] != '=')
        return false;
    pos = line.find_first_not_of(" \t", pos + 1);
    if (pos == std::string::npos || line[pos] != '"')
        return false;
    const size_t end = line.find('"', pos + 1);
    if (end == std::string::npos)
        return false;
    std::string value = line.substr(pos + 1, end - pos - 1);
    // The file allows only "$HOME/..." or an absolute path.
    if (value.compare(0, 5, "$HOME") == 0)
        value = home + value.substr(5);
    else if (value.empty() || value[0] != '/')
        return false;
    while (value.size() > 1 && value.back() == '/')
        value.pop_back();
    out = value;
    return true;
}
} // namespace

namespace
{
int g_ForegroundOverride = -1; // -1: ask the X server
} // namespace

void SetForegroundOverride(bool foreground)
{
    g_ForegroundOverride = foreground ? 1 : 0;
}

void ClearForegroundOverride()
{
    g_ForegroundOverride = -1;
}

bool IsGameWindowForeground()
{
    if (g_ForegroundOverride >= 0)
        return g_ForegroundOverride == 1;
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable)
        return false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus == static_cast<Window>(drawable))
        return true;
    return FocusFollowsPointer(display, focus) && PointerIsOver(display, static_cast<Window>(drawable));
}

bool KeyboardFollowsPointer()
{
    Display* display = glXGetCurrentDisplay();
    if (!display)
        return false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return FocusFollowsPointer(display, focus);
}

bool IsCapsLockOn()
{
    // Called before any window exists, so it opens a connection of its own.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    unsigned int state = 0;
    const bool ok = XkbGetIndicatorState(display, XkbUseCoreKbd, &state) == Success;
    XCloseDisplay(display);
    return ok && (state & 1u) != 0;
}

void GetDesktopSize(int& width, int& height)
{
    width = glutGet(GLUT_SCREEN_WIDTH);
    height = glutGet(GLUT_SCREEN_HEIGHT);
}

int64_t QueryCounter()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

int64_t QueryCounterFrequency()
{
    return 1000000000LL;
}

std::string FindDocumentsFolder(const std::string& home, const std::string& xdgConfigHome)
{
    if (home.empty())
        return "";
    const std::string configDir = xdgConfigHome.empty() ? home + "/.config" : xdgConfigHome;
    std::string text;
    ReadDataFile(configDir + "/user-dirs.dirs", text);
    std::istringstream file(text);
    std::string line, found;
    while (ReadLine(file, line))
    {
        std::string value;
        if (ParseUserDirLine(line, "XDG_DOCUMENTS_DIR", home, value))
            found = value; // the last assignment wins, as in a shell
    }
    return found.empty() ? home + "/Documents" : found;
}

std::string GetDocumentsFolder()
{
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    return FindDocumentsFolder(home ? home : "", config ? config : "");
}

MakeDirResult MakeDirectory(const std::string& path, std::string* why)
{
    std::error_code ec;
    if (std::filesystem::create_directory(path, ec))
        return MakeDirResult::Created;
    if (!ec && std::filesystem::is_directory(path, ec))
        return MakeDirResult::AlreadyThere;
    if (why != nullptr)
        *why = ec ? ec.message() : "something that is not a folder is in its place";
    return MakeDirResult::Failed;
}

void ReleaseConsole()
{
}
} // namespace PLATFORM
