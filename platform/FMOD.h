// The sound layer: the calls the game makes to create its audio system, load sounds and streams, play them on
// channels and steer those channels (volume, loop count, mode, stop).
//
// The game was written against a closed audio library with this shape (a system object, sounds, channels, result
// codes, mode bits), so this layer keeps it: the game's audio manager reads as it was written. Underneath, sounds are
// decoded with libsndfile (WAV, OGG, FLAC) and mixed by OpenAL Soft.
//
// When no output device opens (a machine without a sound card), or when the no-sound output is chosen, the system
// runs silent but keeps time: a channel plays for its sound's length times its plays, measured by the system's clock
// at each update(), so code that waits for a sound to end behaves as it would with sound.
//
// Channel handles stay safe to call after their sound has ended or their voice has been taken by a later play: such
// a handle answers FMOD_ERR_INVALID_HANDLE (isPlaying gives false) and never reaches the later sound.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

typedef enum
{
    FMOD_OK = 0,
    FMOD_ERR_UNINITIALIZED,       // the system has not been initialised (or init failed)
    FMOD_ERR_INITIALIZED,         // a call that is only allowed before init
    FMOD_ERR_INVALID_PARAM,       // a null pointer or a value out of range
    FMOD_ERR_INVALID_HANDLE,      // a channel whose play has ended or was taken over by a later play
    FMOD_ERR_FILE_NOTFOUND,       // the sound file cannot be opened
    FMOD_ERR_FORMAT,              // the file opened but holds no sound the layer can play
    FMOD_ERR_MEMORY,              // the output refused a buffer or a voice
    FMOD_ERR_OUTPUT_INIT,         // no output device could be opened
    FMOD_ERR_OUTPUT_CREATEBUFFER, // the device opened but refused the output format
} FMOD_RESULT;

// Mode bits of sounds and channels.
typedef unsigned int FMOD_MODE;
#define FMOD_DEFAULT 0x00000000u     // a 2D sound that plays once
#define FMOD_LOOP_OFF 0x00000001u    // play once, whatever the loop count
#define FMOD_LOOP_NORMAL 0x00000002u // play 1 + loop count times (-1: until stopped)
#define FMOD_2D 0x00000008u
#define FMOD_CREATESTREAM 0x00000080u // one channel at a time: a second play restarts it
#define FMOD_CREATESAMPLE 0x00000100u

typedef enum
{
    FMOD_CHANNEL_FREE = -1, // take a free channel, or the one that has played longest when all are busy
    FMOD_CHANNEL_REUSE = -2 // play on the channel passed in, when it still belongs to a play
} FMOD_CHANNELINDEX;

typedef enum
{
    FMOD_OUTPUTTYPE_AUTODETECT = 0, // the default device of the machine
    FMOD_OUTPUTTYPE_NOSOUND,        // no device: silent, but channels keep time
    FMOD_OUTPUTTYPE_OPENAL,         // the same as autodetect, named
    FMOD_OUTPUTTYPE_LOOPBACK,       // ours: a device mixed on request by mixLoopback(), for checking the mix
} FMOD_OUTPUTTYPE;

typedef enum
{
    FMOD_SPEAKERMODE_RAW = 0,
    FMOD_SPEAKERMODE_MONO,
    FMOD_SPEAKERMODE_STEREO,
    FMOD_SPEAKERMODE_QUAD,
    FMOD_SPEAKERMODE_5POINT1,
    FMOD_SPEAKERMODE_7POINT1,
} FMOD_SPEAKERMODE;

typedef unsigned int FMOD_CAPS;
#define FMOD_CAPS_NONE 0x00000000u
#define FMOD_CAPS_HARDWARE 0x00000001u
#define FMOD_CAPS_HARDWARE_EMULATED 0x00000002u // the driver mixes in software behind a hardware face

typedef enum
{
    FMOD_SOUND_FORMAT_NONE = 0,
    FMOD_SOUND_FORMAT_PCM16,
    FMOD_SOUND_FORMAT_PCMFLOAT,
} FMOD_SOUND_FORMAT;

typedef enum
{
    FMOD_DSP_RESAMPLER_NOINTERP = 0,
    FMOD_DSP_RESAMPLER_LINEAR,
    FMOD_DSP_RESAMPLER_CUBIC,
} FMOD_DSP_RESAMPLER;

typedef unsigned int FMOD_INITFLAGS;
#define FMOD_INIT_NORMAL 0x00000000u

typedef unsigned int FMOD_TIMEUNIT;
#define FMOD_TIMEUNIT_MS 0x00000001u
#define FMOD_TIMEUNIT_PCM 0x00000002u // sample frames

// The layer's own version number: major << 16 | minor << 8 | patch.
#define FMOD_VERSION 0x00010000u

struct FMOD_GUID
{
    unsigned int Data1;
    unsigned short Data2;
    unsigned short Data3;
    unsigned char Data4[8];
};

// Extra creation settings; nothing in the game passes them, so only the size field exists.
struct FMOD_CREATESOUNDEXINFO
{
    int cbsize;
};

namespace FMOD
{
class System;
class Sound;
class Channel;

// A loaded sound or stream. Owned by its system: released with it, or earlier by release().
class Sound
{
public:
    FMOD_RESULT release();
    FMOD_RESULT getLength(unsigned int* length, FMOD_TIMEUNIT unit);
    FMOD_RESULT getMode(FMOD_MODE* mode);
    FMOD_RESULT getSystemObject(System** system);

private:
    friend class System;
    friend class Channel;
    Sound() = default;
    ~Sound() = default;

    System* m_System = nullptr;
    FMOD_MODE m_Mode = FMOD_DEFAULT;
    unsigned int m_Buffer = 0; // the OpenAL buffer; 0 without a device
    unsigned int m_Frames = 0;
    int m_SampleRate = 0;
    int m_Channels = 0;
};

// One play of a sound. A handle, not a voice: it keeps answering safely once its play is over.
class Channel
{
public:
    FMOD_RESULT stop();
    FMOD_RESULT isPlaying(bool* isPlaying);
    FMOD_RESULT setPaused(bool paused);
    FMOD_RESULT getPaused(bool* paused);
    FMOD_RESULT setVolume(float volume); // 0 (silent) to 1 (as recorded); clamped
    FMOD_RESULT getVolume(float* volume);
    FMOD_RESULT setMode(FMOD_MODE mode);
    FMOD_RESULT getMode(FMOD_MODE* mode);
    FMOD_RESULT setLoopCount(int loopCount); // -1 loops until stopped, 0 plays once, n repeats n more times
    FMOD_RESULT getLoopCount(int* loopCount);
    FMOD_RESULT getPosition(unsigned int* position, FMOD_TIMEUNIT unit);
    FMOD_RESULT getCurrentSound(Sound** sound);
    FMOD_RESULT getSystemObject(System** system);

    // A handle made outside the system belongs to no play: every call on it answers FMOD_ERR_INVALID_HANDLE.
    Channel() = default;

private:
    friend class System;
    System* m_System = nullptr;
    int m_Voice = -1;
    unsigned int m_Generation = 0;
};

// The audio system: output set-up, sound creation, playing, and the per-frame update.
class System
{
public:
    FMOD_RESULT getVersion(unsigned int* version);

    // Set-up, allowed before init().
    FMOD_RESULT setOutput(FMOD_OUTPUTTYPE output);
    FMOD_RESULT getOutput(FMOD_OUTPUTTYPE* output);
    FMOD_RESULT getNumDrivers(int* numDrivers);
    FMOD_RESULT getDriverInfo(int id, char* name, int nameLength, FMOD_GUID* guid);
    FMOD_RESULT getDriverCaps(int id, FMOD_CAPS* caps, int* outputRate, FMOD_SPEAKERMODE* speakerMode);
    FMOD_RESULT setSpeakerMode(FMOD_SPEAKERMODE speakerMode);
    FMOD_RESULT setDSPBufferSize(unsigned int bufferLength, int numBuffers);
    FMOD_RESULT setSoftwareFormat(int sampleRate, FMOD_SOUND_FORMAT format, int numOutputChannels,
                                  int maxInputChannels, FMOD_DSP_RESAMPLER resampler);
    FMOD_RESULT init(int maxChannels, FMOD_INITFLAGS flags, void* extraDriverData);

    // Runs once per frame: finds the channels whose plays have ended and, without a device, advances time.
    FMOD_RESULT update();
    // Stops everything, frees every sound and channel handle and the system object itself.
    FMOD_RESULT release();

    FMOD_RESULT createSound(const char* path, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* exinfo, Sound** sound);
    FMOD_RESULT createStream(const char* path, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* exinfo, Sound** sound);
    FMOD_RESULT playSound(FMOD_CHANNELINDEX channelId, Sound* sound, bool paused, Channel** channel);
    FMOD_RESULT getChannelsPlaying(int* channels);

    // Ours. The clock the silent output keeps time by, in seconds (the monotonic clock by default); tests drive it.
    void setClock(std::function<double()> clock);
    // Ours. True when init() succeeded without a device, so nothing is heard.
    bool isSilent() const;
    // Ours. With the loopback output: mixes the next frames into interleaved stereo floats at the output rate.
    FMOD_RESULT mixLoopback(float* interleavedStereo, unsigned int frames);
    // Ours. The output rate in frames per second once initialised.
    int getOutputRate() const;

private:
    friend FMOD_RESULT System_Create(System** system);
    friend class Sound;
    friend class Channel;
    System();
    ~System();

    struct Voice;
    struct Device;

    FMOD_RESULT createSoundImpl(const char* path, FMOD_MODE mode, Sound** sound);
    Voice* resolve(const Channel* channel);
    bool voiceIsPlaying(Voice& voice);
    void startVoice(Voice& voice, Sound* sound, bool paused);
    void stopVoice(Voice& voice);
    void applyVolume(Voice& voice);
    void applyLoops(Voice& voice);
    void releaseSound(Sound* sound);
    void makeCurrent();

    FMOD_OUTPUTTYPE m_Output = FMOD_OUTPUTTYPE_AUTODETECT;
    int m_RequestedRate = 0;
    bool m_Initialised = false;
    bool m_Silent = true;
    std::function<double()> m_Clock;
    double m_LastUpdate = 0.0;
    unsigned long long m_PlayCounter = 0;
    std::unique_ptr<Device> m_Device;
    std::vector<Voice> m_Voices;
    std::vector<Sound*> m_Sounds;
    // A handle costs 16 bytes and lives until the system is released, so a stale one can always answer that its play
    // is gone instead of pointing at freed memory or at a later play; a long session plays tens of thousands.
    std::deque<Channel> m_Handles;
};

FMOD_RESULT System_Create(System** system);
} // namespace FMOD

// The free-function form of system creation, as the game calls it.
FMOD_RESULT FMOD_System_Create(FMOD::System** system);

// Ours: a short text for a result code, for log lines.
const char* FMOD_ErrorString(FMOD_RESULT result);
