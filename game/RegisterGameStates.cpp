/*
 * Fills the state manager with six callbacks per game state, in the slot order load, init, update,
 * draw, free and unload. The manager's running count serves as the guard: a state goes in only
 * when its id is the next free index, which keeps ids and positions equal. The order of the blocks
 * therefore has to follow the ids; one skipped state would leave the count short and keep out the
 * later ones too.
 */
#include "game/RegisterGameStates.h"

#include "editor/GS_ParticleEditor.h"
#include "engine/GameStateMgr.h"
#include "flow/states/GS_Credits.h"
#include "flow/states/GS_Intro.h"
#include "flow/states/GS_Level.h"
#include "flow/states/GS_Loading.h"
#include "flow/states/GS_MainMenu.h"
#include "flow/states/GS_Splash.h"
#include "flow/states/GS_TeamSplash.h"

namespace ZENDAR
{
void RegisterGameStates()
{
    RegisterGameStates(GameStateMgr::Instance());
}

void RegisterGameStates(GameStateMgr& mgr)
{
    // Fills the slots of steps a state does not have, so each slot still holds a callable
    // function.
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
