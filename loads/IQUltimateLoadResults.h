#pragma once
// The results of an ultimate-load run as its readers see them: the run's
// container (IQUltimateLoadR1 for first order, IQUltimateLoadR2 for second
// order) holds one step record per step, in the order of the run; every
// record carries the step's load factor and structure and the
// width-to-thickness checks of its hinges and members. The second-order
// interfaces are twins of the first-order ones, with the same operations in
// the same order.
//
// Hinge and member results and failure records are value types: getters
// by index hand out copies. Every index must lie between 0 and the count - 1.

#include "model/FailurePlasticHinge.h"

class CSystem;
class CUL_Prop;

// Width-to-thickness check of the section at one plastic hinge. States:
// web 1 passed, 2 no compression in the web (no check), 4 a limit exceeded;
// flange 0 passed, 3 no compression in the flange, 4 a limit exceeded.
class IQPlasticHingeR1
{
public:
    virtual ~IQPlasticHingeR1() = default;
    virtual int GetWebState() const = 0;
    virtual int GetFlangeState() const = 0;
    virtual double GetWebRatio() const = 0;
    virtual double GetFlangeRatio() const = 0;
    // 0 when that part of the section gets no compression.
    virtual double GetWebLimit() const = 0;
    virtual double GetFlangeLimit() const = 0;
};

class IQPlasticHingeR2
{
public:
    virtual ~IQPlasticHingeR2() = default;
    virtual int GetWebState() const = 0;
    virtual int GetFlangeState() const = 0;
    virtual double GetWebRatio() const = 0;
    virtual double GetFlangeRatio() const = 0;
    virtual double GetWebLimit() const = 0;
    virtual double GetFlangeLimit() const = 0;
};

// Width-to-thickness check of one member over its sample points (states as
// above).
class IQSlendRatioR1
{
public:
    virtual ~IQSlendRatioR1() = default;
    virtual int GetWebState() const = 0;
    virtual int GetFlangeState() const = 0;
    virtual int GetMemberIndex() const = 0;
    virtual double GetWebRatio() const = 0;
    virtual double GetFlangeRatio() const = 0;
    virtual double GetWebLimit() const = 0;
    virtual double GetFlangeLimit() const = 0;
};

class IQSlendRatioR2
{
public:
    virtual ~IQSlendRatioR2() = default;
    virtual int GetWebState() const = 0;
    virtual int GetFlangeState() const = 0;
    virtual int GetMemberIndex() const = 0;
    virtual double GetWebRatio() const = 0;
    virtual double GetFlangeRatio() const = 0;
    virtual double GetWebLimit() const = 0;
    virtual double GetFlangeLimit() const = 0;
};

class CPlasticHingeR1;
class CPlasticHingeR2;
class CSlendRatioR1;
class CSlendRatioR2;

// One step of a run.
class IQSystemULR1
{
public:
    virtual ~IQSystemULR1() = default;
    virtual double GetLoadFactor() const = 0;
    // The bracket in which the run found the event of this step.
    virtual double GetUpperLoadFactor() const = 0;
    virtual double GetLowerLoadFactor() const = 0;
    // Largest plastic utilisation over the structure at this step.
    virtual double GetUtilisation() const = 0;
    // The structure of this step, with the hinges found so far; owned by
    // the result container.
    virtual CSystem* GetSystem() const = 0;
    virtual unsigned GetFailurePlasticHingeCount() const = 0;
    virtual CFailurePlasticHinge GetFailurePlasticHinge(int i) const = 0;
    virtual CPlasticHingeR1 GetPlasticHingeR1(int i) const = 0;
    virtual unsigned GetPlasticHingeR1Count() const = 0;
    virtual CSlendRatioR1 GetSlendRatio(int i) const = 0;
};

class IQSystemULR2
{
public:
    virtual ~IQSystemULR2() = default;
    virtual double GetLoadFactor() const = 0;
    virtual double GetUpperLoadFactor() const = 0;
    virtual double GetLowerLoadFactor() const = 0;
    virtual double GetUtilisation() const = 0;
    virtual CSystem* GetSystem() const = 0;
    virtual unsigned GetFailurePlasticHingeCount() const = 0;
    virtual CFailurePlasticHinge GetFailurePlasticHinge(int i) const = 0;
    virtual CPlasticHingeR2 GetPlasticHingeR2(int i) const = 0;
    virtual unsigned GetPlasticHingeR2Count() const = 0;
    virtual CSlendRatioR2 GetSlendRatio(int i) const = 0;
};

// The result of one run. States of the first order: 1 running (also before
// any run), 2 and 3 kinematic or invalid structure, 4 analysis failed for
// another reason, 5 to 18 the failures and ends of the run, 20 cancelled,
// 21 paused after a hinge step, 22 to 28 and 31 start checks, 23 no loads,
// 29 and 30 iteration limits. The second order keeps the codes of the
// shared failures (and 4), adds 3 to those of the start checks, cancel,
// pause and iteration limits, and uses 20 to 22 for stability failures.
class IQUltimateLoadR1
{
public:
    virtual ~IQUltimateLoadR1() = default;
    virtual int GetState() const = 0;
    virtual IQSystemULR1* GetSystemUL(int i) const = 0;
    virtual unsigned GetSystemULCount() const = 0;
    // The member that made a start check fail (states 22, 25 to 28).
    virtual int GetFailedMember() const = 0;
    // A copy of the options of the run.
    virtual CUL_Prop GetProp() const = 0;
    // The structure the run started with; owned by the container.
    virtual CSystem* GetInitialSystem() const = 0;
};

class IQUltimateLoadR2
{
public:
    virtual ~IQUltimateLoadR2() = default;
    virtual int GetState() const = 0;
    virtual IQSystemULR2* GetSystemUL(int i) const = 0;
    virtual unsigned GetSystemULCount() const = 0;
    virtual int GetFailedMember() const = 0;
    virtual CUL_Prop GetProp() const = 0;
    virtual CSystem* GetInitialSystem() const = 0;
};
