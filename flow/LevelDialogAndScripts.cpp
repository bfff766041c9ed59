/*
 * Prepares a level's dialog and scripts; the dialog file's name contains the current level code,
 * so the level must be chosen before the call.
 */
#include "flow/LevelDialogAndScripts.h"

#include "flow/DialogDatabase.h"
#include "flow/DialogPlayer.h"
#include "flow/ScriptFiles.h"
#include "world/Baka.h"

namespace ZENDAR
{
void LoadLevelDialogAndScripts()
{
    DialogDatabase::Instance().LoadFile("Resources\\XML\\Dialog" + CurrentLevelCode() + ".xml");
    DialogPlayer::Instance().PlayLine("EMPTY_DIALOG_1CLEAR");
    LoadCameraScripts();
    LoadAIScripts();
    Baka::Instance().SetShown(true);
}
} // namespace ZENDAR
