#pragma once
// A load-case group as the calculations, the design and the views see it:
// its load cases, the kind of action and how its load cases superpose, the
// combination factors, and the per-member design input of the group.
// The envelopes, the design results and the list of combinations are added
// by the calculations that produce them.

#include "model/VTimeStamp.h"
#include "platform/core/String.h"

class IQLoadCase;
class IQSystem;
class IQDin18800MProp;
class CLCGroup;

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
    virtual bool HasDin18800MProp(int i) const = 0;
    // Member i's input, created with its defaults when missing.
    virtual IQDin18800MProp* GetDin18800MPropAuto(int i) = 0;
    // Deep copy of the per-member design input into a fresh group.
    virtual void CopyDesignMProps(CLCGroup& target) const = 0;
};
