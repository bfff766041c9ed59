// The crosshair's easing between full and three-quarter size as the player presses and releases the left button,
// and its picture by level.
#include "engine/UIElement.h"
#include "engine/UIRenderer.h"
#include "flow/hud/Crosshair.h"
#include "world/GameObjMgr.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ZENDAR;

namespace
{
constexpr double kFrame = 1.0 / 60.0;

class CrosshairTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_SavedLevel = GameObjMgr::Instance().m_CurrentLevel;
        GameObjMgr::Instance().m_CurrentLevel = 6;
        Crosshair::Instance().Init();
    }
    void TearDown() override
    {
        Crosshair::Instance().Free();
        GameObjMgr::Instance().m_CurrentLevel = m_SavedLevel;
        UIRenderer::Instance().Clear();
    }

    // Frames until the size reaches its target, each checking that the two axes keep the crosshair's shape.
    static int EaseUntilArrived(int limit = 200)
    {
        Crosshair& c = Crosshair::Instance();
        int frames = 0;
        while (frames < limit && c.m_size != c.m_targetSize)
        {
            double dt = kFrame;
            c.Update(&dt);
            ++frames;
            const float widthShare = c.m_size.x / c.m_maxSize.x, heightShare = c.m_size.y / c.m_maxSize.y;
            EXPECT_NEAR(widthShare, heightShare, 0.005f) << "frame " << frames;
            EXPECT_EQ(c.m_image.m_scale, c.m_size);
        }
        return frames;
    }

    int m_SavedLevel = 0;
};

TEST_F(CrosshairTest, ShrinksOnAPressAndGrowsBackOnTheReleaseKeepingItsShape)
{
    Crosshair& c = Crosshair::Instance();
    // What the player's left press writes.
    c.m_rate = glm::vec2(0.07503f, 0.1f);
    c.m_targetSize = c.m_maxSize * 0.75f;
    const int shrink = EaseUntilArrived();
    EXPECT_NEAR(shrink * kFrame, 0.41, 0.03) << "about 0.4 s";
    EXPECT_EQ(c.m_size, c.m_maxSize * 0.75f);
    EXPECT_EQ(c.m_rate, glm::vec2(0.05f)) << "each axis rests once it arrives";

    // What the release writes: back in about 0.1 s, never beyond the full size.
    c.m_rate = glm::vec2(0.30012f, 0.4f);
    c.m_targetSize = c.m_maxSize;
    const int grow = EaseUntilArrived();
    EXPECT_NEAR(grow * kFrame, 0.1, 0.03);
    EXPECT_EQ(c.m_size, c.m_maxSize);
}

TEST_F(CrosshairTest, AReleaseBeforeTheShrinkEndsTurnsBackAtOnceAndClampsAtFullSize)
{
    Crosshair& c = Crosshair::Instance();
    c.m_rate = glm::vec2(0.07503f, 0.1f);
    c.m_targetSize = c.m_maxSize * 0.75f;
    for (int frame = 0; frame < 6; ++frame)
    {
        double dt = kFrame;
        c.Update(&dt);
    }
    EXPECT_LT(c.m_size.x, c.m_maxSize.x);
    c.m_rate = glm::vec2(0.30012f, 0.4f);
    c.m_targetSize = c.m_maxSize * 1.2f; // a target beyond the maximum is cut back
    double dt = 0.5;                     // and a long frame overshoots
    c.Update(&dt);
    EXPECT_EQ(c.m_size, c.m_maxSize);
    EXPECT_EQ(c.m_targetSize, c.m_maxSize);
    EXPECT_EQ(c.m_image.m_scale, c.m_maxSize);
}

TEST_F(CrosshairTest, TheFirstFiveLevelsShowThePlainCrosshairWhateverIsHeld)
{
    const struct
    {
        int level;
        const char* set;
        const char* shown;
    } cases[] = {
        {0, "TEX_INNER_DILATE", "TEX_CROSSHAIR_NTH"},
        {4, "TEX_INNER_EMPTY", "TEX_CROSSHAIR_NTH"},
        {5, "TEX_CROSSHAIR_NTH", "TEX_INNER_EMPTY"},
        {5, "TEX_INNER_MOTION", "TEX_INNER_MOTION"},
        {16, "TEX_INNER_ETHEREAL", "TEX_INNER_ETHEREAL"},
    };
    Crosshair& c = Crosshair::Instance();
    for (const auto& k : cases)
    {
        GameObjMgr::Instance().m_CurrentLevel = k.level;
        c.SetTexture(k.set);
        double dt = kFrame;
        c.Update(&dt);
        EXPECT_EQ(c.GetTexture(), k.shown) << "level " << k.level << " after " << k.set;
    }
}

TEST_F(CrosshairTest, BeforeItsImageExistsTheCrosshairIgnoresTexturesAndUpdates)
{
    Crosshair& c = Crosshair::Instance();
    c.Free();
    c.SetTexture("TEX_INNER_DILATE"); // the player's icon at start-up, before any level
    double dt = kFrame;
    c.Update(&dt);
    EXPECT_EQ(c.GetTexture(), "");
    EXPECT_EQ(c.m_image.m_element, nullptr);
}
} // namespace
