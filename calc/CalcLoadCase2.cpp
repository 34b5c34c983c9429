/*
 * Runs the second-order analysis of a load case into a CLoadCaseR2, iterating from the first-order
 * results of the same factor. Each pass updates every active member's axial force from the current
 * displacements, rebuilds and decomposes the stiffness with those forces, reassembles all loads
 * including cable pre-forces and solves again. The loop ends once, after an update pass, the
 * largest relative force change is below the accuracy, or throws at the iteration limit.
 * m_memberState holds per member epsilon in column 0 and N in column 1, except that cables keep
 * their first-pass force in column 0. Inclined cables solve a cubic cable equation by Newton's
 * method; vertical cables are straight, tension-only bars.
 */
#include "calc/CalcLoadCase2.h"

#include "calc/CalcExc.h"
#include "calc/CalcSystem2.h"
#include "calc/StiffnessAssembler.h"
#include "model/IQCalcOptions.h"
#include "model/Material.h"
#include "model/RequireFinite.h"
#include "platform/core/UiServices.h"
#include "results/IQResultsR1.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr int kIterationLimitText = 2675;
// Newton's method on the cable equation converges in a handful of steps;
// the cap only keeps a degenerate cable from looping.
constexpr int kMaxNewtonSteps = 200;

bool IsVertical(const IQMember& member)
{
    // Both directions along the vertical axis count, alpha near +pi/2 or -pi/2.
    return std::fabs(std::fabs(member.GetAlphaY()) - kPi / 2.0) < 1.1920928955078125e-07;
}

// A failed run must not look valid.
int FailureStatus(int mapped)
{
    // A mapped 0 or 1 would read as a valid or flagged result, so both become 7.
    return mapped == 0 || mapped == 1 ? 7 : mapped;
}
}  // namespace

CCalcLoadCase2::CCalcLoadCase2(IQLoadCase* loadCase, CLoadCaseR2* result, double factor)
    : CCalcLoadCase2Common<CLoadCaseR2>(loadCase, result)
{
    // Status 7 stands until one of the paths below replaces it.
    m_result->SetStatus(7);
    if (m_loadCase->HasNoLoads())
    {
        m_result->SetStatus(4);
        m_result->SetTimeStamp(m_loadCase->GetTimeStamp());
        return;
    }
    m_state1 = m_system->GetSystemR1();
    // Second order needs a valid first-order state; a kinematic one (status 1) is refused too.
    if (m_state1 == nullptr || m_state1->GetStatus() != 0)
    {
        m_result->SetStatus(2);
        return;
    }
    try
    {
        m_result->SetLoadFactor(factor);
        Iterate();
        CreateResults([this](UINT j) { return ValuesOf(j); });
        // 1 when the final stiffness decomposition reported failure.
        m_result->SetStatus(m_flagged ? 1 : 0);
    }
    catch (const CTKInvalidExc& e)
    {
        m_result->SetStatus(FailureStatus(TkInvalidExcStatus(TK_CALC_LOADCASE2, e.GetReason(), 7)));
    }
    catch (...)
    {
        m_result->SetStatus(7);
    }
    m_result->SetTimeStamp(m_loadCase->GetTimeStamp());
}

// For a cable, epsilon carries the first-pass force kept in column 0, and cable marks that.
TK_MEMBER_R2_VALUES CCalcLoadCase2::ValuesOf(UINT j) const
{
    TK_MEMBER_R2_VALUES v;
    v.epsilon = m_memberState(j, 0);
    v.n = m_memberState(j, 1);
    v.f4 = m_stiffnessFactors(j, 0);
    v.f2 = m_stiffnessFactors(j, 1);
    v.f6 = m_stiffnessFactors(j, 2);
    v.f12 = m_stiffnessFactors(j, 3);
    v.cable = m_system->GetMember(static_cast<int>(j))->IsCable();
    return v;
}

void CCalcLoadCase2::Iterate()
{
    const UINT n = m_state1->GetDofCount();
    const UINT F = m_state1->GetFreeDofCount();
    const UINT R = m_state1->GetRestrainedDofCount();
    const UINT M = m_system->GetMemberCount();
    m_result->ResetLoadVector(n);
    m_result->ResetDisplacementVector(n);
    // Restrained block R×R, coupling block R×F; the free block starts as the first-order
    // stiffness.
    m_result->ResizeRestrained(R, R);
    m_result->ResizeCoupling(R, F);
    m_result->SetStiffnessMatrix(*m_state1->GetStiffnessMatrix());

    m_memberState.Resize(M, 2);
    m_memberState.Fill(0.0);
    m_imposedElongation.Resize(M, 1);
    m_imposedElongation.Fill(0.0);
    m_stiffnessFactors.Resize(M, 4);
    m_stiffnessFactors.Fill(0.0);
    ResetSettlementForces(n);

    const double factor = m_result->GetLoadFactor();
    // Temperature and lack-of-fit elongations, already scaled by the factor; for cables
    // UpdateMember overwrites the entry with the chord change.
    SetImposedElongations(factor);

    const IQLoadCaseR1* first = m_loadCase->GetR1(factor);
    // Missing or wrongly sized first-order vectors throw; the constructor turns that into status
    // 7.
    if (first == nullptr || first->GetDisplacementVector().GetRows() != n || first->GetLoadVector().GetRows() != n)
        throw std::runtime_error("no first-order results to start from");
    m_result->SetDisplacementVector(first->GetDisplacementVector());
    m_result->SetLoadVector(first->GetLoadVector());

    const IQCalcOptions* options = m_system->GetCalcOptions();
    const double accuracy = options->GetAccuracyN2();
    const int maxIter = options->GetMaxIter2();
    CMatrix<double> feParameters(M, 4);

    for (int pass = 0;;)
    {
        // The largest relative change of a member force; a change that is
        // not a number stays NaN, and NaN is never inside the accuracy.
        double rMax = 0.0;
        // From the second pass on, UpdateMember averages non-cable forces and starts cables'
        // Newton steps from the last force.
        for (UINT j = 0; j < M; ++j)
            if (m_system->GetMember(static_cast<int>(j))->GetActive())
            {
                const double r = UpdateMember(j, pass > 0);
                // Takes r when larger or NaN; once rMax is NaN it stays NaN, accuracy > NaN is
                // false, and only the iteration limit ends the loop.
                if (!(r <= rMax) && !std::isnan(rMax))
                    rMax = r;
            }

        m_result->ClearStiffness();
        for (UINT j = 0; j < M; ++j)
            if (m_system->GetMember(static_cast<int>(j))->GetActive())
                AssembleMember(j);
        CStiffnessAssembler assembler(m_result->GetStiffnessMatrix(), m_result->GetCouplingMatrix(),
                                      m_result->GetRestrainedMatrix(), F);
        assembler.AddSprings(*m_system, *m_state1);
        // A failed decomposition does not stop the iteration; it is only kept if this pass ends
        // it.
        const bool flagged = !m_result->DecomposeStiffness();

        // Loads are rebuilt from zero each pass, since cable pre-forces and member loads depend on
        // the current forces.
        m_result->ClearLoadVector();
        m_result->ClearDisplacementVector();
        m_settlementForces.Fill(0.0);
        AddCableForces();
        AddNodeLoads();
        AddLinkageLoads();
        AddSettlements();
        for (UINT j = 0; j < M; ++j)
        {
            // Columns: N, epsilon, then the first two stiffness factors.
            feParameters(j, 0) = m_memberState(j, 1);
            feParameters(j, 1) = m_memberState(j, 0);
            feParameters(j, 2) = m_stiffnessFactors(j, 0);
            feParameters(j, 3) = m_stiffnessFactors(j, 1);
        }
        AddMemberLoads(feParameters);
        if (DblNotEqual(factor, 1.0))
        {
            m_result->ScaleLoadVector();
            m_result->ScaleDisplacementVector();
            m_settlementForces *= factor;
        }
        // Plastic hinge forces come after the scaling and are not multiplied by the factor.
        AddPlasticHingeForces();
        Solve(m_result->GetStiffnessMatrix(), m_result->GetCouplingMatrix(), m_result->GetRestrainedMatrix());

        // The first pass compares against the zero start (r is 1), so convergence needs at least
        // one more pass.
        if (accuracy > rMax && pass > 0)
        {
            m_flagged = flagged;
            return;
        }
        ++pass;
        // With maxIter 3, passes 0, 1 and 2 run; if pass 2 misses the accuracy, pass reaches 3 and
        // the run fails.
        if (pass >= maxIter)
        {
            CString text;
            text.Format(static_cast<UINT>(kIterationLimitText), pass, maxIter);
            // The fixed text is used when the string resource gives nothing.
            if (text.IsEmpty())
                text.Format("Second-order calculation: no convergence after %d of at most %d iterations.", pass,
                            maxIter);
            AfxMessageBox(text.GetString(), MB_OK);
            // The constructor maps reason 5 through TkInvalidExcStatus.
            throw CTKInvalidExc(5);
        }
    }
}

double CCalcLoadCase2::UpdateMember(UINT j, bool later)
{
    const IQMember* member = m_system->GetMember(static_cast<int>(j));
    const double L = member->GetLength();
    // A zero-length member throws with its index in the list.
    if (std::fabs(L) < kTiny)
    {
        CArray<unsigned int> list;
        list.Add(j);
        throw CTKInvalidExc(0, list);
    }
    const double E = member->GetMaterial()->GetE();
    const double EA = E * member->GetStartCrossSection()->GetA();
    const double EI = E * member->GetStartCrossSection()->GetIy() * member->GetIyReduction();

    CMatrix<double> t;
    member->GetTrafoMatrix(t, StartAngle(*member), EndAngle(*member));
    const CMatrix<double>& u = m_result->GetDisplacementVectorRef();
    double d[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    // Only the translations enter: end rotations do not change the chord length.
    for (UINT k : {0u, 1u, 3u, 4u})
        d[k] = u(m_state1->GetMemberDof(j, k), 0);
    double v[6];
    // v = tᵀ d, so v[0] and v[3] are the axial end displacements.
    for (UINT i = 0; i < 6; ++i)
    {
        v[i] = 0.0;
        for (UINT k = 0; k < 6; ++k)
            v[i] += t(k, i) * d[k];
    }
    const double dl = v[3] - v[0];

    if (!member->IsCable())
    {
        // The end springs of timber joints take their share of the chord
        // elongation: the member and its axial springs act in series.
        double compliance = L / EA;
        MemberSprings springs;
        if (GetTimberJointSprings(*m_system, *member, springs))
        {
            for (double k : {springs.axialStart, springs.axialEnd})
            {
                if (k == 0.0)
                    compliance = std::numeric_limits<double>::infinity();
                else if (k > 0.0)
                    compliance += 1.0 / k;
            }
        }
        const double nNew = (dl - m_imposedElongation(j, 0)) / compliance;
        RequireFinite(nNew);
        const double nPrev = m_memberState(j, 1);
        // The relative change against the previous force; a near-zero new force counts as no
        // change.
        const double r = std::fabs(nNew) > kTiny ? std::fabs((nPrev - nNew) / nNew) : 0.0;
        // From the second pass on, the force is the mean of the old and new: 10 and 20 give 15.
        const double n = later ? (nPrev + nNew) * 0.5 : nNew;
        m_memberState(j, 1) = n;
        const TK_STIFFNESS_FACTORS f =
            CalcStiffnessFactors(n, EI, L, m_system->GetCalcOptions()->GetEpsStiffness2());
        m_memberState(j, 0) = f.epsilon;
        m_stiffnessFactors(j, 0) = f.f4;
        m_stiffnessFactors(j, 1) = f.f2;
        m_stiffnessFactors(j, 2) = f.f6;
        m_stiffnessFactors(j, 3) = f.f12;
        return r;
    }

    const double A = member->GetStartCrossSection()->GetA();
    const double q = A * member->GetMaterial()->GetGamma();
    const double alpha = member->GetAlphaY();
    const double lc = member->GetCableLength();
    // On the first pass the chord is L; later passes add the current chord elongation.
    const double delta = later ? dl : 0.0;
    // Later passes start Newton from the last force, and r compares with it.
    const double h0 = later ? m_memberState(j, 1) : A * 1000.0 * 1000.0 * 2800.0 / kPi;
    // AssembleMember and VerticalCableStiffness read the chord change from here.
    m_imposedElongation(j, 0) = delta;

    double n = 0.0;
    if (std::fabs(std::fabs(alpha) - kPi / 2.0) < kTiny)
    {
        // A vertical cable is straight: it carries force exactly while its
        // chord is at least its length, and is slack otherwise.
        n = L + delta >= lc ? (L - lc + delta) * EA / lc : 0.0;
    }
    else
    {
        const double l = L + delta;
        const double qc = q * std::cos(alpha);
        // The cubic h³ + b h² + a = 0 in the force h, with q the cable's weight per length.
        const double a = -EA * qc * qc * l * l * l / (24.0 * lc);
        const double b = EA * (1.0 - l / lc);
        double h = h0;
        for (int step = 0; step < kMaxNewtonSteps; ++step)
        {
            const double g = h * h * h + b * h * h + a;
            const double dg = 3.0 * h * h + 2.0 * b * h;
            const double change = g / dg;
            h -= change;
            // Stops when the step or the residual falls within kTiny, or after kMaxNewtonSteps. A
            // NaN also stops it, and RequireFinite then fails the run.
            if (!(std::fabs(change) > kTiny && std::fabs(g) > kTiny))
                break;
        }
        n = h;
    }
    RequireFinite(n);
    m_memberState(j, 1) = n;
    // The first-pass force stays in column 0 as the pre-force that AddCableForces and the cable
    // stiffness use.
    if (!later)
        m_memberState(j, 0) = n;
    return std::fabs(n) > kTiny ? std::fabs((h0 - n) / n) : 0.0;
}

void CCalcLoadCase2::SetImposedElongations(double factor)
{
    const int temps = m_loadCase->GetTempMLCount();
    for (int i = 0; i < temps; ++i)
    {
        const IQTempML* load = m_loadCase->GetTempML(i);
        const IQMember* member = load->GetMember();
        const UINT j = static_cast<UINT>(member->GetIndex());
        // alphaT 1.2e-5, T 20 and L 5 give 0.0012 at factor 1; several loads on a member add up.
        m_imposedElongation(j, 0) +=
            factor * member->GetMaterial()->GetAlphaT() * load->GetT() * member->GetLength();
    }
    const int lacks = m_loadCase->GetFLackMLCount();
    for (int i = 0; i < lacks; ++i)
    {
        const IQFLackML* load = m_loadCase->GetFLackML(i);
        const UINT j = static_cast<UINT>(load->GetMember()->GetIndex());
        m_imposedElongation(j, 0) += factor * load->GetDX();
    }
}

void CCalcLoadCase2::AssembleMember(UINT j)
{
    const IQMember* member = m_system->GetMember(static_cast<int>(j));
    TK_MEMBER_STIFFNESS_VALUES values;
    values.f4 = m_stiffnessFactors(j, 0);
    values.f2 = m_stiffnessFactors(j, 1);
    values.f6 = m_stiffnessFactors(j, 2);
    values.f12 = m_stiffnessFactors(j, 3);
    values.n = m_memberState(j, 1);
    values.useCableRelation = true;
    values.cableN0 = m_memberState(j, 0);
    values.cableElongation = m_imposedElongation(j, 0);
    CMatrix<double> k(6, 6);
    MemberSprings springs;
    // A vertical cable without timber joint springs takes the tension-only stiffness; every other
    // member takes the general stiffness from its force and factors.
    if (member->IsCable() && IsVertical(*member) && !GetTimberJointSprings(*m_system, *member, springs))
        VerticalCableStiffness(j, k);
    else
        GetMemberStiffness(*m_system, *m_state1, *member, values, k);
    CStiffnessAssembler assembler(m_result->GetStiffnessMatrix(), m_result->GetCouplingMatrix(),
                                  m_result->GetRestrainedMatrix(), m_state1->GetFreeDofCount());
    assembler.AddMember(*m_state1, j, k);
}

// A vertical cable is a straight bar that acts only in tension: while it is
// taut N = N0 + (EA / Lc) Δ with N0 = (L - Lc) EA / Lc, slack it has neither
// force nor axial stiffness. Which of the two holds follows the force of
// the current pass, so a cable longer than its chord takes part as soon as
// it has been stretched by its slack.
void CCalcLoadCase2::VerticalCableStiffness(UINT j, CMatrix<double>& k) const
{
    const IQMember* member = m_system->GetMember(static_cast<int>(j));
    member->GetLocalCableStiffness(k, m_memberState(j, 0), m_memberState(j, 1), m_imposedElongation(j, 0), 1);
    // The axial terms are replaced: EA/Lc while the current force is positive, zero while slack.
    const double ka = m_memberState(j, 1) > 0.0 ? VerticalCableAxialStiffness(*member) : 0.0;
    k(0, 0) = k(3, 3) = ka;
    k(0, 3) = k(3, 0) = -ka;
    CMatrix<double> t;
    member->GetTrafoMatrix(t, StartAngle(*member), EndAngle(*member));
    // Rotated to node directions with the same t that UpdateMember uses.
    k = t * k * t.Transpose();
}

double CCalcLoadCase2::VerticalCableAxialStiffness(const IQMember& member) const
{
    return member.GetMaterial()->GetE() * member.GetStartCrossSection()->GetA() / member.GetCableLength();
}

double CCalcLoadCase2::VerticalCablePreForce(UINT j) const
{
    const IQMember* member = m_system->GetMember(static_cast<int>(j));
    if (m_memberState(j, 1) <= 0.0)
        return 0.0;
    // Taut with L 10 and Lc 9.9 this is 0.1 · EA / 9.9.
    return (member->GetLength() - member->GetCableLength()) * VerticalCableAxialStiffness(*member);
}

void CCalcLoadCase2::AddCableForces()
{
    const UINT M = m_system->GetMemberCount();
    for (UINT j = 0; j < M; ++j)
    {
        IQMember* member = m_system->GetMember(static_cast<int>(j));
        if (!member->IsCable() || !member->GetActive())
            continue;
        // Inclined cables use their first-pass force as the pre-force.
        const double n0 = IsVertical(*member) ? VerticalCablePreForce(j) : m_memberState(j, 0);
        const double alpha = member->GetAlphaY();
        // The angles between the member axis and each end node's directions.
        const double bs = alpha - StartAngle(*member);
        const double be = alpha - EndAngle(*member);
        const UINT s = NodeIndex(member->GetStartNode());
        const UINT e = NodeIndex(member->GetEndNode());
        // Equal and opposite pre-force components at the two ends: X from the cosine, Z from the
        // sine.
        m_result->AddLoad(m_state1->GetNodeDof(s, 0), n0 * std::cos(bs));
        m_result->AddLoad(m_state1->GetNodeDof(e, 0), -n0 * std::cos(be));
        m_result->AddLoad(m_state1->GetNodeDof(s, 1), -n0 * std::sin(bs));
        m_result->AddLoad(m_state1->GetNodeDof(e, 1), n0 * std::sin(be));
    }
}
