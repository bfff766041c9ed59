/*
 * Plays sounds behind an FMOD-style interface, using OpenAL or a silent output that only keeps
 * time. A System is created, configured, then given a fixed set of voices by init; createSound
 * decodes a file whole into a Sound, and playSound puts it on a voice and hands out a Channel. A
 * Channel holds only a voice index and a generation, and nearly all its calls go through resolve,
 * which rejects it once its play has ended. Loops and ended plays are handled in update, so it
 * must be called regularly. System::release frees everything, the System included.
 */
#include "platform/FMOD.h"

#include "platform/AudioDecoder.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace FMOD
{
namespace
{
// Used when no rate was requested: for the loopback format and for the rate reported without a
// device. An ordinary device is then left at its own rate.
const int kDefaultRate = 44100;
// Finite loops are queued as repeated plays of the sound's buffer. The queue is kept this far ahead and topped up
// by update(), so a loop count of thousands does not queue thousands of entries at once.
const int kQueueAhead = 8;

// A steady clock does not jump when the system time is changed. Only differences between readings
// have a meaning.
double MonotonicSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool ValidOutput(FMOD_OUTPUTTYPE output)
{
    return output == FMOD_OUTPUTTYPE_AUTODETECT || output == FMOD_OUTPUTTYPE_NOSOUND ||
           output == FMOD_OUTPUTTYPE_OPENAL || output == FMOD_OUTPUTTYPE_LOOPBACK;
}

// The names of the playback devices OpenAL lists (a list of strings ended by an empty one).
std::vector<std::string> ListDevices()
{
    std::vector<std::string> names;
    // The extension's list covers all playback devices; without it the basic specifier is asked
    // instead.
    const bool all = alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE;
    const ALCchar* list = alcGetString(nullptr, all ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER);
    while (list && *list)
    {
        names.emplace_back(list);
        // Steps over the name and its terminator: from "ab" it moves 3 bytes to the next name, and
        // an empty name there ends the loop.
        list += std::strlen(list) + 1;
    }
    return names;
}
} // namespace

// One slot for a play. With OpenAL it keeps the same source from init to release, while sound,
// mode and counters belong to the current play. The generation survives from play to play and
// tells old handles from new ones.
struct System::Voice
{
    ALuint source = 0;
    Sound* sound = nullptr;
    unsigned int generation = 0;
    bool active = false;
    bool paused = false;
    FMOD_MODE mode = FMOD_DEFAULT;
    int loopCount = 0;
    // Counts every play given to the source since the start, including those already heard and
    // unqueued, not the present length of the queue.
    int playsQueued = 0;
    float volume = 1.0f;
    // Silent output: seconds played so far, and the clock reading they were last advanced to.
    double position = 0.0;
    double mark = 0.0;
    unsigned long long order = 0; // when it started, for taking over the oldest voice
};

// Exists for the real and the loopback output only; with silent output m_Device stays null.
struct System::Device
{
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool directChannels = false;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
};

namespace
{
// Plays a voice will give in all: -1 for no end.
int TotalPlays(FMOD_MODE mode, int loopCount)
{
    // The loop count is the number of repeats after the first play: 2 gives 3 plays, 0 gives 1 and
    // a negative count has no end. FMOD_LOOP_OFF wins when both flags are set.
    if ((mode & FMOD_LOOP_NORMAL) && !(mode & FMOD_LOOP_OFF))
        return loopCount < 0 ? -1 : loopCount + 1;
    return 1;
}
} // namespace

System::System() : m_Clock(MonotonicSeconds) {}

// Defaulted here, where Device is a complete type that m_Device can delete. It does not close the
// OpenAL objects; release does that first.
System::~System() = default;

FMOD_RESULT System::getVersion(unsigned int* version)
{
    if (!version)
        return FMOD_ERR_INVALID_PARAM;
    *version = FMOD_VERSION;
    return FMOD_OK;
}

FMOD_RESULT System::setOutput(FMOD_OUTPUTTYPE output)
{
    // The voices are built for one kind of output, so it cannot change after init.
    if (m_Initialised)
        return FMOD_ERR_INITIALIZED;
    if (!ValidOutput(output))
        return FMOD_ERR_INVALID_PARAM;
    m_Output = output;
    return FMOD_OK;
}

FMOD_RESULT System::getOutput(FMOD_OUTPUTTYPE* output)
{
    if (!output)
        return FMOD_ERR_INVALID_PARAM;
    *output = m_Output;
    return FMOD_OK;
}

// The answer depends on the output chosen with setOutput, so that call comes first. Zero means
// that no device was found.
FMOD_RESULT System::getNumDrivers(int* numDrivers)
{
    if (!numDrivers)
        return FMOD_ERR_INVALID_PARAM;
    switch (m_Output)
    {
    case FMOD_OUTPUTTYPE_NOSOUND:
        *numDrivers = 1;
        break;
    case FMOD_OUTPUTTYPE_LOOPBACK:
        *numDrivers = alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_TRUE ? 1 : 0;
        break;
    default:
        *numDrivers = static_cast<int>(ListDevices().size());
        break;
    }
    return FMOD_OK;
}

FMOD_RESULT System::getDriverInfo(int id, char* name, int nameLength, FMOD_GUID* guid)
{
    int count = 0;
    getNumDrivers(&count);
    if (id < 0 || id >= count)
        return FMOD_ERR_INVALID_PARAM;
    std::string text;
    if (m_Output == FMOD_OUTPUTTYPE_NOSOUND)
        text = "No sound";
    else if (m_Output == FMOD_OUTPUTTYPE_LOOPBACK)
        text = "Loopback";
    else
    {
        const std::vector<std::string> names = ListDevices();
        // The devices are listed a second time here and may have changed since they were counted;
        // the name then stays empty.
        if (id < static_cast<int>(names.size()))
            text = names[static_cast<size_t>(id)];
    }
    if (name && nameLength > 0)
    {
        // One byte is kept for the terminator: "No sound" in a buffer of 4 becomes "No " with its
        // space, 3 characters and the end mark.
        const size_t n = std::min(text.size(), static_cast<size_t>(nameLength - 1));
        std::memcpy(name, text.data(), n);
        name[n] = '\0';
    }
    if (guid)
        *guid = FMOD_GUID{};
    return FMOD_OK;
}

FMOD_RESULT System::getDriverCaps(int id, FMOD_CAPS* caps, int* outputRate, FMOD_SPEAKERMODE* speakerMode)
{
    int count = 0;
    getNumDrivers(&count);
    if (id < 0 || id >= count)
        return FMOD_ERR_INVALID_PARAM;
    // OpenAL mixes in software and picks the speaker layout itself; the game only needs a sane answer.
    if (caps)
        *caps = FMOD_CAPS_NONE;
    if (outputRate)
        *outputRate = m_RequestedRate > 0 ? m_RequestedRate : kDefaultRate;
    if (speakerMode)
        *speakerMode = FMOD_SPEAKERMODE_STEREO;
    return FMOD_OK;
}

FMOD_RESULT System::setSpeakerMode(FMOD_SPEAKERMODE speakerMode)
{
    if (m_Initialised)
        return FMOD_ERR_INITIALIZED;
    // The mode is checked but not stored; getDriverCaps reports stereo whatever was set.
    if (speakerMode < FMOD_SPEAKERMODE_RAW || speakerMode > FMOD_SPEAKERMODE_7POINT1)
        return FMOD_ERR_INVALID_PARAM;
    return FMOD_OK;
}

FMOD_RESULT System::setDSPBufferSize(unsigned int bufferLength, int numBuffers)
{
    if (m_Initialised)
        return FMOD_ERR_INITIALIZED;
    if (bufferLength == 0 || numBuffers <= 0)
        return FMOD_ERR_INVALID_PARAM;
    return FMOD_OK; // OpenAL sizes its own mixing buffers
}

FMOD_RESULT System::setSoftwareFormat(int sampleRate, FMOD_SOUND_FORMAT, int, int, FMOD_DSP_RESAMPLER)
{
    if (m_Initialised)
        return FMOD_ERR_INITIALIZED;
    if (sampleRate < 8000 || sampleRate > 192000)
        return FMOD_ERR_INVALID_PARAM;
    // Only the rate is kept from the format. Until this is set, m_RequestedRate is not above 0 and
    // kDefaultRate stands in for it.
    m_RequestedRate = sampleRate;
    return FMOD_OK;
}

// Opens the output and builds the voices. A failure at any step closes what was opened and leaves
// the system uninitialised, so init can be tried again, for instance after setOutput has chosen
// the silent output.
FMOD_RESULT System::init(int maxChannels, FMOD_INITFLAGS, void*)
{
    if (m_Initialised)
        return FMOD_ERR_INITIALIZED;
    if (maxChannels <= 0 || maxChannels > 4093)
        return FMOD_ERR_INVALID_PARAM;

    if (m_Output == FMOD_OUTPUTTYPE_NOSOUND)
    {
        // Silent voices have no OpenAL source; their source stays 0 and the code checks m_Silent
        // before using it.
        m_Voices.assign(static_cast<size_t>(maxChannels), Voice());
        m_Silent = true;
        m_Initialised = true;
        m_LastUpdate = m_Clock();
        return FMOD_OK;
    }

    // Deleting this object frees only the struct, so each failure after opening must close the
    // ALCdevice itself.
    std::unique_ptr<Device> dev(new Device());
    const int rate = m_RequestedRate > 0 ? m_RequestedRate : kDefaultRate;
    std::vector<ALCint> attrs;
    if (m_Output == FMOD_OUTPUTTYPE_LOOPBACK)
    {
        if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE)
            return FMOD_ERR_OUTPUT_INIT;
        // Extension functions are looked up at run time. All three are checked before a device is
        // opened, so a missing one leaves nothing to close.
        auto openLoopback =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        auto formatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        dev->renderSamples =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!openLoopback || !formatSupported || !dev->renderSamples)
            return FMOD_ERR_OUTPUT_INIT;
        dev->device = openLoopback(nullptr);
        if (!dev->device)
            return FMOD_ERR_OUTPUT_INIT;
        dev->loopback = true;
        // mixLoopback hands out stereo floats, so the device must accept exactly that format at
        // this rate.
        if (formatSupported(dev->device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) != ALC_TRUE)
        {
            alcCloseDevice(dev->device);
            return FMOD_ERR_OUTPUT_CREATEBUFFER;
        }
        attrs = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate};
    }
    else
    {
        dev->device = alcOpenDevice(nullptr);
        if (!dev->device)
            return FMOD_ERR_OUTPUT_INIT;
        // Without a request the list holds only its terminator, and the device picks the rate.
        if (m_RequestedRate > 0)
            attrs = {ALC_FREQUENCY, rate};
    }
    // OpenAL reads the attributes as key and value pairs up to this zero.
    attrs.push_back(0);

    dev->context = alcCreateContext(dev->device, attrs.data());
    if (!dev->context)
    {
        alcCloseDevice(dev->device);
        return FMOD_ERR_OUTPUT_CREATEBUFFER;
    }
    // makeCurrent works on m_Device, so the move comes first; the extension query and the sources
    // after it need a current context.
    m_Device = std::move(dev);
    makeCurrent();
    m_Device->directChannels = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;

    // Clears any older error, so the check in the loop sees only what alGenSources caused.
    alGetError();
    for (int i = 0; i < maxChannels; ++i)
    {
        Voice voice;
        alGenSources(1, &voice.source);
        if (alGetError() != AL_NO_ERROR)
            break; // the device has fewer voices than asked for: keep those it gave
        // The game's sounds are all 2D: no distance, no panning, the recording's own channels.
        alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(voice.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(voice.source, AL_ROLLOFF_FACTOR, 0.0f);
        // Sends the channels of the recording straight to the matching outputs, where the
        // extension is present.
        if (m_Device->directChannels)
            alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        m_Voices.push_back(voice);
    }
    // playSound takes over a voice when all are busy, so at least one must exist. The context is
    // made non-current before it is destroyed.
    if (m_Voices.empty())
    {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Device->context);
        alcCloseDevice(m_Device->device);
        m_Device.reset();
        return FMOD_ERR_MEMORY;
    }
    m_Silent = false;
    m_Initialised = true;
    m_LastUpdate = m_Clock();
    return FMOD_OK;
}

// OpenAL source and buffer calls act on the current context, which other code may have changed, so
// methods call this before they use OpenAL.
void System::makeCurrent()
{
    if (m_Device && alcGetCurrentContext() != m_Device->context)
        alcMakeContextCurrent(m_Device->context);
}

// Moves silent plays forward, tops up the queues of finite loops and frees voices whose play has
// ended.
FMOD_RESULT System::update()
{
    if (!m_Initialised)
        return FMOD_ERR_UNINITIALIZED;
    const double now = m_Clock();
    m_LastUpdate = now;
    if (m_Silent)
    {
        for (Voice& voice : m_Voices)
        {
            // A paused voice keeps its position; setPaused renews its mark on resuming, so the
            // pause is not counted as played.
            if (voice.active && !voice.paused)
            {
                // With mark 2.0 and now 2.5 the position grows by 0.5; a clock that went back adds
                // nothing.
                voice.position += std::max(0.0, now - voice.mark);
                voice.mark = now;
            }
            // Called for its side effect: it stops a voice that has reached its end.
            voiceIsPlaying(voice);
        }
        return FMOD_OK;
    }
    makeCurrent();
    for (Voice& voice : m_Voices)
    {
        if (!voice.active)
            continue;
        // The queue is topped up before the voice is judged, so a loop still running gets its next
        // plays first.
        applyLoops(voice);
        voiceIsPlaying(voice);
    }
    return FMOD_OK;
}

// The order matters: voices let go of their buffers, sounds delete the buffers, then the sources,
// the context and the device go. The object deletes itself at the end, so neither it nor its
// sounds and channels may be used afterwards.
FMOD_RESULT System::release()
{
    for (Voice& voice : m_Voices)
        stopVoice(voice);
    // releaseSound takes the sound out of m_Sounds, which is what ends this loop.
    while (!m_Sounds.empty())
        releaseSound(m_Sounds.back());
    if (m_Device)
    {
        makeCurrent();
        for (Voice& voice : m_Voices)
            alDeleteSources(1, &voice.source);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Device->context);
        alcCloseDevice(m_Device->device);
        m_Device.reset();
    }
    delete this;
    return FMOD_OK;
}

FMOD_RESULT System::createSound(const char* path, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO*, Sound** sound)
{
    return createSoundImpl(path, mode, sound);
}

// The stream flag does not change how the file is loaded; it tells playSound to keep the sound to
// one play at a time.
FMOD_RESULT System::createStream(const char* path, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO*, Sound** sound)
{
    return createSoundImpl(path, mode | FMOD_CREATESTREAM, sound);
}

FMOD_RESULT System::createSoundImpl(const char* path, FMOD_MODE mode, Sound** sound)
{
    if (!sound)
        return FMOD_ERR_INVALID_PARAM;
    *sound = nullptr;
    if (!path)
        return FMOD_ERR_INVALID_PARAM;
    if (!m_Initialised)
        return FMOD_ERR_UNINITIALIZED;

    // Streams are decoded whole as well: the game's music is short, and one code path keeps both kinds exact.
    PLATFORM::DecodedSound decoded;
    // Silent output needs only the frame count and rate, so the samples are not kept, but a bad
    // file still fails here.
    const PLATFORM::DecodeResult result = PLATFORM::DecodeSoundFile(path, !m_Silent, decoded);
    if (result == PLATFORM::DecodeResult::NotFound)
        return FMOD_ERR_FILE_NOTFOUND;
    if (result != PLATFORM::DecodeResult::Ok)
        return FMOD_ERR_FORMAT;

    ALuint buffer = 0;
    if (!m_Silent)
    {
        makeCurrent();
        alGetError();
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR)
            return FMOD_ERR_MEMORY;
        // OpenAL copies the samples, so decoded may be freed when this method returns.
        alBufferData(buffer, decoded.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, decoded.samples.data(),
                     static_cast<ALsizei>(decoded.samples.size() * sizeof(int16_t)), decoded.sampleRate);
        if (alGetError() != AL_NO_ERROR)
        {
            alDeleteBuffers(1, &buffer);
            return FMOD_ERR_MEMORY;
        }
    }

    // The system owns the sound through m_Sounds until releaseSound deletes it. Its buffer is 0
    // with silent output.
    Sound* made = new Sound();
    made->m_System = this;
    made->m_Mode = mode;
    made->m_Buffer = buffer;
    made->m_Frames = decoded.frames;
    made->m_SampleRate = decoded.sampleRate;
    made->m_Channels = decoded.channels;
    m_Sounds.push_back(made);
    *sound = made;
    return FMOD_OK;
}

// Voices playing the sound are stopped first: OpenAL will not delete a buffer still attached to a
// source, and a voice must not keep a pointer to a deleted sound.
void System::releaseSound(Sound* sound)
{
    for (Voice& voice : m_Voices)
        if (voice.active && voice.sound == sound)
            stopVoice(voice);
    if (sound->m_Buffer && m_Device)
    {
        makeCurrent();
        alDeleteBuffers(1, &sound->m_Buffer);
    }
    m_Sounds.erase(std::remove(m_Sounds.begin(), m_Sounds.end(), sound), m_Sounds.end());
    delete sound;
}

// Picks a voice in this order: the one of the handle to reuse, the one already playing the same
// stream, a free one, the oldest. It then starts the play and hands out a new handle.
FMOD_RESULT System::playSound(FMOD_CHANNELINDEX channelId, Sound* sound, bool paused, Channel** channel)
{
    // The argument is both input and output, so the old handle is read before it is cleared. With
    // FMOD_CHANNEL_REUSE it must be null or a handle given out here, since resolve reads through
    // it.
    Channel* reused = channel ? *channel : nullptr;
    if (channel)
        *channel = nullptr;
    if (!m_Initialised)
        return FMOD_ERR_UNINITIALIZED;
    // Only addresses are compared, so a pointer that is not in the list is refused without being
    // read.
    if (!sound || std::find(m_Sounds.begin(), m_Sounds.end(), sound) == m_Sounds.end())
        return FMOD_ERR_INVALID_PARAM;
    if (channelId != FMOD_CHANNEL_FREE && channelId != FMOD_CHANNEL_REUSE)
        return FMOD_ERR_INVALID_PARAM;

    Voice* target = nullptr;
    // If the play of the old handle has ended, this gives null and the search goes on below.
    if (channelId == FMOD_CHANNEL_REUSE && reused)
        target = resolve(reused);
    // A stream has one play at a time: playing it again restarts it on the voice it has.
    if (!target && (sound->m_Mode & FMOD_CREATESTREAM))
        for (Voice& voice : m_Voices)
            if (voice.active && voice.sound == sound)
                target = &voice;
    if (!target)
    {
        // voiceIsPlaying also frees a voice whose play has just ended, so it can be taken here
        // without waiting for update.
        for (Voice& voice : m_Voices)
            if (!voiceIsPlaying(voice))
            {
                target = &voice;
                break;
            }
    }
    if (!target)
    {
        // Every voice is busy: the one that started first gives way.
        target = &*std::min_element(m_Voices.begin(), m_Voices.end(),
                                    [](const Voice& a, const Voice& b) { return a.order < b.order; });
    }

    // Starting comes before filling the handle, because stopping the previous play raises the
    // generation. If a voice at generation 4 is taken over, it goes to 5: the new handle stores 5
    // and those holding 4 are stale.
    startVoice(*target, sound, paused);
    // Callers keep the address of this element, so the container must not move its elements when
    // it grows.
    m_Handles.emplace_back();
    Channel& handle = m_Handles.back();
    handle.m_System = this;
    // The handle stores an index into m_Voices, which is not resized after init.
    handle.m_Voice = static_cast<int>(target - m_Voices.data());
    handle.m_Generation = target->generation;
    if (channel)
        *channel = &handle;
    return FMOD_OK;
}

// Resets all state of the previous play, so volume, mode and loop count set through an older
// channel do not carry over.
void System::startVoice(Voice& voice, Sound* sound, bool paused)
{
    stopVoice(voice);
    voice.active = true;
    voice.sound = sound;
    voice.paused = paused;
    voice.mode = sound->m_Mode;
    // A looping sound repeats without end until Channel::setLoopCount gives it a number.
    voice.loopCount = (sound->m_Mode & FMOD_LOOP_NORMAL) ? -1 : 0;
    voice.playsQueued = 0;
    voice.volume = 1.0f;
    voice.position = 0.0;
    voice.mark = m_Clock();
    voice.order = ++m_PlayCounter;
    if (m_Silent)
        return;
    makeCurrent();
    // Rewind first: a stopped source would take the new queue as already heard.
    alSourceRewind(voice.source);
    // Detaches whatever was queued before, so the queue starts with this sound alone.
    alSourcei(voice.source, AL_BUFFER, 0);
    alSourcef(voice.source, AL_GAIN, voice.volume);
    alSourceQueueBuffers(voice.source, 1, &sound->m_Buffer);
    // The first play counts as queued before applyLoops adds any further ones up to the total.
    voice.playsQueued = 1;
    applyLoops(voice);
    // A play started paused leaves its source in the initial state; setPaused(false) starts it
    // later.
    if (!paused)
        alSourcePlay(voice.source);
}

void System::stopVoice(Voice& voice)
{
    // A voice already stopped is left as it is, and its generation is raised just once for each
    // play.
    if (!voice.active)
        return;
    if (!m_Silent)
    {
        makeCurrent();
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
    }
    voice.active = false;
    voice.sound = nullptr;
    // Every handle of the play that just ended goes stale here.
    ++voice.generation;
}

void System::applyVolume(Voice& voice)
{
    if (m_Silent)
        return;
    makeCurrent();
    alSourcef(voice.source, AL_GAIN, voice.volume);
}

// Brings the source in line with the voice's mode and loop count. It runs at the start, after a
// change of either one and on each update.
void System::applyLoops(Voice& voice)
{
    if (m_Silent)
        return;
    const int total = TotalPlays(voice.mode, voice.loopCount);
    makeCurrent();
    if (total < 0)
    {
        // An endless loop is left to OpenAL, which repeats the queue by itself and needs no
        // topping up.
        alSourcei(voice.source, AL_LOOPING, AL_TRUE);
        return;
    }
    // Cleared explicitly, because the source may still be looping from an earlier mode or an
    // earlier play.
    alSourcei(voice.source, AL_LOOPING, AL_FALSE);
    // Drop the plays already heard, then queue more until the count is reached or the queue is far enough ahead.
    ALint processed = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
    ALint queued = 0;
    alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
    // The last entry stays queued even once heard: unqueueing it would lose the play position.
    for (; processed > 0 && queued > 1; --processed, --queued)
    {
        ALuint done = 0;
        alSourceUnqueueBuffers(voice.source, 1, &done);
    }
    // Rewinding in startVoice leaves the source in the initial state, not stopped, so a new play
    // gets past this test.
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED && voice.playsQueued > 0)
        return; // over: more plays must not revive it
    // Example with a loop count of 20, so 21 plays: the queue is first filled to 8. Once 3 are
    // heard and dropped, 5 remain, 3 are added and playsQueued becomes 11. This goes on until it
    // reaches 21.
    for (; queued < kQueueAhead && voice.playsQueued < total; ++queued, ++voice.playsQueued)
        alSourceQueueBuffers(voice.source, 1, &voice.sound->m_Buffer);
}

// Not a pure query: a voice found at its end is stopped, which frees it and makes its handles
// stale. Paused voices count as playing.
bool System::voiceIsPlaying(Voice& voice)
{
    if (!voice.active)
        return false;
    if (m_Silent)
    {
        const int total = TotalPlays(voice.mode, voice.loopCount);
        // A sound of 44100 frames at 22050 per second lasts 2 seconds; with 3 plays it is over at
        // position 6. The position runs on across the repeats.
        const double length = voice.sound->m_SampleRate > 0
                                  ? static_cast<double>(voice.sound->m_Frames) / voice.sound->m_SampleRate
                                  : 0.0;
        if (total < 0 || voice.position < length * total)
            return true;
        stopVoice(voice);
        return false;
    }
    makeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    // The initial state counts only for a voice started paused, whose source has not been played
    // yet.
    if (state == AL_PLAYING || state == AL_PAUSED || (state == AL_INITIAL && voice.paused))
        return true;
    stopVoice(voice);
    return false;
}

// Turns a handle into its voice, or null if it belongs to another system or its play has ended.
// The generation check is what keeps an old handle from controlling a newer play on the same
// voice.
System::Voice* System::resolve(const Channel* channel)
{
    if (!channel || channel->m_System != this || channel->m_Voice < 0 ||
        channel->m_Voice >= static_cast<int>(m_Voices.size()))
        return nullptr;
    Voice& voice = m_Voices[static_cast<size_t>(channel->m_Voice)];
    if (!voice.active || voice.generation != channel->m_Generation)
        return nullptr;
    return &voice;
}

// Paused plays are included, and ended ones are freed while counting.
FMOD_RESULT System::getChannelsPlaying(int* channels)
{
    if (!channels)
        return FMOD_ERR_INVALID_PARAM;
    int n = 0;
    for (Voice& voice : m_Voices)
        if (voiceIsPlaying(voice))
            ++n;
    *channels = n;
    return FMOD_OK;
}

// Replaces the time source, for example with one that is stepped by hand; an empty function brings
// back the steady clock.
void System::setClock(std::function<double()> clock)
{
    m_Clock = clock ? std::move(clock) : std::function<double()>(MonotonicSeconds);
    const double now = m_Clock();
    // Readings of two clocks cannot be compared, so each mark restarts on the new one. Otherwise
    // the next update could jump a silent play far ahead.
    for (Voice& voice : m_Voices)
        voice.mark = now;
    m_LastUpdate = now;
}

bool System::isSilent() const
{
    return m_Silent;
}

// Renders the next frames of the mix on request, for loopback output only. The buffer must hold
// two floats for each frame.
FMOD_RESULT System::mixLoopback(float* interleavedStereo, unsigned int frames)
{
    if (!m_Initialised)
        return FMOD_ERR_UNINITIALIZED;
    if (!m_Device || !m_Device->loopback || !interleavedStereo)
        return FMOD_ERR_INVALID_PARAM;
    makeCurrent();
    m_Device->renderSamples(m_Device->device, interleavedStereo, static_cast<ALCsizei>(frames));
    return FMOD_OK;
}

// With a device this is the rate it really runs at, which may differ from the requested one.
int System::getOutputRate() const
{
    if (!m_Device)
        return m_RequestedRate > 0 ? m_RequestedRate : kDefaultRate;
    ALCint rate = 0;
    alcGetIntegerv(m_Device->device, ALC_FREQUENCY, 1, &rate);
    return rate;
}

// --- Sound ---------------------------------------------------------------------------------------------------------

FMOD_RESULT Sound::release()
{
    // The sound is deleted inside this call, so no member may be touched after it.
    m_System->releaseSound(this);
    return FMOD_OK;
}

// The length of one play, without its loops: 11025 frames at 44100 per second give 250 ms.
FMOD_RESULT Sound::getLength(unsigned int* length, FMOD_TIMEUNIT unit)
{
    if (!length)
        return FMOD_ERR_INVALID_PARAM;
    if (unit == FMOD_TIMEUNIT_PCM)
        *length = m_Frames;
    else if (unit == FMOD_TIMEUNIT_MS)
        *length = m_SampleRate > 0 ? static_cast<unsigned int>(1000.0 * m_Frames / m_SampleRate) : 0;
    else
        return FMOD_ERR_INVALID_PARAM;
    return FMOD_OK;
}

FMOD_RESULT Sound::getMode(FMOD_MODE* mode)
{
    if (!mode)
        return FMOD_ERR_INVALID_PARAM;
    *mode = m_Mode;
    return FMOD_OK;
}

FMOD_RESULT Sound::getSystemObject(System** system)
{
    if (!system)
        return FMOD_ERR_INVALID_PARAM;
    *system = m_System;
    return FMOD_OK;
}

// --- Channel -------------------------------------------------------------------------------------------------------

FMOD_RESULT Channel::stop()
{
    System::Voice* voice = m_System ? m_System->resolve(this) : nullptr;
    if (!voice)
        return FMOD_ERR_INVALID_HANDLE;
    // This makes the handle stale, so a second stop returns FMOD_ERR_INVALID_HANDLE.
    m_System->stopVoice(*voice);
    return FMOD_OK;
}

// The call that discovers the end returns FMOD_OK with false and frees the voice; later calls
// return FMOD_ERR_INVALID_HANDLE, still with false. Callers should expect both.
FMOD_RESULT Channel::isPlaying(bool* isPlaying)
{
    if (!isPlaying)
        return FMOD_ERR_INVALID_PARAM;
    *isPlaying = false;
    System::Voice* voice = m_System ? m_System->resolve(this) : nullptr;
    if (!voice)
        return FMOD_ERR_INVALID_HANDLE;
    *isPlaying = m_System->voiceIsPlaying(*voice);
    return FMOD_OK;
}

FMOD_RESULT Channel::setPaused(bool paused)
{
    System::Voice* voice = m_System ? m_System->resolve(this) : nullptr;
    if (!voice)
        return FMOD_ERR_INVALID_HANDLE;
    // Needed, not just a shortcut: alSourcePlay on a source already playing would start it again
    // from the beginning.
    if (voice->paused == paused)
        return FMOD_OK;
    const double now = m_System->m_Clock();
    if (m_System->m_Silent)
    {
        // Pausing first credits the time played since the last update. In both directions the mark
        // then moves to now, so the time spent paused is left out.
        if (paused)
            voice->position += std::max(0.0, now - voice->mark);
        voice->mark = now;
    }
    else
    {
        m_System->makeCurrent();
        if (paused)
            alSourcePause(voice->source);
        else
            alSourcePlay(voice->source);
    }
    voice->paused = paused;
    return FMOD_OK;
}

FMOD_RESULT Channel::getPaused(bool* paused)
{
    if (!paused)
        return FMOD_ERR_INVALID_PARAM;
    System::Voice* voice = m_System ? m_System->resolve(this) : nullptr;
    if (!voice)
        return FMOD_ERR_INVALID_HANDLE;
    *paused = voice->paused;
    return FMOD_OK;
}

FMOD_RESULT Channel::setVolume(float volume)
{
    System::Voice* voice = m_System ? m_System->resolve(this) : nullptr;
    if (!voice)
        return FMOD_ERR_INVALID_HANDLE;
    // Kept within 0 to 1: 1.7 becomes 1 and -0.2 becomes 0, while a NaN means silence.
    voice->volume = std::isnan(volume) ? 0.0f : std::min(1.0f, std::max(0.0f, volume));
    m_System->applyVolume(*voice);
    return FMOD_OK;
}

FMOD_RESULT Channel::getVolume(float* volume)
{
    if (!volume)
        return FMOD_ERR_INVALID_PARAM;
    System::Voice* voice = m_System ? m_System->resolve(this) : nullptr;
    if (!voice)
        return FMOD_ERR_INVALID_HANDLE;
    *volume = voice->volume;
    return FMOD_OK;
}

FMOD_RESULT Channel::setMode(FMOD_MODE mode)
{
    System::Voice* voice = m_System ? m_System->resolve(this) : nullptr;
    if (!voice)
        return FMOD_ERR_INVALID_HANDLE;
    // Changes this play only; the sound keeps its own mode for the next one.
    voice->mode = mode;
    m_System->applyLoops(*voice);
    return FMOD_OK;
}

FMOD_RESULT Channel::getMode(FMOD_MODE* mode)
{
    if (!mode)
        return FMOD_ERR_INVALID_PARAM;
    System::Voice* voice = m_System ? m_System->resolve(this) : nullptr;
    if (!voice)
        return FMOD_ERR_INVALID_HANDLE;
    *mode = voice->mode;
    return FMOD_OK;
}

FMOD_RESULT Channel::setLoopCount(int loopCount)
{
    // -1 repeats without end and 0 plays once. The count has an effect only while the mode has
    // FMOD_LOOP_NORMAL without FMOD_LOOP_OFF.
    if (loopCount < -1)
        return FMOD_ERR_INVALID_PARAM;
    System::Voice* voice = m_System ? m_System->resolve(this) : nullptr;
    if (!voice)
        return FMOD_ERR_INVALID_HANDLE;
    voice->loopCount = loopCount;
    m_System->applyLoops(*voice);
    return FMOD_OK;
}

FMOD_RESULT Channel::getLoopCount(int* loopCount)
{
    if (!loopCount)
        return FMOD_ERR_INVALID_PARAM;
    System::Voice* voice = m_System ? m_System->resolve(this) : nullptr;
    if (!voice)
        return FMOD_ERR_INVALID_HANDLE;
    *loopCount = voice->loopCount;
    return FMOD_OK;
}

// Gives the place within one pass of the sound, not the total time played over its loops.
FMOD_RESULT Channel::getPosition(unsigned int* position, FMOD_TIMEUNIT unit)
{
    if (!position || (unit != FMOD_TIMEUNIT_MS && unit != FMOD_TIMEUNIT_PCM))
        return FMOD_ERR_INVALID_PARAM;
    System::Voice* voice = m_System ? m_System->resolve(this) : nullptr;
    if (!voice)
        return FMOD_ERR_INVALID_HANDLE;
    // An active voice has a sound, and resolve returns active voices only.
    const Sound& sound = *voice->sound;
    double frames = 0.0;
    if (m_System->m_Silent)
        frames = voice->position * sound.m_SampleRate;
    else
    {
        m_System->makeCurrent();
        ALint offset = 0;
        // The offset is counted from the start of the queue, so with several plays queued it can
        // exceed one sound's length.
        alGetSourcei(voice->source, AL_SAMPLE_OFFSET, &offset);
        frames = offset;
    }
    // Folds the position into one pass: 2.5 seconds into a 2-second sound at 44100 is frame
    // 110250, and less 88200 leaves 22050, or 500 ms.
    if (sound.m_Frames > 0)
        frames = std::fmod(frames, static_cast<double>(sound.m_Frames));
    *position = unit == FMOD_TIMEUNIT_PCM ? static_cast<unsigned int>(frames)
                                          : static_cast<unsigned int>(1000.0 * frames / sound.m_SampleRate);
    return FMOD_OK;
}

FMOD_RESULT Channel::getCurrentSound(Sound** sound)
{
    if (!sound)
        return FMOD_ERR_INVALID_PARAM;
    *sound = nullptr;
    System::Voice* voice = m_System ? m_System->resolve(this) : nullptr;
    if (!voice)
        return FMOD_ERR_INVALID_HANDLE;
    *sound = voice->sound;
    return FMOD_OK;
}

// Does not go through resolve, so it still answers after the play has ended.
FMOD_RESULT Channel::getSystemObject(System** system)
{
    if (!system)
        return FMOD_ERR_INVALID_PARAM;
    *system = m_System;
    return m_System ? FMOD_OK : FMOD_ERR_INVALID_HANDLE;
}

// The caller ends the object with release, not with delete, and must call init before creating or
// playing sounds.
FMOD_RESULT System_Create(System** system)
{
    if (!system)
        return FMOD_ERR_INVALID_PARAM;
    *system = new System();
    return FMOD_OK;
}
} // namespace FMOD

FMOD_RESULT FMOD_System_Create(FMOD::System** system)
{
    return FMOD::System_Create(system);
}

// The texts are literals that callers must not free, and a code not listed gets the general text
// at the end.
const char* FMOD_ErrorString(FMOD_RESULT result)
{
    switch (result)
    {
    case FMOD_OK:
        return "no error";
    case FMOD_ERR_UNINITIALIZED:
        return "the audio system is not initialised";
    case FMOD_ERR_INITIALIZED:
        return "the audio system is already initialised";
    case FMOD_ERR_INVALID_PARAM:
        return "an invalid parameter was passed";
    case FMOD_ERR_INVALID_HANDLE:
        return "the channel's play has ended";
    case FMOD_ERR_FILE_NOTFOUND:
        return "the sound file cannot be opened";
    case FMOD_ERR_FORMAT:
        return "the sound file holds no playable sound";
    case FMOD_ERR_MEMORY:
        return "the output refused a buffer or a voice";
    case FMOD_ERR_OUTPUT_INIT:
        return "no sound device could be opened";
    case FMOD_ERR_OUTPUT_CREATEBUFFER:
        return "the sound device refused the output format";
    }
    return "unknown result";
}
