#include "loads/SPGroup.h"

#include "loads/GroupEntryResolver.h"
#include "loads/IQLoadCaseAnalyses.h"
#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/ResultRefresh.h"
#include "loads/SPGEntry.h"
#include "loads/System.h"
#include "model/IQMember.h"
#include "platform/core/Exception.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

CSPGroup::CSPGroup(CSystem* system, const CString& name, const int& rule)
    : m_name(name), m_system(system), m_rule(rule)
{
    // The envelope samples of this group record its entries; they reach the
    // load cases behind them through the groups' resolver.
    CGroupEntryResolver::Install();
    m_designProps.Init(system ? static_cast<int>(system->GetMemberCount()) : 0);
}

CSPGroup::~CSPGroup()
{
    for (int i = 0; i < m_lcgEntries.GetSize(); ++i)
        delete m_lcgEntries[i];
    m_lcgEntries.RemoveAll();
    for (int i = 0; i < m_spgEntries.GetSize(); ++i)
        delete m_spgEntries[i];
    m_spgEntries.RemoveAll();
    m_designProps.RemoveAll();
}

IQLCGEntry* CSPGroup::GetLCGEntry(int i) const
{
    return m_lcgEntries[i];
}

IQSPGEntry* CSPGroup::GetSPGEntry(int i) const
{
    return m_spgEntries[i];
}

bool CSPGroup::GetTypeFlag(const int& code) const
{
    switch (code)
    {
    case 0: return m_containsPermanent;
    case 1: return m_containsVariable;
    case 2: return m_containsAccidental;
    default: return false;
    }
}

IQSystem* CSPGroup::GetSystem() const
{
    return m_system;
}

IQSPGroupR1* CSPGroup::GetR1()
{
    RefreshGroupR1(m_r1, m_stamp, m_system ? m_system->GetAnalyses() : nullptr, 2,
                   [this](IQLoadCaseAnalyses& analyses) { analyses.RunSPGroup1(*this, m_r1); });
    return &m_r1;
}

IQSPGroupR2* CSPGroup::GetR2()
{
    RefreshGroupR2(m_r2, m_stamp, m_system ? m_system->GetSystemR2() : nullptr,
                   m_system ? m_system->GetAnalyses() : nullptr, 2,
                   [this](IQLoadCaseAnalyses& analyses) { return analyses.RunSPGroup2(*this, m_r2); });
    return &m_r2;
}

IQGeneralDesignR1* CSPGroup::GetGeneralDesignR1()
{
    RefreshGeneralDesign(*this, m_system ? m_system->GetAnalyses() : nullptr, m_stamp, m_generalDesign);
    return &m_generalDesign;
}

void CSPGroup::CopyDesignMProps(CSPGroup& target) const
{
    m_designProps.CopyTo(target.m_designProps);
}

void CSPGroup::AddLCGEntry(CLCGEntry* entry)
{
    m_lcgEntries.Add(entry);
    if (m_typeCountsExact)
    {
        CountTypes(*entry, +1);
        ApplyTypeCounts();
    }
    else
        UpdateTypeFlags();
    SetModified();
}

void CSPGroup::AddLCGroup(double factor1, double factor2, CLCGroup* group)
{
    CLCGEntry* entry = new CLCGEntry(this, factor1, factor2, group);
    AddLCGEntry(entry);
}

namespace
{
// Scratch storage of the walks over the nesting, kept from walk to walk so
// that a change of a group allocates nothing once the walks have grown to
// the size of the nesting. A walk calls nothing that walks again.
struct SUpwardStep
{
    CSPGroup* group;
    const CGroupEntryLinkBase* next; // the owner to take next, going backwards
};
thread_local std::vector<SUpwardStep> t_upwardPath;
thread_local std::vector<CSPGroup*> t_finished;
thread_local std::vector<const CSPGroup*> t_open;
} // namespace

std::uint64_t CSPGroup::NextWalk()
{
    // Process-wide, so that walks on other threads never share a number;
    // 64 bits never wrap round to a number a group still holds.
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool CSPGroup::Reaches(const CSPGroup* target) const
{
    // A group nested along several paths is searched once: the walk is
    // linear in groups and entries however often the nesting shares groups.
    if (this == target)
        return true;
    if (m_spgEntries.IsEmpty())
        return false;
    const std::uint64_t walk = NextWalk();
    m_walk = walk;
    std::vector<const CSPGroup*>& open = t_open;
    open.clear();
    open.push_back(this);
    while (!open.empty())
    {
        const CSPGroup* group = open.back();
        open.pop_back();
        for (int i = 0; i < group->m_spgEntries.GetSize(); ++i)
        {
            const CSPGroup* nested = group->m_spgEntries[i]->GetSPGroupPtr();
            if (nested == target)
                return true;
            if (nested && nested->m_walk != walk)
            {
                nested->m_walk = walk;
                open.push_back(nested);
            }
        }
    }
    return false;
}

bool CSPGroup::WouldCloseCycle(const CSPGroup* group) const
{
    // The nesting below `group` is acyclic (every addition is checked), so
    // the downward search ends. A path from another group to this one ends
    // with an entry naming this group: without one, only this group itself
    // closes a cycle, and a group that nests nothing reaches only itself.
    if (!group)
        return false;
    if (group == this)
        return true;
    if (!IsReferenced() || group->m_spgEntries.IsEmpty())
        return false;
    return group->Reaches(this);
}

void CSPGroup::AddSPGEntry(CSPGEntry* entry)
{
    if (WouldCloseCycle(entry->GetSPGroupPtr()))
    {
        delete entry;
        AfxThrowInvalidArgException();
    }
    m_spgEntries.Add(entry);
    if (m_typeCountsExact)
    {
        CountTypes(*entry, +1);
        ApplyTypeCounts();
    }
    else
        UpdateTypeFlags();
    SetModified();
}

void CSPGroup::AddSPGroup(double factor, CSPGroup* group)
{
    // AddSPGEntry checks for a cycle and, refusing one, deletes the entry:
    // the nesting is searched once.
    AddSPGEntry(new CSPGEntry(this, factor, group));
}

namespace
{
// An entry of the nesting by the positions of its groups.
struct SNestingEdge
{
    int owner;
    int nested;
};

// Walks the nesting of `count` groups that the first `edgeCount` of `edges`
// form (each group's entries in the order given), depth first from every
// group in turn, each group and entry once. False when an entry leads back
// to a group on the path walked, i.e. the entries contain a cycle;
// otherwise true, with every group in `nestedFirst` (when given) after the
// groups it nests.
bool OrderNestedFirst(int count, const std::vector<SNestingEdge>& edges, std::size_t edgeCount,
                      std::vector<int>* nestedFirst)
{
    // The entries of group g are targets[first[g] … first[g + 1]).
    std::vector<std::size_t> first(static_cast<std::size_t>(count) + 1, 0);
    for (std::size_t e = 0; e < edgeCount; ++e)
        ++first[static_cast<std::size_t>(edges[e].owner) + 1];
    for (std::size_t g = 0; g < static_cast<std::size_t>(count); ++g)
        first[g + 1] += first[g];
    std::vector<int> targets(edgeCount);
    std::vector<std::size_t> fill(first.begin(), first.end() - 1);
    for (std::size_t e = 0; e < edgeCount; ++e)
        targets[fill[static_cast<std::size_t>(edges[e].owner)]++] = edges[e].nested;

    enum : unsigned char
    {
        unseen,
        onPath,
        finished
    };
    std::vector<unsigned char> state(static_cast<std::size_t>(count), unseen);
    struct SStep
    {
        int group;
        std::size_t next;
    };
    std::vector<SStep> path;
    for (int root = 0; root < count; ++root)
    {
        if (state[static_cast<std::size_t>(root)] != unseen)
            continue;
        state[static_cast<std::size_t>(root)] = onPath;
        path.push_back({root, first[static_cast<std::size_t>(root)]});
        while (!path.empty())
        {
            SStep& step = path.back();
            const std::size_t group = static_cast<std::size_t>(step.group);
            if (step.next == first[group + 1])
            {
                state[group] = finished;
                if (nestedFirst)
                    nestedFirst->push_back(step.group);
                path.pop_back();
                continue;
            }
            const int nested = targets[step.next++];
            unsigned char& seen = state[static_cast<std::size_t>(nested)];
            if (seen == onPath)
                return false;
            if (seen == unseen)
            {
                seen = onPath;
                path.push_back({nested, first[static_cast<std::size_t>(nested)]});
            }
        }
    }
    return true;
}
} // namespace

int CSPGroup::AddSPGEntriesAtOnce(CSystem& system, const std::vector<SNewSPGEntry>& entries)
{
    const int count = static_cast<int>(system.GetSPGroupCount());
    const auto positionOf = [&](const CSPGroup* group) {
        const int position = system.FindSPGroup(group);
        if (position >= count)
            AfxThrowInvalidArgException();
        return position;
    };
    std::vector<SNestingEdge> edges;
    for (int g = 0; g < count; ++g)
    {
        const CSPGroup& group = *system.GetSPGroupAt(g);
        for (int e = 0; e < group.m_spgEntries.GetSize(); ++e)
        {
            const int nested = system.FindSPGroup(group.m_spgEntries[e]->GetSPGroupPtr());
            if (nested < count)
                edges.push_back({g, nested});
        }
    }
    const std::size_t held = edges.size();
    for (const SNewSPGEntry& entry : entries)
        edges.push_back({positionOf(entry.owner), positionOf(entry.nested)});

    std::vector<int> order;
    if (!OrderNestedFirst(count, edges, edges.size(), &order))
    {
        // The entries held form no cycle and all of them do: the first entry
        // that closes one, by halving the entries taken.
        std::size_t free = held, closed = edges.size();
        while (closed - free > 1)
        {
            const std::size_t mid = free + (closed - free) / 2;
            (OrderNestedFirst(count, edges, mid, nullptr) ? free : closed) = mid;
        }
        return static_cast<int>(closed - 1 - held);
    }

    for (const SNewSPGEntry& entry : entries)
    {
        auto owned = std::make_unique<CSPGEntry>(entry.owner, entry.factor, entry.nested);
        entry.owner->m_spgEntries.Add(owned.get());
        owned.release();
    }
    std::vector<bool> renew(static_cast<std::size_t>(count), false);
    for (std::size_t e = held; e < edges.size(); ++e)
        renew[static_cast<std::size_t>(edges[e].owner)] = true;
    for (const int g : order)
    {
        CSPGroup& group = *system.GetSPGroupAt(g);
        for (int e = 0; e < group.m_spgEntries.GetSize() && !renew[static_cast<std::size_t>(g)]; ++e)
        {
            const int nested = system.FindSPGroup(group.m_spgEntries[e]->GetSPGroupPtr());
            if (nested < count && renew[static_cast<std::size_t>(nested)])
                renew[static_cast<std::size_t>(g)] = true;
        }
        group.UpdateTypeFlags();
        if (renew[static_cast<std::size_t>(g)])
            group.Renew();
    }
    return -1;
}

void CSPGroup::DropSPGEntriesBeforeRemoval()
{
    for (int i = 0; i < m_spgEntries.GetSize(); ++i)
        delete m_spgEntries[i];
    m_spgEntries.RemoveAll();
    m_typeCountsExact = false;
}

void CSPGroup::RemoveLCGEntry(int i)
{
    CLCGEntry* entry = m_lcgEntries[i];
    m_lcgEntries.RemoveAt(i);
    const bool exact = m_typeCountsExact;
    if (exact)
        CountTypes(*entry, -1);
    delete entry;
    if (exact)
        ApplyTypeCounts();
    else
        UpdateTypeFlags();
    SetModified();
}

void CSPGroup::RemoveSPGEntry(int i)
{
    CSPGEntry* entry = m_spgEntries[i];
    m_spgEntries.RemoveAt(i);
    const bool exact = m_typeCountsExact;
    if (exact)
        CountTypes(*entry, -1);
    delete entry;
    if (exact)
        ApplyTypeCounts();
    else
        UpdateTypeFlags();
    SetModified();
}

void CSPGroup::SetSuperpositionRule(const int& rule)
{
    m_rule = rule;
    SetModified();
}

void CSPGroup::CountTypes(const CLCGEntry& entry, int sign)
{
    const CLCGroup* group = entry.GetLCGroupPtr();
    if (!group)
        return;
    const int type = group->GetType();
    if (type >= 0 && type < 3)
        m_typeCounts[type] += sign;
}

void CSPGroup::CountTypes(const CSPGEntry& entry, int sign)
{
    const CSPGroup* group = entry.GetSPGroupPtr();
    if (!group)
        return;
    for (int code = 0; code < 3; ++code)
        if (group->GetTypeFlag(code))
            m_typeCounts[code] += sign;
}

void CSPGroup::ApplyTypeCounts()
{
    const bool permanent = m_typeCounts[0] > 0, variable = m_typeCounts[1] > 0, accidental = m_typeCounts[2] > 0;
    if (permanent == m_containsPermanent && variable == m_containsVariable && accidental == m_containsAccidental)
        return;
    m_containsPermanent = permanent;
    m_containsVariable = variable;
    m_containsAccidental = accidental;
    m_referencing.ForEachOwner([](CSPGroup* group) { group->InvalidateTypeFlags(); });
}

void CSPGroup::UpdateTypeFlags()
{
    m_typeCounts[0] = m_typeCounts[1] = m_typeCounts[2] = 0;
    for (int i = 0; i < m_lcgEntries.GetSize(); ++i)
        CountTypes(*m_lcgEntries[i], +1);
    for (int i = 0; i < m_spgEntries.GetSize(); ++i)
        CountTypes(*m_spgEntries[i], +1);
    m_typeCountsExact = true;
    ApplyTypeCounts();
}

void CSPGroup::Renew()
{
    m_stamp.Touch();
    m_designProps.SetModifiedAll();
}

void CSPGroup::SetModified()
{
    // Every group above this one is outdated once, however many paths lead
    // to it, and after every group it nests: the groups in reverse post-order
    // of a walk upwards that takes the owners from the last entry back. The
    // walk marks the groups it meets, which keeps it linear and ends it on a
    // nesting cycle (which the entry operations refuse); its storage is kept
    // for the next walk.
    if (m_referencing.IsEmpty())
    {
        Renew();
        return;
    }
    const std::uint64_t walk = NextWalk();
    m_walk = walk;
    std::vector<SUpwardStep>& path = t_upwardPath;
    std::vector<CSPGroup*>& finished = t_finished;
    path.clear();
    finished.clear();
    path.push_back({this, m_referencing.GetLast()});
    while (!path.empty())
    {
        SUpwardStep& step = path.back();
        if (!step.next)
        {
            finished.push_back(step.group);
            path.pop_back();
            continue;
        }
        CSPGroup* owner = step.next->GetOwner();
        step.next = step.next->GetPrevious();
        if (owner->m_walk != walk)
        {
            owner->m_walk = walk;
            path.push_back({owner, owner->m_referencing.GetLast()});
        }
    }
    for (auto it = finished.rbegin(); it != finished.rend(); ++it)
        (*it)->Renew();
}

void CSPGroup::NotifyMemberAdded(const IQMember* member)
{
    m_designProps.NotifyAdded(member->GetIndex());
}

void CSPGroup::NotifyMemberRemoved(const IQMember* member)
{
    m_designProps.NotifyRemoved(member->GetIndex());
}

void CSPGroup::SetFromMemberSwitches(int i, const SFromMemberSwitches& switches)
{
    m_designProps.SetFromMemberSwitches(i, switches);
}
