/*
 * Finds the critical load factors of one load case by Sturm counting. The constructor sets the
 * status and calls Run, which steps and bisects λ through EvaluateLoadFactor until the wanted
 * number of factors is bracketed. EvaluateLoadFactor sets the member axial forces at λ, writes ε
 * and the stiffness coefficients into m_members, assembles and decomposes m_k, and logs a load
 * step; it returns the count of negative pivots. Record rebuilds that state at each found factor,
 * and FillEigenValue reads m_members and the decomposed m_k to produce member results, a mode
 * shape by inverse iteration and node values. m_members, m_u, m_p and m_k are shared working
 * state, so each step relies on the one before having left them current.
 */
#include "calc/CalcLoadCaseSLF.h"

#include "calc/CalcExc.h"
#include "calc/CalcSystem2.h"
#include "calc/StiffnessAssembler.h"
#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "model/CrossSection.h"
#include "model/IQCalcOptions.h"
#include "model/IQLinkage.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "numerics/Compare.h"
#include "results/IQResultsR1.h"
#include "results/LoadCaseRS.h"
#include "results/SystemR1.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Threshold below which member lengths, axial forces, relative changes and bending stiffness count
// as zero.
constexpr double kZero = 1.1920928955078125e-07;  // 2^-23
// Lower bound for ε in the closed-form mode shapes, and for the divisor in the inverse-iteration
// convergence test.
constexpr double kTiny = 2.220446049250313e-16;   // 2^-52
const double kPi = std::acos(-1.0);

// Column indices into m_members. kColumns follows the last one, so it is their count (7).
enum Column : UINT
{
    kN = 0,
    kEps,
    kE0,
    kC4,
    kC2,
    kC6,
    kC12,
    kColumns
};

// Uses the start cross-section only, with Iy scaled by the member's Iy reduction.
double BendingStiffness(const IQMember& m)
{
    return m.GetMaterial()->GetE() * m.GetStartCrossSection()->GetIy() * m.GetIyReduction();
}

UINT NodeIndex(const IQNode* n)
{
    return static_cast<UINT>(n->GetIndex());
}
}  // namespace

CCalcLoadCaseSLF::CCalcLoadCaseSLF(IQLoadCase* loadCase, CLoadCaseRS* result)
    : m_system(loadCase->GetSystem()), m_loadCase(loadCase), m_result(result)
{
    // Unknown error is the default, so any path that sets no other status leaves it. An invalid
    // first-order state or an empty load case stops the calculation before any search.
    m_result->SetStatus(kStabilityUnknownError);
    m_state = m_system->GetSystemR1();
    if (m_state->GetStatus() != 0)
    {
        m_result->SetStatus(kStabilityInvalidStructure);
        return;
    }
    if (m_loadCase->HasNoLoads())
    {
        m_result->SetStatus(kStabilityNoLoads);
        return;
    }
    try
    {
        Run();
        // NoAxialForces, set inside Run, is final. Otherwise the status is valid if at least one
        // eigenvalue was recorded, else NoEigenvalues. Cancellation is checked last and overrides
        // both.
        if (m_result->GetStatus() == kStabilityNoAxialForces)
            return;
        const bool found = m_result->GetEigenValueCount() > 0;
        m_result->SetStatus(found ? kStabilityValid : kStabilityNoEigenvalues);
        // Every factor recorded lies in a bracket whose Sturm counts differ
        // and whose relative width is below the Sturm range.
        m_result->SetAccuracy(found ? m_system->GetCalcOptions()->GetSturmRange() : 0.0);
        if (m_system->IsStabilityCalcCancelled())
            m_result->SetStatus(kStabilityCancelled);
    }
    catch (const CTKInvalidExc& e)
    {
        // The status comes from the exception's reason and the status at that moment. Any other
        // exception leaves unknown error.
        m_result->SetStatus(
            TkInvalidExcStatus(TK_CALC_STABILITY_LOADFACTOR, e.GetReason(), m_result->GetStatus()));
    }
    catch (...)
    {
        m_result->SetStatus(kStabilityUnknownError);
    }
}

void CCalcLoadCaseSLF::Run()
{
    IQCalcOptions* options = m_system->GetCalcOptions();
    // m_k takes the structure of the first-order stiffness. Initial elongations must be in kE0
    // before the first axial-force update, because UpdateAxialForces subtracts them.
    m_result->Clear();
    const UINT dofs = m_state->GetDofCount();
    m_u.Resize(dofs, 1);
    m_u.Fill(0.0);
    m_p.Resize(dofs, 1);
    m_p.Fill(0.0);
    m_k.CopyStructure(*m_state->GetStiffnessMatrix());
    m_krf.Resize(m_state->GetRestrainedDofCount(), m_state->GetFreeDofCount());
    m_krr.Resize(m_state->GetRestrainedDofCount(), m_state->GetRestrainedDofCount());
    m_members.Resize(m_system->GetMemberCount(), kColumns);
    m_members.Fill(0.0);
    CollectInitialElongations();

    // A negative requested count becomes 0, which ends Run right after the first evaluation.
    const unsigned wanted = static_cast<unsigned>(std::max(options->GetNumEigenvalues(), 0));
    if (m_system->HasStabilityObserver())
    {
        m_progress.SetLastLoadFactor(0.0);
        m_system->NotifyStabilityObserver(&m_progress);
    }
    // The sign sets the search direction. Example: start factor 0.4 with a negative sign gives
    // |0.4| < 1, so the start is -1; a start of 3 stays 3 (or -3).
    const double sign = options->GetEigenvalueSign() < 0 ? -1.0 : 1.0;
    double start = std::fabs(options->GetStartLoadFactor()) * sign;
    if (std::fabs(start) < 1.0)
        start = sign;
    const unsigned maxIter = static_cast<unsigned>(std::max(options->GetLoadIncMaxIter(), 0));

    // la and lb bound the bracket, with Sturm counts na and nb; lm holds the last midpoint with
    // count nm. np is the count already recorded, i.e. below the bracket.
    double la = start, lm = start, lb = start;
    unsigned na = EvaluateLoadFactor(start, maxIter);
    unsigned nb = na;
    // The axial forces come from this first evaluation, so they can only be checked after it.
    if (!HasAxialForces())
    {
        m_result->SetStatus(kStabilityNoAxialForces);
        return;
    }
    unsigned np = 0, found = 0;
    if (wanted == 0)
        return;
    while (found < wanted)
    {
        unsigned nm = nb;
        unsigned passes = 0;
        for (;;)
        {
            if (m_system->IsStabilityCalcCancelled())
                return;
            // While the lower end still shows np factors: if the upper end does too, the bracket
            // holds no new factor and λ steps outward; otherwise the bracket is bisected.
            if (na == np)
            {
                if (nb == np)
                {
                    // Step up. The step is taken in the direction of the
                    // search, so that it limits negative factors too.
                    lm = lb;
                    nm = nb;
                    const double step = options->GetMaxLoadFactorStep();
                    // With step 0 the factor doubles: 1, 2, 4, 8. With step 3 it is min(2λ, λ+3):
                    // 1, 2, 4, 7, 10. With a negative sign and step 3: -1, -2, -4, -7.
                    if (step == 0.0)
                        lb = 2.0 * lb;
                    else if (sign > 0.0)
                        lb = std::min(2.0 * lb, lb + std::fabs(step));
                    else
                        lb = std::max(2.0 * lb, lb - std::fabs(step));
                    // The search ends without a new factor once |λ| exceeds 1e8.
                    if (std::fabs(lb) > 1e8)
                        return;
                    nb = EvaluateLoadFactor(lb, maxIter);
                }
                else
                {
                    // After a step up, lm and nm hold the previous upper end, whose count is np,
                    // so la moves there. Otherwise the half whose end counts differ is kept.
                    // Example: la=4 (count 0), lb=8 (count 1), midpoint 6: count 0 makes la=6,
                    // count 1 makes lb=6.
                    if (nm == np)
                    {
                        la = lm;
                        na = nm;
                    }
                    else
                    {
                        nb = nm;
                        lb = lm;
                    }
                    lm = 0.5 * (lb + la);
                    nm = EvaluateLoadFactor(lm, maxIter);
                }
            }
            // When the lower end already lies beyond np factors, as when the start exceeds the
            // first critical factor, la is halved toward zero. The old la is kept as lm/nm, so the
            // next bisection uses it as the upper end.
            if (na != np && nb != np)
            {
                nm = na;
                lm = la;
                la = 0.5 * la;
                na = EvaluateLoadFactor(la, maxIter);
            }
            if (m_system->HasStabilityObserver())
            {
                m_progress.SetEigenValueNo(static_cast<int>(found));
                m_progress.SetLoadFactor(lm);
                m_system->NotifyStabilityObserver(&m_progress);
            }
            // A factor is accepted when the relative width is below the Sturm range and the counts
            // differ. Example: la=6.0, lb=6.1 gives 0.1/12.1 ≈ 0.0083, accepted with a range of
            // 0.01. The upper end lb is recorded; the multiplicity is the count difference, 2 if
            // the bracket holds two factors.
            if (options->GetSturmRange() > (lb - la) / (lb + la) && nb != na)
            {
                ++found;
                Record(lb, np, static_cast<unsigned>(std::abs(static_cast<int>(nb) - static_cast<int>(na))),
                       maxIter);
                break;
            }
            // After 500 passes without acceptance, this factor's search ends unrecorded.
            if (++passes >= 500)
                break;
        }
        // The next search starts at lb with its count as np. Run stops once that count reaches the
        // wanted number, so a multiple factor can end it with found < wanted.
        np = nb;
        m_progress.SetLastLoadFactor(lb);
        lm = la = lb;
        na = nb;
        if (nb >= wanted)
            return;
    }
}

void CCalcLoadCaseSLF::Record(double lambda, unsigned np, unsigned multiplicity, unsigned maxIter)
{
    // The mode matrix is a zero 1×1 placeholder; the shape goes into the member and node results
    // through FillEigenValue.
    CMatrix<double> mode(1, 1);
    mode.Fill(0.0);
    CEigenValueRS* ev =
        m_result->AddEigenValue(mode, lambda, 0.0, static_cast<int>(np), static_cast<int>(multiplicity));
    IQCalcOptions* options = m_system->GetCalcOptions();
    // Without either option, CriticalState rebuilds the state at λ; otherwise EvaluateLoadFactor
    // does, which appends one more load step.
    if (!options->GetIterationNII() && !options->GetDampingN())
        CriticalState(lambda, maxIter);
    else
        EvaluateLoadFactor(lambda, maxIter);
    FillEigenValue(ev);
}

unsigned CCalcLoadCaseSLF::EvaluateLoadFactor(double lambda, unsigned maxIter)
{
    // A true GetIterationNII selects scaling of the first-order forces, and false selects the
    // iteration. Each call appends one load step with λ, the determinant of the decomposed m_k and
    // the count.
    const unsigned count = m_system->GetCalcOptions()->GetIterationNII() ? StateByScaledAxialForces(lambda)
                                                                         : StateBySecondOrderIteration(lambda, maxIter);
    IQLoadCaseRS::sLoadStep step;
    step.dLoadFactor = lambda;
    step.dDeterminant = m_k.GetDeterminant();
    step.nNegativePivots = static_cast<int>(count);
    m_result->AddLoadStep(step);
    return count;
}

unsigned CCalcLoadCaseSLF::StateBySecondOrderIteration(double lambda, unsigned maxIter)
{
    // The first-order displacements at λ hold λ times the settlements in
    // their restrained entries: the settlements enter once and scaled.
    m_u = m_loadCase->GetR1(lambda)->GetDisplacementVector();
    // A displacement vector whose length differs from the DOF count throws.
    if (m_u.GetRows() != m_state->GetDofCount())
        throw CTKInvalidExc(CTKInvalidExc::PARTIAL_SECOND_ORDER_LOAD);
    UpdateAxialForces(false);
    UpdateSecondOrderCoefficients();
    // With maxIter 0, only N and the coefficients are set; m_k is not assembled and the count
    // returned is 0.
    if (maxIter == 0)
        return 0;
    const UINT F = m_state->GetFreeDofCount();
    IQCalcOptions* options = m_system->GetCalcOptions();
    unsigned count = 0;
    for (unsigned it = 0; it < maxIter; ++it)
    {
        // Loads are rebuilt in every pass because the member fixed-end forces depend on the
        // current N and ε. λ then scales them all.
        m_p.Fill(0.0);
        AddNodeLoads();
        AddMemberLoads();
        m_p *= lambda;
        count = AssembleAndDecompose();
        // The free DOFs come first: rhs takes the first F entries, and the solution overwrites
        // only those in m_u. The restrained entries keep their settlements.
        CMatrix<double> rhs(F, 1);
        for (UINT i = 0; i < F; ++i)
            rhs(i, 0) = m_p(i, 0);
        // Imposed displacements of the restrained DOFs load the free ones.
        m_krf.SubtractTransposeProduct(m_u, F, rhs, 0);
        if (F > 0)
        {
            const CMatrix<double> x = m_k.Solve(rhs);
            for (UINT i = 0; i < F; ++i)
                m_u(i, 0) = x(i, 0);
        }
        // With damping, the new N is averaged with the old one. Convergence needs the largest
        // relative change below the accuracy, and it > 0 forces at least two passes. The returned
        // count is from the last decomposition, made before this update.
        const double r = UpdateAxialForces(options->GetDampingN());
        UpdateSecondOrderCoefficients();
        if (options->GetLoadIncAccuracyN() > r && it > 0)
            break;
    }
    return count;
}

unsigned CCalcLoadCaseSLF::StateByScaledAxialForces(double lambda)
{
    // Uses the first-order state at λ = 1 and scales N linearly for active members, with one
    // decomposition. Example: N = -100 and λ = 2.5 give -250.
    m_u = m_loadCase->GetR1(1.0)->GetDisplacementVector();
    if (m_u.GetRows() != m_state->GetDofCount())
        throw CTKInvalidExc(CTKInvalidExc::PARTIAL_SECOND_ORDER_LOAD);
    UpdateAxialForces(false);
    for (UINT i = 0; i < m_members.GetRows(); ++i)
        if (m_system->GetMember(static_cast<int>(i))->GetActive())
            m_members(i, kN) *= lambda;
    UpdateSecondOrderCoefficients();
    return AssembleAndDecompose();
}

void CCalcLoadCaseSLF::CriticalState(double lambda, unsigned maxIter)
{
    // The stiffness at a critical factor is singular: the axial forces are
    // found slightly below it and scaled up.
    StateBySecondOrderIteration(0.98 * lambda, maxIter);
    // Example: for λ = 10 the iteration runs at 9.8, and dividing N by 0.98 scales it linearly
    // back to the level of 10.
    for (UINT i = 0; i < m_members.GetRows(); ++i)
        if (m_system->GetMember(static_cast<int>(i))->GetActive())
            m_members(i, kN) /= 0.98;
    UpdateSecondOrderCoefficients();
    AssembleAndDecompose();
}

double CCalcLoadCaseSLF::UpdateAxialForces(bool average)
{
    double largest = 0.0;
    CMatrix<double> t;
    // v = tᵀ·g turns the global member-end displacements into local ones, with v[0] and v[3]
    // axial. Example: EA = 2e6, v[3]-v[0] = -0.001, e0 = 0, L = 4 give N = -500.
    for (UINT i = 0; i < m_members.GetRows(); ++i)
    {
        IQMember* m = m_system->GetMember(static_cast<int>(i));
        if (!m->GetActive())
            continue;
        m->GetTrafoMatrix(t, m_state->GetNodeValue(NodeIndex(m->GetStartNode())),
                          m_state->GetNodeValue(NodeIndex(m->GetEndNode())));
        double g[6], v[6];
        for (UINT k = 0; k < 6; ++k)
            g[k] = m_u(m_state->GetMemberDof(i, k), 0);
        for (UINT r = 0; r < 6; ++r)
        {
            v[r] = 0.0;
            for (UINT k = 0; k < 6; ++k)
                v[r] += t(k, r) * g[k];
        }
        const double L = m->GetLength();
        if (std::fabs(L) < kZero)
        {
            CArray<unsigned int> list;
            list.Add(i);
            throw CTKInvalidExc(CTKInvalidExc::SHORT_MEMBER, list);
        }
        const double ea = m->GetMaterial()->GetE() * m->GetStartCrossSection()->GetA();
        double n = ea * (v[3] - v[0] - m_members(i, kE0)) / L;
        const double old = m_members(i, kN);
        // The change is measured relative to the new N, or taken as 0 when that N is below kZero.
        // Inactive members are skipped and keep their N.
        const double rel = std::fabs(n) > kZero ? std::fabs((old - n) / n) : 0.0;
        largest = std::max(largest, rel);
        if (average)
            n = 0.5 * (old + n);
        m_members(i, kN) = n;
    }
    return largest;
}

void CCalcLoadCaseSLF::UpdateSecondOrderCoefficients()
{
    // Covers every member, active or not, using the current N and the stiffness of
    // BendingStiffness.
    const double limit = m_system->GetCalcOptions()->GetLoadIncEps();
    for (UINT i = 0; i < m_members.GetRows(); ++i)
    {
        IQMember* m = m_system->GetMember(static_cast<int>(i));
        const TK_STIFFNESS_FACTORS f =
            CalcStiffnessFactors(m_members(i, kN), BendingStiffness(*m), m->GetLength(), limit);
        m_members(i, kEps) = f.epsilon;
        m_members(i, kC4) = f.f4;
        m_members(i, kC2) = f.f2;
        m_members(i, kC6) = f.f6;
        m_members(i, kC12) = f.f12;
    }
}

void CCalcLoadCaseSLF::CollectInitialElongations()
{
    // kE0 sums all loads on a member: αT·T·L for temperature loads, DX for the other kind.
    // Example: αT = 1.2e-5, T = 20, L = 5 add 0.0012.
    for (int i = 0; i < m_loadCase->GetTempMLCount(); ++i)
    {
        IQTempML* t = m_loadCase->GetTempML(i);
        IQMember* m = t->GetMember();
        if (m->GetActive())
            m_members(static_cast<UINT>(m->GetIndex()), kE0) +=
                m->GetMaterial()->GetAlphaT() * t->GetT() * m->GetLength();
    }
    for (int i = 0; i < m_loadCase->GetFLackMLCount(); ++i)
    {
        IQFLackML* f = m_loadCase->GetFLackML(i);
        IQMember* m = f->GetMember();
        if (m->GetActive())
            m_members(static_cast<UINT>(m->GetIndex()), kE0) += f->GetDX();
    }
}

void CCalcLoadCaseSLF::AddNodeLoads()
{
    // Rotates Fx and Fz by the node angle from m_state into the node's DOF directions. The sign is
    // -1 only for the first node of a linkage load.
    auto add = [this](const IQNode* node, double fx, double fz, double my, double sign) {
        const UINT n = NodeIndex(node);
        const double a = m_state->GetNodeValue(n);
        m_p(m_state->GetNodeDof(n, 0), 0) += sign * (std::cos(a) * fx - std::sin(a) * fz);
        m_p(m_state->GetNodeDof(n, 1), 0) += sign * (std::sin(a) * fx + std::cos(a) * fz);
        m_p(m_state->GetNodeDof(n, 2), 0) += sign * my;
    };
    for (int i = 0; i < m_loadCase->GetConNLCount(); ++i)
    {
        const IQConNL* load = m_loadCase->GetConNL(i);
        add(load->GetNode(), load->GetFx(), load->GetFz(), load->GetMy(), 1.0);
    }
    // A linkage load acts with opposite signs on the two linked nodes, as in
    // the first-order analysis.
    for (int i = 0; i < m_loadCase->GetConLLCount(); ++i)
    {
        const IQConLL* load = m_loadCase->GetConLL(i);
        add(load->GetLinkage()->GetNode0(), load->GetFx(), load->GetFz(), load->GetMy(), -1.0);
        add(load->GetLinkage()->GetNode1(), load->GetFx(), load->GetFz(), load->GetMy(), 1.0);
    }
}

void CCalcLoadCaseSLF::AddMemberLoads()
{
    const int count = m_loadCase->GetMemberLoadCount();
    for (int i = 0; i < count; ++i)
    {
        const IQMemberLoad* load = m_loadCase->GetMemberLoad(static_cast<unsigned>(i));
        IQMember* m = load->GetMember();
        if (!m->GetActive())
            continue;
        const UINT mi = static_cast<UINT>(m->GetIndex());
        // The fixed-end forces depend on the member's current N, ε, c4 and c2, so they change from
        // pass to pass.
        const CMatrix<double> f = load->GetFixedEndForces(
            m_state->GetNodeValue(NodeIndex(m->GetStartNode())), m_state->GetNodeValue(NodeIndex(m->GetEndNode())),
            m_members(mi, kN), m_members(mi, kEps), m_members(mi, kC4), m_members(mi, kC2));
        for (UINT k = 0; k < 6; ++k)
            m_p(m_state->GetMemberDof(mi, k), 0) += f(k, 0);
    }
}

unsigned CCalcLoadCaseSLF::AssembleAndDecompose()
{
    // The shared assembly: timber-joint springs, support springs and spring
    // linkages take part as in every other analysis.
    m_k.SetZero();
    m_krf.SetZero();
    m_krr.Fill(0.0);
    CStiffnessAssembler assembler(m_k, m_krf, m_krr, m_state->GetFreeDofCount());
    CMatrix<double> k(6, 6);
    for (UINT i = 0; i < m_members.GetRows(); ++i)
    {
        IQMember* m = m_system->GetMember(static_cast<int>(i));
        if (!m->GetActive())
            continue;
        TK_MEMBER_STIFFNESS_VALUES values;
        values.f4 = m_members(i, kC4);
        values.f2 = m_members(i, kC2);
        values.f6 = m_members(i, kC6);
        values.f12 = m_members(i, kC12);
        values.n = m_members(i, kN);
        GetMemberStiffness(*m_system, *m_state, *m, values, k);
        assembler.AddMember(*m_state, i, k);
    }
    assembler.AddSprings(*m_system, *m_state);
    // The Sturm count is the number of negative pivots (K at λ = 0 is
    // positive definite). Pivots whose sign differs from their diagonal entry
    // miss every critical factor at which a diagonal entry turns negative
    // with its pivot, as the deflection of a clamped column's middle node does.
    m_k.Decompose();
    return static_cast<unsigned>(m_k.CountNegativeDiagonal());
}

bool CCalcLoadCaseSLF::HasAxialForces() const
{
    // Checks every row; the first |N| above kZero gives true.
    for (UINT i = 0; i < m_members.GetRows(); ++i)
        if (std::fabs(m_members(i, kN)) > kZero)
            return true;
    return false;
}

void CCalcLoadCaseSLF::FillEigenValue(CEigenValueRS* ev)
{
    const double limit = m_system->GetCalcOptions()->GetLoadIncEps();
    const int members = static_cast<int>(m_system->GetMemberCount());
    ev->SetMemberCount(members);
    for (int i = 0; i < members; ++i)
    {
        auto* result = new CMemberRS;
        ev->SetMember(i, result);
        const UINT r = static_cast<UINT>(i);
        const double eps = m_members(r, kEps);
        result->SetBucklingLoad(m_members(r, kN));
        result->SetEpsilon(eps);
        // π·L/ε, or 0 when ε does not exceed the limit. Example: L = 5 and ε = π/2 give 10.
        result->SetBucklingLength(eps > limit ? kPi * m_system->GetMember(i)->GetLength() / eps : 0.0);
        // Every member starts with zero extremes, so inactive members, which ComputeModeShape
        // skips, keep them.
        result->InitExtremes(0.0, 0.0, 0.0);
    }
    ComputeModeShape(ev);
    FillNodeResults(ev);
}

void CCalcLoadCaseSLF::ComputeModeShape(CEigenValueRS* ev)
{
    const UINT F = m_state->GetFreeDofCount();
    m_p.Fill(0.0);
    m_u.Fill(0.0);
    if (F == 0)
        return;
    CMatrix<double> x(F, 1), y;
    x.Fill(0.0);
    x(0, 0) = 1.0;
    for (int it = 0; it < 100; ++it)
    {
        y = m_k.Solve(x);
        y.NormalizeMaxAbs();
        bool converged = true;
        for (UINT i = 0; i < F && converged; ++i)
        {
            double d = std::fabs(std::fabs(y(i, 0)) - std::fabs(x(i, 0)));
            if (std::fabs(y(i, 0)) >= kTiny)
                d /= std::fabs(y(i, 0));
            converged = d <= 1e-4;
        }
        if (converged)
            break;
        x = y;
    }
    // The restrained entries stay zero from the Fill, and the whole vector is normalised again.
    for (UINT i = 0; i < F; ++i)
        m_u(i, 0) = y(i, 0);
    m_u.NormalizeMaxAbs();

    CMatrix<double> t;
    for (UINT i = 0; i < m_members.GetRows(); ++i)
    {
        IQMember* m = m_system->GetMember(static_cast<int>(i));
        if (!m->GetActive())
            continue;
        CMemberRS* result = ev->GetMemberObject(static_cast<int>(i));
        m->GetTrafoMatrix(t, m_state->GetNodeValue(NodeIndex(m->GetStartNode())),
                          m_state->GetNodeValue(NodeIndex(m->GetEndNode())));
        double g[6], v[6];
        for (UINT k = 0; k < 6; ++k)
            g[k] = m_u(m_state->GetMemberDof(i, k), 0);
        for (UINT r = 0; r < 6; ++r)
        {
            v[r] = 0.0;
            for (UINT k = 0; k < 6; ++k)
                v[r] += t(k, r) * g[k];
        }
        // The rotations are the negated local ones, and the shape formulas below use them in that
        // form.
        const double u1 = v[0], w1 = v[1], t1 = -v[2], u2 = v[3], w2 = v[4], t2 = -v[5];
        const int n = m->GetPartsNumber();
        const double L = m->GetLength();
        const double N = result->GetBucklingLoad();
        const double eps = result->GetEpsilon();

        // The cubic where there is no axial force, no bending stiffness
        // (epsilon 0) or no finite closed form.
        int shape = 0;
        double A = 0.0, B = 0.0;
        const double f1 = t1 * L, f2 = t2 * L;
        // The closed form is used when |N| and |EI| reach kZero and ε > kTiny: compression (N < 0)
        // gives sine and cosine, tension gives sinh and cosh. A and B come from the end
        // deflections and rotations; non-finite values fall back to the cubic.
        if (std::fabs(N) >= kZero && std::fabs(BendingStiffness(*m)) >= kZero && eps > kTiny)
        {
            const double X = (f2 - f1) / eps;
            if (DblLess(N, 0.0))
            {
                const double s = std::sin(eps), c = std::cos(eps);
                A = ((w2 - w1 - f1) * s + (c - 1.0) * X) / ((s - eps) * s + (c - 1.0) * (c - 1.0));
                B = ((c - 1.0) * A - X) / s;
                shape = 1;
            }
            else
            {
                const double sh = std::sinh(eps), ch = std::cosh(eps);
                A = ((w2 - w1 - f1) * sh - (ch - 1.0) * X) / ((sh - eps) * sh - (ch - 1.0) * (ch - 1.0));
                B = (X - (ch - 1.0) * A) / sh;
                shape = 2;
            }
            if (!std::isfinite(A) || !std::isfinite(B))
                shape = 0;
        }
        // U and S make the cubic meet w1, t1 at x = 0 and w2, t2 at x = L.
        const double U = 3.0 * (w2 - w1) / (L * L) - (2.0 * t1 + t2) / L;
        const double S = (w2 - w1) / (L * L * L) - t1 / (L * L) - U / L;
        auto add = [&](double x, double u, double w, double phi, bool first) {
            auto* s = new CSampleRS;
            s->SetX(x);
            s->SetU(u);
            s->SetW(w);
            s->SetPhi(phi);
            result->AddSample(s);
            if (first)
                result->InitExtremes(u, w, phi);
            else
                result->UpdateExtremes(u, w, phi);
        };
        // Both ends are stored exactly, plus n-1 interior points. Example: n = 4 and L = 2 give x
        // = 0, 0.5, 1, 1.5, 2.
        add(0.0, u1, w1, t1, true);
        for (int k = 1; k < n; ++k)
        {
            const double xk = k * L / n, xi = xk / L;
            const double u = u1 + (u2 - u1) * k / n;
            double w, phi;
            if (shape == 1)
            {
                // At ξ = 0 this gives w = w1 and φ = f1/L = t1, matching the start node.
                w = (w1 - B) + (f1 - A * eps) * xi + A * std::sin(eps * xi) + B * std::cos(eps * xi);
                phi = ((f1 - A * eps) + A * eps * std::cos(eps * xi) - B * eps * std::sin(eps * xi)) / L;
            }
            else if (shape == 2)
            {
                w = (w1 - B) + (f1 - A * eps) * xi + A * std::sinh(eps * xi) + B * std::cosh(eps * xi);
                phi = ((f1 - A * eps) + A * eps * std::cosh(eps * xi) + B * eps * std::sinh(eps * xi)) / L;
            }
            else
            {
                w = S * xk * xk * xk + U * xk * xk + t1 * xk + w1;
                phi = 3.0 * S * xk * xk + 2.0 * U * xk + t1;
            }
            add(xk, u, w, phi, false);
        }
        add(L, u2, w2, t2, false);
        // Row 0 initialises the eigenvalue's extremes, and later members merge into them together
        // with their ε.
        if (i == 0)
            ev->SetExtremes(result->GetMaxU(), result->GetMaxW(), result->GetMaxPhi(), result->GetMinU(),
                            result->GetMinW(), result->GetMinPhi(), eps);
        else
            ev->MergeExtremes(result->GetMaxU(), result->GetMaxW(), result->GetMaxPhi(), result->GetMinU(),
                              result->GetMinW(), result->GetMinPhi(), eps);
    }
}

void CCalcLoadCaseSLF::FillNodeResults(CEigenValueRS* ev)
{
    const int nodes = static_cast<int>(m_system->GetNodeCount());
    ev->SetNodeCount(nodes);
    for (int i = 0; i < nodes; ++i)
    {
        auto* node = new CNodeRS;
        // The values are read directly from m_u at the node's DOFs, in the node DOF directions.
        node->SetU(m_u(m_state->GetNodeDof(static_cast<UINT>(i), 0), 0));
        node->SetW(m_u(m_state->GetNodeDof(static_cast<UINT>(i), 1), 0));
        node->SetPhi(m_u(m_state->GetNodeDof(static_cast<UINT>(i), 2), 0));
        ev->SetNode(i, node);
    }
}
