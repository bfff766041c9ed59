// Keys and buttons as X11 delivers them: lower-case letters, control-code twins, repeats, edges and panels.
#include "support/InputTestSupport.h"

#include <algorithm>
#include <functional>

using namespace ZENDAR;
using namespace inputtest;

namespace
{
// GLUT modifier values are single bits, so they can be joined, as in kCtrl | kShift.
const int kShift = GLUT_ACTIVE_SHIFT;
const int kCtrl = GLUT_ACTIVE_CTRL;

class InputStateTest : public InputTest
{
protected:
    // Scans the flags from 0 up, so the result is in rising order and each expected list has to be
    // written that way: {19, 'w'}, or {27, ' '} because a space is 32.
    static std::vector<int> KeysDown()
    {
        std::vector<int> down;
        for (int k = 0; k < 256; ++k)
            if (Input().m_Keys[k])
                down.push_back(k);
        return down;
    }
};

TEST_F(InputStateTest, KeySequencesAsX11DeliversThem)
{
    struct Case
    {
        const char* name;
        std::function<void()> events;
        std::vector<int> down; // the keys flagged afterwards
    };
    // A control code is the letter's place in the alphabet: T gives 20 and S gives 19. The release
    // can name the letter instead, so letting go of 't' has to clear the flag at 20 as well, with
    // or without Ctrl still held.
    const Case cases[] = {
        // Shift comes as its own special key with the modifiers from before it, so the letter's own modifiers say
        // Shift but the flags left by the event before do not.
        {"Shift+A", [] { Special(GLUT_KEY_SHIFT_L, 0); KeyDown('A', kShift); }, {'a'}},
        {"Shift+A let go", [] { Special(GLUT_KEY_SHIFT_L, 0); KeyDown('A', kShift); KeyUp('A', kShift); }, {}},
        {"Shift+A, Shift let go first", [] { Special(GLUT_KEY_SHIFT_L, 0); KeyDown('A', kShift); KeyUp('a', 0); },
         {}},
        // Caps Lock sends no event at all: the letter simply arrives in upper case.
        {"Caps Lock on, then A", [] { KeyDown('A', 0); }, {'a'}},
        {"Caps Lock on, A let go", [] { KeyDown('A', 0); KeyUp('A', 0); }, {}},
        {"Caps Lock turned off while A is down", [] { KeyDown('A', 0); KeyUp('a', 0); }, {}},
        // Ctrl+letter presses arrive as control codes; their releases arrive as the letters.
        {"Ctrl+T is flagged as 20", [] { Special(GLUT_KEY_CTRL_L, 0); KeyDown(20, kCtrl); }, {20}},
        {"Ctrl+T, then 't' released", [] { KeyDown(20, kCtrl); KeyUp('t', kCtrl); }, {}},
        {"Ctrl+T, Ctrl let go, then 't' released", [] { KeyDown(20, kCtrl); KeyUp('t', 0); }, {}},
        {"Ctrl+T released as 20", [] { KeyDown(20, kCtrl); KeyUp(20, kCtrl); }, {}},
        {"Ctrl+S held beside 'w'", [] { KeyDown('w'); KeyDown(19, kCtrl); }, {19, 'w'}},
        {"Ctrl+Shift+S let go as 'S'", [] { KeyDown(19, kCtrl | kShift); KeyUp('S', kCtrl | kShift); }, {}},
        // Held keys repeat as release/press pairs.
        {"auto-repeat pairs", [] { KeyDown('w'); KeyUp('w'); KeyDown('w'); KeyUp('w'); KeyDown('w'); }, {'w'}},
        {"auto-repeat pairs of an upper-case letter", [] { KeyDown('A', kShift); KeyUp('A', kShift); KeyDown('A', kShift); },
         {'a'}},
        {"Esc, Enter and space", [] { KeyDown(27); KeyDown('\r'); KeyDown(' '); KeyUp('\r'); }, {27, ' '}},
    };
    for (const Case& c : cases)
    {
        // Several cases end with a key still down, "Shift+A" with 'a' for one. Without the reset
        // that key would turn up in the next case's list.
        Input().Reset();
        c.events();
        // Comparing the whole list also catches a flag too many, such as 'A' set beside 'a'.
        EXPECT_EQ(KeysDown(), c.down) << c.name;
        EXPECT_FALSE(Input().m_CapsLock) << c.name << ": no key flips the caps-lock belief";
    }
}

TEST_F(InputStateTest, ModifierFlagsFollowTheLastEvent)
{
    struct Case
    {
        const char* name;
        std::function<void()> events;
        bool shift, ctrl, alt;
    };
    const Case cases[] = {
        {"Shift pressed alone counts at once", [] { Special(GLUT_KEY_SHIFT_R, 0); }, true, false, false},
        {"Ctrl pressed alone", [] { Special(GLUT_KEY_CTRL_L, 0); }, false, true, false},
        {"Alt pressed alone", [] { Special(GLUT_KEY_ALT_L, 0); }, false, false, true},
        {"Shift and Ctrl together, then a letter", [] {
             // Each modifier key arrives with the modifiers held before it: 0 for Shift, then
             // kShift for Ctrl. The letter's own modifiers name both, yet all three flags are
             // expected to be false after it.
             Special(GLUT_KEY_SHIFT_L, 0);
             Special(GLUT_KEY_CTRL_L, kShift);
             KeyDown(1, kShift | kCtrl);
         },
         false, false, false},
        {"a letter after Shift was let go", [] { Special(GLUT_KEY_SHIFT_L, 0); KeyDown('a', 0); }, false, false, false},
        {"an arrow key with Shift held", [] { Special(GLUT_KEY_LEFT, kShift); }, true, false, false},
    };
    for (const Case& c : cases)
    {
        // F1 without modifiers brings all three flags back to false, so a Shift left by the case
        // before cannot pass for a result of this one.
        Special(GLUT_KEY_F1, 0);
        c.events();
        EXPECT_EQ(Input().m_Shift, c.shift) << c.name;
        EXPECT_EQ(Input().m_Ctrl, c.ctrl) << c.name;
        EXPECT_EQ(Input().m_Alt, c.alt) << c.name;
    }
}

TEST_F(InputStateTest, EdgesOverFrames)
{
    // The four states come from the key's flag in the last frame and in this one: Up is neither,
    // Pressed is this one alone, Held is both, Released is the last one alone.
    enum Edge
    {
        Up,
        Pressed,
        Held,
        Released
    };
    struct Frame
    {
        std::function<void()> events;
        // What 'w' must read as after this frame's events and before EndFrame.
        Edge w;
    };
    struct Case
    {
        const char* name;
        std::vector<Frame> frames;
    };
    const auto none = [] {};
    const auto down = [] { KeyDown('w'); };
    const auto up = [] { KeyUp('w'); };
    // What counts is the flag when the frame is looked at, not the events in between. Up and down
    // again inside a frame leaves it set, so the key reads Held; down and up again leaves it
    // clear, so it reads Up. Reset has to forget the last frame too, or the held key would read
    // Released instead of Up.
    const Case cases[] = {
        {"press, hold, release", {{down, Pressed}, {none, Held}, {none, Held}, {up, Released}, {none, Up}}},
        {"a repeat pair inside a frame keeps it held", {{down, Pressed}, {[] { KeyUp('w'); KeyDown('w'); }, Held},
                                                         {up, Released}}},
        {"a repeat press while held", {{down, Pressed}, {down, Held}, {up, Released}}},
        {"pressed and let go between two frames leaves no trace", {{[] { KeyDown('w'); KeyUp('w'); }, Up}, {none, Up}}},
        {"a state switch forgets a held key until it repeats",
         {{down, Pressed}, {[] { Input().Reset(); }, Up}, {none, Up}, {down, Pressed}, {none, Held}}},
        {"upper and lower case are one key", {{[] { KeyDown('W', kShift); }, Pressed}, {[] { KeyUp('w'); }, Released}}},
    };
    for (const Case& c : cases)
    {
        // Together these leave 'w' up both now and in the frame before, so the first press of a
        // case reads as Pressed and not as Held.
        Input().Reset();
        EndFrame();
        int n = 0;
        for (const Frame& f : c.frames)
        {
            f.events();
            const InputState& in = Input();
            // The first query that says yes decides, and Up is what remains when all three say no.
            const Edge seen = in.IsKeyPressed('w')    ? Pressed
                              : in.IsKeyHeld('w')     ? Held
                              : in.IsKeyReleased('w') ? Released
                                                      : Up;
            EXPECT_EQ(seen, f.w) << c.name << ", frame " << n;
            // Has to come after the check: it makes this frame's keys the last frame's, and a
            // fresh press would already read as Held.
            EndFrame();
            ++n;
        }
    }
}

TEST_F(InputStateTest, ButtonsAndPanels)
{
    struct Case
    {
        const char* name;
        std::function<void()> events;
        bool left;                        // the left-button flag afterwards
        // In the order heard. An empty string is a notice without a name, which is not the same as
        // no notice.
        std::vector<std::string> notices; // what the input listeners heard
        int modeButtons;                  // button events the input mode got
        float mouseX;                     // the stored position afterwards
    };
    const Case cases[] = {
        {"a click in the game", [] { Button(GLUT_LEFT_BUTTON, GLUT_DOWN, 5); Button(GLUT_LEFT_BUTTON, GLUT_UP, 7); },
         false, {"GLUT_LEFT_BUTTON", "GLUT_LEFT_BUTTON_ON_RELEASE"}, 2, 7.0f},
        {"held down", [] { Button(GLUT_LEFT_BUTTON, GLUT_DOWN, 5); }, true, {"GLUT_LEFT_BUTTON"}, 1, 5.0f},
        {"right click: the release has no name",
         [] { Button(GLUT_RIGHT_BUTTON, GLUT_DOWN, 5); Button(GLUT_RIGHT_BUTTON, GLUT_UP, 5); }, false,
         {"GLUT_RIGHT_BUTTON", ""}, 2, 5.0f},
        {"middle click: heard, with no name",
         [] { Button(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 5); Button(GLUT_MIDDLE_BUTTON, GLUT_UP, 5); }, false, {"", ""}, 2,
         5.0f},
        {"a click on a panel changes nothing and tells no one",
         [] {
             TheWorld().panelTakesButtons = true;
             Button(GLUT_LEFT_BUTTON, GLUT_DOWN, 5);
             Button(GLUT_LEFT_BUTTON, GLUT_UP, 7);
         },
         false, {}, 0, 0.0f},
        {"pressed in the game, let go over a panel: not left down",
         [] {
             // The press belongs to the game and the release to the panel. The flag must still be
             // cleared, but the release gives no second notice, no second mode event and no new
             // position, so x stays at 5.
             Button(GLUT_LEFT_BUTTON, GLUT_DOWN, 5);
             TheWorld().panelTakesButtons = true;
             Button(GLUT_LEFT_BUTTON, GLUT_UP, 7);
         },
         false, {"GLUT_LEFT_BUTTON"}, 1, 5.0f},
        {"pressed on a panel, let go in the game: the release is the panel's",
         [] {
             // The panel took the press, so the release goes with it even though no panel claims
             // it any more: nothing is heard, and x stays at 0 instead of moving to 7.
             TheWorld().panelTakesButtons = true;
             Button(GLUT_LEFT_BUTTON, GLUT_DOWN, 5);
             TheWorld().panelTakesButtons = false;
             Button(GLUT_LEFT_BUTTON, GLUT_UP, 7);
         },
         false, {}, 0, 0.0f},
        {"a drag over a panel still moves the stored position",
         [] {
             // The panel keeps the motion from the mode, but x still becomes 33.
             TheWorld().panelTakesMotion = true;
             MotionCallback(33, 44);
         },
         false, {}, 0, 33.0f},
    };
    for (const Case& c : cases)
    {
        // The fixture is rebuilt by hand for each case, because the panel switches and the mode's
        // counters have to start afresh and gtest does this just once per test.
        TearDown();
        SetUp();
        RecordingListener listener;
        Input().AddListener(&listener);
        // Adding the same listener twice must not double its notices: one press is expected as one
        // name.
        Input().AddListener(&listener);
        c.events();
        EXPECT_EQ(Input().m_LeftButton, c.left) << c.name;
        EXPECT_EQ(listener.names, c.notices) << c.name;
        for (void* source : listener.sources)
            EXPECT_EQ(source, &Input().m_Listeners) << c.name << ": the source is the input listener list";
        EXPECT_EQ(m_Mode.buttons, c.modeButtons) << c.name;
        EXPECT_EQ(Input().m_MouseX, c.mouseX) << c.name;
        // The listener is a local of this round, so it has to leave the list before it is
        // destroyed.
        Input().RemoveListener(&listener);
    }
    // Motion and the wheel reach the mode unless a panel takes them; a panel under the pointer takes the wheel
    // whether or not it takes motion.
    TearDown();
    SetUp();
    PassiveMotionCallback(1, 2);
    MotionCallback(3, 4);
    // From here on the two moves no longer reach the mode, which leaves both counters at 1, while
    // the stored position goes on to y = 8.
    TheWorld().panelTakesMotion = true;
    PassiveMotionCallback(5, 6);
    MotionCallback(7, 8);
    // Still counted, as the panel takes motion but not yet the wheel. The wheel event after it is
    // withheld, so the count stays at 1.
    MouseWheelCallback(0, 1, 9, 9);
    TheWorld().panelTakesWheel = true;
    MouseWheelCallback(0, -1, 9, 9);
    EXPECT_EQ(m_Mode.passiveMoves, 1);
    EXPECT_EQ(m_Mode.drags, 1);
    EXPECT_EQ(m_Mode.wheels, 1);
    EXPECT_EQ(Input().m_MouseY, 8.0f) << "the wheel does not move the stored position";
}

TEST_F(InputStateTest, AKeyTypedIntoAPanelIsNoKeyOfTheGame)
{
    TheWorld().panelTakesKeys = true;
    KeyDown('l');
    EXPECT_FALSE(Input().m_Keys['l']);
    EndFrame();
    // The game did not see the press, so the last frame has no 'l' and this release must not read
    // as one.
    KeyUp('l');
    EXPECT_FALSE(Input().IsKeyReleased('l'));
}

TEST_F(InputStateTest, SkipInput)
{
    struct Case
    {
        const char* name;
        std::function<void()> thisFrame;
        bool skip;
    };
    // Keys count in the frame they are pressed, so a space held from the frame before does not
    // skip. Mouse buttons count for as long as they are down, so a held left button does, and a
    // click that has ended does not.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"space pressed", [] { KeyDown(' '); }, true},
        {"Esc pressed", [] { KeyDown(27); }, true},
        {"Enter pressed", [] { KeyDown('\r'); }, true},
        {"another key pressed", [] { KeyDown('x'); }, false},
        {"space held from the frame before", [] { KeyDown(' '); EndFrame(); }, false},
        {"left button held from the frame before", [] { Button(GLUT_LEFT_BUTTON, GLUT_DOWN); EndFrame(); }, true},
        {"right button down", [] { Button(GLUT_RIGHT_BUTTON, GLUT_DOWN); }, true},
        {"a click that ended", [] { Button(GLUT_LEFT_BUTTON, GLUT_DOWN); Button(GLUT_LEFT_BUTTON, GLUT_UP); }, false},
    };
    for (const Case& c : cases)
    {
        TearDown();
        SetUp();
        // Events left without an EndFrame belong to the current frame; the "held" cases call it
        // themselves to move theirs into the frame before.
        c.thisFrame();
        EXPECT_EQ(IsSkipInput(), c.skip) << c.name;
    }
}
} // namespace
