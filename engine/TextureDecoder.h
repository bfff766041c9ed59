// Makes the pictures of PNG textures ready ahead of their upload, on a worker thread of its own: the splash screens
// make one texture a frame, and with the decoding and the mip chain done beforehand that frame only uploads.
// The worker calls no GL (the context is the main thread's) and prints nothing; it writes only to the jobs it is
// given and to this object's queue, under its lock. It starts with the first job and is joined by Stop and by the
// destructor.
#pragma once

#include "engine/TextureImage.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace ZENDAR
{
class TextureDecoder
{
public:
    TextureDecoder() = default;
    TextureDecoder(const TextureDecoder&) = delete;
    TextureDecoder& operator=(const TextureDecoder&) = delete;
    ~TextureDecoder();

    // Reads the file now, on the calling thread, where the data-file guard reports a file it refuses; the worker
    // decodes it. Each call is one picture to Take (or Forget).
    void DecodeAhead(const std::string& path);
    // The picture of the earliest pending DecodeAhead of path: waits while the worker decodes it, decodes it here
    // when the worker has not come to it yet; none when no DecodeAhead of path is pending.
    std::optional<TextureImage> Take(const std::string& path);
    // Drops the earliest pending picture of path, whose texture was made another way.
    void Forget(const std::string& path);
    // Drops every pending picture and ends the worker; the next DecodeAhead starts another.
    void Stop();

    // Pictures asked for and not taken or dropped yet.
    size_t Pending() const;

private:
    struct Job
    {
        std::string path;
        std::string bytes;
        bool started = false;
        bool done = false;
        TextureImage image;
    };

    void Work();
    // The earliest pending job of path, or the end of the queue; m_Mutex held.
    std::deque<std::shared_ptr<Job>>::iterator Find(const std::string& path);

    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed; // a job was queued or finished, or the worker is to stop
    std::deque<std::shared_ptr<Job>> m_Jobs;
    bool m_Stopping = false;
    std::thread m_Worker;
};
} // namespace ZENDAR
