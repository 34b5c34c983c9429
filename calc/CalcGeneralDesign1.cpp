/*
 * Computes design stresses for each member from first-order results: the normal stress at the
 * upper and lower edge, the shear stress and a comparison stress. The source is either one load
 * case at factor 1.0 or the envelope of a load-case or superposition group. Each constructor
 * checks that its source result exists and has status 0; if not, it clears the result and sets
 * status 1. Otherwise it runs, then copies the source's time stamp and sets status 0. A run makes
 * one member result per member, fills accepted members with one stress sample per source sample,
 * and folds each sample into the member's extremes and each member into the overall extremes.
 */
#include "calc/CalcGeneralDesign1.h"

#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"
#include "results/SPGroupR1.h"

#include <algorithm>
#include <cmath>

namespace
{
// Section values and forces not above this count as zero.
constexpr double kZero = 2.220446049250313e-16;

// Section values read from a member's start cross-section; Avz is 0 when the section has none.
struct Section
{
    double A = 0.0;
    double Wy1 = 0.0;
    double Wy2 = 0.0;
    double Avz = 0.0;
};

// sigmaXo and sigmaXu are the normal stresses at the two edges, tau is the shear stress, and
// sigmaV is the comparison stress built from them.
struct Stresses
{
    double sigmaXo = 0.0;
    double sigmaXu = 0.0;
    double sigmaV = 0.0;
    double tau = 0.0;
};

// A section value that a non-zero force would divide by zero sets
// status 3; its term is left out and the point is still computed.
Stresses Compute(const Section& s, double N, double Q, double M, int& status)
{
    // Worked example: N = 100, A = 0.01, M = 50 and Wy1 = Wy2 = 0.001 give na = 10000 and mo = mu
    // = 50000, so sigmaXo = (10000 - 50000) / 1e4 = -4 and sigmaXu = 6.
    double mo = 0.0, mu = 0.0, na = 0.0;
    if (s.Wy1 <= kZero || s.Wy2 <= kZero)
    {
        if (std::fabs(M) > kZero)
            status = 3;
    }
    else
    {
        mo = M / s.Wy2;
        mu = M / s.Wy1;
    }
    if (s.A <= kZero)
    {
        if (std::fabs(N) > kZero)
            status = 3;
    }
    else
        na = N / s.A;
    Stresses r;
    r.sigmaXo = (na - mo) / 1e4;
    r.sigmaXu = (na + mu) / 1e4;
    // A missing shear area sets tau to 0 without touching the status.
    r.tau = std::fabs(s.Avz) > kZero ? Q / s.Avz / 1e4 : 0.0;
    // sigmaV uses the larger edge magnitude: with sigma = 6 and tau = 1 it is sqrt(36 + 3), about
    // 6.24.
    const double sigma = std::max(std::fabs(r.sigmaXo), std::fabs(r.sigmaXu));
    r.sigmaV = std::sqrt(sigma * sigma + 3.0 * r.tau * r.tau);
    return r;
}

// Keeps a stress value together with the forces that produced it.
GDSTRESS Record(double value, double N, double Q, double M)
{
    GDSTRESS g;
    g.value = value;
    g.Nx = N;
    g.Qz = Q;
    g.My = M;
    return g;
}

void KeepLarger(GDSTRESS& held, const GDSTRESS& candidate)
{
    // A candidate of equal magnitude does not replace the held record, so the earliest one stays.
    if (std::fabs(candidate.value) > std::fabs(held.value))
        held = candidate;
}

// The member is handled (status 0) or rejected before any sample.
bool AcceptMember(IQMember* member, CGDMemberR1* result, bool needIzOrH, Section& section)
{
    if (!member->GetActive())
    {
        result->SetStatus(1);
        return false;
    }
    const CCrossSection* start = member->GetStartCrossSection();
    const CCrossSection* end = member->GetEndCrossSection();
    // Status 3 when the start and end sections differ by ID, or when needIzOrH is set and the
    // section has neither Iz nor H; an inactive member has already been given status 1 above.
    if (start->GetID() != end->GetID() || (needIzOrH && !start->HasIz() && !start->HasH()))
    {
        result->SetStatus(3);
        return false;
    }
    section.A = start->GetA();
    section.Wy1 = start->GetWy1();
    section.Wy2 = start->GetWy2();
    section.Avz = start->HasAvz() ? start->GetAvz() : 0.0;
    return true;
}
}  // namespace

CCalcGeneralDesign1::CCalcGeneralDesign1(IQLoadCase* loadCase, CGeneralDesignR1* result) : m_result(result)
{
    // The load-case result is taken at factor 1.0.
    const IQLoadCaseR1* r = loadCase->GetR1(1.0);
    if (r->GetStatus() != 0)
    {
        Fail();
        return;
    }
    RunLoadCase(loadCase->GetSystem(), r);
    m_result->SetTimeStamp(loadCase->GetTimeStamp());
    m_result->SetStatus(0);
}

CCalcGeneralDesign1::CCalcGeneralDesign1(IQLCGroup* group, CGeneralDesignR1* result) : m_result(result)
{
    const IQSPGroupR1* r = group->GetR1();
    if (r == nullptr || r->GetStatus() != 0)
    {
        Fail();
        return;
    }
    RunEnvelope(group->GetSystem(), r);
    m_result->SetTimeStamp(group->GetTimeStamp());
    m_result->SetStatus(0);
}

CCalcGeneralDesign1::CCalcGeneralDesign1(IQSPGroup* group, CGeneralDesignR1* result) : m_result(result)
{
    const IQSPGroupR1* r = group->GetR1();
    if (r == nullptr || r->GetStatus() != 0)
    {
        Fail();
        return;
    }
    RunEnvelope(group->GetSystem(), r);
    m_result->SetTimeStamp(group->GetTimeStamp());
    m_result->SetStatus(0);
}

void CCalcGeneralDesign1::Fail()
{
    m_result->DeleteResults();
    m_result->SetStatus(1);
}

void CCalcGeneralDesign1::RunLoadCase(IQSystem* system, const IQLoadCaseR1* r)
{
    m_result->DeleteResults();
    const int members = r->GetMemberCount();
    m_result->SetMemberCount(members);
    for (int i = 0; i < members; ++i)
    {
        auto* gd = new CGDMemberR1;
        m_result->SetMemberResult(i, gd);
        Section section;
        if (AcceptMember(system->GetMember(i), gd, true, section))
        {
            int status = 0;
            const IQMemberR1* src = r->GetMemberR1(i);
            const int count = src != nullptr ? src->GetSampleCount() : 0;
            // The walk stops after count samples or when the position runs out, whichever comes
            // first; a member without a source result gets no samples.
            POSITION pos = src != nullptr ? src->GetHeadPosition() : nullptr;
            for (int j = 0; j < count && pos; ++j)
            {
                const IQSampleR1* s = src->GetNextSample(pos);
                const double N = s->GetN(), Q = s->GetQ(), M = s->GetM();
                // status is shared by all samples of the member, so a single division the section
                // cannot carry marks the whole member with status 3.
                const Stresses st = Compute(section, N, Q, M, status);
                auto* sample = new CGDSampleR1;
                gd->AddSample(sample);
                sample->SetX(s->GetX());
                sample->SetSigmaXo(Record(st.sigmaXo, N, Q, M));
                sample->SetSigmaXu(Record(st.sigmaXu, N, Q, M));
                // The comparison stress is stored with zero forces here, unlike the envelope path,
                // which keeps the forces of the triple that produced it.
                sample->SetSigmaV(Record(st.sigmaV, 0.0, 0.0, 0.0));
                sample->SetTau(Record(st.tau, N, Q, M));
                if (j == 0)
                    gd->InitExtremes(*sample);
                else
                    gd->UpdateExtremes(*sample);
            }
            gd->SetStatus(status);
        }
        else if (gd->GetStatus() == 3)
            continue;
        // The overall extremes are initialised only at member 0; every later member updates them.
        if (i == 0)
            m_result->InitExtremes(*gd);
        else
            m_result->UpdateExtremes(*gd);
    }
}

void CCalcGeneralDesign1::RunEnvelope(IQSystem* system, const IQSPGroupR1* r)
{
    m_result->DeleteResults();
    const int members = r->GetMemberCount();
    m_result->SetMemberCount(members);
    for (int i = 0; i < members; ++i)
    {
        auto* gd = new CGDMemberR1;
        m_result->SetMemberResult(i, gd);
        Section section;
        // Envelope members need neither Iz nor H.
        if (AcceptMember(system->GetMember(i), gd, false, section))
        {
            int status = 0;
            const IQSPMemberR1* src = r->GetSPMemberR1(i);
            const int count = src->GetSampleCount();
            for (int j = 0; j < count; ++j)
            {
                const IQSPSampleR1* s = src->GetSample(j);
                const CMatrix<double>& v = *s->GetValueVector();
                auto* sample = new CGDSampleR1;
                gd->AddSample(sample);
                sample->SetX(s->GetX());
                GDSTRESS xo, xu, sv, tau;
                for (UINT t = 0; t < 6; ++t)
                {
                    // The value vector holds six triples of N, Q and M, with triple t at rows 3t
                    // to 3t + 2; for example, t = 2 reads rows 6, 7 and 8.
                    const double N = v(3 * t, 0), Q = v(3 * t + 1, 0), M = v(3 * t + 2, 0);
                    const Stresses st = Compute(section, N, Q, M, status);
                    const GDSTRESS c[4] = {Record(st.sigmaXo, N, Q, M), Record(st.sigmaXu, N, Q, M),
                                           Record(st.sigmaV, N, Q, M), Record(st.tau, N, Q, M)};
                    // Each stress kind keeps the triple of largest magnitude, so the four kinds
                    // stored in one sample can come from different triples.
                    if (t == 0)
                    {
                        xo = c[0];
                        xu = c[1];
                        sv = c[2];
                        tau = c[3];
                    }
                    else
                    {
                        KeepLarger(xo, c[0]);
                        KeepLarger(xu, c[1]);
                        KeepLarger(sv, c[2]);
                        KeepLarger(tau, c[3]);
                    }
                }
                sample->SetSigmaXo(xo);
                sample->SetSigmaXu(xu);
                sample->SetSigmaV(sv);
                sample->SetTau(tau);
                if (j == 0)
                    gd->InitExtremes(*sample);
                else
                    gd->UpdateExtremes(*sample);
            }
            gd->SetStatus(status);
        }
        else if (gd->GetStatus() == 3)
            continue;
        if (i == 0)
            m_result->InitExtremes(*gd);
        else
            m_result->UpdateExtremes(*gd);
    }
}
