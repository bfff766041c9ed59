// Message boxes, confirmations and the file dialog: the game asks, and has its answer when the call returns.
//
// Once the window exists a dialog is drawn in it, over a dimmed copy of the last frame, by a nested event loop
// that draws nothing else; the game's frame does not run meanwhile. Before the window exists (or when the panel
// layer cannot draw) the text goes to standard error and, when xmessage is installed and a display is there, to an
// xmessage window, run without a shell; a box nobody can answer gets Cancel (OK when OK is its only button).
#pragma once

#include "TweakBarView.h"

#include <functional>
#include <string>
#include <vector>

namespace PLATFORM
{
enum class MessageBoxButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
};

enum class MessageBoxAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
};

MessageBoxAnswer ShowMessageBox(const std::string& text, const std::string& caption, MessageBoxButtons buttons);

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
// while a dialog runs the window's callbacks are the dialog's, and this puts the game's back. Without it the
// game's callbacks stay installed, and the panel helpers they call hand every event to the dialog.
void SetDialogCallbackRestorer(void (*restore)());

// For tests: a responder answers every dialog at once, without drawing (it gets the request, returns the reply).
struct DialogRequest
{
    bool fileDialog = false;
    std::string text;
    std::string caption;
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
    FileDialogOptions file;
};

struct DialogReply
{
    MessageBoxAnswer answer = MessageBoxAnswer::Cancel;
    std::string path;  // a file dialog's choice when the answer is Ok
};

using DialogResponder = std::function<DialogReply(const DialogRequest&)>;
void SetDialogResponder(DialogResponder responder);

// For tests of the drawn dialog: called after every dialog frame with its buttons as they were drawn.
struct DialogButtonView
{
    std::string label;
    TwRect rect;
};
using DialogFrameObserver = std::function<void(const std::vector<DialogButtonView>& buttons)>;
void SetDialogFrameObserver(DialogFrameObserver observer);
}  // namespace PLATFORM
