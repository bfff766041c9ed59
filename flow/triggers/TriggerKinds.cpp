#include "flow/triggers/TriggerKinds.h"

#include "engine/AudioMgr.h"
#include "engine/ParticleMgr.h"
#include "engine/TextureMgr.h"
#include "flow/level/LevelActions.h"
#include "flow/triggers/TriggerConditions.h"
#include "flow/triggers/TriggerFactory.h"
#include "flow/triggers/TriggerLine.h"
#include "flow/triggers/TriggerOutcomes.h"
#include "world/GameObjMgr.h"
#include "world/PHYComponent.h"
#include "world/Trigger.h"

#include <iostream>

namespace ZENDAR
{

namespace
{
const char* const kNoAction = "the action does nothing without it";
const char* const kFalseCondition = "the condition is false without it";

bool IsKnownProp(const std::string& name)
{
    return GameObjMgr::Find(GameObjMgr::Instance().m_PropMap, name) != nullptr;
}

bool IsKnownInteractable(const std::string& name)
{
    return GameObjMgr::Find(GameObjMgr::Instance().m_InteractableMap, name) != nullptr;
}

bool IsKnownTrigger(const std::string& name)
{
    return GameObjMgr::Find(GameObjMgr::Instance().m_TriggerMap, name) != nullptr;
}

bool IsKnownTexture(const std::string& id)
{
    return TextureMgr::Instance().GetTexture(id) != nullptr;
}

bool IsKnownSound(const std::string& id)
{
    return AudioMgr::GetInstance()->FindSound(id) != nullptr;
}

bool IsKnownEffect(const std::string& name)
{
    return ParticleMgr::GetInstance()->FindEffect(name) != nullptr;
}

// ---- Making a kind's object ------------------------------------------------------------------------------------

ICondition* MakeByName(const ICondition*, const char* className)
{
    return TriggerFactory::Instance().CreateCondition(className);
}

IOutcome* MakeByName(const IOutcome*, const char* className)
{
    return TriggerFactory::Instance().CreateOutcome(className);
}

const char* FamilyWord(const ICondition*)
{
    return "condition";
}

const char* FamilyWord(const IOutcome*)
{
    return "action";
}

template <typename Part, typename T>
Part* Create()
{
    return new T;
}

// A kind's arguments on their way into its new object: false (reported on the line) when one cannot be used.
template <typename T>
using Fill = bool (*)(T& part, const TriggerLine& line, const TriggerTarget& target);

template <typename Part, typename T, Fill<T> FillIt>
Part* Build(const TriggerLine& line, const TriggerTarget& target, const char* className)
{
    const Part* family = nullptr;
    Part* made = MakeByName(family, className);
    T* part = dynamic_cast<T*>(made);
    if (part == nullptr)
    {
        delete made;
        line.Report() << "no " << FamilyWord(family) << " \"" << className << "\" is registered; line skipped."
                      << std::endl;
        return nullptr;
    }
    if (!FillIt(*part, line, target))
    {
        delete part;
        return nullptr;
    }
    return part;
}

template <typename T, Fill<T> FillIt>
ConditionKind Condition(const char* keyword, const char* className, size_t arguments, const char* argumentNames)
{
    return {keyword, className, arguments, argumentNames, &Create<ICondition, T>, &Build<ICondition, T, FillIt>,
            false};
}

constexpr bool kNamedByArgument = true;
constexpr bool kNamedByKeyword = false;

template <typename T>
bool NothingToFill(T&, const TriggerLine&, const TriggerTarget&)
{
    return true;
}

template <typename T, Fill<T> FillIt = &NothingToFill<T>>
OutcomeKind Outcome(const char* keyword, const char* className, size_t arguments, const char* argumentNames,
                    bool namedByArgument)
{
    return {keyword, className, arguments, argumentNames, &Create<IOutcome, T>, &Build<IOutcome, T, FillIt>,
            namedByArgument};
}

// ---- Conditions: the arguments are line[2] on -----------------------------------------------------------------

// The kinds that test the trigger itself know it by their name.
template <typename T>
bool NameByTrigger(T& condition, const TriggerLine&, const TriggerTarget& target)
{
    condition.SetName(target.name);
    return true;
}

bool FillInteractableCollides(InteractableCollidesWithTriggerCondition& condition, const TriggerLine& line,
                              const TriggerTarget& target)
{
    condition.SetName(target.name);
    condition.m_InteractableName = line[2];
    line.Expect(IsKnownInteractable(line[2]), "interactable", line[2], kFalseCondition);
    return true;
}

bool FillInteractableUncollides(InteractableUncollidesWithTriggerCondition& condition, const TriggerLine& line,
                                const TriggerTarget& target)
{
    condition.m_TriggerName = target.name;
    condition.m_InteractableName = line[2];
    line.Expect(IsKnownInteractable(line[2]), "interactable", line[2], kFalseCondition);
    return true;
}

bool FillPropCollides(PropCollidesWithTriggerCondition& condition, const TriggerLine& line,
                      const TriggerTarget& target)
{
    condition.m_TriggerName = target.name;
    condition.m_PropName = line[2];
    line.Expect(IsKnownProp(line[2]), "prop", line[2], kFalseCondition);
    return true;
}

// ---- Actions: the arguments are line[2] on --------------------------------------------------------------------

bool FillGoToLevel(EndOfLevelOutcome& outcome, const TriggerLine& line, const TriggerTarget&)
{
    outcome.m_LevelName = line[2];
    line.Expect(NamesALevel(line[2]), "level", line[2], kNoAction);
    return true;
}

bool FillMove(MovePropOutcome& outcome, const TriggerLine& line, const TriggerTarget&)
{
    outcome.m_PropName = line[2];
    glm::vec3& target = outcome.m_Target;
    if (!line.Number(3, outcome.m_Wait) || !line.Number(4, outcome.m_Speed) || !line.Number(5, target.x) ||
        !line.Number(6, target.y) || !line.Number(7, target.z))
        return false;
    line.Expect(IsKnownProp(line[2]), "prop", line[2], kNoAction);
    return true;
}

bool FillTeleport(TeleportOutcome& outcome, const TriggerLine& line, const TriggerTarget&)
{
    glm::vec3& position = outcome.m_Position;
    return line.Number(2, position.x) && line.Number(3, position.y) && line.Number(4, position.z);
}

// Where the trigger stands when the file is read: the editor may move it later, the checkpoint stays.
bool FillSaveCheckpoint(SaveCheckpointOutcome& outcome, const TriggerLine&, const TriggerTarget& target)
{
    outcome.m_Position = target.trigger->m_PHYComponent->m_Position;
    return true;
}

bool FillEmitParticle(EmitParticleOutcome& outcome, const TriggerLine& line, const TriggerTarget& target)
{
    outcome.m_TriggerName = target.name;
    outcome.m_EffectName = line[2];
    line.Expect(IsKnownEffect(line[2]), "particle effect", line[2], kNoAction);
    return true;
}

// The text's order (sound, volume, loop) is not the fields' (sound, loop, volume): files are written in the text's.
bool FillPlaySFX(PlaySFXOutcome& outcome, const TriggerLine& line, const TriggerTarget&)
{
    if (!line.Number(3, outcome.m_Volume))
        return false;
    outcome.m_SoundID = line[2];
    outcome.m_Loop = line.Flag(4);
    line.Expect(IsKnownSound(line[2]), "sound", line[2], kNoAction);
    return true;
}

bool FillStopSFX(StopSFXOutcome& outcome, const TriggerLine& line, const TriggerTarget&)
{
    outcome.m_SoundID = line[2];
    line.Expect(IsKnownSound(line[2]), "sound", line[2], kNoAction);
    return true;
}

bool FillSetTexture(SetTextureOutcome& outcome, const TriggerLine& line, const TriggerTarget&)
{
    outcome.m_PropName = line[2];
    outcome.m_TextureID = line[3];
    line.Expect(IsKnownProp(line[2]), "prop", line[2], kNoAction);
    line.Expect(IsKnownTexture(line[3]), "texture", line[3], kNoAction);
    return true;
}

// The text's order (name, seconds, fade type) is not the fields' (name, fade type, seconds). A fade type the
// screen does not know is kept, and the outcome says so again when it runs.
bool FillSetTransition(SetTransitionOutcome& outcome, const TriggerLine& line, const TriggerTarget&)
{
    if (!line.Number(3, outcome.m_Seconds))
        return false;
    outcome.m_TransitionName = line[2];
    outcome.m_FadeType = line[4];
    if (!IsFadeType(line[4]))
        line.Report() << "Unknown fade type input: \"" << line[4] << "\"" << std::endl;
    return true;
}

bool FillPlacePlayerAt(PlacePlayerOutcome& outcome, const TriggerLine& line, const TriggerTarget&)
{
    outcome.m_TargetTriggerName = line[2];
    line.Expect(IsKnownTrigger(line[2]), "trigger", line[2], kNoAction);
    return true;
}

bool FillShow(ShowOutcome& outcome, const TriggerLine& line, const TriggerTarget&)
{
    if (!line.Number(4, outcome.m_Seconds) || !line.Integer(5, outcome.m_X) || !line.Integer(6, outcome.m_Y))
        return false;
    outcome.m_OverlayName = line[2];
    outcome.m_TextureID = line[3];
    line.Expect(IsKnownTexture(line[3]), "texture", line[3], kNoAction);
    return true;
}

bool FillHide(HideOutcome& outcome, const TriggerLine& line, const TriggerTarget&)
{
    outcome.m_OverlayName = line[2];
    return true;
}

bool FillTogglePlayerInput(TogglePlayerInput& outcome, const TriggerLine& line, const TriggerTarget&)
{
    outcome.m_Enabled = line.Flag(2);
    return true;
}

template <typename Kind>
const Kind* FindKind(const std::vector<Kind>& kinds, const std::string& keyword)
{
    for (const Kind& kind : kinds)
        if (keyword == kind.keyword)
            return &kind;
    return nullptr;
}
} // namespace

const std::vector<ConditionKind>& ConditionKinds()
{
    // "LevelStartedTriggerCondition" is not its class's name: files and tools know the kind by this one.
    static const std::vector<ConditionKind> kinds = {
        Condition<InteractableCollidesWithTriggerCondition, &FillInteractableCollides>(
            "CollidedWithInteractable", "InteractableCollidesWithTriggerCondition", 1, "interactable name"),
        Condition<PlayerCollidesWithTriggerCondition, &NameByTrigger>(
            "CollidedWithPlayer", "PlayerCollidesWithTriggerCondition", 0, ""),
        Condition<InteractableUncollidesWithTriggerCondition, &FillInteractableUncollides>(
            "UncollidedWithInteractable", "InteractableUncollidesWithTriggerCondition", 1, "interactable name"),
        Condition<PropCollidesWithTriggerCondition, &FillPropCollides>(
            "CollidedWithProp", "PropCollidesWithTriggerCondition", 1, "prop name"),
        Condition<LevelLoadedTriggerCondition, &NameByTrigger>("LevelLoaded", "LevelLoadedTriggerCondition", 0, ""),
        Condition<LevelStartedCondition, &NameByTrigger>("LevelStarted", "LevelStartedTriggerCondition", 0, ""),
    };
    return kinds;
}

const std::vector<OutcomeKind>& OutcomeKinds()
{
    static const std::vector<OutcomeKind> kinds = {
        Outcome<EndOfLevelOutcome, &FillGoToLevel>("GoToLevel", "EndOfLevelOutcome", 1, "level name",
                                                   kNamedByArgument),
        Outcome<ResetPlayerAbilityOutcome>("ReturnAbility", "ResetPlayerAbilityOutcome", 0, "", kNamedByKeyword),
        Outcome<MovePropOutcome, &FillMove>("Move", "MovePropOutcome", 6, "prop name, wait, speed, x, y, z",
                                            kNamedByArgument),
        Outcome<TeleportOutcome, &FillTeleport>("Teleport", "TeleportOutcome", 3, "x, y, z", kNamedByKeyword),
        Outcome<JournalOutcome>("ToggleJournal", "JournalOutcome", 0, "", kNamedByKeyword),
        Outcome<SaveCheckpointOutcome, &FillSaveCheckpoint>("SaveCheckPoint", "SaveCheckpointOutcome", 0, "",
                                                            kNamedByKeyword),
        Outcome<EmitParticleOutcome, &FillEmitParticle>("EmitParticle", "EmitParticleOutcome", 1, "effect name",
                                                        kNamedByArgument),
        Outcome<PlaySFXOutcome, &FillPlaySFX>("PlaySFX", "PlaySFXOutcome", 3, "sound id, volume, loop",
                                              kNamedByArgument),
        Outcome<StopSFXOutcome, &FillStopSFX>("StopSFX", "StopSFXOutcome", 1, "sound id", kNamedByArgument),
        Outcome<SetTextureOutcome, &FillSetTexture>("SetTexture", "SetTextureOutcome", 2, "prop name, texture id",
                                                    kNamedByArgument),
        Outcome<KillPlayerOutcome>("KillPlayer", "KillPlayerOutcome", 0, "", kNamedByKeyword),
        Outcome<SetTransitionOutcome, &FillSetTransition>("SetTransition", "SetTransitionOutcome", 3,
                                                          "transition name, seconds, fade type", kNamedByKeyword),
        Outcome<PlacePlayerOutcome, &FillPlacePlayerAt>("PlacePlayerAt", "PlacePlayerOutcome", 1, "trigger name",
                                                        kNamedByArgument),
        Outcome<ShowOutcome, &FillShow>("Show", "ShowOutcome", 5, "overlay name, texture id, seconds, x, y",
                                        kNamedByArgument),
        Outcome<HideOutcome, &FillHide>("Hide", "HideOutcome", 1, "overlay name", kNamedByArgument),
        Outcome<ShowBaka>("ShowBaka", "ShowBaka", 0, "", kNamedByKeyword),
        Outcome<HideBaka>("HideBaka", "HideBaka", 0, "", kNamedByKeyword),
        Outcome<ShowCrosshair>("ShowCrosshair", "ShowCrosshair", 0, "", kNamedByKeyword),
        Outcome<HideCrosshair>("HideCrosshair", "HideCrosshair", 0, "", kNamedByKeyword),
        Outcome<TogglePlayerInput, &FillTogglePlayerInput>("TogglePlayerInput", "TogglePlayerInput", 1, "enabled",
                                                           kNamedByKeyword),
    };
    return kinds;
}

const ConditionKind* FindConditionKind(const std::string& keyword)
{
    return FindKind(ConditionKinds(), keyword);
}

const OutcomeKind* FindOutcomeKind(const std::string& keyword)
{
    return FindKind(OutcomeKinds(), keyword);
}

} // namespace ZENDAR
