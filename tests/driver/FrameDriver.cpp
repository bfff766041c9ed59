/*
 * Drives the game by pumping GLUT once, stepping a private clock and calling the game's own
 * display and input callbacks, so runs do not depend on wall time or real input. Boot must come
 * first: it builds the working directory and log, puts the clock, pointer and modifier hooks in
 * place, starts the game and plays frames up to the main menu. Input calls then act on the shared
 * pointer and button state between frames, and the longer moves such as StartLevel are loops of
 * requests and frames. Game code runs with its output sent to the log, which the read-back calls
 * reopen by path.
 */
#include "driver/FrameDriver.h"

#include "engine/Application.h"
#include "engine/AudioMgr.h"
#include "engine/FrameLoop.h"
#include "engine/FrameTimer.h"
#include "engine/GLUTWindow.h"
#include "engine/GameStateMgr.h"
#include "engine/InputState.h"
#include "engine/MenuCursor.h"
#include "engine/OpenGLStartup.h"
#include "flow/level/LevelManifest.h"
#include "flow/level/LevelStart.h"
#include "flow/states/GS_Level.h"
#include "game/Startup.h"
#include "platform/GLApi.h"
#include "platform/ModalDialog.h"
#include "platform/SystemServices.h"
#include "support/TestLevelStaging.h"
#include "world/GameControls.h"
#include "world/PHYComponent.h"
#include "world/Player.h"

#include <tinyxml2.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;
using namespace ZENDAR;

namespace driver
{
namespace
{
// The game's clock: nanoseconds, advanced by the driver and by nothing else.
int64_t g_Clock = 0;
int64_t ReadClock()
{
    return g_Clock;
}
// ReadClock counts nanoseconds, so one second is 1,000,000,000 ticks; the two must change
// together.
int64_t ClockFrequency()
{
    return 1000000000;
}

int NoModifiers()
{
    return 0;
}
bool CapsLockOff()
{
    return false;
}
void NoDisplay()
{
}
void DriverWarp(int x, int y)
{
    FrameDriver::Instance().OnWarp(x, y);
}

// GLUT keeps the window's own events (exposure, size); the input is the driver's alone, so nothing the real pointer
// or keyboard does reaches the game. A modal dialog puts these back when it ends, through the restorer.
void InstallDriverCallbacks()
{
    // The game's own registration has to come first, because the calls below replace parts of it.
    RegisterGlutCallbacks();
    // GLUT needs a display callback, so an empty one is given instead of null. Frame calls
    // DisplayCallback itself, and an exposure event therefore cannot add a frame.
    glutDisplayFunc(NoDisplay);
    glutIdleFunc(nullptr);
    glutKeyboardFunc(nullptr);
    glutKeyboardUpFunc(nullptr);
    glutSpecialFunc(nullptr);
    glutMouseWheelFunc(nullptr);
    glutMouseFunc(nullptr);
    glutMotionFunc(nullptr);
    glutPassiveMotionFunc(nullptr);
    PLATFORM::SetDialogCallbackRestorer(InstallDriverCallbacks);
}

// Everything the game prints while it runs a frame goes to the log file, the C library's and the C++ streams'.
class GameOutputToLog
{
public:
    explicit GameOutputToLog(int logFd)
    {
        // Text still buffered belongs to whoever printed it before the switch, so it is flushed to
        // the old descriptors first. Redirecting descriptors 1 and 2 then catches every writer
        // that uses them, whichever library it prints through.
        Flush();
        m_Out = dup(1);
        m_Err = dup(2);
        dup2(logFd, 1);
        dup2(logFd, 2);
    }
    ~GameOutputToLog()
    {
        // Flushing before the descriptors go back keeps the game's buffered text in the log;
        // afterwards it would come out on the test's own output.
        Flush();
        dup2(m_Out, 1);
        dup2(m_Err, 2);
        close(m_Out);
        close(m_Err);
    }
    GameOutputToLog(const GameOutputToLog&) = delete;
    GameOutputToLog& operator=(const GameOutputToLog&) = delete;

private:
    static void Flush()
    {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(stdout);
        std::fflush(stderr);
    }
    int m_Out = -1;
    int m_Err = -1;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

fs::path FirstLevelAsTestLevelManifest()
{
    return fixture::TestLevelFixtureDir() / "FirstLevelAsTestLevel.xml";
}

FrameDriver& FrameDriver::Instance()
{
    static FrameDriver driver;
    return driver;
}

bool FrameDriver::PrepareWorkDir()
{
    // mkdtemp replaces the X's in place, so the string must be writable and holds the real
    // directory name afterwards.
    std::string pattern = (fs::temp_directory_path() / "tovaline-driver.XXXXXX").string();
    if (!mkdtemp(pattern.data()))
    {
        m_Error = "cannot make a working directory";
        return false;
    }
    m_WorkDir = pattern;
    std::error_code ec;
    fs::copy(fs::path(TOVALINE_SOURCE_DIR) / "Resources", m_WorkDir / "Resources", fs::copy_options::recursive, ec);
    if (ec)
    {
        m_Error = "cannot copy Resources: " + ec.message();
        return false;
    }
    if (!fixture::StageTestLevel(m_WorkDir / "Resources", m_Options.extraManifests, m_Error))
        return false;
    if (!ResizeConfiguredWindow())
        return false;
    const fs::path home = m_WorkDir / "home";
    fs::create_directories(home, ec);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    // From here on relative paths, Resources among them, resolve inside the copy rather than the
    // source tree.
    if (chdir(m_WorkDir.c_str()) != 0)
    {
        m_Error = "cannot enter " + m_WorkDir.string();
        return false;
    }
    m_LogPath = m_WorkDir / "game.log";
    m_LogFd = open(m_LogPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    if (m_LogFd < 0)
    {
        m_Error = "cannot open the log " + m_LogPath.string();
        return false;
    }
    return true;
}

// Only sizes above 0 are written: 480 by 0 changes WinWidth and leaves WinHeight as configured,
// and 0 by 0 returns before the file is opened.
bool FrameDriver::ResizeConfiguredWindow()
{
    if (m_Options.windowWidth <= 0 && m_Options.windowHeight <= 0)
        return true;
    const fs::path config = m_WorkDir / "Resources" / "XML" / "WinConfig.xml";
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* window = nullptr;
    if (document.LoadFile(config.c_str()) == tinyxml2::XML_SUCCESS)
        window = document.FirstChildElement();
    // Reached both when the file does not load and when it loads without a root element.
    if (!window)
    {
        m_Error = "cannot read " + config.string();
        return false;
    }
    if (m_Options.windowWidth > 0)
        window->SetAttribute("WinWidth", m_Options.windowWidth);
    if (m_Options.windowHeight > 0)
        window->SetAttribute("WinHeight", m_Options.windowHeight);
    if (document.SaveFile(config.c_str()) != tinyxml2::XML_SUCCESS)
    {
        m_Error = "cannot write " + config.string();
        return false;
    }
    return true;
}

bool FrameDriver::Boot(const Options& options)
{
    if (m_Booted)
        return m_BootResult;
    // Set before any work, so a failed Boot is not tried again: m_BootResult stays false until the
    // menu is reached, and later calls return it and ignore their options.
    m_Booted = true;
    m_Options = options;
    // The variable can only switch the echo on. Unset, empty or starting with 0, it leaves the
    // caller's choice as it was.
    if (const char* echo = std::getenv("TOVALINE_DRIVER_ECHO"); echo && *echo && *echo != '0')
        m_Options.echoLog = true;
    if (!PrepareWorkDir())
        return false;

    {
        GameOutputToLog output(m_LogFd);
        std::srand(m_Options.seed);
        // A silent audio system on the driver's clock: a sound lasts its length in game time, not in wall time.
        FMOD::System* audio = nullptr;
        if (FMOD_System_Create(&audio) == FMOD_OK && audio)
        {
            audio->setOutput(FMOD_OUTPUTTYPE_NOSOUND);
            // The clock is handed over in seconds: 500,000,000 ns reads as 0.5.
            audio->setClock([] { return static_cast<double>(g_Clock) / 1e9; });
            // g_FMODSystem takes the system only once it is initialised; otherwise it is released
            // here and the global keeps its value.
            if (audio->init(32, FMOD_INIT_NORMAL, nullptr) == FMOD_OK)
                g_FMODSystem = audio;
            else
                audio->release();
        }
        // The clock, foreground, warp and modifier hooks are set before StartGame, so start-up
        // code already runs on them.
        FrameTimer::Instance().UseCounter(ReadClock, ClockFrequency);
        PLATFORM::SetForegroundOverride(true);
        GLUTWindow::s_WarpPointer = DriverWarp;
        InputState& input = InputState::Instance();
        input.m_Hooks.getModifiers = NoModifiers;
        input.m_Hooks.capsLockOn = CapsLockOff;

        // As the game's entry point does before it hands over to GLUT's main loop.
        static char name[] = "tovaline_driver";
        // Static storage keeps the argument strings valid after Boot returns, should anything hold
        // on to the pointers.
        static char* argv[] = {name, nullptr};
        StartGame(1, argv);
        // GLUT callbacks belong to the current window, so this can only follow StartGame.
        InstallDriverCallbacks();
        m_BootWindow = true;
        // Registered after GLUT's own exit handler, so it runs first: GLUT would otherwise run the close step on
        // objects that static destruction has already taken down.
        std::atexit([] { FrameDriver::Instance().AbandonAtExit(); });
        const GLUTWindow& window = GLUTWindow::Instance();
        ReshapeCallback(window.m_WinWidth, window.m_WinHeight);
        // The pointer starts at the centre, (240, 150) in a 480 by 300 window, until a move or a
        // warp changes it.
        m_Pointer = glm::ivec2(window.m_WinWidth / 2, window.m_WinHeight / 2);
    }
    EchoNewLog();
    // The splash screens load the textures, models, sounds and the manifest; a held button skips their waits.
    ButtonDown(kLeftButton);
    // At the default step, 3000 frames are 50 seconds of game time. The button is released and a
    // frame run even on failure, so the press does not stay held.
    const bool menu = RunUntil([] { return GameStateMgr::Instance().m_CurrentState == GS_MAINMENU; }, 3000);
    ButtonUp(kLeftButton);
    Frame();
    if (!menu)
    {
        m_Error = "the game did not reach the main menu";
        return false;
    }
    m_BootResult = true;
    return true;
}

void FrameDriver::Shutdown()
{
    if (!m_Booted || m_ShutDown)
        return;
    m_ShutDown = true;
    // False when Boot stopped before the window existed; the log and directory below are still
    // cleaned up, as far as they were made.
    if (m_BootWindow)
    {
        GameOutputToLog output(m_LogFd);
        // GLUT runs the game's close step as the window goes, which frees what the game holds on the GPU.
        glutDestroyWindow(GLUTWindow::Instance().m_WindowID);
        // GLUT only queues the window for destruction; this pass carries it out, while output
        // still goes to the log.
        glutMainLoopEvent();
    }
    // The last echo has to come before the directory, and the log in it, is removed.
    EchoNewLog();
    std::fflush(stdout);
    if (m_LogFd >= 0)
        close(m_LogFd);
    m_LogFd = -1;
    const char* keep = std::getenv("TOVALINE_DRIVER_KEEP");
    std::error_code ec;
    if (!m_WorkDir.empty() && !(keep && *keep && *keep != '0'))
        fs::remove_all(m_WorkDir, ec);
}

void FrameDriver::AbandonAtExit()
{
    if (!m_Booted || m_ShutDown)
        return;
    // GLUT's exit handler runs after this one and would call the close step, so the callback is
    // taken away. Clearing m_BootWindow then makes Shutdown skip the window and do only the file
    // work.
    if (m_BootWindow)
        glutCloseFunc(nullptr);
    m_BootWindow = false;
    Shutdown();
}

void FrameDriver::Frame(int count)
{
    for (int i = 0; i < count; ++i)
    {
        {
            GameOutputToLog output(m_LogFd);
            glutMainLoopEvent();
            // Rounded to whole nanoseconds: 1/60 s adds 16,666,667, so 60 frames make
            // 1,000,000,020. It is added before DisplayCallback, so the frame sees its own new
            // time.
            g_Clock += static_cast<int64_t>(m_Options.frameTime * 1e9 + 0.5);
            DisplayCallback();
            ++m_Frames;
            // The warp's motion event comes in before anything the player does next.
            if (m_WarpPending)
            {
                // Cleared before the motion is delivered, so a warp made by the motion callback
                // itself stays pending for the next frame instead of being lost.
                m_WarpPending = false;
                Motion(m_Warp.x, m_Warp.y);
            }
        }
        // Must stay outside the redirected block: the echo writes to standard output, which inside
        // it is the log itself. The observer's own prints stay out of the log for the same reason.
        EchoNewLog();
        if (m_Observer)
            m_Observer();
    }
}

void FrameDriver::Quietly(const std::function<void()>& work)
{
    {
        GameOutputToLog output(m_LogFd);
        work();
    }
    EchoNewLog();
}

// The condition is tested once more after the last frame, so up to maxFrames + 1 times; with
// maxFrames 0 it is tested once and no frame runs.
bool FrameDriver::RunUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        if (done())
            return true;
        Frame();
    }
    return done();
}

// The pointer moves at once but its motion event waits for the end of a frame. Several warps in
// one frame leave only the last to be delivered.
void FrameDriver::OnWarp(int x, int y)
{
    m_Pointer = glm::ivec2(x, y);
    m_Warp = m_Pointer;
    m_WarpPending = true;
}

// Does not redirect output itself, so callers hold a GameOutputToLog around it. Any held button
// turns the move into a drag.
void FrameDriver::Motion(int x, int y)
{
    m_Pointer = glm::ivec2(x, y);
    if (m_Buttons[0] || m_Buttons[1] || m_Buttons[2])
        MotionCallback(x, y);
    else
        PassiveMotionCallback(x, y);
}

void FrameDriver::KeyDown(unsigned char key)
{
    GameOutputToLog output(m_LogFd);
    KeyboardCallback(key, m_Pointer.x, m_Pointer.y);
}

void FrameDriver::KeyUp(unsigned char key)
{
    GameOutputToLog output(m_LogFd);
    KeyboardUpCallback(key, m_Pointer.x, m_Pointer.y);
}

void FrameDriver::Tap(unsigned char key)
{
    KeyDown(key);
    Frame();
    KeyUp(key);
}

void FrameDriver::MoveMouse(int x, int y)
{
    GameOutputToLog output(m_LogFd);
    Motion(x, y);
}

// Counts from the last known pointer, warps included, and does not clamp to the window: after a
// warp to (240, 150), a move by (10, 0) goes to (250, 150).
void FrameDriver::MoveMouseBy(int dx, int dy)
{
    MoveMouse(m_Pointer.x + dx, m_Pointer.y + dy);
}

void FrameDriver::ButtonDown(int button)
{
    // The number indexes m_Buttons, which has three entries; anything else is ignored.
    if (button < 0 || button > 2)
        return;
    GameOutputToLog output(m_LogFd);
    m_Buttons[button] = true;
    MouseCallback(button, GLUT_DOWN, m_Pointer.x, m_Pointer.y);
}

void FrameDriver::ButtonUp(int button)
{
    if (button < 0 || button > 2)
        return;
    GameOutputToLog output(m_LogFd);
    m_Buttons[button] = false;
    MouseCallback(button, GLUT_UP, m_Pointer.x, m_Pointer.y);
}

void FrameDriver::Wheel(int direction)
{
    GameOutputToLog output(m_LogFd);
    MouseWheelCallback(0, direction, m_Pointer.x, m_Pointer.y);
}

void FrameDriver::ClickAt(int x, int y)
{
    MoveMouse(x, y);
    Frame();
    ButtonDown(kLeftButton);
    Frame();
    ButtonUp(kLeftButton);
    Frame();
}

// When the state is already current, nothing is requested and no frame runs.
bool FrameDriver::GoToState(int state, int maxFrames)
{
    GameStateMgr& states = GameStateMgr::Instance();
    if (states.m_CurrentState != state)
        states.RequestState(state);
    return RunUntil([&] { return states.m_CurrentState == state; }, maxFrames);
}

bool FrameDriver::StartLevel(const std::string& titleOrCode, int maxFrames)
{
    const int index = FindLevelIndex(titleOrCode);
    if (index < 0)
    {
        m_Error = "there is no level \"" + titleOrCode + "\"";
        return false;
    }
    if (!GoToState(GS_MAINMENU))
    {
        m_Error = "the game did not go back to the main menu";
        return false;
    }
    Quietly([index] { RequestLevelStart(index); });
    GameStateMgr& states = GameStateMgr::Instance();
    const LevelState& level = LevelState::Instance();
    for (int i = 0; i < maxFrames; ++i)
    {
        // Current and next state must agree, which means no change is pending, and the level must
        // be built.
        if (states.m_CurrentState == GS_LEVEL && states.m_NextState == GS_LEVEL && level.m_LevelBuilt)
            return true;
        // On the first pass no frame has run since the request, so still being in the menu proves
        // nothing yet. After that, a menu with no change pending ends the wait.
        if (states.m_CurrentState == GS_MAINMENU && states.m_NextState == GS_MAINMENU && i > 0)
            break; // the level was refused
        // Tap also runs exactly one frame, so each pass costs one frame either way.
        if (states.m_CurrentState == GS_INTRO)
            Tap(' ');
        else
            Frame();
    }
    m_Error = "the level \"" + titleOrCode + "\" did not start";
    return false;
}

bool FrameDriver::PressStart()
{
    const LevelState& level = LevelState::Instance();
    const glm::ivec2 at = ScreenPoint(level.m_StartButton.m_position.x, level.m_StartButton.m_position.y);
    ClickAt(at.x, at.y);
    // Read after ClickAt's three frames, so it tells what the click led to: the card is passed and
    // the game is not paused.
    return level.m_TitleCardPassed && !Application::Instance().m_IsPaused;
}

int FrameDriver::State() const
{
    return GameStateMgr::Instance().m_CurrentState;
}

// Without a physics component the answer is the origin, which looks the same as a player standing
// there.
glm::vec3 FrameDriver::PlayerPosition() const
{
    const Player& player = Player::Instance();
    return player.m_PHYComponent ? player.m_PHYComponent->m_Position : glm::vec3(0.0f);
}

// Adds half a window and flips y, then drops the fraction: (0.25, 0.25) in a 480 by 300 window is
// 0.75 * 480 = 360 across and 0.25 * 300 = 75 down.
glm::ivec2 FrameDriver::ScreenPoint(float fractionX, float fractionY) const
{
    const GLUTWindow& window = GLUTWindow::Instance();
    return glm::ivec2(static_cast<int>((0.5f + fractionX) * window.m_WinWidth),
                      static_cast<int>((0.5f - fractionY) * window.m_WinHeight));
}

std::string FrameDriver::Log() const
{
    return ReadFile(m_LogPath);
}

// A log that cannot be measured counts as 0, so a mark taken then covers everything logged later.
size_t FrameDriver::LogSize() const
{
    std::error_code ec;
    const auto size = fs::file_size(m_LogPath, ec);
    return ec ? 0 : static_cast<size_t>(size);
}

// Marks are byte offsets: with 100 bytes logged, a mark of 80 gives the last 20, and one of 100 or
// more gives an empty string.
std::string FrameDriver::LogSince(size_t mark) const
{
    const std::string log = Log();
    return mark < log.size() ? log.substr(mark) : std::string();
}

void FrameDriver::EchoNewLog()
{
    if (!m_Options.echoLog)
        return;
    const std::string fresh = LogSince(m_Echoed);
    // Advances by exactly what was read, so the next call starts where this one stopped and no
    // text is echoed twice.
    m_Echoed += fresh.size();
    std::fwrite(fresh.data(), 1, fresh.size(), stdout);
    std::fflush(stdout);
}
} // namespace driver
