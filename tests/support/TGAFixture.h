// Builds small TGA files byte by byte for the reader and texture tests (TempDir holds them).
#pragma once

#include "support/TempDir.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace fixture
{
using Bytes = std::vector<uint8_t>;

// The 18-byte header: image type 2 or 10, size, bits per pixel, descriptor (0x20 = top-left origin).
inline Bytes TGAHeader(uint8_t type, int width, int height, uint8_t bits, uint8_t descriptor = 0)
{
    return Bytes{0, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0, uint8_t(width & 0xff), uint8_t(width >> 8),
                 uint8_t(height & 0xff), uint8_t(height >> 8), bits, descriptor};
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Pixels given as RGB(A) in the order the texture wants them (bottom row first), written as a bottom-left
// uncompressed file in BGR(A) order.
inline Bytes UncompressedTGA(int width, int height, int channels, const Bytes& rgba)
{
    Bytes file = TGAHeader(2, width, height, uint8_t(channels * 8));
    for (size_t i = 0; i + channels <= rgba.size(); i += channels)
    {
        file.push_back(rgba[i + 2]);
        file.push_back(rgba[i + 1]);
        file.push_back(rgba[i + 0]);
        if (channels == 4)
            file.push_back(rgba[i + 3]);
    }
    return file;
}

} // namespace fixture
