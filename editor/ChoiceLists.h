// The choice lists of the object panels (models, textures, scripts, particle textures) and an Interactable's five
// ability switches.
//
// A list shows the names a manager knows with the object's current one chosen. Picking is not applied by the row
// itself: once per editor frame an applier compares the chosen index with the one last applied and, when they
// differ, stores the name. Each list keeps its state in one static entry, which every build of that list replaces;
// the three texture lists share one. An applier acts only on the object (or effect) its entry was built for, so a
// pick never reaches anything else that the entry served before.
#pragma once

#include "editor/TweakBarMgr.h"

namespace GRAPHICS
{
struct ParticleEffect;
}

namespace ZENDAR
{
class GameObjInst;
class ParticleSystem;

extern PanelEntry TexturesEntry;     // "Textures", "Particles Textures", "Texure"
extern PanelEntry ModelsEntry;       // "Models"
extern PanelEntry AIScriptEntry;     // "AIScript"
extern PanelEntry CameraScriptEntry; // "CameraScript"
extern PanelEntry AbilityEntry;      // the five ability switches

// Adders, called while a panel is filled. A list whose source holds no names adds nothing.
void AddModelEnum(TwBar* bar, GameObjInst* object);
void AddTextureEnum(TwBar* bar, GameObjInst* object);
void AddParticleTextureEnum(TwBar* bar, ParticleSystem* system);
void AddEffectTextureEnum(TwBar* bar, GRAPHICS::ParticleEffect* effect);
// "AIScript" and "CameraScript", only for an AIWaypoint, from the level's script names (EditorHooks).
void AddScriptEnums(TwBar* bar, GameObjInst* object);
// "Dilate", "Radiance", "Ethereal", "Anti-Gravity" and "Motion", only for an Interactable.
void AddAbilityGroup(TwBar* bar, GameObjInst* object);

// Appliers, once per editor frame.
void ApplyModelSelection(GameObjInst* object);
void ApplyTextureSelection(GameObjInst* object);
// Only for an AIWaypoint: its AI script and camera script.
void ApplyScriptSelection(GameObjInst* object);
void ApplyParticleTextureSelection(GRAPHICS::ParticleEffect* effect);

// The switches' callbacks (client data: AbilityEntry, whose owner is the Interactable). Setting adds or removes the
// ability through the Interactable, which decides what else changes.
template <unsigned Bit>
void TW_CALL SetAbilityFlag(const void* value, void* entry);
template <unsigned Bit>
void TW_CALL GetAbilityFlag(void* value, void* entry);
} // namespace ZENDAR
