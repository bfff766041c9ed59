// A window with one panel, for the end-to-end tests of the panel layer: it logs where the panel's rows and a
// dialog's buttons were drawn, what the panel did, and every click and key that reached the "game" behind it.
// 'q' typed into the game quits; the panel's "Ask" button opens a Yes/No/Cancel box and logs the answer, its
// "Save As" button the file dialog.
#include "platform/GLApi.h"
#include "platform/MessageBox.h"
#include "platform/ModalDialog.h"
#include "platform/TweakBar.h"
#include "platform/TweakBarModel.h"
#include "platform/TweakBarView.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
TwBar* g_Bar = nullptr;
float g_Speed = 1.5f;
bool g_Alive = true;
std::string g_Name = "Name";
// Starts equal to g_Name, so nothing is logged until the name is edited.
std::string g_LoggedName = g_Name;
int g_Frame = 0;
std::string g_LastButtons;

void TW_CALL OnCreate(void*) { std::printf("button pressed\n"); }

void TW_CALL OnAsk(void*)
{
    // The answer is printed only after the box returns; "?" marks a result that is none of the
    // three buttons.
    const int answer = MessageBoxA(nullptr, "Confirm delete object: 'Prop0' ?", "Delete Object", MB_YESNOCANCEL);
    std::printf("answer: %s\n", answer == IDYES ? "Yes" : answer == IDNO ? "No" : answer == IDCANCEL ? "Cancel" : "?");
}

void TW_CALL OnSaveAs(void*)
{
    PLATFORM::FileDialogOptions options;
    options.save = true;
    options.title = "A File-Save Dialog";
    options.okLabel = "Save";
    options.fileName = "level.xml";
    options.defaultExtension = "xml";
    options.filters = {{"Xml files", "*.xml"}, {"All files", "*.*"}};
    std::string path;
    if (PLATFORM::ShowFileDialog(options, path))
        std::printf("save as: %s\n", path.c_str());
    else
        std::printf("save as: cancelled\n");
}

// Prints the name, then x, y, width and height cut to whole numbers. Names may hold spaces, so the
// numbers are the last four fields. A row that is not found or has no rectangle is left out
// without a message.
void LogRows()
{
    for (const char* name : {"Speed", "Alive", "Trigger Name", "Create Trigger", "Ask", "Save As"})
    {
        TwRect rect;
        const TwRowModel* row = TweakBarModel::Instance().FindRow(g_Bar, name);
        if (row && TweakBarView::Instance().LastRowRect(row->id, rect))
            std::printf("row %s %d %d %d %d\n", name, static_cast<int>(rect.x), static_cast<int>(rect.y),
                        static_cast<int>(rect.w), static_cast<int>(rect.h));
    }
}

void Display()
{
    glClearColor(0.1f, 0.1f, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    TwDraw();
    glutSwapBuffers();
    // Equality makes this happen once, on the tenth frame, and after TwDraw, since the rectangles
    // come from what the view has drawn.
    if (++g_Frame == 10)
        LogRows();
    // The panel edits g_Name through its address and no callback tells of it, so each frame
    // compares it with the copy logged last.
    if (g_Name != g_LoggedName)
    {
        g_LoggedName = g_Name;
        std::printf("string: %s\n", g_Name.c_str());
    }
}

void Reshape(int width, int height)
{
    glViewport(0, 0, width, height);
    TwWindowSize(width, height);
}

// The panel is asked first, and a key it takes goes no further: a 'q' that it consumes is neither
// logged nor quits.
void Keyboard(unsigned char key, int x, int y)
{
    if (TwEventKeyboardGLUT(key, x, y))
        return;
    std::printf("game key %c\n", key);
    if (key == 'q')
        std::exit(0);
}

void Mouse(int button, int state, int x, int y)
{
    if (!TwEventMouseButtonGLUT(button, state, x, y))
        std::printf("game %s %d %d\n", state == GLUT_DOWN ? "press" : "release", x, y);
}

// Motion is passed on for the panel's sake; the result is dropped because moves are not logged.
void Motion(int x, int y) { TwEventMouseMotionGLUT(x, y); }

// Called at the start and also given to the dialog layer as its callback restorer, so a callback
// registered elsewhere would not come back through it.
void InstallCallbacks()
{
    glutDisplayFunc(Display);
    glutIdleFunc(Display);
    glutReshapeFunc(Reshape);
    glutKeyboardFunc(Keyboard);
    glutMouseFunc(Mouse);
    glutMotionFunc(Motion);
    glutPassiveMotionFunc(Motion);
}

// Builds the whole list as text and prints it only when it differs from the last one, so a dialog
// that stands still is logged once. An empty list prints nothing but clears the memory, and the
// same buttons are then logged again when they return.
void LogDialogButtons(const std::vector<PLATFORM::DialogButtonView>& buttons)
{
    std::string text;
    for (const auto& b : buttons)
        text += "dialog button " + b.label + " " + std::to_string(static_cast<int>(b.rect.x)) + " " +
                std::to_string(static_cast<int>(b.rect.y)) + " " + std::to_string(static_cast<int>(b.rect.w)) + " " +
                std::to_string(static_cast<int>(b.rect.h)) + "\n";
    if (text != g_LastButtons)
    {
        g_LastButtons = text;
        std::fputs(text.c_str(), stdout);
    }
}
}  // namespace

int main(int argc, char** argv)
{
    // Into a pipe stdout would be fully buffered; line buffering lets a waiting reader see each
    // line as it is printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    glutInit(&argc, argv);
    glutInitContextVersion(3, 3);
    glutInitContextProfile(GLUT_COMPATIBILITY_PROFILE);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(640, 480);
    glutCreateWindow("Panel Demo");
    // The loader needs the current context that glutCreateWindow makes.
    GLLoader::LoadGLFunctions();
    if (!TwInit(TW_OPENGL_CORE, nullptr))
    {
        std::fprintf(stderr, "the panel layer did not start\n");
        return 1;
    }
    TwWindowSize(640, 480);
    g_Bar = TwNewBar("Demo Panel");
    TwDefine("'Demo Panel' position='20 20' size='300 220' color='40 90 160' alpha=255");
    // The row names here must match the list in LogRows, or the row silently drops out of the log.
    // The variables are globals because the panel keeps using their addresses while the main loop
    // runs.
    TwAddVarRW(g_Bar, "Speed", TW_TYPE_FLOAT, &g_Speed, "");
    TwAddVarRW(g_Bar, "Alive", TW_TYPE_BOOLCPP, &g_Alive, "");
    TwAddVarRW(g_Bar, "Trigger Name", TW_TYPE_STDSTRING, &g_Name, "");
    TwAddButton(g_Bar, "Create Trigger", OnCreate, nullptr, "");
    TwAddButton(g_Bar, "Ask", OnAsk, nullptr, "");
    TwAddButton(g_Bar, "Save As", OnSaveAs, nullptr, "");
    PLATFORM::SetDialogCallbackRestorer(InstallCallbacks);
    PLATFORM::SetDialogFrameObserver(LogDialogButtons);
    InstallCallbacks();
    std::printf("panel demo ready\n");
    glutMainLoop();
    return 0;
}
