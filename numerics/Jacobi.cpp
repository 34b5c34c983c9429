/*
 * Runs the cyclic generalised Jacobi iteration. Each sweep rotates K, M and the accumulated X for
 * every pair (i, j), then refreshes the estimates k_ii / m_ii. It stops when all estimates settle
 * or the sweep limit is reached. K and M must get the same alpha and gamma.
 */
#include "numerics/Jacobi.h"

#include "numerics/Compare.h"

#include <cmath>

void RotateRowsColumns(CMatrix<double>& A, UINT i, UINT j, double alpha, double gamma)
{
    const UINT n = A.GetRows();
    for (UINT c = 0; c < n; ++c) {
        const double t = A(i, c);
        // The row pass comes first, and the column pass then reads the updated rows, which gives
        // Pᵀ·A·P. t keeps the old A(i, c), so A(j, c) uses the value from before the overwrite.
        A(i, c) = A(j, c) * gamma + A(i, c);
        A(j, c) = t * alpha + A(j, c);
    }
    for (UINT r = 0; r < n; ++r) {
        const double t = A(r, i);
        A(r, i) = A(r, j) * gamma + A(r, i);
        A(r, j) = t * alpha + A(r, j);
    }
}

void RotateColumns(CMatrix<double>& X, UINT i, UINT j, double alpha, double gamma)
{
    for (UINT r = 0; r < X.GetRows(); ++r) {
        const double t = X(r, i);
        X(r, i) = X(r, j) * gamma + X(r, i);
        X(r, j) = t * alpha + X(r, j);
    }
}

unsigned SolveJacobiGeneralized(CMatrix<double>& K, CMatrix<double>& M, CMatrix<double>& lambda,
                                CMatrix<double>& X, bool* converged)
{
    const UINT n = K.GetRows();
    if (M.GetRows() != n || M.GetCols() != K.GetCols() || K.GetCols() != n)
        throw CMatExc(CMatExc::INVALID_SIZE);
    lambda.Resize(n, 1);
    lambda.Fill(0.0);
    X.Resize(n, n);
    X.Fill(0.0);
    for (UINT i = 0; i < n; ++i)
        X(i, i) = 1.0;

    const double zero = 0.0;
    const double tolerance = 1e-6;
    unsigned sweep = 0;
    bool settled = false;
    while (!settled && sweep < kJacobiMaxSweeps) {
        ++sweep;
        for (UINT i = 0; i + 1 < n; ++i)
            for (UINT j = i + 1; j < n; ++j) {
                // a, b and c are the coefficients of the rotation that zeroes K(i, j) and M(i, j)
                // together. Taking the absolute value for q means a negative discriminant gives no
                // NaN.
                const double a = K(i, i) * M(i, j) - M(i, i) * K(i, j);
                const double b = K(j, j) * M(i, j) - M(j, j) * K(i, j);
                const double c = K(i, i) * M(j, j) - K(j, j) * M(i, i);
                const double q = std::fabs((c / 2.0) * (c / 2.0) + a * b);
                // Taking the root with the sign of c makes c/2 and the square root add rather than
                // cancel. For c = -4 and q = 9, x = -2 - 3 = -5.
                const double x = DblLess(c, zero) ? c / 2.0 - std::sqrt(q) : c / 2.0 + std::sqrt(q);
                // An x tolerantly equal to zero would make alpha and gamma unbounded, so that pair
                // is not rotated in this sweep.
                if (DblNotEqual(x, zero)) {
                    const double alpha = b / x;
                    const double gamma = -(a / x);
                    RotateRowsColumns(K, i, j, alpha, gamma);
                    RotateRowsColumns(M, i, j, alpha, gamma);
                    RotateColumns(X, i, j, alpha, gamma);
                }
            }
        settled = true;
        for (UINT i = 0; i < n; ++i) {
            const double estimate = DblNotEqual(M(i, i), zero) ? K(i, i) / M(i, i) : 0.0;
            const double old = lambda(i, 0);
            // Relative to the magnitude, so that negative estimates (an
            // indefinite M) hold up convergence like positive ones.
            double change = 0.0;
            if (estimate != 0.0)
                change = std::fabs(old - estimate) / std::fabs(estimate);
            else if (old != 0.0)
                change = HUGE_VAL;
            // An infinite or NaN change never counts as settled (the
            // tolerant comparison would call infinity equal to anything).
            if (!std::isfinite(change) || DblGreater(change, tolerance))
                settled = false;
            lambda(i, 0) = estimate;
        }
    }
    if (converged)
        *converged = settled;
    return sweep;
}
