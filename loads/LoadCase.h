#pragma once
// One loading situation of the structure. It owns its loads of thirteen
// kinds (a load's number is its position in its kind's array), carries a
// name, a factor and two switches, and holds per member the design input of
// the load case. Every change renews its stamp, which outdates every result
// of the load case at once, and is passed on to its group.

#include "loads/IQDin18800Design.h"
#include "loads/IQEC3Design.h"
#include "loads/IQEC5Design.h"
#include "loads/IQBS4Design.h"
#include "loads/IQOENB4100Design.h"
#include "loads/IQOENB4200Design.h"
#include "loads/IQLoadCase.h"
#include "loads/IQLoadOwner.h"
#include "loads/MemberDesignProps.h"
#include "loads/UltimateLoadResults.h"
#include "platform/core/Collections.h"
#include "results/GeneralDesignR1.h"
#include "results/LoadCaseR1.h"
#include "results/LoadCaseR2.h"
#include "results/LoadCaseR2lin.h"
#include "results/LoadCaseRDyn.h"
#include "results/LoadCaseREQ.h"
#include "results/LoadCaseRS.h"

class CSystem;
class CLCGroup;
class CMember;
class CNode;
class CLinkage;
class CSupport;
class IQMember;
class CConNL;
class CGConML;
class CLConML;
class CGTrapezML;
class CLTrapezML;
class CPTrapezML;
class CTempML;
class CFLackML;
class CSuppSettlementSL;
class CConLL;
class CMassNL;
class CMassML;
class CConMassML;

// Owned loads of one kind. Removing a load renumbers the loads behind it.
// The members that delete are instantiated only where the kind is complete.
template <class T>
class CLoadList
{
public:
    CLoadList() = default;
    CLoadList(const CLoadList&) = delete;
    CLoadList& operator=(const CLoadList&) = delete;
    ~CLoadList() { RemoveAll(); }

    int GetSize() const { return m_items.GetSize(); }
    T* Get(int i) const { return m_items[i]; }
    void Add(T* load) { m_items.Add(load); }
    void Remove(int i)
    {
        T* load = m_items[i];
        m_items.RemoveAt(i);
        delete load;
        for (int j = i; j < m_items.GetSize(); ++j)
            m_items[j]->SetNumber(j);
    }
    void RemoveAll()
    {
        for (int i = 0; i < m_items.GetSize(); ++i)
            delete m_items[i];
        m_items.RemoveAll();
    }

private:
    CArray<T*> m_items;
};

#define TRABECON_LOAD_KIND(Kind)                \
    void Add##Kind(C##Kind* load);              \
    void Remove##Kind(int i);                   \
    C##Kind* Get##Kind##Ptr(int i) const;

class CLoadCase : public virtual IQLoadCase, public IQLoadOwner
{
public:
    CLoadCase(CSystem* system, CLCGroup* group, const CString& name, double factor, bool alternating,
              bool selfWeight);
    CLoadCase(const CLoadCase&) = delete;
    CLoadCase& operator=(const CLoadCase&) = delete;
    virtual ~CLoadCase();

    const CString& GetName() const override { return m_name; }
    const CVTimeStamp& GetTimeStamp() const override { return m_stamp; }
    IQSystem* GetSystem() const override;
    IQLCGroup* GetLCGroup() const override;
    bool HasNoLoads() const override;
    bool IsSelfWeight() const override { return m_selfWeight; }
    int GetMemberLoadCount() const override;
    IQMemberLoad* GetMemberLoad(unsigned i) const override;
    int GetConNLCount() const override { return m_conNL.GetSize(); }
    int GetGConMLCount() const override { return m_gConML.GetSize(); }
    int GetLConMLCount() const override { return m_lConML.GetSize(); }
    int GetGTrapezMLCount() const override { return m_gTrapezML.GetSize(); }
    int GetLTrapezMLCount() const override { return m_lTrapezML.GetSize(); }
    int GetPTrapezMLCount() const override { return m_pTrapezML.GetSize(); }
    int GetTempMLCount() const override { return m_tempML.GetSize(); }
    int GetFLackMLCount() const override { return m_fLackML.GetSize(); }
    int GetSuppSettlementSLCount() const override { return m_suppSettlementSL.GetSize(); }
    int GetConLLCount() const override { return m_conLL.GetSize(); }
    int GetMassNLCount() const override { return m_massNL.GetSize(); }
    int GetMassMLCount() const override { return m_massML.GetSize(); }
    int GetConMassMLCount() const override { return m_conMassML.GetSize(); }
    IQConNL* GetConNL(int i) const override;
    IQConML* GetGConML(int i) const override;
    IQConML* GetLConML(int i) const override;
    IQTrapezML* GetGTrapezML(int i) const override;
    IQTrapezML* GetLTrapezML(int i) const override;
    IQTrapezML* GetPTrapezML(int i) const override;
    IQTempML* GetTempML(int i) const override;
    IQFLackML* GetFLackML(int i) const override;
    IQSuppSettlementSL* GetSuppSettlementSL(int i) const override;
    IQConLL* GetConLL(int i) const override;
    IQMassNL* GetMassNL(int i) const override;
    IQMassML* GetMassML(int i) const override;
    IQConMassML* GetConMassML(int i) const override;
    bool IsAlternating() const override { return m_alternating; }
    double GetFactor() const override { return m_factor; }
    IQLoadCaseR1* GetR1(double factor) override;
    IQLoadCaseR2* GetR2(double factor) override;
    IQLoadCaseR2lin* GetR2lin(double factor) override;
    IQGeneralDesignR1* GetGeneralDesignR1() override;
    IQLoadCaseRDyn* GetRDyn() override;
    bool IsRDynValid() const override;
    IQLoadCaseREQ* GetREQ() override { return &m_rEQ; }
    IQLoadCaseRS* GetRS() override;
    IQUltimateLoadR1* GetULR1(const CUL_Prop& options) override;
    IQUltimateLoadR2* GetULR2(const CUL_Prop& options) override;
    // The containers themselves, for the calculations and their tests.
    CUltimateLoadR1& GetULR1Obj() { return m_ulR1; }
    CUltimateLoadR2& GetULR2Obj() { return m_ulR2; }
    bool IsRSValid() const override;
    // True while the earthquake groups of the last calculation are current:
    // the result is stamped with the load case, valid, and both groups still
    // exist under their names.
    bool IsREQValid() const;
    // Runs the earthquake calculation when its result is not current and
    // returns true when it did, i.e. when the structure changed: the caller
    // records the change for undo.
    bool UpdateREQ();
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
        return design ? design->GetMemberResultR1(*this, m_oenb4200, i) : nullptr;
    }
    IQOENB4200MR2* GetOENB4200MR2(int i) override
    {
        IQOENB4200Design* design = GetOENB4200Design();
        return design ? design->GetMemberResultR2(*this, m_oenb4200, i) : nullptr;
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
    void CopyDesignMProps(CLoadCase& target) const override;

    TRABECON_LOAD_KIND(ConNL)
    TRABECON_LOAD_KIND(GConML)
    TRABECON_LOAD_KIND(LConML)
    TRABECON_LOAD_KIND(GTrapezML)
    TRABECON_LOAD_KIND(LTrapezML)
    TRABECON_LOAD_KIND(PTrapezML)
    TRABECON_LOAD_KIND(TempML)
    TRABECON_LOAD_KIND(FLackML)
    TRABECON_LOAD_KIND(SuppSettlementSL)
    TRABECON_LOAD_KIND(ConLL)
    TRABECON_LOAD_KIND(MassNL)
    TRABECON_LOAD_KIND(MassML)
    TRABECON_LOAD_KIND(ConMassML)

    void SetName(const CString& name) { m_name = name; }
    void SetFactor(double factor);
    void SetAlternating(bool alternating);
    CSystem* GetSystemPtr() const { return m_system; }
    CLCGroup* GetLCGroupPtr() const { return m_group; }

    // Renews the stamp, flags the design input for re-derivation and tells
    // the group.
    void SetModified() override;
    // Regenerates the self-weight loads of a self-weight load case.
    void CreateSelfWeightLoads();
    // Deletes every load. Results depend on the loads, so the stamp is
    // renewed when anything was removed.
    void RemoveAllLoads();
    void RemoveZeroLengthTrapezoidLoads();

    void NotifyMemberAdded(const IQMember* member);
    void NotifyMemberRemoved(const IQMember* member);
    void RemoveMemberLoads(const IQMember* member);
    void RemoveNodeLoads(const CNode* node);
    void RemoveLinkageLoads(const CLinkage* linkage);
    void RemoveSupportLoads(const CSupport* support);
    void ScaleMemberLoads(const IQMember* member, double factor);
    void SetFromMemberSwitches(int i, const SFromMemberSwitches& switches);
    // Whole-member flags of the trapezoidal loads around a member division.
    void ClearWholeMemberFlags(int memberIndex);
    void MarkWholeMemberLoads();
    // Moves the member loads at or beyond the end of `first` onto `second`,
    // which continues it, cuts the loads straddling that end, and repeats
    // the temperature loads and member masses on `second`.
    void SplitMemberLoads(CMember& first, CMember& second);
    // Removes or shortens the loads of `member` outside 0 … its length.
    void ClipMemberLoads(CMember& member);
    // Appends copies of the other load case's loads (node masses apart, all
    // masses without `withMasses`),
    // referring to the objects of this structure at the same indices.
    void CopyLoadsFrom(const IQLoadCase& other, bool withMasses = true);

    CDin18800MProp* EnsureDin18800MProp(int i) { return m_designProps.Din18800().Ensure(i); }
    CDin18800MProp* GetDin18800MPropObj(int i) const { return m_designProps.Din18800().Get(i); }
    CEC3MProp* EnsureEC3MProp(int i) { return m_designProps.EC3().Ensure(i); }
    CEC3MProp* GetEC3MPropObj(int i) const { return m_designProps.EC3().Get(i); }
    CEC5MProp* EnsureEC5MProp(int i) { return m_designProps.EC5().Ensure(i); }
    CEC5MProp* GetEC5MPropObj(int i) const { return m_designProps.EC5().Get(i); }
    COENB4100MProp* EnsureOENB4100MProp(int i) { return m_designProps.OENB4100().Ensure(i); }
    COENB4100MProp* GetOENB4100MPropObj(int i) const { return m_designProps.OENB4100().Get(i); }


private:
    // Deletes the loads of every kind, telling no one.
    void DeleteLoads();
    bool m_selfWeight;
    CVTimeStamp m_stamp;
    CSystem* m_system;
    CLCGroup* m_group;
    CString m_name;
    double m_factor;
    bool m_alternating;
    CLoadList<CConNL> m_conNL;
    CLoadList<CGConML> m_gConML;
    CLoadList<CLConML> m_lConML;
    CLoadList<CGTrapezML> m_gTrapezML;
    CLoadList<CLTrapezML> m_lTrapezML;
    CLoadList<CPTrapezML> m_pTrapezML;
    CLoadList<CTempML> m_tempML;
    CLoadList<CFLackML> m_fLackML;
    CLoadList<CSuppSettlementSL> m_suppSettlementSL;
    CLoadList<CConLL> m_conLL;
    CLoadList<CMassNL> m_massNL;
    CLoadList<CMassML> m_massML;
    CLoadList<CConMassML> m_conMassML;
    CMemberDesignProps m_designProps;
    CLoadCaseR1 m_r1;
    CLoadCaseR2 m_r2;
    CLoadCaseR2lin m_r2lin;
    CGeneralDesignR1 m_generalDesign;
    std::unique_ptr<CDin18800ResultStore> m_din18800R1;
    std::unique_ptr<CEC3ResultStore> m_ec3R1;
    std::unique_ptr<CEC5ResultStore> m_ec5R1;
    std::unique_ptr<COENB4100ResultStore> m_oenb4100R1;
    std::unique_ptr<CBS4ResultStore> m_bs4R1;
    std::unique_ptr<COENB4200ResultStore> m_oenb4200;
    CLoadCaseRDyn m_rDyn;
    CLoadCaseREQ m_rEQ;
    CLoadCaseRS m_rs;
    CUltimateLoadR1 m_ulR1;
    CUltimateLoadR2 m_ulR2;
};

#undef TRABECON_LOAD_KIND
