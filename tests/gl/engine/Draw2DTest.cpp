// 2D drawing in a real context: a button's texture under the mouse, an image of one colour as it fades, a line of
// text in each font, the menu cursor, and the GL state the 2D passes leave behind.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/GLUTWindow.h"
#include "engine/InputState.h"
#include "engine/MenuCursor.h"
#include "engine/TextRenderer.h"
#include "engine/TextureMgr.h"
#include "engine/UIButton.h"
#include "engine/UIElement.h"
#include "engine/UIRenderer.h"
#include "support/Content2D.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{
constexpr int kWidth = 640, kHeight = 480;

struct Pixels
{
    std::vector<unsigned char> rgba;
    // Red of the pixel x, y counted from the bottom left, as GL reads.
    int Red(int x, int y) const { return rgba[(size_t(y) * kWidth + x) * 4]; }
    // Pixels of a rectangle whose red is above 100.
    int Lit(int x0, int y0, int x1, int y1) const
    {
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                lit += Red(x, y) > 100;
        return lit;
    }
};

class Draw2DTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.Ok());
        ASSERT_TRUE(fixture::Load2DContent());

        fixture::Use2DWindow(kWidth, kHeight);
    }
    void TearDown() override { UIRenderer::Instance().Clear(); }

    static void Clear()
    {
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    static Pixels Read()
    {
        glFinish();
        Pixels p;
        p.rgba.resize(size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
        return p;
    }

    fixture::InSourceDir m_dir;
};
} // namespace

TEST_F(Draw2DTest, ButtonShowsItsHoverTextureUnderTheMouse)
{
    UIButton button;
    button.Setup(glm::vec3(0), glm::vec2(0.25f, 0.25f), 1.0f, 1.0f, "TEX_WHITE", nullptr, nullptr);
    button.m_textureOn = "TEX_BLACK";
    InputState& input = InputState::Instance();

    auto frame = [&](float mouseX, float mouseY) {
        input.m_MouseX = mouseX;
        input.m_MouseY = mouseY;
        button.Update(0.016f);
        Clear();
        button.Draw();
        return Read();
    };
    // The mouse away: white over the button's 160 x 120 pixels around the centre, black around it.
    Pixels away = frame(10, 10);
    EXPECT_GT(away.Red(320, 240), 200);
    EXPECT_GT(away.Red(250, 190), 200);
    EXPECT_LT(away.Red(230, 170), 20);
    EXPECT_EQ(away.Lit(0, 0, kWidth, kHeight), 160 * 120);

    // The mouse over it: the hover texture.
    Pixels over = frame(330, 250);
    EXPECT_TRUE(button.m_isHovered);
    EXPECT_LT(over.Red(320, 240), 20);
    EXPECT_EQ(over.Lit(0, 0, kWidth, kHeight), 0);

    Pixels back = frame(10, 10);
    EXPECT_GT(back.Red(320, 240), 200);
    button.Free();
    input.m_MouseX = input.m_MouseY = 0;
}

namespace
{
// An uncompressed 8 x 8 TGA of one colour (BGRA), but for its first texel when `spot` is set.
void WriteTGA(const std::string& path, bool spot)
{
    unsigned char header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 8, 0, 32, 8};
    std::vector<unsigned char> texels;
    for (int i = 0; i < 64; ++i)
        texels.insert(texels.end(), {40, 120, 200, 255});
    if (spot)
        texels[0] = texels[1] = texels[2] = 0;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out.write(reinterpret_cast<const char*>(texels.data()), std::streamsize(texels.size()));
}
} // namespace

// An image whose every texel is one colour is drawn without its texture: at every fade value its pixels are those
// of a picture of that colour drawn through the texture, where that picture is of the colour too.
TEST_F(Draw2DTest, AnImageOfOneColourFadesAsAPictureOfThatColourDoes)
{
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    const std::string one = dir.Path() + "/one.tga", spotted = dir.Path() + "/spotted.tga";
    WriteTGA(one, false);
    WriteTGA(spotted, true);
    TextureMgr& textures = TextureMgr::Instance();
    textures.LoadEntry({"TEX_TEST_ONE_COLOUR", one, "tga"});
    textures.LoadEntry({"TEX_TEST_SPOTTED", spotted, "tga"});

    auto drawn = [&](const std::string& texture, float alpha) {
        UIBase image;
        image.Init(glm::vec3(0), glm::vec2(0.5f), 1.0f, alpha, texture);
        image.Update(0.0f);
        glClearColor(0.3f, 0.55f, 0.8f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        image.Draw();
        Pixels p = Read();
        image.Free();
        return p;
    };
    for (float alpha : {1.0f, 0.71f, 0.5f, 0.137f})
    {
        const Pixels a = drawn("TEX_TEST_ONE_COLOUR", alpha), b = drawn("TEX_TEST_SPOTTED", alpha);
        // The image covers x 160..480, y 120..360 in texels of 40 x 30 pixels; the spotted texel's filtering
        // reaches a texel and a half in from its corner, whichever corner that is.
        int differing = 0;
        for (int y = 170; y < 310; ++y)
            for (int x = 230; x < 410; ++x)
                for (int c = 0; c < 4; ++c)
                    differing += a.rgba[(size_t(y) * kWidth + x) * 4 + c] != b.rgba[(size_t(y) * kWidth + x) * 4 + c];
        EXPECT_EQ(differing, 0) << "at fade value " << alpha;
        EXPECT_GT(a.Red(320, 240), 77) << "the image's red over the clear colour's, at fade value " << alpha;
    }
    EXPECT_EQ(drawn("TEX_TEST_ONE_COLOUR", 1.0f).Red(320, 240), 200);
    glClearColor(0, 0, 0, 1);
}

TEST_F(Draw2DTest, UIDrawLeavesTheDepthStateItFound)
{
    UIBase image;
    image.Init(glm::vec3(0), glm::vec2(0.5f), 1.0f, 1.0f, "TEX_WHITE");
    image.Update(0.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    image.Draw();
    GLint func = 0;
    GLboolean mask = GL_FALSE;
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_EQ(func, GL_LEQUAL) << "3D drawn after the 2D screens keeps its depth test";
    EXPECT_TRUE(mask);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    image.Free();
}

TEST_F(Draw2DTest, TextDrawsInEachFontWhereItWasPlaced)
{
    TextRenderer box;
    box.Init();
    for (int font = 0; font < 3; ++font)
    {
        SCOPED_TRACE(font);
        ASSERT_NE(box.FontTexture(font), nullptr);
        box.m_fontIndex = font;
        // "0.5 / 1" has the characters that once shared cells; 7 characters from x 100: pixels 100 to 184.
        box.SetText("0.5 / 1", 100, 40);
        EXPECT_EQ(box.m_vertexCount, 42);
        Clear();
        box.DrawCallback();
        const Pixels p = Read();
        EXPECT_GT(p.Lit(100, 40, 184, 80), 100) << "the line shows";
        EXPECT_EQ(p.Lit(0, 0, 100, kHeight), 0) << "nothing left of it";
        EXPECT_EQ(p.Lit(190, 0, kWidth, kHeight), 0) << "nothing right of it";
        EXPECT_EQ(p.Lit(100, 82, 184, kHeight), 0) << "nothing above it";
        // The blank between "5" and "/" (pixels 136 to 148) stays empty; the period differs from the zero.
        EXPECT_EQ(p.Lit(137, 40, 147, 80), 0);
        EXPECT_LT(p.Lit(112, 40, 124, 80), p.Lit(100, 40, 112, 80));
    }

    // An empty text stops the drawing and keeps the buffers.
    box.SetText("", 0, 0);
    EXPECT_EQ(box.m_vertexCount, 42);
    Clear();
    box.DrawCallback();
    EXPECT_EQ(Read().Lit(0, 0, kWidth, kHeight), 0);
    box.Release();
}

TEST_F(Draw2DTest, SubtitlesShowCentredInTheirTwoAreas)
{
    DialogTextBoxes& boxes = DialogTextBoxes::Instance();
    boxes.m_first.Init();
    boxes.m_second.Init();
    boxes.m_windowWidth = kWidth;
    // Five characters, 60 pixels: visible from 290 to 350 about the centre 320, the blanks drawn around them.
    TextRenderer::SetTextArea1("H.H.H");
    TextRenderer::SetTextArea2("H.H.H");
    EXPECT_EQ(boxes.m_first.m_vertexCount, 6 * 7);
    Clear();
    boxes.m_first.DrawCallback();
    boxes.m_second.DrawCallback();
    const Pixels p = Read();
    EXPECT_GT(p.Lit(290, 40, 350, 80), 100) << "area 1 is the upper line";
    EXPECT_GT(p.Lit(290, 0, 350, 40), 100) << "area 2 is the lower one";
    EXPECT_EQ(p.Lit(0, 0, 289, kHeight), 0);
    EXPECT_EQ(p.Lit(351, 0, kWidth, kHeight), 0);
    EXPECT_EQ(p.Lit(0, 82, kWidth, kHeight), 0);

    TextRenderer::SetTextArea1("");
    Clear();
    boxes.m_first.DrawCallback();
    EXPECT_EQ(Read().Lit(0, 0, kWidth, kHeight), 0);
    TextRenderer::SetTextArea2("");
    boxes.m_first.Release();
    boxes.m_second.Release();
}

TEST_F(Draw2DTest, LongSubtitlesWrapIntoCentredRowsAndTheAreasStackWithoutOverlap)
{
    DialogTextBoxes& boxes = DialogTextBoxes::Instance();
    boxes.m_first.Init();
    boxes.m_second.Init();
    boxes.m_windowWidth = kWidth;
    // 51 characters fit a row of 640 pixels: each line takes two rows, area 2 the bottom two, area 1 the two above.
    const std::string line = "HHHH HHHH HHHH HHHH HHHH HHHH HHHH HHHH HHHH HHHH HHHH HHHH";
    TextRenderer::SetTextArea1(line);
    TextRenderer::SetTextArea2(line);
    Clear();
    boxes.m_first.DrawCallback();
    boxes.m_second.DrawCallback();
    const Pixels p = Read();
    // Each row lit, and lit about the window's middle: as much left of it as right of it, give or take a glyph.
    for (int row = 0; row < 4; ++row)
    {
        SCOPED_TRACE(row);
        const int y0 = 40 * row, y1 = y0 + 40;
        const int left = p.Lit(0, y0, kWidth / 2, y1), right = p.Lit(kWidth / 2, y0, kWidth, y1);
        EXPECT_GT(left, 100);
        EXPECT_GT(right, 100);
        EXPECT_LT(std::abs(left - right), left / 4);
    }
    EXPECT_EQ(p.Lit(0, 0, 6, kHeight), 0) << "nothing cut at the left edge";
    EXPECT_EQ(p.Lit(kWidth - 6, 0, kWidth, kHeight), 0) << "nor at the right";
    EXPECT_EQ(p.Lit(0, 162, kWidth, kHeight), 0) << "nothing above the four rows";

    // Area 1 alone again, and it comes down onto the row above the bottom one.
    TextRenderer::SetTextArea2("");
    Clear();
    boxes.m_first.DrawCallback();
    boxes.m_second.DrawCallback();
    const Pixels alone = Read();
    EXPECT_EQ(alone.Lit(0, 0, kWidth, 40), 0);
    EXPECT_GT(alone.Lit(0, 40, kWidth, 120), 400);
    EXPECT_EQ(alone.Lit(0, 122, kWidth, kHeight), 0);

    TextRenderer::SetTextArea1("");
    boxes.m_first.Release();
    boxes.m_second.Release();
}

// The options' full-screen switch gives the window another width in the middle of a level (the pause menu holds it):
// the line shown and the lines to come wrap to the new width.
TEST_F(Draw2DTest, SubtitlesWrapAgainWhenTheWindowTakesANewWidth)
{
    DialogTextBoxes& boxes = DialogTextBoxes::Instance();
    boxes.m_first.Init();
    boxes.m_second.Init();
    // The level started in a window twice as wide: the line fits one row, which runs past this picture's edges.
    boxes.m_windowWidth = 2 * kWidth;
    const std::string line = "HHHH HHHH HHHH HHHH HHHH HHHH HHHH HHHH HHHH HHHH HHHH HHHH";
    TextRenderer::SetTextArea2(line);
    Clear();
    boxes.m_second.DrawCallback();
    EXPECT_GT(Read().Lit(kWidth - 40, 0, kWidth, 40), 0) << "one row, wider than the narrow window";

    GLUTWindow& window = GLUTWindow::Instance();
    window.m_WinWidth = kWidth;
    window.m_WinHeight = kHeight;
    ReshapeCallback(kWidth, kHeight);
    const auto twoCentredRows = [](const Pixels& p) {
        for (int row = 0; row < 2; ++row)
        {
            SCOPED_TRACE(row);
            const int left = p.Lit(0, 40 * row, kWidth / 2, 40 * row + 40);
            const int right = p.Lit(kWidth / 2, 40 * row, kWidth, 40 * row + 40);
            EXPECT_GT(left, 100);
            EXPECT_GT(right, 100);
            EXPECT_LT(std::abs(left - right), left / 4);
        }
        EXPECT_EQ(p.Lit(0, 0, 6, kHeight), 0) << "nothing cut at the left edge";
        EXPECT_EQ(p.Lit(kWidth - 6, 0, kWidth, kHeight), 0) << "nor at the right";
        EXPECT_EQ(p.Lit(0, 82, kWidth, kHeight), 0) << "nothing above the two rows";
    };
    Clear();
    boxes.m_second.DrawCallback();
    {
        SCOPED_TRACE("the line shown");
        twoCentredRows(Read());
    }
    TextRenderer::SetTextArea2("");
    TextRenderer::SetTextArea2(line);
    Clear();
    boxes.m_second.DrawCallback();
    {
        SCOPED_TRACE("the next line");
        twoCentredRows(Read());
    }

    TextRenderer::SetTextArea2("");
    boxes.m_first.Release();
    boxes.m_second.Release();
}

TEST_F(Draw2DTest, MenuCursorDrawsAtThePointer)
{
    // Other tests of this process may have asked for the cursor before any list named its sheet.
    TextureMgr::Instance().LoadEntry({"TEX_MENUCURSOR", "Resources\\Textures\\UI\\MenuCursor.png", "png"});
    MenuCursor cursor;
    cursor.Create();
    AnimatedSprite* sprite = cursor.m_sprite;
    ASSERT_NE(sprite->m_texture, nullptr);
    // The pointer at pixel (200, 100) from the top left: the sprite's centre 10 right of and 10 below it.
    sprite->m_screenPosition = glm::vec2((200 + 10.0f) / kWidth, (kHeight - 100 - 10.0f) / kHeight);
    sprite->m_isDirty = true;
    Clear();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    sprite->Draw();
    const Pixels p = Read();
    // A 38-pixel square around (210, 370) from the bottom; the arrow lies in it and nowhere else.
    EXPECT_GT(p.Lit(191, 351, 229, 389), 50);
    EXPECT_EQ(p.Lit(0, 0, kWidth, 340), 0);
    EXPECT_FALSE(sprite->m_isDirty);

    sprite->m_isVisible = false;
    Clear();
    sprite->Draw();
    EXPECT_EQ(Read().Lit(0, 0, kWidth, kHeight), 0);
    delete cursor.m_sprite;
}
