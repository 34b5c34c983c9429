/*
 * Evaluates the first-order envelope of a load-case group or a superposition group by running the
 * shared envelope merge with FirstOrder as its traits. The traits supply the result type and how
 * results are created. They also say where a load case's results at factor 1.0 and an entry
 * group's envelope are read. Each constructor turns any exception into a status and stamps the
 * result with the group's time stamp whatever the outcome.
 */
#include "calc/CalcSPGroup1.h"

#include "calc/CalcExc.h"
#include "calc/EnvelopeMerge.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "results/IQResultsR1.h"

namespace
{
// What the first order brings to the shared envelope evaluation.
struct FirstOrder
{
    using Result = CSPGroupR1;
    // Status the shared evaluation gives when nothing carried load; the second-order traits use 4
    // for the same case.
    static constexpr int kNothingLoaded = 3;
    // Every member has a first-order envelope; only the second-order traits allow member envelopes
    // to be absent.
    static constexpr bool kMembersMayBeMissing = false;

    void CreateResults(CSPGroupR1* result, IQSystem* system) const { result->CreateResults(system); }

    static const IQLoadCaseR1* Results(IQLoadCase* lc) { return lc->GetR1(1.0); }
    static const IQNodeR1* Node(const IQLoadCaseR1* r, int i) { return r->GetNodeR1(i); }
    static const IQSupportR1* Support(const IQLoadCaseR1* r, int i) { return r->GetSupportR1(i); }
    static const IQMemberR1* Member(const IQLoadCaseR1* r, int i) { return r->GetMemberR1(i); }

    template <class Group>
    static const IQSPGroupR1* Envelope(Group* group)
    {
        return group->GetR1();
    }
    static const IQSPNodeR1* Node(const IQSPGroupR1* env, int i) { return env->GetSPNodeR1(i); }
    static const IQSPSupportR1* Support(const IQSPGroupR1* env, int i) { return env->GetSPSupportR1(i); }
    static const IQSPMemberR1* Member(const IQSPGroupR1* env, int i) { return env->GetSPMemberR1(i); }
};
}  // namespace

CCalcSPGroup1::CCalcSPGroup1(IQLCGroup* group, CSPGroupR1* result) : m_result(result)
{
    try
    {
        envelope_merge::GroupEnvelope<FirstOrder>(FirstOrder{}, m_result).EvaluateLCGroup(group);
    }
    catch (const CTKInvalidExc& e)
    {
        m_result->SetStatus(TkInvalidExcStatus(TK_CALC_GROUP1, e.GetReason(), 1));
    }
    catch (...)
    {
        m_result->SetStatus(1);
    }
    // The stamp is set after the try block, so a failed result also carries the group's stamp.
    m_result->SetTimeStamp(&group->GetTimeStamp());
}

CCalcSPGroup1::CCalcSPGroup1(IQSPGroup* group, CSPGroupR1* result) : m_result(result)
{
    try
    {
        envelope_merge::GroupEnvelope<FirstOrder>(FirstOrder{}, m_result).EvaluateSPGroup(group);
    }
    catch (const CTKInvalidExc& e)
    {
        m_result->SetStatus(TkInvalidExcStatus(TK_CALC_GROUP1, e.GetReason(), 2));
    }
    catch (...)
    {
        m_result->SetStatus(2);
    }
    m_result->SetTimeStamp(&group->GetTimeStamp());
}
