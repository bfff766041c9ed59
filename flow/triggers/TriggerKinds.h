// The kinds of condition and action a trigger file can name, one row each: the keyword the file writes, the class
// name the factory makes it by, the arguments the line carries and how they fill the new object. The factory
// registers its creators from these rows and the trigger file reader builds from them, so a new kind is its class
// and one row. A row's place in its table is the kind's number in the factory: new kinds go at the end.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ZENDAR
{
class ICondition;
class IOutcome;
class TriggerLine;
struct TriggerTarget;

template <typename Part>
struct TriggerKind
{
    const char* keyword;       // after "Condition:" or "Action:"
    const char* className;     // the factory's name for the class
    size_t arguments;          // the tokens after the keyword that the kind reads
    const char* argumentNames; // what a message calls them when some are missing
    // The class's plain construction: what the factory registers under the class name.
    Part* (*create)();
    // A new object made by the factory under `className` and filled from the line's arguments (the line holds
    // them all), or null when the factory makes none or an argument cannot be used (reported on the line).
    Part* (*build)(const TriggerLine& line, const TriggerTarget& target, const char* className);
    // Outcomes only: the outcome's name is the keyword and its first argument joined, else the keyword.
    bool namedByArgument;
};

using ConditionKind = TriggerKind<ICondition>;
using OutcomeKind = TriggerKind<IOutcome>;

const std::vector<ConditionKind>& ConditionKinds();
const std::vector<OutcomeKind>& OutcomeKinds();

// The row of a keyword (exact, case included), or null.
const ConditionKind* FindConditionKind(const std::string& keyword);
const OutcomeKind* FindOutcomeKind(const std::string& keyword);

} // namespace ZENDAR
