#include "flow/triggers/TriggerFactory.h"

#include "flow/triggers/TriggerConditions.h"
#include "flow/triggers/TriggerOutcomes.h"

namespace ZENDAR
{

namespace
{
template <typename T>
ICondition* MakeCondition()
{
    return new T;
}

template <typename T>
IOutcome* MakeOutcome()
{
    return new T;
}

template <typename Creator>
Creator Lookup(const std::map<std::string, Creator>& creators, const std::string& name)
{
    const auto it = creators.find(name);
    return it != creators.end() ? it->second : nullptr;
}
} // namespace

TriggerFactory& TriggerFactory::Instance()
{
    static TriggerFactory factory;
    return factory;
}

void TriggerFactory::RegisterAll()
{
    TriggerFactory& f = Instance();
    // The numbers are fixed per class; the trigger editor and older tools name kinds by them.
    f.RegisterCondition("InteractableCollidesWithTriggerCondition", 0,
                        &MakeCondition<InteractableCollidesWithTriggerCondition>);
    f.RegisterCondition("PlayerCollidesWithTriggerCondition", 1, &MakeCondition<PlayerCollidesWithTriggerCondition>);
    f.RegisterCondition("InteractableUncollidesWithTriggerCondition", 2,
                        &MakeCondition<InteractableUncollidesWithTriggerCondition>);
    f.RegisterCondition("PropCollidesWithTriggerCondition", 3, &MakeCondition<PropCollidesWithTriggerCondition>);
    f.RegisterCondition("LevelLoadedTriggerCondition", 4, &MakeCondition<LevelLoadedTriggerCondition>);
    // Registered under another name than its class's: files and tools use this one.
    f.RegisterCondition("LevelStartedTriggerCondition", 5, &MakeCondition<LevelStartedCondition>);

    f.RegisterOutcome("EndOfLevelOutcome", 0, &MakeOutcome<EndOfLevelOutcome>);
    f.RegisterOutcome("ResetPlayerAbilityOutcome", 1, &MakeOutcome<ResetPlayerAbilityOutcome>);
    f.RegisterOutcome("MovePropOutcome", 2, &MakeOutcome<MovePropOutcome>);
    f.RegisterOutcome("TeleportOutcome", 3, &MakeOutcome<TeleportOutcome>);
    f.RegisterOutcome("JournalOutcome", 4, &MakeOutcome<JournalOutcome>);
    f.RegisterOutcome("SaveCheckpointOutcome", 5, &MakeOutcome<SaveCheckpointOutcome>);
    f.RegisterOutcome("EmitParticleOutcome", 6, &MakeOutcome<EmitParticleOutcome>);
    f.RegisterOutcome("PlaySFXOutcome", 7, &MakeOutcome<PlaySFXOutcome>);
    f.RegisterOutcome("StopSFXOutcome", 8, &MakeOutcome<StopSFXOutcome>);
    f.RegisterOutcome("SetTextureOutcome", 9, &MakeOutcome<SetTextureOutcome>);
    f.RegisterOutcome("KillPlayerOutcome", 10, &MakeOutcome<KillPlayerOutcome>);
    f.RegisterOutcome("SetTransitionOutcome", 11, &MakeOutcome<SetTransitionOutcome>);
    f.RegisterOutcome("PlacePlayerOutcome", 12, &MakeOutcome<PlacePlayerOutcome>);
    f.RegisterOutcome("ShowOutcome", 13, &MakeOutcome<ShowOutcome>);
    f.RegisterOutcome("HideOutcome", 14, &MakeOutcome<HideOutcome>);
    f.RegisterOutcome("ShowBaka", 15, &MakeOutcome<ShowBaka>);
    f.RegisterOutcome("HideBaka", 16, &MakeOutcome<HideBaka>);
    f.RegisterOutcome("ShowCrosshair", 17, &MakeOutcome<ShowCrosshair>);
    f.RegisterOutcome("HideCrosshair", 18, &MakeOutcome<HideCrosshair>);
    f.RegisterOutcome("TogglePlayerInput", 19, &MakeOutcome<TogglePlayerInput>);
}

void TriggerFactory::RegisterCondition(const std::string& name, int number, ConditionCreator creator)
{
    m_ConditionsByName[name] = creator;
    m_ConditionsByNumber[number] = creator;
}

void TriggerFactory::RegisterOutcome(const std::string& name, int number, OutcomeCreator creator)
{
    m_OutcomesByName[name] = creator;
    m_OutcomesByNumber[number] = creator;
}

ICondition* TriggerFactory::CreateCondition(const std::string& name) const
{
    const ConditionCreator creator = Lookup(m_ConditionsByName, name);
    return creator ? creator() : nullptr;
}

IOutcome* TriggerFactory::CreateOutcome(const std::string& name) const
{
    const OutcomeCreator creator = Lookup(m_OutcomesByName, name);
    return creator ? creator() : nullptr;
}

bool TriggerFactory::HasOutcome(const std::string& name) const
{
    return Lookup(m_OutcomesByName, name) != nullptr;
}

void TriggerFactory::FreeLevelObjects(const std::string& levelTitle)
{
    const auto it = m_LevelObjects.find(levelTitle);
    if (it == m_LevelObjects.end())
        return;
    std::vector<Owned> owned;
    owned.swap(it->second);
    for (const Owned& entry : owned)
        if (entry.object != nullptr)
            entry.deleter(entry.object);
}

} // namespace ZENDAR
