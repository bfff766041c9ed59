/*
 * Runs LoadTGA over small files that are built in memory and written to a temporary folder. Two
 * tables drive it: good files with the size, channel count and bytes expected back, and bad files
 * with the message each must print. A refused file must also leave the caller's pointer, width and
 * channel count as they were, which marker values set beforehand make visible.
 */
#include <gtest/gtest.h>

#include "engine/ImageIO.h"
#include "support/TGAFixture.h"

#include <cstdlib>

using fixture::Bytes;
using fixture::Concat;
using fixture::TGAHeader;

namespace
{
struct GoodCase
{
    const char* name;
    Bytes file;
    int width, height, channels;
    Bytes pixels; // what the texture receives: RGB(A), bottom row first
};

// The message is compared whole, with its newline, so rewording one in the reader means changing
// this table too.
struct BadCase
{
    const char* name;
    Bytes file;
    const char* message;
};

// Four texels each, bottom row first. The alphas start at 200, far from the colour bytes, so a
// channel out of place shows at once.
const Bytes kRGB2x2 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const Bytes kRGBA2x2 = {1, 2, 3, 200, 4, 5, 6, 201, 7, 8, 9, 202, 10, 11, 12, 203};

std::vector<GoodCase> GoodCases()
{
    // In the run-length cases a packet byte's top bit marks a run and its low seven bits hold the
    // count less one: 0x82 repeats the next pixel three times, 0x00 is followed by one raw pixel.
    // In a picture two wide that run fills the bottom row and the first texel of the row above.
    return {
        // Stored blue, green, red: the reader swaps to red first.
        {"uncompressed 24-bit 2x1", Concat({TGAHeader(2, 2, 1, 24), Bytes{10, 20, 30, 40, 50, 60}}), 2, 1, 3,
         Bytes{30, 20, 10, 60, 50, 40}},
        {"uncompressed 32-bit keeps alpha last", fixture::UncompressedTGA(2, 2, 4, kRGBA2x2), 2, 2, 4, kRGBA2x2},
        {"uncompressed 24-bit odd width", fixture::UncompressedTGA(3, 1, 3, Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9}), 3, 1,
         3, Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // A top-left file lists the top row first; the texture still gets the bottom row first.
        {"uncompressed 24-bit top origin",
         Concat({TGAHeader(2, 2, 2, 24, 0x20), Bytes{9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4}}), 2, 2, 3, kRGB2x2},
        {"rle 24-bit run and raw packets across rows",
         Concat({TGAHeader(10, 2, 2, 24), Bytes{0x82, 3, 2, 1, 0x00, 6, 5, 4}}), 2, 2, 3,
         Bytes{1, 2, 3, 1, 2, 3, 1, 2, 3, 4, 5, 6}},
        {"rle 32-bit raw packet", Concat({TGAHeader(10, 2, 1, 32), Bytes{0x01, 3, 2, 1, 250, 6, 5, 4, 251}}), 2, 1, 4,
         Bytes{1, 2, 3, 250, 4, 5, 6, 251}},
        {"rle 32-bit top origin",
         Concat({TGAHeader(10, 1, 2, 32, 0x20), Bytes{0x00, 30, 20, 10, 1, 0x00, 3, 2, 1, 2}}), 1, 2, 4,
         Bytes{1, 2, 3, 2, 10, 20, 30, 1}},
    };
}

std::vector<BadCase> BadCases()
{
    // Each variant changes one byte of a good header, so nothing else can cause the refusal: byte
    // 0 is the length of the id field, byte 1 the colour map type, byte 8 the low byte of the x
    // origin.
    Bytes header = TGAHeader(2, 2, 1, 24);
    Bytes withId = header;
    withId[0] = 4;
    Bytes colourMap = header;
    colourMap[1] = 1;
    Bytes xOrigin = header;
    xOrigin[8] = 1;
    // Several cases fix which check speaks first: type 1 with 8 bits is refused for its type, not
    // its depth. 65535 x 65535 x 4 is 17,179,344,900 bytes, more than 32 bits can count. In a
    // picture of two pixels 0x82 asks for three, while 0x80 gives one and leaves the reader
    // looking for another packet.
    return {
        {"empty file", Bytes{}, "Could not read file header\n"},
        {"short header", Bytes{0, 0, 2, 0, 0}, "Could not read file header\n"},
        {"id field", Concat({withId, Bytes(6, 0)}), "TGA file be type 2 or type 10\n"},
        {"colour map", Concat({colourMap, Bytes(6, 0)}), "TGA file be type 2 or type 10\n"},
        {"non-zero origin", Concat({xOrigin, Bytes(6, 0)}), "TGA file be type 2 or type 10\n"},
        {"palette type 1", Concat({TGAHeader(1, 2, 1, 8), Bytes(2, 0)}), "TGA file be type 2 or type 10\n"},
        {"short info header", Bytes(header.begin(), header.begin() + 15), "Could not read info header\n"},
        {"zero width", Concat({TGAHeader(2, 0, 4, 24), Bytes(12, 0)}), "Invalid texture information\n"},
        {"zero height", Concat({TGAHeader(10, 4, 0, 32), Bytes(12, 0)}), "Invalid texture information\n"},
        {"12 bits per pixel", Concat({TGAHeader(2, 1, 1, 12), Bytes(2, 0)}), "Invalid texture information\n"},
        {"8 bits per pixel", Concat({TGAHeader(2, 2, 1, 8), Bytes(2, 0)}),
         "Only 24- and 32-bit TGA images are supported\n"},
        {"16 bits per pixel rle", Concat({TGAHeader(10, 2, 1, 16), Bytes{0x81, 1, 2}}),
         "Only 24- and 32-bit TGA images are supported\n"},
        {"huge size", Concat({TGAHeader(2, 65535, 65535, 32), Bytes(16, 0)}), "Texture too large\n"},
        {"truncated pixels", Concat({header, Bytes{1, 2, 3, 4}}), "Could not read image data\n"},
        {"rle last run too long", Concat({TGAHeader(10, 2, 1, 24), Bytes{0x82, 1, 2, 3}}), "Too many pixels read\n"},
        {"rle raw packet too long", Concat({TGAHeader(10, 1, 1, 24), Bytes{0x7f, 1, 2, 3}}), "Too many pixels read\n"},
        {"rle ends between packets", Concat({TGAHeader(10, 2, 1, 24), Bytes{0x80, 1, 2, 3}}),
         "Could not read RLE header\n"},
        {"rle ends inside raw packet", Concat({TGAHeader(10, 2, 1, 24), Bytes{0x01, 1, 2, 3, 4}}),
         "Could not read image data\n"},
        {"rle ends inside run pixel", Concat({TGAHeader(10, 2, 1, 32), Bytes{0x81, 1, 2}}),
         "Could not read from file\n"},
    };
}
} // namespace

TEST(TGAReader, ReadsGoodFiles)
{
    TempDir dir;
    for (const GoodCase& c : GoodCases())
    {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write("image.tga", c.file);
        unsigned char* pixels = nullptr;
        int width = 0, height = 0, channels = 0;
        // ASSERT leaves the test on failure, so the pixels below are not read through a null
        // pointer.
        ASSERT_TRUE(LoadTGA(path, &pixels, &width, &height, &channels));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(channels, c.channels);
        EXPECT_EQ(Bytes(pixels, pixels + size_t(width) * height * channels), c.pixels);
        // After a success the buffer belongs to the caller and is released with free, not delete.
        std::free(pixels);
    }
}

TEST(TGAReader, RefusesBadFilesWithOneMessageAndNoOutput)
{
    TempDir dir;
    for (const BadCase& c : BadCases())
    {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write("bad.tga", c.file);
        // This address is only compared, not read through; a null here could not tell an untouched
        // pointer from one reset to null.
        unsigned char* pixels = reinterpret_cast<unsigned char*>(0x1);
        int width = -1, height = -1, channels = -1;
        testing::internal::CaptureStdout();
        const bool ok = LoadTGA(path, &pixels, &width, &height, &channels);
        // The capture ends before the first expectation because gtest reports failures on standard
        // output too, and they would end up in the compared text.
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(ok);
        // The run-length reader announces itself before anything can fail.
        const std::string announce = c.file.size() > 2 && c.file[2] == 10 ? "ImageIO: Load Compressed TGA!\n" : "";
        EXPECT_EQ(out, announce + c.message);
        EXPECT_EQ(pixels, reinterpret_cast<unsigned char*>(0x1));
        EXPECT_EQ(width, -1);
        EXPECT_EQ(channels, -1);
    }
}

TEST(TGAReader, MissingFileIsReported)
{
    unsigned char* pixels = nullptr;
    int w, h, c;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(LoadTGA("no/such/file.tga", &pixels, &w, &h, &c));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Could not open texture file\n");
}
