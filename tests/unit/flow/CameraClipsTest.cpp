// Camera clips and the clip player: aiming, flights, pauses, handing the camera back and forth, and the camera
// the player gets back.
#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/GLUTWindow.h"
#include "engine/InputState.h"
#include "flow/hud/Crosshair.h"
#include "flow/story/CameraScripts.h"
#include "flow/story/ClipPlayer.h"
#include "world/Baka.h"
// After the game's headers: gtest's TEST macro would swallow the built-in shot of that name.
#include "support/StoryTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ZENDAR;
using storytest::DeCasteljau;
using storytest::ExpectNear;

namespace
{
int g_Warps = 0;
void CountWarp(int, int) { ++g_Warps; }

// The player's camera: radius 5, looking at a target near the origin from an angle.
class ClipPlayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The real hook is kept before it is replaced, because TearDown has to put it back: the
        // window singleton outlives the test.
        saved = GLUTWindow::s_WarpPointer;
        GLUTWindow::s_WarpPointer = CountWarp;
        g_Warps = 0;
        GLUTWindow::Instance().m_WinWidth = 800;
        GLUTWindow::Instance().m_WinHeight = 600;
        // The player is reset before the camera is set up, so a list left by an earlier test
        // cannot hold or write the camera that follows.
        ClipPlayer::Instance().ResetForLevel();
        Crosshair::Instance().Show();
        Camera& camera = Camera::Instance();
        camera = Camera();
        camera.m_Target = glm::vec3(1, 0, 2);
        camera.m_Radius = 5.0f;
        // Current and target angles start out equal. ExpectPlayerCamera later checks one of each
        // kind, alpha and the target of beta, so both have to be known here.
        camera.alpha = camera.m_TargetAlpha = 0.7f;
        camera.beta = camera.m_TargetBeta = 0.3f;
        camera.UpdateView();
        // Read only after UpdateView, so that the eye belongs to the target, radius and angles set
        // just above. It is the reference for every later check that the player's camera came
        // back.
        playerEye = camera.m_Eye;
        Keys(false, false);
    }
    void TearDown() override
    {
        ClipPlayer::Instance().ResetForLevel();
        Keys(false, false);
        GLUTWindow::s_WarpPointer = saved;
    }

    // Writes the space key's state of the last frame and of this one directly. (false, true) is a
    // fresh press, (true, true) a key that is merely held, and (false, false) no key at all. The
    // two have to be set together, since a press is the difference between them.
    static void Keys(bool spaceBefore, bool spaceNow)
    {
        InputState& input = InputState::Instance();
        input.m_PrevKeys[' '] = spaceBefore;
        input.m_Keys[' '] = spaceNow;
    }

    // The camera is the player's, as it was before any clip.
    void ExpectPlayerCamera()
    {
        const Camera& camera = Camera::Instance();
        EXPECT_FALSE(ClipPlayer::Instance().m_CameraTaken);
        EXPECT_FLOAT_EQ(camera.m_Radius, 5.0f);
        EXPECT_FLOAT_EQ(camera.alpha, 0.7f);
        EXPECT_FLOAT_EQ(camera.m_TargetBeta, 0.3f);
        ExpectNear(camera.m_Eye, playerEye);
        EXPECT_TRUE(Crosshair::Instance().m_image.m_isVisible);
    }

    // Adds an empty list under the name and hands out a reference to it; the player owns it until
    // ResetForLevel. The start-delay test still uses its first reference after adding a second
    // list, so a list has to keep its address when others are added.
    ClipList& List(const std::string& name) { return *ClipPlayer::Instance().AddClipList(name); }

    GLUTWindow::WarpFn saved = nullptr;
    glm::vec3 playerEye{0.0f};
};

TEST_F(ClipPlayerTest, AimingPutsTheEyeOnThePointAndLooksAtTheOther)
{
    Camera& camera = Camera::Instance();
    // Radius 1 is also what the camera has while a list holds it, as the skip clip test checks, so
    // aiming is tried here under the same condition.
    camera.m_Radius = 1.0f;
    const std::vector<std::pair<glm::vec3, glm::vec3>> shots = {
        {{0, 0, 0}, {0, 0, -5}}, {{3, 2, 1}, {-4, 0, 8}}, {{-2, 5, 0}, {1, -1, -1}}, {{0, 1, 0}, {10, 1.5f, 0}}};
    for (const auto& shot : shots)
    {
        glm::vec3 direction(0.0f);
        AimCamera(shot.first, shot.second, direction);
        ExpectNear(camera.m_Eye, shot.first);
        // Only directions are compared, because the camera's target need not lie on the look-at
        // point itself: the first shot looks at a point 5 units away with a radius of 1.
        ExpectNear(glm::normalize(camera.m_Target - camera.m_Eye), glm::normalize(shot.second - shot.first));
        ExpectNear(direction, glm::normalize(shot.second - shot.first));
        EXPECT_EQ(camera.alpha, camera.m_TargetAlpha);
        EXPECT_EQ(camera.beta, camera.m_TargetBeta);
    }

    // A camera on its look-at point keeps looking the way it did.
    glm::vec3 direction(0.0f, 0.0f, -1.0f);
    // This first call fills direction with the normalized (-7, -2, 7). The second call has eye and
    // look-at point in one place, so their difference has no length and normalizing it would give
    // NaN; the direction passed in has to serve instead and come out unchanged.
    AimCamera(glm::vec3(3, 2, 1), glm::vec3(-4, 0, 8), direction);
    const glm::vec3 before = direction;
    AimCamera(glm::vec3(5, 5, 5), glm::vec3(5, 5, 5), direction);
    ExpectNear(direction, before);
    ExpectNear(camera.m_Eye, glm::vec3(5, 5, 5));
    EXPECT_TRUE(std::isfinite(camera.alpha) && std::isfinite(camera.beta));
}

TEST_F(ClipPlayerTest, AFlightFollowsTheBezierCurvesAndEndsOnItsLastPoints)
{
    // The l points steer where the camera looks and the c points where it stands. The two curves
    // differ in shape, so mixing up the two groups would show in the halfway check.
    const glm::vec3 l0(0, 0, -10), l1(5, 0, -10), l2(5, 5, -10), l3(0, 5, -10);
    const glm::vec3 c0(0, 0, 0), c1(2, 0, 0), c2(2, 2, 1), c3(0, 2, 2);
    ClipList& list = List("flight");
    list.AddMoveLookPosition(l0, l1, l2, l3, c0, c1, c2, c3, 2.0);
    ClipPlayer& player = ClipPlayer::Instance();
    ASSERT_TRUE(player.Play("flight", 0.0));
    const Camera& camera = Camera::Instance();
    // Play alone already puts the camera on the first point, before any Update. Without that, one
    // frame would still show the player's view after the list has taken over.
    ExpectNear(camera.m_Eye, c0);
    EXPECT_FALSE(Crosshair::Instance().m_image.m_isVisible);
    EXPECT_EQ(g_Warps, 1);

    player.Update(1.0); // halfway
    // At u = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8. The eye is then at (1.5, 1, 0.625)
    // and the look-at point at (3.75, 2.5, -10).
    ExpectNear(camera.m_Eye, DeCasteljau(c0, c1, c2, c3, 0.5f));
    ExpectNear(glm::normalize(camera.m_Target - camera.m_Eye),
               glm::normalize(DeCasteljau(l0, l1, l2, l3, 0.5f) - DeCasteljau(c0, c1, c2, c3, 0.5f)));
    EXPECT_TRUE(player.IsPlaying());

    player.Update(1.5); // past the end: the last frame stands on u = 1
    EXPECT_FALSE(player.IsPlaying());
    // The list gives the camera back within the same update that ends it, so the flight's final
    // pose cannot be read here. The next test drives a clip by hand to check that pose.
    ExpectPlayerCamera();
}

TEST_F(ClipPlayerTest, ZeroDurationsLastATenthOfASecondAndDelaysSpanFrames)
{
    // The clip is run without the player, so its end state stays readable. Its duration of 0
    // becomes 0.1 s: after 0.05 s it is halfway, and after 0.12 s it is done with the eye held on
    // the last point, not beyond it.
    MoveClip flight(glm::vec3(0, 0, -1), glm::vec3(0, 0, -1), glm::vec3(0, 0, -1), glm::vec3(0, 0, -1),
                    glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), glm::vec3(2, 0, 0), glm::vec3(3, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(flight.m_Duration, 0.1);
    // Set by hand, because no list has taken the camera here and so nothing else has changed the
    // radius from 5.
    Camera::Instance().m_Radius = 1.0f;
    flight.Start();
    flight.Update(0.05);
    EXPECT_FALSE(flight.IsDone());
    flight.Update(0.07);
    EXPECT_TRUE(flight.IsDone());
    ExpectNear(Camera::Instance().m_Eye, glm::vec3(3, 0, 0));

    // Time adds up over the updates: 0.8 s after two of them is short of the 1 s pause, 1.2 s
    // after the third is past it.
    DelayClip pause(1.0);
    pause.Start();
    pause.Update(0.4);
    pause.Update(0.4);
    EXPECT_FALSE(pause.IsDone());
    pause.Update(0.4);
    EXPECT_TRUE(pause.IsDone());
    EXPECT_DOUBLE_EQ(DelayClip(-3).m_Duration, 0.1);

    // A skip clip that starts while the camera is free has nothing to give back and is over at once.
    SkipClip skip(5.0);
    skip.Start();
    skip.Update(0.01);
    EXPECT_TRUE(skip.IsDone());
    EXPECT_FALSE(ClipPlayer::Instance().m_CameraTaken);
}

TEST_F(ClipPlayerTest, ASkipClipLendsThePlayerTheCameraAndTakesItBack)
{
    ClipList& list = List("lend");
    list.AddClip(std::make_unique<SkipClip>(1.0));
    list.AddDelayClip(1.0);
    ClipPlayer& player = ClipPlayer::Instance();
    ASSERT_TRUE(player.Play("lend", 0.0));
    EXPECT_TRUE(player.IsInSkipClip());
    // IsPlaying tells whether a list holds the camera, not whether one is current. During a skip
    // clip it is therefore false although the list is still running.
    EXPECT_FALSE(player.IsPlaying());
    ExpectPlayerCamera(); // taken and given straight back

    // The result follows who had the camera when the call began: true lets the player's own camera
    // update run, false holds it back. That is why the call below which ends the skip clip still
    // returns true, and the one which ends the whole list still returns false.
    EXPECT_TRUE(player.UpdateFrame(0.5)); // the player's camera update still runs
    EXPECT_TRUE(player.IsInSkipClip());
    Camera::Instance().alpha = 1.2f; // the player turns around meanwhile

    EXPECT_TRUE(player.UpdateFrame(0.5)); // the skip runs out: the delay starts in the same update
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.m_CameraTaken);
    EXPECT_FLOAT_EQ(Camera::Instance().m_Radius, 1.0f);
    // The player's camera is saved afresh when the skip clip ends. Keeping the first save, with
    // alpha at 0.7, would undo the player's turn once the list is over.
    EXPECT_FLOAT_EQ(player.m_SavedAlpha, 1.2f);

    EXPECT_FALSE(player.UpdateFrame(0.4)); // the list has the camera
    EXPECT_FALSE(player.UpdateFrame(0.7));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(Camera::Instance().alpha, 1.2f); // back where the player had turned it
    EXPECT_FLOAT_EQ(Camera::Instance().m_Radius, 5.0f);
}

TEST_F(ClipPlayerTest, SpaceStopsAListWhateverClipIsCurrent)
{
    ClipPlayer& player = ClipPlayer::Instance();
    ClipList& shot = List("shot");
    // Ten seconds cannot run out in the few updates below, so only the key can end the list.
    shot.AddDelayClip(10.0);
    ASSERT_TRUE(player.Play("shot", 0.0));
    player.Update(0.1);
    EXPECT_TRUE(player.IsPlaying());
    Keys(false, true);
    player.Update(0.1);
    EXPECT_EQ(player.m_CurrentList, nullptr);
    ExpectPlayerCamera();
    EXPECT_FALSE(InputState::Instance().IsKeyPressed(' ')) << "the press is spent on the shot: no jump follows";

    // During a skip clip the player keeps the camera where they turned it.
    Keys(false, false);
    ClipList& lend = List("lend");
    lend.AddClip(std::make_unique<SkipClip>(10.0));
    lend.AddDelayClip(10.0);
    ASSERT_TRUE(player.Play("lend", 0.0));
    // Differs from the 0.7 saved when the list began. If stopping wrote the saved camera back
    // during a skip clip, alpha would jump back to 0.7 and the check below would see it.
    Camera::Instance().alpha = 2.0f;
    Keys(true, true); // held, not pressed: nothing
    player.Update(0.1);
    EXPECT_TRUE(player.IsInSkipClip());
    Keys(false, true);
    player.Update(0.1);
    EXPECT_EQ(player.m_CurrentList, nullptr);
    EXPECT_FLOAT_EQ(Camera::Instance().alpha, 2.0f);
    EXPECT_FALSE(player.m_CameraTaken);
    EXPECT_TRUE(InputState::Instance().IsKeyPressed(' ')) << "the player steering in a skip clip keeps the press";
}

TEST_F(ClipPlayerTest, AListWithoutClipsTakesNothing)
{
    List("empty");
    ClipPlayer& player = ClipPlayer::Instance();
    // Play refuses an empty list and an unknown name alike, and it must do so before touching
    // anything: a list with no clip to finish could never hand the camera back.
    EXPECT_FALSE(player.Play("empty", 0.0));
    EXPECT_FALSE(player.Play("no such list", 0.0));
    ExpectPlayerCamera();
    EXPECT_EQ(g_Warps, 0);
}

TEST_F(ClipPlayerTest, ANestedListKeepsThePlayersCameraForTheEnd)
{
    List("outer").AddDelayClip(5.0);
    List("inner").AddDelayClip(1.0);
    ClipPlayer& player = ClipPlayer::Instance();
    ASSERT_TRUE(player.Play("outer", 0.0));
    player.Update(0.5);
    ASSERT_TRUE(player.Play("inner", 0.0)); // the outer list's camera (radius 1) must not be saved
    EXPECT_EQ(player.m_CurrentList, player.FindClipList("inner"));
    player.Update(1.0);
    // The outer list is not resumed, although 4.5 of its 5 seconds were left. Playing the inner
    // list replaced it for good.
    EXPECT_EQ(player.m_CurrentList, nullptr);
    ExpectPlayerCamera();
}

TEST_F(ClipPlayerTest, AStartDelayRunsDownOnlyWhileTheCameraIsFree)
{
    ClipPlayer& player = ClipPlayer::Instance();
    ClipList& later = List("later");
    later.m_StartDelay = 2.0f;
    later.AddDelayClip(1.0);
    List("busy").AddDelayClip(1.0);

    ASSERT_TRUE(player.Play("busy", 0.0));
    // Play itself takes its 0.5 s off the list's delay, so 1.5 of the 2 s are left, and it
    // remembers the name as pending. The result is true although nothing has started yet.
    EXPECT_TRUE(player.Play("later", 0.5)); // the busy list stays current
    EXPECT_EQ(player.m_PendingName, "later");
    EXPECT_FALSE(player.UpdateFrame(0.5)); // the busy list holds the camera: no count-down
    EXPECT_FLOAT_EQ(later.m_StartDelay, 1.5f);
    EXPECT_FALSE(player.UpdateFrame(0.5));
    EXPECT_EQ(player.m_CurrentList, nullptr);

    // These three frames use up the remaining 1.5 s without a start; the list begins on the frame
    // after them.
    for (int frame = 0; frame < 3; ++frame)
    {
        EXPECT_TRUE(player.UpdateFrame(0.5)) << frame;
        EXPECT_EQ(player.m_CurrentList, nullptr) << frame;
    }
    EXPECT_TRUE(player.UpdateFrame(0.5)); // 2 s counted: it starts
    EXPECT_EQ(player.m_CurrentList, &later);
    EXPECT_TRUE(player.m_PendingName.empty());
}

TEST_F(ClipPlayerTest, TheLevelStartDropsAListWithoutWritingTheOldCamera)
{
    List("shot").AddDelayClip(5.0);
    List("later").m_StartDelay = 3.0f;
    ClipPlayer& player = ClipPlayer::Instance();
    player.Play("later", 0.1);
    ASSERT_TRUE(player.Play("shot", 0.0));

    Camera& camera = Camera::Instance();
    // A level start sets its camera first and resets the player afterwards. A reset that restored
    // the saved camera as Stop does would overwrite these values with the old angle 0.7 and radius
    // 5.
    camera.alpha = camera.m_TargetAlpha = 2.5f; // the new level's facing angle
    camera.m_Radius = 4.0f;
    player.ResetForLevel();
    EXPECT_EQ(player.m_CurrentList, nullptr);
    EXPECT_TRUE(player.m_Lists.empty());
    EXPECT_TRUE(player.m_PendingName.empty());
    EXPECT_FALSE(player.m_CameraTaken);
    EXPECT_TRUE(Crosshair::Instance().m_image.m_isVisible);
    EXPECT_FLOAT_EQ(camera.alpha, 2.5f);
    EXPECT_FLOAT_EQ(camera.m_Radius, 4.0f);

    player.Stop(); // nothing taken: nothing written back
    EXPECT_FLOAT_EQ(camera.alpha, 2.5f);
}

TEST_F(ClipPlayerTest, BuiltInListsNameThemselvesAndPlayOnRequest)
{
    const auto& table = Camera_Script::BuiltInLists();
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0].first, "");
    EXPECT_EQ(table[1].first, "L2_1_Camera1");
    EXPECT_EQ(table[2].first, "L4_1_Camera1");
    EXPECT_EQ(table[3].first, "TEST");
    EXPECT_TRUE(ClipPlayer::Instance().m_Lists.empty()); // naming builds nothing

    // Calling the function builds the list, plays it at once and returns its name, whereas reading
    // the table above added no list to the player.
    EXPECT_EQ(Camera_Script::L2_1_Camera1(&Baka::Instance()), "L2_1_Camera1");
    ClipList* list = ClipPlayer::Instance().FindClipList("L2_1_Camera1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->m_Clips.size(), 2u);
    EXPECT_TRUE(ClipPlayer::Instance().IsPlaying());
    auto* flight = dynamic_cast<MoveClip*>(list->m_Clips[1].get());
    // The cast gives null if the second clip is of another type, and the ASSERT ends the test
    // before the pointer is used.
    ASSERT_NE(flight, nullptr);
    EXPECT_DOUBLE_EQ(flight->m_Duration, 22.0);
    EXPECT_EQ(flight->m_C3, glm::vec3(0, 0, 0));
}
} // namespace
