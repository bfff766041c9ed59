// The object whose property panel is open in the editor, as far as the game world needs it: where it stands, so
// that a waypoint added from the panel appears at the object.
#pragma once

#include <glm/glm.hpp>

namespace ZENDAR
{
class GameObjInst;

// The editor keeps it (TweakBarMgr::m_SelectedObject names this pointer); null while no object panel is open.
extern GameObjInst* g_EditedObject;

// False, leaving out alone, when no object panel is open.
bool EditedObjectPosition(glm::vec3& out);
} // namespace ZENDAR
