#include "editor/GS_ParticleEditor.h"

#include "editor/ChoiceLists.h"
#include "editor/LevelEditor.h"
#include "editor/TriggerEditor.h"
#include "editor/TweakBarMgr.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/MenuCursor.h"
#include "engine/ParticleEffect.h"
#include "engine/ParticleMgr.h"
#include "engine/TextureMgr.h"
#include "platform/MessageBox.h"

#include <iostream>

namespace ZENDAR
{
namespace
{
const glm::vec3 kSystemPosition(0.0f, 0.0f, -2.0f);

std::vector<GRAPHICS::ParticleEffect>& Effects()
{
    return ParticleMgr::GetInstance()->m_effects;
}

bool IsListIndex(int index)
{
    return index >= 0 && index < static_cast<int>(Effects().size());
}

void Tell(const std::string& text)
{
    std::cout << text << std::endl;
    MessageBoxA(nullptr, text.c_str(), "Particle Effects", MB_OK);
}

// The "ColorBar" row of the "Particles" panel edits nothing.
void TW_CALL SetNothing(const void*, void*) {}
void TW_CALL GetNothing(void*, void*) {}
} // namespace

// The two panels of the state: the particle system's and the effect's, each with its texture list after "Refresh"
// (kept by a refresh too, which rebuilds through these).
template <>
void TweakBarMgr::FillObjectPanel<ParticleSystem>(TwBar* bar, void* object)
{
    ParticleSystem* system = static_cast<ParticleSystem*>(object);
    AddParticleTextureEnum(bar, system);
    TwAddVarCB(bar, "ColorBar", TW_TYPE_COLOR3F, SetNothing, GetNothing, system, nullptr);
    FillChain(bar, object, TypeIdentity::TypeIdOf<ParticleSystem>(), true);
}

template <>
void TweakBarMgr::FillObjectPanel<GRAPHICS::ParticleEffect>(TwBar* bar, void* object)
{
    AddEffectTextureEnum(bar, static_cast<GRAPHICS::ParticleEffect*>(object));
    FillChain(bar, object, TypeIdentity::TypeIdOf<GRAPHICS::ParticleEffect>(), true);
}

std::string WhyNotEffectName(const std::vector<GRAPHICS::ParticleEffect>& effects, const std::string& name,
                             int index)
{
    if (name.empty())
        return "an effect needs a name";
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "an effect's name holds no control characters";
    // The name is one line of the list file, where a marker would end the effect.
    if (GRAPHICS::EffectListFile::IsMarker(name))
        return "\"" + name + "\" marks the effect list file";
    for (size_t i = 0; i < effects.size(); ++i)
        if (static_cast<int>(i) != index && effects[i].name == name)
            return "another effect is called \"" + name + "\"";
    return std::string();
}

std::string FreeEffectName(const std::vector<GRAPHICS::ParticleEffect>& effects, const std::string& base)
{
    std::string name = base;
    for (int n = 2; !WhyNotEffectName(effects, name, ParticleEditorState::kNone).empty(); ++n)
        name = base + " " + std::to_string(n);
    return name;
}

void ParticleEditorState::Load()
{
    ParticleMgr* particles = ParticleMgr::GetInstance();
    EditedSystem = particles->createParticleSystem("");
    EditedSystem->m_isActive = true;
    EditedSystem->m_effect.emissionCount = 0;
    EditedSystem->m_emitTimer = EditedSystem->m_effect.emissionRate;
    CurrentEffectIndex = kNone;
}

void ParticleEditorState::Init()
{
    EditedSystem->m_position = kSystemPosition;
    TweakBarMgr& panels = TweakBarMgr::Instance();
    panels.BuildObjectPanel<ParticleSystem>(EditedSystem, "Particles");
    TwDefine("'Particles' position = '10 180' size = '250 400'");
    // Opening the effect's panel closes the system's: one object panel is open at a time.
    BuildEffectPanel();
    panels.m_EditedEffect = &EditedSystem->m_effect;
    BuildBar();
    TriggerEditor::Instance().BuildBar();
    LevelEditor::Instance().m_PanelMode = true;
    // The panels are worked with the pointer the menus show.
    ShowMenuCursor();
}

void ParticleEditorState::BuildEffectPanel()
{
    if (EditedSystem == nullptr)
        return;
    TweakBarMgr::Instance().BuildObjectPanel<GRAPHICS::ParticleEffect>(&EditedSystem->m_effect, "Particle Effect2");
    TwDefine("'Particle Effect2' position = '10 180' size = '250 500'");
}

void ParticleEditorState::BuildBar()
{
    if (EffectListBar != nullptr)
        TwDeleteBar(EffectListBar);
    const TwType type = TwDefineEnumFromString("EffectListType", "");
    EffectListBar = TwNewBar("ParticleSystem");
    if (EffectListBar == nullptr)
        return;
    TwDefine("'ParticleSystem' position = '750 10' size = '250 300'");
    TwAddButton(EffectListBar, "Load Effects List", OnLoadEffects, nullptr, "");
    TwAddButton(EffectListBar, "Save Effects List", OnSaveEffects, nullptr, "");
    TwAddButton(EffectListBar, "Delete current effect", OnDeleteEffect, nullptr, "");
    TwAddButton(EffectListBar, "Create new effect", OnCreateEffect, nullptr, "");
    TwAddVarCB(EffectListBar, "Effect", type, SelectEffect, GetEffectIndex, &CurrentEffectIndex, "");
    // The list offers the effects from the start, not only after a first button press.
    DefineEffectEnum();
}

void ParticleEditorState::DefineEffectEnum()
{
    // The items are handed over as they are: no text is parsed, so any name shows as it is.
    std::vector<TwEnumVal> items;
    const std::vector<GRAPHICS::ParticleEffect> effects = ParticleMgr::GetInstance()->GetEffects();
    for (size_t i = 0; i < effects.size(); ++i)
        items.push_back(TwEnumVal{static_cast<int>(i), effects[i].name.c_str()});
    TwDefineEnum("EffectListType", items.data(), static_cast<unsigned int>(items.size()));
}

void ParticleEditorState::GetEffectIndex(void* value, void*)
{
    *static_cast<int*>(value) = CurrentEffectIndex;
}

void ParticleEditorState::SelectEffect(const void* value, void*)
{
    const int index = *static_cast<const int*>(value);
    ParticleMgr* particles = ParticleMgr::GetInstance();
    if (!IsListIndex(index) || !particles->Contains(EditedSystem))
        return;
    CurrentEffectIndex = index;
    const GRAPHICS::ParticleEffect& chosen = Effects()[static_cast<size_t>(index)];
    EditedSystem->m_effect = chosen;
    EditedSystem->m_texture = TextureMgr::Instance().GetTexture(chosen.textureName);
    // The panel's texture list shows the texture of the effect it now edits.
    BuildEffectPanel();
}

void ParticleEditorState::SyncEditedEffect()
{
    if (!ParticleMgr::GetInstance()->Contains(EditedSystem))
        return;
    GRAPHICS::ParticleEffect& edited = EditedSystem->m_effect;
    EditedSystem->m_texture = TextureMgr::Instance().GetTexture(edited.textureName);
    if (!IsListIndex(CurrentEffectIndex))
        return;
    GRAPHICS::ParticleEffect& entry = Effects()[static_cast<size_t>(CurrentEffectIndex)];
    if (edited.name != entry.name)
    {
        const std::string why = WhyNotEffectName(Effects(), edited.name, CurrentEffectIndex);
        if (!why.empty())
        {
            edited.name = entry.name;
            Tell("The effect keeps its name \"" + entry.name + "\": " + why + ".");
        }
    }
    const bool renamed = edited.name != entry.name;
    // The count is the preview's own: a limited effect would otherwise be stored used up.
    const unsigned int count = entry.emissionCount;
    entry = edited;
    entry.emissionCount = count;
    if (renamed)
        DefineEffectEnum();
}

void ParticleEditorState::OnLoadEffects(void*)
{
    if (!ParticleMgr::GetInstance()->LoadEffects())
        Tell("The effect list could not be loaded (the log says why); the effects shown are kept.");
    // The edited effect is the list's again, so the next frame's write-back does not undo the load.
    int index = CurrentEffectIndex;
    if (!IsListIndex(index))
        index = Effects().empty() ? kNone : 0;
    CurrentEffectIndex = kNone;
    if (index != kNone)
        SelectEffect(&index, nullptr);
    DefineEffectEnum();
}

void ParticleEditorState::OnSaveEffects(void*)
{
    SyncEditedEffect();
    if (!ParticleMgr::GetInstance()->SaveEffects())
        Tell("The effect list was not saved (the log says why); the file keeps what it held.");
    DefineEffectEnum();
}

void ParticleEditorState::OnDeleteEffect(void*)
{
    if (!IsListIndex(CurrentEffectIndex))
    {
        Tell("No effect of the list is chosen, so none was deleted.");
        return;
    }
    // By its place: two effects loaded under one name are two entries.
    Effects().erase(Effects().begin() + CurrentEffectIndex);
    CurrentEffectIndex = kNone;
    int first = 0;
    SelectEffect(&first, nullptr);
    DefineEffectEnum();
}

void ParticleEditorState::OnCreateEffect(void*)
{
    if (EditedSystem == nullptr)
        return;
    GRAPHICS::ParticleEffect copy = EditedSystem->m_effect;
    copy.name = FreeEffectName(Effects(), "New Effect");
    copy.emissionCount = 0;
    ParticleMgr::GetInstance()->AddOrReplaceEffect(copy);
    int last = static_cast<int>(Effects().size()) - 1;
    SelectEffect(&last, nullptr);
    DefineEffectEnum();
}

void ParticleEditorState::Update(float dt)
{
    SyncEditedEffect();
    ParticleMgr::GetInstance()->Update(dt);
    // A fixed view straight down -z from the origin.
    Camera& camera = Camera::Instance();
    camera.alpha = camera.m_TargetAlpha = 0.0f;
    camera.beta = camera.m_TargetBeta = 0.0f;
    camera.m_AlphaOffset = camera.m_BetaOffset = 0.0f;
    camera.m_Radius = 1.0f;
    camera.m_Eye = glm::vec3(0.0f);
    camera.m_Target = glm::vec3(0.0f, 0.0f, -1.0f);
    camera.m_ViewChanged = false;
    camera.m_ProjectionChanged = false;
    camera.UpdateView();
}

void ParticleEditorState::Draw()
{
    ParticleMgr::GetInstance()->Draw();
    TwDraw();
    DrawMenuCursor();
}

void ParticleEditorState::Free()
{
    ParticleMgr::GetInstance()->destroyAllParticleSystem();
    EditedSystem = nullptr;
    CurrentEffectIndex = kNone;
    // Nothing may stay bound to the destroyed system's effect; the next entry builds everything again.
    TweakBarMgr& panels = TweakBarMgr::Instance();
    panels.Clear();
    panels.m_EditedEffect = nullptr;
    if (EffectListBar != nullptr)
        TwDeleteBar(EffectListBar);
    EffectListBar = nullptr;
    TriggerEditor::Instance().HideBars();
    LevelEditor::Instance().m_PanelMode = false;
}

void GS_ParticleEditor_Load()
{
    ParticleEditorState::Load();
}

void GS_ParticleEditor_Init()
{
    ParticleEditorState::Init();
}

void GS_ParticleEditor_Update(float dt)
{
    ParticleEditorState::Update(dt);
}

void GS_ParticleEditor_Draw()
{
    ParticleEditorState::Draw();
}

void GS_ParticleEditor_Free()
{
    ParticleEditorState::Free();
}
} // namespace ZENDAR
