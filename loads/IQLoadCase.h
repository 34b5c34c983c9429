#pragma once
// A load case as the calculations, the design, the drawing and the reports
// see it: its name, stamp, switches and factor, and its loads of thirteen
// kinds. The results on demand are added by the analyses that produce them.

#include "model/VTimeStamp.h"
#include "platform/core/String.h"

class IQSystem;
class IQLCGroup;
class IQMemberLoad;
class IQConNL;
class IQConML;
class IQTrapezML;
class IQTempML;
class IQFLackML;
class IQSuppSettlementSL;
class IQConLL;
class IQMassNL;
class IQMassML;
class IQConMassML;
class IQDin18800MProp;
class IQDin18800MR1;
class IQEC3MProp;
class IQEC3MR1;
class IQEC5MProp;
class IQEC5MR1;
class IQOENB4100MProp;
class IQOENB4100MR1;
class IQBS4MR1;
class IQOENB4200MR1;
class IQOENB4200MR2;
class CLoadCase;
class IQLoadCaseR1;
class IQGeneralDesignR1;
class IQLoadCaseR2;
class IQLoadCaseR2lin;
class IQLoadCaseRDyn;
class IQLoadCaseREQ;
class IQLoadCaseRS;
class IQUltimateLoadR1;
class IQUltimateLoadR2;
class CUL_Prop;

class IQLoadCase
{
public:
    virtual ~IQLoadCase() = default;

    virtual const CString& GetName() const = 0;
    virtual const CVTimeStamp& GetTimeStamp() const = 0;
    virtual IQSystem* GetSystem() const = 0;
    virtual IQLCGroup* GetLCGroup() const = 0;
    // True when no force load of any kind is present and the structure has
    // no cable member; masses do not count.
    virtual bool HasNoLoads() const = 0;
    virtual bool IsSelfWeight() const = 0;
    // The seven member-load kinds as one list: global and local concentrated,
    // global, local and projected trapezoidal, temperature, lack of fit.
    virtual int GetMemberLoadCount() const = 0;
    virtual IQMemberLoad* GetMemberLoad(unsigned i) const = 0;
    virtual int GetConNLCount() const = 0;
    virtual int GetGConMLCount() const = 0;
    virtual int GetLConMLCount() const = 0;
    virtual int GetGTrapezMLCount() const = 0;
    virtual int GetLTrapezMLCount() const = 0;
    virtual int GetPTrapezMLCount() const = 0;
    virtual int GetTempMLCount() const = 0;
    virtual int GetFLackMLCount() const = 0;
    virtual int GetSuppSettlementSLCount() const = 0;
    virtual int GetConLLCount() const = 0;
    virtual int GetMassNLCount() const = 0;
    virtual int GetMassMLCount() const = 0;
    virtual int GetConMassMLCount() const = 0;
    virtual IQConNL* GetConNL(int i) const = 0;
    virtual IQConML* GetGConML(int i) const = 0;
    virtual IQConML* GetLConML(int i) const = 0;
    virtual IQTrapezML* GetGTrapezML(int i) const = 0;
    virtual IQTrapezML* GetLTrapezML(int i) const = 0;
    virtual IQTrapezML* GetPTrapezML(int i) const = 0;
    virtual IQTempML* GetTempML(int i) const = 0;
    virtual IQFLackML* GetFLackML(int i) const = 0;
    virtual IQSuppSettlementSL* GetSuppSettlementSL(int i) const = 0;
    virtual IQConLL* GetConLL(int i) const = 0;
    virtual IQMassNL* GetMassNL(int i) const = 0;
    virtual IQMassML* GetMassML(int i) const = 0;
    virtual IQConMassML* GetConMassML(int i) const = 0;
    virtual bool IsAlternating() const = 0;
    virtual double GetFactor() const = 0;
    // First-order results at the load factor, computed when the stored ones
    // are older than the load case or were computed at another factor.
    virtual IQLoadCaseR1* GetR1(double factor) = 0;
    // Second-order results at the load factor by iteration on the axial
    // forces, computed as GetR1 is.
    virtual IQLoadCaseR2* GetR2(double /*factor*/) { return nullptr; }
    // Second-order results linearised about the structure's second-order
    // state, computed when older than the load case, computed at another
    // factor, or computed with an earlier build of that state.
    virtual IQLoadCaseR2lin* GetR2lin(double /*factor*/) { return nullptr; }
    // The general stress analysis of the first-order results, computed when
    // the stored one is older than the load case.
    // The ultimate-load result of the first (second) order for these
    // options: returned as it is while it belongs to the load case's current
    // state and was computed with equal options, computed (or, after a
    // cancelled or paused run, continued) otherwise. Null for a load case
    // that holds none.
    virtual IQUltimateLoadR1* GetULR1(const CUL_Prop& /*options*/) { return nullptr; }
    virtual IQUltimateLoadR2* GetULR2(const CUL_Prop& /*options*/) { return nullptr; }
    virtual IQGeneralDesignR1* GetGeneralDesignR1() = 0;
    // The eigenfrequencies and mode shapes, computed when older than the
    // load case or when a dynamics dialog observes the structure.
    virtual IQLoadCaseRDyn* GetRDyn() { return nullptr; }
    // True while the stored eigenfrequencies belong to this state of the
    // load case; lets a view draw mode shapes without starting a run.
    virtual bool IsRDynValid() const { return false; }
    // The earthquake result as it stands; never computed here, since the
    // calculation adds groups to the structure.
    virtual IQLoadCaseREQ* GetREQ() { return nullptr; }
    // The critical load factors and buckling modes, computed when older
    // than the load case or computed with another stability method, and
    // always while a stability dialog observes the structure.
    virtual IQLoadCaseRS* GetRS() { return nullptr; }
    // True while the stability results belong to this state of the load
    // case and to the stability method of the options.
    virtual bool IsRSValid() const { return false; }
    virtual bool HasDin18800MProp(int i) const = 0;
    virtual IQDin18800MProp* GetDin18800MPropAuto(int i) = 0;
    // Member i's DIN 18800 design result, designed when outdated; null
    // without a registered design.
    virtual IQDin18800MR1* GetDin18800MR1(int /*i*/) { return nullptr; }
    // Member i's Eurocode 3 design input, created when missing and completed
    // first when it asks for it (see loads/IQEC3Design.h); its Eurocode 3
    // design result, designed when outdated. Both null without a registered
    // design (the input: also for an owner that keeps none).
    virtual IQEC3MProp* GetEC3MPropAuto(int /*i*/) { return nullptr; }
    virtual IQEC3MR1* GetEC3MR1(int /*i*/) { return nullptr; }
    // Member i's Eurocode 5 design input, created when missing and completed
    // whenever its stamp lags (see loads/IQEC5Design.h); its Eurocode 5
    // design result, designed when outdated. Both null without a registered
    // design (the input: also for an owner that keeps none).
    virtual IQEC5MProp* GetEC5MPropAuto(int /*i*/) { return nullptr; }
    virtual IQEC5MR1* GetEC5MR1(int /*i*/) { return nullptr; }
    // Member i's timber design input, created with its defaults when missing
    // and refreshed from the member's general design data first (see
    // loads/IQOENB4100Design.h).
    virtual IQOENB4100MProp* GetOENB4100MPropAuto(int /*i*/) { return nullptr; }
    // Member i's ÖNORM B 4100 design result, designed when outdated; null
    // without a registered design.
    virtual IQOENB4100MR1* GetOENB4100MR1(int /*i*/) { return nullptr; }
    // Member i's BS4 result, refreshed when outdated; null without a
    // registered BS4 design (see loads/IQBS4Design.h).
    virtual IQBS4MR1* GetBS4MR1(int /*i*/) { return nullptr; }
    // Member i's reinforced-concrete design result of first or second
    // order, designed when outdated; null without a registered design.
    virtual IQOENB4200MR1* GetOENB4200MR1(int /*i*/) { return nullptr; }
    virtual IQOENB4200MR2* GetOENB4200MR2(int /*i*/) { return nullptr; }
    // Copies the per-member design input into a load case whose entries are
    // still empty.
    virtual void CopyDesignMProps(CLoadCase& target) const = 0;
};
