/*
 * Checks what message boxes and file dialogs do when there is no window to show them in. The
 * fixture hides the display for the length of a test and puts it back afterwards. A box must then
 * answer with its most cautious button and print its text to stderr, and a file dialog must report
 * cancel. A responder function, shared by the whole process, can answer file dialogs in the user's
 * place.
 */
#include <gtest/gtest.h>

#include "platform/MessageBox.h"
#include "platform/ModalDialog.h"

#include <cstdlib>
#include <string>

using namespace PLATFORM;

namespace
{
// No game window exists in the unit tests; the display is hidden too, so no xmessage window can wait for a click.
class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copied into a string because the pointer from getenv may no longer be valid once the
        // variable is unset.
        const char* display = std::getenv("DISPLAY");
        m_Display = display ? display : "";
        unsetenv("DISPLAY");
    }
    void TearDown() override
    {
        // An unset and an empty DISPLAY are both kept as an empty string, and both end up unset.
        if (!m_Display.empty())
            setenv("DISPLAY", m_Display.c_str(), 1);
        // The responder outlives the test that sets it. One of them captures a local vector by
        // reference, so leaving it in place would let a later dialog write to a dead object.
        SetFileDialogResponder(nullptr);
    }
    std::string m_Display;
};
}  // namespace

TEST_F(DialogTest, WithoutAWindowBoxesFallBackAndNeverAct)
{
    // Cancel wins where the box offers it, a yes/no box gives No, and a box with OK alone can give
    // nothing else. A caller that asks before deleting thus does not delete.
    const struct
    {
        unsigned int type;
        int answer;
    } cases[] = {
        {MB_OKCANCEL | MB_ICONINFORMATION, IDCANCEL},
        {MB_YESNOCANCEL, IDCANCEL},
        {MB_YESNO, IDNO},
        {MB_OK, IDOK},
    };
    for (const auto& c : cases)
    {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ShowWindowMessageBox("Confirm delete ALL element?", "Clear 'Container Waypt List' ?", c.type),
                  c.answer);
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("Confirm delete ALL element?"), std::string::npos);
    }
    std::string path = "unchanged";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ShowFileDialog(FileDialogOptions(), path));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(path, "unchanged");
    EXPECT_FALSE(IsModalDialogOpen());
}

TEST_F(DialogTest, AResponderAnswersTheFileDialog)
{
    std::vector<FileDialogOptions> asked;
    SetFileDialogResponder([&asked](const FileDialogOptions& options, std::string& path) {
        asked.push_back(options);
        path = "Resources/XML/Levels/level.xml";
        return true;
    });
    FileDialogOptions options;
    options.save = true;
    options.title = "A File-Save Dialog";
    options.fileName = "level.xml";
    std::string path;
    EXPECT_TRUE(ShowFileDialog(options, path));
    EXPECT_EQ(path, "Resources/XML/Levels/level.xml");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].fileName, "level.xml");

    // Cancelled: the caller's path stays as it was.
    SetFileDialogResponder([](const FileDialogOptions&, std::string& chosen) {
        // The responder writes a path and then reports cancel. ShowFileDialog has to keep that
        // write from the caller.
        chosen = "not taken";
        return false;
    });
    path = "kept";
    EXPECT_FALSE(ShowFileDialog(options, path));
    EXPECT_EQ(path, "kept");
}
