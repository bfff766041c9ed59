#include "engine/TextureImage.h"

#include "engine/ImageIO.h"
#include "platform/DataFile.h"

#include <SOIL/SOIL.h>

#include <algorithm>
#include <cmath>

namespace ZENDAR
{
namespace
{
// Where each texel of the smaller level samples the larger one along one side: the two texels around the centre
// of its footprint and the weight of the second, in 256ths of a texel.
struct Tap
{
    int first = 0;
    int second = 0;
    int weight = 0;
};

std::vector<Tap> TapsAlong(int from, int to)
{
    std::vector<Tap> taps(static_cast<size_t>(to));
    const float scale = float(from) / float(to);
    for (int i = 0; i < to; ++i)
    {
        const long fixed = std::max(0L, std::lround(((float(i) + 0.5f) * scale - 0.5f) * 256.0f));
        Tap& tap = taps[size_t(i)];
        tap.first = std::min(int(fixed >> 8), from - 1);
        tap.second = std::min(tap.first + 1, from - 1);
        tap.weight = int(fixed & 255);
    }
    return taps;
}

// a + (b - a) * weight / 256, rounded: the right shift floors, negative differences included.
int Lerp(int a, int b, int weight)
{
    return a + (((b - a) * weight + 128) >> 8);
}

void AddMipChain(TextureImage& image)
{
    int width = image.width, height = image.height;
    while (width > 1 || height > 1)
    {
        image.levels.push_back(HalveLevel(image.levels.back(), width, height, image.uploadChannels));
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
}
} // namespace

// The software renderer's own glGenerateMipmap filters this way (weights in 256ths, the lerp along the row rounded
// before the one down the column), so a chain made here is the one the GL would make: the same pixels on screen.
std::vector<unsigned char> HalveLevel(const std::vector<unsigned char>& level, int width, int height, int channels)
{
    const int halfWidth = std::max(1, width / 2), halfHeight = std::max(1, height / 2);
    const std::vector<Tap> columns = TapsAlong(width, halfWidth), rows = TapsAlong(height, halfHeight);
    const size_t c = size_t(channels), stride = size_t(width) * c;
    std::vector<unsigned char> half(size_t(halfWidth) * size_t(halfHeight) * c);
    unsigned char* out = half.data();
    for (const Tap& row : rows)
    {
        const unsigned char* top = level.data() + size_t(row.first) * stride;
        const unsigned char* bottom = level.data() + size_t(row.second) * stride;
        for (const Tap& column : columns)
        {
            const size_t left = size_t(column.first) * c, right = size_t(column.second) * c;
            for (size_t k = 0; k < c; ++k)
            {
                const int upper = Lerp(top[left + k], top[right + k], column.weight);
                const int lower = Lerp(bottom[left + k], bottom[right + k], column.weight);
                *out++ = static_cast<unsigned char>(Lerp(upper, lower, row.weight));
            }
        }
    }
    return half;
}

TextureImage TextureImageFromPixels(const unsigned char* pixels, int width, int height, int channels)
{
    TextureImage image;
    image.width = width;
    image.height = height;
    image.channels = image.uploadChannels = channels;
    image.levels.emplace_back(pixels, pixels + size_t(width) * size_t(height) * size_t(channels));
    AddMipChain(image);
    return image;
}

bool ReadImageFile(const std::string& path, std::string& bytes, std::string& error)
{
    if (PLATFORM::ReadDataFile(path, bytes) == PLATFORM::DataFileStatus::Ok && !bytes.empty())
        return true;
    error = "Unable to open " + path;
    return false;
}

TextureImage ReadTextureImage(const std::string& path)
{
    std::string bytes;
    TextureImage image;
    if (!ReadImageFile(path, bytes, image.error))
        return image;
    return DecodeTextureImage(bytes);
}

TextureImage DecodeTextureImage(const std::string& bytes)
{
    TextureImage image;
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = DecodeImageBytes(bytes, &width, &height, &channels, SOIL_LOAD_AUTO, &image.error);
    if (pixels == nullptr)
        return image;
    image.width = width;
    image.height = height;
    image.channels = channels;
    // Grey pictures show grey, as the GL's luminance formats would: the grey goes to red, green and blue.
    image.uploadChannels = channels == 2 || channels == 4 ? 4 : 3;
    const size_t count = size_t(width) * size_t(height);
    std::vector<unsigned char> level(count * size_t(image.uploadChannels));
    if (channels == image.uploadChannels)
        std::copy(pixels, pixels + level.size(), level.begin());
    else
        for (size_t i = 0; i < count; ++i)
        {
            const unsigned char* from = pixels + i * size_t(channels);
            unsigned char* to = level.data() + i * size_t(image.uploadChannels);
            to[0] = to[1] = to[2] = from[0];
            if (channels == 2)
                to[3] = from[1];
        }
    SOIL_free_image_data(pixels);
    image.levels.push_back(std::move(level));
    AddMipChain(image);
    return image;
}
} // namespace ZENDAR
