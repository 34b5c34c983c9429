#pragma once
// Generalised Jacobi eigen solver of the sub-space iterations: all
// eigenvalues λ and eigenvectors q of K·q = λ·M·q for small dense symmetric
// K and M, in cyclic form. Every sweep visits all pairs (i, j), i < j, row by
// row, and applies to K and M the one transformation P (the identity but for
// P(i, j) = α, P(j, i) = γ) that zeroes the pair's off-diagonal entries in
// both; K becomes Pᵀ·K·P, M becomes Pᵀ·M·P, X becomes X·P. M need not be
// positive definite: no square root of a negative number is taken and no
// zero diagonal entry of M is divided by.

#include "numerics/Matrix.h"

// The sweep limit of SolveJacobiGeneralized.
inline constexpr unsigned kJacobiMaxSweeps = 100;

// Solves K·q = λ·M·q. K and M (n × n, both triangles stored) are overwritten
// by their transformed forms; lambda becomes n × 1 with the estimates
// k_ii / m_ii (0 where m_ii = 0), unsorted; X becomes n × n with the
// eigenvectors as columns (the product of the rotations, not normalised).
// The iteration stops when no estimate changes by more than 1e-6 of its
// magnitude in a sweep (an estimate of 0 counts as settled when it was 0
// before), or after kJacobiMaxSweeps sweeps.
// Returns the number of sweeps; *converged (when given) tells whether the
// estimates settled: false after kJacobiMaxSweeps sweeps without settling.
// CMatExc(INVALID_SIZE) before anything changes when K is not square or M's
// shape differs from K's.
unsigned SolveJacobiGeneralized(CMatrix<double>& K, CMatrix<double>& M, CMatrix<double>& lambda,
                                CMatrix<double>& X, bool* converged = nullptr);

// A becomes Pᵀ·A·P for the rotation of the pair (i, j), i < j.
void RotateRowsColumns(CMatrix<double>& A, UINT i, UINT j, double alpha, double gamma);
// X becomes X·P for the rotation of the pair (i, j), i < j.
void RotateColumns(CMatrix<double>& X, UINT i, UINT j, double alpha, double gamma);
