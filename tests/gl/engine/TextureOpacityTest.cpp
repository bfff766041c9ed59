#include <gtest/gtest.h>

#include "engine/Texture.h"
#include "engine/TextureOpacity.h"

#include <vector>

using namespace ZENDAR;

namespace
{
// A texture record of w x h RGBA pixels, every alpha 255 but the one given.
void Fill(Texture& texture, int w, int h, int seeThroughPixel, unsigned char alpha)
{
    std::vector<unsigned char> pixels(size_t(w) * h * 4, 200);
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    if (seeThroughPixel >= 0)
        pixels[size_t(seeThroughPixel) * 4 + 3] = alpha;
    texture.Release();
    glGenTextures(1, &texture.m_Name);
    glBindTexture(GL_TEXTURE_2D, texture.m_Name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    texture.m_Width = w;
    texture.m_Height = h;
    texture.m_Channels = 4;
}
} // namespace

// Whether a texture hides what lies behind it decides whether the level draws it before the sky: one texel that
// lets anything through is enough to make it not opaque, and a record loaded again is looked at again.
TEST(TextureOpacity, OneTexelThatLetsAnythingThroughMakesATextureNotOpaque)
{
    const struct
    {
        const char* name;
        int pixel;
        unsigned char alpha;
        bool opaque;
    } cases[] = {
        {"every alpha 255", -1, 255, true},
        {"one texel at 254", 37, 254, false},
        {"the last texel at 0", 16 * 8 - 1, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Texture texture;
        Fill(texture, 16, 8, c.pixel, c.alpha);
        ASSERT_NE(texture.m_Name, 0u);
        EXPECT_EQ(IsTextureOpaque(&texture), c.opaque);
        texture.Release();
    }

    Texture reloaded;
    Fill(reloaded, 16, 16, -1, 255);
    EXPECT_TRUE(IsTextureOpaque(&reloaded));
    const GLuint first = reloaded.m_Name;
    Texture keeper; // holds the first name, so the record's next load gets another
    keeper.m_Name = first;
    reloaded.m_Name = 0;
    Fill(reloaded, 16, 16, 5, 128);
    EXPECT_NE(reloaded.m_Name, first);
    EXPECT_FALSE(IsTextureOpaque(&reloaded));
    reloaded.Release();
    keeper.Release();
    EXPECT_TRUE(IsTextureOpaque(nullptr)) << "no texture draws black";
}
