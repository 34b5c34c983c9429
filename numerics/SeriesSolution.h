#pragma once
// Power-series solution of a linear ordinary differential equation of order n
// with polynomial coefficients,
//     p_n(s)·y^(n) + … + p_1(s)·y′ + p_0(s)·y = r(s),
// evaluated at one point x: the n fundamental solutions and the particular
// solutions for the monomial right-hand sides s^m/m!, each with its
// derivatives of order 0 to n, summed as values at x term by term.
//
// Coefficient polynomials are Taylor rows: entry (i, j) of the coefficient
// matrix is the j-th derivative of p_i at 0; degrees(i, 0) holds the degree
// of p_i, −1 for an identically zero p_i.

#include "numerics/Matrix.h"

// The result of CalcSeriesSolution.
//  values    (R+1) × (n+1): row j < n the fundamental solution φ_j
//            (φ_j^(i)(0) = δ_ij for i < n), row E ≥ n the particular solution
//            for r = s^(E−n)/(E−n)!; column i the i-th derivative at x.
//  coefAtX   (n+1) × 1: p_i(x).
//  termCounts(R+1) × 1: series terms added per particular row (0 below n).
//  lhsAtX    (R+1) × 1: the left-hand side evaluated with each row's solution
//            at x; ~0 for fundamental rows, ~x^(E−n)/(E−n)! for row E.
struct SSERIESSOL
{
    CMatrix<double> values;
    CMatrix<double> coefAtX;
    CMatrix<double> termCounts;
    CMatrix<double> lhsAtX;

    SSERIESSOL() = default;
    SSERIESSOL(const CMatrix<double>& v, const CMatrix<double>& c, const CMatrix<double>& t,
               const CMatrix<double>& l)
    {
        values = v;
        coefAtX = c;
        termCounts = t;
        lhsAtX = l;
    }

    CMatrix<double> GetValues() const { return values; }
    CMatrix<double> GetCoefAtX() const { return coefAtX; }
    CMatrix<double> GetTermCounts() const { return termCounts; }
    CMatrix<double> GetLhsAtX() const { return lhsAtX; }
    void SetValues(const CMatrix<double>& m) { values = m; }
    void SetCoefAtX(const CMatrix<double>& m) { coefAtX = m; }
    void SetTermCounts(const CMatrix<double>& m) { termCounts = m; }
    void SetLhsAtX(const CMatrix<double>& m) { lhsAtX = m; }
};

// The largest number of terms a series gets after its leading one; a series
// not converged by then is cut and its deviation shows in lhsAtX.
inline constexpr int kSeriesMaxTerms = 1999;

// Series solution of order n at x; particular rows at least up to a
// (right-hand sides of degree 0 … a − n). Each series stops when 2n terms in
// a row changed the n-th derivative by no more than 1e-10 of its value.
// Raises CMatExc(INVALID_INDEX) for n < 1 or too small degree/coefficient
// matrices, and CNumericsExc when the leading coefficient vanishes at s = 0
// (degree −1, or P_n0 = 0 or not finite): every term is divided by it.
SSERIESSOL CalcSeriesSolution(int n, int a, double x, const CMatrix<double>& degrees,
                              const CMatrix<double>& coefficients);
