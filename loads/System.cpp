/*
 * Holds a plane frame and everything that hangs on it: it owns the nodes, members, cross sections,
 * materials, supports, linkages, timber joints, plastic hinges, load-case groups and superposition
 * groups, each in its own array of pointers. Structural edits go through the Add and Remove
 * methods, which touch the structure's stamp and mark every load case modified. The cached states
 * (system R1 and R2, the load-case R1 state, the topology helper and the highest object numbers)
 * each keep their own stamp and are recomputed only when it differs from the structure's. Removing
 * an object first removes or notifies whatever refers to it. Copying rebuilds objects index for
 * index, then groups, and then the entries between groups in one batch.
 */
#include "loads/System.h"

#include "loads/ConLL.h"
#include "loads/ConMassML.h"
#include "loads/ConNL.h"
#include "loads/FLackML.h"
#include "loads/GConML.h"
#include "loads/GTrapezML.h"
#include "loads/IQLoadCaseAnalyses.h"
#include "loads/LConML.h"
#include "loads/LTrapezML.h"
#include "loads/MassML.h"
#include "loads/MassNL.h"
#include "loads/PTrapezML.h"
#include "loads/SuppSettlementSL.h"
#include "loads/TempML.h"
#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "model/CrossSection.h"
#include "model/Linkage.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/MomentPlasticHinge.h"
#include "model/NormalForcePlasticHinge.h"
#include "model/Node.h"
#include "model/Support.h"
#include "model/TimberJoint.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cerrno>
#include <unordered_map>
#include <vector>
#include <cstdio>
#include <cstdlib>

namespace
{
// The value of a name made of decimal digits only whose successor is still a
// positive int, else false: signs, blanks, letters and numbers that would
// overflow are no numbers.
bool ParseNumericName(const CString& name, DWORD& value)
{
    // A null or empty text is no number. Each digit must lie between '0' and '9', so "12" gives
    // 12, while "-3", " 7" and "1a" give false; "0" is accepted with value 0.
    const char* text = static_cast<const char*>(name);
    if (!text || !*text)
        return false;
    unsigned long long v = 0;
    for (const char* p = text; *p; ++p)
    {
        if (*p < '0' || *p > '9')
            return false;
        // Before this step v is at most 0xFFFFFFFF, so v * 10 + 9 still fits an unsigned long
        // long. The check below stops the loop long before the product itself could overflow.
        v = v * 10 + static_cast<unsigned>(*p - '0');
        if (v > 0xFFFFFFFFull)
            return false;
    }
    // New objects are named with the next number in the "%d" form; a name
    // whose successor would not be a positive int does not count, so the next
    // name never wraps round to 0 or below.
    if (v >= 0x7FFFFFFFull)
        return false;
    // Example: "2147483646" passes, because its successor 2147483647 is still a positive int;
    // "2147483647" is refused by the test above.
    value = static_cast<DWORD>(v);
    return true;
}

// The array owns its objects. The slot is removed before the object is deleted, so the array never
// holds the pointer while the object is being destroyed.
template <class T>
void DeleteAt(CArray<T*>& items, int i)
{
    T* item = items[i];
    items.RemoveAt(i);
    delete item;
}

// Deletes item i and tells every object behind it its new index. Only those
// move, so emptying an array from its end costs nothing per removal.
template <class T, class SetIndex>
void DeleteAndRenumber(CArray<T*>& items, int i, SetIndex setIndex)
{
    // Example: with items A, B, C and D, deleting index 1 leaves C at 1 and D at 2, and setIndex
    // is called for exactly those two. Deleting the last item calls it for none.
    DeleteAt(items, i);
    for (int k = i; k < items.GetSize(); ++k)
        setIndex(*items[k], k);
}

// Linear search by name that returns the first group whose name matches, or -1. When names repeat,
// the earliest group in the list wins.
int LookupLCGroup(const CArray<CLCGroup*>& groups, const CString& name)
{
    for (int i = 0; i < groups.GetSize(); ++i)
        if (*groups[i]->GetName() == name)
            return i;
    return -1;
}

int LookupSPGroup(const CArray<CSPGroup*>& groups, const CString& name)
{
    for (int i = 0; i < groups.GetSize(); ++i)
        if (*groups[i]->GetName() == name)
            return i;
    return -1;
}

// A superposition group of the structure that holds entries naming some
// group, with how many of its entries do.
struct SEntryOwner
{
    // Index of the owner in this structure as FindSPGroup reports it. That is the group count when
    // the owner is not in the list.
    int position;
    CSPGroup* owner;
    // Number of registrations this owner made, and so the number of entries the removal loops
    // still expect to find in it.
    int entries;
};

// The owners registered at a group that stand in this structure, each once,
// in list order: the order in which a pass over every group would meet them.
std::vector<SEntryOwner> OwnersInListOrder(const CSystem& sys, const CGroupReferences& referencing)
{
    // An owner may register once per entry that names the group. The map remembers where each
    // owner was first pushed, so a repeat only raises its count. Example: registrations B, A, B
    // with A at position 0 and B at position 3 give {B,3,2} and {A,0,1}, which sort to A then B.
    std::vector<SEntryOwner> owners;
    std::unordered_map<const CSPGroup*, size_t> seen;
    referencing.ForEachOwner([&](CSPGroup* owner) {
        const auto [it, added] = seen.try_emplace(owner, owners.size());
        if (added)
            owners.push_back({sys.FindSPGroup(owner), owner, 1});
        else
            ++owners[it->second].entries;
    });
    // FindSPGroup returns the group count for an owner that is not in this structure, so every
    // owner at or beyond the count is dropped here.
    const int count = static_cast<int>(sys.GetSPGroupCount());
    std::erase_if(owners, [count](const SEntryOwner& o) { return o.position >= count; });
    // The positions are distinct, because each owner occurs once and absent owners are already
    // gone. An unstable sort therefore still gives one fixed order.
    std::sort(owners.begin(), owners.end(),
              [](const SEntryOwner& a, const SEntryOwner& b) { return a.position < b.position; });
    return owners;
}
} // namespace

// Both option objects receive a pointer back to this structure.
CSystem::CSystem(const CString& name)
    : m_name(name), m_calcOptions(this), m_eqOptions(this)
{
}

// A new structure has nothing to clear, so CopyFrom is called directly. The assignment operator
// has to call RemoveAll first.
CSystem::CSystem(const IQSystem& source)
    : m_calcOptions(this), m_eqOptions(this)
{
    // The registered analyses are a service of the program, not data of
    // the structure: a copy reaches the same ones.
    if (const CSystem* system = dynamic_cast<const CSystem*>(&source))
        m_analyses = system->m_analyses;
    // The copy takes the source's name, design choices, options, objects, groups and entries. Any
    // exception thrown there leaves the objects already added in place.
    CopyFrom(source);
}

namespace
{
// The process-wide fallback used by every structure that has no analyses of its own. It is not
// owned, and it is null until SetDefaultAnalyses is called.
IQLoadCaseAnalyses* g_defaultAnalyses = nullptr;
} // namespace

void CSystem::SetDefaultAnalyses(IQLoadCaseAnalyses* analyses)
{
    g_defaultAnalyses = analyses;
}

IQLoadCaseAnalyses* CSystem::GetDefaultAnalyses()
{
    return g_defaultAnalyses;
}

const char* CSystem::MissingAnalysesMessage()
{
    return "Trabecon: no analyses are registered, so results cannot be computed; "
           "call RegisterDefaultAnalyses() (calc/FirstOrderAnalyses.h) or CSystem::SetAnalyses first.";
}

// The structure's own analyses come first, then the process-wide default. If neither is set, the
// message is printed to stderr at most once per structure, because the flag stays set, and null is
// returned.
IQLoadCaseAnalyses* CSystem::GetAnalyses() const
{
    if (m_analyses)
        return m_analyses;
    if (g_defaultAnalyses)
        return g_defaultAnalyses;
    if (!m_bReportedMissingAnalyses)
    {
        m_bReportedMissingAnalyses = true;
        std::fprintf(stderr, "%s\n", MissingAnalysesMessage());
    }
    return nullptr;
}

// RemoveAll deletes every owned object in an order that leaves no dangling reference behind.
CSystem::~CSystem()
{
    RemoveAll();
}

CSystem& CSystem::operator=(const IQSystem& source)
{
    // Without this check RemoveAll would empty the source itself before CopyFrom reads it.
    if (&source == static_cast<const IQSystem*>(this))
        return *this;
    RemoveAll();
    CopyFrom(source);
    return *this;
}

// Visits every load case of every load-case group, groups in list order and cases in their group's
// order. Superposition groups are not visited.
template <class F>
void CSystem::ForEachLoadCase(F f)
{
    for (int g = 0; g < m_lcGroups.GetSize(); ++g)
    {
        CLCGroup* group = m_lcGroups[g];
        for (int c = 0; c < group->GetLoadCaseCount(); ++c)
            f(*group->GetLoadCasePtr(c));
    }
}

// ---- interface lookups ---------------------------------------------------

IQNode* CSystem::GetNode(int i) const
{
    return m_nodes[i];
}

IQMember* CSystem::GetMember(int i) const
{
    return m_members[i];
}

IQCrossSection* CSystem::GetCrossSection(int i) const
{
    return m_sections[i];
}

IQMaterial* CSystem::GetMaterial(int i) const
{
    return m_materials[i];
}

IQSupport* CSystem::GetSupport(int i) const
{
    return m_supports[i];
}

IQLinkage* CSystem::GetLinkage(int i) const
{
    return m_linkages[i];
}

IQTimberJoint* CSystem::GetTimberJoint(int i) const
{
    return m_timberJoints[i];
}

IQMomentPlasticHinge* CSystem::GetMomentPlasticHinge(int i) const
{
    return m_momentHinges[i];
}

IQNormalForcePlasticHinge* CSystem::GetNormalForcePlasticHinge(int i) const
{
    return m_normalForceHinges[i];
}

IQLCGroup* CSystem::GetLCGroup(int i) const
{
    return m_lcGroups[i];
}

IQSPGroup* CSystem::GetSPGroup(int i) const
{
    return m_spGroups[i];
}

bool CSystem::HasCableMember() const
{
    for (int i = 0; i < m_members.GetSize(); ++i)
        if (m_members[i]->IsCable())
            return true;
    return false;
}

// The state is rebuilt only when its stamp lags the structure's. The stamp is assigned in both
// branches, so a state that got status 5 for lack of analyses stays at 5 until the structure
// changes again.
IQSystemR1* CSystem::GetSystemR1()
{
    if (!m_systemR1.GetTimeStamp()->IsEqual(m_stamp))
    {
        if (IQLoadCaseAnalyses* analyses = GetAnalyses())
            analyses->RunSystem1(*this, m_systemR1);
        else
            m_systemR1.SetStatus(5);
        m_systemR1.SetTimeStamp(m_stamp);
    }
    return &m_systemR1;
}

IQLoadCaseR1* CSystem::GetLoadCaseR1()
{
    // The system state is brought up to date first: its status as it stood
    // may belong to an earlier structure.
    const int status = GetSystemR1()->GetStatus();
    // Only a system state with status 1 lets the load-case state be computed. Any other status
    // gives status 2 at once, and the load-case stamp is left as it was.
    if (status != 1)
        m_loadCaseR1.SetStatus(2);
    else if (!m_loadCaseR1.GetTimeStamp().IsEqual(m_stamp))
    {
        if (IQLoadCaseAnalyses* analyses = GetAnalyses())
            analyses->RunSystemLoadCase1(*this, m_loadCaseR1);
        else
            m_loadCaseR1.SetStatus(6);
        m_loadCaseR1.SetTimeStamp(m_stamp);
    }
    return &m_loadCaseR1;
}

IQSystemR2* CSystem::GetSystemR2()
{
    // The axial forces come from a load case or group, whose changes leave
    // the structure's stamp alone: the state follows both.
    const DWORD source = GetLinearisedSourceNumber();
    // Either trigger forces a rebuild. Example: a load case edited in the chosen group changes the
    // source number while m_stamp stays the same.
    if (!m_systemR2.GetTimeStamp()->IsEqual(m_stamp) || m_systemR2.GetSourceNumber() != source)
    {
        IQLoadCaseAnalyses* analyses = GetAnalyses();
        // Status 5 stands both for missing analyses and for RunSystem2 returning false.
        if (!analyses || !analyses->RunSystem2(*this, m_systemR2))
            m_systemR2.SetStatus(5);
        m_systemR2.SetTimeStamp(m_stamp);
        m_systemR2.SetSourceNumber(source);
    }
    return &m_systemR2;
}

// Which stamp number counts is chosen by kind: 0 is a load-case group, 1 is a superposition group
// and 2 is a single load case inside a load-case group. Any index out of range gives 0. Example:
// kind 2, group 1 and case 3, where group 1 holds two cases, gives 0.
DWORD CSystem::GetLinearisedSourceNumber() const
{
    const LINEARISED_N_SOURCE s = m_calcOptions.GetLinearisedNSource();
    const bool lcGroup = s.lcGroupIndex >= 0 && s.lcGroupIndex < m_lcGroups.GetSize();
    if (s.kind == 0 && lcGroup)
        return m_lcGroups[s.lcGroupIndex]->GetTimeStamp().GetNumber();
    if (s.kind == 1 && s.spGroupIndex >= 0 && s.spGroupIndex < m_spGroups.GetSize())
        return m_spGroups[s.spGroupIndex]->GetTimeStamp().GetNumber();
    if (s.kind == 2 && lcGroup)
    {
        const IQLCGroup* group = m_lcGroups[s.lcGroupIndex];
        if (s.loadCaseIndex >= 0 && s.loadCaseIndex < group->GetLoadCaseCount())
            return group->GetLoadCase(s.loadCaseIndex)->GetTimeStamp().GetNumber();
    }
    return 0;
}

CSysHelper* CSystem::GetSysHelper()
{
    // The header requires the caller to stamp after Build, so the stamp is assigned only after the
    // rebuild has finished.
    if (!m_sysHelper.GetStamp().IsEqual(m_stamp))
    {
        m_sysHelper.Build(*this);
        m_sysHelper.GetStamp().Assign(m_stamp);
    }
    return &m_sysHelper;
}

int CSystem::GetConnectionPoint(int nodeIndex)
{
    return GetSysHelper()->GetNodePoint(nodeIndex);
}

// The cast to unsigned turns a negative value into a very large one, so one comparison rejects
// both ends. Example with 3 groups: 2 gives 2, while 5 and -1 both give -1.
int CSystem::Choice(LONG stored) const
{
    return static_cast<DWORD>(stored) < static_cast<DWORD>(m_spGroups.GetSize()) ? stored : -1;
}

// ---- change propagation --------------------------------------------------

void CSystem::SetModified()
{
    // The touch outdates every cached state and helper. Each load case is also marked, because its
    // results depend on the structure.
    m_stamp.Touch();
    ForEachLoadCase([](CLoadCase& lc) { lc.SetModified(); });
}

// ---- adding --------------------------------------------------------------

void CSystem::AddNode(CNode* node)
{
    // The array takes ownership. The new object is not renumbered, so its index must already equal
    // the position it takes at the end of the array, as CopyObjectsFrom arranges by passing i.
    m_nodes.Add(node);
    SetModified();
}

void CSystem::AddMember(CMember* member)
{
    m_members.Add(member);
    // The groups and load cases hear of the member before the stamp moves.
    NotifyMemberAdded(member);
    SetModified();
}

void CSystem::AddCrossSection(CCrossSection* section)
{
    m_sections.Add(section);
    SetModified();
}

void CSystem::AddSupport(CSupport* support)
{
    m_supports.Add(support);
    SetModified();
}

void CSystem::AddLinkage(CLinkage* linkage)
{
    m_linkages.Add(linkage);
    SetModified();
}

void CSystem::AddMaterial(CMaterial* material)
{
    m_materials.Add(material);
    SetModified();
}

void CSystem::AddMomentPlasticHinge(CMomentPlasticHinge* hinge)
{
    m_momentHinges.Add(hinge);
    SetModified();
}

void CSystem::AddNormalForcePlasticHinge(CNormalForcePlasticHinge* hinge)
{
    m_normalForceHinges.Add(hinge);
    SetModified();
}

void CSystem::AddTimberJoint(CTimberJoint* joint)
{
    // The joints feed springs into the analysis: results depend on them.
    m_timberJoints.Add(joint);
    SetModified();
}

// Returns its argument, so a group can be created, added and used in one expression, as CopyFrom
// does.
CLCGroup* CSystem::AddLCGroup(CLCGroup* group)
{
    m_lcGroups.Add(group);
    return group;
}

void CSystem::AddSPGroup(CSPGroup* group)
{
    // The hint is the index the group is about to take. FindSPGroup can then confirm it with one
    // comparison instead of a scan.
    group->SetPositionHint(m_spGroups.GetSize());
    m_spGroups.Add(group);
}

// Returns the group count, not -1, when the group is absent.
int CSystem::FindLCGroup(const CLCGroup* group) const
{
    for (int i = 0; i < m_lcGroups.GetSize(); ++i)
        if (m_lcGroups[i] == group)
            return i;
    return m_lcGroups.GetSize();
}

int CSystem::FindSPGroup(const CSPGroup* group) const
{
    if (group)
    {
        // Hints go stale when groups move by any path that does not reset them. A hint is trusted
        // only after the slot is seen to hold this very group; otherwise the linear scan decides.
        const int hint = group->GetPositionHint();
        if (hint >= 0 && hint < m_spGroups.GetSize() && m_spGroups[hint] == group)
            return hint;
    }
    for (int i = 0; i < m_spGroups.GetSize(); ++i)
        if (m_spGroups[i] == group)
            return i;
    // The group count again means absent. OwnersInListOrder relies on this value to drop owners
    // that are not in this structure.
    return m_spGroups.GetSize();
}

// ---- removal -------------------------------------------------------------

void CSystem::RemoveNode(int i)
{
    // Dependents go before the node. The scans run from the end, so removing element k neither
    // shifts the elements still to be visited nor makes DeleteAndRenumber renumber more than the
    // tail. Each Has flag lets a scan be skipped when the node has no such objects.
    CNode* node = m_nodes[i];
    if (node->IsLoaded())
        NotifyNodeRemoved(node);
    if (node->HasLinkages())
        for (int k = m_linkages.GetSize() - 1; k >= 0; --k)
            if (m_linkages[k]->GetNode0Obj() == node || m_linkages[k]->GetNode1Obj() == node)
                RemoveLinkage(k);
    if (node->HasMembers())
        for (int k = m_members.GetSize() - 1; k >= 0; --k)
            if (m_members[k]->GetStartNode() == node || m_members[k]->GetEndNode() == node)
                RemoveMember(k);
    if (node->HasMomentPlasticHinges())
        for (int k = m_momentHinges.GetSize() - 1; k >= 0; --k)
            if (m_momentHinges[k]->GetMainNodeObj() == node || m_momentHinges[k]->GetNodeObj() == node)
                RemoveMomentPlasticHinge(k);
    if (node->HasNormalForcePlasticHinges())
        for (int k = m_normalForceHinges.GetSize() - 1; k >= 0; --k)
            if (m_normalForceHinges[k]->GetMainNodeObj() == node || m_normalForceHinges[k]->GetNodeObj() == node)
                RemoveNormalForcePlasticHinge(k);
    // RemoveSupport expects an index, and the support's own index is correct here because every
    // removal renumbers the objects behind it.
    if (CSupport* support = node->GetSupportObj())
        RemoveSupport(support->GetIndex());
    DeleteAndRenumber(m_nodes, i, [](auto& o, int k) { o.SetIndex(k); });
    SetModified();
}

void CSystem::RemoveMember(int i)
{
    // Loads on the member are withdrawn only if it carries any, but the groups are always told.
    // Joints that name the member are deleted before the member, so no joint is left pointing at a
    // deleted member.
    CMember* member = m_members[i];
    if (member->IsLoaded())
        NotifyMemberLoadsRemoved(member);
    NotifyMemberRemoved(member);
    for (int k = m_timberJoints.GetSize() - 1; k >= 0; --k)
    {
        const CTimberJoint* joint = m_timberJoints[k];
        if (joint->GetMember1() == member || joint->GetMember2() == member)
            RemoveTimberJoint(k);
    }
    DeleteAndRenumber(m_members, i, [](auto& o, int k) { o.SetIndex(k); });
    SetModified();
}

void CSystem::RemoveCrossSection(int i)
{
    CCrossSection* section = m_sections[i];
    if (section->IsUsed())
    {
        // The loop counter does not advance after a removal, because the next member has moved
        // into slot k. Example: members 0 to 3 with member 1 using the section; after
        // RemoveMember(1) the former member 2 sits at 1 and is checked next.
        for (int k = 0; k < m_members.GetSize();)
        {
            const CMember* m = m_members[k];
            if (m->GetStartCrossSection() == section || m->GetEndCrossSection() == section)
                RemoveMember(k);
            else
                ++k;
        }
    }
    // Sections and materials renumber through SetID, whereas most other objects use SetIndex.
    DeleteAndRenumber(m_sections, i, [](auto& o, int k) { o.SetID(k); });
    SetModified();
}

void CSystem::RemoveMaterial(int i)
{
    CMaterial* material = m_materials[i];
    if (material->IsUsed())
    {
        // Same forward pattern as for cross sections: k stays put after a removal.
        for (int k = 0; k < m_members.GetSize();)
        {
            if (m_members[k]->GetMaterial() == material)
                RemoveMember(k);
            else
                ++k;
        }
    }
    DeleteAndRenumber(m_materials, i, [](auto& o, int k) { o.SetID(k); });
    SetModified();
}

void CSystem::RemoveSupport(int i)
{
    CSupport* support = m_supports[i];
    // Settlement loads on the support are withdrawn only when it is loaded.
    if (support->IsLoaded())
        NotifySupportRemoved(support);
    DeleteAndRenumber(m_supports, i, [](auto& o, int k) { o.SetIndex(k); });
    SetModified();
}

void CSystem::RemoveLinkage(int i)
{
    CLinkage* linkage = m_linkages[i];
    // Loads on the linkage are withdrawn only when it carries any.
    if (linkage->IsLoaded())
        NotifyLinkageRemoved(linkage);
    DeleteAndRenumber(m_linkages, i, [](auto& o, int k) { o.SetIndex(k); });
    SetModified();
}

void CSystem::RemoveTimberJoint(int i)
{
    // The joint's springs leave the analysis: results depend on them.
    DeleteAndRenumber(m_timberJoints, i, [](auto& o, int k) { o.SetIndex(k); });
    SetModified();
}

void CSystem::RemoveMomentPlasticHinge(int i)
{
    // A hinge's number is its position, so the hinges behind are renumbered just like indices.
    DeleteAndRenumber(m_momentHinges, i, [](auto& o, int k) { o.SetNumber(k); });
    SetModified();
}

void CSystem::RemoveNormalForcePlasticHinge(int i)
{
    DeleteAndRenumber(m_normalForceHinges, i, [](auto& o, int k) { o.SetNumber(k); });
    SetModified();
}

void CSystem::RemoveLCGroup(int i)
{
    // Entries go by the group they name, not by its name: groups may share a
    // name (the earthquake groups of two load cases do), and an entry of the
    // other group must survive. The group's own list of registrations says
    // which superposition groups hold such entries; they are visited in list
    // order and each from its last entry to its first.
    CLCGroup* group = m_lcGroups[i];
    for (SEntryOwner& o : OwnersInListOrder(*this, group->GetReferencing()))
    {
        // The loop counts down so that removing entry e leaves the entries still to be visited at
        // their positions. It stops as soon as every registered entry of this owner has been
        // found, without scanning the rest.
        for (int e = o.owner->GetLCGEntryCount() - 1; e >= 0 && o.entries > 0; --e)
        {
            if (o.owner->GetLCGEntryPtr(e)->GetLCGroupPtr() == group)
            {
                o.owner->RemoveLCGEntry(e);
                --o.entries;
            }
        }
    }
    // Load-case groups carry no stored index here, so the groups behind are not renumbered.
    DeleteAt(m_lcGroups, i);
}

void CSystem::RemoveSPGroup(int i)
{
    // The slot is nulled but kept while the entries and design choices are adjusted. The array is
    // then closed up and the hints of the groups behind are reset to their new positions.
    RemoveSPGroupLeavingSlot(i);
    m_spGroups.RemoveAt(i);
    for (int k = i; k < m_spGroups.GetSize(); ++k)
        m_spGroups[k]->SetPositionHint(k);
}

void CSystem::RemoveSPGroups(int first, int count)
{
    if (count <= 0)
        return;
    // Written as first > size - count, so that first + count is never formed and cannot overflow.
    // Example: with 5 groups, first 3 and count 2 pass, while first 3 and count 3 throw.
    if (first < 0 || first > m_spGroups.GetSize() - count)
        AfxThrowInvalidArgException();
    // The groups behind keep their slots until the end, so the positions
    // the removals look up stay valid throughout.
    for (int i = first + count - 1; i >= first; --i)
        RemoveSPGroupLeavingSlot(i);
    m_spGroups.RemoveAt(first, count);
    for (int k = first; k < m_spGroups.GetSize(); ++k)
        m_spGroups[k]->SetPositionHint(k);
}

void CSystem::RemoveSPGroupLeavingSlot(int i)
{
    // As for load-case groups: the entries naming the group, found through
    // its registrations, owners in list order, each from its last entry on.
    CSPGroup* group = m_spGroups[i];
    for (SEntryOwner& o : OwnersInListOrder(*this, group->GetReferencing()))
    {
        for (int e = o.owner->GetSPGEntryCount() - 1; e >= 0 && o.entries > 0; --e)
        {
            if (o.owner->GetSPGEntryPtr(e)->GetSPGroupPtr() == group)
            {
                o.owner->RemoveSPGEntry(e);
                --o.entries;
            }
        }
    }
    // The six design choices store positions of superposition groups. The removed one becomes -1
    // and those above it drop by one. Example: removing group 2 turns choice 4 into 3 and choice 2
    // into -1. During a back-to-front batch, each step shifts against the list as it stands, so
    // the result matches the final list.
    for (LONG* choice : {&m_slsCharacteristicNoPerm, &m_slsFrequent, &m_slsCharacteristic,
                         &m_slsQuasiPermanent, &m_ulsTotal, &m_ulsEC5Total})
    {
        if (*choice == i)
            *choice = -1;
        else if (*choice > i)
            --*choice;
    }
    // The slot is nulled before the delete, so nothing reaches the dying group through the array.
    m_spGroups[i] = nullptr;
    delete group;
}

// Dependents go before what they refer to: superposition groups, then load-case groups with their
// loads, hinges, linkages, supports, joints, members, sections, materials and finally nodes. Each
// object is taken from the end, so no renumbering happens. By the time nodes go, the lists that
// refer to them are empty, so the cascade in RemoveNode finds nothing.
void CSystem::RemoveAll()
{
    // Every superposition group goes: the entries naming groups go first,
    // so that removing a group never outdates the groups above it.
    for (int i = 0; i < m_spGroups.GetSize(); ++i)
        m_spGroups[i]->DropSPGEntriesBeforeRemoval();
    RemoveSPGroups(0, m_spGroups.GetSize());
    while (!m_lcGroups.IsEmpty())
        RemoveLCGroup(m_lcGroups.GetUpperBound());
    while (!m_momentHinges.IsEmpty())
        RemoveMomentPlasticHinge(m_momentHinges.GetUpperBound());
    while (!m_normalForceHinges.IsEmpty())
        RemoveNormalForcePlasticHinge(m_normalForceHinges.GetUpperBound());
    while (!m_linkages.IsEmpty())
        RemoveLinkage(m_linkages.GetUpperBound());
    while (!m_supports.IsEmpty())
        RemoveSupport(m_supports.GetUpperBound());
    while (!m_timberJoints.IsEmpty())
        RemoveTimberJoint(m_timberJoints.GetUpperBound());
    while (!m_members.IsEmpty())
        RemoveMember(m_members.GetUpperBound());
    while (!m_sections.IsEmpty())
        RemoveCrossSection(m_sections.GetUpperBound());
    while (!m_materials.IsEmpty())
        RemoveMaterial(m_materials.GetUpperBound());
    while (!m_nodes.IsEmpty())
        RemoveNode(m_nodes.GetUpperBound());
}

// ---- notices to the loads and groups --------------------------------------

void CSystem::NotifyNodeRemoved(const CNode* node)
{
    // Only load cases hold loads; the groups themselves are not asked.
    ForEachLoadCase([node](CLoadCase& lc) { lc.RemoveNodeLoads(node); });
}

void CSystem::NotifySupportRemoved(const CSupport* support)
{
    ForEachLoadCase([support](CLoadCase& lc) { lc.RemoveSupportLoads(support); });
}

void CSystem::NotifyLinkageRemoved(const CLinkage* linkage)
{
    ForEachLoadCase([linkage](CLoadCase& lc) { lc.RemoveLinkageLoads(linkage); });
}

void CSystem::NotifyMemberLoadsRemoved(const IQMember* member)
{
    ForEachLoadCase([member](CLoadCase& lc) { lc.RemoveMemberLoads(member); });
}

void CSystem::NotifyMemberRemoved(const IQMember* member)
{
    // Unlike the load notices, this reaches the load-case groups, each of their load cases, and
    // every superposition group.
    for (int g = 0; g < m_lcGroups.GetSize(); ++g)
    {
        CLCGroup* group = m_lcGroups[g];
        group->NotifyMemberRemoved(member);
        for (int c = 0; c < group->GetLoadCaseCount(); ++c)
            group->GetLoadCasePtr(c)->NotifyMemberRemoved(member);
    }
    for (int s = 0; s < m_spGroups.GetSize(); ++s)
        m_spGroups[s]->NotifyMemberRemoved(member);
}

void CSystem::NotifyMemberAdded(const IQMember* member)
{
    // Mirrors NotifyMemberRemoved, with the same receivers in the same order.
    for (int g = 0; g < m_lcGroups.GetSize(); ++g)
    {
        CLCGroup* group = m_lcGroups[g];
        group->NotifyMemberAdded(member);
        for (int c = 0; c < group->GetLoadCaseCount(); ++c)
            group->GetLoadCasePtr(c)->NotifyMemberAdded(member);
    }
    for (int s = 0; s < m_spGroups.GetSize(); ++s)
        m_spGroups[s]->NotifyMemberAdded(member);
}

// ---- design choice -------------------------------------------------------

void CSystem::SetSLSFrequentSPG(int i)
{
    // The index is stored as given, without a range check. Choice turns an out-of-range value into
    // -1 when it is read. The stamp moves because design results depend on the choice.
    m_slsFrequent = i;
    SetModified();
}

void CSystem::SetSLSCharacteristicSPG(int i)
{
    m_slsCharacteristic = i;
    SetModified();
}

void CSystem::SetSLSCharacteristicNoPermSPG(int i)
{
    m_slsCharacteristicNoPerm = i;
    SetModified();
}

void CSystem::SetSLSQuasiPermanentSPG(int i)
{
    m_slsQuasiPermanent = i;
    SetModified();
}

void CSystem::SetULSTotalSPG(int i)
{
    m_ulsTotal = i;
    SetModified();
}

void CSystem::SetULSEC5TotalSPG(int i)
{
    m_ulsEC5Total = i;
    SetModified();
}

std::array<LONG, 6> CSystem::GetStoredSPGroupChoices() const
{
    // This order is the order SetStoredSPGroupChoices reads back and the order
    // RemoveSPGroupLeavingSlot walks.
    return {m_slsCharacteristicNoPerm, m_slsFrequent, m_slsCharacteristic, m_slsQuasiPermanent, m_ulsTotal,
            m_ulsEC5Total};
}

void CSystem::SetStoredSPGroupChoices(const std::array<LONG, 6>& choices)
{
    // Restores the raw values in the order GetStoredSPGroupChoices writes them, and leaves the
    // stamp alone.
    m_slsCharacteristicNoPerm = choices[0];
    m_slsFrequent = choices[1];
    m_slsCharacteristic = choices[2];
    m_slsQuasiPermanent = choices[3];
    m_ulsTotal = choices[4];
    m_ulsEC5Total = choices[5];
}

void CSystem::SetServiceClass(int serviceClass)
{
    m_serviceClass = serviceClass;
    SetModified();
}

// ---- observers -----------------------------------------------------------

bool CSystem::AttachStabilityObserver(IQStabilityObserver* observer)
{
    // Each kind of observer takes only one. A second attach is refused with false, and the first
    // observer stays.
    if (m_stabilityObserver)
        return false;
    m_stabilityObserver = observer;
    return true;
}

bool CSystem::AttachDynamicObserver(IQDynamicObserver* observer)
{
    if (m_dynamicObserver)
        return false;
    m_dynamicObserver = observer;
    return true;
}

bool CSystem::AttachULObserver(IQULObserver* observer)
{
    if (m_ulObserver)
        return false;
    m_ulObserver = observer;
    return true;
}

void CSystem::NotifyStabilityObserver(CCalcStabilityProgress* progress)
{
    if (m_stabilityObserver)
        m_stabilityObserver->OnCalcProgress(progress);
}

bool CSystem::IsStabilityCalcCancelled()
{
    // Without an observer a calculation is never cancelled.
    return m_stabilityObserver && m_stabilityObserver->IsCalcCancelled();
}

void CSystem::NotifyDynamicObserver(CCalcDynamicProgress* progress)
{
    if (m_dynamicObserver)
        m_dynamicObserver->OnCalcProgress(progress);
}

bool CSystem::IsDynamicCalcCancelled()
{
    return m_dynamicObserver && m_dynamicObserver->IsCalcCancelled();
}

void CSystem::NotifyULObserver(CCalcULProgress* progress)
{
    if (m_ulObserver)
        m_ulObserver->OnCalcProgress(progress);
}

bool CSystem::IsULCalcCancelled()
{
    return m_ulObserver && m_ulObserver->IsCalcCancelled();
}

// ---- numbering -----------------------------------------------------------

DWORD CSystem::GetMaxNodeNumber()
{
    // All five maxima are recomputed together the first time any of them is read after a change.
    if (!m_numberStamp.IsEqual(m_stamp))
        UpdateMaxNumbers();
    return m_maxNodeNumber;
}

DWORD CSystem::GetMaxMemberNumber()
{
    if (!m_numberStamp.IsEqual(m_stamp))
        UpdateMaxNumbers();
    return m_maxMemberNumber;
}

DWORD CSystem::GetMaxSupportNumber()
{
    if (!m_numberStamp.IsEqual(m_stamp))
        UpdateMaxNumbers();
    return m_maxSupportNumber;
}

DWORD CSystem::GetMaxMomentPlasticHingeNumber()
{
    if (!m_numberStamp.IsEqual(m_stamp))
        UpdateMaxNumbers();
    return m_maxMomentHingeNumber;
}

DWORD CSystem::GetMaxNormalForcePlasticHingeNumber()
{
    if (!m_numberStamp.IsEqual(m_stamp))
        UpdateMaxNumbers();
    return m_maxNormalForceHingeNumber;
}

// Names that ParseNumericName rejects are skipped. Example: node names "3", "A7" and "12" give 12;
// with no numeric names the maximum stays 0. Linkages and timber joints are not counted.
void CSystem::UpdateMaxNumbers()
{
    m_maxNodeNumber = m_maxMemberNumber = m_maxSupportNumber = 0;
    m_maxMomentHingeNumber = m_maxNormalForceHingeNumber = 0;
    DWORD v = 0;
    for (int i = 0; i < m_nodes.GetSize(); ++i)
        if (ParseNumericName(m_nodes[i]->GetName(), v) && v > m_maxNodeNumber)
            m_maxNodeNumber = v;
    for (int i = 0; i < m_supports.GetSize(); ++i)
        if (ParseNumericName(m_supports[i]->GetName(), v) && v > m_maxSupportNumber)
            m_maxSupportNumber = v;
    for (int i = 0; i < m_members.GetSize(); ++i)
        if (ParseNumericName(m_members[i]->GetName(), v) && v > m_maxMemberNumber)
            m_maxMemberNumber = v;
    for (int i = 0; i < m_momentHinges.GetSize(); ++i)
        if (ParseNumericName(m_momentHinges[i]->GetName(), v) && v > m_maxMomentHingeNumber)
            m_maxMomentHingeNumber = v;
    for (int i = 0; i < m_normalForceHinges.GetSize(); ++i)
        if (ParseNumericName(m_normalForceHinges[i]->GetName(), v) && v > m_maxNormalForceHingeNumber)
            m_maxNormalForceHingeNumber = v;
    // The stamp records the structure state these maxima belong to.
    m_numberStamp.Assign(m_stamp);
}

// ---- bulk operations on the loads -----------------------------------------

void CSystem::UpdateLoadCases()
{
    // Only load cases flagged as self-weight have their loads regenerated from the current
    // members.
    ForEachLoadCase([](CLoadCase& lc) {
        if (lc.IsSelfWeight())
            lc.CreateSelfWeightLoads();
    });
}

void CSystem::ResizeStructure(double fx, double fz)
{
    // The old lengths must be read before any node moves, because a member's length follows its
    // nodes.
    CArray<double> lengths;
    lengths.SetSize(m_members.GetSize());
    for (int i = 0; i < m_members.GetSize(); ++i)
        lengths[i] = m_members[i]->GetLength();
    for (int i = 0; i < m_nodes.GetSize(); ++i)
        m_nodes[i]->Scale(fx, fz);
    // Each member's loads are scaled by new length over old length. Example: a horizontal member 4
    // long with fx 1.5 becomes 6 long, giving factor 1.5.
    for (int i = 0; i < m_members.GetSize(); ++i)
        ScaleMemberLoads(m_members[i], m_members[i]->GetLength() / lengths[i]);
}

void CSystem::ScaleMemberLoads(const IQMember* member, double factor)
{
    ForEachLoadCase([member, factor](CLoadCase& lc) { lc.ScaleMemberLoads(member, factor); });
}

void CSystem::SetFromMemberSwitches(int i, const SFromMemberSwitches& switches)
{
    // The switches reach the load-case groups, their load cases and the superposition groups, in
    // the same order as the member notices.
    for (int g = 0; g < m_lcGroups.GetSize(); ++g)
    {
        CLCGroup* group = m_lcGroups[g];
        group->SetFromMemberSwitches(i, switches);
        for (int c = 0; c < group->GetLoadCaseCount(); ++c)
            group->GetLoadCasePtr(c)->SetFromMemberSwitches(i, switches);
    }
    for (int s = 0; s < m_spGroups.GetSize(); ++s)
        m_spGroups[s]->SetFromMemberSwitches(i, switches);
}

void CSystem::ClearWholeMemberFlags(int memberIndex)
{
    ForEachLoadCase([memberIndex](CLoadCase& lc) { lc.ClearWholeMemberFlags(memberIndex); });
}

void CSystem::MarkWholeMemberLoads()
{
    ForEachLoadCase([](CLoadCase& lc) { lc.MarkWholeMemberLoads(); });
}

// ---- copying -------------------------------------------------------------

namespace
{
// Every value passes through the interface getters. The timber-joint full-value setting has no
// getter there, so it is copied only when the source is a concrete CCalcOptions.
void CopyCalcOptions(const IQCalcOptions& from, CCalcOptions& to)
{
    to.SetAccuracyN2(from.GetAccuracyN2());
    to.SetEpsStiffness2(from.GetEpsStiffness2());
    to.SetEpsLoads2(from.GetEpsLoads2());
    to.SetMaxIter2(from.GetMaxIter2());
    to.SetNumEigenvalues(from.GetNumEigenvalues());
    to.SetSturmRange(from.GetSturmRange());
    to.SetStabilityMethod(from.GetStabilityMethod());
    to.SetSubspaceMaxIter(from.GetSubspaceMaxIter());
    to.SetSubspaceAccuracy(from.GetSubspaceAccuracy());
    to.SetLoadIncEps(from.GetLoadIncEps());
    to.SetDampingN(from.GetDampingN());
    to.SetIterationNII(from.GetIterationNII());
    to.SetLoadIncAccuracyN(from.GetLoadIncAccuracyN());
    to.SetLoadIncMaxIter(from.GetLoadIncMaxIter());
    to.SetStartLoadFactor(from.GetStartLoadFactor());
    to.SetMaxLoadFactorStep(from.GetMaxLoadFactorStep());
    to.SetEigenvalueSign(from.GetEigenvalueSign());
    const LINEARISED_N_SOURCE source = from.GetLinearisedNSource();
    to.SetLinearisedNSource(source.kind, source.lcGroupIndex, source.spGroupIndex, source.loadCaseIndex);
    to.SetLinearisedNChoice(from.GetLinearisedNChoice());
    to.SetDynNumEigenvalues(from.GetDynNumEigenvalues());
    to.SetDynSturmRange(from.GetDynSturmRange());
    to.SetDynMaxIter(from.GetDynMaxIter());
    to.SetDynAccuracy(from.GetDynAccuracy());
    to.SetDynSelfWeight(from.GetDynSelfWeight());
    to.SetAutoSubdivision(from.GetAutoSubdivision());
    if (const CCalcOptions* concrete = dynamic_cast<const CCalcOptions*>(&from))
        to.SetTimberJointFullValue(concrete->GetTimberJointFullValue());
}

// Only values the source has are set. The rest keep whatever the target's constructor gave them,
// and the raw getters carry the stored value across.
void CopyOptionalSectionValues(const IQCrossSection& s, CCrossSection& t)
{
    if (s.HasAvz()) t.SetAvz(s.GetAvzRaw());
    if (s.HasIz()) t.SetIz(s.GetIzRaw());
    if (s.HasIT()) t.SetIT(s.GetITRaw());
    if (s.HasIw()) t.SetIw(s.GetIwRaw());
    if (s.HasWplY()) t.SetWplY(s.GetWplYRaw());
    if (s.HasWplZ()) t.SetWplZ(s.GetWplZRaw());
    if (s.HasHRed()) t.SetHRed(s.GetHRedRaw());
    if (s.HasH()) t.SetH(s.GetHRaw());
    if (s.HasB()) t.SetB(s.GetBRaw());
    if (s.HasR()) t.SetR(s.GetRRaw());
    if (s.HasTw()) t.SetTw(s.GetTwRaw());
    if (s.HasTf()) t.SetTf(s.GetTfRaw());
    if (s.HasYs()) t.SetYs(s.GetYsRaw());
    if (s.HasZs()) t.SetZs(s.GetZsRaw());
    if (s.HasIEta()) t.SetIEta(s.GetIEtaRaw());
    if (s.HasIZeta()) t.SetIZeta(s.GetIZetaRaw());
}

void CopyOptionalStrengths(const IQMaterial& s, CMaterial& t)
{
    // Same pattern as the section values: strengths the source lacks stay unset on the target.
    if (s.HasFy()) t.SetFy(s.GetFy());
    if (s.HasFu()) t.SetFu(s.GetFu());
    if (s.HasENor()) t.SetENor(s.GetENor());
    if (s.HasE05()) t.SetE05(s.GetE05());
    if (s.HasG05()) t.SetG05(s.GetG05());
    if (s.HasSigB()) t.SetSigB(s.GetSigB());
    if (s.HasSigDNor()) t.SetSigDNor(s.GetSigDNor());
    if (s.HasSigDNorErh()) t.SetSigDNorErh(s.GetSigDNorErh());
    if (s.HasSigDPar()) t.SetSigDPar(s.GetSigDPar());
    if (s.HasSigZNor()) t.SetSigZNor(s.GetSigZNor());
    if (s.HasSigZPar()) t.SetSigZPar(s.GetSigZPar());
    if (s.HasTauA()) t.SetTauA(s.GetTauA());
    if (s.HasTauQ()) t.SetTauQ(s.GetTauQ());
    if (s.HasTauT()) t.SetTauT(s.GetTauT());
    if (s.HasFck()) t.SetFck(s.GetFck());
    if (s.HasFctm()) t.SetFctm(s.GetFctm());
}
} // namespace

void CSystem::CopyFrom(const IQSystem& source)
{
    // The design choices are copied as raw positions. They match because the superposition groups
    // are rebuilt below at the same positions.
    m_name = source.GetName();
    m_slsFrequent = source.GetSLSFrequentSPG();
    m_slsCharacteristic = source.GetSLSCharacteristicSPG();
    m_slsCharacteristicNoPerm = source.GetSLSCharacteristicNoPermSPG();
    m_slsQuasiPermanent = source.GetSLSQuasiPermanentSPG();
    m_ulsTotal = source.GetULSTotalSPG();
    m_ulsEC5Total = source.GetULSEC5TotalSPG();
    m_serviceClass = source.GetServiceClass();

    // GetCalcOptions and GetEQOptions are called through a non-const reference. Either one may
    // return null, and then the target keeps its own options.
    IQSystem& src = const_cast<IQSystem&>(source);
    if (const IQCalcOptions* options = src.GetCalcOptions())
        CopyCalcOptions(*options, m_calcOptions);
    if (const IQEQOptions* options = src.GetEQOptions())
        m_eqOptions = *options;

    // The objects come before the groups, because loads and entries point at members, nodes,
    // supports and linkages by index.
    CopyObjectsFrom(source, true);
    for (int i = 0; i < static_cast<int>(source.GetLCGroupCount()); ++i)
    {
        const IQLCGroup* s = source.GetLCGroup(i);
        CLCGroup* t = AddLCGroup(new CLCGroup(this, *s->GetName(), s->GetType(), s->GetSuperpositionRule(),
                                              s->GetKLED(), s->GetPsi0(), s->GetPsi1(), s->GetPsi2()));
        CopyLoadsFrom(*s, *t);
    }
    // All superposition groups first, then their entries: an entry may name
    // a group that stands later in the list.
    const int spCount = static_cast<int>(source.GetSPGroupCount());
    for (int i = 0; i < spCount; ++i)
    {
        const IQSPGroup* s = source.GetSPGroup(i);
        auto* t = new CSPGroup(this, *s->GetName(), s->GetSuperpositionRule());
        if (const CSPGroup* concrete = dynamic_cast<const CSPGroup*>(s))
            t->SetEditable(concrete->IsEditable());
        AddSPGroup(t);
    }
    // Maps the source's group pointers to their positions, so an entry finds its target group by
    // position rather than by name.
    const CGroupPositions positions(source);
    std::vector<SNewSPGEntry> nesting;
    for (int i = 0; i < spCount; ++i)
        AddSPGEntries(*source.GetSPGroup(i), *m_spGroups[i], positions, nesting);
    // The entries naming groups all at once: the nesting is checked as a
    // whole, the contains flags recomputed nested groups first, and the
    // design input copied after, as the source holds it.
    if (CSPGroup::AddSPGEntriesAtOnce(*this, nesting) >= 0)
        AfxThrowInvalidArgException();
    for (int i = 0; i < spCount; ++i)
        source.GetSPGroup(i)->CopyDesignMProps(*m_spGroups[i]);
}

// The structural objects of `source`, each at the same index and referring to
// the new objects at the indices of the source's references; the members'
// embedded design data only with `designData`.
void CSystem::CopyObjectsFrom(const IQSystem& source, bool designData)
{
    // Creation order follows dependency: sections and materials before members, nodes before
    // supports, linkages and members, and members before joints. Each reference is resolved by the
    // source object's index or ID, so those must equal their positions in the source.
    for (int i = 0; i < static_cast<int>(source.GetCrossSectionCount()); ++i)
    {
        const IQCrossSection* s = source.GetCrossSection(i);
        auto* t = new CCrossSection(this, i, s->GetARaw(), s->GetIyRaw(), s->GetProfileClass(),
                                    s->GetProfileName(), s->GetKind(), s->GetAngle());
        CopyOptionalSectionValues(*s, *t);
        AddCrossSection(t);
    }
    for (int i = 0; i < static_cast<int>(source.GetMaterialCount()); ++i)
    {
        const IQMaterial* s = source.GetMaterial(i);
        auto* t = new CMaterial(this, i, s->GetName(), s->GetQuality(), s->GetNormClass(), s->GetNormName(),
                                s->GetE(), s->GetG(), s->GetAlphaT(), s->GetGamma());
        CopyOptionalStrengths(*s, *t);
        AddMaterial(t);
    }
    for (int i = 0; i < static_cast<int>(source.GetNodeCount()); ++i)
    {
        const IQNode* s = source.GetNode(i);
        AddNode(new CNode(this, i, s->GetName(), s->GetX(), s->GetZ()));
    }
    for (int i = 0; i < static_cast<int>(source.GetSupportCount()); ++i)
    {
        const IQSupport* s = source.GetSupport(i);
        AddSupport(new CSupport(this, i, s->GetName(), m_nodes[s->GetNode()->GetIndex()], s->GetRestraintX(),
                                s->GetRestraintZ(), s->GetRestraintPhiY(), s->GetSpringX(), s->GetSpringZ(),
                                s->GetSpringPhiY(), s->GetAlphaY()));
    }
    for (int i = 0; i < static_cast<int>(source.GetLinkageCount()); ++i)
    {
        const IQLinkage* s = source.GetLinkage(i);
        AddLinkage(new CLinkage(this, i, m_nodes[s->GetNode0()->GetIndex()], m_nodes[s->GetNode1()->GetIndex()],
                                s->GetRestraintX(), s->GetRestraintZ(), s->GetRestraintPhiY(), s->GetSpringX(),
                                s->GetSpringZ(), s->GetSpringPhiY(), s->GetAlphaY()));
    }
    for (int i = 0; i < static_cast<int>(source.GetMemberCount()); ++i)
    {
        IQMember* s = source.GetMember(i);
        // A member may lack a section or material, and null is passed on unchanged. The nodes, by
        // contrast, are always looked up.
        CCrossSection* startSection =
            s->GetStartCrossSection() ? m_sections[s->GetStartCrossSection()->GetID()] : nullptr;
        CCrossSection* endSection = s->GetEndCrossSection() ? m_sections[s->GetEndCrossSection()->GetID()] : nullptr;
        CMaterial* material = s->GetMaterial() ? m_materials[s->GetMaterial()->GetID()] : nullptr;
        auto* t = new CMember(this, i, s->GetName(), m_nodes[s->GetStartNode()->GetIndex()],
                              m_nodes[s->GetEndNode()->GetIndex()], startSection, endSection, material,
                              s->GetPartsNumber(), s->GetIyReduction(), s->GetStartEccentricity(),
                              s->GetEndEccentricity(), s->GetActive(), s->IsCable(), s->GetCableLength(),
                              s->IsOnElasticFoundation(), s->GetBeddingStartX(), s->GetBeddingStartZ(),
                              s->GetBeddingStartPhi(), s->GetBeddingWidthStartX(), s->GetBeddingWidthStartZ(),
                              s->GetBeddingWidthStartPhi(), s->GetBeddingEndX(), s->GetBeddingEndZ(),
                              s->GetBeddingEndPhi(), s->GetBeddingWidthEndX(), s->GetBeddingWidthEndZ(),
                              s->GetBeddingWidthEndPhi());
        t->SetSelected(s->GetSelected());
        // Without the flag the new members keep the design data their constructor gives them.
        if (designData)
        {
            t->GetDesignMPropObj().Assign(*s->GetDesignMProp());
            t->GetOENB4200MPropObj().CopyFrom(*s->GetOENB4200MProp());
            t->GetBS4MPropObj().CopyFrom(*s->GetBS4MProp());
        }
        AddMember(t);
    }
    for (int i = 0; i < static_cast<int>(source.GetTimberJointCount()); ++i)
    {
        IQTimberJoint* s = source.GetTimberJoint(i);
        auto* t = new CTimberJoint(this, i, s->GetJointType(), m_members[s->GetMember1()->GetIndex()],
                                   m_members[s->GetMember2()->GetIndex()]);
        t->SetJointData(*s->GetJointData());
        AddTimberJoint(t);
    }
    // Hinges are created anew on the nodes of the same index; a hinge's
    // number is its position.
    auto node = [this](const IQNode* n) { return n ? m_nodes[n->GetIndex()] : nullptr; };
    for (int i = 0; i < static_cast<int>(source.GetMomentPlasticHingeCount()); ++i)
    {
        const IQMomentPlasticHinge* s = source.GetMomentPlasticHinge(i);
        AddMomentPlasticHinge(new CMomentPlasticHinge(
            this, i, s->GetName(), node(s->GetMainNode()), node(s->GetNode()), s->IsInsideMember(), s->GetMoment(),
            s->GetLimitValue1(), s->GetLimitValue2(), s->GetCurrentRotationMainNode(),
            s->GetCurrentRotationSecondNode(), s->GetCurrentTotalRotation(), s->GetCurrentDissipation(),
            s->GetRotationMainNode(), s->GetRotationSecondNode(), s->GetTotalRotation(), s->GetDissipation(),
            s->GetAllowableRotation()));
    }
    for (int i = 0; i < static_cast<int>(source.GetNormalForcePlasticHingeCount()); ++i)
    {
        const IQNormalForcePlasticHinge* s = source.GetNormalForcePlasticHinge(i);
        AddNormalForcePlasticHinge(new CNormalForcePlasticHinge(
            this, i, s->GetName(), node(s->GetMainNode()), node(s->GetNode()), s->IsInsideMember(),
            s->GetNormalForce(), s->GetCurrentPlasticStrain(), s->GetCurrentDissipation(), s->GetPlasticStrain(),
            s->GetDissipation()));
    }
}

// Each new load case is taken back as the last one of the group before its loads are copied into
// it. The group's design data follow once all its cases exist.
void CSystem::CopyLoadsFrom(const IQLCGroup& source, CLCGroup& target)
{
    for (int i = 0; i < source.GetLoadCaseCount(); ++i)
    {
        const IQLoadCase* s = source.GetLoadCase(i);
        target.AddLoadCase(
            new CLoadCase(this, &target, s->GetName(), s->GetFactor(), s->IsAlternating(), s->IsSelfWeight()));
        CopyLoadsFrom2(*s, *target.GetLoadCasePtr(target.GetLoadCaseCount() - 1));
    }
    source.CopyDesignMProps(target);
}

// Both maps key on the source's interface pointers.
CGroupPositions::CGroupPositions(const IQSystem& system)
{
    // The first position counts should a group stand twice.
    for (int i = 0; i < static_cast<int>(system.GetLCGroupCount()); ++i)
        m_lcGroups.try_emplace(system.GetLCGroup(i), i);
    for (int i = 0; i < static_cast<int>(system.GetSPGroupCount()); ++i)
        m_spGroups.try_emplace(system.GetSPGroup(i), i);
}

int CGroupPositions::Find(const IQLCGroup* group) const
{
    const auto it = m_lcGroups.find(group);
    return it == m_lcGroups.end() ? -1 : it->second;
}

int CGroupPositions::Find(const IQSPGroup* group) const
{
    const auto it = m_spGroups.find(group);
    return it == m_spGroups.end() ? -1 : it->second;
}

// An entry's group is found by its position in the source. If that position is unknown, or lies
// beyond the groups built so far, the first group with the same name is used. Entries naming
// load-case groups are added at once; those naming superposition groups are only collected into
// nesting for the batch in CopyFrom.
void CSystem::AddSPGEntries(const IQSPGroup& source, CSPGroup& target, const CGroupPositions& sourcePositions,
                            std::vector<SNewSPGEntry>& nesting)
{
    for (int i = 0; i < source.GetLCGEntryCount(); ++i)
    {
        const IQLCGEntry* s = source.GetLCGEntry(i);
        int found = sourcePositions.Find(s->GetLCGroup());
        if (found < 0 || found >= m_lcGroups.GetSize())
            found = LookupLCGroup(m_lcGroups, *s->GetLCGroup()->GetName());
        target.AddLCGEntry(new CLCGEntry(&target, s->GetFactor1(), s->GetFactor2(), m_lcGroups[found]));
    }
    for (int i = 0; i < source.GetSPGEntryCount(); ++i)
    {
        const IQSPGEntry* s = source.GetSPGEntry(i);
        int found = sourcePositions.Find(s->GetSPGroup());
        if (found < 0 || found >= m_spGroups.GetSize())
            found = LookupSPGroup(m_spGroups, *s->GetSPGroup()->GetName());
        nesting.push_back({&target, s->GetFactor(), m_spGroups[found]});
    }
}

namespace
{
// One constructor shape serves all three trapezoid kinds: local, global and projected. The copy is
// numbered n, its position in the source list.
template <class T>
T* NewTrapezoid(CLoadCase& owner, int n, const IQTrapezML& s, CMember* member)
{
    return new T(&owner, n, *s.GetName(), member, s.GetDist(), s.GetL0(), s.GetL1(), s.GetL2(), s.GetF1(),
                 s.GetF2(), s.GetMy1(), s.GetMy2(), s.GetAlphaY(), s.IsWholeMember());
}
} // namespace

void CSystem::CopyLoadsFrom2(const IQLoadCase& source, CLoadCase& target)
{
    // A self-weight load case gets no loads copied, only its design data.
    if (!source.IsSelfWeight())
    {
        // Loads refer to the target's objects at the source objects' indices. Each load is
        // numbered by its position in its own list.
        auto member = [this](const IQMember* m) { return m_members[m->GetIndex()]; };
        auto node = [this](const IQNode* n) { return m_nodes[n->GetIndex()]; };
        for (int i = 0; i < source.GetConNLCount(); ++i)
        {
            const IQConNL* s = source.GetConNL(i);
            target.AddConNL(new CConNL(&target, i, *s->GetName(), node(s->GetNode()), s->GetFx(), s->GetFz(),
                                       s->GetMy()));
        }
        for (int i = 0; i < source.GetLConMLCount(); ++i)
        {
            const IQConML* s = source.GetLConML(i);
            target.AddLConML(new CLConML(&target, i, *s->GetName(), member(s->GetMember()), s->GetDist(),
                                         s->GetFx(), s->GetFz(), s->GetMy()));
        }
        for (int i = 0; i < source.GetGConMLCount(); ++i)
        {
            const IQConML* s = source.GetGConML(i);
            target.AddGConML(new CGConML(&target, i, *s->GetName(), member(s->GetMember()), s->GetDist(),
                                         s->GetFx(), s->GetFz(), s->GetMy()));
        }
        for (int i = 0; i < source.GetLTrapezMLCount(); ++i)
        {
            const IQTrapezML* s = source.GetLTrapezML(i);
            target.AddLTrapezML(NewTrapezoid<CLTrapezML>(target, i, *s, member(s->GetMember())));
        }
        for (int i = 0; i < source.GetGTrapezMLCount(); ++i)
        {
            const IQTrapezML* s = source.GetGTrapezML(i);
            target.AddGTrapezML(NewTrapezoid<CGTrapezML>(target, i, *s, member(s->GetMember())));
        }
        for (int i = 0; i < source.GetPTrapezMLCount(); ++i)
        {
            const IQTrapezML* s = source.GetPTrapezML(i);
            target.AddPTrapezML(NewTrapezoid<CPTrapezML>(target, i, *s, member(s->GetMember())));
        }
        for (int i = 0; i < source.GetFLackMLCount(); ++i)
        {
            const IQFLackML* s = source.GetFLackML(i);
            target.AddFLackML(new CFLackML(&target, i, *s->GetName(), member(s->GetMember()), s->GetDist(),
                                           s->GetDX(), s->GetDZ(), s->GetDPhi()));
        }
        for (int i = 0; i < source.GetTempMLCount(); ++i)
        {
            const IQTempML* s = source.GetTempML(i);
            target.AddTempML(
                new CTempML(&target, i, *s->GetName(), member(s->GetMember()), s->GetT(), s->GetDTh()));
        }
        for (int i = 0; i < source.GetSuppSettlementSLCount(); ++i)
        {
            const IQSuppSettlementSL* s = source.GetSuppSettlementSL(i);
            // Settlements point to supports and line loads to linkages, both looked up by index
            // like members and nodes.
            target.AddSuppSettlementSL(new CSuppSettlementSL(&target, i, *s->GetName(),
                                                             m_supports[s->GetSupport()->GetIndex()], s->GetDX(),
                                                             s->GetDZ(), s->GetDPhi()));
        }
        for (int i = 0; i < source.GetConLLCount(); ++i)
        {
            const IQConLL* s = source.GetConLL(i);
            target.AddConLL(new CConLL(&target, i, *s->GetName(), m_linkages[s->GetLinkage()->GetIndex()],
                                       s->GetFx(), s->GetFz(), s->GetMy()));
        }
        for (int i = 0; i < source.GetMassNLCount(); ++i)
        {
            const IQMassNL* s = source.GetMassNL(i);
            target.AddMassNL(new CMassNL(&target, i, *s->GetName(), node(s->GetNode()), s->GetMass()));
        }
        for (int i = 0; i < source.GetMassMLCount(); ++i)
        {
            const IQMassML* s = source.GetMassML(i);
            target.AddMassML(new CMassML(&target, i, *s->GetName(), member(s->GetMember()), s->GetMass()));
        }
        for (int i = 0; i < source.GetConMassMLCount(); ++i)
        {
            const IQConMassML* s = source.GetConMassML(i);
            target.AddConMassML(new CConMassML(&target, i, *s->GetName(), member(s->GetMember()), s->GetDist(),
                                               s->GetMass()));
        }
    }
    // The design data are copied for every load case, self-weight or not.
    source.CopyDesignMProps(target);
}
