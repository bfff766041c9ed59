// Texture pictures made ready without GL: PNG decoding, the mip chain, and the decoder that does both ahead on its
// worker thread.
#include <gtest/gtest.h>

#include "engine/TextureDecoder.h"
#include "engine/TextureImage.h"
#include "support/PNGFixture.h"
#include "support/TempDir.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

using ZENDAR::DecodeTextureImage;
using ZENDAR::HalveLevel;
using ZENDAR::ReadTextureImage;
using ZENDAR::TextureDecoder;
using ZENDAR::TextureImage;
using ZENDAR::TextureImageFromPixels;
using Bytes = std::vector<uint8_t>;

namespace
{
// Repeatable bytes without a random source. As 37 is odd, 256 bytes in a row are all different
// before the pattern repeats, so a shifted row or swapped channel shows; the seed sets one picture
// apart from another.
Bytes Pattern(size_t n, unsigned seed = 11)
{
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = uint8_t(i * 37 + seed);
    return b;
}

// The error is compared along with the levels, so this also serves for files that give no picture.
// EXPECT rather than ASSERT lets one run report each field that differs.
void ExpectSamePicture(const TextureImage& got, const TextureImage& want)
{
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    EXPECT_EQ(got.channels, want.channels);
    EXPECT_EQ(got.uploadChannels, want.uploadChannels);
    EXPECT_EQ(got.levels, want.levels);
    EXPECT_EQ(got.error, want.error);
}
} // namespace

TEST(TextureImage, SmallerLevelsFilterTheLargerAtEachTexelsCentre)
{
    // Rows are filtered first and rounded half up, then columns: 15 and 138 give 77, 154 and 205
    // give 180, and those give 129, where one average over all four would give 128. For five
    // texels to two, the first new centre lies at 0.5 x 5 / 2 = 1.25, three quarters of the way
    // from texel 0 to texel 1: 0.25 x 0 + 0.75 x 100 = 75. The second mirrors it: 0.75 x 200 +
    // 0.25 x 40 = 160.
    struct Case
    {
        const char* name;
        int width, height, channels;
        Bytes level;
        Bytes half;
    } cases[] = {
        {"2 x 2 to its average", 2, 2, 4, {0, 10, 20, 255, 2, 30, 40, 255, 4, 50, 60, 0, 6, 70, 80, 0},
         {3, 40, 50, 128}},
        {"each row's average rounded before the column's", 2, 2, 1, {15, 138, 154, 205}, {129}},
        {"pairs along a row", 4, 1, 3, {0, 0, 0, 100, 100, 100, 10, 20, 30, 30, 40, 50}, {50, 50, 50, 20, 30, 40}},
        {"pairs down a column", 1, 4, 1, {0, 200, 100, 101}, {100, 101}},
        {"three to the middle one", 3, 1, 1, {10, 20, 90}, {20}},
        {"five to two, each leaning to its own side", 5, 1, 1, {0, 100, 7, 200, 40}, {75, 160}},
        {"one texel stays", 1, 1, 3, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HalveLevel(c.level, c.width, c.height, c.channels), c.half);
    }
}

TEST(TextureImage, TheMipChainRunsDownToOneTexel)
{
    // A chain that stops short leaves the texture incomplete, and an incomplete texture draws black.
    struct Case
    {
        int width, height;
        // Each side is halved and rounded down but stays at least 1, so 5 x 3 goes to 2 x 1, and 1
        // x 6 keeps its width while the height goes 6, 3, 1.
        std::vector<std::pair<int, int>> sizes;
    } cases[] = {
        {5, 3, {{5, 3}, {2, 1}, {1, 1}}},
        {1, 6, {{1, 6}, {1, 3}, {1, 1}}},
        {8, 8, {{8, 8}, {4, 4}, {2, 2}, {1, 1}}},
        {1, 1, {{1, 1}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const Bytes pixels = Pattern(size_t(c.width) * c.height * 4);
        const TextureImage image = TextureImageFromPixels(pixels.data(), c.width, c.height, 4);
        // The count has to be asserted, because the loop below indexes the levels by the expected
        // sizes.
        ASSERT_EQ(image.levels.size(), c.sizes.size());
        EXPECT_EQ(image.levels[0], pixels);
        for (size_t i = 0; i < c.sizes.size(); ++i)
            EXPECT_EQ(image.levels[i].size(), size_t(c.sizes[i].first) * c.sizes[i].second * 4) << "level " << i;
    }
}

TEST(TextureImage, PngPicturesDecodeAsTheFileHoldsThem)
{
    // Grey is spread over three colour channels and keeps any alpha: 90 with alpha 7 becomes 90,
    // 90, 90, 7. The picture's channels still tell what the file held, and uploadChannels what the
    // levels hold. Five RGB texels make 15 bytes a row, and level 0 has no padding to a multiple
    // of four.
    struct Case
    {
        const char* name;
        int width, height, channels;
        Bytes pixels;    // rows from the top, as the file holds them
        int upload;      // channels of the levels
        Bytes level0;
    } cases[] = {
        {"RGBA", 3, 2, 4, Pattern(24), 4, Pattern(24)},
        {"RGB of an odd width", 5, 3, 3, Pattern(45), 3, Pattern(45)},
        {"grey shows grey", 2, 1, 1, {40, 200}, 3, {40, 40, 40, 200, 200, 200}},
        {"grey with alpha", 1, 2, 2, {90, 7, 30, 255}, 4, {90, 90, 90, 7, 30, 30, 30, 255}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const TextureImage image = DecodeTextureImage(fixture::PNGFile(c.width, c.height, c.channels, c.pixels));
        ASSERT_TRUE(image.Ok()) << image.error;
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.channels, c.channels);
        EXPECT_EQ(image.uploadChannels, c.upload);
        EXPECT_EQ(image.levels[0], c.level0);
        // Level 1 exists because each picture in the table is larger than one texel. It is
        // filtered from the widened level 0, hence the upload count and not the file's.
        EXPECT_EQ(image.levels[1], HalveLevel(c.level0, c.width, c.height, c.upload));
    }
}

TEST(TextureImage, FilesThatGiveNoPictureSayWhy)
{
    const std::string good = fixture::PNGFile(4, 4, 4, Pattern(64));
    struct Case
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not an image", "not a png"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"empty", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const TextureImage image = DecodeTextureImage(c.bytes);
        EXPECT_FALSE(image.Ok());
        EXPECT_TRUE(image.levels.empty());
        EXPECT_FALSE(image.error.empty());
    }
    // Only this error is compared word for word; it must carry the path, since the caller has no
    // other hint of which file was meant.
    const TextureImage missing = ReadTextureImage("no/such/picture.png");
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.error, "Unable to open no/such/picture.png");
}

TEST(TextureDecoder, PicturesDecodedAheadAreThoseDecodedAtOnce)
{
    TempDir dir;
    // Sizes, channel counts and failures are mixed on purpose. A file that cannot be decoded or
    // opened still gives a picture to take, one that carries its error, not an empty optional.
    const std::vector<std::string> paths = {
        dir.Write("a.png", fixture::PNGFile(64, 48, 4, Pattern(64 * 48 * 4))),
        dir.Write("b.png", fixture::PNGFile(7, 5, 3, Pattern(7 * 5 * 3, 3))),
        dir.Write("grey.png", fixture::PNGFile(9, 9, 1, Pattern(81, 5))),
        dir.Write("fake.png", "not a png"),
        dir.Path("missing.png"),
        dir.Write("c.png", fixture::PNGFile(300, 200, 4, Pattern(300 * 200 * 4, 7))),
    };
    TextureDecoder decoder;
    for (const std::string& path : paths)
        decoder.DecodeAhead(path);
    // Taken from the last: those the worker has not come to yet are decoded by the taker.
    for (auto path = paths.rbegin(); path != paths.rend(); ++path)
    {
        SCOPED_TRACE(*path);
        std::optional<TextureImage> taken = decoder.Take(*path);
        ASSERT_TRUE(taken.has_value());
        // Reading the file again here makes the direct path the measure, whichever thread decoded
        // the taken picture.
        ExpectSamePicture(*taken, ReadTextureImage(*path));
    }
}

TEST(TextureDecoder, EachDecodeAheadGivesOnePicture)
{
    TempDir dir;
    const std::string path = dir.Write("a.png", fixture::PNGFile(8, 8, 4, Pattern(256)));
    TextureDecoder decoder;
    EXPECT_FALSE(decoder.Take(path).has_value()) << "nothing asked for yet";

    // Requests are counted, not merged by path: two for the same file allow two takes, and the
    // third comes back empty.
    decoder.DecodeAhead(path);
    decoder.DecodeAhead(path);
    EXPECT_TRUE(decoder.Take(path).has_value());
    EXPECT_TRUE(decoder.Take(path).has_value());
    EXPECT_FALSE(decoder.Take(path).has_value());

    decoder.DecodeAhead(path);
    decoder.DecodeAhead(path);
    // Forget gives up one request, not all of them for the path: two asked for, one forgotten, one
    // left to take.
    decoder.Forget(path);
    EXPECT_TRUE(decoder.Take(path).has_value());
    EXPECT_FALSE(decoder.Take(path).has_value());
    EXPECT_FALSE(decoder.Take(dir.Path("other.png")).has_value());
    // Requests and takes balance out, and the takes that found nothing have left no entry behind.
    EXPECT_EQ(decoder.Pending(), 0u);
}

TEST(TextureDecoder, StoppingDropsWhatIsPendingAndTheDecoderGoesOn)
{
    TempDir dir;
    // 512 x 512 x 4 is 1,048,576 bytes, so decoding takes a while and requests are likely still
    // waiting when Stop comes. The expectations hold either way, as finished pictures are dropped
    // as well.
    const std::string path = dir.Write("big.png", fixture::PNGFile(512, 512, 4, Pattern(512 * 512 * 4)));
    TextureDecoder decoder;
    for (int i = 0; i < 8; ++i)
        decoder.DecodeAhead(path);
    decoder.Stop(); // while the worker is on the first of them
    EXPECT_EQ(decoder.Pending(), 0u);
    EXPECT_FALSE(decoder.Take(path).has_value());

    // Stop is not final: a later request must give a picture again.
    decoder.DecodeAhead(path);
    std::optional<TextureImage> again = decoder.Take(path);
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->Ok());

    // Gone with pictures still being made: the worker is joined before anything it writes to goes.
    auto short_lived = std::make_unique<TextureDecoder>();
    for (int i = 0; i < 8; ++i)
        short_lived->DecodeAhead(path);
    // Nothing is expected after this; the test passes if the destructor returns without a crash or
    // a hang.
    short_lived.reset();
}
