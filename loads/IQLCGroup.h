#pragma once
// A load-case group as the calculations, the design and the views see it:
// its load cases, the kind of action and how its load cases superpose, the
// combination factors, and the per-member design input of the group.
// The envelope and the general stress analysis are evaluated on request
// when the group has changed since their last evaluation.

#include "loads/Combinations.h"
#include "model/VTimeStamp.h"
#include "platform/core/String.h"

class IQLoadCase;
class IQSystem;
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
class CLCGroup;
class IQSPGroupR1;
class IQSPGroupR2;
class IQGeneralDesignR1;
class CLCGroupRef;

class IQLCGroup
{
public:
    virtual ~IQLCGroup() = default;

    virtual const CString* GetName() const = 0;
    virtual const CVTimeStamp& GetTimeStamp() const = 0;
    virtual int GetLoadCaseCount() const = 0;
    virtual IQLoadCase* GetLoadCase(int i) const = 0;
    // 0 permanent "[G]", 1 variable "[Q]", 2 accidental "[A]".
    virtual const int& GetType() const = 0;
    // 0 additive, 1 excluding, 2 square root of the sum of squares.
    virtual const int& GetSuperpositionRule() const = 0;
    // Load-duration class 0..5 (shown as value + 1).
    virtual const int& GetKLED() const = 0;
    virtual double GetPsi0() const = 0;
    virtual double GetPsi1() const = 0;
    virtual double GetPsi2() const = 0;
    virtual IQSystem* GetSystem() const = 0;
    // The first-order envelope, evaluated when outdated; readers check its
    // status.
    virtual IQSPGroupR1* GetR1() = 0;
    // The second-order envelope from the linearised results of the load
    // cases, evaluated when older than the group or than the build of the
    // structure's second-order state.
    virtual IQSPGroupR2* GetR2() { return nullptr; }
    // The general stress analysis of the envelope, computed when outdated.
    virtual IQGeneralDesignR1* GetGeneralDesignR1() = 0;
    // A reference to this group that lapses when the group is destroyed
    // (what the envelope histories keep).
    virtual CLCGroupRef GetRef() const = 0;
    virtual bool HasDin18800MProp(int i) const = 0;
    // Member i's input, created with its defaults when missing.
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
    // Member i's reinforced-concrete design results on the envelope: the
    // top-governing (…MR1, …MR2) and the bottom-governing (…MR1B, …MR2B)
    // one, designed together when outdated; null without a registered design.
    virtual IQOENB4200MR1* GetOENB4200MR1(int /*i*/) { return nullptr; }
    virtual IQOENB4200MR1* GetOENB4200MR1B(int /*i*/) { return nullptr; }
    virtual IQOENB4200MR2* GetOENB4200MR2(int /*i*/) { return nullptr; }
    virtual IQOENB4200MR2* GetOENB4200MR2B(int /*i*/) { return nullptr; }
    // Deep copy of the per-member design input into a fresh group.
    virtual void CopyDesignMProps(CLCGroup& target) const = 0;
    // Appends the group's load-case combinations (loads/Combinations.h);
    // false when refused for their number.
    virtual bool GetCombinations(CCombinationList& list) const = 0;
};
