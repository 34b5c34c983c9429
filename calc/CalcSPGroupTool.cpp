/*
 * Builds member results for the design checks, either for one load case or for the combination
 * behind an envelope extreme. Samples sit at twelve equal intervals plus the positions the member
 * loads need. AddMemberLoads writes each sample's local increment: a jump, or the cantilever
 * forces of a load over the interval ending there. StepTransfer then turns increments into states
 * by carrying the start state along with the member's transfer matrix. A combination sums its load
 * cases' start states and loads with their factors before the single stepping pass.
 */
#include "calc/CalcSPGroupTool.h"

#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "numerics/Compare.h"
#include "numerics/Matrix.h"
#include "platform/core/Exception.h"
#include "results/IQSPResults.h"
#include "results/LoadCaseR1.h"

#include <cmath>

namespace
{
// Positions closer than this count as one point, as on both sides of a jump.
constexpr double kTiny = 1.1920928955078125e-07;
constexpr int kRegularParts = 12;

IQMember* MemberAt(IQSystem* system, int member)
{
    if (member < 0 || static_cast<UINT>(member) >= system->GetMemberCount())
        AfxThrowInvalidArgException();
    return system->GetMember(member);
}
}  // namespace

void CCalcSPGroupTool::AddRegularSamples(IQSystem* system, int member, CMemberR1* out)
{
    out->RemoveAllSamples();
    const double L = MemberAt(system, member)->GetLength();
    // For example L = 6 gives d = 0.5 and points 0, 0.5, …, 5.5; the end is added as L itself, so
    // round-off in 12·d cannot shift it.
    const double d = L / kRegularParts;
    out->ReserveSamples(kRegularParts + 1);
    for (int i = 0; i < kRegularParts; ++i)
        out->AddNewSample(i * d);
    out->AddNewSample(L);
}

void CCalcSPGroupTool::CalcMemberR1(IQSystem* system, IQMemberR1* loadCaseMember, CMemberLoads* loads,
                                    int member, CMemberR1* out)
{
    AddRegularSamples(system, member, out);
    AddMemberLoads(loads, out, 1.0);
    const IQSampleR1* first = loadCaseMember->GetSampleAt(loadCaseMember->GetHeadPosition());
    CMatrix<double> state0(6, 1);
    state0.Fill(0.0);
    if (first != nullptr)
        state0 = first->GetStateVector();
    StepTransfer(state0, MemberAt(system, member), out);
}

bool CCalcSPGroupTool::CalcMemberR1Combination(IQSystem* system, IQSPMemberR1* envelopeMember, int member,
                                               int sample, int k, CMemberR1* out)
{
    if (k < 0 || k > 11)
        AfxThrowInvalidArgException();
    AddRegularSamples(system, member, out);
    IQSPSampleR1* envelopeSample = envelopeMember->GetSample(sample);
    if (envelopeSample == nullptr)
        AfxThrowInvalidArgException();
    CList<SPCOUPLE> couples(10);
    envelopeSample->GetCoupledLoadCases(member, sample, k, &couples);

    CMatrix<double> state0(6, 1);
    state0.Fill(0.0);
    for (POSITION pos = couples.GetHeadPosition(); pos;)
    {
        const SPCOUPLE& couple = couples.GetNext(pos);
        IQLCGroup* group = couple.group.Get();
        // A couple counts only if its group still exists and its load-case index is in range.
        const bool known = group != nullptr && couple.loadCase >= 0 && couple.loadCase < group->GetLoadCaseCount();
        const IQLoadCaseR1* r = known ? group->GetLoadCase(couple.loadCase)->GetR1(1.0) : nullptr;
        // Loads of earlier couples may already be in out; emptying it discards them along with the
        // samples.
        if (r == nullptr || r->GetStatus() != 0)
        {
            out->RemoveAllSamples();
            out->FindExtremes();
            return false;
        }
        AddMemberLoads(r->GetMemberLoads(member), out, couple.factor);
        const IQMemberR1* m = r->GetMemberR1(member);
        const IQSampleR1* first = m->GetSampleAt(m->GetHeadPosition());
        if (first != nullptr)
        {
            const CMatrix<double> start = first->GetStateVector();
            // For example, factors 1.35 and 1.5 give state0 = 1.35·s1 + 1.5·s2.
            for (UINT i = 0; i < 6; ++i)
                state0(i, 0) += couple.factor * start(i, 0);
        }
    }
    StepTransfer(state0, MemberAt(system, member), out);
    return true;
}

void CCalcSPGroupTool::AddMemberLoads(const CMemberLoads* loads, CMemberR1* out, double factor)
{
    if (loads == nullptr)
        return;
    // Jump samples are inserted first, so the passes below find them in place.
    for (POSITION pos = loads->GetHeadPosition(); pos;)
    {
        const IQMemberLoad* load = loads->GetNext(pos);
        if (!load->MakesJump())
            continue;
        CSampleR1* jump = out->InsertNewSampleAfterJump(load->GetDist());
        jump->SetStateVector(load->GetJumpValues(0.0), factor);
    }
    for (POSITION pos = loads->GetHeadPosition(); pos;)
    {
        const CMatrix<double> positions = loads->GetNext(pos)->GetSamplePositions();
        for (UINT i = 0; i < positions.GetRows(); ++i)
            out->InsertSampleAt(positions(i, 0));
    }
    // Cantilever forces go in only after every sample exists; a sample inserted later would split
    // an interval whose increment had already been added.
    for (POSITION pos = loads->GetHeadPosition(); pos;)
    {
        const IQMemberLoad* load = loads->GetNext(pos);
        if (load->MakesJump())
            continue;
        POSITION sp = out->GetHeadPosition();
        if (sp == nullptr)
            continue;
        const CSampleR1* previous = out->GetNext(sp);
        while (sp)
        {
            CSampleR1* s = out->GetNext(sp);
            // Coincident samples, such as the two sides of a jump, get no interval increment.
            if (std::fabs(previous->GetX() - s->GetX()) > kTiny)
            {
                const CMatrix<double> terms = load->GetCantileverForces(previous->GetX(), s->GetX(), 0.0, 0.0);
                if (terms.GetRows() >= 6)
                    s->AddStateVector(terms, factor);
            }
            previous = s;
        }
    }
}

void CCalcSPGroupTool::StepTransfer(const CMatrix<double>& state0, IQMember* member, CMemberR1* out)
{
    CMatrix<double> s = state0;
    CMatrix<double> t(6, 6);
    POSITION pos = out->GetHeadPosition();
    if (pos == nullptr)
    {
        out->FindExtremes();
        return;
    }
    CSampleR1* sample = out->GetNext(pos);
    // The first sample's state is set, not added, to the start state.
    sample->SetStateVector(s, 1.0);
    double xPrev = sample->GetX();
    while (pos)
    {
        sample = out->GetNext(pos);
        const double x = sample->GetX();
        // No transfer is made across a zero-length step, but the sample's own increment (a jump)
        // is still added.
        if (DblGreater(x - xPrev, 0.0))
        {
            member->GetTransferMatrix(t, xPrev, x, 0.0);
            s = t * s;
        }
        sample->AddStateVector(s, 1.0);
        // The sample now holds its full state, which is carried on to the next step.
        s = sample->GetStateVector();
        xPrev = x;
    }
    out->FindExtremes();
}
