// The factory makes each registered condition and outcome class by its registered name, and nothing for any other.
#include "flow/triggers/TriggerConditions.h"
#include "flow/triggers/TriggerFactory.h"
#include "flow/triggers/TriggerOutcomes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ZENDAR;

namespace
{
TEST(TriggerFactory, EveryRegisteredNameMakesANewObjectOfItsClass)
{
    TriggerFactory::RegisterAll();
    TriggerFactory::RegisterAll(); // a second registration replaces the first
    const TriggerFactory& factory = TriggerFactory::Instance();
    const std::vector<std::pair<std::string, int>> conditions = {
        {"InteractableCollidesWithTriggerCondition", TypeID<InteractableCollidesWithTriggerCondition>},
        {"PlayerCollidesWithTriggerCondition", TypeID<PlayerCollidesWithTriggerCondition>},
        {"InteractableUncollidesWithTriggerCondition", TypeID<InteractableUncollidesWithTriggerCondition>},
        {"PropCollidesWithTriggerCondition", TypeID<PropCollidesWithTriggerCondition>},
        {"LevelLoadedTriggerCondition", TypeID<LevelLoadedTriggerCondition>},
        {"LevelStartedTriggerCondition", TypeID<LevelStartedCondition>},
    };
    for (const auto& c : conditions)
    {
        std::unique_ptr<ICondition> first(factory.CreateCondition(c.first));
        std::unique_ptr<ICondition> second(factory.CreateCondition(c.first));
        ASSERT_NE(first, nullptr) << c.first;
        EXPECT_EQ(first->GetTypeID(), c.second) << c.first;
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(first->GetName(), "");
        EXPECT_EQ(std::unique_ptr<IOutcome>(factory.CreateOutcome(c.first)), nullptr) << c.first;
    }
    const std::vector<std::pair<std::string, int>> outcomes = {
        {"EndOfLevelOutcome", TypeID<EndOfLevelOutcome>},
        {"ResetPlayerAbilityOutcome", TypeID<ResetPlayerAbilityOutcome>},
        {"MovePropOutcome", TypeID<MovePropOutcome>},
        {"TeleportOutcome", TypeID<TeleportOutcome>},
        {"JournalOutcome", TypeID<JournalOutcome>},
        {"SaveCheckpointOutcome", TypeID<SaveCheckpointOutcome>},
        {"EmitParticleOutcome", TypeID<EmitParticleOutcome>},
        {"PlaySFXOutcome", TypeID<PlaySFXOutcome>},
        {"StopSFXOutcome", TypeID<StopSFXOutcome>},
        {"SetTextureOutcome", TypeID<SetTextureOutcome>},
        {"KillPlayerOutcome", TypeID<KillPlayerOutcome>},
        {"SetTransitionOutcome", TypeID<SetTransitionOutcome>},
        {"PlacePlayerOutcome", TypeID<PlacePlayerOutcome>},
        {"ShowOutcome", TypeID<ShowOutcome>},
        {"HideOutcome", TypeID<HideOutcome>},
        {"ShowBaka", TypeID<ShowBaka>},
        {"HideBaka", TypeID<HideBaka>},
        {"ShowCrosshair", TypeID<ShowCrosshair>},
        {"HideCrosshair", TypeID<HideCrosshair>},
        {"TogglePlayerInput", TypeID<TogglePlayerInput>},
    };
    for (const auto& o : outcomes)
    {
        std::unique_ptr<IOutcome> outcome(factory.CreateOutcome(o.first));
        ASSERT_NE(outcome, nullptr) << o.first;
        EXPECT_EQ(outcome->GetTypeID(), o.second) << o.first;
        EXPECT_EQ(std::unique_ptr<ICondition>(factory.CreateCondition(o.first)), nullptr) << o.first;
    }
    for (const char* unknown : {"LevelStartedCondition", "levelloadedtriggercondition", "PlaySfxOutcome", ""})
    {
        EXPECT_EQ(std::unique_ptr<ICondition>(factory.CreateCondition(unknown)), nullptr) << unknown;
        EXPECT_EQ(std::unique_ptr<IOutcome>(factory.CreateOutcome(unknown)), nullptr) << unknown;
    }
}
} // namespace
