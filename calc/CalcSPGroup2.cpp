/*
 * Evaluates the second-order envelope of a load-case group or a superposition group through the
 * same shared merge as the first order, with SecondOrder as its traits. Each constructor first
 * runs Precondition, which reads the structure's second-order state into m_state2 and records that
 * state's build stamp in the result. The merge runs only when that state has axial forces, and it
 * is given the state so the containers are sized from it. Exceptions become status 1 or 2, and the
 * group's time stamp is copied in every outcome.
 */
#include "calc/CalcSPGroup2.h"

#include "calc/CalcExc.h"
#include "calc/EnvelopeMerge.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/IQSystem.h"
#include "results/IQResultsR2.h"
#include "results/SystemR2.h"

namespace
{
// What the second order brings to the shared envelope evaluation: its
// containers are sized from the structure's second-order state, and a member
// envelope is absent where that state is not valid.
struct SecondOrder
{
    using Result = CSPGroupR2;
    static constexpr int kNothingLoaded = 4;
    static constexpr bool kMembersMayBeMissing = true;

    // Not owned; Precondition must have set it before the traits are built from m_state2.
    const IQSystemR2* state;

    void CreateResults(CSPGroupR2* result, IQSystem* system) const { result->CreateResults(system, *state); }

    static const IQLoadCaseR2lin* Results(IQLoadCase* lc) { return lc->GetR2lin(1.0); }
    static const IQNodeR2* Node(const IQLoadCaseR2lin* r, int i) { return r->GetNodeR2(i); }
    static const IQSupportR2* Support(const IQLoadCaseR2lin* r, int i) { return r->GetSupportR2(i); }
    static const IQMemberR2* Member(const IQLoadCaseR2lin* r, int i) { return r->GetMemberR2(i); }

    template <class Group>
    static const IQSPGroupR2* Envelope(Group* group)
    {
        return group->GetR2();
    }
    static const IQSPNodeR2* Node(const IQSPGroupR2* env, int i) { return env->GetSPNodeR2(i); }
    static const IQSPSupportR2* Support(const IQSPGroupR2* env, int i) { return env->GetSPSupportR2(i); }
    static const IQSPMemberR2* Member(const IQSPGroupR2* env, int i) { return env->GetSPMemberR2(i); }
};
}  // namespace

CCalcSPGroup2::CCalcSPGroup2(IQLCGroup* group, CSPGroupR2* result) : m_result(result)
{
    try
    {
        if (Precondition(group->GetSystem()))
            envelope_merge::GroupEnvelope<SecondOrder>(SecondOrder{m_state2}, m_result)
                .EvaluateLCGroup(group);
    }
    catch (const CTKInvalidExc& e)
    {
        m_result->SetStatus(TkInvalidExcStatus(TK_CALC_GROUP2, e.GetReason(), 1));
    }
    catch (...)
    {
        m_result->SetStatus(1);
    }
    m_result->SetTimeStamp(&group->GetTimeStamp());
}

CCalcSPGroup2::CCalcSPGroup2(IQSPGroup* group, CSPGroupR2* result) : m_result(result)
{
    try
    {
        if (Precondition(group->GetSystem()))
            envelope_merge::GroupEnvelope<SecondOrder>(SecondOrder{m_state2}, m_result)
                .EvaluateSPGroup(group);
    }
    catch (const CTKInvalidExc& e)
    {
        m_result->SetStatus(TkInvalidExcStatus(TK_CALC_GROUP2, e.GetReason(), 2));
    }
    catch (...)
    {
        m_result->SetStatus(2);
    }
    m_result->SetTimeStamp(&group->GetTimeStamp());
}

bool CCalcSPGroup2::Precondition(IQSystem* system)
{
    m_state2 = system->GetSystemR2();
    // The build stamp is recorded before the status check, so even a status-3 result names the
    // second-order state it was judged against.
    m_result->SetSystemBuild(*m_state2->GetBuildStamp());
    // Status 3 of the state means no axial forces were selected; the envelope takes status 3 and
    // nothing else is evaluated.
    if (m_state2->GetStatus() == 3)
    {
        m_result->SetStatus(3);
        return false;
    }
    return true;
}
