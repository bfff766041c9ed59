#include "platform/AudioDecoder.h"

#include "platform/DataFile.h"

#include <sndfile.h>

#include <climits>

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
