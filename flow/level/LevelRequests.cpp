/*
 * Drops the checkpoint and raises the restart flag, so the level restarts without it.
 */
#include "flow/level/LevelRequests.h"

#include "engine/GameStateMgr.h"
#include "world/Player.h"

namespace ZENDAR
{
void RequestLevelRestart()
{
    Player::Instance().m_HasCheckpoint = false;
    GameStateMgr::Instance().m_RestartLevel = true;
}
} // namespace ZENDAR
