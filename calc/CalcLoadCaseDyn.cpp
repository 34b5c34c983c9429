#include "calc/CalcLoadCaseDyn.h"

#include "calc/CalcExc.h"
#include "calc/ReducedEigenSolver.h"
#include "calc/StiffnessAssembler.h"
#include "loads/IQLoadCase.h"
#include "model/IQCalcOptions.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSystem.h"
#include "numerics/Compare.h"
#include "numerics/IndexSort.h"
#include "platform/core/Random.h"
#include "platform/core/UiServices.h"
#include "results/SystemR1.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kZero = 1.1920928955078125e-07;     // 2^-23
constexpr double kEpsilon = 2.220446049250313e-16;   // 2^-52
constexpr double kWholeTolerance = 1e-06;
constexpr double kRepeatRatio = 0.01;
// How often a sub-space whose Sturm counts show missed eigenvalues is
// enlarged by the size it started with, and the seed of the vectors added.
constexpr int kMaxEnlargements = 3;
constexpr UINT kExtraVectorSeed = 1;
// Marks the eigenvalue of a direction without mass.
constexpr double kInfinite = 1e300;

const char* MatExcText(int code)
{
    switch (code)
    {
    case CMatExc::NO_MEMORY:
        return "Iteration abgebrochen: CMatExc::NO_MEMORY";
    case CMatExc::INVALID_SIZE:
        return "Iteration abgebrochen: CMatExc::INVALID_SIZE";
    case CMatExc::INVALID_INDEX:
        return "Iteration abgebrochen: CMatExc::INVALID_INDEX";
    default:
        return "Iteration abgebrochen: CMatExc::???";
    }
}

CMatrix<double> Column(const CMatrix<double>& a, UINT j)
{
    return a.GetSubMatrix(0, j, a.GetRows(), 1);
}
}  // namespace

CCalcLoadCaseDyn::CCalcLoadCaseDyn(IQLoadCase* loadCase, CLoadCaseRDyn* result)
    : m_system(loadCase->GetSystem()), m_loadCase(loadCase), m_result(result)
{
    m_result->SetStatus(TK_DYN_UNKNOWN_ERROR);
    m_state = m_system != nullptr ? m_system->GetSystemR1() : nullptr;
    if (m_state == nullptr || m_state->GetStatus() != 0)
    {
        m_result->SetStatus(TK_DYN_INVALID_STRUCTURE);
        return;
    }

    int status = TK_DYN_UNKNOWN_ERROR;
    try
    {
        if (Solve())
        {
            BuildResults();
            const bool found = m_result->GetEigenValueCount() > 0;
            if (m_cancelled)
                status = TK_DYN_CANCELLED;
            else if (!found)
                status = TK_DYN_NO_EIGENVALUE;
            else if (m_confirmed)
                status = TK_DYN_VALID;
            else
                status = m_missing ? TK_DYN_MODES_MISSING : TK_DYN_UNCONFIRMED;
        }
        else
            status = m_result->GetStatus();
    }
    catch (const CTKInvalidExc& e)
    {
        status = TkInvalidExcStatus(TK_CALC_DYNAMIC, e.GetReason(), status);
    }
    catch (...)
    {
        status = TK_DYN_UNKNOWN_ERROR;
    }
    m_result->SetStatus(status);
}

void CCalcLoadCaseDyn::Notify()
{
    if (m_system->HasDynamicObserver())
        m_system->NotifyDynamicObserver(&m_progress);
}

bool CCalcLoadCaseDyn::Solve()
{
    try
    {
        const IQCalcOptions* options = m_system->GetCalcOptions();
        if (options == nullptr)
            return false;
        const int requested = options->GetDynNumEigenvalues();

        if (m_system->HasDynamicObserver())
        {
            m_progress.SetLastValue(0.0);
            Notify();
        }
        m_result->Clear();

        const CSkylineMatrix& profile = *m_state->GetStiffnessMatrix();
        m_factorised.CopyStructure(profile);

        m_n = m_state->GetFreeDofCount();
        if (m_n == 0)
        {
            AfxMessageBox("The structure has no free degree of freedom.");
            m_result->SetStatus(TK_DYN_NO_EIGENVALUE);
            return false;
        }
        // Nothing asked for: no eigenvalue, rather than a sub-space of no
        // vectors.
        if (requested <= 0)
        {
            m_result->SetStatus(TK_DYN_NO_EIGENVALUE);
            return false;
        }
        // No structure has more modes than free unknowns; a larger request
        // (a stored option is any int) would only size work arrays past memory.
        m_p = std::min(static_cast<UINT>(requested), m_n);
        m_q = std::min({m_n, 2 * m_p, m_p + 8});

        m_masses = std::make_unique<CMassModel>(*m_system, *m_loadCase, options->GetDynSelfWeight());
        if (!m_masses->HasMass())
        {
            m_result->SetStatus(TK_DYN_NO_MASS);
            return false;
        }

        // K is assembled in the working matrix; K and M keep their own
        // entries only, and the working matrix takes the shifted matrices of
        // the Sturm checks. The iteration solves with the system state's
        // factorisation: the state assembles the same K (the same members in
        // the same order, the same springs) and decomposes it alike.
        m_factorised.SetZero();
        m_stiffness = std::make_unique<CProfileEntries>(m_factorised);
        m_mass = std::make_unique<CProfileEntries>(m_factorised);
        AssembleDynamicMatrices(*m_system, *m_state, *m_masses, m_factorised, *m_mass);
        m_stiffness->Take(m_factorised);
        m_stiffnessRows = std::make_unique<CSkylineRows>(m_stiffness->GetRows());
        m_massRows = std::make_unique<CSkylineRows>(m_mass->GetRows());

        if (m_q == m_n)
            SolveWhole();
        else
            IterateSubspace();
        return true;
    }
    catch (const CTKInvalidExc&)
    {
        AfxMessageBox("Iteration abgebrochen: TKInvalid");
        throw;
    }
    catch (const CMatExc& e)
    {
        AfxMessageBox(MatExcText(e.GetCode()));
        throw CMatExc(e.GetCode());
    }
}

namespace
{
// Adds the lower triangle of a member's 6 × 6 matrix at its DOFs; restrained
// DOFs (numbered from n up) are left out.
void AddMemberMatrix(CProfileEntries& target, const IQSystemR1& state, UINT member, const CMatrix<double>& m)
{
    const UINT n = target.GetSize();
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j <= i; ++j)
        {
            const UINT a = state.GetMemberDof(member, i);
            const UINT b = state.GetMemberDof(member, j);
            if (a >= n || b >= n)
                continue;
            // Both end DOFs on one global DOF (rigidly coupled ends): the
            // pair stands for (i, j) and (j, i).
            target.Add(a, b, a == b && i != j ? 2.0 * m(i, j) : m(i, j));
        }
}
}  // namespace

void AssembleDynamicMatrices(IQSystem& system, IQSystemR1& state, const CMassModel& masses,
                             CSkylineMatrix& stiffness, CProfileEntries& mass)
{
    const UINT n = state.GetFreeDofCount();
    const UINT R = state.GetRestrainedDofCount();
    CCouplingMatrix krf(R, n);
    CMatrix<double> krr(R, R);
    krr.Fill(0.0);
    CStiffnessAssembler assembler(stiffness, krf, krr, n);
    const TK_MEMBER_STIFFNESS_VALUES firstOrder;

    CMatrix<double> k(6, 6), m(6, 6);
    const UINT members = system.GetMemberCount();
    // At most 15 entries above the diagonal per member matrix.
    mass.Reserve(15 * (static_cast<std::size_t>(members) + masses.GetPointMasses().size()));
    for (UINT i = 0; i < members; ++i)
    {
        IQMember* member = system.GetMember(static_cast<int>(i));
        if (!member->GetActive())
            continue;
        const double as = state.GetNodeValue(static_cast<UINT>(member->GetStartNode()->GetIndex()));
        const double ae = state.GetNodeValue(static_cast<UINT>(member->GetEndNode()->GetIndex()));
        masses.GetMemberMassMatrix(static_cast<int>(i), as, ae, m);
        AddMemberMatrix(mass, state, i, m);
        GetMemberStiffness(system, state, *member, firstOrder, k);
        assembler.AddMember(state, i, k);
    }
    assembler.AddSprings(system, state);

    for (const CMassModel::NodeMass& nm : masses.GetNodeMasses())
        for (UINT d : {1u, 0u})
        {
            const UINT dof = state.GetNodeDof(static_cast<UINT>(nm.node), d);
            if (dof < n)
                mass.Add(dof, dof, nm.mass);
        }

    CMatrix<double> t;
    for (const CMassModel::PointMass& pm : masses.GetPointMasses())
    {
        const IQMember* member = system.GetMember(pm.member);
        const double as = state.GetNodeValue(static_cast<UINT>(member->GetStartNode()->GetIndex()));
        const double ae = state.GetNodeValue(static_cast<UINT>(member->GetEndNode()->GetIndex()));
        member->GetTrafoMatrix(t, as, ae);
        AddMemberMatrix(mass, state, static_cast<UINT>(pm.member), t * pm.localMatrix * t.Transpose());
    }
    mass.Finish();
}

bool GetDynamicMatrices(IQLoadCase& loadCase, UINT& n, std::vector<TK_MATRIX_ENTRY>& stiffness,
                        std::vector<TK_MATRIX_ENTRY>& mass)
{
    stiffness.clear();
    mass.clear();
    n = 0;
    IQSystem* system = loadCase.GetSystem();
    IQSystemR1* state = system != nullptr ? system->GetSystemR1() : nullptr;
    const IQCalcOptions* options = system != nullptr ? system->GetCalcOptions() : nullptr;
    if (state == nullptr || state->GetStatus() != 0 || options == nullptr || state->GetFreeDofCount() == 0)
        return false;
    const CMassModel masses(*system, loadCase, options->GetDynSelfWeight());
    if (!masses.HasMass())
        return false;
    CSkylineMatrix k;
    k.CopyStructure(*state->GetStiffnessMatrix());
    k.SetZero();
    CProfileEntries m(k);
    AssembleDynamicMatrices(*system, *state, masses, k, m);

    CProfileEntries kEntries(k);
    kEntries.Take(k);

    n = k.GetSize();
    std::vector<UINT> unknown(n);
    for (UINT i = 0; i < n; ++i)
        unknown[k.GetPlace(i)] = i;
    const UINT* address = k.GetColumnAddresses();
    auto list = [&](const CProfileEntries& a, std::vector<TK_MATRIX_ENTRY>& to) {
        auto add = [&](UINT row, UINT column, double v) {
            if (v != 0.0)
                to.push_back({std::max(unknown[row], unknown[column]), std::min(unknown[row], unknown[column]), v});
        };
        for (UINT c = 0; c < n; ++c)
            add(c, c, a.GetDiagonal(unknown[c]));
        UINT c = 1;
        for (const auto& [pos, v] : a.GetEntries())
        {
            while (address[c] <= pos)
                ++c;
            add(c - (address[c] - static_cast<UINT>(pos)), c, v);
        }
    };
    list(kEntries, stiffness);
    list(m, mass);
    return true;
}

void CCalcLoadCaseDyn::SolveWhole()
{
    m_eigenvalues.Resize(m_n, 1);
    m_relativeChange.Resize(m_n, 1);
    m_relativeChange.Fill(0.0);
    m_selection.Resize(m_n, 1);
    m_below.Resize(m_n, 1);
    m_multiplicity.Resize(m_n, 1);
    for (UINT i = 0; i < m_n; ++i)
        m_selection(i, 0) = i;

    CMatrix<double> identity(m_n, m_n);
    identity.Fill(0.0);
    for (UINT i = 0; i < m_n; ++i)
        identity(i, i) = 1.0;
    CMatrix<double> kr, mr;
    m_stiffnessRows->Multiply(kr, identity);
    m_massRows->Multiply(mr, identity);
    const bool settled = SolveReducedEigenproblem(kr, mr, m_eigenvalues, m_vectors);
    // A direction without mass (a rotation, when node masses have no
    // rotational inertia) has an infinite eigenvalue, which the rotations
    // report as 0: it must not take the place of a frequency.
    double largest = 0.0;
    for (UINT i = 0; i < m_n; ++i)
        largest = std::max(largest, std::fabs(mr(i, i)));
    for (UINT i = 0; i < m_n; ++i)
        if (!(std::fabs(mr(i, i)) > 1e-12 * largest))
            m_eigenvalues(i, 0) = kInfinite;

    CheckConvergence(m_eigenvalues, kWholeTolerance);
    // Eigenvalues of a solver that did not settle are not confirmed.
    const ESturm sturm = SturmCheck();
    m_confirmed = sturm == ESturm::Confirmed && settled;
    m_missing = sturm == ESturm::Gaps;
    m_result->SetAccuracy(m_confirmed ? kWholeTolerance : 0.0);
}

void CCalcLoadCaseDyn::IterateSubspace()
{
    const IQCalcOptions* options = m_system->GetCalcOptions();
    m_eigenvalues.Resize(m_q, 1);
    m_relativeChange.Resize(m_q, 1);
    m_relativeChange.Fill(0.0);
    m_selection.Resize(m_p, 1);
    m_selection.Fill(0);
    m_below.Resize(m_p, 1);
    m_below.Fill(0);
    m_multiplicity.Resize(m_p, 1);
    m_multiplicity.Fill(0);

    // The decomposed K of the system state; the shifted matrices of the
    // Sturm checks go to the working matrix, so a failed check leaves the
    // next attempt K as it was.
    const CSkylineMatrix& profile = *m_state->GetStiffnessMatrix();
    CMatrix<double> diag(m_n, 1);
    CMatrix<double> ratio(m_n, 1);
    CMatrix<unsigned int> order(m_n, 1);
    for (UINT i = 0; i < m_n; ++i)
    {
        const double mii = m_mass->GetDiagonal(i);
        diag(i, 0) = mii;
        ratio(i, 0) = std::fabs(mii) < kZero ? 1e300 : m_stiffness->GetDiagonal(i) / mii;
        order(i, 0) = i;
    }
    diag.NormalizeMaxAbs();
    QuickSortIndex(order, ratio, 0, static_cast<int>(m_n) - 1);

    double tol = options->GetDynAccuracy();
    const int maxIter = options->GetDynMaxIter();
    // The start vectors of every cycle: the scaled mass diagonal, unit
    // vectors at the smallest ratios and a random column; a sub-space
    // enlarged after missed eigenvalues adds vectors drawn from a fixed seed.
    const UINT startVectors = m_q;
    CTkRandom extra(kExtraVectorSeed);
    CMatrix<double> added;
    int enlargements = 0;
    // The iterates keep their storage from one iteration to the next.
    CMatrix<double> y, xb, mx;
    for (;;)
    {
        y.Resize(m_n, m_q);
        y.Fill(0.0);
        for (UINT i = 0; i < m_n; ++i)
        {
            y(i, startVectors - 1) = TkRand() / static_cast<double>(TK_RAND_MAX);
            y(i, 0) = diag(i, 0);
        }
        for (UINT j = 1; j + 1 < startVectors; ++j)
            y(order(j - 1, 0), j) = 1.0;
        for (UINT j = startVectors; j < m_q; ++j)
            for (UINT i = 0; i < m_n; ++i)
                y(i, j) = added(i, j - startVectors);

        m_eigenvalues.Fill(0.0);
        bool converged = false;
        bool reducedSettled = false;
        bool nearZero = false;
        int iterations = 0;
        for (;;)
        {
            Notify();
            if (m_system->IsDynamicCalcCancelled())
            {
                m_cancelled = true;
                break;
            }
            const CMatrix<double> previous = m_eigenvalues;
            profile.Solve(y, xb);
            // K Xb is Y itself, since Xb solves K Xb = Y.
            m_massRows->Multiply(mx, xb);
            CMatrix<double> kr = TransposeProduct(xb, y);
            CMatrix<double> mr = TransposeProduct(xb, mx);
            const CMatrix<double> mrKeep = mr;
            CMatrix<double> g;
            reducedSettled = SolveReducedEigenproblem(kr, mr, m_eigenvalues, g);
            // Scale the Ritz vectors to unit modal mass, so that the iterates
            // neither grow nor vanish from one iteration to the next; the
            // sub-space and its eigenvalues stay the same.
            for (UINT j = 0; j < m_q; ++j)
            {
                const CMatrix<double> gj = Column(g, j);
                const double mj = (mrKeep * gj).Dot(gj);
                if (mj > 0.0 && std::isfinite(mj))
                {
                    const double s = 1.0 / std::sqrt(mj);
                    for (UINT i = 0; i < m_q; ++i)
                        g(i, j) *= s;
                }
            }
            Product(xb, g, m_vectors);
            // M·(Xb·G) = (M·Xb)·G: the product with M of this iteration
            // serves the next start vectors too.
            Product(mx, g, y);

            double lowest = 0.0;
            for (UINT i = 0; i < m_q; ++i)
            {
                const double l = std::fabs(m_eigenvalues(i, 0));
                if (l < kEpsilon)
                    nearZero = true;
                if (i == 0 || l < lowest)
                    lowest = l;
            }
            m_progress.SetCurrentValue(lowest);
            if (nearZero)
                break;
            converged = CheckConvergence(previous, tol);
            ++iterations;
            m_progress.SetEigenValueNumber(static_cast<int>(m_selected));
            if (converged || iterations >= maxIter)
                break;
        }
        if (m_cancelled)
            return;

        bool ok = false;
        ESturm sturm = ESturm::NotEigenvalue;
        const bool checked = converged && !nearZero && reducedSettled;
        if (checked)
            sturm = SturmCheck();
        // Eigenvalues the start vectors did not reach: the same cycle again
        // with more vectors, at the same tolerance. A sub-space that would
        // span every unknown is the whole problem.
        if (sturm == ESturm::Gaps && enlargements < kMaxEnlargements)
        {
            ++enlargements;
            const UINT q = std::min(m_n, m_q + startVectors);
            if (q == m_n)
            {
                SolveWhole();
                return;
            }
            // The vectors added before stay; new ones follow them.
            CMatrix<double> more(m_n, q - startVectors);
            for (UINT j = 0; j < more.GetCols(); ++j)
                for (UINT i = 0; i < m_n; ++i)
                    more(i, j) = j < added.GetCols() ? added(i, j) : extra.Next() / static_cast<double>(TK_RAND_MAX);
            added = more;
            m_q = q;
            m_eigenvalues.Resize(m_q, 1);
            m_relativeChange.Resize(m_q, 1);
            m_relativeChange.Fill(0.0);
            continue;
        }
        if (converged && !nearZero)
        {
            ok = sturm == ESturm::Confirmed;
            m_result->SetAccuracy(ok ? tol : 0.0);
        }
        m_confirmed = ok;
        m_missing = sturm == ESturm::Gaps;
        if (!ok)
            m_result->SetAccuracy(0.0);
        tol *= 10.0;
        // Missed eigenvalues that more vectors did not reach: a looser
        // tolerance would not reach them either.
        if (ok || m_missing || !(tol < 1.0))
            return;
    }
}

bool CCalcLoadCaseDyn::CheckConvergence(const CMatrix<double>& previous, double tol)
{
    const UINT count = m_eigenvalues.GetRows();
    if (count == 0)
    {
        m_selected = 0;
        return false;
    }
    CMatrix<unsigned int> idx(count, 1);
    for (UINT i = 0; i < count; ++i)
        idx(i, 0) = i;
    QuickSortIndexAbs(idx, m_eigenvalues, 0, static_cast<int>(count) - 1);

    m_selection(0, 0) = idx(0, 0);
    double last = m_eigenvalues(idx(0, 0), 0);
    UINT j = 1;
    for (UINT k = 1; k < count && j < m_p; ++k)
    {
        const double e = m_eigenvalues(idx(k, 0), 0);
        if (!(std::fabs(e) < kInfinite))
            break;
        // Eigenvalues within 1 % of the last accepted one are repeats.
        if (DblGreater(std::fabs((last - e) / e), kRepeatRatio))
        {
            m_selection(j, 0) = idx(k, 0);
            ++j;
            last = e;
        }
    }
    m_selected = j;
    if (j < m_p)
        return false;

    bool settled = true;
    for (UINT e = 0; e < j; ++e)
    {
        const UINT i = m_selection(e, 0);
        const double change = std::fabs((m_eigenvalues(i, 0) - previous(i, 0)) / m_eigenvalues(i, 0));
        m_relativeChange(i, 0) = change;
        if (DblGreater(change, tol))
            settled = false;
    }
    return settled;
}

int CCalcLoadCaseDyn::CountBelow(double shift)
{
    CProfileEntries::DecomposeShifted(*m_stiffness, shift, *m_mass, m_factorised);
    return m_factorised.CountNegativeDiagonal();
}

CCalcLoadCaseDyn::ESturm CCalcLoadCaseDyn::SturmCheck()
{
    m_below.Fill(0);
    m_multiplicity.Fill(0);
    const double s = m_system->GetCalcOptions()->GetDynSturmRange();
    // The eigenvalues of the structure the entries checked so far account
    // for: those below the upper end of the last one's Sturm range.
    int accounted = 0;
    bool gaps = false;
    double previous = 0.0;
    for (UINT k = 0; k < m_selected; ++k)
    {
        const double lambda = m_eigenvalues(m_selection(k, 0), 0);
        if (!DblNotEqual(lambda, 0.0))
            continue;
        const int below = CountBelow((1.0 - s) * lambda);
        const int upper = CountBelow((1.0 + s) * lambda);
        m_below(k, 0) = static_cast<unsigned int>(below);
        m_multiplicity(k, 0) = static_cast<unsigned int>(std::abs(upper - below));
        if (m_multiplicity(k, 0) == 0)
            return ESturm::NotEigenvalue;
        // More eigenvalues below this one than accounted for: found only
        // when the selection passed them over as repeats of the previous
        // entry, that is when they lie within 1 % above it.
        if (below > accounted)
        {
            const double repeats = std::min(previous / (1.0 - kRepeatRatio), (1.0 - s) * lambda);
            if (k == 0 || CountBelow(repeats) < below)
                gaps = true;
        }
        accounted = std::max(accounted, upper);
        previous = lambda;
    }
    return gaps ? ESturm::Gaps : ESturm::Confirmed;
}

void CCalcLoadCaseDyn::BuildResults()
{
    m_result->Clear();

    // Unit ground motion in global X and Z expressed in the nodes' own
    // directions, so that inclined node systems take their share.
    CMatrix<double> eu(m_n, 1), ew(m_n, 1);
    eu.Fill(0.0);
    ew.Fill(0.0);
    const UINT nodes = m_system->GetNodeCount();
    for (UINT node = 0; node < nodes; ++node)
    {
        const double a = m_state->GetNodeValue(node);
        const double c = std::cos(a), s = std::sin(a);
        const UINT dx = m_state->GetNodeDof(node, 0), dz = m_state->GetNodeDof(node, 1);
        if (dx < m_n)
        {
            eu(dx, 0) = c;
            ew(dx, 0) = -s;
        }
        if (dz < m_n)
        {
            eu(dz, 0) = s;
            ew(dz, 0) = c;
        }
    }

    const double totalMass = m_masses->GetTotalMass();
    const double pi = std::acos(-1.0);
    const UINT members = m_system->GetMemberCount();
    std::vector<Mode> modes;
    for (UINT k = 0; k < m_selected; ++k)
    {
        const UINT i = m_selection(k, 0);
        const double lambda = m_eigenvalues(i, 0);
        if (!(lambda > 0.0) || !(lambda < kInfinite))
            continue;
        const double omega = std::sqrt(lambda);
        if (omega < kZero)
            continue;
        CMatrix<double> phi = Column(m_vectors, i);
        phi.NormalizeMaxAbs();
        CEigenValueRDyn* result =
            m_result->AddEigenValue(phi, omega * 0.5 / pi, m_relativeChange(i, 0),
                                    static_cast<int>(m_below(k, 0)), static_cast<int>(m_multiplicity(k, 0)));
        result->SetTotalMass(totalMass);
        CMatrix<double> massPhi;
        m_massRows->Multiply(massPhi, phi);
        const double modalMass = massPhi.Dot(phi);
        result->SetModalMass(modalMass);
        CMatrix<double> stiffnessPhi;
        m_stiffnessRows->Multiply(stiffnessPhi, phi);
        result->SetModalStiffness(phi.Dot(stiffnessPhi));
        if (modalMass != 0.0 && totalMass != 0.0)
        {
            const double lu = massPhi.Dot(eu), lw = massPhi.Dot(ew);
            result->SetParticipationU(lu * lu / modalMass / totalMass);
            result->SetParticipationW(lw * lw / modalMass / totalMass);
        }
        BuildNodeResults(*result, phi);
        result->SetMemberCount(static_cast<int>(members));
        modes.push_back(Mode{result, std::move(phi), true});
    }
    // Member by member, the mode shapes of every mode: a member's
    // transformation and unknowns are looked up once for them all.
    CMatrix<double> t;
    for (UINT m = 0; m < members; ++m)
        BuildMemberResults(modes, m, t);
    m_result->TrimResults();
}

void CCalcLoadCaseDyn::BuildNodeResults(CEigenValueRDyn& result, const CMatrix<double>& phi)
{
    const UINT nodes = m_system->GetNodeCount();
    result.SetNodeCount(static_cast<int>(nodes));
    for (UINT node = 0; node < nodes; ++node)
    {
        CNodeRDyn* r = result.NewNode(static_cast<int>(node));
        auto value = [&](UINT d) {
            const UINT dof = m_state->GetNodeDof(node, d);
            return dof < m_n ? phi(dof, 0) : 0.0;
        };
        r->SetU(value(0));
        r->SetW(value(1));
        r->SetPhi(value(2));
    }
}

void CCalcLoadCaseDyn::BuildMemberResults(std::vector<Mode>& modes, UINT m, CMatrix<double>& t)
{
    IQMember* member = m_system->GetMember(static_cast<int>(m));
    if (!member->GetActive())
    {
        for (Mode& mode : modes)
            mode.result->NewMember(static_cast<int>(m));
        return;
    }

    const double as = m_state->GetNodeValue(static_cast<UINT>(member->GetStartNode()->GetIndex()));
    const double ae = m_state->GetNodeValue(static_cast<UINT>(member->GetEndNode()->GetIndex()));
    const int parts = member->GetPartsNumber();
    const double L = member->GetLength();
    member->GetTrafoMatrix(t, as, ae);
    UINT dofs[6];
    for (UINT k = 0; k < 6; ++k)
        dofs[k] = m_state->GetMemberDof(m, k);

    for (Mode& mode : modes)
    {
        CMemberRDyn* r = mode.result->NewMember(static_cast<int>(m));
        double g[6];
        for (UINT k = 0; k < 6; ++k)
            g[k] = dofs[k] < m_n ? mode.phi(dofs[k], 0) : 0.0;
        // v = tᵀ·g, each entry summed over k in order from 0.
        double v[6];
        for (UINT i = 0; i < 6; ++i)
        {
            double sum = 0.0;
            for (UINT k = 0; k < 6; ++k)
                sum += t(k, i) * g[k];
            v[i] = sum;
        }
        const double u1 = v[0], w1 = v[1], t1 = -v[2];
        const double u2 = v[3], w2 = v[4], t2 = -v[5];

        // The samples at 0, the parts' ends and L, in one block.
        CSampleRDyn* next = r->AddNewSamples(std::max(parts, 1) + 1);
        auto add = [&](double x, double u, double w, double slope) {
            CSampleRDyn* s = next++;
            s->SetX(x);
            s->SetU(u);
            s->SetW(w);
            s->SetPhi(slope);
        };
        add(0.0, u1, w1, t1);
        r->InitExtremes(u1, w1, t1);

        // The cubic with w(0) = w1, w'(0) = t1, w(L) = w2, w'(L) = t2.
        const double a2 = 3.0 * (w2 - w1) / (L * L) - (2.0 * t1 + t2) / L;
        const double a3 = (w2 - w1) / (L * L * L) - (t1 / (L * L) + a2 / L);
        for (int j = 1; j < parts; ++j)
        {
            const double x = j * L / parts;
            const double u = (u2 - u1) * j / parts + u1;
            const double w = ((a3 * x + a2) * x + t1) * x + w1;
            const double slope = (3.0 * a3 * x + 2.0 * a2) * x + t1;
            add(x, u, w, slope);
            r->UpdateExtremes(u, w, slope);
        }
        add(L, u2, w2, t2);
        r->UpdateExtremes(u2, w2, t2);

        if (mode.first)
            mode.result->SetExtremes(r->GetMaxU(), r->GetMaxW(), r->GetMaxPhi(), r->GetMinU(), r->GetMinW(),
                                     r->GetMinPhi());
        else
            mode.result->MergeExtremes(r->GetMaxU(), r->GetMaxW(), r->GetMaxPhi(), r->GetMinU(), r->GetMinW(),
                                       r->GetMinPhi());
        mode.first = false;
    }
}
