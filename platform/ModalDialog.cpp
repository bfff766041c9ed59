/*
 * Draws message boxes and the file dialog with ImGui and holds the caller until there is an
 * answer. Both entry points ask WhereDialogsShow whether a frame can be drawn, then hand RunModal
 * a function that draws one frame and returns true once answered. The result comes back through
 * captured variables, preset to the unanswered result, so a loop that is cut short still leaves a
 * valid one. FileDialogState keeps what must last from frame to frame. The responder, observer and
 * restorer are shared by the dialogs and stay in force until set again.
 */
#include "ModalDialog.h"

#include "FileBrowser.h"
#include "MessageBox.h"
#include "PanelTrace.h"
#include "TweakBarView.h"
#include "platform/GLApi.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace PLATFORM
{
namespace
{
FileDialogResponder g_FileResponder;
DialogFrameObserver g_Observer;
void (*g_Restorer)() = nullptr;
// A count, not a flag: if an input callback opens a dialog while another runs, IsModalDialogOpen
// stays true until the outer one has ended.
int g_OpenDialogs = 0;

// GLUT does not accept a null display function, unlike a null idle function, so an empty one
// stands in.
void NoDisplay() {}

// A button set of MessageBoxA: the buttons in order with their answers, the answer of Enter (the one that changes
// nothing, as the box without a window has it) and of Esc or a box nobody answers.
struct ButtonSet
{
    std::vector<std::pair<const char*, int>> buttons;
    int defaultAnswer;
    int unanswered;
};

ButtonSet ButtonsFor(unsigned int type)
{
    // Icon bits are masked off, and an unlisted set becomes a lone OK. MB_OKCANCEL is the set
    // where the last two values differ: Enter gives OK, Esc gives Cancel.
    switch (type & 0xF)
    {
    case MB_OKCANCEL: return {{{"OK", IDOK}, {"Cancel", IDCANCEL}}, IDOK, IDCANCEL};
    case MB_YESNOCANCEL: return {{{"Yes", IDYES}, {"No", IDNO}, {"Cancel", IDCANCEL}}, IDCANCEL, IDCANCEL};
    case MB_YESNO: return {{{"Yes", IDYES}, {"No", IDNO}}, IDNO, IDNO};
    default: return {{{"OK", IDOK}}, IDOK, IDOK};
    }
}

// ---- in the window --------------------------------------------------------------------------------------------

enum class DialogPlace
{
    Window,
    NoWindow,
    Busy,  // asked from inside a panel frame, where no other frame can start
};

DialogPlace WhereDialogsShow()
{
    // Without GLUT or a current window there is nothing to draw in, so message boxes go to the box
    // without a window.
    if (glutGet(GLUT_INIT_STATE) == 0 || glutGetWindow() == 0)
        return DialogPlace::NoWindow;
    TweakBarView& view = TweakBarView::Instance();
    if (view.InFrame())
    {
        std::fprintf(stderr, "A dialog was asked for while the panels were being drawn; it is answered Cancel.\n");
        return DialogPlace::Busy;
    }
    // The panel layer may not be up yet. If it cannot be started, the answer is the same as for a
    // missing window.
    return view.Init() ? DialogPlace::Window : DialogPlace::NoWindow;
}

// A copy of the frame, drawn dimmed behind the dialog. It is read from the back buffer: a dialog asked from a panel
// callback comes after the frame's drawing, and the software renderer reads the front buffer back empty.
class FrozenFrame
{
public:
    FrozenFrame()
    {
        int width = 0, height = 0;
        TweakBarView::Instance().WindowSize(width, height);
        // Leaves m_Texture at 0, which Draw takes as the sign to paint a plain dark background.
        if (width <= 0 || height <= 0)
            return;
        // Errors left by earlier drawing are emptied first, so that the check at the end sees only
        // those of the copy.
        while (glGetError() != GL_NO_ERROR)
        {
        }
        // The read buffer and the texture binding belong to the caller's GL state; they are saved
        // here and put back after the copy.
        GLint readBuffer = GL_BACK, texture = 0;
        glGetIntegerv(GL_READ_BUFFER, &readBuffer);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glReadBuffer(GL_BACK);
        glGenTextures(1, &m_Texture);
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, 0, 0, width, height, 0);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glReadBuffer(static_cast<GLenum>(readBuffer));
        if (glGetError() != GL_NO_ERROR)
        {
            // A failed copy gives the texture up at once. The zero keeps the destructor from
            // deleting it again and makes Draw use the plain fill.
            glDeleteTextures(1, &m_Texture);
            m_Texture = 0;
        }
    }
    ~FrozenFrame()
    {
        if (m_Texture != 0)
            glDeleteTextures(1, &m_Texture);
    }
    // The object owns its texture name; a copy would delete the same texture twice.
    FrozenFrame(const FrozenFrame&) = delete;
    FrozenFrame& operator=(const FrozenFrame&) = delete;

    void Draw() const
    {
        const ImVec2 size = ImGui::GetIO().DisplaySize;
        ImDrawList* list = ImGui::GetBackgroundDrawList();
        // The vertical texture coordinates are swapped because GL stores the bottom row first
        // while ImGui counts from the top. The tint scales each colour by 110/255, so a value of
        // 200 shows as about 86.
        if (m_Texture != 0)
            list->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(m_Texture)), ImVec2(0, 0), size,
                           ImVec2(0, 1), ImVec2(1, 0), IM_COL32(110, 110, 110, 255));
        else
            list->AddRectFilled(ImVec2(0, 0), size, IM_COL32(20, 20, 24, 255));
    }

private:
    GLuint m_Texture = 0;
};

// Runs frames of one dialog until `frame` reports an answer. `frame` draws inside an ImGui frame and returns true
// once the user has answered.
void RunModal(const std::function<bool()>& frame)
{
    TweakBarView& view = TweakBarView::Instance();
    ++g_OpenDialogs;
    view.BeginModal();
    // The game may have hidden or changed the cursor; its choice is remembered and restored after
    // the loop.
    const int cursor = glutGet(GLUT_WINDOW_CURSOR);
    glutSetCursor(GLUT_CURSOR_LEFT_ARROW);
    // The game's frame must not run inside the dialog: its display and idle functions are set aside when they
    // can be put back. Its input callbacks stay, since the panel helpers they call give every event to the dialog.
    if (g_Restorer)
    {
        glutDisplayFunc(NoDisplay);
        glutIdleFunc(nullptr);
    }
    {
        // Taken before the first event and the first clear, while the back buffer still holds the
        // caller's frame. The enclosing braces free the texture before the game's callbacks are
        // put back.
        FrozenFrame background;
        for (bool answered = false; !answered;)
        {
            glutMainLoopEvent();
            // The events just handled may have closed the window, so this is tested before every
            // frame. Leaving here reports no answer, and the caller's preset result stands.
            if (glutGetWindow() == 0 || !view.BeginFrame())
                break;
            background.Draw();
            answered = frame();
            // Up to here ImGui has only recorded what to draw, so the clear does not wipe the
            // dialog. An enabled scissor test would confine the clear to its rectangle, so it is
            // switched off and then put back as it was.
            GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            if (scissor)
                glEnable(GL_SCISSOR_TEST);
            view.EndFrame();
            glutSwapBuffers();
            // The pause keeps the loop below about 125 frames a second (1000 / 8) instead of
            // taking a whole processor core.
            std::this_thread::sleep_for(std::chrono::milliseconds(8));
        }
    }
    if (g_Restorer)
        g_Restorer();
    // The loop may have ended because the window is gone, and then there is no cursor to set.
    if (glutGetWindow() != 0)
        glutSetCursor(cursor);
    view.EndModal();
    --g_OpenDialogs;
    // Forgets the traced buttons, so the next dialog is written out even if it looks the same.
    EndTracedDialog();
}

void ReportButtons(const std::vector<DialogButtonView>& buttons)
{
    if (g_Observer)
        g_Observer(buttons);
    // The text is put together only when tracing is on. A button "OK" at 500.5, 300 with size 72
    // by 19 gives "dialog button OK 500 300 72 19"; fractions are cut off.
    if (PanelTraceOn())
    {
        std::string text;
        for (const DialogButtonView& b : buttons)
            text += "dialog button " + b.label + " " + std::to_string(static_cast<int>(b.rect.x)) + " " +
                    std::to_string(static_cast<int>(b.rect.y)) + " " + std::to_string(static_cast<int>(b.rect.w)) +
                    " " + std::to_string(static_cast<int>(b.rect.h)) + "\n";
        TraceDialogButtons(text);
    }
}

// A button whose label is drawn as it stands; records where it was drawn.
bool DialogButton(const std::string& label, std::vector<DialogButtonView>& drawn, float width = 0)
{
    // The number of buttons drawn so far serves as the ID, so two buttons with the same label stay
    // apart within a frame. This needs a list that starts empty each frame.
    ImGui::PushID(static_cast<int>(drawn.size()));
    const ImVec2 textSize = ImGui::CalcTextSize(label.c_str(), label.c_str() + label.size());
    // The given width is a minimum: with a padding of 4, a text 20 wide needs 28 and gets 72,
    // while a text 100 wide gets 108. Height 0 leaves the height to ImGui.
    const ImVec2 size(std::max(width, textSize.x + 2 * ImGui::GetStyle().FramePadding.x), 0);
    const bool pressed = ImGui::Button(label.c_str(), size);
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    // The item rectangle belongs to the last item submitted, so it must be read before anything
    // else is drawn.
    drawn.push_back(DialogButtonView{label, TwRect{min.x, min.y, max.x - min.x, max.y - min.y}});
    ImGui::PopID();
    return pressed;
}

// The false turns key repeat off: a key held down counts once.
bool KeyPressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false); }

void TextAsItIs(const std::string& text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }

// Opens a centred dialog window; the caption is shown as it stands.
bool BeginDialogWindow(const std::string& caption, const char* id)
{
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // The pivot of 0.5 puts the window's middle, not its corner, on the middle of the display. It
    // is set every frame because the window resizes itself to its contents.
    ImGui::SetNextWindowPos(ImVec2(display.x * 0.5f, display.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowFocus();
    // An id that starts with "###" shows no title text, and the window keeps its identity whatever
    // the caption says. The caller must close the window with ImGui::End.
    ImGui::Begin(id, nullptr,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoMove);
    const ImVec2 pos = ImGui::GetWindowPos();
    ImDrawList* list = ImGui::GetWindowDrawList();
    const float titleHeight = ImGui::GetFrameHeight();
    // The caption goes on the title bar by hand. The false replaces the current clip rectangle
    // instead of intersecting with it, since the window's own one covers the contents and could
    // cut the title off.
    list->PushClipRect(pos, ImVec2(pos.x + ImGui::GetWindowWidth(), pos.y + titleHeight), false);
    list->AddText(ImVec2(pos.x + ImGui::GetStyle().FramePadding.x, pos.y + ImGui::GetStyle().FramePadding.y),
                  IM_COL32(235, 235, 240, 255), caption.data(), caption.data() + caption.size());
    list->PopClipRect();
    return true;
}

int AskInWindow(const std::string& text, const std::string& caption, unsigned int type)
{
    const ButtonSet set = ButtonsFor(type);
    // Stays the result if RunModal ends without an answer, for instance because the window was
    // closed.
    int answer = set.unanswered;
    int frames = 0;
    RunModal([&]() {
        bool answered = false;
        std::vector<DialogButtonView> drawn;
        BeginDialogWindow(caption, "###messagebox");
        // Long text wraps at 36 times the font size, which is 468 pixels for a 13 pixel font.
        ImGui::PushTextWrapPos(ImGui::GetFontSize() * 36.0f);
        TextAsItIs(text);
        ImGui::PopTextWrapPos();
        ImGui::Spacing();
        ImGui::Separator();
        for (size_t i = 0; i < set.buttons.size(); ++i)
        {
            if (i > 0)
                ImGui::SameLine();
            if (DialogButton(set.buttons[i].first, drawn, 72.0f))
            {
                answer = set.buttons[i].second;
                answered = true;
            }
        }
        // Keys count once the box has been on screen, so the key that opened it cannot answer it.
        if (!answered && ++frames > 2)
        {
            if (KeyPressed(ImGuiKey_Enter))
                answer = set.defaultAnswer, answered = true;
            else if (KeyPressed(ImGuiKey_Escape))
                answer = set.unanswered, answered = true;
        }
        ImGui::End();
        ReportButtons(drawn);
        return answered;
    });
    return answer;
}

// ---- the file dialog ------------------------------------------------------------------------------------------

// The folder last shown, so that the next dialog opens where the user was.
std::string& LastFolder()
{
    // Empty, meaning the root, until a file dialog has been answered.
    static std::string folder;
    return folder;
}

class FileDialogState
{
public:
    // The options are copied, so the filter added below does not reach the caller's list.
    explicit FileDialogState(const FileDialogOptions& options) : m_Options(options), m_Name(options.fileName)
    {
        // BrowseFrame and Reload index the filter list without a check, so it must hold at least
        // one entry.
        if (m_Options.filters.empty())
            m_Options.filters.push_back(FileDialogFilter{"All files", "*.*"});
        // The result may be ignored: if the remembered folder no longer exists, the new browser
        // stays at the root. Reload must come after this to list the right folder.
        m_Browser.SetFolder(LastFolder());
        Reload();
    }

    // One frame; true once answered, with `chosen` set when a file was picked.
    bool Frame(bool& chosen, std::string& path)
    {
        std::vector<DialogButtonView> drawn;
        const std::string title =
            !m_Options.title.empty() ? m_Options.title : (m_Options.save ? "Save file" : "Open file");
        BeginDialogWindow(title, "###filedialog");
        bool answered = false;
        // A file name in m_Replace is the state switch: while it is set, the question is shown
        // instead of the browser.
        if (!m_Replace.empty())
            answered = ReplaceFrame(drawn, chosen, path);
        else
            answered = BrowseFrame(drawn, chosen, path);
        ImGui::End();
        ReportButtons(drawn);
        // The folder is remembered after Cancel as well as after a choice.
        if (answered)
            LastFolder() = m_Browser.Folder();
        return answered;
    }

private:
    void Reload()
    {
        // Must run after each change of folder or filter, since m_Entries is a snapshot and not a
        // live view. Clearing the error drops a message that referred to the earlier listing.
        m_Entries = m_Browser.List(m_Options.filters[static_cast<size_t>(m_Filter)].pattern);
        m_Error.clear();
    }

    bool BrowseFrame(std::vector<DialogButtonView>& drawn, bool& chosen, std::string& path)
    {
        const std::string folder = "Folder: ./" + m_Browser.Folder();
        TextAsItIs(folder);
        ImGui::SetNextItemWidth(ImGui::GetFontSize() * 30.0f);
        const std::string& current = m_Options.filters[static_cast<size_t>(m_Filter)].label;
        if (ImGui::BeginCombo("##filter", current.c_str()))
        {
            for (size_t i = 0; i < m_Options.filters.size(); ++i)
            {
                // Two filters may carry the same text; the index keeps their IDs apart.
                ImGui::PushID(static_cast<int>(i));
                const std::string item = m_Options.filters[i].label + " (" + m_Options.filters[i].pattern + ")";
                if (ImGui::Selectable(item.c_str(), static_cast<int>(i) == m_Filter))
                {
                    m_Filter = static_cast<int>(i);
                    Reload();
                }
                ImGui::PopID();
            }
            ImGui::EndCombo();
        }
        // A double click, Enter in the name field and the button all just set this; the name is
        // checked once, at the end of the frame.
        bool open = false;
        // Entering a folder is put off until the list is drawn, because Reload replaces m_Entries
        // while the loop still holds a reference into it.
        std::string enter;
        ImGui::BeginChild("##entries", ImVec2(ImGui::GetFontSize() * 30.0f, ImGui::GetFontSize() * 18.0f), true);
        if (!m_Browser.AtRoot() && ImGui::Selectable("[..]", false, ImGuiSelectableFlags_AllowDoubleClick))
            enter = "..";
        for (size_t i = 0; i < m_Entries.size(); ++i)
        {
            const FileBrowser::Entry& entry = m_Entries[i];
            ImGui::PushID(static_cast<int>(i));
            const std::string shown = entry.folder ? "[" + entry.name + "]" : entry.name;
            // File names are shown as they stand: the entry's own label stays empty and the name is drawn on it.
            const ImVec2 at = ImGui::GetCursorScreenPos();
            // A file is highlighted when its name equals the name field, so a typed name marks its
            // entry just as a click does.
            const bool picked = ImGui::Selectable("##entry", !entry.folder && entry.name == m_Name,
                                                  ImGuiSelectableFlags_AllowDoubleClick);
            ImGui::GetWindowDrawList()->AddText(at, ImGui::GetColorU32(ImGuiCol_Text), shown.data(),
                                                shown.data() + shown.size());
            if (picked)
            {
                if (entry.folder)
                    enter = entry.name;
                else
                {
                    m_Name = entry.name;
                    // The first click only copies the name into the field; the double click also
                    // asks to open it.
                    open = ImGui::IsMouseDoubleClicked(0);
                }
            }
            ImGui::PopID();
        }
        ImGui::EndChild();
        if (!enter.empty())
        {
            m_Browser.Enter(enter);
            Reload();
        }
        TextAsItIs("File name:");
        ImGui::SetNextItemWidth(ImGui::GetFontSize() * 30.0f);
        // The name field has the keyboard when the dialog opens, so a name can be typed at once.
        if (m_Frames == 0)
            ImGui::SetKeyboardFocusHere();
        if (ImGui::InputText("##name", &m_Name, ImGuiInputTextFlags_EnterReturnsTrue))
            open = true;
        if (!m_Error.empty())
        {
            ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0f, 0.45f, 0.4f, 1.0f));
            TextAsItIs(m_Error);
            ImGui::PopStyleColor();
        }
        ImGui::Separator();
        const std::string ok = !m_Options.okLabel.empty() ? m_Options.okLabel : (m_Options.save ? "Save" : "Open");
        if (DialogButton(ok, drawn, 72.0f))
            open = true;
        ImGui::SameLine();
        bool cancel = DialogButton("Cancel", drawn, 72.0f);
        // As in the message box, Esc counts from the third frame on, so the key press that led to
        // the dialog cannot close it.
        if (++m_Frames > 2 && KeyPressed(ImGuiKey_Escape))
            cancel = true;
        // Cancel is tested before the name, so it wins when both are asked for in one frame.
        if (cancel)
        {
            chosen = false;
            return true;
        }
        // Choose runs only when something asked to open, and its false keeps the dialog up, with
        // an error, another folder or the replace question.
        return open && Choose(chosen, path);
    }

    // Checks the typed name; a folder is entered, a good file answers the dialog (or asks before replacing one).
    bool Choose(bool& chosen, std::string& path)
    {
        std::string resolved;
        // The name is first tried without the default extension. With "xml" as default, typing
        // "maps" enters a folder of that name if there is one; only otherwise is it taken as
        // "maps.xml".
        if (m_Browser.Resolve(m_Name, std::string(), resolved, m_Error) && m_Browser.IsFolder(resolved))
        {
            m_Browser.SetFolder(resolved);
            m_Name.clear();
            Reload();
            return false;
        }
        if (!m_Browser.Resolve(m_Name, m_Options.defaultExtension, resolved, m_Error))
            return false;
        // Opening needs a file that exists; saving accepts a new name.
        if (!m_Options.save && !m_Browser.IsFile(resolved))
        {
            m_Error = "There is no file " + resolved + ".";
            return false;
        }
        if (m_Options.save && m_Browser.IsFile(resolved))
        {
            // Nothing is answered yet: the next frame shows ReplaceFrame, which gives this path
            // back on Yes.
            m_Replace = resolved;
            return false;
        }
        chosen = true;
        path = resolved;
        return true;
    }

    bool ReplaceFrame(std::vector<DialogButtonView>& drawn, bool& chosen, std::string& path)
    {
        TextAsItIs(m_Replace + " already exists.");
        TextAsItIs("Do you want to replace it?");
        ImGui::Separator();
        if (DialogButton("Yes", drawn, 72.0f))
        {
            chosen = true;
            path = m_Replace;
            return true;
        }
        ImGui::SameLine();
        // Clearing the name returns to browsing on the next frame, with folder and typed name as
        // they were.
        if (DialogButton("No", drawn, 72.0f))
            m_Replace.clear();
        return false;
    }

    FileDialogOptions m_Options;
    FileBrowser m_Browser;
    std::vector<FileBrowser::Entry> m_Entries;
    std::string m_Name;
    std::string m_Error;
    std::string m_Replace;  // the file that would be replaced, while the question stands
    int m_Filter = 0;
    int m_Frames = 0;
};
}  // namespace

// From then on MessageBoxA calls ShowWindowMessageBox through the handler.
void InstallWindowMessageBoxes() { SetMessageBoxHandler(ShowWindowMessageBox); }

int ShowWindowMessageBox(const char* text, const char* caption, unsigned int type)
{
    const DialogPlace place = WhereDialogsShow();
    if (place == DialogPlace::Busy)
        return ButtonsFor(type).unanswered;
    // The box without a window is called directly. Going through MessageBoxA would come back here
    // by way of the handler and never end.
    if (place == DialogPlace::NoWindow)
        return ShowPreWindowMessageBox(text, caption, type);
    return AskInWindow(text ? text : "", caption ? caption : "", type);
}

bool ShowFileDialog(const FileDialogOptions& options, std::string& path)
{
    if (g_FileResponder)
    {
        // The responder writes to a local string, so the caller's path is untouched when it
        // answers false.
        std::string chosen;
        if (!g_FileResponder(options, chosen))
            return false;
        path = chosen;
        return true;
    }
    const DialogPlace place = WhereDialogsShow();
    if (place == DialogPlace::NoWindow)
        std::fprintf(stderr, "%s: no file can be chosen without the game window.\n", options.title.c_str());
    // Covers the busy case too, for which WhereDialogsShow has already written its message.
    if (place != DialogPlace::Window)
        return false;
    FileDialogState state(options);
    bool chosen = false;
    std::string picked;
    RunModal([&]() { return state.Frame(chosen, picked); });
    if (chosen)
        path = picked;
    return chosen;
}

bool IsModalDialogOpen() { return g_OpenDialogs > 0; }
void SetDialogCallbackRestorer(void (*restore)()) { g_Restorer = restore; }
// An empty function brings the drawn dialog back, since ShowFileDialog tests the responder before
// using it.
void SetFileDialogResponder(FileDialogResponder responder) { g_FileResponder = std::move(responder); }
void SetDialogFrameObserver(DialogFrameObserver observer) { g_Observer = std::move(observer); }
}  // namespace PLATFORM
