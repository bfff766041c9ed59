// Makes trigger conditions and outcomes by class name. Start-up registers one creator per class; the trigger file
// reader and the trigger editor then ask for new objects by name. The factory only creates: whoever asks owns what
// it gets (a trigger owns its conditions and outcomes), and the factory keeps no reference to it.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ZENDAR
{
class ICondition;
class IOutcome;

class TriggerFactory
{
public:
    using ConditionCreator = ICondition* (*)();
    using OutcomeCreator = IOutcome* (*)();

    static TriggerFactory& Instance();

    // The conditions, then the outcomes, of the kinds' tables (TriggerKinds.h), each under its class name and its
    // number. Registering again replaces what was there, so running it twice changes nothing.
    static void RegisterAll();

    void RegisterCondition(const std::string& name, int number, ConditionCreator creator);
    void RegisterOutcome(const std::string& name, int number, OutcomeCreator creator);

    // A new object of the class registered under the name (exact, case included), or null for a name that is not
    // registered in that family: conditions and outcomes are looked up apart.
    ICondition* CreateCondition(const std::string& name) const;
    IOutcome* CreateOutcome(const std::string& name) const;
    // Whether an outcome class is registered under the name (the trigger editor offers only those).
    bool HasOutcome(const std::string& name) const;

    // Runs and empties the ownership list of the level with that title; a title without a list does nothing.
    // Nothing the game makes is entered there: conditions and outcomes belong to their triggers alone.
    void FreeLevelObjects(const std::string& levelTitle);

private:
    struct Owned
    {
        void* object;
        void (*deleter)(void*);
    };

    TriggerFactory() = default;
    TriggerFactory(const TriggerFactory&) = delete;
    TriggerFactory& operator=(const TriggerFactory&) = delete;

    std::map<std::string, ConditionCreator> m_ConditionsByName;
    std::map<std::string, OutcomeCreator> m_OutcomesByName;
    std::map<int, ConditionCreator> m_ConditionsByNumber;
    std::map<int, OutcomeCreator> m_OutcomesByNumber;
    std::map<std::string, std::vector<Owned>> m_LevelObjects;
};
} // namespace ZENDAR
