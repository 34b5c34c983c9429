#pragma once
// Load-case combinations of a group: the lists of load cases that act
// together, one list per alternative, without any factor. A load-case group
// lists them by its type and rule; a superposition group gathers those of
// its entries (load-case-group entries first, then nested superposition
// groups), appending them when it is excluding and combining each gathered
// combination with each of the entry's when it is additive.
//
// The number of combinations grows as 2^n for an additive variable group of
// n load cases and multiplies across additive entries, so it is counted
// before anything is built: a result of more than kMaxCombinations
// combinations, or of more than kMaxCombinationEntries load-case references
// in all of them together, is refused with message 2669 and leaves the list
// unchanged.
//
// A superposition group always builds the combinations of a nested
// superposition group in a list of its own and then appends them (excluding)
// or combines with them (additive), so a nested additive group below an
// excluding one adds its own alternatives instead of extending those of the
// entries before it.

#include "platform/core/Collections.h"

class IQLoadCase;
class IQLCGroup;
class IQSPGroup;

using CCombination = CList<const IQLoadCase*>;
using CCombinationList = CList<CCombination*>;

inline constexpr double kMaxCombinations = 65536.0;
inline constexpr double kMaxCombinationEntries = 4194304.0;

// How many combinations a list holds and how many load-case references they
// hold together; infinite when beyond any bound.
struct CCombinationCount
{
    double lists = 0.0;
    double entries = 0.0;
};

// Counts without building anything.
CCombinationCount CountCombinations(const IQLCGroup& group);
// The count of `list` after the superposition group has worked on a list
// whose count is `start`.
CCombinationCount CountCombinations(const IQSPGroup& group, CCombinationCount start = {});
// What a list holds now.
CCombinationCount CountCombinations(const CCombinationList& list);
// True when a list of this count stays within both bounds.
bool IsWithinCombinationBounds(const CCombinationCount& count);

// Appends the group's combinations to `list` (a superposition group that is
// additive also combines what the list already holds). Above the bounds:
// message 2669, nothing appended, false.
bool AppendCombinations(const IQLCGroup& group, CCombinationList& list);
bool AppendCombinations(const IQSPGroup& group, CCombinationList& list);

// Deletes every combination of the list and empties it.
void DeleteCombinations(CCombinationList& list);

// Owns a list of combinations for its lifetime.
class CCombinationListOwner
{
public:
    CCombinationListOwner() = default;
    ~CCombinationListOwner() { DeleteCombinations(m_list); }
    CCombinationListOwner(const CCombinationListOwner&) = delete;
    CCombinationListOwner& operator=(const CCombinationListOwner&) = delete;
    CCombinationList& Get() { return m_list; }
    const CCombinationList& Get() const { return m_list; }

private:
    CCombinationList m_list;
};
