/*
 * Fills a member's DIN 18800 design input from first-order results. Analyse reduces the member's
 * sampled moment diagram to its end moments, extremes, largest deviations from the straight line
 * between the ends, and a flag for a midspan point-load shape. Beta-M and zeta interpolate from
 * that summary between an end-moment value and a transverse-load value. Both update entry points
 * write the coefficients of situations 0, 2, 3 and 5 only when the input asks for automatic
 * coefficients, then always complete the rest from the member.
 */
#include "design/din18800/Din18800Utility.h"

#include <cmath>

#include "calc/CalcSPGroupTool.h"
#include "model/CrossSection.h"
#include "model/Din18800MProp.h"
#include "model/IQDesignMProp.h"
#include "model/IQMaterial.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "numerics/Compare.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"
#include "results/LoadCaseR1.h"
#include "results/MemberR1.h"
#include "results/SPGroupR1.h"

namespace
{
constexpr double kEps = 1.1920928955078125e-7; // 2^-23

// Rounds half up to three decimals: 1.2345 gives floor(1234.5 + 0.5) / 1000 = 1.235.
double Round3(double x)
{
    return std::floor(x * 1000.0 + 0.5) / 1000.0;
}

// What beta-M and zeta share: end moments, extremes, the shape of the
// transverse part and the largest deviation from the line between the ends.
struct SDiagram
{
    double m1 = 0, m2 = 0, maxM = 0, minM = 0, length = 0;
    bool concentrated = false;
    double maxAbsDeviation = 0; // largest |M(x) - linear part|
    double maxDeviation = 0;    // largest M(x) - linear part, at least 0
    bool noMoments = false;
    bool noEndMoments = false;

    // Signed ratio of the smaller to the larger end moment. Callers read it only when the end
    // moments are not both zero, so the divisor is never zero. Example: m1 = 20 and m2 = -40 give
    // -0.5.
    double Psi() const { return std::fabs(m2) > std::fabs(m1) ? m1 / m2 : m2 / m1; }
    // The range the transverse part is measured against: both extremes when
    // the moment changes sign, else the extreme of larger magnitude (a
    // diagram of one sign measured against its small end would inflate the
    // coefficient).
    double DeltaM() const
    {
        // Moments of both signs: maxM = 30 and minM = -10 give 40. A diagram running from 0 to 30
        // also takes this branch and gives 30.
        if (minM < kEps && maxM > -kEps)
            return std::fabs(maxM) + std::fabs(minM);
        return std::max(std::fabs(maxM), std::fabs(minM));
    }
};

SDiagram Analyse(const IQMember& member, const IQMemberR1& r)
{
    SDiagram d;
    d.length = member.GetLength();
    d.maxM = r.GetMaxM();
    d.minM = r.GetMinM();
    const int count = r.GetSampleCount();
    if (count > 0)
    {
        d.m1 = r.GetSample(0)->GetM();
        d.m2 = r.GetSample(count - 1)->GetM();
    }
    d.noMoments = std::fabs(d.m1) < kEps && std::fabs(d.m2) < kEps && std::fabs(d.minM) < kEps &&
                  std::fabs(d.maxM) < kEps;
    d.noEndMoments = std::fabs(d.m1) < kEps && std::fabs(d.m2) < kEps;
    const double L = d.length;
    // The chord between the end moments; every deviation below is measured from it.
    auto linear = [&d, L](double x) { return d.m1 + (d.m2 - d.m1) * x / L; };

    double a[4] = {0, 0, 0, 0};
    bool found[4] = {false, false, false, false};
    int i = 1;
    for (POSITION pos = r.GetHeadPosition(); pos;)
    {
        const IQSampleR1* s = r.GetNextSample(pos);
        const double x = s->GetX(), m = s->GetM();
        const double dev = m - linear(x);
        d.maxAbsDeviation = std::max(d.maxAbsDeviation, std::fabs(dev));
        d.maxDeviation = std::max(d.maxDeviation, dev);
        // Moves i to the first quarter point (L/4, L/2, 3L/4) not left of x, so each sample is
        // compared against one quarter point only.
        while (i <= 3 && DblLess(i * L / 4, x))
            ++i;
        if (i <= 3 && DblEqual(x, i * L / 4))
        {
            // Two samples at one quarter point, as at a moment jump, keep the moment of larger
            // magnitude.
            if (!found[i] || std::fabs(m) > std::fabs(a[i]))
                a[i] = m;
            found[i] = true;
        }
    }
    double b[4];
    for (int k = 1; k <= 3; ++k)
        b[k] = a[k] - (d.m1 + k * (d.m2 - d.m1) / 4);
    const double t = std::fabs(b[2]) / 2, u = std::fabs(b[1] - t), w = std::fabs(b[3] - t);
    // Midspan point load: b2 = PL/4 and b1 = b3 = PL/8, so t = PL/8 and u = w = 0, and the diagram
    // counts as concentrated. Uniform load: b2 = qL²/8 and b1 = b3 = 3qL²/32, so u / t = 0.5 and
    // it does not.
    d.concentrated = t >= kEps && DblLess(u / t, 0.1) && DblLess(w / t, 0.1);
    return d;
}
} // namespace

double CDin18800Utility::CalcBetaM(const IQMember& member, const IQMemberR1& results)
{
    const SDiagram d = Analyse(member, results);
    if (d.noMoments)
        return 1.1;
    const double betaPsi = d.noEndMoments ? 1.1 : 1.8 - 0.7 * d.Psi();
    const double betaQ = d.concentrated ? 1.4 : 1.3;
    // Simply supported beam under uniform load: betaPsi = 1.1, betaQ = 1.3, deviation / DeltaM =
    // 1, giving 1.3. Constant moment: Psi = 1 and no deviation, giving 1.1.
    const double betaM = betaPsi + (betaQ - betaPsi) * d.maxAbsDeviation / d.DeltaM();
    // The 1.1 floor is tested before rounding.
    return betaM >= 1.1 ? Round3(betaM) : 1.1;
}

double CDin18800Utility::CalcZeta(const IQMember& member, const IQMemberR1& results)
{
    const SDiagram d = Analyse(member, results);
    if (d.noMoments)
        return 1.0;
    const double zetaPsi = d.noEndMoments ? 1.0 : 1.77 - 0.77 * d.Psi();
    const double zetaQ = d.concentrated ? 1.35 : 1.12;
    // Only positive deviations count here, so a sagging uniform load gives 1.12 and constant
    // moment gives 1.77 - 0.77 = 1.0.
    return Round3(zetaPsi + (zetaQ - zetaPsi) * d.maxDeviation / d.DeltaM());
}

double CDin18800Utility::CalcEndMomentRatio(const IQMemberR1& results)
{
    const int count = results.GetSampleCount();
    if (count == 0)
        return 0.0;
    const double m1 = results.GetSample(0)->GetM(), m2 = results.GetSample(count - 1)->GetM();
    if (std::fabs(m1) < kEps && std::fabs(m2) < kEps)
        return 0.0;
    // Magnitude only: m1 = 20 and m2 = -40 give 0.5.
    return Round3(std::fabs(m2) > std::fabs(m1) ? std::fabs(m1 / m2) : std::fabs(m2 / m1));
}

namespace
{
// The moment coefficients of situation k from a member's moment diagram. The
// transverse moment is constant along the member, so its beta-M is that of
// a constant moment.
void WriteCoefficients(CDin18800MProp& in, const IQMember& member, const IQMemberR1& r, int k)
{
    in.SetMomentCoeff1(k, CDin18800Utility::CalcBetaM(member, r));
    in.SetMomentCoeff2(k, 1.1);
    in.SetMomentCoeff6(k, CDin18800Utility::CalcZeta(member, r));
    in.SetMomentCoeff5(k, CDin18800Utility::CalcEndMomentRatio(r));
}

void CompleteFromMember(CDin18800MProp& in, IQMember& member)
{
    // P and Q are reset to 1.0 on every completion.
    in.SetValueP(1.0);
    in.SetValueQ(1.0);
    if (IQDesignMProp* own = member.GetDesignMProp())
    {
        if (in.IsBucklingFromMember())
        {
            in.SetBucklingCoeffZ(own->GetBucklingCoeffZ());
            in.SetBucklingCoeffY(own->GetBucklingCoeffY());
            in.SetBucklingCoeffLT(own->GetBucklingCoeffLT());
        }
        if (in.IsSlsFromMember())
        {
            in.SetRefLengthRatio(own->GetSlsRefLengthRatio());
            in.SetDeflectionLimit(own->GetDeflectionLimit1());
        }
        if (in.IsLoadPointFromMember())
            in.SetLoadPoint(own->GetLoadPoint());
        if (in.IsGammaMFromMember())
            in.SetGammaM(own->GetGammaM());
    }
    if (in.IsCurveByStandard())
    {
        const CCrossSection& cs = *member.GetStartCrossSection();
        // The section counts as hot-rolled unless its profile class contains "kalt". Option1 is
        // set when the section has a radius above zero.
        in.SetHotRolled(cs.GetProfileClass().Find("kalt") < 0);
        in.SetOption1(cs.HasR() && cs.GetR() > 0.0);
        // Read back from the input just set, so the curve lookups see the same flags the input
        // stores.
        const bool coldFormed = !in.IsHotRolled(), welded = !in.GetOption1();
        in.SetCurveY(cs.GetBucklingAlphaY(coldFormed, welded));
        in.SetCurveZ(cs.GetBucklingAlphaZ(coldFormed, welded));
    }
    // A gamma-M taken from the member wins over the standard's value.
    if (in.IsGammaMFromStandard() && !in.IsGammaMFromMember())
        in.SetGammaM(member.GetMaterial()->GetNormClass() == CString("DIN") ? 1.1 : 1.0);
}
} // namespace

void CDin18800Utility::UpdateMPropFromLoadCase(CDin18800MProp& input, IQSystem& system,
                                               const IQLoadCaseR1& results, int member)
{
    IQMember* m = system.GetMember(member);
    if (!m || !m->GetActive())
        return;
    if (input.IsMomentCoeffAuto())
    {
        CMemberR1 regular;
        CCalcSPGroupTool tool;
        tool.CalcMemberR1(&system, results.GetMemberR1(member),
                          const_cast<CMemberLoads*>(results.GetMemberLoads(member)), member, &regular);
        // A load case yields one rebuilt diagram, so all four situations get identical
        // coefficients.
        for (int k : {0, 2, 3, 5})
            WriteCoefficients(input, *m, regular, k);
    }
    CompleteFromMember(input, *m);
}

void CDin18800Utility::UpdateMPropFromGroup(CDin18800MProp& input, IQSystem& system,
                                            const IQSPGroupR1& results, int member)
{
    IQMember* m = system.GetMember(member);
    if (!m || !m->GetActive())
        return;
    if (input.IsMomentCoeffAuto())
    {
        IQSPMemberR1* envelope = results.GetSPMemberR1(member);
        for (int k : {0, 2, 3, 5})
        {
            // Fresh per situation, so a failed rebuild cannot leave the previous situation's
            // diagram in place.
            CMemberR1 regular;
            CCalcSPGroupTool tool;
            // A combination that can no longer be rebuilt leaves the
            // situation's coefficients as they were.
            if (envelope && tool.CalcMemberR1Combination(&system, envelope, member,
                                                         envelope->GetExtremeSampleIndex(k), k, &regular))
                WriteCoefficients(input, *m, regular, k);
        }
    }
    // Runs even when the coefficients are not automatic or were not rebuilt.
    CompleteFromMember(input, *m);
}
