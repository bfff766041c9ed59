/*
 * Drives the camera by writing its fields, calling one method and comparing the fields that come
 * out. The current angles and radius give the eye and the view matrix, while a second pair of
 * target angles leads the smooth orbit and must stay in step with the first. Most expected numbers
 * are worked out by hand, so the tests pin the formulas, the clamps and the way bad input leaves
 * the earlier result in place. The footstep hook is shared by all cameras, so the test that swaps
 * it must put it back. Tests that provoke messages capture stdout around the call.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "support/TGAFixture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

using ZENDAR::Camera;

namespace
{
constexpr float kTwoPi = 6.2831853f;

// Builds a settled camera: current and target angles are equal, so a smooth orbit has nothing left
// to catch up. UpdateView comes last because it works from the fields set above it; called
// earlier, the eye and view would belong to the old values.
Camera Placed(float alpha, float beta, float radius, glm::vec3 target = glm::vec3(0.0f))
{
    Camera c;
    c.alpha = c.m_TargetAlpha = alpha;
    c.beta = c.m_TargetBeta = beta;
    c.m_Radius = radius;
    c.m_Target = target;
    c.UpdateView();
    return c;
}

// Compares by component so that a failure names the axis. The default tolerance suits expected
// values that are written out to three decimals.
void ExpectVec(const glm::vec3& got, const glm::vec3& want, float tolerance = 1e-3f)
{
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// CountFootstep takes no arguments and has no object, so its count has to live outside it; the
// test zeroes the count before each frame.
int g_Footsteps = 0;
void CountFootstep() { ++g_Footsteps; }
} // namespace

TEST(Camera, EyeFromAnglesRadiusAndTarget)
{
    // The eye is target + radius * (sin alpha * cos beta, sin beta, cos alpha * cos beta). With
    // beta 1.3 and radius 10 that is y = 10 * 0.9636 and z = 10 * 0.2675; with alpha at a quarter
    // turn, radius 2 and target x 1, the eye lands at x = 3.
    struct Case
    {
        float alpha, beta, radius;
        glm::vec3 target, eye, up;
    } cases[] = {
        {0.0f, 0.0f, 10.0f, {0, 0, 0}, {0, 0, 10}, {0, 1, 0}},
        {0.0f, 1.3f, 10.0f, {0, 0, 0}, {0, 9.636f, 2.675f}, {0, 1, 0}},
        {1.5707963f, 0.0f, 2.0f, {1, 2, 3}, {3, 2, 3}, {0, 1, 0}},
        {3.1415927f, -0.5f, 4.0f, {0, 0, 0}, {0, -1.918f, -3.510f}, {0, 1, 0}},
    };
    for (const Case& c : cases)
    {
        const Camera cam = Placed(c.alpha, c.beta, c.radius, c.target);
        ExpectVec(cam.m_Eye, c.eye);
        ExpectVec(cam.m_Up, c.up);
        EXPECT_TRUE(cam.m_ViewChanged);
        // The expected matrix is built from the table's eye and up, not from the camera's own
        // fields, so an error in the eye cannot cancel itself out here.
        const glm::mat4 want = glm::lookAt(c.eye, c.target, c.up);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                EXPECT_NEAR(cam.m_View[i][j], want[i][j], 1e-3f);
    }
}

TEST(Camera, OrbitWrapsYawAndClampsPitch)
{
    // Plain Orbit turns 0.05 per unit, OrbitScaled 0.01 per unit times s: 10 * 0.1 * 0.01 lowers
    // alpha by 0.01, and -5 lowers beta by 0.005. The step itself does not move the targets, but a
    // wrap shifts the target alpha by the same 2 pi. Without that the two would lie a full turn
    // apart and a smooth orbit would spin the long way round. At a pitch limit the target beta
    // takes the limit too. s is read only when scaled is set.
    struct Case
    {
        const char* name;
        float alpha, beta;
        int dx, dy;
        bool scaled;
        float s;
        float wantAlpha, wantBeta, wantTargetAlpha, wantTargetBeta;
    } cases[] = {
        // -dx * 0.05 takes alpha from 6.25 to 6.3: wrapped by 2 pi, the target alpha with it.
        {"wrap above 2 pi", 6.25f, 0.0f, -1, 0, false, 0, 6.3f - kTwoPi, 0.0f, 6.25f - kTwoPi, 0.0f},
        {"wrap below 0", 0.02f, 0.0f, 1, 0, false, 0, 0.02f - 0.05f + kTwoPi, 0.0f, 0.02f + kTwoPi, 0.0f},
        {"pitch stops at the top", 0.0f, 0.0f, 0, 100, false, 0, 0.0f, 1.3f, 0.0f, 1.3f},
        {"pitch stops at the bottom", 0.0f, 0.0f, 0, -100, false, 0, 0.0f, -0.9f, 0.0f, -0.9f},
        {"scaled", 1.0f, 0.2f, 10, -5, true, 0.1f, 1.0f - 0.01f, 0.2f - 0.005f, 1.0f, 0.2f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Camera cam = Placed(c.alpha, c.beta, 5.0f);
        if (c.scaled)
            cam.OrbitScaled(c.dx, c.dy, c.s);
        else
            cam.Orbit(c.dx, c.dy);
        EXPECT_NEAR(cam.alpha, c.wantAlpha, 1e-4f);
        EXPECT_NEAR(cam.beta, c.wantBeta, 1e-4f);
        EXPECT_NEAR(cam.m_TargetAlpha, c.wantTargetAlpha, 1e-4f);
        EXPECT_NEAR(cam.m_TargetBeta, c.wantTargetBeta, 1e-4f);
    }
}

TEST(Camera, SmoothOrbitLandsOnTargetsAfterItsCatchUpTime)
{
    Camera cam = Placed(1.0f, 0.1f, 5.0f);
    // The targets move by units * scale * 0.01: 20 * 0.1 * 0.01 takes alpha's target from 1.0 to
    // 0.98, and -10 takes beta's from 0.1 to 0.09.
    cam.OrbitSmooth(20, -10, 0.1f);
    EXPECT_NEAR(cam.m_TargetAlpha, 0.98f, 1e-5f);
    EXPECT_NEAR(cam.m_TargetBeta, 0.09f, 1e-5f);
    EXPECT_FLOAT_EQ(cam.alpha, 1.0f); // only the targets move at once

    cam.UpdateSmoothOrbit(0.0175f);   // half the catch-up time: half way
    EXPECT_NEAR(cam.alpha, 0.99f, 1e-4f);
    EXPECT_NEAR(cam.beta, 0.095f, 1e-4f);
    // Only 0.0175 s of the catch-up is left, so this step is longer than needed. It must stop on
    // the targets without overshooting, hence the exact comparisons.
    cam.UpdateSmoothOrbit(0.035f);
    EXPECT_EQ(cam.alpha, cam.m_TargetAlpha);
    EXPECT_EQ(cam.beta, cam.m_TargetBeta);
}

TEST(Camera, ViewThatWouldNotBeANumberKeepsTheLastGoodOne)
{
    Camera cam = Placed(0.3f, 0.2f, 5.0f, {1, 1, 1});
    const glm::mat4 good = cam.m_View;
    const glm::vec3 goodEye = cam.m_Eye;

    // With eye and target in one point the viewing direction has no length and cannot be
    // normalised, so UpdateView has to refuse the result and keep both the eye and the matrix.
    cam.m_Radius = 0.0f; // eye on the target
    cam.UpdateView();
    EXPECT_EQ(cam.m_View, good);
    EXPECT_EQ(cam.m_Eye, goodEye);

    cam.m_Radius = 5.0f;
    // One bad component is enough to spoil the matrix. NaN compares unequal even to itself, so the
    // check below would fail if one had got in.
    cam.m_Target = glm::vec3(std::nanf(""), 0, 0);
    cam.UpdateView();
    EXPECT_EQ(cam.m_View, good);
}

TEST(Camera, ProjectionAndOrtho)
{
    Camera cam;
    cam.m_FOV = 60.0f;
    cam.m_Near = 0.1f;
    cam.m_Far = 100.0f;
    cam.SetPerspective(1440, 900);
    // The vertical scale is the cotangent of half the field of view, about 1.732 for 60 degrees.
    // The horizontal one is that times height / width, 1.732 * 0.625 = 1.083, so m_FOV acts as the
    // vertical angle here. The matrix is indexed column first, so [2][3] is the row that copies -z
    // into w.
    const float t = std::cos(glm::radians(30.0f)) / std::sin(glm::radians(30.0f));
    EXPECT_NEAR(cam.m_Projection[1][1], t, 1e-5f);
    EXPECT_NEAR(cam.m_Projection[0][0], t * 900.0f / 1440.0f, 1e-5f);
    EXPECT_NEAR(cam.m_Projection[2][2], -(100.1f) / 99.9f, 1e-5f);
    EXPECT_FLOAT_EQ(cam.m_Projection[2][3], -1.0f);
    EXPECT_NEAR(cam.m_Projection[3][2], -2.0f * 100.0f * 0.1f / 99.9f, 1e-5f);
    EXPECT_TRUE(cam.m_ProjectionChanged);

    // A missing field of view or a zero-sized window would give infinities: the last projection stays.
    const glm::mat4 good = cam.m_Projection;
    // Cleared by hand so that a refused call can be seen not to raise it again.
    cam.m_ProjectionChanged = false;
    testing::internal::CaptureStdout();
    cam.m_FOV = 0.0f;
    cam.SetPerspective(1440, 900);
    // A usable angle is restored first, so that the zero width is the only thing wrong with the
    // next call.
    cam.m_FOV = 60.0f;
    cam.SetPerspective(0, 900);
    // The depth terms divide by far - near, which is zero here.
    cam.m_Far = cam.m_Near;
    cam.SetPerspective(1440, 900);
    EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
    EXPECT_EQ(cam.m_Projection, good);
    EXPECT_FALSE(cam.m_ProjectionChanged);

    cam.SetOrtho(801, 600); // half sizes in integer division: 400 and 300
    // The box runs from -400 to 400 and from -300 to 300, so the scales are 2 / 800 and 2 / 600.
    // Being centred, it needs no offset, which is why [3][0] is 0.
    EXPECT_FLOAT_EQ(cam.m_Ortho[0][0], 2.0f / 800.0f);
    EXPECT_FLOAT_EQ(cam.m_Ortho[1][1], 2.0f / 600.0f);
    EXPECT_FLOAT_EQ(cam.m_Ortho[2][2], -1.0f);
    EXPECT_FLOAT_EQ(cam.m_Ortho[3][0], 0.0f);
}

TEST(Camera, FootstepsFollowTheWalkTime)
{
    // The hook is static and outlives this test's cameras, so the old one is kept and restored at
    // the end.
    Camera::FootstepFn saved = Camera::s_Footstep;
    Camera::s_Footstep = CountFootstep;
    struct Case
    {
        const char* name;
        bool forward;
        int startPhase;
        // Walking forward sounds a step at 0.35 s and then every 0.7 s, whichever phase it starts
        // in. Walking backward the gap is 1.4 s, and the step at time 0 is heard only when the
        // phase starts at 0.
        std::vector<float> footstepTimes;
    } cases[] = {
        {"forward from phase 0", true, 0, {0.35f, 1.05f, 1.75f}},
        {"forward from phase 1", true, 1, {0.35f, 1.05f, 1.75f}},
        {"backward from phase 0", false, 0, {0.0f, 1.4f}},
        {"backward from phase 1", false, 1, {1.4f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Camera cam;
        cam.m_StepPhase = c.startPhase;
        std::vector<float> heard;
        // 201 frames of 10 ms cover 0 to 2 s, and the time passed in is the total walked so far,
        // not the length of the frame.
        for (int frame = 0; frame <= 200; ++frame)
        {
            const float t = frame * 0.01f;
            g_Footsteps = 0;
            c.forward ? cam.BobForward(t) : cam.BobBackward(t);
            if (g_Footsteps)
                heard.push_back(t);
        }
        // Has to stop the test on a mismatch, because the loop below indexes both lists. Its
        // tolerance of 0.011 allows a step to be noticed one frame late.
        ASSERT_EQ(heard.size(), c.footstepTimes.size());
        for (size_t i = 0; i < heard.size(); ++i)
            EXPECT_NEAR(heard[i], c.footstepTimes[i], 0.011f);
    }
    Camera::s_Footstep = saved;
}

TEST(Camera, NodStartsAfterOneQuietSecond)
{
    Camera cam = Placed(0.5f, 0.2f, 5.0f);
    cam.UpdateIdleSway(0.1f, true); // activity: awake, countdown 1 s
    EXPECT_FALSE(cam.m_Idle);
    float t = 0.0f;
    // The 2 s bound ends the loop even if the camera stays awake; the check after it then fails
    // instead of the test hanging.
    while (!cam.m_Idle && t < 2.0f)
    {
        cam.UpdateIdleSway(0.1f, false);
        t += 0.1f;
    }
    EXPECT_NEAR(t, 1.0f, 0.11f);
    // The nod swings beta by at most 0.015 about where it started.
    float lowest = cam.beta, highest = cam.beta;
    // Ten seconds in steps of 0.05 s, long enough for the swing to reach both ends. The target has
    // to follow beta in every frame, or the smooth orbit would pull against the nod.
    for (int i = 0; i < 200; ++i)
    {
        cam.UpdateIdleSway(0.05f, false);
        lowest = std::min(lowest, cam.beta);
        highest = std::max(highest, cam.beta);
        EXPECT_EQ(cam.m_TargetBeta, cam.beta);
    }
    EXPECT_NEAR(highest - 0.2f, 0.015f, 1e-3f);
    EXPECT_NEAR(0.2f - lowest, 0.015f, 1e-3f);
}

TEST(Camera, StrafeSwayDecaysToRest)
{
    Camera cam = Placed(0.5f, 0.2f, 5.0f);
    // The impulse gives the sway its push, and one frame later the offset is already positive.
    // Passing true keeps counting as activity, so the idle nod stays out of the way.
    cam.m_SideSwayImpulse = 0.02f;
    cam.UpdateIdleSway(1.0f / 60, true);
    EXPECT_GT(cam.m_AlphaOffset, 0.0f);
    for (int i = 0; i < 600; ++i)
        cam.UpdateIdleSway(1.0f / 60, true);
    // Ten seconds later the offset must be exactly zero, not merely small, and alpha exactly where
    // it began: the sway may leave no drift behind.
    EXPECT_EQ(cam.m_AlphaOffset, 0.0f);
    EXPECT_EQ(cam.alpha, 0.5f);
}

TEST(Camera, ValuesThatCannotMakeAProjectionKeepTheDefaults)
{
    // The three values stand or fall together. A near plane of 0 also discards the good 45 and
    // 100, since the replacement is the whole default set.
    struct Case
    {
        const char* name;
        const char* fov;
        const char* nearPlane;
        const char* farPlane;
        bool kept; // the file's three values; otherwise the defaults
    };
    const Case cases[] = {
        {"usable", "45", "0.5", "100", true},
        {"a near plane at the eye", "45", "0", "100", false},
        {"a near plane behind the eye", "45", "-1", "100", false},
        {"a far plane before the near one", "45", "10", "5", false},
        {"a negative field of view", "-30", "0.5", "100", false},
        {"a field of view all round", "180", "0.5", "100", false},
        {"a field of view that is not a number", "nan", "0.5", "100", false},
        {"a far plane beyond a float", "45", "0.5", "1e400", false},
    };
    for (const Case& c : cases)
    {
        TempDir dir;
        const std::string path = dir.Write("CamConfig.xml", std::string("<CameraNode CameraFOVX=\"") + c.fov +
                                                                "\" CameraNear=\"" + c.nearPlane + "\" CameraFar=\"" +
                                                                c.farPlane + "\"/>");
        Camera cam;
        testing::internal::CaptureStdout();
        // Loading still succeeds when the projection values are replaced; the message in the log
        // is what tells the two outcomes apart.
        ASSERT_TRUE(cam.LoadConfig(path)) << c.name;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(log.find("no usable projection") == std::string::npos, c.kept) << c.name << ": " << log;
        EXPECT_FLOAT_EQ(cam.m_Config.fovX, c.kept ? 45.0f : Camera::kDefaultFOV) << c.name;
        EXPECT_FLOAT_EQ(cam.m_Config.nearPlane, c.kept ? 0.5f : Camera::kDefaultNear) << c.name;
        EXPECT_FLOAT_EQ(cam.m_Config.farPlane, c.kept ? 100.0f : Camera::kDefaultFar) << c.name;
    }
}

TEST(Camera, ConfigFileReadsEveryValueAndAMissingFileChangesNothing)
{
    TempDir dir;
    const std::string path = dir.Write("CamConfig.xml",
        std::string("<CameraNode CameraFOVX=\"60\" CameraFOVY=\"45\" EyeRadius=\"8\" EyeAlpha=\"0.5\" EyeBeta=\"0.25\" "
                    "CameraPosX=\"1\" CameraPosY=\"2\" CameraPosZ=\"3\" CameraUpVecX=\"0\" CameraUpVecY=\"1\" "
                    "CameraUpVecZ=\"0\" CameraTargetX=\"4\" CameraTargetY=\"5\" CameraTargetZ=\"6\" "
                    "CameraNear=\"0.1\" CameraFar=\"abc\"/>"));
    Camera cam;
    testing::internal::CaptureStdout();
    cam.Reset(path);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("DIE\n"), std::string::npos) << log; // CameraSpeed is missing
    EXPECT_NE(log.find("CamConfig.xml line 1: <CameraNode> CameraFar=\"abc\" is not a number; 0 is kept."),
              std::string::npos)
        << log;
    EXPECT_FLOAT_EQ(cam.m_FOV, 60.0f);
    EXPECT_FLOAT_EQ(cam.m_FOVY, 45.0f);
    EXPECT_FLOAT_EQ(cam.m_Radius, 8.0f);
    EXPECT_FLOAT_EQ(cam.alpha, 0.5f);
    EXPECT_FLOAT_EQ(cam.m_TargetBeta, 0.25f);
    EXPECT_EQ(cam.m_Target, glm::vec3(4, 5, 6));
    EXPECT_FLOAT_EQ(cam.m_Near, 0.1f);
    EXPECT_FLOAT_EQ(cam.m_Far, Camera::kDefaultFar); // read as 0, which makes no projection
    EXPECT_TRUE(cam.m_Idle);
    EXPECT_TRUE(cam.m_ViewChanged && cam.m_ProjectionChanged);

    // A copy taken after the good load, to compare with after each failing one: no file, a file
    // without a CameraNode, and one that is not well formed. Each must print something and leave
    // the radius and view alone.
    const Camera before = cam;
    for (const std::string& bad : {dir.Path("missing.xml"), dir.Write("empty.xml", std::string("<Other/>")),
                                   dir.Write("broken.xml", std::string("<CameraNode"))})
    {
        testing::internal::CaptureStdout();
        cam.Reset(bad);
        EXPECT_NE(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(cam.m_Radius, before.m_Radius);
        EXPECT_EQ(cam.m_View, before.m_View);
    }
}
