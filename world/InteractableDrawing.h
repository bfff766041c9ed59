// How the level draws its interactables after the rest of the scene: a dark rim round each (an enlarged copy in
// one colour, without depth writes), then the objects themselves over it.
#pragma once

#include <string>
#include <unordered_map>

namespace ZENDAR
{
class Interactable;

// The rims and then the objects, in the map's order; reports the end of the silhouette and interactable passes.
// Expects the main program current with depth testing on and leaves it current with depth testing on.
void DrawInteractables(const std::unordered_map<std::string, Interactable*>& interactables);
} // namespace ZENDAR
