// The recorded playthrough: a plain-text list of inputs and checks, one per line, that the frame driver plays from a
// level's start to its exit. The format is described in tests/README.md; this is its reader.
#pragma once

#include <string>
#include <vector>

namespace driver
{
struct ScriptCommand
{
    enum Kind
    {
        Level,   // text: the title or code to start
        Start,   // click START
        Frames,  // count
        Press,   // key (or button)
        Release, // key (or button)
        Tap,     // key: down for one frame
        Hold,    // key, count: down for count frames
        Mouse,   // x, y: by so many pixels
        MouseTo, // x, y: to a window pixel
        Click,   // button
        Wheel,   // count: + away, - towards
        Wait,    // condition, count: frames until it holds
        Expect,  // condition: holds now
        // Steering: they only turn the mouse and hold keys, frame by frame, until they are done or count frames.
        WalkTo,     // x, z, radius, count: turn towards the point and walk until within radius of it
        Face,       // x, z, count: turn until the camera looks towards the point
        Aim,        // text, count: turn and tilt until the crosshair is on the named interactable
        Screenshot, // text, width, height: the frame shown, written as <text>.png into the runner's picture folder
    };
    // What a check looks at.
    enum Condition
    {
        None,
        State,     // value: the game state
        TitleCard, // the level waits at its title card
        Running,   // the level runs (card left, not paused)
        Paused,
        Ended,     // the level has reached its exit (its end-of-level fade, or the credits)
        Near,      // x, y, z, radius: the player within radius of the point
        Inside,    // text: the player's position inside the named object's box
        ObjectNear, // text, x, y, z, radius: the named object's centre within radius of the point
        LogHas,    // text: logged since the level started
        Dying,     // the player is dying
        InLevel,   // text: the level of that code (or title) has been built and is current
        Holds,     // value: the ability bits the player holds (0: none)
        Grounded,  // the player stands (is not in a jump or a fall)
        CameraFree, // no camera clip has the camera
        CleanLog,   // nothing logged since the level line reports a problem with the content (driver/LogProblems.h)
    };

    Kind kind = Frames;
    int line = 0;          // in the script, from 1
    std::string source;    // the line as written, for reports
    unsigned char key = 0; // Press, Release, Tap, Hold
    int button = -1;       // Press, Release, Click with a mouse button: 0 left, 1 middle, 2 right
    int count = 0;
    int value = 0; // what State and Holds look for; a wait's frames stay in count
    float x = 0.0f, y = 0.0f, z = 0.0f, radius = 0.5f;
    int width = 0, height = 0; // Screenshot: the size to shrink the picture to; 0 keeps the window's
    Condition condition = None;
    std::string text;
};

// Reads a script; false when any line is wrong, with one "line N: message" per wrong line in `errors` (the other
// lines are still read).
bool ParseInputScript(const std::string& text, std::vector<ScriptCommand>& commands, std::vector<std::string>& errors);

// The frames a Wait, WalkTo, Face or Aim allows when the script gives none.
constexpr int kDefaultWaitFrames = 600;
// How close WalkTo comes when the script gives no radius.
constexpr float kDefaultWalkRadius = 0.3f;
} // namespace driver
