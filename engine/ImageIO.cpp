/*
 * Decodes image files into blocks of pixels by two routes. DecodeImageFile and DecodeImageBytes
 * hand the data to SOIL, one decode at a time. LoadTGA and LoadTGAFromMemory read 24- and 32-bit
 * TGA data with the code here: the first 12 bytes choose the plain or the run-length reader. Both
 * readers use ReadInfoHeader for the checks and the allocation, and Deliver to set the row order
 * and hand over the result.
 */
#include "engine/ImageIO.h"

#include "platform/DataFile.h"

#include <SOIL/SOIL.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace
{
// All 12 bytes must match, so a file that differs anywhere in them is turned down, not only one
// with another type at index 2.
const unsigned char kUncompressedHeader[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const unsigned char kCompressedHeader[12] = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Bit 5 of the image descriptor: the first row in the file is the top one.
const unsigned char kTopOriginBit = 0x20;

// What the readers need to know about the image. imageSize counts the decoded bytes, not the
// packed ones in the file.
struct TGAInfo
{
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    bool topOrigin = false;
    size_t imageSize = 0;
};

// Reads and checks the six bytes after the header and allocates the image. On failure the file is closed.
bool ReadInfoHeader(std::FILE* file, TGAInfo& info, unsigned char** image)
{
    unsigned char header[6];
    if (std::fread(header, 1, sizeof header, file) != sizeof header)
    {
        std::printf("Could not read info header\n");
        std::fclose(file);
        return false;
    }
    // Each size is stored low byte first: the bytes 128 and 2 give 2 * 256 + 128 = 640.
    info.width = header[1] * 256 + header[0];
    info.height = header[3] * 256 + header[2];
    const int bits = header[4];
    info.topOrigin = (header[5] & kTopOriginBit) != 0;
    if (info.width == 0 || info.height == 0 || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
    {
        std::printf("Invalid texture information\n");
        std::fclose(file);
        return false;
    }
    // Palette-less 8- and 16-bit images would need their own expansion, and the upload only takes RGB and RGBA.
    if (bits != 24 && bits != 32)
    {
        std::printf("Only 24- and 32-bit TGA images are supported\n");
        std::fclose(file);
        return false;
    }
    // Checked before the size is computed, so the limit on the sides also bounds the allocation.
    if (info.width > kMaxTGASide || info.height > kMaxTGASide)
    {
        std::printf("Texture too large\n");
        std::fclose(file);
        return false;
    }
    info.bytesPerPixel = bits / 8;
    // 640 x 480 at 24 bits takes 3 * 640 * 480 = 921,600 bytes. The factors are widened to size_t
    // first, so the product is not formed in int.
    info.imageSize = size_t(info.bytesPerPixel) * size_t(info.width) * size_t(info.height);
    *image = static_cast<unsigned char*>(std::malloc(info.imageSize));
    // On false the callers return at once and free nothing, so no failure here may leave a block
    // or an open stream behind.
    if (*image == nullptr)
    {
        std::printf("Could not allocate memory for image\n");
        std::fclose(file);
        return false;
    }
    return true;
}

// A file whose origin is the top-left corner lists its rows top first; the texture wants the bottom row first,
// as in the usual bottom-left files, so both kinds of file give the same texture.
void FlipRows(unsigned char* image, const TGAInfo& info)
{
    const size_t rowSize = size_t(info.width) * size_t(info.bytesPerPixel);
    unsigned char* row = static_cast<unsigned char*>(std::malloc(rowSize));
    if (row == nullptr)
        return;
    // Works from both ends to the middle: with 5 rows it swaps 0 with 4 and 1 with 3, and row 2
    // stays.
    for (int top = 0, bottom = info.height - 1; top < bottom; ++top, --bottom)
    {
        unsigned char* a = image + size_t(top) * rowSize;
        unsigned char* b = image + size_t(bottom) * rowSize;
        std::memcpy(row, a, rowSize);
        std::memcpy(a, b, rowSize);
        std::memcpy(b, row, rowSize);
    }
    std::free(row);
}

// The last step of both readers, reached when nothing more can fail. The outputs are written only
// here, so a failed load leaves the caller's variables alone. The malloc'ed block passes to the
// caller, who has to free it.
void Deliver(unsigned char* image, const TGAInfo& info, unsigned char** pixels, int* width, int* height,
             int* channels)
{
    if (info.topOrigin)
        FlipRows(image, info);
    *pixels = image;
    *width = info.width;
    *height = info.height;
    *channels = info.bytesPerPixel;
}
} // namespace

unsigned char* DecodeImageFile(const std::string& path, int* width, int* height, int* channels, int forceChannels)
{
    std::string bytes;
    // An unreadable or empty file gives the same null as a failed decode, but leaves the outputs
    // untouched.
    if (PLATFORM::ReadDataFile(path, bytes) != PLATFORM::DataFileStatus::Ok || bytes.empty())
        return nullptr;
    return DecodeImageBytes(bytes, width, height, channels, forceChannels);
}

unsigned char* DecodeImageBytes(const std::string& bytes, int* width, int* height, int* channels, int forceChannels,
                                std::string* reason)
{
    // Never destroyed: a decode still running on the texture decoder's worker at exit (which joins it later, from
    // the texture manager's destructor) still finds it.
    static std::mutex* const soil = new std::mutex;
    // SOIL keeps its last result in a variable shared by all threads. The lock therefore covers
    // both the decode and the read of the reason; otherwise another decode could replace the text
    // in between.
    const std::lock_guard<std::mutex> turn(*soil);
    unsigned char* pixels = SOIL_load_image_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                        int(bytes.size()), width, height, channels, forceChannels);
    if (pixels == nullptr && reason != nullptr)
        *reason = SOIL_last_result();
    return pixels;
}

bool LoadTGA(const std::string& path, unsigned char** pixels, int* width, int* height, int* channels)
{
    std::string bytes;
    if (PLATFORM::ReadDataFile(path, bytes) != PLATFORM::DataFileStatus::Ok)
    {
        std::printf("Could not open texture file\n");
        return false;
    }
    return LoadTGAFromMemory(bytes, pixels, width, height, channels);
}

bool LoadTGAFromMemory(const std::string& bytes, unsigned char** pixels, int* width, int* height, int* channels)
{
    unsigned char header[12];
    // Also turns away empty data before fmemopen is asked for a stream of length 0, which it may
    // refuse.
    if (bytes.size() < sizeof header)
    {
        std::printf("Could not read file header\n");
        return false;
    }
    // The body readers take a stream: the bytes read once through the data-file guard become one.
    std::FILE* file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    // The stream reads the caller's bytes in place, and its mode only reads, so the const_cast
    // leads to no write.
    if (file == nullptr)
    {
        std::printf("Could not open texture file\n");
        return false;
    }
    if (std::fread(header, 1, sizeof header, file) != sizeof header)
    {
        std::printf("Could not read file header\n");
        std::fclose(file);
        return false;
    }
    // The chosen reader continues just after these 12 bytes and takes over the stream. It closes
    // it on success and on failure, so it must not be closed again here.
    if (std::memcmp(header, kUncompressedHeader, sizeof header) == 0)
        return LoadUncompressedTGA(file, pixels, width, height, channels);
    if (std::memcmp(header, kCompressedHeader, sizeof header) == 0)
        return LoadCompressedTGA(file, pixels, width, height, channels);
    std::printf("TGA file be type 2 or type 10\n");
    std::fclose(file);
    return false;
}

bool LoadUncompressedTGA(std::FILE* file, unsigned char** pixels, int* width, int* height, int* channels)
{
    TGAInfo info;
    unsigned char* image = nullptr;
    if (!ReadInfoHeader(file, info, &image))
        return false;
    // From here on the method holds both the stream and the image, and a short read has to release
    // the two.
    if (std::fread(image, 1, info.imageSize, file) != info.imageSize)
    {
        std::printf("Could not read image data\n");
        std::free(image);
        std::fclose(file);
        return false;
    }
    const size_t step = size_t(info.bytesPerPixel);
    // TGA stores blue first and the result is red first, so bytes 0 and 2 of each pixel change
    // places: 10, 20, 30 becomes 30, 20, 10. Green and alpha stay where they are.
    for (size_t i = 0; i + step <= info.imageSize; i += step)
    {
        const unsigned char blue = image[i];
        image[i] = image[i + 2];
        image[i + 2] = blue;
    }
    std::fclose(file);
    Deliver(image, info, pixels, width, height, channels);
    return true;
}

bool LoadCompressedTGA(std::FILE* file, unsigned char** pixels, int* width, int* height, int* channels)
{
    std::printf("ImageIO: Load Compressed TGA!\n");
    TGAInfo info;
    unsigned char* image = nullptr;
    if (!ReadInfoHeader(file, info, &image))
        return false;
    const size_t b = size_t(info.bytesPerPixel);
    unsigned char pixel[4] = {0, 0, 0, 0};
    const size_t pixelCount = size_t(info.width) * size_t(info.height);
    // Two positions that move together in store: current counts pixels, write counts bytes, and
    // write is always current * b.
    size_t current = 0;
    size_t write = 0;

    // Releases the stream and the image and gives false, so each error below can report and leave
    // in one statement.
    auto fail = [&](const char* message) {
        std::printf("%s", message);
        std::fclose(file);
        std::free(image);
        return false;
    };
    // Writes the pixel red first. With 3 bytes per pixel there is no alpha, and writing a fourth
    // byte would run into the next pixel or past the end.
    auto store = [&]() {
        image[write + 0] = pixel[2];
        image[write + 1] = pixel[1];
        image[write + 2] = pixel[0];
        if (b == 4)
            image[write + 3] = pixel[3];
        write += b;
        ++current;
    };

    while (current < pixelCount)
    {
        unsigned char h = 0;
        if (std::fread(&h, 1, 1, file) != 1)
            return fail("Could not read RLE header\n");
        // Below 128 the header announces separate pixels, from 128 up one repeated pixel: 4 means
        // 5 separate pixels, 130 means 130 - 127 = 3 copies. Either kind covers 1 to 128 pixels,
        // so each packet moves the loop forward.
        const size_t count = h < 128 ? size_t(h) + 1 : size_t(h) - 127;
        // Checked before any pixel of the packet is stored, so nothing is ever written past the image.
        if (count > pixelCount - current)
            return fail("Too many pixels read\n");
        if (h < 128)
        {
            for (size_t i = 0; i < count; ++i)
            {
                if (std::fread(pixel, 1, b, file) != b)
                    return fail("Could not read image data\n");
                store();
            }
        }
        else
        {
            // A run holds its pixel once in the file; it is read before the loop and stays in the
            // buffer for all the copies.
            if (std::fread(pixel, 1, b, file) != b)
                return fail("Could not read from file\n");
            for (size_t i = 0; i < count; ++i)
                store();
        }
    }
    // The loop ends with exactly pixelCount pixels stored, so the image is full; whatever follows
    // in the file is ignored.
    std::fclose(file);
    Deliver(image, info, pixels, width, height, channels);
    return true;
}
