// Text and sprite arithmetic without drawing: glyph cells and quads of a text line, sprite quads, the animation
// step and the menu cursor.
#include <gtest/gtest.h>

#include "engine/MenuCursor.h"
#include "engine/TextRenderer.h"

#include <set>
#include <string>
#include <vector>

using namespace ZENDAR;

TEST(TextRenderer, GlyphCellsKeepPeriodsAndDigitsApart)
{
    struct Case
    {
        unsigned char c;
        int cell;
    };
    const Case cases[] = {
        {' ', 0},  {'!', 3},  {'.', 16}, {'/', 17}, {'0', 18},  {'1', 19}, {'9', 27}, {':', 28}, {'@', 34},
        {'A', 35}, {'Z', 60}, {'a', 67}, {'z', 92}, {'|', 1},   {'}', 2},  {'{', 0},  {'~', 0},  {127, 0},
        {'\n', 0}, {0x01, 0}, {128, 0},  {200, 0},  {255, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextRenderer::GlyphCell(c.c), c.cell) << int(c.c);

    // Every printable character that has a glyph has one of its own.
    std::set<int> cells;
    for (int c = 33; c <= 125; ++c)
    {
        if (c == '{')
            continue;
        EXPECT_TRUE(cells.insert(TextRenderer::GlyphCell(static_cast<unsigned char>(c))).second) << c;
    }
}

TEST(TextRenderer, LineOfQuadsFromItsLowerLeftCorner)
{
    std::vector<glm::vec2> positions, uvs;
    TextRenderer::BuildQuads("H.", -5, 40, positions, uvs);
    ASSERT_EQ(positions.size(), 12u);
    ASSERT_EQ(uvs.size(), 12u);
    const float cell = 1.0f / 93.0f;
    // 'H': x from -5 to 7 (a start left of the window still draws), y from 40 to 80.
    const std::vector<glm::vec2> h = {{-5, 80}, {7, 40}, {7, 80}, {-5, 80}, {-5, 40}, {7, 40}};
    EXPECT_EQ(std::vector<glm::vec2>(positions.begin(), positions.begin() + 6), h);
    const float u0 = 42 * cell;
    const std::vector<glm::vec2> hUV = {{u0, 0}, {u0 + cell, 1}, {u0 + cell, 0}, {u0, 0}, {u0, 1}, {u0 + cell, 1}};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_FLOAT_EQ(uvs[i].x, hUV[i].x) << i;
        EXPECT_FLOAT_EQ(uvs[i].y, hUV[i].y) << i;
    }
    // '.': the next 12-pixel cell, glyph 16.
    EXPECT_EQ(positions[6], glm::vec2(7, 80));
    EXPECT_EQ(positions[10], glm::vec2(7, 40));
    EXPECT_FLOAT_EQ(uvs[6].x, 16 * cell);

    // A line ends at its first zero byte; a new line replaces the old one entirely.
    const std::string withZero("ab\0cd", 5);
    TextRenderer::BuildQuads(withZero.c_str(), 0, 0, positions, uvs);
    EXPECT_EQ(positions.size(), 12u);
    TextRenderer::BuildQuads("x", 0, 0, positions, uvs);
    EXPECT_EQ(positions.size(), 6u);
}

TEST(TextRenderer, EmptyTextDrawsNothingAndKeepsWhatWasBuilt)
{
    TextRenderer box;
    box.m_vertexCount = 18;
    box.m_positions.resize(18);
    box.SetText("", 10, 10); // no GL: an empty text touches no buffer
    EXPECT_EQ(box.m_vertexCount, 18);
    EXPECT_EQ(box.m_positions.size(), 18u);
    box.DrawCallback(); // the empty callback: nothing drawn, no GL
    EXPECT_EQ(box.FontTexture(3), nullptr);
    EXPECT_EQ(&DialogTextBoxes::Instance(), &DialogTextBoxes::Instance());
}

TEST(Sprite, QuadOfACellAroundItsCentre)
{
    AnimatedSprite sprite(0.5f, 0.25f, 7, 0, 24, 0.05f, 0.3f, 0.5f, 0.1f, "TEX_NOT_LOADED");
    std::vector<glm::vec2> positions, uvs;
    sprite.BuildQuad(1000, 800, positions, uvs);
    // Centre (500, 200); half size 128 x 0.5 x scale: 19.2 by 32.
    const float l = 500 - 19.2f, r = 500 + 19.2f, t = 232, b = 168;
    const std::vector<glm::vec2> corners = {{l, t}, {r, b}, {r, t}, {l, t}, {l, b}, {r, b}};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_NEAR(positions[i].x, corners[i].x, 1e-3f) << i;
        EXPECT_NEAR(positions[i].y, corners[i].y, 1e-3f) << i;
    }
    // Cell 7 is column 2 of row 1, row 0 at t = 0.
    const std::vector<glm::vec2> cellUV = {{0.4f, 0.2f}, {0.6f, 0.4f}, {0.6f, 0.2f},
                                           {0.4f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.4f}};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_NEAR(uvs[i].x, cellUV[i].x, 1e-6f) << i;
        EXPECT_NEAR(uvs[i].y, cellUV[i].y, 1e-6f) << i;
    }

    // The frame loop's placement: with the pointer on the top-left pixel the cursor's centre is 10 pixels right
    // of and 10 below that corner.
    const float w = 1000, h = 800, mouseX = 0, mouseY = 0;
    sprite.m_screenPosition = glm::vec2((mouseX + 10) / w, (h - mouseY - 10) / h);
    sprite.BuildQuad(w, h, positions, uvs);
    EXPECT_NEAR((positions[0].x + positions[1].x) / 2, 10.0f, 1e-3f);
    EXPECT_NEAR((positions[0].y + positions[1].y) / 2, 790.0f, 1e-3f);

    // Hidden, a dirty sprite is not rebuilt (no GL is touched).
    sprite.m_isVisible = false;
    sprite.m_isDirty = true;
    sprite.Draw();
    EXPECT_TRUE(sprite.m_isDirty);
}

TEST(Sprite, AnimationSteps)
{
    struct Case
    {
        const char* name;
        int first, last, start;
        float frameTime, loopDelay;
        bool looping;
        std::vector<float> steps;
        std::vector<int> cells; // after each step
        float timerAfter;
    };
    const Case cases[] = {
        {"one cell per frame time", 0, 24, 0, 0.05f, 0.1f, true, {0.03f, 0.03f, 0.05f}, {0, 1, 2}, 0.04f},
        {"a long frame advances several cells", 0, 24, 0, 0.05f, 0.1f, true, {0.17f}, {3}, 0.03f},
        {"the loop pauses on the last cell", 0, 24, 23, 0.05f, 0.1f, true, {0.05f, 0.05f, 0.1f, 0.06f},
         {24, 0, 0, 1}, 0.04f},
        {"without looping it stays on the last cell", 2, 4, 3, 0.05f, 0.0f, false, {0.05f, 0.05f, 1.0f}, {4, 4, 4},
         0.05f},
        // A frame time of 0 must not spin for ever: one cell per update.
        {"frame time 0", 0, 3, 0, 0.0f, 0.0f, true, {0.0f, 0.01f, 0.01f, 0.01f, 0.01f}, {1, 2, 3, 0, 1}, -0.04f},
        {"frame time 0, no time passing", 0, 3, 0, 0.0f, 0.0f, true, {0.0f}, {1}, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AnimatedSprite sprite(0, 0, c.start, c.first, c.last, c.frameTime, 1, 1, c.loopDelay, "TEX_NOT_LOADED");
        sprite.m_isLooping = c.looping;
        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            sprite.Update(c.steps[i]);
            EXPECT_EQ(sprite.m_cell, c.cells[i]) << "step " << i;
        }
        EXPECT_NEAR(sprite.m_frameTimer, c.timerAfter, 1e-5f);
    }

    AnimatedSprite stopped(0, 0, 5, 0, 24, 0.05f, 1, 1, 0.1f, "TEX_NOT_LOADED");
    stopped.m_isPlaying = false;
    stopped.Update(10.0f);
    EXPECT_EQ(stopped.m_cell, 5);
}

TEST(MenuCursor, MadeOnceOnFirstUse)
{
    MenuCursor cursor;
    cursor.Create();
    ASSERT_TRUE(cursor.m_isCreated);
    AnimatedSprite* sprite = cursor.m_sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->m_firstFrame, 0);
    EXPECT_EQ(sprite->m_lastFrame, 24);
    EXPECT_FLOAT_EQ(sprite->m_frameTime, 0.05f);
    EXPECT_FLOAT_EQ(sprite->m_loopDelay, 0.1f);
    EXPECT_EQ(sprite->m_scale, glm::vec2(0.3f));
    EXPECT_TRUE(sprite->m_isPlaying);
    EXPECT_TRUE(sprite->m_isVisible);
    cursor.Create();
    EXPECT_EQ(cursor.m_sprite, sprite);
    delete cursor.m_sprite;
}
