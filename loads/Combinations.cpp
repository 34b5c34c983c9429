/*
 * Counts and builds load-case combinations for load-case and superposition groups. The counting
 * functions follow the same rules as the builders, but in doubles, so AppendCombinations can test
 * the resulting size against the bounds before BuildLC or BuildSP allocate anything. Lists own
 * their CCombination objects; Take moves them between lists and Combine deletes those it has
 * consumed.
 */
#include "loads/Combinations.h"

#include <cmath>
#include <limits>

#include "loads/IQLCGEntry.h"
#include "loads/IQLCGroup.h"
#include "loads/IQSPGEntry.h"
#include "loads/IQSPGroup.h"
#include "platform/core/UiServices.h"

namespace {

constexpr UINT kTooManyLoadCasesId = 2669;

// A product that stays 0 when either side is 0, also against infinity.
double Times(double a, double b)
{
    // This keeps a zero factor from turning infinity into NaN: an infinite gathered.lists times an
    // entry's 0 entries stays 0.
    return (a == 0.0 || b == 0.0) ? 0.0 : a * b;
}

CCombinationCount Plus(const CCombinationCount& a, const CCombinationCount& b)
{
    return {a.lists + b.lists, a.entries + b.entries};
}

// Every gathered combination meets every combination of the entry.
CCombinationCount Combined(const CCombinationCount& gathered, const CCombinationCount& entry)
{
    // A zero count stands for an empty list, which Take fills by appending, so the other count
    // passes through unchanged.
    if (gathered.lists == 0.0)
        return entry;
    if (entry.lists == 0.0)
        return gathered;
    // Each gathered combination recurs once per entry combination, and the reverse also holds: 2
    // lists with 3 entries against 4 lists with 5 entries give 8 lists and 3*4 + 5*2 = 22 entries.
    return {Times(gathered.lists, entry.lists),
            Times(gathered.entries, entry.lists) + Times(entry.entries, gathered.lists)};
}

CCombinationCount Apply(int rule, const CCombinationCount& gathered, const CCombinationCount& entry)
{
    if (rule == 1)
        return Plus(gathered, entry);
    if (rule == 0)
        return Combined(gathered, entry);
    return gathered;
}

void BuildLC(const IQLCGroup& group, CCombinationList& list)
{
    const int n = group.GetLoadCaseCount();
    const int type = group.GetType();
    const int rule = group.GetSuperpositionRule();
    // Unknown types or rules build nothing, which matches their zero count.
    if (type < 0 || type > 2 || (rule != 0 && rule != 1))
        return;
    if (rule == 1)
    {
        for (int j = 0; j < n; ++j)
        {
            auto* single = new CCombination(10);
            single->AddTail(group.GetLoadCase(j));
            list.AddTail(single);
        }
        return;
    }
    if (type == 0)
    {
        auto* all = new CCombination(10);
        for (int j = 0; j < n; ++j)
            all->AddTail(group.GetLoadCase(j));
        list.AddTail(all);
        return;
    }
    // Every subset, by the bits of d; the count check keeps n small.
    const unsigned long long subsets = 1ULL << n;
    // d = 0 yields the empty combination, so 2^n lists are appended; with kMaxCombinations at
    // 65536, a lone group passes only for n up to 16.
    for (unsigned long long d = 0; d < subsets; ++d)
    {
        auto* subset = new CCombination(10);
        for (int j = 0; j < n; ++j)
            if (d & (1ULL << j))
                subset->AddTail(group.GetLoadCase(j));
        list.AddTail(subset);
    }
}

// The additive step: c_k + t_0 in place, then c_k + t_j appended for each
// k in turn.
void Combine(CCombinationList& list, CCombinationList& entry)
{
    if (entry.IsEmpty())
        return;
    // m is fixed before anything is appended, so the new combinations are not themselves extended
    // in this loop.
    const int m = list.GetCount();
    POSITION at = list.GetHeadPosition();
    for (int k = 0; k < m; ++k)
    {
        CCombination* gathered = list.GetNext(at);
        // The copy is taken before t_0 is added, so the appended combinations hold c_k + t_j
        // rather than c_k + t_0 + t_j.
        const CCombination before(*gathered);
        POSITION t = entry.GetHeadPosition();
        gathered->AddTail(entry.GetNext(t));
        while (t)
        {
            const CCombination* next = entry.GetNext(t);
            auto* made = new CCombination(before);
            made->AddTail(next);
            list.AddTail(made);
        }
    }
    // Only the contents of the entry's combinations were used, so the combinations are deleted
    // here and the entry is left empty.
    DeleteCombinations(entry);
}

void BuildSP(const IQSPGroup& group, CCombinationList& list);

template <class Build>
void Take(int rule, CCombinationList& list, Build build)
{
    if (rule != 0 && rule != 1)
        return;
    CCombinationList own;
    build(own);
    // When the group is excluding, or nothing has been gathered yet, the pointers move to list,
    // and RemoveAll empties own without deleting what list now holds.
    if (rule == 1 || list.IsEmpty())
    {
        POSITION p = own.GetHeadPosition();
        while (p)
            list.AddTail(own.GetNext(p));
        own.RemoveAll();
        return;
    }
    Combine(list, own);
}

void BuildSP(const IQSPGroup& group, CCombinationList& list)
{
    // Null entries and entries without a group are skipped here, just as in the count.
    for (int i = 0; i < group.GetLCGEntryCount(); ++i)
    {
        const IQLCGEntry* entry = group.GetLCGEntry(i);
        const IQLCGroup* lcGroup = entry ? entry->GetLCGroup() : nullptr;
        if (!lcGroup)
            continue;
        Take(group.GetSuperpositionRule(), list, [&](CCombinationList& own) { BuildLC(*lcGroup, own); });
    }
    for (int i = 0; i < group.GetSPGEntryCount(); ++i)
    {
        const IQSPGEntry* entry = group.GetSPGEntry(i);
        const IQSPGroup* nested = entry ? entry->GetSPGroup() : nullptr;
        if (!nested)
            continue;
        Take(group.GetSuperpositionRule(), list, [&](CCombinationList& own) { BuildSP(*nested, own); });
    }
}

bool Refuse()
{
    AfxMessageBox(kTooManyLoadCasesId, MB_OK);
    return false;
}

} // namespace

CCombinationCount CountCombinations(const IQLCGroup& group)
{
    // n is held as a double, so 2^n overflows to infinity instead of wrapping.
    const double n = group.GetLoadCaseCount();
    const int type = group.GetType();
    const int rule = group.GetSuperpositionRule();
    if (type < 0 || type > 2)
        return {};
    if (rule == 1)
        return {n, n};
    if (rule != 0)
        return {};
    if (type == 0)
        return {1.0, n};
    const double subsets = std::ldexp(1.0, static_cast<int>(n));
    // Each load case lies in half of the subsets: n = 3 gives 8 lists and 3*4 = 12 entries.
    return {subsets, n == 0.0 ? 0.0 : n * std::ldexp(1.0, static_cast<int>(n) - 1)};
}

CCombinationCount CountCombinations(const IQSPGroup& group, CCombinationCount start)
{
    CCombinationCount count = start;
    for (int i = 0; i < group.GetLCGEntryCount(); ++i)
    {
        const IQLCGEntry* entry = group.GetLCGEntry(i);
        if (const IQLCGroup* lcGroup = entry ? entry->GetLCGroup() : nullptr)
            count = Apply(group.GetSuperpositionRule(), count, CountCombinations(*lcGroup));
    }
    for (int i = 0; i < group.GetSPGEntryCount(); ++i)
    {
        const IQSPGEntry* entry = group.GetSPGEntry(i);
        if (const IQSPGroup* nested = entry ? entry->GetSPGroup() : nullptr)
            count = Apply(group.GetSuperpositionRule(), count, CountCombinations(*nested));
    }
    return count;
}

CCombinationCount CountCombinations(const CCombinationList& list)
{
    CCombinationCount count;
    POSITION p = list.GetHeadPosition();
    while (p)
    {
        count.lists += 1.0;
        count.entries += list.GetNext(p)->GetCount();
    }
    return count;
}

bool IsWithinCombinationBounds(const CCombinationCount& count)
{
    // Written so that a NaN never passes.
    return count.lists <= kMaxCombinations && count.entries <= kMaxCombinationEntries;
}

bool AppendCombinations(const IQLCGroup& group, CCombinationList& list)
{
    // A load-case group only appends, so the list's count and the group's count simply add.
    if (!IsWithinCombinationBounds(Plus(CountCombinations(list), CountCombinations(group))))
        return Refuse();
    BuildLC(group, list);
    return true;
}

bool AppendCombinations(const IQSPGroup& group, CCombinationList& list)
{
    // An additive superposition group combines with what the list already holds, so counting
    // starts from the list's own count.
    if (!IsWithinCombinationBounds(CountCombinations(group, CountCombinations(list))))
        return Refuse();
    BuildSP(group, list);
    return true;
}

void DeleteCombinations(CCombinationList& list)
{
    POSITION p = list.GetHeadPosition();
    while (p)
        delete list.GetNext(p);
    list.RemoveAll();
}
