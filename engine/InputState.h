// The program-wide record of the keyboard and the mouse, and the GLUT input callbacks that fill it.
//
// Keys are flagged by their GLUT character code (letters in lower case), buttons by their own flags, each with its
// copy from the end of the previous frame. Every reader uses the same three rules: pressed (down now, not before),
// released (before, not now) and held (both). Events go to the tweak-bar panels first; what a panel takes never
// reaches the game.
#pragma once

#include "engine/Notification.h"

namespace ZENDAR
{
// What the input callbacks ask of the outside world at event time: GLUT's modifier state, whether a panel takes the
// event, and the caps-lock light. The game keeps the defaults; tests put their own in.
struct InputHooks
{
    int (*getModifiers)();
    int (*panelKeyboard)(unsigned char key, int x, int y);
    int (*panelMouseButton)(int button, int state, int x, int y);
    int (*panelMouseMotion)(int x, int y);
    bool (*capsLockOn)();
    // Arrows, Home and End for a panel's text field; special keys set no flag in the game either way.
    int (*panelSpecial)(int key, int x, int y) = nullptr;
    // The wheel: over a panel it scrolls the panel.
    int (*panelMouseWheel)(int wheel, int direction, int x, int y) = nullptr;
};
InputHooks DefaultInputHooks();

class InputState
{
public:
    static InputState& Instance();

    InputState();

    // Empties the listener list, clears every key and reads the caps-lock light. Run once before the window opens.
    void Init();
    // Clears the keys and gives the listener list's storage back.
    void Free();
    // Clears every key flag and the four button flags (every state switch; the pause and level-select screens).
    void Reset();
    // Reads GLUT's modifiers (plus extraModifiers, the modifier whose own key is being pressed). Exactly one
    // recognised modifier sets its flag; none or a combination clears all three.
    void UpdateModifiers(int extraModifiers = 0);
    // Records a mouse-button event and tells the input listeners.
    void OnMouseButton(int button, int state, int x, int y);
    // Appends a listener unless it is in the list already.
    void AddListener(IListener* listener);
    // Takes a listener out of the list (before it dies).
    void RemoveListener(IListener* listener);

    // The frame loop's last step: this frame's keys and buttons become the previous frame's.
    void EndFrame();

    // A screen that acts on this frame's change of the key takes it: readers later in the frame see no change
    // (one Esc closes a panel and does not also resume the game).
    void TakeKey(unsigned char key) { m_PrevKeys[key] = m_Keys[key]; }

    bool IsKeyPressed(unsigned char key) const { return m_Keys[key] && !m_PrevKeys[key]; }
    bool IsKeyReleased(unsigned char key) const { return !m_Keys[key] && m_PrevKeys[key]; }
    bool IsKeyHeld(unsigned char key) const { return m_Keys[key] && m_PrevKeys[key]; }
    bool IsLeftPressed() const { return m_LeftButton && !m_PrevLeftButton; }
    bool IsLeftReleased() const { return !m_LeftButton && m_PrevLeftButton; }
    bool IsLeftHeld() const { return m_LeftButton && m_PrevLeftButton; }
    bool IsRightPressed() const { return m_RightButton && !m_PrevRightButton; }
    bool IsRightReleased() const { return !m_RightButton && m_PrevRightButton; }
    bool IsRightHeld() const { return m_RightButton && m_PrevRightButton; }

    // A key as the GLUT callbacks deliver it, after the panels let it through.
    void OnKeyDown(unsigned char key);
    void OnKeyUp(unsigned char key);

    bool m_Keys[256] = {};
    bool m_PrevKeys[256] = {};
    bool m_LeftButton = false;
    bool m_PrevLeftButton = false;
    bool m_RightButton = false;
    bool m_PrevRightButton = false;
    bool m_CapsLock = false;
    bool m_Shift = false; // the one modifier GLUT reported with the last event
    bool m_Ctrl = false;
    bool m_Alt = false;
    float m_MouseX = 0.0f; // window pixels, origin top left, y down
    float m_MouseY = 0.0f;
    ListenerList m_Listeners;

    // Frames ended so far, and the frame in which the global keys last acted: they act once per frame.
    unsigned long m_FrameCount = 0;
    unsigned long m_GlobalKeysFrame = ~0ul;
    unsigned long m_ReleasedKeysFrame = ~0ul;
    // Buttons (left, middle, right) whose press a panel took: their release belongs to the panel too.
    bool m_PanelHasButton[3] = {};

    InputHooks m_Hooks;
};

// The GLUT input callbacks.
void KeyboardCallback(unsigned char key, int x, int y);
void KeyboardUpCallback(unsigned char key, int x, int y);
void SpecialCallback(int key, int x, int y);
void MouseCallback(int button, int state, int x, int y);
void MotionCallback(int x, int y);
void PassiveMotionCallback(int x, int y);
void MouseWheelCallback(int wheel, int direction, int x, int y);

// The current input mode's key handling. Called by the frame loop once per level frame and by key presses
// elsewhere; acts once per frame.
void HandleGlobalKeys();

// The keys that act on their release and work everywhere: Esc (pause and resume in a level, the quit question in
// editor mode) and 'l' (open every level). Called by the frame loop once in every frame of every state, so every
// release acts, once.
void HandleReleasedGlobalKeys();

// True when a screen should be skipped: space, Esc or Enter pressed this frame, or a mouse button down.
bool IsSkipInput();
} // namespace ZENDAR
