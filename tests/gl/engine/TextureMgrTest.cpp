/*
 * Loads small TGA and PNG files through the texture manager in a live GL context and compares what
 * the GL holds with the bytes that were written. A test writes pictures and a text list of
 * identifier and path pairs, hands the list to the manager, then looks the records up by
 * identifier. The manager is one shared object, so identifiers differ from test to test and lists
 * are emptied after use. Its reports go to standard output, which the tests capture and search. A
 * null record means an unknown identifier, while a record whose m_Name is 0 means a file that
 * could not be loaded.
 */
#include <gtest/gtest.h>

#include "engine/TextureImage.h"
#include "engine/TextureMgr.h"
#include "support/PNGFixture.h"
#include "support/SourceDir.h"
#include "support/TGAFixture.h"

#include <vector>

using fixture::Bytes;
using ZENDAR::Texture;
using ZENDAR::TextureMgr;

namespace
{
// The level-0 texels as RGB(A), rows packed without padding.
Bytes ReadBack(const Texture& t)
{
    // The size comes from the record, so m_Channels has to be 3 or 4 and level 0 has to have the
    // record's size. Where either may differ, as for grey or oversized pictures, ReadLevel is the
    // one to use.
    Bytes out(size_t(t.m_Width) * t.m_Height * t.m_Channels);
    glBindTexture(GL_TEXTURE_2D, t.m_Name);
    // The GL pads rows to 4 bytes by default. A 3 x 2 RGB picture has rows of 9 bytes, so its
    // second row would start at byte 12 and run past the 18 bytes allocated.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, t.m_Channels == 4 ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, out.data());
    // Pixel store settings belong to the context, so the default goes back for whatever reads
    // pixels next.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return out;
}

// The texels of one level, read back as RGB or RGBA.
Bytes ReadLevel(GLuint name, GLint level, int channels)
{
    // The size is asked of the GL, not of a record, so this works for each mip level and for a
    // texture whose level 0 is smaller than its file. A level that was never given reports 0 and
    // yields an empty result.
    GLint width = 0, height = 0;
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
    Bytes out(size_t(width) * size_t(height) * size_t(channels));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, level, channels == 4 ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, out.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return out;
}

// The width of one level, or 0 when the texture has no such level, which is how the tests find the
// end of a mip chain.
GLint LevelWidth(GLuint name, GLint level)
{
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
    return width;
}

// Byte i is i * 37 + 11 modulo 256: 11, 48, 85, and at i = 7 the sum 270 wraps to 14. As 37 is
// odd, values repeat only after 256 bytes, more than the pictures here hold, so a swapped channel
// or a shifted row changes the comparison.
Bytes Pattern(size_t n)
{
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = uint8_t(i * 37 + 11);
    return b;
}
} // namespace

TEST(TextureMgr, UploadedTexelsReadBackAsTheFileHoldsThem)
{
    TempDir dir;
    struct Case
    {
        // The RGB rows are 9, 15 and 3 bytes long, none a multiple of 4, so an upload that assumes
        // padded rows gives wrong texels. The RGBA cases have rows that are aligned anyway.
        int width, height, channels;
    } cases[] = {{3, 2, 3}, {5, 3, 3}, {1, 1, 3}, {7, 5, 4}, {4, 4, 4}};
    std::string list;
    int n = 0;
    for (const Case& c : cases)
    {
        const std::string id = "TEX_UPLOAD" + std::to_string(n++);
        const Bytes pixels = Pattern(size_t(c.width) * c.height * c.channels);
        // Each list line is the identifier, a space and the path that Write returns.
        list += id + " " + dir.Write(id + ".tga", fixture::UncompressedTGA(c.width, c.height, c.channels, pixels)) +
                "\n";
    }
    testing::internal::CaptureStdout();
    TextureMgr::Instance().LoadTextureList(dir.Write("list.txt", list));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Textures loaded successfully."), std::string::npos);
    // Counting starts again so that the same identifiers are built in the same order as in the
    // list.
    n = 0;
    for (const Case& c : cases)
    {
        const std::string id = "TEX_UPLOAD" + std::to_string(n++);
        SCOPED_TRACE(id);
        Texture* t = TextureMgr::Instance().GetTexture(id);
        ASSERT_NE(t, nullptr);
        ASSERT_NE(t->m_Name, 0u);
        EXPECT_EQ(t->m_Width, c.width);
        EXPECT_EQ(t->m_Height, c.height);
        EXPECT_EQ(t->m_Channels, c.channels);
        EXPECT_EQ(t->m_Identifier, id);
        EXPECT_EQ(ReadBack(*t), Pattern(size_t(c.width) * c.height * c.channels));
    }
}

TEST(TextureMgr, GamePngTexturesLoadThroughSoil)
{
    // The list is named by a relative path, so the working directory has to be the source
    // directory for as long as the test loads files.
    fixture::InSourceDir here;
    ASSERT_TRUE(here.Ok());
    testing::internal::CaptureStdout();
    TextureMgr::Instance().LoadTextureList("Resources\\Config\\StartupTextureFileList.txt");
    testing::internal::GetCapturedStdout();
    for (const char* id : {"TEX_WHITE", "TEX_BLACK"})
    {
        Texture* t = TextureMgr::Instance().GetTexture(id);
        ASSERT_NE(t, nullptr) << id;
        EXPECT_NE(t->m_Name, 0u);
        EXPECT_EQ(t->m_Channels, 4);
        const Bytes texels = ReadBack(*t);
        // Only the first texel is looked at: byte 0 is its red and byte 3 its alpha, as the record
        // has four channels.
        EXPECT_EQ(texels[0], std::string(id) == "TEX_WHITE" ? 255 : 0);
        EXPECT_EQ(texels[3], 255);
    }
}

TEST(TextureMgr, BadFilesGiveMissingTexturesAndTheGameGoesOn)
{
    TempDir dir;
    // Neither file can be decoded: the first ends long before its picture is complete, the second
    // is plain text under a .png name.
    const std::string truncated = dir.Write("cut.tga", Bytes{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 4, 0, 24, 0, 1});
    const std::string notPng = dir.Write("fake.png", std::string("not a png"));
    testing::internal::CaptureStdout();
    // The third path ends in "cut.tga.TGA", which was never written, so it stands for a missing
    // file with an upper-case extension.
    TextureMgr::Instance().LoadTextureList(dir.Write("list.txt", "TEX_BADTGA " + truncated + "\nTEX_BADPNG " + notPng +
                                                          "\nTEX_UPPER " + truncated + ".TGA\n"));
    TextureMgr::Instance().setDemandList(dir.Write("demand.txt", "TEX_DEMAND_BAD " + truncated + "\n"));
    // The demand list loads a texture when it is first asked for, so this lookup has to happen
    // before the capture ends for its messages to be in the log.
    Texture* demanded = TextureMgr::Instance().GetTexture("TEX_DEMAND_BAD");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Failed to read " + truncated), std::string::npos);
    EXPECT_NE(out.find("SOIL loading error: '"), std::string::npos);
    EXPECT_NE(out.find("Found in demand list"), std::string::npos);
    for (const char* id : {"TEX_BADTGA", "TEX_BADPNG", "TEX_UPPER"})
    {
        Texture* t = TextureMgr::Instance().GetTexture(id);
        // A failed load still leaves a record under the identifier, so a non-null pointer alone
        // does not prove there is a texture to draw.
        ASSERT_NE(t, nullptr) << id;
        EXPECT_EQ(t->m_Name, 0u) << id;
    }
    ASSERT_NE(demanded, nullptr);
    EXPECT_EQ(demanded->m_Name, 0u);
}

TEST(TextureMgr, UnknownIdentifierIsReportedOnce)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(TextureMgr::Instance().GetTexture("TEX_NOWHERE"), nullptr);
    EXPECT_EQ(TextureMgr::Instance().GetTexture("TEX_NOWHERE"), nullptr);
    // The whole output is compared, so the second lookup has to return null without printing
    // anything.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Not in demand list: \"TEX_NOWHERE\"\ncan't find texture file for : TEX_NOWHERE\n");
}

TEST(TextureMgr, DemandAndInterleaveListsLoadWhenAsked)
{
    TempDir dir;
    const Bytes red = fixture::UncompressedTGA(1, 1, 3, Bytes{255, 0, 0});
    const std::string a = dir.Write("a.tga", red), b = dir.Write("b.tga", red), c = dir.Write("c.tga", red);
    testing::internal::CaptureStdout();
    TextureMgr::Instance().setDemandList(dir.Write("demand.txt", "TEX_DEM_A " + a + "\nTEX_DEM_B " + b + "\n"));
    // The second entry is asked for first, which shows that the list is searched by identifier and
    // not taken in order.
    Texture* first = TextureMgr::Instance().GetTexture("TEX_DEM_B");
    Texture* again = TextureMgr::Instance().GetTexture("TEX_DEM_B");
    TextureMgr::Instance().setInterweaveList(dir.Write("inter.txt", "TEX_INT_A " + a + "\nTEX_INT_B " + b + "\nTEX_INT_C " +
                                                             c + "\n"));
    TextureMgr::Instance().LoadNextInterweaveTexture();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(first, again);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->m_Name, 0u);
    // The second search starts one character after the first hit and has to find nothing: the
    // repeated lookup returns the loaded record without going through the demand list again. If
    // the first search fails, npos + 1 wraps to 0 and the second one simply searches from the
    // start.
    size_t found = out.find("Found in demand list");
    EXPECT_NE(found, std::string::npos);
    EXPECT_EQ(out.find("Found in demand list", found + 1), std::string::npos);
    // The interleave list is consumed from its end.
    EXPECT_EQ(TextureMgr::Instance().GetInterweaveList().size(), 2u);
    // Of A, B and C, the single call took C, so two entries remain and B is next.
    EXPECT_EQ(TextureMgr::Instance().GetInterweaveList().back().identifier, "TEX_INT_B");
    testing::internal::CaptureStdout();
    // The list lives in the shared manager, so the two entries left are used up here and do not
    // wait for a later test.
    while (!TextureMgr::Instance().IsInterweaveListEmpty())
        TextureMgr::Instance().LoadNextInterweaveTexture();
    testing::internal::GetCapturedStdout();
}

// Game objects keep the Texture pointer they were given, so loading a list again has to update the
// record in place. A new record under the same identifier would leave them with the old one.
TEST(TextureMgr, ReloadingAListKeepsTheRecordsObjectsHold)
{
    TempDir dir;
    const std::string red = dir.Write("red.tga", fixture::UncompressedTGA(1, 1, 3, Bytes{255, 0, 0}));
    const std::string blue = dir.Write("blue.tga", fixture::UncompressedTGA(1, 1, 3, Bytes{0, 0, 255}));
    const std::string list = dir.Write("list.txt", "TEX_RELOAD " + red + "\n");
    testing::internal::CaptureStdout();
    TextureMgr::Instance().LoadTextureList(list);
    Texture* held = TextureMgr::Instance().GetTexture("TEX_RELOAD");
    ASSERT_NE(held, nullptr);
    const GLuint name = held->m_Name;

    // The menu loads its lists again on every visit: the same file keeps its texture as it is.
    TextureMgr::Instance().LoadTextureList(list);
    EXPECT_EQ(TextureMgr::Instance().GetTexture("TEX_RELOAD"), held);
    EXPECT_EQ(held->m_Name, name);

    // Another file under the identifier replaces the pixels in the record the objects hold.
    TextureMgr::Instance().LoadTextureList(dir.Write("list2.txt", "TEX_RELOAD " + blue + "\n"));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(TextureMgr::Instance().GetTexture("TEX_RELOAD"), held);
    // Reading through the pointer taken before the reload proves that holders see the new pixels
    // without another lookup.
    EXPECT_EQ(ReadBack(*held), (Bytes{0, 0, 255}));
    // The GL may hand out the same name again, so an unchanged name is no failure. If the name did
    // change, the old texture has to be deleted, or each reload would leak one.
    if (held->m_Name != name)
    {
        EXPECT_FALSE(glIsTexture(name));
    }
}

// PNG pictures keep their own size (no stretching to powers of two) and their pixels, with the whole mip chain below
// them, whether a list loads them at once or the interleave list loads them one a call, decoded ahead.
TEST(TextureMgr, PngTexturesShowTheFilesOwnPixelsWithTheirMipChain)
{
    TempDir dir;
    // The grey case is why the channels read back are listed apart from the file's: its record
    // keeps one channel, but its texels come back as RGB with each value three times, so 80
    // becomes 80, 80, 80.
    struct Case
    {
        const char* name;
        int width, height, channels;
        Bytes pixels; // rows from the top, as the file holds them
        int shown;    // channels read back
        Bytes texels; // level 0 as read back
    } cases[] = {
        {"RGBA", 3, 2, 4, Pattern(24), 4, Pattern(24)},
        {"RGB of an odd width", 5, 3, 3, Pattern(45), 3, Pattern(45)},
        {"grey", 2, 2, 1, {0, 80, 160, 255}, 3, {0, 0, 0, 80, 80, 80, 160, 160, 160, 255, 255, 255}},
    };
    // The same files under other identifiers for each way.
    auto listOf = [&](const std::string& prefix) {
        // Writes the pictures and a list naming them, and returns the list's path. The second call
        // writes the same pictures over the first ones; only the identifiers and the list file
        // change with the prefix.
        std::string list;
        for (size_t i = 0; i < std::size(cases); ++i)
        {
            const Case& c = cases[i];
            list += prefix + std::to_string(i) + " " +
                    dir.Write("p" + std::to_string(i) + ".png",
                              fixture::PNGFile(c.width, c.height, c.channels, c.pixels)) +
                    "\n";
        }
        return dir.Write(prefix + ".txt", list);
    };
    TextureMgr& textures = TextureMgr::Instance();
    // Both ways of loading have to meet the same expectations. The prefix is a std::string, so the
    // comparison below is of text and not of pointers.
    for (const std::string prefix : {"TEX_PNG_AT_ONCE", "TEX_PNG_INTERLEAVED"})
    {
        SCOPED_TRACE(prefix);
        testing::internal::CaptureStdout();
        if (prefix == "TEX_PNG_AT_ONCE")
            textures.LoadTextureList(listOf(prefix));
        else
        {
            textures.setInterweaveList(listOf(prefix));
            // One call loads one entry, so the loop runs until the list is empty; only then have
            // all the pictures been loaded for the lookups below.
            while (!textures.IsInterweaveListEmpty())
                textures.LoadNextInterweaveTexture();
        }
        EXPECT_EQ(testing::internal::GetCapturedStdout().find("error"), std::string::npos);
        for (size_t i = 0; i < std::size(cases); ++i)
        {
            const Case& c = cases[i];
            SCOPED_TRACE(c.name);
            Texture* t = textures.GetTexture(prefix + std::to_string(i));
            ASSERT_NE(t, nullptr);
            ASSERT_NE(t->m_Name, 0u);
            EXPECT_EQ(t->m_Width, c.width);
            EXPECT_EQ(t->m_Height, c.height);
            EXPECT_EQ(t->m_Channels, c.channels);
            EXPECT_EQ(ReadLevel(t->m_Name, 0, c.shown), c.texels);
            EXPECT_EQ(LevelWidth(t->m_Name, 0), c.width);
            // Every level down to 1 x 1, or the texture is incomplete and draws black.
            GLint level = 0;
            // For 5 x 3 the loop expects width 2 at level 1 and width 1 at level 2, then stops at
            // 1 x 1. A side that has reached 1 stays there while the other goes on halving.
            for (int w = c.width, h = c.height; w > 1 || h > 1; w = std::max(1, w / 2), h = std::max(1, h / 2))
            {
                ++level;
                EXPECT_EQ(LevelWidth(t->m_Name, level), std::max(1, w / 2)) << "level " << level;
            }
            // One level past the last has to be absent, so the chain ends exactly at 1 x 1.
            EXPECT_EQ(LevelWidth(t->m_Name, level + 1), 0);
        }
    }
    // Decoding ahead must leave no work behind once the interleave list has been used up.
    EXPECT_EQ(textures.GetDecoder().Pending(), 0u);
}

// A picture wider than the GL takes shows from its first level that fits, and keeps its size as the file gives it.
TEST(TextureMgr, PictureLargerThanTheGLTakesShowsHalved)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    ASSERT_GT(largest, 0);
    TempDir dir;
    // Just over the limit, so one halving is enough: with a limit of 16384 the picture is 16386
    // wide and shows at 8193. A height of 1 keeps the file small.
    const int width = largest + 2;
    // Every byte is 200, so averaging neighbours gives 200 again and the check below does not
    // depend on the filter.
    const std::string path = dir.Write("wide.png", fixture::PNGFile(width, 1, 4, Bytes(size_t(width) * 4, 200)));
    testing::internal::CaptureStdout();
    TextureMgr::Instance().LoadTextureList(dir.Write("list.txt", "TEX_TOO_WIDE " + path + "\n"));
    testing::internal::GetCapturedStdout();
    Texture* t = TextureMgr::Instance().GetTexture("TEX_TOO_WIDE");
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->m_Name, 0u);
    // The record keeps the file's width while level 0 has half of it, so the texels are read with
    // ReadLevel, which asks the GL for the size.
    EXPECT_EQ(t->m_Width, width);
    EXPECT_EQ(LevelWidth(t->m_Name, 0), width / 2);
    const Bytes texels = ReadLevel(t->m_Name, 0, 4);
    EXPECT_EQ(texels[0], 200);
    EXPECT_EQ(texels[3], 200);
}

// The chain made ahead is the one the GL makes itself from the same picture, level for level, at the sizes the
// game's pictures come in: minified, they look as they would with the GL's own mipmaps.
TEST(TextureMgr, MipChainsMadeAheadAreTheGLsOwn)
{
    struct Case
    {
        // Several sizes turn odd on the way down, where rounding matters: 1008 x 360 reaches 126 x
        // 45, and the next level is 63 x 22.
        int width, height, channels;
    } cases[] = {{128, 128, 4}, {240, 224, 4}, {448, 252, 4}, {1008, 360, 4}, {2232, 80, 4}, {64, 64, 3}, {5, 3, 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " x " + std::to_string(c.channels));
        Bytes pixels(size_t(c.width) * c.height * c.channels);
        // Seeding from the size gives each case the same noise on every run, so a failure can be
        // repeated.
        uint32_t state = uint32_t(c.width * 7919 + c.height);
        for (uint8_t& p : pixels)
        {
            // The unsigned product wraps modulo 2^32. The top byte is used because the low bits of
            // such a generator repeat after short periods.
            state = state * 1664525u + 1013904223u;
            p = uint8_t(state >> 24);
        }
        const ZENDAR::TextureImage image = ZENDAR::TextureImageFromPixels(pixels.data(), c.width, c.height, c.channels);
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // The 5 x 3 RGB case has rows of 15 bytes; with the default alignment of 4 the GL would
        // look for the second row at byte 16.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const GLenum format = c.channels == 4 ? GL_RGBA : GL_RGB;
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), c.width, c.height, 0, format, GL_UNSIGNED_BYTE, pixels.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glGenerateMipmap(GL_TEXTURE_2D);
        // Level 0 is the picture itself, so the comparison starts at 1. It is exact, byte for
        // byte, so a change of rounding in the chain shows up here.
        for (size_t level = 1; level < image.levels.size(); ++level)
            EXPECT_EQ(ReadLevel(name, GLint(level), c.channels), image.levels[level]) << "level " << level;
        // This texture was made outside the manager, so nothing else deletes it.
        glDeleteTextures(1, &name);
    }
}
