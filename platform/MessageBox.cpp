/*
 * Asks a question outside the game window and routes MessageBoxA. A handler, when set, takes the
 * call; otherwise ShowPreWindowMessageBox prints the text, starts xmessage and waits for it. The
 * exit status of that process is the answer, so the codes in the button lists must equal the ID
 * constants.
 */
#include "MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace PLATFORM
{
namespace
{
MessageBoxHandler g_Handler = nullptr;

struct ButtonSet
{
    const char* buttons; // xmessage's label:exit-code list
    const char* defaultButton;
    int unanswered;
};

ButtonSet ButtonsFor(unsigned int type)
{
    // The low four bits hold the button set; icon bits are dropped, so 0x44 is treated as
    // MB_YESNO. A set not listed here gets a lone OK.
    switch (type & 0xF)
    {
    case MB_OKCANCEL:
        return {"OK:1,Cancel:2", "OK", IDCANCEL};
    case MB_YESNOCANCEL:
        return {"Yes:6,No:7,Cancel:2", "Cancel", IDCANCEL};
    case MB_YESNO:
        return {"Yes:6,No:7", "No", IDNO};
    default:
        return {"OK:1", "OK", IDOK};
    }
}
} // namespace

void SetMessageBoxHandler(MessageBoxHandler handler)
{
    g_Handler = handler;
}

int ShowPreWindowMessageBox(const char* text, const char* caption, unsigned int type)
{
    const std::string body = text ? text : "";
    const std::string title = caption ? caption : "";
    std::fprintf(stderr, "%s\n%s\n", title.c_str(), body.c_str());
    std::fflush(stderr);

    const ButtonSet set = ButtonsFor(type);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return set.unanswered;

    // Run without a shell: the text is one argument, whatever it holds.
    std::vector<std::string> args = {"xmessage", "-center", "-title", title, "-buttons", set.buttons,
                                     "-default", set.defaultButton, body};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the process
    // has been started.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawnp(&pid, "xmessage", nullptr, nullptr, argv.data(), environ) != 0)
        return set.unanswered;
    int status = 0;
    // Waiting makes the box modal and also collects the ended child. A child killed by a signal
    // has no exit code and counts as unanswered.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return set.unanswered;
    const int code = WEXITSTATUS(status);
    // "Yes:6" makes xmessage exit with 6, which is IDYES. Other codes, such as 127 when the
    // program could not be run, are no answer.
    if (code == IDOK || code == IDCANCEL || code == IDYES || code == IDNO)
        return code;
    return set.unanswered; // xmessage could not open its window, or was closed without a button
}
} // namespace PLATFORM

int MessageBoxA(void*, const char* text, const char* caption, unsigned int type)
{
    if (PLATFORM::g_Handler)
        return PLATFORM::g_Handler(text, caption, type);
    return PLATFORM::ShowPreWindowMessageBox(text, caption, type);
}
