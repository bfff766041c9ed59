#include "engine/TextureDecoder.h"

#include <algorithm>
#include <system_error>

namespace ZENDAR
{
TextureDecoder::~TextureDecoder()
{
    Stop();
}

void TextureDecoder::DecodeAhead(const std::string& path)
{
    auto job = std::make_shared<Job>();
    job->path = path;
    if (!ReadImageFile(path, job->bytes, job->image.error))
        job->started = job->done = true; // nothing to decode: the failure is the picture
    const std::lock_guard<std::mutex> lock(m_Mutex);
    m_Jobs.push_back(std::move(job));
    if (!m_Worker.joinable())
    {
        m_Stopping = false;
        try
        {
            m_Worker = std::thread(&TextureDecoder::Work, this);
        }
        catch (const std::system_error&)
        {
            // No thread to be had: the jobs wait, not started, and Take decodes each on the thread that asks.
        }
    }
    m_Changed.notify_all();
}

std::deque<std::shared_ptr<TextureDecoder::Job>>::iterator TextureDecoder::Find(const std::string& path)
{
    return std::find_if(m_Jobs.begin(), m_Jobs.end(), [&](const std::shared_ptr<Job>& job) { return job->path == path; });
}

std::optional<TextureImage> TextureDecoder::Take(const std::string& path)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    const auto found = Find(path);
    if (found == m_Jobs.end())
        return std::nullopt;
    const std::shared_ptr<Job> job = *found;
    m_Jobs.erase(found);
    if (!job->started)
    {
        // Waiting would mean waiting for every picture queued before it too.
        job->started = true;
        lock.unlock();
        return DecodeTextureImage(job->bytes);
    }
    m_Changed.wait(lock, [&] { return job->done; });
    return std::move(job->image);
}

void TextureDecoder::Forget(const std::string& path)
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    const auto found = Find(path);
    if (found != m_Jobs.end())
        m_Jobs.erase(found);
}

void TextureDecoder::Stop()
{
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_Jobs.clear();
        m_Stopping = true;
        m_Changed.notify_all();
    }
    if (m_Worker.joinable())
        m_Worker.join();
}

size_t TextureDecoder::Pending() const
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Jobs.size();
}

void TextureDecoder::Work()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    for (;;)
    {
        std::shared_ptr<Job> job;
        m_Changed.wait(lock, [&] {
            if (m_Stopping)
                return true;
            const auto next = std::find_if(m_Jobs.begin(), m_Jobs.end(),
                                           [](const std::shared_ptr<Job>& j) { return !j->started; });
            if (next == m_Jobs.end())
                return false;
            job = *next;
            return true;
        });
        if (m_Stopping)
            return;
        job->started = true;
        // The job is this thread's alone until done is set: Take waits for that, and a job dropped meanwhile is
        // kept alive by this reference.
        lock.unlock();
        TextureImage image = DecodeTextureImage(job->bytes);
        lock.lock();
        job->image = std::move(image);
        job->bytes.clear();
        job->done = true;
        m_Changed.notify_all();
    }
}
} // namespace ZENDAR
