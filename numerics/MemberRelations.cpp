/*
 * Builds the load-term tables of trapezoid loads, merges and clips segment tables, does polynomial
 * arithmetic in Taylor form and assembles the coefficient rows and relation matrices of the
 * bending and axial member equations. Columns are read through Rows and At, so a missing entry
 * counts as 0 and a negative index never wraps. CalcTrapezoidLoadTerms and ClipSegmentTable carry
 * (value, slope) pairs along the member with TaylorShift. TaylorShift converts to plain
 * coefficients, builds the matrix of powers of (x − s) with PolyPower and PolyMultiply,
 * back-substitutes and converts back to Taylor form. A division by an exactly vanishing quantity
 * raises CNumericsExc.
 */
#include "numerics/MemberRelations.h"

#include "numerics/NumericsExc.h"
#include "numerics/Polynomial.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Signed row count, so that lengths such as Rows(B) - 1 can go negative instead of wrapping round
// as UINT.
int Rows(const CMatrix<double>& c)
{
    return static_cast<int>(c.GetRows());
}

// Entry i of a column; 0 beyond its end (and for negative i).
double At(const CMatrix<double>& c, int i)
{
    // The range test comes before the cast, because a negative i cast to UINT would become a huge
    // index.
    return i >= 0 && i < Rows(c) ? c(static_cast<UINT>(i), 0) : 0.0;
}

CMatrix<double> ZeroColumn(int n)
{
    // A negative n gives an empty column; for example PolyAddDerivative with both operands empty
    // asks for max(0, -1) rows.
    CMatrix<double> c(static_cast<UINT>(std::max(n, 0)), 1);
    c.Fill(0.0);
    return c;
}

// Index of the last non-zero entry of row r of R (NaN counts as non-zero), −1 when none.
double LastNonZero(const CMatrix<double>& R, UINT r)
{
    // j-- > 0 runs j from GetCols() - 1 down to 0 without unsigned wrap; a matrix with no columns
    // returns -1.
    for (UINT j = R.GetCols(); j-- > 0;)
        if (!(R(r, j) == 0.0))
            return static_cast<double>(j);
    return -1.0;
}

// A linear function v + s·x in Taylor form: value, then slope.
CMatrix<double> Pair(double v, double s)
{
    CMatrix<double> c(2, 1);
    c(0, 0) = v;
    c(1, 0) = s;
    return c;
}

}  // namespace

// ---- load terms and scaling ----

void CalcTrapezoidLoadTerms(double a, double L0, double L1, double L2, double l, double M1, double M2,
                            double P1, double P2, double N1, double N2, CMatrix<double>& transverse,
                            CMatrix<double>& moment, CMatrix<double>& axial)
{
    const double x0 = a, x1 = x0 + L0, x2 = x1 + L1, x3 = x2 + L2;
    // Six rows per component. Each segment start adds its linear piece, and each segment end adds
    // the negated piece carried to the end, so the piece contributes nothing beyond its end. For
    // example V1 = 2 and L0 = 4 give s1 = 0.5; shifting (0, 0.5) by 4 yields (2, 0.5), stored as
    // (-2, -0.5) at x1.
    auto table = [&](double V1, double V2) {
        // A zero-length segment gets slope 0. With L0 = 0 the rows at x0 and x1 are (0, 0) and
        // (-0, -0), which FilterLoadTermRows drops because -0.0 compares equal to 0.0.
        const double s1 = L0 != 0.0 ? V1 / L0 : 0.0;
        const double s2 = L1 != 0.0 ? (V2 - V1) / L1 : 0.0;
        // The last segment falls from V2 to 0 over L2.
        const double s3 = L2 != 0.0 ? -V2 / L2 : 0.0;
        CMatrix<double> t(6, 3);
        auto row = [&t](UINT r, double v, double s, double x) {
            t(r, 0) = v;
            t(r, 1) = s;
            t(r, 2) = x;
        };
        auto end = [&](UINT r, double v, double s, double from, double to) {
            // For a 2-entry column TaylorShift returns (v + s·(to − from), s), the piece's value
            // and slope at its end.
            const CMatrix<double> shifted = TaylorShift(Pair(v, s), to - from);
            row(r, -shifted(0, 0), -shifted(1, 0), to);
        };
        row(0, 0.0, s1, x0);
        end(1, 0.0, s1, x0, x1);
        row(2, V1, s2, x1);
        end(3, V1, s2, x1, x2);
        row(4, V2, s3, x2);
        end(5, V2, s3, x2, x3);
        return FilterLoadTermRows(t, l);
    };
    transverse = table(P1, P2);
    moment = table(M1, M2);
    axial = table(N1, N2);
}

double MatrixScaleFactor(const CMatrix<double>& M)
{
    const double entries[5] = {M(0, 0), M(1, 1), M(1, 2), M(2, 1), M(2, 2)};
    bool any = false;
    double emax = 0.0, emin = 0.0;
    for (double m : entries) {
        // A zero entry gives -inf and a NaN gives NaN; both fail isfinite and are skipped.
        const double e = std::floor(std::log(std::fabs(m)));
        if (!std::isfinite(e))
            continue;
        // The first finite exponent seeds both emax and emin.
        emax = any ? std::max(emax, e) : e;
        emin = any ? std::min(emin, e) : e;
        any = true;
    }
    if (!any)
        return 1.0;
    // Example: exponents 20 and 10 give |30| / 3 / 2 = 5, so the factor is 1e5; exponents 6 and -3
    // give 0.5, floored to 0, so the factor is 1.
    return std::pow(10.0, std::floor(std::fabs((emax + emin) / 3.0) / 2.0));
}

CMatrix<double> FilterLoadTermRows(const CMatrix<double>& T, double l)
{
    std::vector<UINT> keep;
    for (UINT r = 0; r < T.GetRows(); ++r)
        if ((T(r, 0) != 0.0 || T(r, 1) != 0.0) && T(r, 2) != l)
            keep.push_back(r);
    // A single zero row rather than an empty matrix, because MergeJumpTables and
    // MergeInitialValues read row 0 unconditionally.
    if (keep.empty()) {
        CMatrix<double> z(1, 3);
        z.Fill(0.0);
        return z;
    }
    CMatrix<double> out(static_cast<UINT>(keep.size()), 3);
    for (UINT i = 0; i < out.GetRows(); ++i)
        for (UINT c = 0; c < 3; ++c)
            out(i, c) = T(keep[i], c);
    return out;
}

// ---- segment tables ----

void MergeJumpTables(const CMatrix<double>& T1, const CMatrix<double>& T2, double s,
                     const CMatrix<double>& v, CMatrix<double>& U)
{
    const bool t2FirstZero = T2(0, 0) == 0.0 && T2(0, 1) == 0.0 && T2(0, 2) == 0.0;
    // The table that supplies the positions in column 8; on equal row counts T2 leads unless its
    // first row is all zero.
    const CMatrix<double>& lead = (T2.GetRows() < T1.GetRows() || t2FirstZero) ? T1 : T2;
    // A leading row keeps position 0 from the Fill.
    const UINT extra = lead(0, 2) != 0.0 ? 1 : 0;
    U.Resize(lead.GetRows() + extra, 9);
    U.Fill(0.0);
    for (UINT r = 0; r < lead.GetRows(); ++r)
        U(r + extra, 8) = lead(r, 2);
    // Each row of T goes into the first row of U that has the same position and a still-zero pair
    // in these columns, so rows with repeated positions take successive slots. A row of T with no
    // free matching row is dropped.
    auto place = [&U](const CMatrix<double>& T, UINT col) {
        for (UINT r = 0; r < T.GetRows(); ++r)
            for (UINT u = 0; u < U.GetRows(); ++u)
                if (U(u, 8) == T(r, 2) && U(u, col) == 0.0 && U(u, col + 1) == 0.0) {
                    U(u, col) = T(r, 0);
                    U(u, col + 1) = T(r, 1);
                    break;
                }
    };
    place(T1, 0);
    place(T2, 2);
    // Columns 4 to 7 are never written by place, so these scalars cannot collide with placed
    // pairs; column 5 stays 0.
    U(0, 4) = s;
    U(0, 6) = v(0, 0);
    U(0, 7) = v(1, 0);
}

void MergeInitialValues(const CMatrix<double>& T, const CMatrix<double>& v, CMatrix<double>& out)
{
    const UINT n = T.GetRows();
    // Example: T starting at position 2 with v = (3, 1) gives extra = 1; row 0 is (0, 0, 3, 1, 0)
    // and T's rows follow from row 1. With T starting at 0, v shares row 0 with T's first pair.
    const UINT extra = (T(0, 2) == 0.0 || v(0, 0) == 0.0) ? 0 : 1;
    out.Resize(n + extra, 5);
    out.Fill(0.0);
    out(0, 2) = v(0, 0);
    out(0, 3) = v(1, 0);
    for (UINT j = 0; j < n; ++j) {
        out(j + extra, 0) = T(j, 0);
        out(j + extra, 1) = T(j, 1);
        out(j + extra, 4) = T(j, 2);
    }
}

CMatrix<double> ClipSegmentTable(const CMatrix<double>& T, double a, double b)
{
    CMatrix<double> out;
    out = T;
    const UINT cols = out.GetCols();
    // In a 2-column table column 1 is the position; a row outside [a, b) becomes value 0 at
    // position a.
    if (cols == 2) {
        for (UINT r = 0; r < out.GetRows(); ++r) {
            const double p = out(r, 1);
            // Written as a negated range test so that a NaN position is also cleared.
            if (!(a <= p && p < b)) {
                out(r, 0) = 0.0;
                out(r, 1) = a;
            }
        }
        return out;
    }
    if (cols != 3 && cols != 5 && cols != 9)
        return out;
    // The position is the last column; the columns before it form (value, slope) pairs at 0, 2, …
    const UINT pos = cols - 1;
    for (UINT r = 0; r < out.GetRows(); ++r) {
        const double p = out(r, pos);
        // Rows in [a, b) stay unchanged. Example: pair (1, 2) at p = 0 with a = 3 becomes (1 +
        // 2·3, 2) = (7, 2) at position 3.
        if (a > p) {
            for (UINT c = 0; c < pos; c += 2) {
                // The 1 × 2 pair is transposed into the 2 × 1 column that TaylorShift expects,
                // then transposed back.
                const CMatrix<double> pair = out.GetSubMatrix(r, c, 1, 2).Transpose();
                out.SetSubMatrix(TaylorShift(pair, a - p).Transpose(), r, c);
            }
            out(r, pos) = a;
        } else if (p >= b) {
            for (UINT c = 0; c < cols; ++c)
                out(r, c) = 0.0;
            out(r, pos) = a;
        }
    }
    return out;
}

void SetIdentity(CMatrix<double>& m)
{
    m.Fill(0.0);
    for (UINT i = 0; i < m.GetRows(); ++i)
        m(i, i) = 1.0;
}

// ---- polynomials ----

CMatrix<double> TaylorShift(CMatrix<double> c, double s)
{
    const UINT n = c.GetRows();
    if (n == 0)
        return c;
    // c is taken by value, so the caller's column keeps its Taylor form.
    TaylorToPlain(c);
    CMatrix<double> d(n, 1);
    if (n == 1) {
        d(0, 0) = c(0, 0);
    } else if (n == 2) {
        d(0, 0) = c(1, 0) * s + c(0, 0);
        d(1, 0) = c(1, 0);
    } else {
        // f(x) = Σ d_k (x − s)^k: column k of the unit upper-triangular U
        // holds the plain coefficients of (x − s)^k.
        CMatrix<double> U(n, n);
        U.Fill(0.0);
        // Columns 0 and 1 are set by hand because PolyPower needs k ≥ 2.
        U(0, 0) = 1.0;
        U(0, 1) = -s;
        U(1, 1) = 1.0;
        // Plain coefficients of x − s.
        const CMatrix<double> lin = Pair(-s, 1.0);
        for (UINT k = 2; k < n; ++k) {
            const CMatrix<double> pk = PolyPower(lin, static_cast<int>(k));
            for (UINT i = 0; i <= k; ++i)
                U(i, k) = pk(i, 0);
        }
        // U has a unit diagonal, so BackSubstitute's small-pivot test does not fire. Example: 1 +
        // x² is (1, 0, 2) in Taylor form, plain (1, 0, 1); with s = 2, back substitution gives d =
        // (5, 4, 1), i.e. 5 + 4(x − 2) + (x − 2)², returned as (5, 4, 2).
        d = SolveUpperTriangular(U, c);
    }
    PlainToTaylor(d);
    return d;
}

CMatrix<double> PolyPower(const CMatrix<double>& c, int k)
{
    // k = 2 takes one multiplication; each higher k adds one more.
    if (k < 2)
        throw CMatExc(CMatExc::INVALID_SIZE);
    CMatrix<double> r = PolyMultiply(c, c);
    for (int i = 2; i < k; ++i)
        r = PolyMultiply(r, c);
    return r;
}

CMatrix<double> PolyMultiply(const CMatrix<double>& a, const CMatrix<double>& b)
{
    const int na = Rows(a), nb = Rows(b);
    // An empty operand gives an empty 0 × 1 column rather than a length of -1.
    if (na == 0 || nb == 0)
        return CMatrix<double>(0, 1);
    // Plain convolution: the coefficient of x^(i+j) gathers a[i]·b[j].
    CMatrix<double> r = ZeroColumn(na + nb - 1);
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j)
            r(static_cast<UINT>(i + j), 0) += a(static_cast<UINT>(i), 0) * b(static_cast<UINT>(j), 0);
    return r;
}

CMatrix<double> PolyAdd(const CMatrix<double>& A, const CMatrix<double>& B)
{
    CMatrix<double> C = ZeroColumn(std::max(Rows(A), Rows(B)));
    for (int i = 0; i < Rows(C); ++i)
        C(static_cast<UINT>(i), 0) = At(A, i) + At(B, i);
    return C;
}

CMatrix<double> PolyLinearCombination(const CMatrix<double>& A, const CMatrix<double>& B, double p,
                                      double q)
{
    CMatrix<double> C = ZeroColumn(std::max(Rows(A), Rows(B)));
    for (int i = 0; i < Rows(C); ++i)
        C(static_cast<UINT>(i), 0) = p * At(A, i) + q * At(B, i);
    return C;
}

CMatrix<double> PolyMinusSquareScaled(const CMatrix<double>& A, const CMatrix<double>& B, double p)
{
    const double p2 = std::pow(p, 2.0);
    CMatrix<double> C = ZeroColumn(std::max(Rows(A), Rows(B)));
    for (int i = 0; i < Rows(C); ++i)
        C(static_cast<UINT>(i), 0) = At(A, i) - p2 * At(B, i);
    return C;
}

CMatrix<double> PolyAddDerivative(const CMatrix<double>& A, const CMatrix<double>& B)
{
    // In Taylor form the derivative is the column moved up by one. Example: A = (1, 2) and B = (3,
    // 4, 5) give (1 + 4, 2 + 5) = (5, 7).
    CMatrix<double> C = ZeroColumn(std::max(Rows(A), Rows(B) - 1));
    for (int i = 0; i < Rows(C); ++i)
        C(static_cast<UINT>(i), 0) = At(A, i) + At(B, i + 1);
    return C;
}

CMatrix<double> PolyTimesLinear(const CMatrix<double>& A, const CMatrix<double>& v)
{
    const double a = v(0, 0), b = v(1, 0);
    // a and b are the value and slope of v; its second derivative is 0, so the Leibniz rule has
    // two terms. Example: A = (1), v = (3, 2) gives (3, 2).
    CMatrix<double> C = ZeroColumn(Rows(A) + 1);
    C(0, 0) = a * At(A, 0);
    for (int i = 1; i < Rows(C); ++i)
        C(static_cast<UINT>(i), 0) = a * At(A, i) + i * b * At(A, i - 1);
    return C;
}

CMatrix<double> PolyTrim(const CMatrix<double>& c)
{
    if (c.GetRows() == 0)
        throw CMatExc(CMatExc::INVALID_INDEX);
    // A column that is all zeros keeps one entry, so the result is never empty.
    UINT length = 1;
    for (UINT i = c.GetRows(); i-- > 0;)
        if (!(c(i, 0) == 0.0)) {
            length = i + 1;
            break;
        }
    return c.GetSubMatrix(0, 0, length, 1);
}

double TaylorTerm(double x, int k)
{
    if (k == 0)
        return 1.0;
    if (k < 0)
        return 0.0;
    // The factorial is formed in double, so k above 12 does not overflow an int.
    const double power = k == 2 ? x * x : std::pow(x, k);
    double f = 1.0;
    for (int i = 2; i <= k; ++i)
        f *= static_cast<double>(i);
    return power / f;
}

// ---- coefficient rows and relation matrices ----

void BuildBendingCoefficientRows(const CMatrix<double>& A, const CMatrix<double>& B,
                                 const CMatrix<double>& C, const CMatrix<double>& D, double p, double q,
                                 double r, CMatrix<double>& R, CMatrix<double>& deg)
{
    const int rA = Rows(A), rB = Rows(B), rC = Rows(C), rD = Rows(D);
    const double p2 = p * p;
    int len[5];
    len[0] = rA;
    // This length is negative only when A, B and C are all empty; it is then forced to 1, and that
    // entry computes to 0.
    len[1] = std::max({rB - 1, rC - 1, rB - 3, rA - 1});
    if (len[1] < 0)
        len[1] = 1;
    len[2] = std::max({rD - 2, rB, rC, rB - 2, rA});
    len[3] = std::max(rD - 1, rB - 1);
    len[4] = std::max(rD, rB);
    // Rows shorter than the widest stay zero-padded from the Fill; LastNonZero later finds their
    // true extent.
    const int width = std::max(0, *std::max_element(len, len + 5));
    R.Resize(5, static_cast<UINT>(width));
    R.Fill(0.0);
    for (int j = 0; j < len[0]; ++j)
        R(0, static_cast<UINT>(j)) = At(A, j) + q * At(A, j + 2);
    for (int k = 0; k < len[1]; ++k)
        R(1, static_cast<UINT>(k)) =
            -At(B, k + 1) + At(C, k + 1) * p2 + (At(B, k + 3) - 2.0 * At(A, k + 1)) * q;
    for (int i = 0; i < len[2]; ++i)
        R(2, static_cast<UINT>(i)) =
            (At(D, i + 2) - At(B, i)) + r * At(C, i) * p2 + (3.0 * At(B, i + 2) - At(A, i)) * q;
    for (int l = 0; l < len[3]; ++l)
        R(3, static_cast<UINT>(l)) = 2.0 * At(D, l + 1) + 3.0 * q * At(B, l + 1);
    for (int m = 0; m < len[4]; ++m)
        R(4, static_cast<UINT>(m)) = r * At(D, m) + q * At(B, m);
    deg.Resize(5, 1);
    for (UINT n = 0; n < 5; ++n)
        deg(n, 0) = LastNonZero(R, n);
}

void BuildAxialCoefficientRows(const CMatrix<double>& A, const CMatrix<double>& B, CMatrix<double>& R,
                               CMatrix<double>& deg)
{
    const int rA = Rows(A), rB = Rows(B);
    // Row 1 (B′) is one entry shorter than B; with both inputs empty R has no columns and every
    // deg is -1.
    R.Resize(3, static_cast<UINT>(std::max(rA, rB)));
    R.Fill(0.0);
    for (int j = 0; j < rA; ++j)
        R(0, static_cast<UINT>(j)) = -At(A, j);
    for (int j = 0; j + 1 < rB; ++j)
        R(1, static_cast<UINT>(j)) = At(B, j + 1);
    for (int j = 0; j < rB; ++j)
        R(2, static_cast<UINT>(j)) = At(B, j);
    deg.Resize(3, 1);
    for (UINT n = 0; n < 3; ++n)
        deg(n, 0) = LastNonZero(R, n);
}

void BuildBendingRelation5x5(const CMatrix<double>& M, const CMatrix<double>& B, const CMatrix<double>& C,
                             const CMatrix<double>& D, double p, double q, CMatrix<double>& R)
{
    R.Resize(5, 5);
    R.Fill(0.0);
    // The homogeneous coordinate 1 maps to itself.
    R(4, 4) = 1.0;
    for (UINT j = 0; j < 4; ++j)
        for (UINT k = 0; k < 4; ++k)
            R(j, k) = M(k, j);
    // Row l + 4 of M pairs with the l-th Taylor coefficient of the right-hand side; the shifted
    // start indices of s2, s3 and s4 read B″, C′ and D″. M needs max(rows B + 4, rows C + 3, rows
    // D + 2) rows, else the range test throws.
    for (UINT i = 0; i < 4; ++i) {
        double s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
        for (UINT l = 0; l < B.GetRows(); ++l)
            s1 += B(l, 0) * M(l + 4, i);
        for (UINT m = 2; m < B.GetRows(); ++m)
            s2 += B(m, 0) * M(m + 2, i);
        for (UINT n = 1; n < C.GetRows(); ++n)
            s3 += C(n, 0) * M(n + 3, i);
        for (UINT t = 2; t < D.GetRows(); ++t)
            s4 += D(t, 0) * M(t + 2, i);
        R(i, 4) = s1 + p * s2 - q * s3 - q * s4;
    }
}

void BuildBeddedBendingRelation5x5(double x, const CMatrix<double>& A, const CMatrix<double>& B,
                                   const CMatrix<double>& C, const CMatrix<double>& D,
                                   const CMatrix<double>& E, double s28, double s32, double s36,
                                   double s40, double s44, const CMatrix<double>& P,
                                   const CMatrix<double>& Q, const CMatrix<double>& R,
                                   const CMatrix<double>& S, CMatrix<double>& out)
{
    if (s36 == 0.0)
        throw CNumericsExc("the inertia correction factor of the bending relation vanishes");
    // k-th derivative of a Taylor column at x.
    auto f = [x](const CMatrix<double>& c, int k) { return PolyEvalDerivative(c, x, k); };
    out.Resize(5, 5);
    out.Fill(0.0);
    // The first and last coordinates pass through unchanged.
    out(0, 0) = 1.0;
    out(4, 4) = 1.0;
    out(1, 0) = -s32 * f(A, 1) * s28;
    out(1, 1) = s36 - (f(A, 0) - f(B, 2)) * s32 * s28;
    out(1, 2) = 2.0 * s32 * f(B, 1) * s28;
    out(1, 3) = f(E, 0) * s28;
    out(1, 4) = (f(Q, 1) * s32 + (f(R, 0) + f(S, 1)) * s36) * s28;
    out(2, 0) = f(A, 0) * s40;
    out(2, 1) = -s40 * f(B, 1);
    out(2, 2) = -f(E, 0) / s36;
    out(2, 3) = 0.0;
    out(2, 4) = -s40 * f(Q, 0) - f(S, 0);
    out(3, 0) = f(A, 1) * s32;
    out(3, 1) = f(B, 0) - f(D, 0) * s36 * std::pow(s44, 2.0) + (f(A, 0) - f(B, 2)) * s32;
    out(3, 2) = -f(C, 1) - 2.0 * s32 * f(B, 1);
    out(3, 3) = -f(E, 0);
    out(3, 4) = -s32 * f(Q, 1) - (f(R, 0) + f(S, 1)) * s36 + f(P, 0);
}

void BuildAxialRelation3x3(double x, const CMatrix<double>& M, const CMatrix<double>& N,
                           const CMatrix<double>& P, const CMatrix<double>& Q, CMatrix<double>& out)
{
    const double n0 = N(0, 0);
    // NaN and infinity are rejected together with 0, since each divides rows 0 and 1 below.
    if (n0 == 0.0 || !std::isfinite(n0))
        throw CNumericsExc("the axial stiffness vanishes at the expansion point");
    double b[2];
    // Particular terms: P pairs with M from row 2, and Q′ (Q from index 1) with M from row 1.
    for (UINT k = 0; k < 2; ++k) {
        double first = 0.0, second = 0.0;
        for (UINT j = 0; j < P.GetRows(); ++j)
            first += P(j, 0) * M(j + 2, k);
        for (UINT j = 1; j < Q.GetRows(); ++j)
            second += Q(j, 0) * M(j + 1, k);
        b[k] = first + second;
    }
    // h is N evaluated at x, while the divisions use n0, the entry N[0].
    const double h = PolyEvalDerivative(N, x, 0);
    // At gives 0 for an empty Q.
    const double q0 = At(Q, 0);
    out.Resize(3, 3);
    out.Fill(0.0);
    out(0, 0) = M(0, 0);
    out(0, 1) = M(1, 0) / n0;
    out(0, 2) = M(1, 0) / n0 * q0 + b[0];
    out(1, 0) = h * M(0, 1);
    out(1, 1) = h / n0 * M(1, 1);
    out(1, 2) = h * b[1] + h / n0 * M(1, 1) * q0 - PolyEvalDerivative(Q, x, 0);
    out(2, 2) = 1.0;
}

// ---- small scalars and helpers ----

double OneOverOneMinusProduct(double a, const CMatrix<double>& B, double p)
{
    // Only an exact zero is caught; a denominator near zero still returns a very large value.
    const double den = 1.0 - std::pow(p, 2.0) * B(0, 0) * a;
    if (den == 0.0)
        throw CNumericsExc("the inertia correction factor has a vanishing denominator");
    return 1.0 / den;
}

double ReciprocalOnePlusPolyProduct(const CMatrix<double>& c, double p, double x)
{
    const double den = PolyEvalDerivative(c, x, 0) * p + 1.0;
    if (den == 0.0)
        throw CNumericsExc("vanishing denominator 1 + f(x)·p");
    return 1.0 / den;
}

double ScalarProduct(double a, double b)
{
    return a * b;
}

void MatrixProduct(const CMatrix<double>& A, const CMatrix<double>& B, CMatrix<double>& out)
{
    out = A * B;
}

double MatrixMaxEntry(const CMatrix<double>& m)
{
    return m.GetMax();
}

double ColumnMaxInRange(const CMatrix<double>& c, UINT first, UINT last)
{
    // first must be a valid row; when last < first only c(first) is returned. A NaN at first stays
    // the result, since std::max keeps its first argument when the comparison fails.
    double best = c(first, 0);
    for (UINT i = first + 1; i <= last; ++i)
        best = std::max(best, c(i, 0));
    return best;
}

void SortColumnAscending(CMatrix<double>& c)
{
    const UINT n = c.GetRows();
    CMatrix<double> sorted(n, 1);
    std::vector<bool> used(n, false);
    for (UINT i = 0; i < n; ++i) {
        UINT greater = 0;
        for (UINT j = 0; j < n; ++j)
            if (c(j, 0) > c(i, 0))
                ++greater;
        // Equal values fill the positions just below; NaN entries, which
        // compare with nothing, take whatever position is left.
        UINT pos = n - 1 - greater;
        while (used[pos] && pos > 0)
            --pos;
        // When stepping down reached a used position 0, the first free position from the top of
        // the array is taken instead.
        if (used[pos])
            for (pos = 0; used[pos]; ++pos) {
            }
        used[pos] = true;
        sorted(pos, 0) = c(i, 0);
    }
    c = sorted;
}

void ParabolaSlopeTerms(double a, double b, double L, CMatrix<double>& out)
{
    if (L == 0.0)
        throw CNumericsExc("parabola over a length of 0");
    out.Resize(2, 1);
    // These equal f′(0) and f″ of f(x) = 4a·x·(L − x)/L² + b·x. Example: a = 1, L = 2, b = 0 gives
    // (2, -2).
    out(0, 0) = 4.0 * a / L + b;
    out(1, 0) = -8.0 * a / (L * L);
}
