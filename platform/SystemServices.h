// The few operating-system services the game asks for, in the shape it asks for them.
//
// The game was written against a desktop where "is my window in front", "is caps lock on" and "where are the
// user's documents" are single calls. These are their Linux answers; each is small and free of game knowledge.
#pragma once

#include <cstdint>
#include <string>

namespace PLATFORM
{
// True when the window that owns the current GLX drawable is where the keyboard goes: the X input focus is that
// window, or the keys follow the pointer (below) and the pointer is over it. False when there is no current
// drawable.
bool IsGameWindowForeground();
// A scripted run plays the game as if its window had the focus, wherever the pointer and the focus really are:
// true or false fixes the answer of IsGameWindowForeground, and clearing it asks the X server again.
void SetForegroundOverride(bool foreground);
void ClearForegroundOverride();

// True when the X focus is PointerRoot or the root window, so that the keys go to the window under the pointer:
// an X server without a window manager, such as Xvfb.
bool KeyboardFollowsPointer();

// Caps lock as the keyboard's first indicator shows it; false when no display can be opened.
bool IsCapsLockOn();

// The size of the desktop the window lives on, in pixels (GLUT must be initialised).
void GetDesktopSize(int& width, int& height);

// A monotonic counter in nanoseconds and its frequency (ticks per second).
int64_t QueryCounter();
int64_t QueryCounterFrequency();

// The user's documents folder without a trailing slash: XDG_DOCUMENTS_DIR from
// $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config), else $HOME/Documents. Empty when HOME is not set.
std::string GetDocumentsFolder();

// The same lookup from explicit values, so that it can be checked without touching the environment.
// xdgConfigHome may be empty (then home/.config is used).
std::string FindDocumentsFolder(const std::string& home, const std::string& xdgConfigHome);

enum class MakeDirResult
{
    Created,
    AlreadyThere,
    Failed,
};
// Creates one directory (its parent must exist). A file of that name is a failure, not "already there"; why, when
// given, then says what stood in the way.
MakeDirResult MakeDirectory(const std::string& path, std::string* why = nullptr);

// The game releases its console at start-up on its home platform. Here the log keeps going to standard output,
// where the terminal or the test harness reads it, so this does nothing.
void ReleaseConsole();
} // namespace PLATFORM
