#pragma once
// The first-order envelope of a load-case group or of a superposition
// group: for every member division point, node and support the extremes of
// each quantity over the combinations the group allows, with their
// simultaneous values and, at member points, the combination behind each
// extreme. The constructor does the whole evaluation, sets the status and
// copies the group's stamp into the result; it lets no exception pass: a
// failure leaves status 1 (load-case group) or 2 (superposition group), an
// envelope whose values overflowed (factors so large that a product is no
// finite number) the status of an unstable member,
// kGroup1StatusUnstableMember (results/StatusText.h), as a load case's own
// analysis at such a factor ends.
//
// A load case or entry enters a working vector laid out like the envelope
// values (results/IQSPResults.h). Permanent load cases (kind 0) act in every
// extreme; variable and accidental ones only where they are unfavourable.
// The negated values of an alternating load case compete in every kind, at
// member points as at nodes and supports, and where they win the history
// records the load case with the negated factor. A superposition group
// reads the envelopes of its entries' groups through their getters and
// records, per extreme, the factor it applied to each entry (the
// unfavourable or the favourable one).

#include "results/SPGroupR1.h"
#include "numerics/Matrix.h"

class IQLCGroup;
class IQSPGroup;

class CCalcSPGroup1
{
public:
    CCalcSPGroup1(IQLCGroup* group, CSPGroupR1* result);
    CCalcSPGroup1(IQSPGroup* group, CSPGroupR1* result);
    CCalcSPGroup1(const CCalcSPGroup1&) = delete;
    CCalcSPGroup1& operator=(const CCalcSPGroup1&) = delete;
    virtual ~CCalcSPGroup1() = default;

private:
    CSPGroupR1* m_result;
};
