#include "world/AbilityFlag.h"

#include <bitset>

namespace ZENDAR
{
const char* AbilityLabel(uint32_t ability)
{
    switch (ability)
    {
    case Dilate: return "Dilate";
    case Radiance: return "Radiance";
    case Ethereal: return "Ethereal";
    case AntiGravity: return "Anti-Gravity";
    case Motion: return "Motion";
    default: return "";
    }
}

int CountAbilityBits(uint32_t abilities) { return static_cast<int>(std::bitset<32>(abilities).count()); }

uint32_t NextAbilityInCycle(uint32_t abilities, uint32_t current)
{
    if (abilities == 0)
        return 0;
    if ((abilities & kKnownAbilities) == 0)
        return (current != 0 && (abilities & current) == current) ? current : 0;
    // At least one of the five bits is held, so the walk meets it within one round of 16, 8, 4, 2, 1. The walk
    // stops only on one held ability bit: a selection with several bits, or an unknown bit, is passed over.
    const uint32_t held = abilities & kKnownAbilities;
    uint32_t c = current;
    do
    {
        c /= 2;
        if (c == 0)
            c = Motion;
    } while ((c & (c - 1)) != 0 || (held & c) == 0);
    return c;
}
} // namespace ZENDAR
