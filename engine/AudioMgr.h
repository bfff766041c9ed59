// Music and sound effects by identifier, in two groups (music and effects) with their own volumes and mute.
//
// Every sound is named in Resources/XML/AudioFileList.xml ("BGM_..." music is streamed, "SFX_..." effects are
// loaded whole); the rest of the game plays, stops and adjusts sounds only by those identifiers. Unknown identifiers
// and sounds that failed to load are harmless for every call.
#pragma once

#include "platform/FMOD.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace ZENDAR
{
// One loaded sound and the channel of its last play.
struct SoundRecord
{
    FMOD::Sound* sound = nullptr;     // null when the file failed to load
    FMOD::Channel* channel = nullptr; // null until the first play
    float volume = 0.0f;              // what the channel gets when not muted
    bool muted = false;
    bool music = false;               // a BGM sound, which the music duck turns down
};

// The sound table's value: where the record is, its group and its own volume factor.
struct SoundEntry
{
    SoundRecord* record = nullptr;
    int type = 0; // 0 music (BGM), 1 effect (SFX)
    float volumeFactor = 0.5f;
};

class AudioMgr
{
public:
    static AudioMgr* GetInstance();

    AudioMgr() = default;
    // The table's entries point into its own records: a copy's entries would point into the original's.
    AudioMgr(const AudioMgr&) = delete;
    AudioMgr& operator=(const AudioMgr&) = delete;

    // Reads Resources/XML/AudioFileList.xml; run once, after the group volumes are set. False when the list file
    // does not load.
    bool Init();
    // The same from a given list file, with the sound files under audioFolder (which ends with a separator).
    bool LoadSoundList(const std::string& listFile, const std::string& audioFolder);
    // The same from the list file's text; listFile names it in messages.
    bool LoadSoundListText(const std::string& text, const std::string& listFile, const std::string& audioFolder);

    void AddSound(const char* id, const char* type, const char* file);
    void CreateSound(SoundEntry& entry, const char* file, int type, bool muted, float groupVolume);

    // loopCount 0 plays once, -1 loops until stopped, n repeats n more times.
    void Play(const char* id, int loopCount);
    void Stop(const char* id);
    bool IsPlaying(const char* id);
    void StopAll();

    // Group volumes, clamped to [0, 1]; each sound of the group goes to its own factor times the group volume.
    void SetBGMVolume(float volume);
    void SetSFXVolume(float volume);
    // One sound at volume times its group's volume, until the next group change.
    void SetSoundVolume(const char* id, float volume);
    // Mute is silence: while muted, no volume change makes a sound audible.
    void MuteAll(bool mute);
    // The audio system that made the sounds and channels is gone: every record lets go of them, so no later call
    // reaches a freed handle (an audio system made afterwards starts with records that have none).
    void ForgetSystemHandles();
    // Turns the music down by a factor of its own, clamped to [0, 1], over whatever the volume and the mute are: the
    // pause menu lowers the music under it without touching the player's volume or mute choice.
    void SetBGMDuck(float factor);

    // The table entry of an identifier, or null.
    const SoundEntry* FindSound(const std::string& id) const;

    std::unordered_map<std::string, SoundEntry> m_Sounds;
    float m_BGMVolume = 0.0f;
    float m_SFXVolume = 0.0f;
    float m_SavedBGMVolume = 0.0f; // the music volume a pause fade returns to
    float m_BGMDuck = 1.0f;        // the music channels play at their volume times this
    bool m_BGMMuted = false;
    bool m_SFXMuted = false;

private:
    SoundEntry* Find(const char* id);
    void SetGroupVolume(int type, float volume);
    void ApplyVolume(SoundRecord& record) const;

    // Entries point at their records, so records must never move: a deque grows without moving what it holds.
    std::deque<SoundRecord> m_Records;
    std::string m_AudioFolder = "Resources\\Audio\\";
    std::string m_ListFile = "the sound list"; // for messages about its entries
};

// The audio system (null until InitFMOD made one, and again after ReleaseFMOD) and the result of the last call.
extern FMOD::System* g_FMODSystem;
extern FMOD_RESULT g_FMODResult;

// Creates and sets up the audio system. Without a usable sound device it runs silent (keeping time); false only
// when no audio system could be made at all, and then g_FMODSystem stays null.
bool InitFMOD();
// The frame loop's update and the close step's release; both do nothing without a system.
void UpdateFMOD();
void ReleaseFMOD();
} // namespace ZENDAR
