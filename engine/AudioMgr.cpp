/*
 * Loads the sound list into a table of identifiers and plays, stops and scales those sounds
 * through FMOD. Each accepted list entry gets a record in m_Records, and the table maps its
 * identifier to that record, which holds the sound, its latest channel, its volume and its mute.
 * Volume, mute and duck are stored apart and meet only in ApplyVolume, so any of them can change
 * without losing the others. InitFMOD has to run before the list is loaded, since sounds are
 * created at that moment; after ReleaseFMOD the records stay but have no handles.
 */
#include "engine/AudioMgr.h"

#include "engine/AttributeReader.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "platform/XmlFile.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace ZENDAR
{
FMOD::System* g_FMODSystem = nullptr;
FMOD_RESULT g_FMODResult = FMOD_OK;

namespace
{
const char* const kSoundListFile = "Resources\\XML\\AudioFileList.xml";

// TOVALINE_TRACE_AUDIO: log every play and every change of the mute, so scripted runs of the real game can see
// what the silent sound layer was asked to do.
bool TraceAudio()
{
    // The environment is read once, at the first call, so a later change has no effect. Unset,
    // empty or starting with 0 means off.
    static const bool trace = [] {
        const char* text = std::getenv("TOVALINE_TRACE_AUDIO");
        return text && *text && *text != '0';
    }();
    return trace;
}

float ClampUnit(float v)
{
    // Written as a negated comparison because every comparison with NaN is false: NaN and -0.5
    // both give 0, and 1.7 gives 1.
    if (!(v > 0.0f)) // also catches NaN
        return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

} // namespace

AudioMgr* AudioMgr::GetInstance()
{
    static AudioMgr mgr;
    return &mgr;
}

bool AudioMgr::Init()
{
    return LoadSoundList(kSoundListFile, "Resources\\Audio\\");
}

bool AudioMgr::LoadSoundList(const std::string& listFile, const std::string& audioFolder)
{
    std::string text;
    const PLATFORM::DataFileStatus status = PLATFORM::ReadDataFile(listFile, text);
    if (status != PLATFORM::DataFileStatus::Ok)
    {
        std::cout << "Unable to load XML file. " << PLATFORM::NativePath(listFile) << ": " << PLATFORM::XmlFault(status)
                  << std::endl;
        return false;
    }
    return LoadSoundListText(text, listFile, audioFolder);
}

bool AudioMgr::LoadSoundListText(const std::string& text, const std::string& listFile, const std::string& audioFolder)
{
    // Both members are set before any entry is read: CreateSound puts the folder in front of each
    // file name, and the messages about entries use the list's name.
    m_AudioFolder = audioFolder;
    m_ListFile = PLATFORM::NativePath(listFile);
    tinyxml2::XMLDocument doc;
    if (!PLATFORM::ParseXmlText(doc, text, m_ListFile))
    {
        std::cout << "Unable to load XML file. " << m_ListFile << ": " << PLATFORM::XmlFault(doc, text) << std::endl;
        return false;
    }
    // Declared after doc and therefore destroyed before it, so the name is removed while the
    // document still exists.
    const ScopedDocumentName name(doc, m_ListFile);
    // The sounds are the top-level elements themselves, from the first on; there is no root element around them.
    for (const tinyxml2::XMLElement* e = doc.FirstChildElement(); e; e = e->NextSiblingElement())
    {
        const AttributeReader read(e);
        const std::string file = read.Text("Audio_Filename");
        const std::string type = read.Text("Audio_Type");
        const std::string id = read.Text("Audio_ID");
        // A missing attribute arrives as an empty string. An entry without a type is thus skipped
        // by AddSound with a message, and the loop goes on to the next one.
        AddSound(id.c_str(), type.c_str(), file.c_str());
    }
    std::cout << "Audio init successfully." << std::endl;
    return true;
}

void AudioMgr::AddSound(const char* id, const char* type, const char* file)
{
    id = id ? id : "";
    type = type ? type : "";
    file = file ? file : "";
    SoundEntry entry;
    if (std::strcmp(type, "BGM") == 0)
        CreateSound(entry, file, 0, m_BGMMuted, m_BGMVolume);
    else if (std::strcmp(type, "SFX") == 0)
        CreateSound(entry, file, 1, m_SFXMuted, m_SFXVolume);
    else
    {
        // Storing an entry without a record would leave every later call on this identifier a null record.
        std::cout << m_ListFile << ": sound \"" << id << "\" has the type \"" << type
                  << "\", which is neither BGM nor SFX; it is skipped." << std::endl;
        return;
    }
    // A repeated identifier now leads to the newer record. The earlier record stays in m_Records,
    // where StopAll, MuteAll and the duck still reach it.
    m_Sounds[id] = entry;
}

void AudioMgr::CreateSound(SoundEntry& entry, const char* file, int type, bool muted, float groupVolume)
{
    entry.type = type;
    entry.volumeFactor = 0.5f;
    const std::string path = PLATFORM::NativePath(m_AudioFolder + (file ? file : ""));
    FMOD::Sound* sound = nullptr;
    // Without a system the result is set by hand, so the check below reports the failure in the
    // same way as a file that FMOD could not load.
    if (!g_FMODSystem)
        g_FMODResult = FMOD_ERR_UNINITIALIZED;
    else if (type == 0)
        g_FMODResult = g_FMODSystem->createStream(path.c_str(), FMOD_DEFAULT, nullptr, &sound);
    else
        g_FMODResult = g_FMODSystem->createSound(path.c_str(), FMOD_DEFAULT, nullptr, &sound);
    if (g_FMODResult != FMOD_OK)
        std::cout << "Audio: cannot load \"" << path << "\": " << FMOD_ErrorString(g_FMODResult) << std::endl;

    // A record is made even when loading failed, with a null sound. Every entry in the table
    // therefore has a record, and the other methods test only its sound or channel.
    SoundRecord record;
    record.sound = sound;
    // The sound starts at its own factor times the group volume: with the factor 0.5 and a group
    // at 0.8 it gets 0.4.
    record.volume = entry.volumeFactor * groupVolume;
    record.muted = muted;
    record.music = type == 0;
    m_Records.push_back(record);
    // The address is taken after the push, because push_back stores a copy and the local record
    // ends with this call.
    entry.record = &m_Records.back();
}

SoundEntry* AudioMgr::Find(const char* id)
{
    // A null pointer must be stopped here, since the lookup builds a std::string from it.
    if (!id)
        return nullptr;
    auto it = m_Sounds.find(id);
    return it == m_Sounds.end() ? nullptr : &it->second;
}

const SoundEntry* AudioMgr::FindSound(const std::string& id) const
{
    auto it = m_Sounds.find(id);
    return it == m_Sounds.end() ? nullptr : &it->second;
}

// The one place where a channel's volume is set. Music at volume 0.4 under a duck of 0.5 plays at
// 0.2, and a muted sound plays at 0; record.volume itself is untouched, so lifting the mute or the
// duck brings the old level back. A sound that has not been played has no channel yet and gets its
// volume from Play.
void AudioMgr::ApplyVolume(SoundRecord& record) const
{
    if (record.channel && g_FMODSystem)
    {
        const float duck = record.music ? m_BGMDuck : 1.0f;
        g_FMODResult = record.channel->setVolume(record.muted ? 0.0f : record.volume * duck);
    }
}

void AudioMgr::Play(const char* id, int loopCount)
{
    if (TraceAudio() && id)
        std::cout << "AudioMgr: play " << id << std::endl;
    SoundEntry* entry = Find(id);
    if (!entry || !entry->record->sound || !g_FMODSystem)
        return;
    SoundRecord& record = *entry->record;
    // Start paused and let go once the volume is set, so a muted sound is never heard for a moment at full volume.
    g_FMODResult = g_FMODSystem->playSound(FMOD_CHANNEL_FREE, record.sound, true, &record.channel);
    if (g_FMODResult != FMOD_OK || !record.channel)
    {
        record.channel = nullptr;
        return;
    }
    // FMOD heeds the loop count only in a looping mode, so the mode is set even for a sound that
    // plays once; the count 0 then ends it after one pass.
    record.channel->setMode(FMOD_LOOP_NORMAL);
    record.channel->setLoopCount(loopCount);
    ApplyVolume(record);
    g_FMODResult = record.channel->setPaused(false);
}

void AudioMgr::Stop(const char* id)
{
    SoundEntry* entry = Find(id);
    if (entry && entry->record->channel && g_FMODSystem)
        g_FMODResult = entry->record->channel->stop();
}

bool AudioMgr::IsPlaying(const char* id)
{
    SoundEntry* entry = Find(id);
    if (!entry || !entry->record->channel || !g_FMODSystem)
        return false;
    // Starts as false so that the answer is defined even if FMOD reports an error without writing
    // to it.
    bool playing = false;
    g_FMODResult = entry->record->channel->isPlaying(&playing);
    return playing;
}

void AudioMgr::StopAll()
{
    if (!g_FMODSystem)
        return;
    // Every record, also one whose identifier a later list entry took over: nothing may keep playing.
    for (SoundRecord& record : m_Records)
        if (record.channel)
            g_FMODResult = record.channel->stop();
}

void AudioMgr::SetGroupVolume(int type, float volume)
{
    for (auto& item : m_Sounds)
    {
        SoundEntry& entry = item.second;
        if (entry.type != type)
            continue;
        // Computed from the entry's own factor and not from the present volume, so repeated
        // changes do not build up. This also replaces whatever SetSoundVolume had set.
        entry.record->volume = entry.volumeFactor * volume;
        ApplyVolume(*entry.record);
    }
}

// A group's volume leaves the mute as it is: the options screen's mute means silence until it is lifted, and the
// pause fade must not bring music back while the window is in the background.
void AudioMgr::SetBGMVolume(float volume)
{
    m_BGMVolume = ClampUnit(volume);
    SetGroupVolume(0, m_BGMVolume);
}

void AudioMgr::SetSFXVolume(float volume)
{
    m_SFXVolume = ClampUnit(volume);
    SetGroupVolume(1, m_SFXVolume);
}

void AudioMgr::SetSoundVolume(const char* id, float volume)
{
    SoundEntry* entry = Find(id);
    if (!entry)
        return;
    // The entry's volumeFactor is neither used nor changed: 0.5 in a group at 0.8 gives 0.4, and
    // the next group change returns to factor times group.
    entry->record->volume = ClampUnit(volume) * (entry->type == 1 ? m_SFXVolume : m_BGMVolume);
    ApplyVolume(*entry->record);
}

void AudioMgr::SetBGMDuck(float factor)
{
    m_BGMDuck = ClampUnit(factor);
    // Walks the records and not the table, so music whose identifier was taken over by a later
    // entry is turned down too.
    for (SoundRecord& record : m_Records)
        if (record.music)
            ApplyVolume(record);
}

void AudioMgr::ForgetSystemHandles()
{
    for (SoundRecord& record : m_Records)
    {
        record.sound = nullptr;
        record.channel = nullptr;
    }
}

void AudioMgr::MuteAll(bool mute)
{
    if (TraceAudio() && (m_BGMMuted != mute || m_SFXMuted != mute))
        std::cout << (mute ? "AudioMgr: all muted" : "AudioMgr: all unmuted") << std::endl;
    // The group flags are kept beside the records' own because CreateSound copies them into sounds
    // added later, which then start out muted as well.
    m_BGMMuted = m_SFXMuted = mute;
    for (SoundRecord& record : m_Records)
    {
        record.muted = mute;
        ApplyVolume(record);
    }
}

// Builds the system in a local pointer and publishes it in g_FMODSystem only after init has
// succeeded, so for the rest of the code a non-null pointer means a working system. A second call
// returns at once. The output, speaker mode, buffer and format settings come before init because
// FMOD accepts them only on a system that is not yet initialised.
bool InitFMOD()
{
    if (g_FMODSystem)
        return true;
    FMOD::System* system = nullptr;
    g_FMODResult = FMOD_System_Create(&system);
    if (g_FMODResult != FMOD_OK || !system)
    {
        std::cout << "Audio: the sound system cannot be created: " << FMOD_ErrorString(g_FMODResult) << std::endl;
        return false;
    }
    unsigned int version = 0;
    g_FMODResult = system->getVersion(&version);

    int drivers = 0;
    g_FMODResult = system->getNumDrivers(&drivers);
    FMOD_CAPS caps = FMOD_CAPS_NONE;
    FMOD_SPEAKERMODE speakerMode = FMOD_SPEAKERMODE_STEREO;
    // With no driver the silent output is chosen at once, and caps stays empty, so the buffer
    // change below is skipped.
    if (drivers == 0)
        g_FMODResult = system->setOutput(FMOD_OUTPUTTYPE_NOSOUND);
    else
    {
        g_FMODResult = system->getDriverCaps(0, &caps, nullptr, &speakerMode);
        g_FMODResult = system->setSpeakerMode(speakerMode);
    }
    if (caps & FMOD_CAPS_HARDWARE_EMULATED)
        g_FMODResult = system->setDSPBufferSize(1024, 10);

    // Zero-filled, so if the query fails the search below sees an empty name and matches nothing.
    char name[256] = {};
    g_FMODResult = system->getDriverInfo(0, name, sizeof name, nullptr);
    if (std::strstr(name, "SigmaTel"))
        g_FMODResult = system->setSoftwareFormat(48000, FMOD_SOUND_FORMAT_PCMFLOAT, 0, 0, FMOD_DSP_RESAMPLER_LINEAR);

    g_FMODResult = system->init(32, FMOD_INIT_NORMAL, nullptr);
    // The output buffer could not be created with the driver's speaker mode, so init is tried once
    // more in plain stereo.
    if (g_FMODResult == FMOD_ERR_OUTPUT_CREATEBUFFER)
    {
        g_FMODResult = system->setSpeakerMode(FMOD_SPEAKERMODE_STEREO);
        g_FMODResult = system->init(100, FMOD_INIT_NORMAL, nullptr);
    }
    // Reached when the retry failed as well as when the first init failed for another reason.
    // Without drivers the silent output was already in use, so trying it again would gain nothing.
    if (g_FMODResult != FMOD_OK && drivers > 0)
    {
        // A listed device that will not open (no sound card behind it): play on without sound, keeping time.
        std::cout << "Audio: the sound device did not start (" << FMOD_ErrorString(g_FMODResult)
                  << "); the game runs without sound." << std::endl;
        g_FMODResult = system->setOutput(FMOD_OUTPUTTYPE_NOSOUND);
        g_FMODResult = system->init(32, FMOD_INIT_NORMAL, nullptr);
    }
    if (g_FMODResult != FMOD_OK)
    {
        std::cout << "Audio: the sound system cannot start: " << FMOD_ErrorString(g_FMODResult) << std::endl;
        // The global pointer was never set, so ReleaseFMOD would not free this system; it has to
        // be released here.
        system->release();
        return false;
    }
    g_FMODSystem = system;
    return true;
}

void UpdateFMOD()
{
    if (g_FMODSystem)
        g_FMODResult = g_FMODSystem->update();
}

void ReleaseFMOD()
{
    if (!g_FMODSystem)
        return;
    g_FMODResult = g_FMODSystem->release();
    g_FMODSystem = nullptr;
    // Releasing the system also frees its sounds and channels, so the records must drop their
    // pointers. The sounds are not loaded again by a later InitFMOD alone; until the list is read
    // again, Play finds a null sound and returns.
    AudioMgr::GetInstance()->ForgetSystemHandles();
}
} // namespace ZENDAR
