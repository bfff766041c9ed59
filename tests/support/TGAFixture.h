// Builds small TGA files byte by byte for the reader and texture tests, and a temporary folder to hold them.
#pragma once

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

// A fresh folder under the system's temporary directory, removed with the object.
class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovaline-test-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        m_Path = mkdtemp(buffer.data());
    }
    ~TempDir() { std::filesystem::remove_all(m_Path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Write(const std::string& name, const Bytes& bytes) const
    {
        const std::string path = (m_Path / name).string();
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f)
        {
            if (!bytes.empty())
                std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        return path;
    }
    std::string Write(const std::string& name, const std::string& text) const
    {
        return Write(name, Bytes(text.begin(), text.end()));
    }
    std::string Path(const std::string& name) const { return (m_Path / name).string(); }

private:
    std::filesystem::path m_Path;
};
} // namespace fixture
