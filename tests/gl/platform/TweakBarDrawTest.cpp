// The panels drawn in a real window and operated through the GLUT event helpers, as the game's callbacks call them.
#include <gtest/gtest.h>

#include "engine/InputState.h"
#include "platform/GLApi.h"
#include "platform/MessageBox.h"
#include "platform/ModalDialog.h"
#include "platform/TweakBar.h"
#include "platform/TweakBarModel.h"
#include "platform/TweakBarView.h"
#include "support/InputTestSupport.h"
#include "support/TempDir.h"

#include <SOIL/SOIL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <chrono>
#include <thread>
#include <vector>

namespace
{
int g_Pressed = 0;
void TW_CALL Press(void*) { ++g_Pressed; }
TwBar* g_Doomed = nullptr;
void TW_CALL CloseOwnBar(void*) { TwDeleteBar(g_Doomed); }
void NoDisplay() {}
void RestoreTestCallbacks() { glutDisplayFunc(NoDisplay); }

// One bar with the four kinds of row the editor's panels are made of.
class PanelDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        glutDisplayFunc(NoDisplay);
        ASSERT_EQ(TwInit(TW_OPENGL_CORE, nullptr), 1);
        TwWindowSize(640, 480);
        TweakBarModel::Instance().DeleteAllBars();
        m_Bar = TwNewBar("Test Panel");
        ASSERT_NE(m_Bar, nullptr);
        ASSERT_TRUE(TwDefine("'Test Panel' position='20 20' size='300 200' color='40 90 160' alpha=255"));
        TwAddVarRW(m_Bar, "Speed", TW_TYPE_FLOAT, &m_Speed, "");
        TwAddVarRW(m_Bar, "Alive", TW_TYPE_BOOLCPP, &m_Alive, "");
        TwAddVarRW(m_Bar, "Trigger Name", TW_TYPE_STDSTRING, &m_Name, "");
        TwAddButton(m_Bar, "Create Trigger", Press, nullptr, "");
        g_Pressed = 0;
        Frames(3);
    }
    void TearDown() override
    {
        TweakBarModel::Instance().DeleteAllBars();
        PLATFORM::SetMessageBoxHandler(nullptr);
        PLATFORM::SetDialogFrameObserver(nullptr);
        PLATFORM::SetDialogCallbackRestorer(nullptr);
        Frames(1);
    }

    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            TwDraw();
            glutSwapBuffers();
        }
    }

    TwRect RowRect(const char* name)
    {
        TwRect rect;
        const TwRowModel* row = TweakBarModel::Instance().FindRow(m_Bar, name);
        EXPECT_NE(row, nullptr);
        if (row)
        {
            EXPECT_TRUE(TweakBarView::Instance().LastRowRect(row->id, rect)) << name;
        }
        return rect;
    }

    // A click as GLUT reports it, with a frame while the button is held; returns what the panel answered for the
    // press and for the release.
    static std::pair<int, int> Click(float x, float y, bool frameBetween = true)
    {
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        TwEventMouseMotionGLUT(ix, iy);
        const int down = TwEventMouseButtonGLUT(GLUT_LEFT_BUTTON, GLUT_DOWN, ix, iy);
        if (frameBetween)
            Frames(1);
        const int up = TwEventMouseButtonGLUT(GLUT_LEFT_BUTTON, GLUT_UP, ix, iy);
        Frames(3);
        return {down, up};
    }

    TwBar* m_Bar = nullptr;
    float m_Speed = 1.5f;
    bool m_Alive = true;
    std::string m_Name = "Name";
};
}  // namespace

TEST_F(PanelDrawTest, DrawsTheBarWhereItWasPlaced)
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_EQ(TwDraw(), 1);
    std::vector<unsigned char> pixels(640 * 480 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 640, 480, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // Kept in the build tree for a look at what the panel looks like (the file's rows run top down, GL's bottom
    // up).
    std::vector<unsigned char> upright(pixels.size());
    for (size_t row = 0; row < 480; ++row)
        std::copy_n(&pixels[(479 - row) * 640 * 3], 640 * 3, &upright[row * 640 * 3]);
    SOIL_save_image((std::string(TOVALINE_BINARY_DIR) + "/panel_screenshot.bmp").c_str(), SOIL_SAVE_TYPE_BMP, 640, 480,
                    3, upright.data());
    glutSwapBuffers();

    auto at = [&](int x, int y) {  // window pixels from the top left
        const unsigned char* p = &pixels[(static_cast<size_t>(479 - y) * 640 + static_cast<size_t>(x)) * 3];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    // Inside, the bar's own colour shows between the rows; outside, nothing was drawn.
    EXPECT_EQ(at(200, 200), (std::vector<int>{40, 90, 160}));
    EXPECT_EQ(at(400, 300), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(at(10, 10), (std::vector<int>{0, 0, 0}));
    // Every row was laid out inside the bar, top to bottom in the order added.
    float lastY = 0;
    for (const char* name : {"Speed", "Alive", "Trigger Name", "Create Trigger"})
    {
        const TwRect r = RowRect(name);
        EXPECT_GT(r.y, lastY) << name;
        EXPECT_GE(r.x, 20);
        EXPECT_LE(r.x + r.w, 320);
        lastY = r.y;
    }
}

TEST_F(PanelDrawTest, AClickOnTheButtonRunsItAndStaysWithThePanel)
{
    const TwRect button = RowRect("Create Trigger");
    EXPECT_EQ(Click(button.x + 10, button.y + 5), std::make_pair(1, 1));
    EXPECT_EQ(g_Pressed, 1);
    // A click shorter than a frame reaches the button too.
    EXPECT_EQ(Click(button.x + 10, button.y + 5, false), std::make_pair(1, 1));
    EXPECT_EQ(g_Pressed, 2);
    // Beside the panel the game has the click.
    EXPECT_EQ(Click(500, 400), std::make_pair(0, 0));
    EXPECT_EQ(g_Pressed, 2);
    EXPECT_EQ(TwEventMouseMotionGLUT(500, 400), 0);
    EXPECT_EQ(TwEventMouseMotionGLUT(static_cast<int>(button.x) + 10, static_cast<int>(button.y) + 5), 1);
}

TEST_F(PanelDrawTest, AReleaseBelongsToWhoeverHadThePress)
{
    const TwRect button = RowRect("Create Trigger");
    const int bx = static_cast<int>(button.x) + 10, by = static_cast<int>(button.y) + 5;
    // Pressed in the game and let go over the panel: the game gets its release.
    EXPECT_EQ(TwEventMouseButtonGLUT(GLUT_LEFT_BUTTON, GLUT_DOWN, 500, 400), 0);
    Frames(1);
    EXPECT_EQ(TwEventMouseButtonGLUT(GLUT_LEFT_BUTTON, GLUT_UP, bx, by), 0);
    // Pressed on the panel and dragged out: the panel keeps it to the end.
    EXPECT_EQ(TwEventMouseButtonGLUT(GLUT_LEFT_BUTTON, GLUT_DOWN, bx, by), 1);
    Frames(1);
    EXPECT_EQ(TwEventMouseMotionGLUT(500, 400), 1);
    EXPECT_EQ(TwEventMouseButtonGLUT(GLUT_LEFT_BUTTON, GLUT_UP, 500, 400), 1);
    Frames(2);
    EXPECT_EQ(g_Pressed, 0);
}

TEST_F(PanelDrawTest, TypingIntoTheStringFieldReachesTheStringNotTheGame)
{
    EXPECT_EQ(TwEventKeyboardGLUT('l', 0, 0), 0);  // no field open: the game's key
    const TwRect field = RowRect("Trigger Name");
    Click(field.x + field.w - 4, field.y + 5);
    ASSERT_TRUE(TwIsTextEditing());
    for (char c : std::string("Door"))
    {
        EXPECT_EQ(TwEventKeyboardGLUT(static_cast<unsigned char>(c), 0, 0), 1);
        Frames(1);
    }
    EXPECT_EQ(m_Name, "Name");  // written when the field is left
    EXPECT_EQ(TwEventKeyboardGLUT('\r', 0, 0), 1);
    Frames(3);
    EXPECT_EQ(m_Name, "NameDoor");
    EXPECT_FALSE(TwIsTextEditing());
    EXPECT_EQ(TwEventKeyboardGLUT('l', 0, 0), 0);
}

// A number double-clicked for typing is a text field: the digits typed reach it, and the game sees none of them.
TEST_F(PanelDrawTest, ADoubleClickedNumberTakesTheValueTypedIntoIt)
{
    const TwRect field = RowRect("Speed");
    const int x = static_cast<int>(field.x + field.w) - 20, y = static_cast<int>(field.y) + 5;
    TwEventMouseMotionGLUT(x, y);
    for (int click = 0; click < 2; ++click)
    {
        TwEventMouseButtonGLUT(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y);
        Frames(1);
        TwEventMouseButtonGLUT(GLUT_LEFT_BUTTON, GLUT_UP, x, y);
        Frames(1);
    }
    Frames(1);
    ASSERT_TRUE(TwIsTextEditing());
    for (char c : std::string("42.5"))
    {
        EXPECT_EQ(TwEventKeyboardGLUT(static_cast<unsigned char>(c), 0, 0), 1);
        Frames(1);
    }
    EXPECT_EQ(TwEventKeyboardGLUT('\r', 0, 0), 1);
    Frames(3);
    EXPECT_FLOAT_EQ(m_Speed, 42.5f);
    EXPECT_FALSE(TwIsTextEditing());
    EXPECT_EQ(TwEventKeyboardGLUT('4', 0, 0), 0);
}

// The game's special-key callback hands the cursor keys to an open field, so a name can be mended in place.
TEST_F(PanelDrawTest, HomeFromTheGameCallbackMovesTheFieldCursor)
{
    const TwRect field = RowRect("Trigger Name");
    Click(field.x + field.w - 4, field.y + 5);
    ASSERT_TRUE(TwIsTextEditing());
    ZENDAR::SpecialCallback(GLUT_KEY_HOME, 0, 0);
    Frames(1);
    EXPECT_EQ(TwEventKeyboardGLUT('X', 0, 0), 1);
    Frames(1);
    EXPECT_EQ(TwEventKeyboardGLUT('\r', 0, 0), 1);
    Frames(3);
    EXPECT_EQ(m_Name, "XName");
}

TEST_F(PanelDrawTest, PanelsNotDrawnLatelyTakeNothing)
{
    const TwRect button = RowRect("Create Trigger");
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const int bx = static_cast<int>(button.x) + 10, by = static_cast<int>(button.y) + 5;
    EXPECT_EQ(TwEventMouseButtonGLUT(GLUT_LEFT_BUTTON, GLUT_DOWN, bx, by), 0);
    EXPECT_EQ(TwEventMouseButtonGLUT(GLUT_LEFT_BUTTON, GLUT_UP, bx, by), 0);
    // Hidden bars are not drawn and take nothing either.
    TwDefine("'Test Panel' visible=false");
    Frames(2);
    EXPECT_EQ(TwEventMouseMotionGLUT(bx, by), 0);
    EXPECT_EQ(g_Pressed, 0);
}

TEST_F(PanelDrawTest, AButtonMayCloseItsOwnBar)
{
    g_Doomed = TwNewBar("Close Interactable");
    TwDefine("'Close Interactable' position='350 20' size='200 100'");
    TwAddButton(g_Doomed, "Close Interactable", CloseOwnBar, nullptr, "");
    Frames(2);
    TwRect rect;
    ASSERT_TRUE(TweakBarView::Instance().LastRowRect(
        TweakBarModel::Instance().FindRow(g_Doomed, "Close Interactable")->id, rect));
    Click(rect.x + 10, rect.y + 5);
    EXPECT_EQ(TweakBarModel::Instance().GetBar(g_Doomed), nullptr);
    EXPECT_EQ(Click(rect.x + 10, rect.y + 5), std::make_pair(0, 0));
}

// The wheel scrolls the panel under the pointer and never reaches the game there; beside the panels it is the
// game's (the editor zooms with it). It comes through the game's own wheel callback, as GLUT delivers it.
TEST_F(PanelDrawTest, TheWheelScrollsThePanelUnderThePointerAndIsTheGamesElsewhere)
{
    for (int i = 0; i < 20; ++i)
        TwAddButton(m_Bar, ("Row " + std::to_string(i)).c_str(), Press, nullptr, "");
    Frames(3);
    inputtest::RecordingMode game;
    ZENDAR::InputResponseSet* const before = ZENDAR::g_CurrentInputResponseSet;
    ZENDAR::g_CurrentInputResponseSet = &game;
    const float top = RowRect("Speed").y;
    const struct
    {
        const char* name;
        int x, y, direction, notches;
        bool scrolled;    // the rows stand higher than at first afterwards
        int gameWheels;   // the notches the game got, all told
    } turns[] = {
        {"towards the user over the panel", 100, 100, -1, 3, true, 0},
        {"beside the panel", 500, 400, -1, 2, true, 2},
        {"away over the panel, back to the top", 100, 150, 1, 6, false, 2},
        {"away beside the panel", 500, 400, 1, 1, false, 3},
    };
    for (const auto& turn : turns)
    {
        TwEventMouseMotionGLUT(turn.x, turn.y);
        Frames(1);
        for (int i = 0; i < turn.notches; ++i)
        {
            ZENDAR::MouseWheelCallback(0, turn.direction, turn.x, turn.y);
            Frames(1);
        }
        Frames(2);
        EXPECT_EQ(RowRect("Speed").y < top - 10, turn.scrolled) << turn.name;
        EXPECT_EQ(game.wheels, turn.gameWheels) << turn.name;
    }
    // A GLUT without a wheel callback reports the wheel as buttons 4 and 5 (3 and 4 counted from 0): the same.
    EXPECT_EQ(TwEventMouseButtonGLUT(4, GLUT_DOWN, 100, 100), 1);
    EXPECT_EQ(TwEventMouseButtonGLUT(4, GLUT_UP, 100, 100), 1);
    Frames(3);
    EXPECT_LT(RowRect("Speed").y, top - 10);
    EXPECT_EQ(TwEventMouseButtonGLUT(4, GLUT_DOWN, 500, 400), 0);
    ZENDAR::g_CurrentInputResponseSet = before;
}

TEST_F(PanelDrawTest, AYesNoCancelBoxAnswersEachButton)
{
    PLATFORM::SetDialogCallbackRestorer(RestoreTestCallbacks);
    for (const auto& [label, answer] : std::vector<std::pair<std::string, int>>{
             {"Yes", IDYES}, {"No", IDNO}, {"Cancel", IDCANCEL}})
    {
        SCOPED_TRACE(label);
        int frame = 0;
        // Presses the button once the box has settled, with a frame between press and release.
        PLATFORM::SetDialogFrameObserver([&, target = label](const std::vector<PLATFORM::DialogButtonView>& buttons) {
            ++frame;
            for (const auto& b : buttons)
                if (b.label == target)
                {
                    const int x = static_cast<int>(b.rect.x + b.rect.w / 2), y = static_cast<int>(b.rect.y + 4);
                    if (frame == 4)
                    {
                        TwEventMouseMotionGLUT(x, y);
                        EXPECT_EQ(TwEventMouseButtonGLUT(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y), 1);
                    }
                    else if (frame == 6)
                    {
                        EXPECT_EQ(TwEventMouseButtonGLUT(GLUT_LEFT_BUTTON, GLUT_UP, x, y), 1);
                    }
                }
        });
        EXPECT_EQ(MessageBoxA(nullptr, "Confirm delete object: 'Prop0' ?", "Delete Object", MB_YESNOCANCEL), answer);
        EXPECT_FALSE(PLATFORM::IsModalDialogOpen());
    }
    // Enter gives the harmless answer; Esc cancels.
    for (const auto& [key, answer] : std::vector<std::pair<unsigned char, int>>{{'\r', IDCANCEL}, {27, IDNO}})
    {
        int frame = 0;
        PLATFORM::SetDialogFrameObserver([&, key = key](const std::vector<PLATFORM::DialogButtonView>&) {
            if (++frame == 5)
                TwEventKeyboardGLUT(key, 0, 0);
        });
        EXPECT_EQ(MessageBoxA(nullptr, "Are you sure?", key == 27 ? "Yes or No" : "Confirm Save",
                              key == 27 ? MB_YESNO : MB_YESNOCANCEL),
                  answer);
    }
    // The panels come back as they were.
    Frames(3);
    const TwRect button = RowRect("Create Trigger");
    EXPECT_EQ(Click(button.x + 10, button.y + 5), std::make_pair(1, 1));
    EXPECT_EQ(g_Pressed, 1);
}

namespace
{
// Types the text into the dialog a few frames after it opens, then presses the named button when it shows.
struct DialogScript
{
    std::string typed;
    std::string press;  // a button to click once it is drawn, empty for none
    int frame = 0;
    void operator()(const std::vector<PLATFORM::DialogButtonView>& buttons)
    {
        ++frame;
        if (frame == 4)
            for (char c : typed)
                TwEventKeyboardGLUT(static_cast<unsigned char>(c), 0, 0);
        for (const auto& b : buttons)
            if (!press.empty() && b.label == press && frame > 30)
            {
                const int x = static_cast<int>(b.rect.x + b.rect.w / 2), y = static_cast<int>(b.rect.y + 4);
                TwEventMouseMotionGLUT(x, y);
                TwEventMouseButtonGLUT(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y);
                TwEventMouseButtonGLUT(GLUT_LEFT_BUTTON, GLUT_UP, x, y);
                press.clear();
            }
    }
};
} // namespace

TEST_F(PanelDrawTest, TheFileDialogPicksFilesUnderTheWorkingFolderOnly)
{
    namespace fs = std::filesystem;
    const fs::path before = fs::current_path();
    const TempDir scratch;
    const fs::path root = scratch.Path();
    scratch.Write("Levels/level1.xml", "<Level/>");
    fs::current_path(root);
    PLATFORM::SetDialogCallbackRestorer(RestoreTestCallbacks);

    PLATFORM::FileDialogOptions save;
    save.save = true;
    save.title = "A File-Save Dialog";
    save.okLabel = "Save";
    save.filters = {{"Xml files", "*.xml"}, {"All files", "*.*"}};
    save.defaultExtension = "xml";
    struct Case
    {
        PLATFORM::FileDialogOptions options;
        DialogScript script;
        bool chosen;
        const char* path;
    };
    PLATFORM::FileDialogOptions open = save;
    open.save = false;
    open.title = "A Single-Selection Dialog";
    open.okLabel.clear();
    const std::vector<Case> cases = {
        {save, {"Levels/new\r", ""}, true, "Levels/new.xml"},
        // Saving over a file asks first; Yes replaces it.
        {save, {"Levels/level1\r", "Yes"}, true, "Levels/level1.xml"},
        {open, {"Levels\\level1.xml\r", ""}, true, "Levels/level1.xml"},
        // A name out of the folder, or a file that is not there, keeps the dialog open until it is cancelled.
        {save, {"../outside\r\x1b", ""}, false, ""},
        {open, {"missing\r", "Cancel"}, false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.script.typed);
        PLATFORM::SetDialogFrameObserver(c.script);
        std::string path = "unchanged";
        EXPECT_EQ(PLATFORM::ShowFileDialog(c.options, path), c.chosen);
        EXPECT_EQ(path, c.chosen ? c.path : "unchanged");
    }
    fs::current_path(before);
}
