/*
 * Reads a level's story at its start; the dialog file is loaded before PlayLine, which looks its
 * key up in the database that file fills.
 */
#include "flow/story/LevelDialogAndScripts.h"

#include "flow/story/DialogDatabase.h"
#include "flow/story/DialogPlayer.h"
#include "flow/story/ScriptFiles.h"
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
