// The screens' layout rule without textures: reference pixels become window fractions of the reference window
// whatever size the window is configured to, and an image whose texture is missing keeps the size it was set up
// with, with a line naming the texture.
#include "engine/GLUTWindow.h"
#include "engine/ScreenLayout.h"
#include "engine/UIBase.h"
#include "engine/UIRenderer.h"

#include <gtest/gtest.h>

using namespace ZENDAR;

namespace
{
class ScreenLayoutTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GLUTWindow& window = GLUTWindow::Instance();
        m_saved = {window.m_InitialWidth, window.m_InitialHeight};
        window.m_InitialWidth = 1440;
        window.m_InitialHeight = 900;
    }
    void TearDown() override
    {
        GLUTWindow::Instance().m_InitialWidth = m_saved.first;
        GLUTWindow::Instance().m_InitialHeight = m_saved.second;
        UIRenderer::Instance().Clear();
    }
    std::pair<int, int> m_saved;
};
} // namespace

TEST_F(ScreenLayoutTest, ReferencePixelsBecomeFractionsAboutTheCentreWithYUp)
{
    struct Case
    {
        float px, py;
        glm::vec2 fraction;
    };
    const Case cases[] = {{720, 450, {0, 0}},       {0, 0, {-0.5f, 0.5f}},          {1440, 900, {0.5f, -0.5f}},
                          {1296, 738, {0.4f, -0.32f}}, {340, 519, {-0.263889f, -0.076667f}}};
    // A window configured to another size shows the same layout, stretched.
    for (const glm::ivec2 configured : {glm::ivec2(1440, 900), glm::ivec2(1024, 640), glm::ivec2(1920, 1080)})
    {
        GLUTWindow::Instance().m_InitialWidth = configured.x;
        GLUTWindow::Instance().m_InitialHeight = configured.y;
        for (const Case& c : cases)
        {
            const glm::vec2 f = ReferencePixelToFraction(c.px, c.py);
            EXPECT_NEAR(f.x, c.fraction.x, 1e-5) << c.px << ", " << c.py << " on " << configured.x;
            EXPECT_NEAR(f.y, c.fraction.y, 1e-5) << c.px << ", " << c.py << " on " << configured.x;
        }
    }
    UIBase image;
    image.Init(glm::vec3(0.1f, 0.2f, 0.7f), glm::vec2(1.0f), 1.0f, 1.0f, "TEX_NOT_THERE");
    PlaceAtReferencePixel(image, 1296, 738);
    EXPECT_NEAR(image.m_position.x, 0.4f, 1e-5);
    EXPECT_NEAR(image.m_position.y, -0.32f, 1e-5);
    EXPECT_EQ(image.m_position.z, 0.7f) << "z stays";
}

TEST_F(ScreenLayoutTest, AMissingTextureKeepsTheSetUpSizeAndIsNamed)
{
    UIBase image;
    testing::internal::CaptureStdout();
    image.Init(glm::vec3(0.0f), glm::vec2(0.25f, 0.125f), 1.0f, 1.0f, "TEX_NOT_THERE");
    EXPECT_FALSE(SizeFromTexture(image, glm::vec2(0.5f)));
    UIBase neverSetUp;
    neverSetUp.m_scale = glm::vec2(0.3f);
    EXPECT_FALSE(SizeFromTexture(neverSetUp));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(image.m_scale, glm::vec2(0.25f, 0.125f));
    EXPECT_EQ(neverSetUp.m_scale, glm::vec2(0.3f));
    EXPECT_NE(log.find("UI: no texture \"TEX_NOT_THERE\" to size an image by; it keeps its set-up size"),
              std::string::npos)
        << log;
}
