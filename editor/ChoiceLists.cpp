/*
 * Builds the drop-down rows of the object panels and carries a user's pick into the object. The
 * adders collect names from the managers or the editor hooks and pass them to BuildNameList, which
 * refills a static PanelEntry and gives the bar a pointer to its value. The bar writes the chosen
 * index there; later an applier calls TakePick, which turns a changed index back into a name, and
 * stores it with the pointers that depend on it. The ability switches skip that delay: their
 * callbacks read and change the Interactable directly.
 */
#include "editor/ChoiceLists.h"

#include "editor/EditorHooks.h"

#include "engine/Model.h"
#include "engine/ModelMgr.h"
#include "engine/ParticleEffect.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture.h"
#include "engine/TextureMgr.h"
#include "world/AIWaypoint.h"
#include "world/AbilityFlag.h"
#include "world/GFXComponent.h"
#include "world/GameObjInst.h"
#include "world/Interactable.h"
#include "world/ModelVolumes.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace ZENDAR
{
// Until an adder builds them the entries have a null owner, so TakePick finds no match and the
// appliers can run before a panel has been opened.
PanelEntry TexturesEntry(nullptr, nullptr, nullptr, nullptr, "Textures");
PanelEntry ModelsEntry(nullptr, nullptr, nullptr, nullptr, "Models");
PanelEntry AIScriptEntry(nullptr, nullptr, nullptr, nullptr, "AIScript");
PanelEntry CameraScriptEntry(nullptr, nullptr, nullptr, nullptr, "CameraScript");
PanelEntry AbilityEntry(nullptr, nullptr, nullptr, nullptr, "Abilty");

namespace
{
// The managers keep their names in hash order; a list in name order is one a designer can find things in.
template <typename Map>
std::vector<std::string> SortedKeys(const Map& map)
{
    std::vector<std::string> names;
    // A key whose pointer is null is left out, so the list offers no name without a resource
    // behind it.
    for (const auto& pair : map)
        if (pair.second != nullptr)
            names.push_back(pair.first);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> TextureNames()
{
    return SortedKeys(TextureMgr::Instance().GetTextures());
}

// A current name the list does not hold: the row shows this number rather than a name the object does not have,
// and whichever item the user then picks, the first included, is applied.
constexpr int kNoItem = -1;

// Fills the entry afresh with the names, the current one chosen, and adds its row to the bar.
void BuildNameList(PanelEntry& entry, const char* listName, const std::vector<std::string>& names,
                   const std::string& current, void* owner, TwBar* bar)
{
    // An empty source leaves the entry as it was, owner included, so it still answers only for the
    // object it was built for before.
    if (names.empty())
        return;
    entry = PanelEntry(owner, nullptr, nullptr, bar, listName);
    entry.value = entry.appliedValue = kNoItem;
    for (size_t i = 0; i < names.size(); ++i)
    {
        const int index = static_cast<int>(i);
        // Only the first match counts. With the names A, B, C and B current, both numbers become
        // 1; picking C later makes value 2 against an applied 1, and that difference is the pick.
        if (names[i] == current && entry.value == kNoItem)
            entry.value = entry.appliedValue = index;
        entry.labels.push_back(names[i]);
        // The pointer comes from the string stored in labels, since names may be a temporary of
        // the caller. It holds only while that stored string neither moves nor changes.
        entry.enumValues.push_back(TwEnumVal{index, entry.labels.back().c_str()});
    }
    const TwType type =
        TwDefineEnum(listName, entry.enumValues.data(), static_cast<unsigned int>(entry.enumValues.size()));
    // The bar writes straight into entry.value, so the entry has to outlive the row; the adders
    // pass the static entries above.
    TwAddVarRW(bar, listName, type, &entry.value, nullptr);
}

// The name the user picked since the last apply, for the owner the entry was built for; null when there is none.
// The pick counts as applied from here on.
const std::string* TakePick(PanelEntry& entry, const void* owner)
{
    // The owner is compared because one entry serves several panels: a texture picked for an
    // effect must not be taken for a GameObjInst.
    if (owner == nullptr || entry.owner != owner || entry.value == entry.appliedValue)
        return nullptr;
    // kNoItem and an index past the labels stop here, which keeps the step through the labels
    // below within range.
    if (entry.value < 0 || entry.value >= static_cast<int>(entry.labels.size()))
        return nullptr;
    entry.appliedValue = entry.value;
    // This points into the entry's own labels and is good only until the list is built again, so
    // the appliers copy the name and do not keep the pointer.
    return &*std::next(entry.labels.begin(), entry.value);
}

// The cast is right only because AddAbilityGroup stores an Interactable pointer as the owner; a
// GameObjInst pointer passed through void would not be adjusted here.
Interactable* AsInteractable(void* entryOwner)
{
    return static_cast<Interactable*>(entryOwner);
}
} // namespace

void AddModelEnum(TwBar* bar, GameObjInst* object)
{
    if (object == nullptr)
        return;
    BuildNameList(ModelsEntry, "Models", SortedKeys(ModelMgr::Instance().GetSelectableModels()),
                  object->m_GFXComponent->m_ModelID, object, bar);
}

void AddTextureEnum(TwBar* bar, GameObjInst* object)
{
    if (object == nullptr)
        return;
    BuildNameList(TexturesEntry, "Textures", TextureNames(), object->m_GFXComponent->m_TextureID, object, bar);
}

void AddParticleTextureEnum(TwBar* bar, ParticleSystem* system)
{
    if (system == nullptr)
        return;
    const std::string current = system->m_texture != nullptr ? system->m_texture->m_Identifier : std::string();
    BuildNameList(TexturesEntry, "Particles Textures", TextureNames(), current, system, bar);
}

void AddEffectTextureEnum(TwBar* bar, GRAPHICS::ParticleEffect* effect)
{
    if (effect == nullptr)
        return;
    BuildNameList(TexturesEntry, "Texure", TextureNames(), effect->textureName, effect, bar);
}

void AddScriptEnums(TwBar* bar, GameObjInst* object)
{
    // The cast is the class test: null or an object of another class gets no rows. The waypoint
    // pointer becomes the owner of both entries, so ApplyScriptSelection has to ask with the same
    // pointer type.
    AIWaypoint* waypoint = dynamic_cast<AIWaypoint*>(object);
    if (waypoint == nullptr)
        return;
    BuildNameList(AIScriptEntry, "AIScript", g_EditorHooks.AIScriptNames(), waypoint->m_AIScript, waypoint, bar);
    BuildNameList(CameraScriptEntry, "CameraScript", g_EditorHooks.CameraScriptNames(), waypoint->m_CamScript,
                  waypoint, bar);
}

// One function is made per ability bit, so the callback itself knows its bit and the client data
// only has to lead to the Interactable.
template <unsigned Bit>
void TW_CALL SetAbilityFlag(const void* value, void* entry)
{
    Interactable* interactable = AsInteractable(static_cast<PanelEntry*>(entry)->owner);
    if (interactable == nullptr)
        return;
    if (*static_cast<const bool*>(value))
        interactable->AddAbility(Bit);
    else
        interactable->RemoveAbility(Bit);
}

// The bar reads the switch through this, so a change made to the mask elsewhere shows too. With a
// mask of 5, bit 4 reads as on and bit 2 as off; without an owner the switch reads as off.
template <unsigned Bit>
void TW_CALL GetAbilityFlag(void* value, void* entry)
{
    const Interactable* interactable = AsInteractable(static_cast<PanelEntry*>(entry)->owner);
    *static_cast<bool*>(value) = interactable != nullptr && (interactable->m_ActiveAbilities & Bit) != 0;
}

void AddAbilityGroup(TwBar* bar, GameObjInst* object)
{
    Interactable* interactable = dynamic_cast<Interactable*>(object);
    if (interactable == nullptr)
        return;
    // The switches all get the address of this one entry, so building the group for another
    // Interactable turns them all to that one.
    AbilityEntry = PanelEntry(interactable, nullptr, nullptr, bar, "Ability");
    const struct
    {
        const char* name;
        TwSetVarCallback set;
        TwGetVarCallback get;
    } switches[] = {
        {"Dilate", SetAbilityFlag<Dilate>, GetAbilityFlag<Dilate>},
        {"Radiance", SetAbilityFlag<Radiance>, GetAbilityFlag<Radiance>},
        {"Ethereal", SetAbilityFlag<Ethereal>, GetAbilityFlag<Ethereal>},
        {"Anti-Gravity", SetAbilityFlag<AntiGravity>, GetAbilityFlag<AntiGravity>},
        {"Motion", SetAbilityFlag<Motion>, GetAbilityFlag<Motion>},
    };
    for (const auto& flag : switches)
        TwAddVarCB(bar, flag.name, TW_TYPE_BOOLCPP, flag.set, flag.get, &AbilityEntry, nullptr);
}

void ApplyModelSelection(GameObjInst* object)
{
    const std::string* pick = TakePick(ModelsEntry, object);
    if (pick == nullptr)
        return;
    // Looked up, never indexed: a name the list still shows may have been unloaded since.
    Model* model = ModelMgr::Instance().GetModel(*pick);
    // TakePick has already marked the pick as applied, so the message comes once per pick and not
    // once per frame.
    if (model == nullptr)
    {
        std::printf("Models: %s is no longer loaded; %s keeps its model\n", pick->c_str(),
                    object->m_GoInstID.c_str());
        return;
    }
    GFXComponent& look = *object->m_GFXComponent;
    // Name, model and box change together and before the refit, which has to work from the new
    // shape.
    look.m_ModelID = *pick;
    look.m_Model = model;
    look.m_OBB = &EditVolumesOf(*model).m_OBB;
    // Picking and collision follow the new shape at once.
    object->RefitBoundingVolumes();
}

void ApplyTextureSelection(GameObjInst* object)
{
    const std::string* pick = TakePick(TexturesEntry, object);
    if (pick == nullptr)
        return;
    // A texture changes no shape, so unlike a model pick this needs no refit.
    GFXComponent& look = *object->m_GFXComponent;
    look.m_TextureID = *pick;
    look.m_Texture = TextureMgr::Instance().GetTexture(*pick);
}

void ApplyScriptSelection(GameObjInst* object)
{
    AIWaypoint* waypoint = dynamic_cast<AIWaypoint*>(object);
    if (waypoint == nullptr)
        return;
    // Each list has its own entry, so picks in both can be taken in the same call.
    if (const std::string* pick = TakePick(AIScriptEntry, waypoint))
        waypoint->m_AIScript = *pick;
    if (const std::string* pick = TakePick(CameraScriptEntry, waypoint))
        waypoint->m_CamScript = *pick;
}

void ApplyParticleTextureSelection(GRAPHICS::ParticleEffect* effect)
{
    // A null effect needs no test of its own, as TakePick gives null for a null owner.
    if (const std::string* pick = TakePick(TexturesEntry, effect))
        effect->textureName = *pick;
}
} // namespace ZENDAR
