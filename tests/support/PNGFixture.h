// Writes small PNG files byte by byte for the texture tests: 8 bits a channel, no filtering, the picture data in
// stored (uncompressed) deflate blocks, so any size and any pixels can be made without an encoder.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace fixture
{
// PNG colour types by channel count: 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA.
inline uint8_t PNGColourType(int channels)
{
    const uint8_t types[] = {0, 0, 4, 2, 6};
    return types[channels];
}

inline uint32_t PNGCrc(const std::string& bytes, size_t from)
{
    uint32_t crc = 0xffffffffu;
    for (size_t i = from; i < bytes.size(); ++i)
    {
        crc ^= uint8_t(bytes[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

inline void PutBigEndian(std::string& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char((value >> shift) & 0xff));
}

inline void PutChunk(std::string& png, const char* type, const std::string& data)
{
    PutBigEndian(png, uint32_t(data.size()));
    const size_t start = png.size();
    png += type;
    png += data;
    PutBigEndian(png, PNGCrc(png, start));
}

// Pixels in rows from the top, channels bytes each.
inline std::string PNGFile(int width, int height, int channels, const std::vector<uint8_t>& pixels)
{
    std::string rows;
    const size_t stride = size_t(width) * size_t(channels);
    for (int y = 0; y < height; ++y)
    {
        rows.push_back('\0'); // filter: none
        rows.append(reinterpret_cast<const char*>(pixels.data()) + size_t(y) * stride, stride);
    }
    std::string zlib("\x78\x01", 2);
    for (size_t at = 0;;)
    {
        const size_t n = std::min<size_t>(rows.size() - at, 65535);
        const bool last = at + n == rows.size();
        zlib.push_back(last ? '\1' : '\0');
        zlib.push_back(char(n & 0xff));
        zlib.push_back(char(n >> 8));
        zlib.push_back(char(~n & 0xff));
        zlib.push_back(char((~n >> 8) & 0xff));
        zlib.append(rows, at, n);
        at += n;
        if (last)
            break;
    }
    uint32_t a = 1, b = 0;
    for (char c : rows)
    {
        a = (a + uint8_t(c)) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(zlib, (b << 16) | a);

    std::string header;
    PutBigEndian(header, uint32_t(width));
    PutBigEndian(header, uint32_t(height));
    header += std::string{char(8), char(PNGColourType(channels)), 0, 0, 0};
    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", "");
    return png;
}
} // namespace fixture
