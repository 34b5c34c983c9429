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

#include <algorithm>
#include <cstddef>
#include <unordered_set>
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

bool CSPGroup::Reaches(const CSPGroup* target) const
{
    // A group nested along several paths is searched once: the walk is
    // linear in groups and entries however often the nesting shares groups.
    if (this == target)
        return true;
    if (m_spgEntries.IsEmpty())
        return false;
    std::unordered_set<const CSPGroup*> visited{this};
    std::vector<const CSPGroup*> open{this};
    while (!open.empty())
    {
        const CSPGroup* group = open.back();
        open.pop_back();
        if (group == target)
            return true;
        for (int i = 0; i < group->m_spgEntries.GetSize(); ++i)
        {
            const CSPGroup* nested = group->m_spgEntries[i]->GetSPGroupPtr();
            if (nested && visited.insert(nested).second)
                open.push_back(nested);
        }
    }
    return false;
}

bool CSPGroup::WouldCloseCycle(const CSPGroup* group) const
{
    // The nesting below `group` is acyclic (every addition is checked), so
    // the downward search ends.
    return group && group->Reaches(this);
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
    if (WouldCloseCycle(group))
        AfxThrowInvalidArgException();
    AddSPGEntry(new CSPGEntry(this, factor, group));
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

void CSPGroup::SetModified()
{
    // Every group above this one is outdated once, however many paths lead
    // to it, and after every group it nests: the groups in reverse post-order
    // of a walk upwards that takes the owners from the last entry back. A
    // visited set keeps the walk linear and ends it on a nesting cycle
    // (which the entry operations refuse).
    if (m_referencing.IsEmpty())
    {
        m_stamp.Touch();
        m_designProps.SetModifiedAll();
        return;
    }
    struct SStep
    {
        CSPGroup* group;
        std::vector<CSPGroup*> owners; // in the order they are walked
        std::size_t next = 0;
    };
    const auto stepOf = [](CSPGroup* group) {
        SStep step{group, {}};
        group->m_referencing.ForEachOwner([&](CSPGroup* owner) { step.owners.push_back(owner); });
        std::reverse(step.owners.begin(), step.owners.end());
        return step;
    };
    std::unordered_set<const CSPGroup*> visited{this};
    std::vector<CSPGroup*> finished;
    std::vector<SStep> path{stepOf(this)};
    while (!path.empty())
    {
        SStep& step = path.back();
        if (step.next == step.owners.size())
        {
            finished.push_back(step.group);
            path.pop_back();
            continue;
        }
        CSPGroup* owner = step.owners[step.next++];
        if (visited.insert(owner).second)
            path.push_back(stepOf(owner));
    }
    for (auto it = finished.rbegin(); it != finished.rend(); ++it)
    {
        (*it)->m_stamp.Touch();
        (*it)->m_designProps.SetModifiedAll();
    }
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
