// The two splash screens as a real context draws them from the game's own pictures: the logo on white (drawn over
// a grey clear), then the team picture on black.
#include <gtest/gtest.h>

#include "engine/GameStateMgr.h"
#include "engine/UIRenderer.h"
#include "flow/states/GS_Splash.h"
#include "flow/states/GS_TeamSplash.h"
#include "platform/GLApi.h"
#include "support/Content2D.h"
#include "support/SourceDir.h"

#include <vector>

using namespace ZENDAR;

namespace
{
constexpr int kWidth = 640, kHeight = 480;

struct Rgb
{
    int r, g, b;
};

class SplashDrawTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.Ok());
        ASSERT_TRUE(fixture::Load2DContent());
        fixture::Use2DWindow(kWidth, kHeight);
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override
    {
        UIRenderer::Instance().Clear();
        GameStateMgr& states = GameStateMgr::Instance();
        states.m_CurrentState = states.m_NextState = states.m_PreviousState = 0;
    }

    void Read()
    {
        glFinish();
        m_rgba.resize(size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, m_rgba.data());
    }
    // x, y from the bottom left, as GL reads.
    Rgb At(int x, int y) const
    {
        const unsigned char* p = &m_rgba[(size_t(y) * kWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Pixels of the rectangle that pass the test.
    template <typename Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += test(At(x, y));
        return n;
    }

    fixture::InSourceDir m_dir;
    std::vector<unsigned char> m_rgba;
};
} // namespace

TEST_F(SplashDrawTest, TheLogoStandsOnWhite)
{
    testing::internal::CaptureStdout();
    GS_Splash_Init();
    GS_Splash_Update(0.0f);
    GS_Splash_Draw();
    testing::internal::GetCapturedStdout();
    Read();
    for (const auto& corner : {Rgb{10, 10, 0}, Rgb{kWidth - 10, kHeight - 10, 0}})
    {
        const Rgb c = At(corner.r, corner.g);
        EXPECT_TRUE(c.r == 255 && c.g == 255 && c.b == 255) << c.r << "," << c.g << "," << c.b;
    }
    // The logo's disc is dark blue, in the middle band of the window.
    const int blue = Count(kWidth / 5, kHeight / 3, kWidth * 4 / 5, kHeight * 2 / 3,
                           [](const Rgb& c) { return c.b > 60 && c.r < 80 && c.b > c.r; });
    EXPECT_GT(blue, 200);
}

TEST_F(SplashDrawTest, TheTeamPictureStandsOnBlack)
{
    // The game clears to black; the picture covers the middle of the window only.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    testing::internal::CaptureStdout();
    TeamSplashTime() = 0.0f;
    GS_TeamSplash_Init();
    GS_TeamSplash_Update(0.1f);
    GS_TeamSplash_Draw();
    GS_TeamSplash_Free();
    testing::internal::GetCapturedStdout();
    Read();
    const Rgb corner = At(5, 5);
    EXPECT_TRUE(corner.r == 0 && corner.g == 0 && corner.b == 0) << corner.r << "," << corner.g << "," << corner.b;
    const int light = Count(kWidth / 2 - 130, kHeight / 2 - 45, kWidth / 2 + 130, kHeight / 2 + 45,
                            [](const Rgb& c) { return c.r + c.g + c.b > 3 * 128; });
    EXPECT_GT(light, 200);
}
