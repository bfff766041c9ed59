// The ability bits: what an interactable holds, what the player carries and what the editor's toggles switch.
//
// An object's abilities are a 32-bit set of these bits. Layout files and old saves can hold other bits too; they are
// kept and written back, but the selection never cycles onto them.
#pragma once

#include <cstdint>

namespace ZENDAR
{
enum AbilityFlag : uint32_t
{
    Dilate = 1,
    Radiance = 2,
    Ethereal = 4,
    AntiGravity = 8,
    Motion = 16,
};

// Every bit that names an ability.
constexpr uint32_t kKnownAbilities = Dilate | Radiance | Ethereal | AntiGravity | Motion;

// The editor's label of one bit ("Dilate", "Radiance", "Ethereal", "Anti-Gravity", "Motion"); empty for any other
// value.
const char* AbilityLabel(uint32_t ability);

// Number of bits set, unknown ones included (the HUD shows how many abilities an object holds).
int CountAbilityBits(uint32_t abilities);

// The selection after one step of the cycle over the held bits: from the current bit downward, 16, 8, 4, 2, 1 and
// round again; from 0 it starts at the highest held bit. Only the five ability bits take part. When none of them is
// held the cycle has nowhere to go: the selection stays while the set still holds it and becomes 0 otherwise, so a
// set of unknown bits alone never makes the cycle spin. An empty set selects 0.
uint32_t NextAbilityInCycle(uint32_t abilities, uint32_t current);
} // namespace ZENDAR
