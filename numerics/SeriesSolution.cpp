#include "numerics/SeriesSolution.h"

#include "numerics/NumericsExc.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The particular solution for r = s^(E−n)/(E−n)! is y_E = Σ γ_k s^(E+k)/(E+k)!.
// Its terms are carried as values at x from the start: term(k) holds
// γ_k·x^(E+k)/(E+k)!, the coefficient comparison of s^(E−n+k) in the
// equation is done on the table Q, which folds the powers of x, the
// factorials and the division by the leading coefficient into its entries,
// and each new n-th derivative term is integrated down to order 0 by a
// division per order. No power of x or factorial is formed on its own.
//
// The fundamental solutions then follow from the particular ones:
// φ_j = s^j/j! − z_j, z_j being the particular solution for the right-hand
// side that s^j/j! leaves in the equation.
SSERIESSOL CalcSeriesSolution(int n, int a, double x, const CMatrix<double>& degrees,
                              const CMatrix<double>& coefficients)
{
    if (n < 1)
        throw CMatExc(CMatExc::INVALID_INDEX);
    const UINT un = static_cast<UINT>(n);

    std::vector<int> deg(un + 1);
    for (UINT i = 0; i <= un; ++i)
        deg[i] = static_cast<int>(degrees(i, 0));
    if (deg[un] < 0)
        throw CNumericsExc("the leading coefficient of the differential equation is zero");
    const double pn0 = coefficients(un, 0);
    if (pn0 == 0.0 || !std::isfinite(pn0))
        throw CNumericsExc("the leading coefficient of the differential equation vanishes at the expansion point");

    int W = 0, D = -1;
    for (int i = 0; i < n; ++i) {
        const int wi = deg[static_cast<UINT>(i)] >= 0 ? n + deg[static_cast<UINT>(i)] - i : 0;
        W = i == 0 ? wi : std::max(W, wi);
        D = std::max(D, deg[static_cast<UINT>(i)]);
    }
    const int J = std::max(W, deg[un]);
    const int R = std::max(n - 1 + W, a);
    const int N = std::max(R, J);
    const UINT uR = static_cast<UINT>(R), uJ = static_cast<UINT>(J);

    CMatrix<double> pw(static_cast<UINT>(N) + 1, 1);
    pw(0, 0) = 1.0;
    for (UINT i = 1; i <= static_cast<UINT>(N); ++i)
        pw(i, 0) = pw(i - 1, 0) * x / i;

    CMatrix<double> coefAtX(un + 1, 1);
    for (UINT i = 0; i <= un; ++i) {
        double sum = 0.0;
        for (int j = 0; j <= deg[i]; ++j)
            sum += coefficients(i, static_cast<UINT>(j)) * pw(static_cast<UINT>(j), 0);
        coefAtX(i, 0) = sum;
    }

    CMatrix<double> Q(un + 1, uJ + 1);
    Q.Fill(0.0);
    if (x != 0.0) {
        double divisor = pn0;
        for (UINT i = 0; i <= un; ++i) {
            for (int j = 0; j <= deg[i]; ++j)
                Q(un - i, un - i + static_cast<UINT>(j)) =
                    coefficients(i, static_cast<UINT>(j)) * pw(static_cast<UINT>(j), 0) / divisor;
            divisor *= x;
        }
    }

    CMatrix<double> values(uR + 1, un + 1);
    values.Fill(0.0);
    CMatrix<double> termCounts(uR + 1, 1);
    termCounts.Fill(0.0);
    CMatrix<double> term(kSeriesMaxTerms + 1, 1);
    term.Fill(0.0);
    const double tol = 1e-10;

    for (UINT E = un; E <= uR; ++E) {
        for (UINT i = 0; i <= un; ++i)
            values(E, i) = pw(E - i, 0) / pn0;
        term(0, 0) = values(E, 0);
        int k = 0;
        if (x != 0.0) {
            int counter = 0;
            do {
                ++k;
                double B = 0.0;
                const int lmax = std::min(k, J);
                for (int l = 1; l <= lmax; ++l) {
                    const UINT ul = static_cast<UINT>(l);
                    double t = Q(0, ul);
                    for (int i = 1; i <= n; ++i)
                        t = static_cast<double>(static_cast<int>(E) - n + k - l + i) * t + Q(static_cast<UINT>(i), ul);
                    B = B - term(static_cast<UINT>(k - l), 0) * t;
                }
                values(E, un) = values(E, un) + B;
                if (std::fabs(B) <= std::fabs(values(E, un)) * tol)
                    ++counter;
                else
                    counter = 0;
                for (int i = n - 1; i >= 0; --i) {
                    B = B * x / static_cast<double>(static_cast<int>(E) + k - i);
                    values(E, static_cast<UINT>(i)) = values(E, static_cast<UINT>(i)) + B;
                }
                term(static_cast<UINT>(k), 0) = B;
            } while (k != kSeriesMaxTerms && counter < 2 * n);
        }
        termCounts(E, 0) = k;
    }

    const UINT dcols = static_cast<UINT>(std::max(1, D + 1));
    CMatrix<double> C(un, dcols);
    C.Fill(0.0);
    for (int l = 0; l <= D; ++l)
        C(0, static_cast<UINT>(l)) = 1.0;
    for (UINT i = 1; i < un; ++i) {
        C(i, 0) = 1.0;
        for (int l = 1; l <= D; ++l)
            C(i, static_cast<UINT>(l)) = C(i, static_cast<UINT>(l - 1)) + C(i - 1, static_cast<UINT>(l));
    }

    for (UINT i = 0; i <= un; ++i)
        for (UINT j = 0; j < un; ++j) {
            double v = j >= i ? pw(j - i, 0) : 0.0;
            for (UINT k = 0; k <= j; ++k)
                for (int l = 0; l <= deg[k]; ++l) {
                    const UINT ul = static_cast<UINT>(l);
                    v = v - C(j - k, ul) * coefficients(k, ul) * values(j + un - k + ul, i);
                }
            values(j, i) = v;
        }

    CMatrix<double> lhsAtX(uR + 1, 1);
    for (UINT row = 0; row <= uR; ++row) {
        double sum = 0.0;
        for (UINT i = 0; i <= un; ++i)
            sum += values(row, i) * coefAtX(i, 0);
        lhsAtX(row, 0) = sum;
    }
    return SSERIESSOL(values, coefAtX, termCounts, lhsAtX);
}
