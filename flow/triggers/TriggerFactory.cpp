/*
 * Creates conditions and outcomes by class name through creators kept in maps, and destroys the
 * objects recorded for a level. RegisterAll fills the maps from the two kind lists and has to run
 * first, because until then every name lookup gives null.
 */
#include "flow/triggers/TriggerFactory.h"

#include "flow/triggers/TriggerKinds.h"

namespace ZENDAR
{

namespace
{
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
    const std::vector<ConditionKind>& conditions = ConditionKinds();
    // The position in the list becomes the number, so inserting a kind ahead of position 2 moves
    // that one to 3.
    for (size_t number = 0; number < conditions.size(); ++number)
        f.RegisterCondition(conditions[number].className, static_cast<int>(number), conditions[number].create);
    const std::vector<OutcomeKind>& outcomes = OutcomeKinds();
    for (size_t number = 0; number < outcomes.size(); ++number)
        f.RegisterOutcome(outcomes[number].className, static_cast<int>(number), outcomes[number].create);
}

void TriggerFactory::RegisterCondition(const std::string& name, int number, ConditionCreator creator)
{
    // Registering a name again replaces its creator here, while an earlier number keeps the old
    // one.
    m_ConditionsByName[name] = creator;
    m_ConditionsByNumber[number] = creator;
}

void TriggerFactory::RegisterOutcome(const std::string& name, int number, OutcomeCreator creator)
{
    m_OutcomesByName[name] = creator;
    m_OutcomesByNumber[number] = creator;
}

// Gives null for an unknown name. The new object is not entered in m_LevelObjects here.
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
    // Taking the list out first keeps the loop valid even if a deleter changes m_LevelObjects. The
    // title stays in the map with an empty list, so a second call frees nothing twice.
    owned.swap(it->second);
    for (const Owned& entry : owned)
        if (entry.object != nullptr)
            entry.deleter(entry.object);
}

} // namespace ZENDAR
