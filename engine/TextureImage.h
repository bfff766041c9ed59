// A 2D texture's picture made ready in memory for its upload: the pixels of the file and the whole mip chain below
// them. Making one (decoding, filtering the smaller levels) needs no OpenGL, so it can be done on any thread; only
// the upload (Texture::Upload) belongs to the thread that owns the context.
#pragma once

#include <string>
#include <vector>

namespace ZENDAR
{
struct TextureImage
{
    int width = 0;          // of level 0, as the file gives it
    int height = 0;
    int channels = 0;       // bytes per pixel as read from the file (1 grey, 2 grey and alpha, 3 RGB, 4 RGBA)
    int uploadChannels = 0; // bytes per pixel of the levels: 4 (RGBA) or 3 (RGB); grey is spread over R, G and B
    std::vector<std::vector<unsigned char>> levels; // level 0 first, each half the size of the one before, to 1 x 1
    std::string error;      // why nothing could be made of the file; empty when levels holds the picture

    bool Ok() const { return !levels.empty(); }
};

// The bytes of an image file, read through the data-file guard (which reports a refused file itself); false, with
// the reason in error, when there are none.
bool ReadImageFile(const std::string& path, std::string& bytes, std::string& error);
// The file read and decoded at once (below), on the calling thread.
TextureImage ReadTextureImage(const std::string& path);

// The picture of an image file's bytes, decoded by SOIL (PNG for the game), with its mip chain. On failure the
// image holds no level and error holds SOIL's reason. Safe to call from any thread.
TextureImage DecodeTextureImage(const std::string& bytes);

// The picture of decoded pixels (rows as the texture wants them, 3 or 4 bytes a pixel), with its mip chain.
TextureImage TextureImageFromPixels(const unsigned char* pixels, int width, int height, int channels);

// The level below one of width x height: half the size on each side (at least 1), each texel the linear filter of
// the larger level at the texel's centre, as the GL's own mipmap generation filters.
std::vector<unsigned char> HalveLevel(const std::vector<unsigned char>& level, int width, int height, int channels);
} // namespace ZENDAR
