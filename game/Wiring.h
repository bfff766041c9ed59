// The wiring of the layers: every call a lower layer makes into the ones above it, connected in one place.
#pragma once

namespace ZENDAR
{
// Fills the engine's hooks and the lower layers' subscriptions with the game flow's and the editor's answers.
// Safe to call again: each hook is set, never added twice.
void ConnectLayers();
} // namespace ZENDAR
