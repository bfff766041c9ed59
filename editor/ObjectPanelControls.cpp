// The editor's own rows of a game object's panel, which no reflected member gives: delete, the model and texture
// lists, the ability switches and the script lists.
#include "editor/ChoiceLists.h"
#include "editor/LevelEditor.h"
#include "editor/TweakBarMgr.h"
#include "platform/MessageBox.h"
#include "reflection/ConcatStrings.h"
#include "reflection/TypeID.h"
#include "world/AIWaypoint.h"
#include "world/GameObjInst.h"
#include "world/Interactable.h"

namespace ZENDAR
{
void TweakBarMgr::AddObjectPanelControls(TwBar* bar, GameObjInst* object)
{
    if (object == nullptr)
        return;
    // The Player, the Companion and the Baka are part of every level: a delete offered for them would ask and
    // then do nothing.
    if (LevelEditor::CanDelete(object))
        TwAddButton(bar, "Delete Object", OnDeleteObjectButton, object, nullptr);
    AddModelEnum(bar, object);
    AddTextureEnum(bar, object);
    const int classID = object->GetTypeID();
    if (classID == TypeID<Interactable>)
        AddAbilityGroup(bar, object);
    if (classID == TypeID<AIWaypoint>)
        AddScriptEnums(bar, object);
}

void TweakBarMgr::OnDeleteObjectButton(void* object)
{
    GameObjInst* doomed = static_cast<GameObjInst*>(object);
    if (doomed == nullptr)
        return;
    const std::string text = ConcatStrings("Confirm delete object: '", doomed->m_GoInstID, "' ?");
    if (MessageBoxA(nullptr, text.c_str(), "Delete Object", MB_YESNOCANCEL) != IDYES)
        return;
    // This closes the panel whose button is being pressed; nothing of it is read afterwards.
    LevelEditor::Instance().DeleteObject(doomed);
}
} // namespace ZENDAR
