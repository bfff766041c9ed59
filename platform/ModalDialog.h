// Message boxes, confirmations and the file dialog drawn in the game window: the game asks, and has its answer
// when the call returns.
//
// A dialog is drawn over a dimmed copy of the last frame by a nested event loop that draws nothing else; the game's
// frame does not run meanwhile. The game asks for message boxes with MessageBoxA (platform/MessageBox.h): once the
// panel layer is up it takes those calls, and falls back to the box without a window when it cannot draw.
#pragma once

#include "TweakBarView.h"

#include <functional>
#include <string>
#include <vector>

namespace PLATFORM
{
// Makes MessageBoxA draw its boxes in the game window from now on (the panel layer calls it once it is up).
void InstallWindowMessageBoxes();

// A message box in the game window, with MessageBoxA's button sets and answers. Without a window that can show it,
// the box without a window answers instead.
int ShowWindowMessageBox(const char* text, const char* caption, unsigned int type);

struct FileDialogFilter
{
    std::string label;    // "Xml files"
    std::string pattern;  // "*.xml"; "*.*" takes every file
};

struct FileDialogOptions
{
    bool save = false;
    std::string title;
    std::vector<FileDialogFilter> filters;  // none: every file
    std::string okLabel;                    // empty: "Open" or "Save"
    std::string fileName;                   // the name proposed in the name field
    std::string defaultExtension;           // added to a typed name that has none ("xml")
};

// Lets the user pick a file under the working directory. True with the path, relative to the working directory and
// '/' separated; false when the user cancels or no dialog can be shown. Saving over a file asks first.
bool ShowFileDialog(const FileDialogOptions& options, std::string& path);

bool IsModalDialogOpen();

// GLUT cannot report which callbacks are installed, so the game hands over the function that installs its own:
// while a dialog runs, the window's display and idle functions are the dialog's, and this puts the game's back.
// Without it nothing is set aside; the input callbacks always stay, since the panel helpers they call hand every
// event to the dialog.
void SetDialogCallbackRestorer(void (*restore)());

// For tests: answers every file dialog at once, without drawing (true with a path, or false for Cancel). Message
// boxes are answered the same way with SetMessageBoxHandler.
using FileDialogResponder = std::function<bool(const FileDialogOptions& options, std::string& path)>;
void SetFileDialogResponder(FileDialogResponder responder);

// For tests of the drawn dialogs: called after every dialog frame with its buttons as they were drawn.
struct DialogButtonView
{
    std::string label;
    TwRect rect;
};
using DialogFrameObserver = std::function<void(const std::vector<DialogButtonView>& buttons)>;
void SetDialogFrameObserver(DialogFrameObserver observer);
}  // namespace PLATFORM
