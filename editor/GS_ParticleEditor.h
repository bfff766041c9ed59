// Game state 7: the particle-effect editor, a workbench that shows one particle system live before a fixed camera
// and edits the effect list: pick an effect, edit every parameter and its texture in the "Particle Effect2" panel,
// create, delete, load and save. F6 on the main menu leads here and F6 here leads back (LevelEditor::OnSpecialKey).
//
// The effect on screen is written back into the list entry it was picked from every frame, so saving stores what
// is shown. Nothing else writes the list: entering, syncing before anything is picked and a Load change nothing
// but what their names say.
#pragma once

#include "platform/TweakBar.h"

#include <string>
#include <vector>

namespace GRAPHICS
{
struct ParticleEffect;
}

namespace ZENDAR
{
class ParticleSystem;

struct ParticleEditorState
{
    // The list entry the edited effect was picked from and is written back to; kNone before one is picked (the
    // edited system then runs its built-in effect) and when the list is empty.
    static constexpr int kNone = -1;
    static inline int CurrentEffectIndex = kNone;
    static inline ParticleSystem* EditedSystem = nullptr;
    static inline TwBar* EffectListBar = nullptr;

    static void Load();
    static void Init();
    static void Update(float dt);
    static void Draw();
    static void Free();

    // The "ParticleSystem" bar (a bar of an earlier entry goes first) with its four buttons and the "Effect" list.
    static void BuildBar();
    // The "Effect" list's items: the effects of the list by index, their names as they are.
    static void DefineEffectEnum();
    static void TW_CALL SelectEffect(const void* value, void* clientData);
    static void TW_CALL GetEffectIndex(void* value, void* clientData);
    static void TW_CALL OnLoadEffects(void* clientData);
    static void TW_CALL OnSaveEffects(void* clientData);
    static void TW_CALL OnDeleteEffect(void* clientData);
    static void TW_CALL OnCreateEffect(void* clientData);
    // The texture of the edited effect resolved, and the edited effect written into its list entry. A new name
    // that another effect has, or that the list file could not keep, is refused and the old one put back.
    static void SyncEditedEffect();
    // "Particle Effect2", the panel of the edited effect, at its place.
    static void BuildEffectPanel();
};

// Why `name` cannot be the name of the effect at `index` of the list, or "" when it can: not empty, no control
// characters, not a line that marks the list file, and no other effect's.
std::string WhyNotEffectName(const std::vector<GRAPHICS::ParticleEffect>& effects, const std::string& name,
                             int index);
// `base` when no effect has it, else `base` and the first free number after a blank ("New Effect 2").
std::string FreeEffectName(const std::vector<GRAPHICS::ParticleEffect>& effects, const std::string& base);

void GS_ParticleEditor_Load();
void GS_ParticleEditor_Init();
void GS_ParticleEditor_Update(float dt);
void GS_ParticleEditor_Draw();
void GS_ParticleEditor_Free();
} // namespace ZENDAR
