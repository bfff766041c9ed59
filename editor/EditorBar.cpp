#include "editor/EditorBar.h"

namespace ZENDAR
{

// The bar itself is built with the level editor; until then the object list has nowhere to go.
void EditorBar::AddObjectButton(GameObjInst*) {}

void EditorBar::RemoveObjectButton(const std::string&) {}

} // namespace ZENDAR
