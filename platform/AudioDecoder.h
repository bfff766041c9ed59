// Sound file decoding for the sound layer: a whole file into 16-bit PCM, through libsndfile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PLATFORM
{
struct DecodedSound
{
    std::vector<int16_t> samples; // interleaved; empty when only the shape was asked for
    unsigned int frames = 0;
    int channels = 0;   // 1 or 2
    int sampleRate = 0; // frames per second
};

enum class DecodeResult
{
    Ok,
    NotFound,  // the file cannot be opened
    BadFormat, // it opened but is no sound we can play (unknown format, no frames, too many channels, too long)
};

// Decodes path; a file shorter than its header says is reported, and what it holds is decoded. With keepSamples
// false only the shape is read (the silent output needs the length, not the data), but the file is still read
// through, so a file that fails to decode fails the same way with or without a device.
DecodeResult DecodeSoundFile(const std::string& path, bool keepSamples, DecodedSound& out);
} // namespace PLATFORM
