#include "engine/InputState.h"

#include "engine/EngineHooks.h"
#include "engine/GameStateMgr.h"
#include "engine/InputResponseSet.h"
#include "platform/GLApi.h"
#include "platform/SystemServices.h"
#include "platform/TweakBar.h"

#include <algorithm>

namespace ZENDAR
{
namespace
{
bool IsLetter(unsigned char key)
{
    return key >= 'a' && key <= 'z';
}

// A letter typed with Ctrl held arrives as its control code (Ctrl+T as 20), but on X11 its release arrives as the
// letter. Both codes name one key, so a release clears both, and neither can stay down.
int ControlTwin(unsigned char key)
{
    if (IsLetter(key))
        return key - 'a' + 1;
    if (key >= 1 && key <= 26)
        return 'a' + key - 1;
    return -1;
}

// Letters are flagged in lower case whatever the modifiers: on X11 Shift reaches the game as its own special key
// carrying the modifiers of the event before, so the Shift state at a letter cannot be trusted.
unsigned char KeyIndex(unsigned char key)
{
    return (key >= 'A' && key <= 'Z') ? static_cast<unsigned char>(key - 'A' + 'a') : key;
}

// The modifier a special key is itself, when it is one: GLUT reports it with the modifiers from before the press.
int ModifierOfSpecialKey(int key)
{
    switch (key)
    {
    case GLUT_KEY_SHIFT_L:
    case GLUT_KEY_SHIFT_R:
        return GLUT_ACTIVE_SHIFT;
    case GLUT_KEY_CTRL_L:
    case GLUT_KEY_CTRL_R:
        return GLUT_ACTIVE_CTRL;
    case GLUT_KEY_ALT_L:
    case GLUT_KEY_ALT_R:
        return GLUT_ACTIVE_ALT;
    default:
        return 0;
    }
}

bool* ButtonFlag(InputState& input, int button)
{
    if (button == GLUT_LEFT_BUTTON)
        return &input.m_LeftButton;
    if (button == GLUT_RIGHT_BUTTON)
        return &input.m_RightButton;
    return nullptr;
}
} // namespace

InputHooks DefaultInputHooks()
{
    InputHooks hooks;
    hooks.getModifiers = glutGetModifiers;
    hooks.panelKeyboard = TwEventKeyboardGLUT;
    hooks.panelMouseButton = TwEventMouseButtonGLUT;
    hooks.panelMouseMotion = TwEventMouseMotionGLUT;
    hooks.capsLockOn = PLATFORM::IsCapsLockOn;
    hooks.panelSpecial = TwEventSpecialGLUT;
    hooks.panelMouseWheel = TwEventMouseWheelGLUT;
    return hooks;
}

InputState& InputState::Instance()
{
    static InputState state;
    return state;
}

InputState::InputState() : m_Hooks(DefaultInputHooks()) {}

void InputState::Init()
{
    m_Listeners.clear();
    std::fill(std::begin(m_Keys), std::end(m_Keys), false);
    std::fill(std::begin(m_PrevKeys), std::end(m_PrevKeys), false);
    if (m_Hooks.capsLockOn && m_Hooks.capsLockOn())
        m_CapsLock = true;
}

void InputState::Free()
{
    std::fill(std::begin(m_Keys), std::end(m_Keys), false);
    std::fill(std::begin(m_PrevKeys), std::end(m_PrevKeys), false);
    ListenerList().swap(m_Listeners);
}

void InputState::Reset()
{
    std::fill(std::begin(m_Keys), std::end(m_Keys), false);
    std::fill(std::begin(m_PrevKeys), std::end(m_PrevKeys), false);
    m_LeftButton = m_PrevLeftButton = m_RightButton = m_PrevRightButton = false;
}

void InputState::UpdateModifiers(int extraModifiers)
{
    const int m = (m_Hooks.getModifiers ? m_Hooks.getModifiers() : 0) | extraModifiers;
    m_Shift = m == GLUT_ACTIVE_SHIFT;
    m_Ctrl = m == GLUT_ACTIVE_CTRL;
    m_Alt = m == GLUT_ACTIVE_ALT;
}

void InputState::OnKeyDown(unsigned char key)
{
    m_Keys[KeyIndex(key)] = true;
}

void InputState::OnKeyUp(unsigned char key)
{
    const unsigned char k = KeyIndex(key);
    m_Keys[k] = false;
    const int twin = ControlTwin(k);
    if (twin >= 0)
        m_Keys[twin] = false;
}

void InputState::OnMouseButton(int button, int state, int x, int y)
{
    Notification notification;
    m_MouseX = static_cast<float>(x);
    m_MouseY = static_cast<float>(y);
    UpdateModifiers();
    const bool down = state == GLUT_DOWN;
    if (button == GLUT_LEFT_BUTTON)
    {
        m_LeftButton = down;
        notification.SetName(down ? "GLUT_LEFT_BUTTON" : "GLUT_LEFT_BUTTON_ON_RELEASE");
    }
    else if (button == GLUT_RIGHT_BUTTON)
    {
        m_RightButton = down;
        if (down)
            notification.SetName("GLUT_RIGHT_BUTTON");
    }
    notification.SetSource(&m_Listeners);
    NotifyListeners(m_Listeners, &notification);
}

void InputState::AddListener(IListener* listener)
{
    if (listener && std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end())
        m_Listeners.push_back(listener);
}

void InputState::RemoveListener(IListener* listener)
{
    m_Listeners.erase(std::remove(m_Listeners.begin(), m_Listeners.end(), listener), m_Listeners.end());
}

void InputState::EndFrame()
{
    m_PrevRightButton = m_RightButton;
    std::copy(std::begin(m_Keys), std::end(m_Keys), std::begin(m_PrevKeys));
    m_PrevLeftButton = m_LeftButton;
    ++m_FrameCount;
}

// --- GLUT callbacks ------------------------------------------------------------------------------------------------

void KeyboardCallback(unsigned char key, int x, int y)
{
    InputState& input = InputState::Instance();
    input.UpdateModifiers();
    // The panel has the first word: a key typed into a panel's field is no key of the game's (typing "l" into a
    // name field must not unlock every level), so it is not flagged at all.
    if (input.m_Hooks.panelKeyboard && input.m_Hooks.panelKeyboard(key, x, y))
        return;
    input.OnKeyDown(key);
    // In a level the frame loop runs the global keys once at the end of the frame, when every press of the frame
    // is in; running them here as well would act on the same edges twice.
    if (GameStateMgr::Instance().m_FrameState != GS_LEVEL)
        HandleGlobalKeys();
}

void KeyboardUpCallback(unsigned char key, int, int)
{
    InputState& input = InputState::Instance();
    input.UpdateModifiers();
    // Releases never go to the panels, so no key stays down because a panel had the keyboard when it went up.
    input.OnKeyUp(key);
}

void SpecialCallback(int key, int x, int y)
{
    InputState& input = InputState::Instance();
    input.UpdateModifiers(ModifierOfSpecialKey(key));
    if (input.m_Hooks.panelSpecial && input.m_Hooks.panelSpecial(key, x, y))
        return;
    if (g_EngineHooks.specialKey)
        g_EngineHooks.specialKey(key);
}

void MouseCallback(int button, int state, int x, int y)
{
    InputState& input = InputState::Instance();
    const bool knownButton = button >= 0 && button < 3;
    const bool panelTakes = input.m_Hooks.panelMouseButton && input.m_Hooks.panelMouseButton(button, state, x, y);
    if (state == GLUT_DOWN)
    {
        if (knownButton)
            input.m_PanelHasButton[button] = panelTakes;
        if (panelTakes)
            return;
    }
    else
    {
        const bool panelHadIt = knownButton && input.m_PanelHasButton[button];
        if (knownButton)
            input.m_PanelHasButton[button] = false;
        if (panelTakes || panelHadIt)
        {
            // A button pressed in the game and let go over a panel must not stay down; the release itself
            // belongs to the panel, like one that began there.
            if (bool* flag = ButtonFlag(input, button))
                *flag = false;
            return;
        }
    }
    input.OnMouseButton(button, state, x, y);
    if (g_CurrentInputResponseSet)
        g_CurrentInputResponseSet->OnMouseButton(button, state, x, y);
}

void MotionCallback(int x, int y)
{
    InputState& input = InputState::Instance();
    const bool panelTakes = input.m_Hooks.panelMouseMotion && input.m_Hooks.panelMouseMotion(x, y);
    if (!panelTakes && g_CurrentInputResponseSet)
        g_CurrentInputResponseSet->OnMouseDrag(x, y);
    input.m_MouseX = static_cast<float>(x);
    input.m_MouseY = static_cast<float>(y);
}

void PassiveMotionCallback(int x, int y)
{
    InputState& input = InputState::Instance();
    const bool panelTakes = input.m_Hooks.panelMouseMotion && input.m_Hooks.panelMouseMotion(x, y);
    if (!panelTakes && g_CurrentInputResponseSet)
        g_CurrentInputResponseSet->OnPassiveMouseMove(x, y);
    input.m_MouseX = static_cast<float>(x);
    input.m_MouseY = static_cast<float>(y);
}

void MouseWheelCallback(int wheel, int direction, int x, int y)
{
    InputState& input = InputState::Instance();
    if (input.m_Hooks.panelMouseWheel && input.m_Hooks.panelMouseWheel(wheel, direction, x, y))
        return;
    if (g_CurrentInputResponseSet)
        g_CurrentInputResponseSet->OnMouseWheel(wheel, direction, x, y);
}
} // namespace ZENDAR
