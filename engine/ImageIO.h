// The game's own reader of Truevision TGA files: uncompressed (type 2) and run-length encoded (type 10) true-colour
// images of 24 or 32 bits, delivered as red, green, blue (, alpha) rows with the bottom row first.
#pragma once

#include <cstdio>
#include <string>

// The largest side accepted, in pixels: what an OpenGL implementation can be relied on to take as a texture, and
// small enough that width x height x 4 stays far from any overflow.
constexpr int kMaxTGASide = 16384;

// Reads the file into a buffer allocated with malloc (the caller frees it with free). Every failure prints one
// reason on standard output, releases what it allocated and leaves the outputs unwritten.
bool LoadTGA(const std::string& path, unsigned char** pixels, int* width, int* height, int* channels);
// The same reader over a file's bytes in memory.
bool LoadTGAFromMemory(const std::string& bytes, unsigned char** pixels, int* width, int* height, int* channels);

// Any image SOIL decodes (PNG for the game), read through the data-file guard; the pixels come from SOIL (free them
// with SOIL_free_image_data), or null when the file is missing, refused or not an image.
unsigned char* DecodeImageFile(const std::string& path, int* width, int* height, int* channels, int forceChannels);
// The same decoder over a file's bytes in memory. Safe to call from any thread: SOIL keeps its last result (and its
// decoder some tables) in globals, so its calls take turns. On failure, reason (when given) gets SOIL's last result.
unsigned char* DecodeImageBytes(const std::string& bytes, int* width, int* height, int* channels, int forceChannels,
                                std::string* reason = nullptr);

// The two body readers, given the file positioned after the 12-byte header; each closes the file on every path.
bool LoadUncompressedTGA(std::FILE* file, unsigned char** pixels, int* width, int* height, int* channels);
bool LoadCompressedTGA(std::FILE* file, unsigned char** pixels, int* width, int* height, int* channels);
