#pragma once
// The second-order envelope of a load-case group or of a superposition
// group, superposed from the linearised second-order results of its load
// cases (each analysed once with factor 1.0 about the fixed axial forces of
// the structure's second-order state) exactly as the first-order envelope
// superposes first-order results: the same merging of alternating and
// permanent load cases, the square-root rule included, and the same entry
// factors (the unfavourable factor where an entry's extreme is
// unfavourable, the favourable one where it is favourable). The transverse
// force T is not enveloped. The constructor does the whole evaluation, sets
// the status and copies the group's stamp into the result; it lets no
// exception pass: a failure leaves status 1 (load-case group) or 2
// (superposition group).
//
// Status: 0 valid, 1 a load case without valid linearised results, 2 an
// entry without a valid envelope, 3 no axial forces selected for the
// linearisation (nothing else is done), 4 nothing carried any load, 7
// (kGroup2StatusUnstableMember) an unstable member: a member relation
// without a finite value, or an envelope whose values overflowed.

#include "results/SPGroupR2.h"
#include "numerics/Matrix.h"

class IQSystem;
class IQSystemR2;
class IQLCGroup;
class IQSPGroup;

class CCalcSPGroup2
{
public:
    CCalcSPGroup2(IQLCGroup* group, CSPGroupR2* result);
    CCalcSPGroup2(IQSPGroup* group, CSPGroupR2* result);
    CCalcSPGroup2(const CCalcSPGroup2&) = delete;
    CCalcSPGroup2& operator=(const CCalcSPGroup2&) = delete;
    virtual ~CCalcSPGroup2() = default;

private:
    // Reads the structure's second-order state; false (status 3, containers
    // untouched) when it has no axial forces to linearise with.
    bool Precondition(IQSystem* system);

    CSPGroupR2* m_result;
    const IQSystemR2* m_state2 = nullptr;
};
