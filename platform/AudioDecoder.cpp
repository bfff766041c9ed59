#include "platform/AudioDecoder.h"

#include "platform/DataFile.h"

#include <sndfile.h>

#include <climits>
#include <cstring>
#include <iostream>

namespace PLATFORM
{
DecodeResult DecodeSoundFile(const std::string& path, bool keepSamples, DecodedSound& out)
{
    out = DecodedSound();
    // libsndfile opens the file by its name: a folder would open like a file, and a named pipe would wait for a
    // writer. Only a regular file within the data-file cap can be a sound.
    if (!IsReadableDataFile(path))
        return DecodeResult::NotFound;

    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return DecodeResult::BadFormat;

    // libsndfile plays a file cut short for as long as it is, and notes in its log each size of the header that the
    // file does not hold ("data : 22050 (should be 11003)"): the only place the header's own length is still seen.
    char log[4096] = {};
    sf_command(file, SFC_GET_LOG_INFO, log, sizeof log);
    if (std::strstr(log, "(should be") != nullptr)
        std::cout << "Sound file \"" << path << "\" is shorter than its header says (cut short?); the "
                  << info.frames << " frames it holds are played." << std::endl;

    // The mixer takes one buffer of at most INT_MAX bytes per sound; anything longer (hours of audio) is refused
    // rather than truncated silently.
    const bool shapeOk = (info.channels == 1 || info.channels == 2) && info.samplerate > 0 && info.frames > 0 &&
                         info.frames <= static_cast<sf_count_t>(INT_MAX / (2 * info.channels));
    if (!shapeOk)
    {
        sf_close(file);
        return DecodeResult::BadFormat;
    }

    // Read in blocks: the frame count in the header can be larger than what a truncated file holds.
    const sf_count_t block = 16384;
    std::vector<int16_t> chunk(static_cast<size_t>(block * info.channels));
    sf_count_t total = 0;
    for (;;)
    {
        const sf_count_t got = sf_readf_short(file, chunk.data(), block);
        if (got <= 0)
            break;
        if (keepSamples)
            out.samples.insert(out.samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
        total += got;
        if (total >= info.frames)
            break;
    }
    sf_close(file);

    if (total <= 0)
    {
        out.samples.clear();
        return DecodeResult::BadFormat;
    }
    if (total > info.frames)
        total = info.frames;
    if (keepSamples)
        out.samples.resize(static_cast<size_t>(total * info.channels));
    out.frames = static_cast<unsigned int>(total);
    out.channels = info.channels;
    out.sampleRate = info.samplerate;
    return DecodeResult::Ok;
}
} // namespace PLATFORM
