// Game state 5: a playable level. Init builds the level that GameObjMgr's current level index names from the level
// manifest and shows its title card with START; Update runs the world in its fixed order while the game is neither
// paused nor waiting at the title card, and performs the fades, the death restart and the end-of-level change; Draw
// renders the scene and the 2D screens; Free undoes Init. A restart (Free, then Init) is how a level is replayed
// after a death and how one level is changed for another.
#pragma once

#include "engine/GameStateMgr.h"
#include "engine/TransitionScreen.h"
#include "engine/UIButton.h"
#include "flow/level/LevelRequests.h"
#include "world/GameObjMgr.h"
#include "world/Player.h"

#include <string>

namespace ZENDAR
{
// The level state's own copies of the object maps the physics step walks. Every world update replaces each copy by
// the current map; the copies own nothing.
struct LevelMapCopies
{
    GameObjMgr::ObjectMap<Environment> m_Environments;
    GameObjMgr::ObjectMap<Interactable> m_Interactables;
    GameObjMgr::ObjectMap<Prop> m_Props;
    GameObjMgr::ObjectMap<Trigger> m_Triggers;

    void Refresh();
    void Clear();
};

// What the level state keeps for the program's lifetime. The three screens are made by Load and removed by Unload,
// so a restart keeps them.
struct LevelState
{
    static LevelState& Instance();

    TransitionScreen m_FadeScreen;     // the whole window, black: fades out at a start, in at a death and an end
    TransitionScreen m_TitleCardScreen; // the level's title card, over the fade screen
    UIButton m_StartButton;
    bool m_TitleCardPassed = false; // the title card has been left; the level runs
    bool m_LevelEnding = false;     // the end-of-level fade to black runs
    bool m_SkyboxShown = false;     // the loaded background's sky switch, written back every update
    // Init found the level and built it. Without it Update and Draw do nothing while the game goes back to the
    // menu.
    bool m_LevelBuilt = false;
    LevelMapCopies m_Maps;
};

void GS_Level_Load();
void GS_Level_Init();
void GS_Level_Update(float dt);
void GS_Level_Draw();
void GS_Level_Free();
void GS_Level_Unload();

// START's click: the level runs.
void GS_Level_OnStart(UIButton* button);
// Shows the title card of the level with that title, pauses the game and rings the bell.
void GS_Level_ShowTitleCard(const std::string& title);

// The steps of the update.
void GS_Level_UpdateWaiting(float dt);
void GS_Level_CheckDeath();
void GS_Level_CheckEndOfLevel();
void GS_Level_DuckMusic();
void GS_Level_RestoreMusic();

// The title card's texture: "TEX_BLACK" for the test level and the end of the game, else "TEX_" + the level code.
std::string TitleCardTexture(const std::string& title);
} // namespace ZENDAR
