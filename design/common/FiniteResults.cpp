/*
 * Checks that member results and envelopes hold only finite numbers. The four overloads route both
 * result orders into two templates, which walk every sample and then test the member-wide values.
 */
#include "design/common/FiniteResults.h"

#include <cmath>

#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"
#include "results/IQSPResults.h"

namespace
{
// Both orders' member results share the getters read here.
template <class Forces> bool ForcesFinite(const Forces& forces)
{
    // Stops at the first sample that is null or holds a non-finite value, so a missing sample
    // counts as failure.
    for (POSITION pos = forces.GetHeadPosition(); pos;)
    {
        const auto* s = forces.GetNextSample(pos);
        if (!s || !AllFinite({s->GetX(), s->GetN(), s->GetQ(), s->GetM(), s->GetW()}))
            return false;
    }
    return AllFinite({forces.GetMinN(), forces.GetMaxN(), forces.GetMinQ(), forces.GetMaxQ(),
                      forces.GetMinM(), forces.GetMaxM(), forces.GetMinW(), forces.GetMaxW()});
}

// Every extreme with its simultaneous values, of a sample or a member.
template <class Values> bool EnvelopeValuesFinite(const Values& v)
{
    bool finite = true;
// TK_SP_SAMPLE_GETTERS expands to one check per getter; once finite is false, && skips the later
// isfinite calls.
#define TK_FINITE_VALUE(name, index) finite = finite && std::isfinite(v.name());
    TK_SP_SAMPLE_GETTERS(TK_FINITE_VALUE)
#undef TK_FINITE_VALUE
    return finite;
}

template <class Envelope> bool EnvelopeFinite(const Envelope& envelope)
{
    for (POSITION pos = envelope.GetHeadPosition(); pos;)
    {
        const auto* s = envelope.GetNextSample(pos);
        if (!s || !std::isfinite(s->GetX()) || !EnvelopeValuesFinite(*s))
            return false;
    }
    // The member-wide extremes are tested only after every sample has passed.
    return EnvelopeValuesFinite(envelope);
}
} // namespace

bool MemberResultFinite(const IQMemberR1& forces)
{
    return ForcesFinite(forces);
}

bool MemberResultFinite(const IQMemberR2& forces)
{
    return ForcesFinite(forces);
}

bool MemberResultFinite(const IQSPMemberR1& envelope)
{
    return EnvelopeFinite(envelope);
}

bool MemberResultFinite(const IQSPMemberR2& envelope)
{
    return EnvelopeFinite(envelope);
}
