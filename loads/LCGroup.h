/*
 * Declares the load-case group and its per-code design access. Each inline "Auto" getter first
 * makes sure the input for member i exists, then lets a registered design of that code complete or
 * refresh it. Each member-result getter hands the design the group's own result store for that
 * code, and returns null when no such design is registered. Copying is disabled because the group
 * owns its load cases and is referenced by address through its anchor and the entry links.
 */
#pragma once
// A load-case group: owns load cases that act in the same way, says what
// kind of action they are and how they superpose among themselves, and
// carries the load-duration class and the combination factors. It keeps the
// superposition groups that name it, so that a change of the group or of one
// of its load cases outdates every group built on it.

#include "loads/GroupEntryLink.h"
#include "loads/IQDin18800Design.h"
#include "loads/IQEC3Design.h"
#include "loads/IQEC5Design.h"
#include "loads/IQBS4Design.h"
#include "loads/IQOENB4100Design.h"
#include "loads/IQOENB4200Design.h"
#include "loads/IQLCGroup.h"
#include "loads/MemberDesignProps.h"
#include "platform/core/Collections.h"
#include "results/GeneralDesignR1.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"

class CSystem;
class CLoadCase;
class CSPGroup;
class IQMember;

class CLCGroup : public virtual IQLCGroup
{
public:
    // The int codes and the psi factors are stored as given, with no range check; the design input
    // is sized from the system.
    CLCGroup(CSystem* system, const CString& name, const int& type, const int& rule, const int& kled,
             double psi0, double psi1, double psi2);
    CLCGroup(const CLCGroup&) = delete;
    CLCGroup& operator=(const CLCGroup&) = delete;
    virtual ~CLCGroup();

    const CString* GetName() const override { return &m_name; }
    const CVTimeStamp& GetTimeStamp() const override { return m_stamp; }
    int GetLoadCaseCount() const override { return m_loadCases.GetSize(); }
    // There is no range check here; i must lie in 0..GetLoadCaseCount()-1.
    IQLoadCase* GetLoadCase(int i) const override;
    const int& GetType() const override { return m_type; }
    const int& GetSuperpositionRule() const override { return m_rule; }
    const int& GetKLED() const override { return m_kled; }
    double GetPsi0() const override { return m_psi0; }
    double GetPsi1() const override { return m_psi1; }
    double GetPsi2() const override { return m_psi2; }
    IQSystem* GetSystem() const override;
    IQSPGroupR1* GetR1() override;
    IQSPGroupR2* GetR2() override;
    IQGeneralDesignR1* GetGeneralDesignR1() override;
    // The reference comes from m_anchor, which was built with this group's address.
    CLCGroupRef GetRef() const override { return m_anchor.GetRef(); }
    // This only asks whether the input exists. GetDin18800MPropAuto goes through Ensure instead.
    bool HasDin18800MProp(int i) const override { return m_designProps.Din18800().Has(i); }
    // Without a registered DIN 18800 design, the input is returned as Ensure left it, without
    // being completed.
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
        // The design receives m_din18800R1, the store this group keeps for that code.
        return design ? design->GetMemberResult(*this, m_din18800R1, i) : nullptr;
    }
    IQOENB4200MR1* GetOENB4200MR1(int i) override
    {
        IQOENB4200Design* design = GetOENB4200Design();
        // The bool picks the plain (false) or the B (true) variant. All four OENB4200 getters
        // share the single store m_oenb4200.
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
    // Unlike HasDin18800MProp, the EC3, EC5 and OENB4100 queries are not overrides.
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
        // For OENB4100 the design's RefreshInput is called, not CompleteInput as for the other
        // codes.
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
    // Only the per-member design input is copied, not load cases or results.
    void CopyDesignMProps(CLCGroup& target) const override;
    // The bool from AppendCombinations is returned unchanged.
    bool GetCombinations(CCombinationList& list) const override { return AppendCombinations(*this, list); }

    // The group takes ownership; the load case is later deleted by RemoveLoadCase or by the
    // destructor.
    void AddLoadCase(CLoadCase* loadCase);
    void RemoveLoadCase(int i);
    CLoadCase* GetLoadCasePtr(int i) const { return m_loadCases[i]; }
    CSystem* GetSystemPtr() const { return m_system; }

    // Renaming does not call SetModified, so the stamp, cached results and referencing groups stay
    // untouched.
    void SetName(const CString& name) { m_name = name; }
    // Besides SetModified, this also makes every referencing superposition group drop its type
    // flags.
    void SetType(const int& type);
    void SetSuperpositionRule(const int& rule);
    void SetKLED(const int& kled);
    void SetPsi0(double v);
    void SetPsi1(double v);
    void SetPsi2(double v);

    // Renews the stamp, flags the design input for re-derivation and
    // outdates every superposition group that names this group.
    void SetModified();

    // Registration of the superposition groups that name this group, one
    // per entry (GroupEntryLink.h).
    void AddSPGroupRef(CGroupEntryLinkBase& link) { m_referencing.Append(link); }
    void RemoveSPGroupRef(CGroupEntryLinkBase& link) { m_referencing.Remove(link); }
    bool IsReferenced() const { return !m_referencing.IsEmpty(); }
    const CGroupReferences& GetReferencing() const { return m_referencing; }

    // Called per member so that the design input follows the system's member indices.
    void NotifyMemberAdded(const IQMember* member);
    void NotifyMemberRemoved(const IQMember* member);
    void SetFromMemberSwitches(int i, const SFromMemberSwitches& switches);

    // These give raw access to the input. Unlike the Auto getters, they never let a design
    // complete it.
    CDin18800MProp* EnsureDin18800MProp(int i) { return m_designProps.Din18800().Ensure(i); }
    CDin18800MProp* GetDin18800MPropObj(int i) const { return m_designProps.Din18800().Get(i); }
    CEC3MProp* EnsureEC3MProp(int i) { return m_designProps.EC3().Ensure(i); }
    CEC3MProp* GetEC3MPropObj(int i) const { return m_designProps.EC3().Get(i); }
    CEC5MProp* EnsureEC5MProp(int i) { return m_designProps.EC5().Ensure(i); }
    CEC5MProp* GetEC5MPropObj(int i) const { return m_designProps.EC5().Get(i); }
    COENB4100MProp* EnsureOENB4100MProp(int i) { return m_designProps.OENB4100().Ensure(i); }
    COENB4100MProp* GetOENB4100MPropObj(int i) const { return m_designProps.OENB4100().Get(i); }

private:
    CString m_name;
    // Renewed by SetModified; the cached results below are refreshed against it.
    CVTimeStamp m_stamp;
    // Not owned, and may be null. Then no analyses are reached and the design input starts empty.
    CSystem* m_system;
    int m_type;
    int m_rule;
    int m_kled;
    double m_psi0;
    double m_psi1;
    double m_psi2;
    // Owned by the group; see the destructor and RemoveLoadCase.
    CArray<CLoadCase*> m_loadCases;
    // The entry links of the superposition groups that name this group; SetModified and SetType
    // walk them.
    CGroupReferences m_referencing;
    CMemberDesignProps m_designProps;
    // These three results are returned by address, so callers see later refreshes of the same
    // object.
    CSPGroupR1 m_r1;
    CSPGroupR2 m_r2;
    CGeneralDesignR1 m_generalDesign;
    // Per-code stores the designs receive; each stays empty until a design fills it.
    std::unique_ptr<CDin18800ResultStore> m_din18800R1;
    std::unique_ptr<CEC3ResultStore> m_ec3R1;
    std::unique_ptr<CEC5ResultStore> m_ec5R1;
    std::unique_ptr<COENB4100ResultStore> m_oenb4100R1;
    std::unique_ptr<CBS4ResultStore> m_bs4R1;
    std::unique_ptr<COENB4200ResultStore> m_oenb4200;
    // Declared last, so it is built from this after every other member.
    CLCGroupAnchor m_anchor{this};
};
