// Mutated script and dialog files: whatever a damaged file holds, the readers and builders neither crash nor
// hang, the guide's actions all end, and the camera is never left taken by a list that cannot give it back.
#include "support/FuzzMutator.h"

#include "engine/Camera.h"
#include "engine/GLUTWindow.h"
#include "flow/story/ClipPlayer.h"
#include "flow/story/DialogDatabase.h"
#include "flow/story/DialogPlayer.h"
#include "flow/story/ScriptFiles.h"
#include "world/Baka.h"
#include "world/PHYComponent.h"
#include "world/ScriptRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace ZENDAR;

namespace
{
// Each test mutates fixture texts 3000 times and takes every result through reading, building and
// playing in one pass, with stdout captured around that work. The tables, the camera and the
// players are singletons, so each case clears or resets what the one before it left. The pointer
// and text hooks are swapped for empty functions at the start of a test and put back at its end.
// Time advances in large fixed steps under a frame limit, so a list or line that never ends shows
// up as a failed assertion and not as a stuck run.
constexpr int kCases = 3000;

// Binary mode keeps the line endings as they are on disk, so the mutator starts from the exact
// bytes. A path that does not open gives an empty string.
std::string Fixture(const std::string& path)
{
    std::ifstream in(std::string(TOVALINE_FIXTURES_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One NaN or infinite component is enough to fail.
bool Finite(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void NoWarp(int, int) {}
void NoText(unsigned int, const std::string&) {}

TEST(StoryFuzz, ScriptFilesBuildOnlyActionsThatEndAndShotsThatGiveTheCameraBack)
{
    fixture::FuzzMutator mutator({Fixture("story/ScriptAI1-1.txt"), Fixture("story/ScriptCam1-1.txt")}, 18);
    const GLUTWindow::WarpFn saved = GLUTWindow::s_WarpPointer;
    GLUTWindow::s_WarpPointer = NoWarp;
    Baka& baka = Baka::Instance();
    ClipPlayer& clips = ClipPlayer::Instance();
    for (int i = 0; i < kCases; ++i)
    {
        const std::string input = mutator.Next();
        // Both tables read the same text, so each builder also meets lines written for the other
        // kind of script.
        for (ScriptTable* table : {&AIScriptTable(), &CameraScriptTable()})
        {
            std::istringstream in(input);
            ReadScriptTable(in, *table);
            // Even a ruined text must leave entry 0 with an empty name; the loops below rely on it
            // and start at 1.
            ASSERT_FALSE(table->entries.empty()) << "case " << i;
            ASSERT_EQ(table->entries.front().name, "") << "case " << i;
        }

        testing::internal::CaptureStdout();
        for (size_t s = 1; s < AIScriptTable().entries.size(); ++s)
        {
            baka.m_PHYComponent->SetPosition(glm::vec3(0, 1, 0));
            BuildAIScript(&baka, AIScriptTable().entries[s].name);
            // The actions are checked, not run: one with an infinite or NaN duration could never
            // be counted down to its end.
            for (const auto& action : baka.m_ActionQueue.m_Actions)
            {
                if (auto* move = dynamic_cast<AI_Script::Move*>(action.get()))
                {
                    ASSERT_TRUE(std::isfinite(move->m_Duration) && Finite(move->m_To)) << "case " << i;
                }
                if (auto* curve = dynamic_cast<AI_Script::MoveSpline*>(action.get()))
                {
                    ASSERT_TRUE(std::isfinite(curve->m_Duration) && Finite(curve->m_P3)) << "case " << i;
                }
            }
            baka.ClearActions();
        }

        Camera& camera = Camera::Instance();
        // A fresh camera keeps a bad eye position in one case from failing the next.
        camera = Camera();
        camera.m_Radius = 5.0f;
        camera.UpdateView();
        clips.ResetForLevel();
        // All lists are requested before any frame runs, so one may still be pending while another
        // plays; the loop below waits for both.
        for (size_t s = 1; s < CameraScriptTable().entries.size(); ++s)
            BuildCameraScript(CameraScriptTable().entries[s].name);
        // Every list gives the camera back once its clips have had their time, or at the space bar.
        for (int frame = 0; frame < 200 && (clips.m_CurrentList || !clips.m_PendingName.empty()); ++frame)
            clips.UpdateFrame(1.0);
        // Ends whatever outlasted the 200 updates, so the camera must be free either way.
        clips.Stop();
        testing::internal::GetCapturedStdout();
        ASSERT_FALSE(clips.m_CameraTaken) << "case " << i;
        ASSERT_TRUE(Finite(camera.m_Eye)) << "case " << i;
    }
    clips.ResetForLevel();
    AIScriptTable() = ScriptTable();
    CameraScriptTable() = ScriptTable();
    GLUTWindow::s_WarpPointer = saved;
}

TEST(StoryFuzz, DialogFilesLoadOrAreRefusedAndTheirLinesPlayOut)
{
    DialogData::RegisterMeta();
    fixture::FuzzMutator mutator({Fixture("quillet/Dialog2-3.xml")}, 18);
    const DialogPlayer::AreaTextFn saved = DialogPlayer::s_SetAreaText;
    DialogPlayer::s_SetAreaText = NoText;
    DialogDatabase& database = DialogDatabase::Instance();
    DialogPlayer& player = DialogPlayer::Instance();
    int loaded = 0;
    for (int i = 0; i < kCases; ++i)
    {
        // The lines played below then come from this text alone.
        database.m_Dialogs.clear();
        testing::internal::CaptureStdout();
        loaded += database.LoadText(mutator.Next()) ? 1 : 0;
        for (const auto& line : database.m_Dialogs)
        {
            player.PlayLine(line.first);
            // A line gets at most 50 steps of 0.5, which is 25 in all, before the next one is
            // started over it.
            for (int frame = 0; frame < 50 && player.IsPlaying(); ++frame)
                player.Update(0.5);
        }
        player.Stop();
        testing::internal::GetCapturedStdout();
        ASSERT_FALSE(player.IsPlaying()) << "case " << i;
    }
    // Were nearly every text refused, the loop would prove little, so more than 300 of the 3000
    // must load.
    EXPECT_GT(loaded, kCases / 10) << "the mutations should leave many files readable";
    database.m_Dialogs.clear();
    DialogPlayer::s_SetAreaText = saved;
}
} // namespace
