// Message boxes: a modal question with a few buttons, answered before the call returns.
//
// Keeps the shape of the call the game makes (owner, text, caption, button set) and its answer codes. Before the
// game window exists the text goes to standard error and, when xmessage is installed and a display is open, to a
// small X window that waits for a button. Once the window exists the panel layer draws the box inside it: it
// installs itself with SetMessageBoxHandler.
#pragma once

// Button sets and icons (combined with |), and the answers.
enum : unsigned int
{
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONINFORMATION = 0x40,
};
enum : int
{
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

int MessageBoxA(void* owner, const char* text, const char* caption, unsigned int type);

namespace PLATFORM
{
typedef int (*MessageBoxHandler)(const char* text, const char* caption, unsigned int type);

// Routes later message boxes to handler (null goes back to the pre-window box).
void SetMessageBoxHandler(MessageBoxHandler handler);

// The box without a game window, as described above. With nobody there to answer (no display, no xmessage) it
// answers with the choice that changes nothing: OK for a notice, Cancel or No for a question.
int ShowPreWindowMessageBox(const char* text, const char* caption, unsigned int type);
} // namespace PLATFORM
