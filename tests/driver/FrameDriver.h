// Plays the real game frame by frame for tests: the game's own window and context (under Xvfb in CI), a clock that
// advances by a fixed step each frame, input delivered through the GLUT callbacks the game installs, the window
// always counted as in front, and read-back of the state, the player and the log. The same calls give the same run.
//
// One game per process: Boot builds it in a fresh working directory (a copy of Resources with the test level staged
// into it, and a HOME of its own, so saves never touch the user's) and plays the splash screens up to the main menu.
// Everything after that is frames and input; see tests/README.md for the whole picture.
#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace driver
{
struct Options
{
    double frameTime = 1.0 / 60.0; // seconds each frame adds to the game's clock
    unsigned seed = 1;             // rand() seed, so footsteps and particles repeat
    // Copy the game's log to standard output as it comes (TOVALINE_DRIVER_ECHO=1 does the same).
    bool echoLog = false;
    // Further level manifests whose entries the staged manifest takes (see fixture::StageTestLevel).
    std::vector<std::filesystem::path> extraManifests;
    // The window's size in pixels, written into the working copy's WinConfig.xml; 0 keeps the configured size. The
    // screens are laid out in fractions of the window, so a small window plays the same game, only drawn faster.
    int windowWidth = 0;
    int windowHeight = 0;
};

// A manifest that maps the first level's title to the test level's files, so the way in through the intro can be
// played with the test level in the first level's place.
std::filesystem::path FirstLevelAsTestLevelManifest();

// The mouse buttons as GLUT numbers them.
constexpr int kLeftButton = 0;
constexpr int kMiddleButton = 1;
constexpr int kRightButton = 2;

class FrameDriver
{
public:
    static FrameDriver& Instance();

    // Builds the game and runs it to the main menu. False, with Error() saying why, when it cannot; a second call
    // does nothing and answers as the first did.
    bool Boot(const Options& options = {});

    // Takes the window down while everything the close step frees is still alive, and removes the working
    // directory (TOVALINE_DRIVER_KEEP=1 keeps it). Call it before main returns: by the time the exit handlers run,
    // objects the close step needs are gone, so at exit the driver only removes its directory and lets the
    // process end without the close step. Later calls do nothing.
    void Shutdown();

    // Runs whole frames of the game's frame loop.
    void Frame(int count = 1);
    // The time each frame adds to the game's clock from the next frame on (Options::frameTime at Boot): a slow
    // machine's frames, played as exactly as the usual ones.
    void SetFrameTime(double seconds) { m_Options.frameTime = seconds; }
    double FrameTime() const { return m_Options.frameTime; }
    // Runs frames until `done` holds (tested before each frame), at most maxFrames; true when it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    // Input, delivered at once, as GLUT delivers the events that come between two frames.
    void KeyDown(unsigned char key);
    void KeyUp(unsigned char key);
    // Down for one frame, then up (the release is delivered after the frame).
    void Tap(unsigned char key);
    void MoveMouse(int x, int y); // window pixels from the top left; a drag while a button is down
    void MoveMouseBy(int dx, int dy);
    void ButtonDown(int button);
    void ButtonUp(int button);
    void Wheel(int direction); // +1 away from the player, -1 towards
    // Moves there, then one frame each with the left button up, down and up again: a click a button sees.
    void ClickAt(int x, int y);

    // Asks for a game state and runs until it is current; false when it is not within maxFrames.
    bool GoToState(int state, int maxFrames = 300);
    // From wherever the game is: to the main menu, then into the level as its button in the level select does
    // (through the intro for the first level, which a key skips, and the loading screen), until its title card
    // shows or, without one, it runs. False when that does not happen or the level has no entry.
    bool StartLevel(const std::string& titleOrCode, int maxFrames = 600);
    // Clicks the title card's START button where the player sees it; true when the level then runs.
    bool PressStart();

    int State() const;
    glm::vec3 PlayerPosition() const;
    // Window pixels of a point given in the game's window fractions (x right, y up, the centre at 0).
    glm::ivec2 ScreenPoint(float fractionX, float fractionY) const;
    glm::ivec2 Pointer() const { return m_Pointer; }
    long FrameCount() const { return m_Frames; }
    // The whole log since Boot, and what was logged since a mark taken with LogSize().
    std::string Log() const;
    size_t LogSize() const;
    std::string LogSince(size_t mark) const;
    bool LogHas(const std::string& text) const { return Log().find(text) != std::string::npos; }
    const std::filesystem::path& WorkDir() const { return m_WorkDir; }
    const std::string& Error() const { return m_Error; }

    // Writes the frame last shown as an RGBA PNG. With a size, the frame is first cut to that size's shape about its
    // centre and then scaled to it. False, with Error() saying why, when the picture cannot be written.
    bool SaveShownFrame(const std::filesystem::path& png, int width = 0, int height = 0);

    // Runs game code outside a frame with what it prints going to the game's log.
    void Quietly(const std::function<void()>& work);

    // Called after every frame (a trace of the run, for one); none by default.
    void SetFrameObserver(std::function<void()> observer) { m_Observer = std::move(observer); }

    // Where the game warped the pointer; the driver delivers the motion after the frame, as X would.
    void OnWarp(int x, int y);

private:
    void AbandonAtExit();
    FrameDriver() = default;
    bool PrepareWorkDir();
    bool ResizeConfiguredWindow();
    void Motion(int x, int y);
    void EchoNewLog();

    Options m_Options;
    bool m_Booted = false;
    bool m_BootResult = false;
    bool m_ShutDown = false;
    bool m_BootWindow = false;
    std::string m_Error;
    std::filesystem::path m_WorkDir;
    std::filesystem::path m_LogPath;
    int m_LogFd = -1;
    size_t m_Echoed = 0;
    long m_Frames = 0;
    glm::ivec2 m_Pointer{0, 0};
    bool m_Buttons[3] = {false, false, false};
    bool m_WarpPending = false;
    glm::ivec2 m_Warp{0, 0};
    std::function<void()> m_Observer;
};
} // namespace driver
