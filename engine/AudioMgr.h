// Music and sound effects by identifier, with group volumes and mute.
#pragma once

#include "platform/FMOD.h"

namespace ZENDAR
{
class AudioMgr
{
public:
    static AudioMgr* GetInstance()
    {
        static AudioMgr mgr;
        return &mgr;
    }

    void MuteAll(bool) {}

    float m_BGMVolume = 0.0f;
    float m_SavedBGMVolume = 0.0f;
};

// The sound system; null until InitFMOD.
inline FMOD::System* g_FMODSystem = nullptr;

inline bool InitFMOD()
{
    return true;
}
} // namespace ZENDAR
