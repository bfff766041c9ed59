// Registers the creators of the placed game-object classes by class name, once, at start-up.
#pragma once

namespace ZENDAR
{
// "Environment", "Interactable", "Trigger", "Prop", "AI", "Baka" (which hands out the one Baka) and
// "AIWaypoint". The Player and the Companion have no creator: they are single objects.
void RegisterObjectCreators();
} // namespace ZENDAR
