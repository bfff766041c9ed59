// The reflection records of the game-object classes, registered as one group at start-up.
#pragma once

namespace ZENDAR
{
// "GameObjectClass", "Environment", "Background", "Player", "Companion", "Interactable", "Prop", "Trigger", "AI",
// "Baka" and "AIWaypoint", in that order.
void RegisterGameObjectMetaClasses();
} // namespace ZENDAR
