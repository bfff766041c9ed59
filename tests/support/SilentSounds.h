// The audio manager with a few of the game's sounds, silent and on a clock the test moves, so a test can see which
// sound started when and how often.
#pragma once

#include "engine/AudioMgr.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace flowtest
{
class SilentSounds
{
public:
    // Each identifier plays a 100 ms tone.
    explicit SilentSounds(const std::vector<std::string>& ids)
    {
        m_Saved = ZENDAR::g_FMODSystem;
        FMOD::System* system = nullptr;
        FMOD_System_Create(&system);
        system->setOutput(FMOD_OUTPUTTYPE_NOSOUND);
        system->setClock([this] { return m_Now; });
        EXPECT_EQ(system->init(32, FMOD_INIT_NORMAL, nullptr), FMOD_OK);
        ZENDAR::g_FMODSystem = system;

        std::string list;
        for (const std::string& id : ids)
            list += "<Sound Audio_ID=\"" + id + "\" Audio_Type=\"SFX\" Audio_Filename=\"tone_100ms.wav\"/>\n";
        const std::string listFile = m_Dir.Write("AudioFileList.xml", list);
        ZENDAR::AudioMgr* audio = Audio();
        audio->m_Sounds.clear();
        audio->m_BGMVolume = audio->m_SFXVolume = 1.0f;
        audio->LoadSoundList(listFile, std::string(TOVALINE_FIXTURES_DIR) + "/audio/");
    }
    ~SilentSounds()
    {
        // The records point into the system that goes now.
        Audio()->m_Sounds.clear();
        ZENDAR::ReleaseFMOD();
        ZENDAR::g_FMODSystem = m_Saved;
    }
    SilentSounds(const SilentSounds&) = delete;
    SilentSounds& operator=(const SilentSounds&) = delete;

    static ZENDAR::AudioMgr* Audio() { return ZENDAR::AudioMgr::GetInstance(); }

    // Time passes for the sounds, as a frame of the game lets it.
    void Advance(double seconds)
    {
        m_Now += seconds;
        ZENDAR::UpdateFMOD();
    }

    // How many times the sound has started since the test began; call it at least once a frame, since every play
    // gets a channel of its own and only the latest is kept.
    int Plays(const std::string& id)
    {
        const ZENDAR::SoundEntry* entry = Audio()->FindSound(id);
        const void* channel = entry ? entry->record->channel : nullptr;
        Seen& seen = m_Seen[id];
        if (channel && channel != seen.channel)
        {
            seen.channel = channel;
            ++seen.plays;
        }
        return seen.plays;
    }

private:
    struct Seen
    {
        const void* channel = nullptr;
        int plays = 0;
    };
    TempDir m_Dir;
    FMOD::System* m_Saved = nullptr;
    double m_Now = 100.0;
    std::map<std::string, Seen> m_Seen;
};
} // namespace flowtest
