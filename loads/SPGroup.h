#pragma once
// A superposition group: combines load-case groups and other superposition
// groups, added together or as alternatives. Nesting is by reference; the
// group keeps the groups that name it so that a change propagates upwards.
// The nesting never forms a cycle: every operation that adds or redirects a
// nested entry refuses a group from which this group can be reached.

#include "loads/GroupEntryLink.h"
#include "loads/IQDin18800Design.h"
#include "loads/IQEC3Design.h"
#include "loads/IQEC5Design.h"
#include "loads/IQBS4Design.h"
#include "loads/IQOENB4100Design.h"
#include "loads/IQOENB4200Design.h"
#include "loads/IQSPGroup.h"
#include "loads/MemberDesignProps.h"
#include "platform/core/Collections.h"
#include "results/GeneralDesignR1.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"

#include <cstdint>
#include <vector>

class CSystem;
class CLCGroup;
class CLCGEntry;
class CSPGEntry;
class CSPGroup;
class IQMember;

// An entry to be added by CSPGroup::AddSPGEntriesAtOnce.
struct SNewSPGEntry
{
    CSPGroup* owner;
    double factor;
    CSPGroup* nested;
};

class CSPGroup : public virtual IQSPGroup
{
public:
    CSPGroup(CSystem* system, const CString& name, const int& rule);
    CSPGroup(const CSPGroup&) = delete;
    CSPGroup& operator=(const CSPGroup&) = delete;
    virtual ~CSPGroup();

    const CString* GetName() const override { return &m_name; }
    const CVTimeStamp& GetTimeStamp() const override { return m_stamp; }
    int GetLCGEntryCount() const override { return m_lcgEntries.GetSize(); }
    IQLCGEntry* GetLCGEntry(int i) const override;
    int GetSPGEntryCount() const override { return m_spgEntries.GetSize(); }
    IQSPGEntry* GetSPGEntry(int i) const override;
    const int& GetSuperpositionRule() const override { return m_rule; }
    bool GetTypeFlag(const int& code) const override;
    IQSystem* GetSystem() const override;
    IQSPGroupR1* GetR1() override;
    IQSPGroupR2* GetR2() override;
    IQGeneralDesignR1* GetGeneralDesignR1() override;
    bool HasDin18800MProp(int i) const override { return m_designProps.Din18800().Has(i); }
    IQDin18800MProp* GetDin18800MPropAuto(int i) override
    {
        CDin18800MProp* input = m_designProps.Din18800().Ensure(i);
        if (IQDin18800Design* design = GetDin18800Design())
            design->CompleteInput(*this, *input, i);
        return input;
    }
    IQDin18800MR1* GetDin18800MR1(int i) override
    {
        IQDin18800Design* design = GetDin18800Design();
        return design ? design->GetMemberResult(*this, m_din18800R1, i) : nullptr;
    }
    IQOENB4200MR1* GetOENB4200MR1(int i) override
    {
        IQOENB4200Design* design = GetOENB4200Design();
        return design ? design->GetMemberResultR1(*this, m_oenb4200, i, false) : nullptr;
    }
    IQOENB4200MR1* GetOENB4200MR1B(int i) override
    {
        IQOENB4200Design* design = GetOENB4200Design();
        return design ? design->GetMemberResultR1(*this, m_oenb4200, i, true) : nullptr;
    }
    IQOENB4200MR2* GetOENB4200MR2(int i) override
    {
        IQOENB4200Design* design = GetOENB4200Design();
        return design ? design->GetMemberResultR2(*this, m_oenb4200, i, false) : nullptr;
    }
    IQOENB4200MR2* GetOENB4200MR2B(int i) override
    {
        IQOENB4200Design* design = GetOENB4200Design();
        return design ? design->GetMemberResultR2(*this, m_oenb4200, i, true) : nullptr;
    }
    bool HasEC3MProp(int i) const { return m_designProps.EC3().Has(i); }
    CEC3MProp* GetEC3MPropAuto(int i) override
    {
        CEC3MProp* input = m_designProps.EC3().Ensure(i);
        if (IQEC3Design* design = GetEC3Design())
            design->CompleteInput(*this, *input, i);
        return input;
    }
    IQEC3MR1* GetEC3MR1(int i) override
    {
        IQEC3Design* design = GetEC3Design();
        return design ? design->GetMemberResult(*this, m_ec3R1, i) : nullptr;
    }
    bool HasEC5MProp(int i) const { return m_designProps.EC5().Has(i); }
    CEC5MProp* GetEC5MPropAuto(int i) override
    {
        CEC5MProp* input = m_designProps.EC5().Ensure(i);
        if (IQEC5Design* design = GetEC5Design())
            design->CompleteInput(*this, *input, i);
        return input;
    }
    IQEC5MR1* GetEC5MR1(int i) override
    {
        IQEC5Design* design = GetEC5Design();
        return design ? design->GetMemberResult(*this, m_ec5R1, i) : nullptr;
    }
    bool HasOENB4100MProp(int i) const { return m_designProps.OENB4100().Has(i); }
    COENB4100MProp* GetOENB4100MPropAuto(int i) override
    {
        COENB4100MProp* input = m_designProps.OENB4100().Ensure(i);
        if (IQOENB4100Design* design = GetOENB4100Design())
            design->RefreshInput(*this, *input, i);
        return input;
    }
    IQOENB4100MR1* GetOENB4100MR1(int i) override
    {
        IQOENB4100Design* design = GetOENB4100Design();
        return design ? design->GetMemberResult(*this, m_oenb4100R1, i) : nullptr;
    }
    IQBS4MR1* GetBS4MR1(int i) override
    {
        IQBS4Design* design = GetBS4Design();
        return design ? design->GetMemberResult(*this, m_bs4R1, i) : nullptr;
    }
    // The BS4 result set; null before the first request or without a
    // registered BS4 design.
    const IQBS4R1* GetBS4R1() const
    {
        const IQBS4Design* design = GetBS4Design();
        return design ? design->GetResultSet(m_bs4R1) : nullptr;
    }
    void CopyDesignMProps(CSPGroup& target) const override;
    bool GetCombinations(CCombinationList& list) const override { return AppendCombinations(*this, list); }

    // The entry must have this group as owner; the group takes it over.
    void AddLCGEntry(CLCGEntry* entry);
    void AddLCGroup(double factor1, double factor2, CLCGroup* group);
    // The entry must have this group as owner. An entry that would close a
    // cycle is deleted and the invalid-argument exception raised; the group
    // is unchanged.
    void AddSPGEntry(CSPGEntry* entry);
    void AddSPGroup(double factor, CSPGroup* group);
    void RemoveLCGEntry(int i);
    void RemoveSPGEntry(int i);
    CLCGEntry* GetLCGEntryPtr(int i) const { return m_lcgEntries[i]; }
    CSPGEntry* GetSPGEntryPtr(int i) const { return m_spgEntries[i]; }

    // True when `group` is this group or reaches it through nested entries,
    // i.e. when naming `group` as an entry here would close a cycle.
    bool WouldCloseCycle(const CSPGroup* group) const;

    // Adds entries naming groups of `system` to groups of it all at once, as
    // a reader or a copy of a structure does once every group exists: the
    // nesting is checked as a whole, in walks linear in groups and entries,
    // instead of once for each entry. Returns -1 when the entries were
    // added; then the contains flags of every group are recomputed and every
    // group that holds a new entry, or nests one that does, is renewed once,
    // after the groups it nests. Otherwise nothing is added, and the result
    // is the position of the first entry that would make a group contain
    // itself, taking the entries in order after those the groups hold: the
    // one that AddSPGEntry, called for each in turn, would refuse.
    static int AddSPGEntriesAtOnce(CSystem& system, const std::vector<SNewSPGEntry>& entries);
    // For a structure that removes every group: deletes the entries naming
    // other groups without outdating the groups above (they go as well), so
    // that the removal never walks the nesting once for each entry.
    void DropSPGEntriesBeforeRemoval();

    // Registration of the superposition groups that name this group, one
    // per entry (GroupEntryLink.h).
    void AddSPGroupRef(CGroupEntryLinkBase& link) { m_referencing.Append(link); }
    void RemoveSPGroupRef(CGroupEntryLinkBase& link) { m_referencing.Remove(link); }
    bool IsReferenced() const { return !m_referencing.IsEmpty(); }
    const CGroupReferences& GetReferencing() const { return m_referencing; }

    CSystem* GetSystemPtr() const { return m_system; }
    // Where the structure last put this group in its list; the structure
    // checks it before it trusts it.
    int GetPositionHint() const { return m_positionHint; }
    void SetPositionHint(int position) { m_positionHint = position; }
    void SetName(const CString& name) { m_name = name; }
    void SetSuperpositionRule(const int& rule);
    bool IsEditable() const { return m_editable; }
    void SetEditable(const bool& editable) { m_editable = editable; }

    // Recomputes the contains flags from the entries: the kinds of the
    // load-case groups and the stored flags of the nested groups.
    void UpdateTypeFlags();
    // Says that an entry's contribution to the flags may have changed (a
    // load-case group of another kind, a nested group with other flags, an
    // entry naming another group); the flags stay as they are until the next
    // entry operation, which recomputes them.
    void InvalidateTypeFlags() { m_typeCountsExact = false; }
    // Renews the stamp, flags the design input and outdates every group that
    // names this one.
    void SetModified();

    void NotifyMemberAdded(const IQMember* member);
    void NotifyMemberRemoved(const IQMember* member);
    void SetFromMemberSwitches(int i, const SFromMemberSwitches& switches);

    CDin18800MProp* EnsureDin18800MProp(int i) { return m_designProps.Din18800().Ensure(i); }
    CDin18800MProp* GetDin18800MPropObj(int i) const { return m_designProps.Din18800().Get(i); }
    CEC3MProp* EnsureEC3MProp(int i) { return m_designProps.EC3().Ensure(i); }
    CEC3MProp* GetEC3MPropObj(int i) const { return m_designProps.EC3().Get(i); }
    CEC5MProp* EnsureEC5MProp(int i) { return m_designProps.EC5().Ensure(i); }
    CEC5MProp* GetEC5MPropObj(int i) const { return m_designProps.EC5().Get(i); }
    COENB4100MProp* EnsureOENB4100MProp(int i) { return m_designProps.OENB4100().Ensure(i); }
    COENB4100MProp* GetOENB4100MPropObj(int i) const { return m_designProps.OENB4100().Get(i); }

private:
    bool Reaches(const CSPGroup* target) const;
    // Renews the stamp and flags the design input of this group alone.
    void Renew();
    // A number no walk over the nesting has taken before (see m_walk).
    static std::uint64_t NextWalk();
    // Adds (+1) or takes away (-1) what the entry contributes to the counts
    // of the three kinds.
    void CountTypes(const CLCGEntry& entry, int sign);
    void CountTypes(const CSPGEntry& entry, int sign);
    // The flags from the counts; when they change, the groups that name
    // this one learn that their own counts are no longer exact.
    void ApplyTypeCounts();

    bool m_editable = true;
    CString m_name;
    CVTimeStamp m_stamp;
    CSystem* m_system;
    int m_rule;
    bool m_containsPermanent = false;
    bool m_containsVariable = false;
    bool m_containsAccidental = false;
    // Per kind, how many entries contribute it. While exact, an entry
    // operation updates the flags from its own entry alone instead of
    // walking every entry again.
    int m_typeCounts[3] = {0, 0, 0};
    bool m_typeCountsExact = true;
    int m_positionHint = -1;
    CArray<CLCGEntry*> m_lcgEntries;
    CArray<CSPGEntry*> m_spgEntries;
    CGroupReferences m_referencing;
    CMemberDesignProps m_designProps;
    CSPGroupR1 m_r1;
    CSPGroupR2 m_r2;
    CGeneralDesignR1 m_generalDesign;
    std::unique_ptr<CDin18800ResultStore> m_din18800R1;
    std::unique_ptr<CEC3ResultStore> m_ec3R1;
    std::unique_ptr<CEC5ResultStore> m_ec5R1;
    std::unique_ptr<COENB4100ResultStore> m_oenb4100R1;
    std::unique_ptr<CBS4ResultStore> m_bs4R1;
    std::unique_ptr<COENB4200ResultStore> m_oenb4200;
    // The number of the last walk over the nesting that met this group: a
    // walk marks the groups it has met here instead of building a set.
    mutable std::uint64_t m_walk = 0;
};
