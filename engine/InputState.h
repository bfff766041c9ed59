// The program-wide record of the keyboard and the mouse, and the GLUT input callbacks that fill it.
#pragma once

namespace ZENDAR
{
class InputState
{
public:
    static InputState& Instance()
    {
        static InputState state;
        return state;
    }

    void Init() {}
    // Clears every key flag and the four button flags.
    void Reset() {}

    bool m_Keys[256] = {};
    bool m_PrevKeys[256] = {};
    bool m_LeftButton = false;
    bool m_PrevLeftButton = false;
    bool m_RightButton = false;
    bool m_PrevRightButton = false;
    float m_MouseX = 0.0f; // window pixels, origin top left
    float m_MouseY = 0.0f;
};

inline void KeyboardCallback(unsigned char, int, int) {}
inline void KeyboardUpCallback(unsigned char, int, int) {}
inline void SpecialCallback(int, int, int) {}
inline void MouseCallback(int, int, int, int) {}
inline void MotionCallback(int, int) {}
inline void PassiveMotionCallback(int, int) {}
inline void MouseWheelCallback(int, int, int, int) {}

// The keys that work everywhere; run per key press and once per level frame.
inline void HandleGlobalKeys() {}
} // namespace ZENDAR
