#include "GameStateMgr.h"

#include "engine/GS_Splash.h"
#include "engine/GS_TeamSplash.h"
#include "engine/GameControls.h"
#include "engine/InputState.h"
#include "editor/GS_ParticleEditor.h"
#include "flow/GS_Credits.h"
#include "flow/GS_Intro.h"
#include "flow/GS_Level.h"
#include "flow/GS_Loading.h"
#include "flow/GS_MainMenu.h"

#include <cstdlib>
#include <iostream>

namespace ZENDAR
{
namespace
{
const int kStateCount = 8;
} // namespace

GameStateMgr& GameStateMgr::Instance()
{
    static GameStateMgr mgr;
    return mgr;
}

GameStateMgr::GameStateMgr()
{
    const char* trace = std::getenv("TOVALINE_TRACE_STATES");
    m_Trace = trace && *trace && *trace != '0';
}

void GameStateMgr::EmptyCallback()
{
}

void GameStateMgr::EmptyUpdate(float)
{
}

void GameStateMgr::Reserve()
{
    m_LoadTable.reserve(kStateCount);
    m_InitTable.reserve(kStateCount);
    m_UpdateTable.reserve(kStateCount);
    m_DrawTable.reserve(kStateCount);
    m_FreeTable.reserve(kStateCount);
    m_UnloadTable.reserve(kStateCount);
}

void GameStateMgr::AddState(StateCallback load, StateCallback init, StateUpdateCallback update, StateCallback draw,
                            StateCallback free, StateCallback unload)
{
    ++m_StateCount;
    m_LoadTable.push_back(load ? load : EmptyCallback);
    m_InitTable.push_back(init ? init : EmptyCallback);
    m_UpdateTable.push_back(update ? update : EmptyUpdate);
    m_DrawTable.push_back(draw ? draw : EmptyCallback);
    m_FreeTable.push_back(free ? free : EmptyCallback);
    m_UnloadTable.push_back(unload ? unload : EmptyCallback);
}

bool GameStateMgr::ApplyState()
{
    InputState::Instance().Reset();
    GameControls::GetInstance()->GetPlayerMovementInput()->Reset();
    if (m_CurrentState == GS_QUIT)
        return true;
    if (!IsValidState(m_CurrentState))
    {
        std::cout << "GameStateMgr::ApplyState(): there is no game state " << m_CurrentState << "\n";
        return false;
    }
    const size_t i = static_cast<size_t>(m_CurrentState);
    m_Load = m_LoadTable[i];
    m_Init = m_InitTable[i];
    m_Update = m_UpdateTable[i];
    m_Draw = m_DrawTable[i];
    m_Free = m_FreeTable[i];
    m_Unload = m_UnloadTable[i];
    return true;
}

bool GameStateMgr::RunPendingChanges()
{
    if (m_NextState == GS_QUIT)
        return false;
    if (m_RestartLevel && m_FrameState == GS_LEVEL)
    {
        CallFree();
        CallInit();
    }
    if (m_CurrentState != m_NextState)
    {
        if (!IsValidState(m_NextState))
        {
            // Leaving the running state for one that does not exist would leave nothing to run.
            std::cout << "GameStateMgr: there is no game state " << m_NextState << "; staying in state "
                      << m_CurrentState << "\n";
            m_NextState = m_CurrentState;
        }
        else
        {
            CallFree();
            CallUnload();
            m_CurrentState = m_NextState;
            ApplyState();
            CallLoad();
            CallInit();
        }
    }
    return true;
}

void GameStateMgr::Trace(const char* callback) const
{
    if (m_Trace)
        std::cout << "GameStateMgr: state " << m_CurrentState << " " << callback << std::endl;
}

void GameStateMgr::CallLoad()
{
    Trace("Load");
    m_Load();
}

void GameStateMgr::CallInit()
{
    Trace("Init");
    m_Init();
}

void GameStateMgr::CallUpdate(float dt)
{
    m_Update(dt);
}

void GameStateMgr::CallDraw()
{
    m_Draw();
}

void GameStateMgr::CallFree()
{
    Trace("Free");
    m_Free();
}

void GameStateMgr::CallUnload()
{
    Trace("Unload");
    m_Unload();
}

void RegisterGameStates()
{
    RegisterGameStates(GameStateMgr::Instance());
}

void RegisterGameStates(GameStateMgr& mgr)
{
    const StateCallback none = GameStateMgr::EmptyCallback;
    if (mgr.m_StateCount == GS_SPLASH)
        mgr.AddState(GS_Splash_Load, GS_Splash_Init, GS_Splash_Update, GS_Splash_Draw, none, none);
    if (mgr.m_StateCount == GS_TEAMSPLASH)
        mgr.AddState(GS_TeamSplash_Load, GS_TeamSplash_Init, GS_TeamSplash_Update, GS_TeamSplash_Draw,
                     GS_TeamSplash_Free, none);
    if (mgr.m_StateCount == GS_MAINMENU)
        mgr.AddState(GS_MainMenu_Load, GS_MainMenu_Init, GS_MainMenu_Update, GS_MainMenu_Draw, GS_MainMenu_Free,
                     none);
    if (mgr.m_StateCount == GS_LOADING)
        mgr.AddState(GS_Loading_Load, GS_Loading_Init, GS_Loading_Update, GS_Loading_Draw, GS_Loading_Free, none);
    if (mgr.m_StateCount == GS_INTRO)
        mgr.AddState(none, GS_Intro_Init, GS_Intro_Update, GS_Intro_Draw, GS_Intro_Free, StopAllSounds);
    if (mgr.m_StateCount == GS_LEVEL)
        mgr.AddState(GS_Level_Load, GS_Level_Init, GS_Level_Update, GS_Level_Draw, GS_Level_Free, GS_Level_Unload);
    if (mgr.m_StateCount == GS_CREDITS)
        mgr.AddState(none, GS_Credits_Init, GS_Credits_Update, GS_Credits_Draw, GS_Credits_Free, StopAllSounds);
    if (mgr.m_StateCount == GS_PARTICLEEDITOR)
        mgr.AddState(GS_ParticleEditor_Load, GS_ParticleEditor_Init, GS_ParticleEditor_Update,
                     GS_ParticleEditor_Draw, GS_ParticleEditor_Free, none);
}
} // namespace ZENDAR
