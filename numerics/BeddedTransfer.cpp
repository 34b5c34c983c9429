/*
 * Builds the power-series transfer relations of a bedded member, one piece of the stretch at a
 * time. Each transfer function cuts [a, b] into monotonic pieces, and each load row runs a running
 * matrix through those pieces in member order. The matrix is the state matrix with one extra row
 * and column, so the last column carries the load effect of that row. The cache keeps one series
 * per piece across rows, and the accuracy figure is the maximum over every series actually
 * computed. Outputs are written only after every entry has been found finite.
 */
#include "numerics/BeddedTransfer.h"

#include "numerics/ClosedForm.h"
#include "numerics/MemberRelations.h"
#include "numerics/NumericsExc.h"
#include "numerics/Polynomial.h"
#include "numerics/SeriesSolution.h"

#include <cmath>
#include <vector>

namespace {

// Takes row 0's columns col and col + 1 as a 2 × 1 column; the clipped tables hold their
// polynomials as such adjacent pairs.
CMatrix<double> Pair(const CMatrix<double>& row, UINT col)
{
    CMatrix<double> c(2, 1);
    c(0, 0) = row(0, col);
    c(1, 0) = row(0, col + 1);
    return c;
}

CMatrix<double> Identity(UINT n)
{
    CMatrix<double> m(n, n);
    SetIdentity(m);
    return m;
}

// 10^10·|1 − L|; infinite when L is not finite, so that an overflowed
// series never looks accurate.
double AccuracyFigure(double lhs)
{
    const double f = std::fabs(1.0 - lhs) * 1e10;
    return std::isfinite(f) ? f : HUGE_VAL;
}

void RequireFinite(const CMatrix<double>& m, const char* what)
{
    // Throws on the first NaN or infinity, with `what` as the message.
    for (UINT r = 0; r < m.GetRows(); ++r)
        for (UINT c = 0; c < m.GetCols(); ++c)
            if (!std::isfinite(m(r, c)))
                throw CNumericsExc(what);
}

// Inverts a relation that was developed backward, from the piece's end to
// its start; a singular one cannot be turned round.
CMatrix<double> InvertBackwardRelation(const CMatrix<double>& X)
{
    // A non-finite determinant is rejected as well as an exact zero.
    const double d = MatrixDeterminant(X);
    if (d == 0.0 || !std::isfinite(d))
        throw CNumericsExc("the relation of a bedded member piece is singular");
    return MatrixInverse(X);
}

// The series of every piece, developed from the piece's start, computed once
// per call and reused for every row that acts from there.
class CPieceSeriesCache
{
public:
    explicit CPieceSeriesCache(UINT pieces) : m_values(pieces), m_filled(pieces, false) {}

    // The series values for a step h from the piece's expansion point; `full`
    // says whether the row acts from the piece's start (cacheable).
    CMatrix<double> Get(UINT piece, bool full, int order, int minRows, double h, const CMatrix<double>& deg,
                        const CMatrix<double>& coef, double& err)
    {
        // A cached piece returns without touching err, because its figure was already merged when
        // it was first computed.
        if (full && m_filled[piece])
            return m_values[piece];
        const SSERIESSOL sol = CalcSeriesSolution(order, minRows, h, deg, coef);
        const double figure = AccuracyFigure(sol.lhsAtX(static_cast<UINT>(order), 0));
        // Keeps the maximum: with err 0.3, a figure of 2 raises err to 2, and a figure of 0.1
        // leaves 0.3. The figure is never NaN, since AccuracyFigure maps non-finite values to
        // HUGE_VAL.
        if (!(err > figure))
            err = figure;
        // Only rows acting from the piece start share the same step h, so a series from a later
        // start is not stored.
        if (full) {
            m_values[piece] = sol.values;
            m_filled[piece] = true;
        }
        return sol.values;
    }

private:
    std::vector<CMatrix<double>> m_values;
    std::vector<bool> m_filled;
};

}  // namespace

void BeddedAxialTransfer(double a, double b, const CMatrix<double>& EA, const CMatrix<double>& k,
                         const CMatrix<double>& mu, const CMatrix<double>& loads,
                         const CMatrix<double>& eps, const double& omega, CMatrix<double>& T,
                         CMatrix<double>& t, double& err)
{
    // The shape is checked before any work, so a bad T leaves T, t and err untouched.
    if (T.GetRows() != 2 || T.GetCols() != 2)
        throw CMatExc(CMatExc::INVALID_SIZE);
    double figure = 0.0;
    CMatrix<double> sum(2, 1);
    sum.Fill(0.0);

    CMatrix<double> stiffness = PolyTrim(EA);
    // Each piece row holds start, end and direction f, with 1 for forward and −1 for backward.
    const CMatrix<double> pieces = FindMonotonicIntervals(stiffness, a, b);
    CPieceSeriesCache cache(pieces.GetRows());
    CMatrix<double> rows;
    // Each merged row has 5 columns: the p pair, the g pair and the row's start position.
    MergeInitialValues(loads, eps, rows);

    CMatrix<double> acc;
    for (UINT r = 0; r < rows.GetRows(); ++r) {
        // The third state component is a constant 1, so column 2 of acc collects the load effect
        // of this row alone.
        acc = Identity(3);
        for (UINT i = 0; i < pieces.GetRows(); ++i) {
            const double s = pieces(i, 0), e = pieces(i, 1), f = pieces(i, 2);
            const CMatrix<double> clipped = ClipSegmentTable(rows.GetSubMatrix(r, 0, 1, 5), s, e);
            CMatrix<double> p = Pair(clipped, 0), g = Pair(clipped, 2);
            const double x0 = clipped(0, 4);
            const bool forward = f == 1.0;
            // The series is expanded about the row's start going forward, or about the piece end
            // going backward.
            const double origin = forward ? x0 : e;
            const CMatrix<double> EAo = TaylorShift(EA, origin);
            const CMatrix<double> ko = TaylorShift(k, origin);
            const CMatrix<double> muo = TaylorShift(mu, origin);
            if (!forward) {
                // Re-centres the load pairs by e − x0 so that they are developed about the piece
                // end.
                p = TaylorShift(p, e - x0);
                g = TaylorShift(g, e - x0);
            }
            const CMatrix<double> kt = PolyMinusSquareScaled(ko, muo, omega);
            const CMatrix<double> NT = PolyTrim(g(0, 0) * EAo);
            CMatrix<double> coef, deg;
            BuildAxialCoefficientRows(kt, EAo, coef, deg);
            // Example: with s = 0, e = 2 and x0 = 0.5, h is 1.5 forward and −1.5 backward, where
            // the series steps from e back to x0.
            const double h = (e - x0) * f;
            // The relation is cacheable only when the row acts from the piece start; the series
            // has order 2 and at least 3 rows.
            const CMatrix<double> V = cache.Get(i, x0 == s, 2, 3, h, deg, coef, figure);
            CMatrix<double> X;
            BuildAxialRelation3x3(h, V, EAo, p, NT, X);
            // A backward relation maps the state at e to the state at x0, so it is inverted to run
            // forward.
            if (f == -1.0)
                X = InvertBackwardRelation(X);
            // Left-multiplying keeps the pieces in order along the member.
            acc = X * acc;
        }
        sum += acc.GetSubMatrix(0, 2, 2, 1);
    }
    // Only the acc of the last row forms T; the sum collects the load column of every row.
    CMatrix<double> transfer = acc.GetSubMatrix(0, 0, 2, 2) * T;
    RequireFinite(transfer, "the axial transfer matrix of a bedded member is not finite");
    RequireFinite(sum, "the axial load vector of a bedded member is not finite");
    // Outputs are assigned only after both finiteness checks have passed.
    T = transfer;
    t = sum;
    err = figure;
}

void BeddedBendingTransfer(double a, double b, const CMatrix<double>& EI, const CMatrix<double>& reserved,
                           const double& delta1, const double& delta2, const CMatrix<double>& N,
                           const CMatrix<double>& k, const CMatrix<double>& kphi,
                           const CMatrix<double>& mu, const CMatrix<double>& rho,
                           const CMatrix<double>& momentLoads, const CMatrix<double>& transverseLoads,
                           const double& kappa, CMatrix<double> D, const double& omega,
                           CMatrix<double>& T, CMatrix<double>& t, double& err)
{
    (void)reserved;
    if (T.GetRows() != 4 || T.GetCols() != 4)
        throw CMatExc(CMatExc::INVALID_SIZE);
    double figure = 0.0;
    CMatrix<double> sum(4, 1);
    sum.Fill(0.0);

    // The pieces follow the combined leading coefficient built from EI and S0, weighted by c and
    // c2, rather than from EI alone.
    const CMatrix<double> S0 = PolyAdd(N, kphi);
    const double c = OneOverOneMinusProduct(delta1, rho, omega);
    const double c2 = ScalarProduct(delta2, c);
    CMatrix<double> lead0 = PolyLinearCombination(EI, S0, c, c2);
    const CMatrix<double> pieces = FindMonotonicIntervals(lead0, a, b);
    CPieceSeriesCache cache(pieces.GetRows());
    CMatrix<double> rows;
    // Each merged row has 9 columns: the q, m, kap and D pairs, then the start position.
    MergeJumpTables(transverseLoads, momentLoads, kappa, D, rows);

    CMatrix<double> acc;
    for (UINT r = 0; r < rows.GetRows(); ++r) {
        acc = Identity(5);
        for (UINT i = 0; i < pieces.GetRows(); ++i) {
            const double s = pieces(i, 0), e = pieces(i, 1), f = pieces(i, 2);
            const CMatrix<double> clipped = ClipSegmentTable(rows.GetSubMatrix(r, 0, 1, 9), s, e);
            CMatrix<double> q = Pair(clipped, 0), m = Pair(clipped, 2), kap = Pair(clipped, 4);
            CMatrix<double> Dr = Pair(clipped, 6);
            const double x0 = clipped(0, 8);
            const bool forward = f == 1.0;
            const double origin = forward ? x0 : e;
            const CMatrix<double> EIo = TaylorShift(EI, origin);
            const CMatrix<double> ko = TaylorShift(k, origin);
            const CMatrix<double> kphio = TaylorShift(kphi, origin);
            const CMatrix<double> muo = TaylorShift(mu, origin);
            const CMatrix<double> rhoo = TaylorShift(rho, origin);
            const CMatrix<double> No = TaylorShift(N, origin);
            if (!forward) {
                q = TaylorShift(q, e - x0);
                m = TaylorShift(m, e - x0);
                kap = TaylorShift(kap, e - x0);
                Dr = TaylorShift(Dr, e - x0);
            }
            const CMatrix<double> kt = PolyTrim(PolyMinusSquareScaled(ko, muo, omega));
            const CMatrix<double> S = PolyTrim(PolyAdd(No, kphio));
            // qhat adds the derivative of N·D to q, so the initial slope acts as a distributed
            // load.
            const CMatrix<double> ND = PolyTimesLinear(No, Dr);
            const CMatrix<double> qhat = PolyTrim(PolyAddDerivative(q, ND));
            const CMatrix<double> MT = PolyTrim(kap(0, 0) * EIo);
            CMatrix<double> coef, deg;
            BuildBendingCoefficientRows(kt, S, rhoo, EIo, omega, c2, c, coef, deg);
            // Row 4 of the coefficient rows, transposed, is the leading coefficient of the piece.
            const CMatrix<double> lead = coef.GetSubMatrix(4, 0, 1, coef.GetCols()).Transpose();
            const double h = (e - x0) * f;
            // The series has order 4 and at least 6 rows.
            const CMatrix<double> V = cache.Get(i, x0 == s, 4, 6, h, deg, coef, figure);

            CMatrix<double> phi, P0, Ph;
            BuildBendingRelation5x5(V, qhat, m, MT, c2, c, phi);
            BuildBeddedBendingRelation5x5(0.0, kt, S, EIo, rhoo, lead, delta1, c2, c, delta2, omega, ND, qhat,
                                          m, MT, P0);
            BuildBeddedBendingRelation5x5(h, kt, S, EIo, rhoo, lead, delta1, c2, c, delta2, omega, ND, qhat, m,
                                          MT, Ph);
            // P0 converts the state at the expansion point into the series basis, so it must be
            // invertible before MatrixInverse is called.
            const double d0 = MatrixDeterminant(P0);
            if (d0 == 0.0 || !std::isfinite(d0))
                throw CNumericsExc("the state conversion of a bedded member piece is singular");
            // The relation converts the start state into the series basis, propagates it by h with
            // phi, then converts it back at h.
            CMatrix<double> X = (Ph * phi) * MatrixInverse(P0);
            if (f == -1.0)
                X = InvertBackwardRelation(X);
            acc = X * acc;
        }
        // Column 4 is the load column of the 5 × 5 augmented state.
        sum += acc.GetSubMatrix(0, 4, 4, 1);
    }
    CMatrix<double> transfer = acc.GetSubMatrix(0, 0, 4, 4) * T;
    RequireFinite(transfer, "the bending transfer matrix of a bedded member is not finite");
    RequireFinite(sum, "the bending load vector of a bedded member is not finite");
    T = transfer;
    t = sum;
    err = figure;
}

double CalcMemberLoadVector(CMatrix<double>& result, double a, double b, const CMatrix<double>& EA,
                            const CMatrix<double>& EI, const CMatrix<double>& reserved,
                            const CMatrix<double>& N, const double& delta1, const double& delta2,
                            const CMatrix<double>& kx, const CMatrix<double>& kz,
                            const CMatrix<double>& kphi, const CMatrix<double>& mu,
                            const CMatrix<double>& rho, const CMatrix<double>& momentLoads,
                            const CMatrix<double>& transverseLoads, const CMatrix<double>& axialLoads,
                            const CMatrix<double>& eps, const double& kappa, const CMatrix<double>& D,
                            const double& omega)
{
    // T starts as the identity so that each call returns the stretch's own transfer matrix, of
    // which only t is used.
    CMatrix<double> Tb = Identity(4), tb(4, 1), Ta = Identity(2), ta(2, 1);
    double errB = 0.0, errA = 0.0;
    BeddedBendingTransfer(a, b, EI, reserved, delta1, delta2, N, kz, kphi, mu, rho, momentLoads,
                          transverseLoads, kappa, D, omega, Tb, tb, errB);
    BeddedAxialTransfer(a, b, EA, kx, mu, axialLoads, eps, omega, Ta, ta, errA);
    result.Resize(6, 1);
    result(0, 0) = ta(0, 0);
    result(1, 0) = tb(0, 0);
    // The bending state holds the slope ψ, and the member rotation is φ = −ψ.
    result(2, 0) = -tb(1, 0);
    result(3, 0) = ta(1, 0);
    // The bending order is (w, ψ, M, Q), so Q is taken from index 3 and M from index 2.
    result(4, 0) = tb(3, 0);
    result(5, 0) = tb(2, 0);
    // The larger figure decides whether either part's series was inaccurate.
    return errA > errB ? errA : errB;
}
