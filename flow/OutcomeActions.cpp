/*
 * Switches levels by updating the player and object manager first, then raising the end-of-level
 * flag.
 */
#include "flow/OutcomeActions.h"

#include "flow/GS_Level.h"
#include "world/GameObjMgr.h"
#include "world/Player.h"

namespace ZENDAR
{
void GoToLevel(const std::string& levelName)
{
    Player::Instance().m_HasCheckpoint = false;
    GameObjMgr::Instance().SetLevel(levelName);
    EndOfLevelRequested = true;
}
} // namespace ZENDAR
