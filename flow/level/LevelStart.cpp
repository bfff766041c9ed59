/*
 * Turns a level name or index into a request to start that level. FindLevelIndex resolves the
 * text, RequestLevelStart sets the current level and requests the matching state, and
 * StartLevelFromEnvironment chains the two at most once per run.
 */
#include "flow/level/LevelStart.h"

#include "engine/AudioMgr.h"
#include "engine/GameStateMgr.h"
#include "world/GameObjMgr.h"
#include "world/LevelNames.h"

#include <cstdlib>
#include <iostream>

namespace ZENDAR
{
int FindLevelIndex(const std::string& titleOrCode)
{
    // Titles are tried across the whole table before any code, so an exact title wins over an
    // earlier entry's code.
    for (int i = 0; i < kLevelNameCount; ++i)
        if (LevelNames[i] == titleOrCode)
            return i;
    for (int i = 0; i < kLevelNameCount; ++i)
        if (LevelCode(LevelNames[i]) == titleOrCode)
            return i;
    return -1;
}

bool RequestLevelStart(int index)
{
    if (index < 0 || index >= kLevelNameCount)
    {
        std::cout << "There is no level " << index << " to start." << std::endl;
        return false;
    }
    GameObjMgr::Instance().m_CurrentLevel = index;
    AudioMgr::GetInstance()->Stop("BGM_MENU1");
    GameStateMgr::Instance().RequestState(index == 0 ? GS_INTRO : GS_LOADING);
    return true;
}

bool StartLevelFromEnvironment()
{
    static bool used = false;
    if (used)
        return false;
    // Set before the variable is read, so an unset variable or an unknown name uses up the one
    // attempt too.
    used = true;
    const char* wanted = std::getenv("TOVALINE_START_LEVEL");
    if (wanted == nullptr || *wanted == '\0')
        return false;
    const int index = FindLevelIndex(wanted);
    if (index < 0)
    {
        std::cout << "TOVALINE_START_LEVEL: there is no level \"" << wanted << "\"; the main menu stays." << std::endl;
        return false;
    }
    std::cout << "TOVALINE_START_LEVEL: starting \"" << LevelNames[index] << "\"." << std::endl;
    return RequestLevelStart(index);
}
} // namespace ZENDAR
