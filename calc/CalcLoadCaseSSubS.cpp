#include "calc/CalcLoadCaseSSubS.h"

#include "calc/CalcExc.h"
#include "calc/ReducedEigenSolver.h"
#include "calc/StiffnessAssembler.h"
#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/IQCalcOptions.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "model/Member.h"
#include "numerics/IndexSort.h"
#include "platform/core/Random.h"
#include "platform/core/UiServices.h"
#include "results/IQResultsR1.h"
#include "results/LoadCaseRS.h"
#include "results/SystemR1.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr double kZero = 1.1920928955078125e-07;   // 2^-23
constexpr double kTiny = 2.220446049250313e-16;    // 2^-52
const double kPi = std::acos(-1.0);
// How often a sub-space whose Sturm counts show missed eigenvalues is
// enlarged by the size it started with, and the seed of the vectors added.
constexpr int kMaxEnlargements = 3;
constexpr UINT kExtraVectorSeed = 1;

// Columns of the member table.
constexpr UINT kColN = 0;
constexpr UINT kColEps = 1;
constexpr UINT kColE0 = 3;

double BendingStiffness(const IQMember& m)
{
    return m.GetMaterial()->GetE() * m.GetStartCrossSection()->GetIy() * m.GetIyReduction();
}

// The i-th entry of v or 0 beyond its rows.
double Entry(const CMatrix<double>& v, UINT i, UINT col = 0)
{
    return i < v.GetRows() ? v(i, col) : 0.0;
}

// The six end values of member `m` of `v` in member directions (u, w, phi at
// the start, then at the end).
void LocalEndValues(IQMember& m, UINT index, const IQSystemR1& state, const CMatrix<double>& v, UINT col,
                    double local[6])
{
    CMatrix<double> t;
    m.GetTrafoMatrix(t, state.GetNodeValue(static_cast<UINT>(m.GetStartNode()->GetIndex())),
                     state.GetNodeValue(static_cast<UINT>(m.GetEndNode()->GetIndex())));
    double d[6];
    for (UINT k = 0; k < 6; ++k)
        d[k] = Entry(v, state.GetMemberDof(index, k), col);
    for (UINT r = 0; r < 6; ++r)
    {
        double s = 0.0;
        for (UINT k = 0; k < 6; ++k)
            s += t(k, r) * d[k];
        local[r] = s;
    }
}

// The stability status for a load case whose first-order analysis ended
// with `status` (results/IQResultsR1.h).
int FirstOrderFailure(int status)
{
    switch (status)
    {
    case 1:
    case 2: return kStabilityInvalidStructure;
    case 3: return kStabilityNoLoads;
    case 4: return kStabilityInvalidMembers;
    case 5: return kStabilityInvalidLoads;
    case kLoadCase1StatusUnstableMember: return kStabilityUnstableMember;
    default: return kStabilityUnknownError;
    }
}

}  // namespace

CCalcLoadCaseSSubS::CCalcLoadCaseSSubS(IQLoadCase* loadCase, CLoadCaseRS* result)
    : m_loadCase(loadCase), m_result(result), m_system(loadCase->GetSystem()), m_analysedCase(loadCase)
{
    m_result->SetStatus(kStabilityUnknownError);
    if (m_system->GetSystemR1()->GetStatus() != 0)
    {
        m_result->SetStatus(kStabilityInvalidStructure);
        return;
    }
    if (m_loadCase->HasNoLoads())
    {
        m_result->SetStatus(kStabilityNoLoads);
        return;
    }
    m_method = Own()->GetCalcOptions()->GetStabilityMethod();
    try
    {
        const unsigned r = Pass();
        if (m_result->GetStatus() == kStabilityNoAxialForces)
            return;
        StoreResults(static_cast<int>(r));
        int status = m_result->GetEigenValueCount() > 0 ? kStabilityValid : kStabilityNoEigenvalues;
        if (status == kStabilityValid && m_unconfirmed)
            status = m_missing ? kStabilityModesMissing : kStabilityUnconfirmed;
        if (m_cancelled)
            status = kStabilityCancelled;
        m_result->SetStatus(status);
    }
    catch (const SPassFailed& e)
    {
        m_result->Clear();
        m_result->SetAccuracy(0.0);
        m_result->SetStatus(e.status);
    }
    catch (const CTKInvalidExc& e)
    {
        m_result->SetStatus(
            TkInvalidExcStatus(TK_CALC_STABILITY_SUBSPACE, e.GetReason(), kStabilityUnknownError));
    }
    catch (...)
    {
        m_result->SetStatus(kStabilityUnknownError);
    }
}

CCalcLoadCaseSSubS::~CCalcLoadCaseSSubS() = default;

IQSystem* CCalcLoadCaseSSubS::Own() const
{
    return m_loadCase->GetSystem();
}

unsigned CCalcLoadCaseSSubS::Pass()
{
    try
    {
        return RunPass();
    }
    catch (const CTKInvalidExc&)
    {
        AfxMessageBox("Iteration abgebrochen: TKInvalid");
        throw;
    }
    catch (const CMatExc& e)
    {
        switch (e.GetCode())
        {
        case CMatExc::NO_MEMORY: AfxMessageBox("Iteration abgebrochen: CMatExc::NO_MEMORY"); break;
        case CMatExc::INVALID_SIZE: AfxMessageBox("Iteration abgebrochen: CMatExc::INVALID_SIZE"); break;
        case CMatExc::INVALID_INDEX: AfxMessageBox("Iteration abgebrochen: CMatExc::INVALID_INDEX"); break;
        default: AfxMessageBox("Iteration abgebrochen: CMatExc::???"); break;
        }
        throw CMatExc(e.GetCode());
    }
}

unsigned CCalcLoadCaseSSubS::RunPass()
{
    for (;;)
    {
        if (Own()->HasStabilityObserver())
        {
            m_progress.SetLastLoadFactor(0.0);
            Own()->NotifyStabilityObserver(&m_progress);
        }
        m_result->Clear();
        // A pass rests on a sound first-order state of its structure and
        // on the first-order axial forces of its load case; without either
        // it has nothing to offer, and a divided copy that fails says so.
        const IQSystemR1& r1 = *m_system->GetSystemR1();
        if (r1.GetStatus() != 0)
            throw SPassFailed{m_copy ? kStabilitySubdivisionFailed : kStabilityInvalidStructure};
        const IQLoadCaseR1* firstOrder = m_analysedCase->GetR1(1.0);
        if (firstOrder->GetStatus() != 0)
            throw SPassFailed{m_copy ? kStabilitySubdivisionFailed : FirstOrderFailure(firstOrder->GetStatus())};
        m_k.CopyStructure(*r1.GetStiffnessMatrix());
        m_g.CopyStructure(*r1.GetStiffnessMatrix());
        m_work.CopyStructure(*r1.GetStiffnessMatrix());
        m_displacements = firstOrder->GetDisplacementVector();
        if (r1.GetFreeDofCount() == 0)
        {
            AfxMessageBox("The structure has no free degree of freedom: there is nothing that could buckle.");
            return 0;
        }

        m_members.Resize(m_system->GetMemberCount(), 8);
        m_members.Fill(0.0);
        CollectElongations();
        CalcAxialForces();
        bool any = false;
        for (UINT i = 0; i < m_members.GetRows(); ++i)
            any = any || std::fabs(m_members(i, kColN)) > kZero;
        if (!any)
        {
            m_result->SetStatus(kStabilityNoAxialForces);
            return 0;
        }

        AssembleStiffness();
        AssembleGeometricStiffness();
        m_work.Copy(m_k);
        m_work.Decompose();

        IQCalcOptions* options = Own()->GetCalcOptions();
        const unsigned n = r1.GetFreeDofCount();
        // No structure has more factors than free unknowns; a larger request
        // (a stored option is any int) would only size work arrays past memory.
        const unsigned p = std::min(static_cast<unsigned>(std::max(options->GetNumEigenvalues(), 0)), n);
        unsigned r = 0;
        if (m_method == 2)
            r = SolveInverseIteration(p);
        else
        {
            const unsigned q = std::min({2 * p, n, p + 8});
            if (p == 0)
                r = 0;
            else if (q == n)
                r = SolveDirect(std::min(p, n));
            else
                r = SolveSubspace(q, p);
        }

        if (p > 0 && !m_cancelled && options->GetAutoSubdivision() && !m_copy && NeedsSubdivision(r))
        {
            Subdivide(r);
            continue;
        }
        return r;
    }
}

void CCalcLoadCaseSSubS::CollectElongations()
{
    for (int i = 0; i < m_analysedCase->GetTempMLCount(); ++i)
    {
        IQTempML* t = m_analysedCase->GetTempML(i);
        IQMember* m = t->GetMember();
        if (!m->GetActive())
            continue;
        m_members(static_cast<UINT>(m->GetIndex()), kColE0) +=
            m->GetMaterial()->GetAlphaT() * t->GetT() * m->GetLength();
    }
    for (int i = 0; i < m_analysedCase->GetFLackMLCount(); ++i)
    {
        IQFLackML* f = m_analysedCase->GetFLackML(i);
        IQMember* m = f->GetMember();
        if (!m->GetActive())
            continue;
        m_members(static_cast<UINT>(m->GetIndex()), kColE0) += f->GetDX();
    }
}

void CCalcLoadCaseSSubS::CalcAxialForces()
{
    const IQSystemR1& r1 = *m_system->GetSystemR1();
    for (UINT i = 0; i < m_members.GetRows(); ++i)
    {
        IQMember* m = m_system->GetMember(static_cast<int>(i));
        if (!m->GetActive())
            continue;
        double d[6];
        LocalEndValues(*m, i, r1, m_displacements, 0, d);
        const double elongation = d[3] - d[0] - m_members(i, kColE0);
        const double ea = m->GetMaterial()->GetE() * m->GetStartCrossSection()->GetA();
        const double ei = BendingStiffness(*m);
        const double L = m->GetLength();
        if (std::fabs(L) < kZero)
        {
            CArray<unsigned int> list;
            list.Add(i);
            throw CTKInvalidExc(CTKInvalidExc::SHORT_MEMBER, list);
        }
        const double N = ea * elongation / L;
        m_members(i, kColN) = N;
        m_members(i, kColEps) = std::fabs(ei) < kZero ? 0.0 : std::sqrt(std::fabs(N) / ei) * L;
    }
}

void CCalcLoadCaseSSubS::AssembleStiffness()
{
    // The shared assembly of the first-order stiffness: timber-joint
    // springs, support springs and spring linkages all take part.
    const IQSystemR1& r1 = *m_system->GetSystemR1();
    const UINT F = r1.GetFreeDofCount();
    const UINT R = r1.GetRestrainedDofCount();
    CCouplingMatrix krf(R, F);
    CMatrix<double> krr(R, R);
    krr.Fill(0.0);
    m_k.SetZero();
    CStiffnessAssembler assembler(m_k, krf, krr, F);
    CMatrix<double> k(6, 6);
    const TK_MEMBER_STIFFNESS_VALUES firstOrder;
    for (UINT i = 0; i < m_system->GetMemberCount(); ++i)
    {
        IQMember* m = m_system->GetMember(static_cast<int>(i));
        if (!m->GetActive())
            continue;
        GetMemberStiffness(*m_system, r1, *m, firstOrder, k);
        assembler.AddMember(r1, i, k);
    }
    assembler.AddSprings(*m_system, r1);
}

void CCalcLoadCaseSSubS::AssembleGeometricStiffness()
{
    const IQSystemR1& r1 = *m_system->GetSystemR1();
    const UINT F = r1.GetFreeDofCount();
    m_g.SetZero();
    CMatrix<double> k(6, 6);
    for (UINT i = 0; i < m_system->GetMemberCount(); ++i)
    {
        IQMember* m = m_system->GetMember(static_cast<int>(i));
        if (!m->GetActive())
            continue;
        m->GetGlobalGeometricStiffness(k, r1.GetNodeValue(static_cast<UINT>(m->GetStartNode()->GetIndex())),
                                       r1.GetNodeValue(static_cast<UINT>(m->GetEndNode()->GetIndex())),
                                       m_members(i, kColN));
        for (UINT a = 0; a < 6; ++a)
            for (UINT b = 0; b <= a; ++b)
            {
                const UINT da = r1.GetMemberDof(i, a), db = r1.GetMemberDof(i, b);
                if (da < F && db < F)
                    m_g(da, db) += da == db && a != b ? 2.0 * k(a, b) : k(a, b);
            }
    }
}

void CCalcLoadCaseSSubS::DecomposeShifted(double shift)
{
    m_work.SetShifted(m_k, shift, m_g);
    m_work.Decompose();
}

unsigned CCalcLoadCaseSSubS::SelectEigenValues(unsigned p)
{
    const UINT m = m_lambda.GetRows();
    if (m == 0 || p == 0)
        return 0;
    CMatrix<unsigned int> index(m, 1);
    for (UINT i = 0; i < m; ++i)
        index(i, 0) = i;
    QuickSortIndexAbs(index, m_lambda, 0, static_cast<int>(m) - 1);
    const double s = Own()->GetCalcOptions()->GetSturmRange();
    double previous = 0.0;
    unsigned count = 0;
    for (UINT k = 0; k < m && count < p; ++k)
    {
        const double lambda = m_lambda(index(k, 0), 0);
        if (std::fabs(lambda) <= kTiny)
            continue;
        if (DblGreater(std::fabs((previous - lambda) / lambda), s))
        {
            m_selection(count, 0) = index(k, 0);
            ++count;
            previous = lambda;
        }
    }
    return count;
}

bool CCalcLoadCaseSSubS::IsConverged(const CMatrix<double>& previous, double tol, unsigned count)
{
    for (unsigned k = 0; k < count; ++k)
    {
        const UINT j = m_selection(k, 0);
        const double rel = std::fabs((m_lambda(j, 0) - previous(j, 0)) / m_lambda(j, 0));
        m_relChange(j, 0) = rel;
        if (DblGreater(rel, tol))
            return false;
    }
    return true;
}

int CCalcLoadCaseSSubS::CountBelow(double shift)
{
    DecomposeShifted(shift);
    return m_work.CountNegativeDiagonal();
}

CCalcLoadCaseSSubS::ESturm CCalcLoadCaseSSubS::CheckSturm(unsigned count, bool lowest)
{
    m_modeNumbers.Fill(0);
    m_multiplicities.Fill(0);
    const double s = Own()->GetCalcOptions()->GetSturmRange();
    // Per sign (0 positive, 1 negative): the eigenvalues of that sign that
    // the entries checked so far account for (those within the upper end of
    // the last one's Sturm range), and the last entry of that sign.
    int accounted[2] = {0, 0};
    double previous[2] = {0.0, 0.0};
    bool gaps = false;
    // True when, of the `below` eigenvalues between 0 and `lambda`, some were
    // passed over other than as repeats of the last entry of that sign,
    // which the selection skips within the Sturm range above it.
    auto missed = [&](double lambda, int below) {
        const int side = lambda < 0.0 ? 1 : 0;
        if (below <= accounted[side])
            return false;
        if (previous[side] == 0.0)
            return true;
        const double repeats = std::min(std::fabs(previous[side]) / (1.0 - s), (1.0 - s) * std::fabs(lambda));
        return CountBelow(lambda < 0.0 ? -repeats : repeats) < below;
    };
    for (unsigned j = 0; j < count; ++j)
    {
        const double lambda = m_lambda(m_selection(j, 0), 0);
        const int c1 = CountBelow((1.0 - s) * lambda);
        m_modeNumbers(j, 0) = static_cast<unsigned>(c1);
        const int c2 = CountBelow((1.0 + s) * lambda);
        m_multiplicities(j, 0) = static_cast<unsigned>(std::abs(c2 - c1));
        if (m_multiplicities(j, 0) == 0)
            return ESturm::NotEigenvalue;
        if (!lowest)
            continue;
        // The selected factors are the lowest ones: more eigenvalues below
        // this one than were found means that one was missed.
        gaps = gaps || missed(lambda, c1);
        const int side = lambda < 0.0 ? 1 : 0;
        accounted[side] = std::max(accounted[side], c2);
        previous[side] = lambda;
    }
    // Below the largest factor found, none of the other sign may be missing
    // either. Members all in compression (or all in tension) give a
    // geometric stiffness of one sign and factors of that sign only.
    if (lowest && count > 0 && !gaps)
    {
        bool tension = false, compression = false;
        for (UINT i = 0; i < m_members.GetRows(); ++i)
        {
            tension = tension || m_members(i, kColN) > kZero;
            compression = compression || m_members(i, kColN) < -kZero;
        }
        if (tension && compression)
        {
            const double largest = m_lambda(m_selection(count - 1, 0), 0);
            const double other = -(1.0 - s) * largest;
            gaps = missed(other, CountBelow(other));
        }
    }
    return gaps ? ESturm::Gaps : ESturm::Confirmed;
}

unsigned CCalcLoadCaseSSubS::SolveSubspace(unsigned q, unsigned p)
{
    IQCalcOptions* options = Own()->GetCalcOptions();
    const UINT n = m_k.GetSize();
    m_vectors.Resize(n, q);
    m_vectors.Fill(0.0);
    m_lambda.Resize(q, 1);
    m_lambda.Fill(0.0);
    m_relChange.Resize(q, 1);
    m_relChange.Fill(0.0);
    m_selection.Resize(p, 1);
    m_selection.Fill(0);
    m_modeNumbers.Resize(p, 1);
    m_modeNumbers.Fill(0);
    m_multiplicities.Resize(p, 1);
    m_multiplicities.Fill(0);

    // Start directions: the diagonal of G, and unit vectors at the degrees
    // of freedom with the smallest ratio of stiffness to geometric stiffness.
    CMatrix<double> d(n, 1), ratio(n, 1);
    CMatrix<unsigned int> order(n, 1);
    for (UINT i = 0; i < n; ++i)
    {
        const double gii = m_g.GetAt(i, i);
        d(i, 0) = gii;
        ratio(i, 0) = std::fabs(gii) < kZero ? 1e300 : m_k.GetAt(i, i) / gii;
        order(i, 0) = i;
    }
    d.NormalizeMaxAbs();
    QuickSortIndex(order, ratio, 0, static_cast<int>(n) - 1);

    // G lives on the stiffness profile but has entries only where members
    // couple DOFs: its products go over those alone.
    const CSkylineRows gRows(m_g);
    double tol = options->GetSubspaceAccuracy();
    const unsigned maxIter = static_cast<unsigned>(std::max(options->GetSubspaceMaxIter(), 0));
    unsigned count = 0;
    bool ok = false;
    // The start vectors of every attempt: the scaled diagonal of G, unit
    // vectors at the smallest ratios and a random column; a sub-space
    // enlarged after missed eigenvalues adds vectors drawn from a fixed seed.
    const unsigned startVectors = q;
    CTkRandom extra(kExtraVectorSeed);
    CMatrix<double> added;
    int enlargements = 0;
    m_missing = false;
    for (;;)
    {
        CMatrix<double> x(n, q);
        x.Fill(0.0);
        for (UINT i = 0; i < n; ++i)
        {
            x(i, startVectors - 1) = TkRand() / 32767.0;
            x(i, 0) = d(i, 0);
        }
        for (UINT j = 1; j + 1 < startVectors; ++j)
            x(order(j - 1, 0), j) = 1.0;
        for (UINT j = startVectors; j < q; ++j)
            for (UINT i = 0; i < n; ++i)
                x(i, j) = added(i, j - startVectors);
        m_lambda.Fill(0.0);
        unsigned iterations = 0;
        bool converged = false;
        bool reducedSettled = false;
        for (;;)
        {
            if (Own()->HasStabilityObserver())
                Own()->NotifyStabilityObserver(&m_progress);
            if (Own()->IsStabilityCalcCancelled())
            {
                m_cancelled = true;
                break;
            }
            const CMatrix<double> previous = m_lambda;
            const CMatrix<double> y = m_work.Solve(x);
            // The working matrix is K itself: K·Y is X.
            const CMatrix<double>& ky = x;
            CMatrix<double> gy(n, q);
            gRows.Multiply(gy, y);
            CMatrix<double> kr = TransposeProduct(y, ky);
            CMatrix<double> gr = TransposeProduct(y, gy);
            CMatrix<double> lambda, modes;
            reducedSettled = SolveReducedEigenproblem(kr, gr, lambda, modes);
            m_lambda = lambda;
            m_vectors = Product(y, modes);
            // Each vector scaled to a largest entry of 1: the sub-space and
            // its estimates stay the same, but the iterates neither grow
            // nor vanish, which over many iterations would overflow the
            // reduced matrices.
            for (UINT j = 0; j < q; ++j)
            {
                double largest = 0.0;
                for (UINT i = 0; i < n; ++i)
                    largest = std::max(largest, std::fabs(m_vectors(i, j)));
                if (largest > 0.0 && std::isfinite(largest))
                {
                    for (UINT i = 0; i < n; ++i)
                        m_vectors(i, j) /= largest;
                    for (UINT i = 0; i < q; ++i)
                        modes(i, j) /= largest;
                }
            }
            // G·(Y·Q) = (G·Y)·Q: the product with G of this iteration
            // serves the next start vectors too.
            x = Product(gy, modes);
            // An estimate near 0, or one without a finite value, ends the
            // attempt unconfirmed.
            bool degenerate = false;
            for (UINT j = 0; j < q; ++j)
                degenerate = degenerate || std::fabs(m_lambda(j, 0)) < kTiny || !std::isfinite(m_lambda(j, 0));
            if (degenerate)
                break;
            count = SelectEigenValues(p);
            converged = IsConverged(previous, tol, count);
            ++iterations;
            if (iterations >= maxIter || converged)
                break;
        }
        // Eigenvalues of a reduced problem that did not settle are not
        // confirmed, whatever the Sturm counts say.
        ok = false;
        const bool checked = converged && reducedSettled;
        const ESturm sturm = checked ? CheckSturm(count) : ESturm::NotEigenvalue;
        // A failed Sturm check leaves a matrix shifted to (1 ± s) times an
        // eigenvalue, nearly singular in that mode: iterating with it would
        // blow the iterates up. The next attempt iterates with K again.
        if (checked && sturm != ESturm::Confirmed)
        {
            m_work.Copy(m_k);
            m_work.Decompose();
        }
        // Eigenvalues the start vectors did not reach: the same attempt
        // again with more vectors, at the same tolerance. A sub-space that
        // would span every unknown is the direct solution.
        if (sturm == ESturm::Gaps && !m_cancelled && enlargements < kMaxEnlargements)
        {
            ++enlargements;
            const unsigned larger = std::min(n, q + startVectors);
            if (larger == n)
                return SolveDirect(p);
            // The vectors added before stay; new ones follow them.
            CMatrix<double> more(n, larger - startVectors);
            for (UINT j = 0; j < more.GetCols(); ++j)
                for (UINT i = 0; i < n; ++i)
                    more(i, j) = j < added.GetCols() ? added(i, j) : extra.Next() / 32767.0;
            added = more;
            q = larger;
            m_vectors.Resize(n, q);
            m_vectors.Fill(0.0);
            m_lambda.Resize(q, 1);
            m_lambda.Fill(0.0);
            m_relChange.Resize(q, 1);
            m_relChange.Fill(0.0);
            continue;
        }
        m_missing = sturm == ESturm::Gaps;
        if (converged)
        {
            ok = sturm == ESturm::Confirmed;
            m_result->SetAccuracy(ok ? tol : 0.0);
        }
        tol *= 10.0;
        // Missed eigenvalues that more vectors did not reach: a looser
        // tolerance would not reach them either.
        if (ok || m_missing || m_cancelled || !(tol < 1.0))
            break;
    }
    m_unconfirmed = !ok;
    if (!ok)
        m_result->SetAccuracy(0.0);
    return count;
}

unsigned CCalcLoadCaseSSubS::SolveDirect(unsigned p)
{
    const UINT n = m_k.GetSize();
    m_relChange.Resize(n, 1);
    m_relChange.Fill(0.0);
    m_selection.Resize(p, 1);
    m_selection.Fill(0);
    m_modeNumbers.Resize(p, 1);
    m_modeNumbers.Fill(0);
    m_multiplicities.Resize(p, 1);
    m_multiplicities.Fill(0);
    CMatrix<double> kd(n, n), gd(n, n);
    for (UINT i = 0; i < n; ++i)
        for (UINT j = 0; j < n; ++j)
        {
            kd(i, j) = m_k.GetAt(i, j);
            gd(i, j) = m_g.GetAt(i, j);
        }
    const bool settled = SolveReducedEigenproblem(kd, gd, m_lambda, m_vectors);
    const unsigned count = SelectEigenValues(p);
    const ESturm sturm = CheckSturm(count);
    const bool ok = settled && sturm == ESturm::Confirmed;
    m_result->SetAccuracy(ok ? 1e-6 : 0.0);
    m_unconfirmed = !ok;
    m_missing = sturm == ESturm::Gaps;
    return count;
}

unsigned CCalcLoadCaseSSubS::SolveInverseIteration(unsigned p)
{
    // The modes found are kept as columns of the iteration vectors, so that
    // they are stored (and mapped back from a divided copy) like those of
    // the sub-space iteration.
    IQCalcOptions* options = Own()->GetCalcOptions();
    const UINT n = m_k.GetSize();
    m_vectors.Resize(n, std::max(p, 1u));
    m_vectors.Fill(0.0);
    m_lambda.Resize(std::max(p, 1u), 1);
    m_lambda.Fill(0.0);
    m_relChange.Resize(std::max(p, 1u), 1);
    m_relChange.Fill(0.0);
    m_selection.Resize(std::max(p, 1u), 1);
    m_modeNumbers.Resize(std::max(p, 1u), 1);
    m_modeNumbers.Fill(0);
    m_multiplicities.Resize(std::max(p, 1u), 1);
    m_multiplicities.Fill(0);
    for (UINT k = 0; k < m_selection.GetRows(); ++k)
        m_selection(k, 0) = k;
    m_modeSign.Resize(std::max(p, 1u), 1);
    m_modeSign.Fill(1.0);

    CMatrix<double> z(n, 1), v(n, 1), y(n, 1), x;
    for (UINT i = 0; i < n; ++i)
        z(i, 0) = TkRand() / 32767.0;
    v.Fill(0.0);
    double beta = 0.0, lambda = 0.0;
    const double tol = options->GetSubspaceAccuracy();
    const unsigned maxIter = static_cast<unsigned>(std::max(options->GetSubspaceMaxIter(), 0));
    // Every eigenvalue kept has converged to tol and passed its Sturm check.
    m_result->SetAccuracy(tol);
    m_unconfirmed = false;
    for (unsigned k = 0; k < p; ++k)
    {
        // The shift stays below the eigenvalue found last by the Sturm
        // range: a shift on it would make the shifted matrix singular in
        // that mode, and the rounding errors it then amplifies would swamp
        // the next mode.
        const double sigma = (1.0 - options->GetSturmRange()) * lambda;
        if (std::fabs(sigma) > kTiny)
            DecomposeShifted(sigma);
        else
        {
            m_work.Copy(m_k);
            m_work.Decompose();
        }
        for (UINT i = 0; i < n; ++i)
            z(i, 0) -= beta * v(i, 0);
        m_g.Multiply(y, z);
        double rhoOld = 0.0, rho = 0.0, b = 0.0;
        bool converged = false;
        for (unsigned it = 0; it < maxIter && !converged; ++it)
        {
            // The shift lies on the eigenvalue found last, whose mode the
            // shifted matrix amplifies most: the right-hand side and the
            // iterate are kept G-orthogonal to the modes found, so that the
            // next eigenvalue is found and not the last one again.
            Deflate(y, k, true);
            x = m_work.Solve(y);
            Deflate(x, k, false);
            const double a = x.Dot(y);
            m_g.Multiply(y, x);
            b = x.Dot(y);
            // Where the geometric stiffness is not positive on the iterate
            // (members in tension dominate) the iterate is scaled by the
            // magnitude of xᵀ·G·x; a vanishing one ends the search.
            if (!(std::fabs(b) > 0.0) || !std::isfinite(b))
                break;
            rho = a / b;
            y *= 1.0 / std::sqrt(std::fabs(b));
            converged = tol > std::fabs(rho - rhoOld) / std::fabs(rho);
            rhoOld = rho;
        }
        if (!converged)
            return k;
        lambda = sigma + rho;
        const double scale = 1.0 / std::sqrt(std::fabs(b));
        for (UINT i = 0; i < n; ++i)
            v(i, 0) = x(i, 0) * scale;
        m_lambda(k, 0) = lambda;
        // The Sturm check of this eigenvalue alone, at selection entry k.
        const CMatrix<unsigned int> selection = m_selection;
        m_selection(0, 0) = k;
        const bool ok = CheckSturm(1, false) == ESturm::Confirmed;
        const unsigned mode = m_modeNumbers(0, 0), multiplicity = m_multiplicities(0, 0);
        m_selection = selection;
        m_modeNumbers(k, 0) = mode;
        m_multiplicities(k, 0) = multiplicity;
        if (!ok)
            return k;
        for (UINT i = 0; i < n; ++i)
            m_vectors(i, k) = v(i, 0);
        m_modeSign(k, 0) = b < 0.0 ? -1.0 : 1.0;
        m_g.Multiply(y, z);
        CMatrix<double> gv(n, 1);
        m_g.Multiply(gv, v);
        const double vgv = v.Dot(gv);
        beta = vgv != 0.0 ? v.Dot(y) / vgv : 0.0;
    }
    return p;
}

void CCalcLoadCaseSSubS::Deflate(CMatrix<double>& x, unsigned found, bool rightHandSide) const
{
    // An iterate x loses c·v of each mode v found, c = vᵀ·G·x / vᵀ·G·v; a
    // right-hand side y = G·x loses c·G·v with c = vᵀ·y / vᵀ·G·v.
    const UINT n = x.GetRows();
    CMatrix<double> v(n, 1), gv(n, 1), gx(n, 1);
    for (unsigned f = 0; f < found; ++f)
    {
        for (UINT i = 0; i < n; ++i)
            v(i, 0) = m_vectors(i, f);
        m_g.Multiply(gv, v);
        if (rightHandSide)
        {
            const double c = v.Dot(x) * m_modeSign(f, 0);
            for (UINT i = 0; i < n; ++i)
                x(i, 0) -= c * gv(i, 0);
        }
        else
        {
            m_g.Multiply(gx, x);
            const double c = v.Dot(gx) * m_modeSign(f, 0);
            for (UINT i = 0; i < n; ++i)
                x(i, 0) -= c * v(i, 0);
        }
    }
}

std::vector<unsigned> CCalcLoadCaseSSubS::SubdivisionParts(unsigned r) const
{
    // The cubic member stiffness is good while a part's epsilon stays small
    // at the factors asked for. The factors that govern are the requested
    // ones counted from the lowest: at the highest of them a part's epsilon
    // stays below π/4, at the lowest below π/8, so that the first factor is
    // found to about 3e-5 however many factors were requested. A coarse
    // first pass over-estimates its higher factors (axial modes among them,
    // by orders of magnitude); hundreds of parts sized from those would
    // make the divided copy lose significance in its decomposition, so no
    // member is divided into more than kMaxSubdivisionParts.
    const UINT members = m_members.GetRows();
    std::vector<unsigned> parts(members, 0);
    const double lowest = r == 0 ? 0.0 : std::fabs(m_lambda(m_selection(0, 0), 0));
    const double highest = r == 0 ? 0.0 : std::fabs(m_lambda(m_selection(r - 1, 0), 0));
    for (UINT i = 0; i < members; ++i)
    {
        if (!m_system->GetMember(static_cast<int>(i))->GetActive())
            continue;
        double n = 2.0;
        if (r > 0)
        {
            const double eps = m_members(i, kColEps);
            n = std::max(std::ceil(eps * std::sqrt(highest) / (kPi / 4.0)),
                         std::ceil(eps * std::sqrt(lowest) / (kPi / 8.0)));
        }
        if (!(n >= 2.0))
            continue;
        parts[i] = n < kMaxSubdivisionParts ? static_cast<unsigned>(n) : kMaxSubdivisionParts;
    }
    return parts;
}

bool CCalcLoadCaseSSubS::NeedsSubdivision(unsigned r) const
{
    const std::vector<unsigned> parts = SubdivisionParts(r);
    return std::any_of(parts.begin(), parts.end(), [](unsigned n) { return n >= 2; });
}

void CCalcLoadCaseSSubS::Subdivide(unsigned r)
{
    const std::vector<unsigned> parts = SubdivisionParts(r);
    m_copy = std::make_unique<CSystem>(*m_system, *m_analysedCase);
    m_parts.Resize(static_cast<UINT>(parts.size()), 1);
    m_parts.Fill(0);
    for (UINT i = 0; i < parts.size(); ++i)
        if (parts[i] >= 2)
        {
            m_copy->DivideMember(static_cast<int>(i), parts[i]);
            m_parts(i, 0) = parts[i];
        }
    m_system = m_copy.get();
    m_analysedCase = m_copy->GetLCGroupAt(0)->GetLoadCasePtr(0);
}

void CCalcLoadCaseSSubS::StoreResults(int r)
{
    IQSystem* own = m_loadCase->GetSystem();
    const IQSystemR1& ownState = *own->GetSystemR1();
    m_result->Clear();
    for (int k = 0; k < r; ++k)
    {
        const UINT j = m_selection(static_cast<UINT>(k), 0);
        const double lambda = m_lambda(j, 0);
        if (std::fabs(lambda) < kZero)
            continue;
        CMatrix<double> mode;
        if (!m_copy)
        {
            mode.Resize(m_vectors.GetRows(), 1);
            for (UINT i = 0; i < m_vectors.GetRows(); ++i)
                mode(i, 0) = m_vectors(i, j);
        }
        else
        {
            const IQSystemR1& copyState = *m_copy->GetSystemR1();
            const UINT copyFree = copyState.GetFreeDofCount();
            mode.Resize(ownState.GetDofCount(), 1);
            mode.Fill(0.0);
            for (UINT node = 0; node < own->GetNodeCount(); ++node)
                for (UINT d = 0; d < 3; ++d)
                {
                    const UINT copyDof = copyState.GetNodeDof(node, d);
                    if (copyDof < copyFree)
                        mode(ownState.GetNodeDof(node, d), 0) = m_vectors(copyDof, j);
                }
        }
        // The inverse iteration keeps its normalisation vᵀ·G·v = 1.
        if (m_method != 2)
            mode.NormalizeMaxAbs();
        CEigenValueRS* ev = m_result->AddEigenValue(mode, lambda, m_relChange(j, 0),
                                                    static_cast<int>(m_modeNumbers(static_cast<UINT>(k), 0)),
                                                    static_cast<int>(m_multiplicities(static_cast<UINT>(k), 0)));
        FillEigenValue(ev);
    }
    if (m_method != 2 && !m_cancelled)
        DeterminantSamples();
}

void CCalcLoadCaseSSubS::DeterminantSamples()
{
    const double step = Own()->GetCalcOptions()->GetMaxLoadFactorStep();
    // A step of 0 asks for no samples; a negative one could never reach the
    // limit, and without an eigenvalue there is no limit to reach.
    if (!(step > 0.0) || m_result->GetEigenValueCount() == 0)
        return;
    const double limit =
        m_result->GetEigenValueObject(m_result->GetEigenValueCount() - 1)->GetEigenValue() + step;
    for (double x = 0.0; limit > x; x += step)
    {
        if (Own()->HasStabilityObserver())
        {
            m_progress.SetLastLoadFactor(x);
            Own()->NotifyStabilityObserver(&m_progress);
        }
        if (Own()->IsStabilityCalcCancelled())
        {
            m_cancelled = true;
            break;
        }
        DecomposeShifted(x);
        IQLoadCaseRS::sLoadStep s;
        s.dLoadFactor = x;
        s.dDeterminant = m_work.GetDeterminant();
        s.nNegativePivots = m_work.CountNegativeDiagonal();
        m_result->AddLoadStep(s);
    }
    DecomposeShifted(10.000000001);
    IQLoadCaseRS::sLoadStep last;
    last.dLoadFactor = 10.0;
    last.dDeterminant = m_work.GetDeterminant();
    last.nNegativePivots = m_work.CountNegativeDiagonal();
    m_result->AddLoadStep(last);
}

void CCalcLoadCaseSSubS::FillNodeResults(CEigenValueRS* ev)
{
    IQSystem* own = m_loadCase->GetSystem();
    const IQSystemR1& state = *own->GetSystemR1();
    const CMatrix<double>& mode = *ev->GetModeVector();
    const int nodes = static_cast<int>(own->GetNodeCount());
    ev->SetNodeCount(nodes);
    for (int i = 0; i < nodes; ++i)
    {
        auto* node = new CNodeRS;
        node->SetU(Entry(mode, state.GetNodeDof(static_cast<UINT>(i), 0)));
        node->SetW(Entry(mode, state.GetNodeDof(static_cast<UINT>(i), 1)));
        node->SetPhi(Entry(mode, state.GetNodeDof(static_cast<UINT>(i), 2)));
        ev->SetNode(i, node);
    }
}

void CCalcLoadCaseSSubS::FillEigenValue(CEigenValueRS* ev)
{
    FillNodeResults(ev);
    IQSystem* own = m_loadCase->GetSystem();
    const IQSystemR1& state = *own->GetSystemR1();
    const int members = static_cast<int>(own->GetMemberCount());
    ev->SetMemberCount(members);
    for (int i = 0; i < members; ++i)
        FillMember(ev, static_cast<UINT>(i), *ev->GetModeVector(), state);
}

void CCalcLoadCaseSSubS::FillMember(CEigenValueRS* ev, UINT i, const CMatrix<double>& mode,
                                    const IQSystemR1& state)
{
    IQMember* m = m_loadCase->GetSystem()->GetMember(static_cast<int>(i));
    auto* result = new CMemberRS;
    ev->SetMember(static_cast<int>(i), result);
    if (!m->GetActive())
    {
        result->InitExtremes(0.0, 0.0, 0.0);
        return;
    }
    const double lambda = ev->GetEigenValue();
    const double L = m->GetLength();
    const int parts = m->GetPartsNumber();
    double eps = m_members(i, kColEps) * std::sqrt(std::fabs(lambda));
    const double nk = m_members(i, kColN) * lambda;
    result->SetBucklingLoad(nk);
    if (m_copy)
    {
        // Row i is the first part of the divided member: its epsilon scaled
        // to the whole member.
        eps *= L / m_copy->GetMemberAt(static_cast<int>(i))->GetLength();
        result->SetSubdivisionCount(static_cast<int>(m_parts(i, 0)));
    }
    result->SetEpsilon(eps);
    result->SetBucklingLength(eps > kTiny ? kPi * L / eps : 0.0);

    double d[6];
    LocalEndValues(*m, i, state, mode, 0, d);
    const double u0 = d[0], w0 = d[1], p0 = -d[2], u1 = d[3], w1 = d[4], p1 = -d[5];

    // The exact deflection curve under the critical axial force; the cubic
    // where there is no axial force, no bending stiffness (epsilon 0) or the
    // closed form has no finite value.
    double A = 0.0, B = 0.0;
    const double e = eps;
    const double f0 = p0 * L, f1 = p1 * L;
    int shape = 0;  // 0 cubic, 1 compression, 2 tension
    if (std::fabs(nk) >= kZero && std::fabs(BendingStiffness(*m)) >= kZero && e > kTiny)
    {
        const double D = (f1 - f0) / e;
        if (DblLess(nk, 0.0))
        {
            const double s = std::sin(e), c = std::cos(e);
            A = ((w1 - w0 - f0) * s + (c - 1.0) * D) / ((s - e) * s + (c - 1.0) * (c - 1.0));
            B = ((c - 1.0) * A - D) / s;
            shape = 1;
        }
        else
        {
            const double sh = std::sinh(e), ch = std::cosh(e);
            A = ((w1 - w0 - f0) * sh - (ch - 1.0) * D) / ((sh - e) * sh - (ch - 1.0) * (ch - 1.0));
            B = (D - (ch - 1.0) * A) / sh;
            shape = 2;
        }
        if (!std::isfinite(A) || !std::isfinite(B))
            shape = 0;
    }
    const double a2 = 3.0 * (w1 - w0) / (L * L) - (2.0 * p0 + p1) / L;
    const double a3 = (w1 - w0) / (L * L * L) - p0 / (L * L) - a2 / L;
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
    add(0.0, u0, w0, p0, true);
    for (int k = 1; k < parts; ++k)
    {
        const double x = k * L / parts;
        const double xi = x / L;
        const double u = u0 + (u1 - u0) * k / parts;
        double w, phi;
        if (shape == 1)
        {
            w = (w0 - B) + (f0 - A * e) * xi + A * std::sin(e * xi) + B * std::cos(e * xi);
            phi = ((f0 - A * e) + A * e * std::cos(e * xi) - B * e * std::sin(e * xi)) / L;
        }
        else if (shape == 2)
        {
            w = (w0 - B) + (f0 - A * e) * xi + A * std::sinh(e * xi) + B * std::cosh(e * xi);
            phi = ((f0 - A * e) + A * e * std::cosh(e * xi) + B * e * std::sinh(e * xi)) / L;
        }
        else
        {
            w = w0 + p0 * x + a2 * x * x + a3 * x * x * x;
            phi = p0 + 2.0 * a2 * x + 3.0 * a3 * x * x;
        }
        add(x, u, w, phi, false);
    }
    add(L, u1, w1, p1, false);

    if (i == 0)
        ev->SetExtremes(result->GetMaxU(), result->GetMaxW(), result->GetMaxPhi(), result->GetMinU(),
                        result->GetMinW(), result->GetMinPhi(), eps);
    else
        ev->MergeExtremes(result->GetMaxU(), result->GetMaxW(), result->GetMaxPhi(), result->GetMinU(),
                          result->GetMinW(), result->GetMinPhi(), eps);
}
