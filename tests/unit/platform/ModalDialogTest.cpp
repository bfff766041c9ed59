#include <gtest/gtest.h>

#include "platform/ModalDialog.h"

#include <cstdlib>

using namespace PLATFORM;

namespace
{
class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override { setenv("TOVALINE_NO_XMESSAGE", "1", 1); }
    void TearDown() override { SetDialogResponder(nullptr); }
};
}  // namespace

// No window exists in the unit tests: the text goes to standard error and nobody answers, so no box may answer
// with the button that acts.
TEST_F(DialogTest, WithoutAWindowTheAnswerNeverActs)
{
    struct Case
    {
        MessageBoxButtons buttons;
        MessageBoxAnswer answer;
    };
    const Case cases[] = {
        {MessageBoxButtons::Ok, MessageBoxAnswer::Ok},
        {MessageBoxButtons::OkCancel, MessageBoxAnswer::Cancel},
        {MessageBoxButtons::YesNo, MessageBoxAnswer::No},
        {MessageBoxButtons::YesNoCancel, MessageBoxAnswer::Cancel},
    };
    for (const Case& c : cases)
    {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ShowMessageBox("GLUTWindow:Init() - Error Detected!", "SYSTEM ERROR.", c.buttons), c.answer);
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("SYSTEM ERROR.: GLUTWindow:Init() - Error Detected!"),
                  std::string::npos);
    }
    std::string path = "unchanged";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ShowFileDialog(FileDialogOptions(), path));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(path, "unchanged");
    EXPECT_FALSE(IsModalDialogOpen());
}

TEST_F(DialogTest, AResponderAnswersInsteadOfTheUser)
{
    std::vector<DialogRequest> asked;
    SetDialogResponder([&asked](const DialogRequest& request) {
        asked.push_back(request);
        DialogReply reply;
        reply.answer = request.fileDialog ? MessageBoxAnswer::Ok : MessageBoxAnswer::Yes;
        reply.path = "Resources/XML/Levels/level.xml";
        return reply;
    });
    EXPECT_EQ(ShowMessageBox("Do you want to save?", "Confirm Save", MessageBoxButtons::YesNoCancel),
              MessageBoxAnswer::Yes);
    FileDialogOptions options;
    options.save = true;
    options.title = "A File-Save Dialog";
    options.fileName = "level.xml";
    std::string path;
    EXPECT_TRUE(ShowFileDialog(options, path));
    EXPECT_EQ(path, "Resources/XML/Levels/level.xml");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].caption, "Confirm Save");
    EXPECT_EQ(asked[0].buttons, MessageBoxButtons::YesNoCancel);
    EXPECT_TRUE(asked[1].fileDialog);
    EXPECT_EQ(asked[1].file.fileName, "level.xml");

    SetDialogResponder([](const DialogRequest&) { return DialogReply(); });  // Cancel
    path = "kept";
    EXPECT_FALSE(ShowFileDialog(options, path));
    EXPECT_EQ(path, "kept");
}
